/*
 * Shows the configured shortcuts as a formatted list and can open the same list in the browser.
 * Static tables fix which names appear, in which category and order; CreateText walks them, asks
 * the CShortcutHelper for the sequences of each name and collects HTML in m_sText, and DisplayText
 * turns a sequence into readable, translated text. The constructor builds the text view and the
 * buttons, but the list stays empty until CreateText has run. browserClicked writes m_sText to a
 * file, so it exports what the last CreateText left there.
 */
#include "tavshortcutwindow.h"

#include "cshortcuthelper.h"
#include "gui_kit.h"
#include "tavmainwindowaccess.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QStringConverter>
#include <QTextBrowser>
#include <QTextStream>
#include <QUrl>
#include <QVBoxLayout>

namespace {

TavShortcutWindow::UrlOpener s_pfnUrlOpener = nullptr;

// Keys chosen at run time are looked up here; every one of them is listed
// literally below (QT_TRANSLATE_NOOP), so lupdate sees it and the catalogues
// carry its human wording.
QString Tr(const char *key) { return QCoreApplication::translate("TavShortcutWindow", key); }

// One line of the list. The name is looked up in the shortcut table and the key in the translation
// catalogues, so a change to one does not carry over to the other.
struct SEntry {
    const char *name; // the name the shortcut table records
    const char *key;  // the translation key of its description
};

// The names the window lists, per category, in the order shown. The key of an
// entry is the category in brackets followed by the name, except for
// newProjectAct, whose key is written in lower case.
const SEntry kMenu[] = {
    {"helpAct", QT_TRANSLATE_NOOP("TavShortcutWindow", "[Menu]helpAct")},
    {"htmlhelpAct", QT_TRANSLATE_NOOP("TavShortcutWindow", "[Menu]htmlhelpAct")},
    {"newProjectAct", QT_TRANSLATE_NOOP("TavShortcutWindow", "[Menu]newprojectact")},
    {"openProjectAct", QT_TRANSLATE_NOOP("TavShortcutWindow", "[Menu]openProjectAct")},
    {"saveProjectAct", QT_TRANSLATE_NOOP("TavShortcutWindow", "[Menu]saveProjectAct")},
    {"saveProjectAsAct", QT_TRANSLATE_NOOP("TavShortcutWindow", "[Menu]saveProjectAsAct")},
    {"loadImageAct", QT_TRANSLATE_NOOP("TavShortcutWindow", "[Menu]loadImageAct")},
    {"loadExposureLatitudeAct", QT_TRANSLATE_NOOP("TavShortcutWindow", "[Menu]loadExposureLatitudeAct")},
    {"saveResultImageAct", QT_TRANSLATE_NOOP("TavShortcutWindow", "[Menu]saveResultImageAct")},
    {"printResultImageAct", QT_TRANSLATE_NOOP("TavShortcutWindow", "[Menu]printResultImageAct")},
    {"clipboardResultImageAct", QT_TRANSLATE_NOOP("TavShortcutWindow", "[Menu]clipboardResultImageAct")},
    {"sendResultImageToAct", QT_TRANSLATE_NOOP("TavShortcutWindow", "[Menu]sendResultImageToAct")},
    {"exportExposureSeriesAct", QT_TRANSLATE_NOOP("TavShortcutWindow", "[Menu]exportExposureSeriesAct")},
    {"setUndoAct", QT_TRANSLATE_NOOP("TavShortcutWindow", "[Menu]setUndoAct")},
    {"getUndoAct", QT_TRANSLATE_NOOP("TavShortcutWindow", "[Menu]getUndoAct")},
    {"timelineWindowAct", QT_TRANSLATE_NOOP("TavShortcutWindow", "[Menu]timelineWindowAct")},
    {"exitAct", QT_TRANSLATE_NOOP("TavShortcutWindow", "[Menu]exitAct")},
    {"rawModuleAct", QT_TRANSLATE_NOOP("TavShortcutWindow", "[Menu]rawModuleAct")},
    {"postProcessingAct", QT_TRANSLATE_NOOP("TavShortcutWindow", "[Menu]postProcessingAct")},
    {"rawDevelopmentAct", QT_TRANSLATE_NOOP("TavShortcutWindow", "[Menu]rawDevelopmentAct")},
    {"restoreDefaultWindowStateAct", QT_TRANSLATE_NOOP("TavShortcutWindow", "[Menu]restoreDefaultWindowStateAct")},
    {"propertiesAct", QT_TRANSLATE_NOOP("TavShortcutWindow", "[Menu]propertiesAct")},
    {"batchProcessingAct", QT_TRANSLATE_NOOP("TavShortcutWindow", "[Menu]batchProcessingAct")},
    {"homepageAct", QT_TRANSLATE_NOOP("TavShortcutWindow", "[Menu]homepageAct")},
    {"aboutAct", QT_TRANSLATE_NOOP("TavShortcutWindow", "[Menu]aboutAct")},
    {"showExifAct", QT_TRANSLATE_NOOP("TavShortcutWindow", "[Menu]showExifAct")},
    {"showHistogramMenuAct", QT_TRANSLATE_NOOP("TavShortcutWindow", "[Menu]showHistogramMenuAct")},
    {"showFullscreenAct", QT_TRANSLATE_NOOP("TavShortcutWindow", "[Menu]showFullscreenAct")},
    {"frameColorAct", QT_TRANSLATE_NOOP("TavShortcutWindow", "[Menu]frameColorAct")},
};
const SEntry kOther[] = {
    {"zoomIn", QT_TRANSLATE_NOOP("TavShortcutWindow", "[Other]zoomIn")},
    {"zoomOut", QT_TRANSLATE_NOOP("TavShortcutWindow", "[Other]zoomOut")},
    {"zoomFitToScreen", QT_TRANSLATE_NOOP("TavShortcutWindow", "[Other]zoomFitToScreen")},
    {"zoomActualSize", QT_TRANSLATE_NOOP("TavShortcutWindow", "[Other]zoomActualSize")},
    {"magnifierLock", QT_TRANSLATE_NOOP("TavShortcutWindow", "[Other]magnifierLock")},
};
const SEntry kRawModule[] = {
    {"zoomIn", QT_TRANSLATE_NOOP("TavShortcutWindow", "[RawModule]zoomIn")},
    {"zoomOut", QT_TRANSLATE_NOOP("TavShortcutWindow", "[RawModule]zoomOut")},
};
const SEntry kHistoryViewer[] = {
    {"previousPage", QT_TRANSLATE_NOOP("TavShortcutWindow", "[HistoryViewer]previousPage")},
    {"nextPage", QT_TRANSLATE_NOOP("TavShortcutWindow", "[HistoryViewer]nextPage")},
    {"toStart", QT_TRANSLATE_NOOP("TavShortcutWindow", "[HistoryViewer]toStart")},
    {"toEnd", QT_TRANSLATE_NOOP("TavShortcutWindow", "[HistoryViewer]toEnd")},
    {"toPrev", QT_TRANSLATE_NOOP("TavShortcutWindow", "[HistoryViewer]toPrev")},
    {"toNext", QT_TRANSLATE_NOOP("TavShortcutWindow", "[HistoryViewer]toNext")},
};
// zoomIn and zoomOut also stand in kOther, kRawModule and kStencilPainter. A name has to be unique
// only within its category, since the shortcut table is asked with category and name together.
const SEntry kSelectivePainter[] = {
    {"zoomIn", QT_TRANSLATE_NOOP("TavShortcutWindow", "[SelectivePainter]zoomIn")},
    {"zoomOut", QT_TRANSLATE_NOOP("TavShortcutWindow", "[SelectivePainter]zoomOut")},
    {"zoom1To1", QT_TRANSLATE_NOOP("TavShortcutWindow", "[SelectivePainter]zoom1To1")},
    {"paintModeAdd", QT_TRANSLATE_NOOP("TavShortcutWindow", "[SelectivePainter]paintModeAdd")},
    {"paintModeAddClip", QT_TRANSLATE_NOOP("TavShortcutWindow", "[SelectivePainter]paintModeAddClip")},
    {"paintModeSubtract", QT_TRANSLATE_NOOP("TavShortcutWindow", "[SelectivePainter]paintModeSubtract")},
    {"paintModeSubtractClip", QT_TRANSLATE_NOOP("TavShortcutWindow", "[SelectivePainter]paintModeSubtractClip")},
    {"paintModeSmooth", QT_TRANSLATE_NOOP("TavShortcutWindow", "[SelectivePainter]paintModeSmooth")},
    {"paintModePick", QT_TRANSLATE_NOOP("TavShortcutWindow", "[SelectivePainter]paintModePick")},
    {"paintModeFill", QT_TRANSLATE_NOOP("TavShortcutWindow", "[SelectivePainter]paintModeFill")},
    {"brushModeFill", QT_TRANSLATE_NOOP("TavShortcutWindow", "[SelectivePainter]brushModeFill")},
    {"brushModeRaycast", QT_TRANSLATE_NOOP("TavShortcutWindow", "[SelectivePainter]brushModeRaycast")},
    {"brushSizeMinusB", QT_TRANSLATE_NOOP("TavShortcutWindow", "[SelectivePainter]brushSizeMinusB")},
    {"brushSizePlusB", QT_TRANSLATE_NOOP("TavShortcutWindow", "[SelectivePainter]brushSizePlusB")},
    {"brushOpacityMinus", QT_TRANSLATE_NOOP("TavShortcutWindow", "[SelectivePainter]brushOpacityMinus")},
    {"brushOpacityPlus", QT_TRANSLATE_NOOP("TavShortcutWindow", "[SelectivePainter]brushOpacityPlus")},
    {"brushEdgeDetectMinus", QT_TRANSLATE_NOOP("TavShortcutWindow", "[SelectivePainter]brushEdgeDetectMinus")},
    {"brushEdgeDetectPlus", QT_TRANSLATE_NOOP("TavShortcutWindow", "[SelectivePainter]brushEdgeDetectPlus")},
    {"brushSoftnessMinus", QT_TRANSLATE_NOOP("TavShortcutWindow", "[SelectivePainter]brushSoftnessMinus")},
    {"brushSoftnessPlus", QT_TRANSLATE_NOOP("TavShortcutWindow", "[SelectivePainter]brushSoftnessPlus")},
    {"undo", QT_TRANSLATE_NOOP("TavShortcutWindow", "[SelectivePainter]undo")},
    {"toggleMaskOpacity", QT_TRANSLATE_NOOP("TavShortcutWindow", "[SelectivePainter]toggleMaskOpacity")},
};
const SEntry kStencilPainter[] = {
    {"zoomIn", QT_TRANSLATE_NOOP("TavShortcutWindow", "[StencilPainter]zoomIn")},
    {"zoomOut", QT_TRANSLATE_NOOP("TavShortcutWindow", "[StencilPainter]zoomOut")},
    {"moveLeft", QT_TRANSLATE_NOOP("TavShortcutWindow", "[StencilPainter]moveLeft")},
    {"moveRight", QT_TRANSLATE_NOOP("TavShortcutWindow", "[StencilPainter]moveRight")},
    {"moveUp", QT_TRANSLATE_NOOP("TavShortcutWindow", "[StencilPainter]moveUp")},
    {"moveDown", QT_TRANSLATE_NOOP("TavShortcutWindow", "[StencilPainter]moveDown")},
    {"selectPrevious", QT_TRANSLATE_NOOP("TavShortcutWindow", "[StencilPainter]selectPrevious")},
    {"selectNext", QT_TRANSLATE_NOOP("TavShortcutWindow", "[StencilPainter]selectNext")},
    {"enableStencils", QT_TRANSLATE_NOOP("TavShortcutWindow", "[StencilPainter]enableStencils")},
    {"newStencil", QT_TRANSLATE_NOOP("TavShortcutWindow", "[StencilPainter]newStencil")},
    {"deleteSelected", QT_TRANSLATE_NOOP("TavShortcutWindow", "[StencilPainter]deleteSelected")},
    {"sizePlus", QT_TRANSLATE_NOOP("TavShortcutWindow", "[StencilPainter]sizePlus")},
    {"sizeMinus", QT_TRANSLATE_NOOP("TavShortcutWindow", "[StencilPainter]sizeMinus")},
};
const SEntry kCropWindow[] = {
    {"moveLeft", QT_TRANSLATE_NOOP("TavShortcutWindow", "[CropWindow]moveLeft")},
    {"moveRight", QT_TRANSLATE_NOOP("TavShortcutWindow", "[CropWindow]moveRight")},
    {"moveUp", QT_TRANSLATE_NOOP("TavShortcutWindow", "[CropWindow]moveUp")},
    {"moveDown", QT_TRANSLATE_NOOP("TavShortcutWindow", "[CropWindow]moveDown")},
};

// One section of the list: a heading and the table of names under it. It only points at the table,
// which is static and so stays valid.
struct SCategory {
    const char *category;
    const char *heading; // the translation key of the heading
    const SEntry *entries;
    int count;
};

// Takes the length N from the array type, so a line added to a table is counted without further
// change. A new table shows up only once it has its own line in kCategories, whose order is the
// order of the sections.
template <int N>
constexpr SCategory Category(const char *category, const char *heading, const SEntry (&entries)[N])
{
    return {category, heading, entries, N};
}

const SCategory kCategories[] = {
    Category("Menu", QT_TRANSLATE_NOOP("TavShortcutWindow", "Category [Menu]"), kMenu),
    Category("Other", QT_TRANSLATE_NOOP("TavShortcutWindow", "Category [Other]"), kOther),
    Category("RawModule", QT_TRANSLATE_NOOP("TavShortcutWindow", "Category [RawModule]"), kRawModule),
    Category("HistoryViewer", QT_TRANSLATE_NOOP("TavShortcutWindow", "Category [HistoryViewer]"), kHistoryViewer),
    Category("SelectivePainter", QT_TRANSLATE_NOOP("TavShortcutWindow", "Category [SelectivePainter]"),
             kSelectivePainter),
    Category("StencilPainter", QT_TRANSLATE_NOOP("TavShortcutWindow", "Category [StencilPainter]"), kStencilPainter),
    Category("CropWindow", QT_TRANSLATE_NOOP("TavShortcutWindow", "Category [CropWindow]"), kCropWindow),
};

// One search and replace in DisplayText. The steps run in table order, each on the text the ones
// before have left, so the order matters: with Up ahead of PgUp, "PgUp" would become "PgKEY_Up"
// and the step for PgUp would no longer match.
struct SStep {
    const char *find;
    const char *replacement; // plain text, or the translation key of a key name
    // False puts the replacement in at once, where later steps can match it. True puts in a mark,
    // and the translation takes its place after the last step.
    bool translated;
};

// From the portable text of a sequence to the text shown. The placeholders
// come first, so that the page keys keep their own names when the arrows are
// named.
const SStep kSteps[] = {
    {"Ctrl+", "Ctrl ", false},
    {"Shift+", "Shift ", false},
    {"Alt+", "Alt ", false},
    {"PgUp", "KEY_PgU", false},
    {"PgDown", "KEY_PgD", false},
    {"Up", "KEY_Up", false},
    {"Down", "KEY_Down", false},
    {"Left", "KEY_Left", false},
    {"Right", "KEY_Right", false},
    {"KEY_PgU", QT_TRANSLATE_NOOP("TavShortcutWindow", "KEY_PgU"), true},
    {"KEY_PgD", QT_TRANSLATE_NOOP("TavShortcutWindow", "KEY_PgD"), true},
    {"KEY_Up", QT_TRANSLATE_NOOP("TavShortcutWindow", "KEY_Up"), true},
    {"KEY_Down", QT_TRANSLATE_NOOP("TavShortcutWindow", "KEY_Down"), true},
    {"KEY_Left", QT_TRANSLATE_NOOP("TavShortcutWindow", "KEY_Left"), true},
    {"KEY_Right", QT_TRANSLATE_NOOP("TavShortcutWindow", "KEY_Right"), true},
    {"Shift", QT_TRANSLATE_NOOP("TavShortcutWindow", "KEY_Shift"), true},
    {"Alt", QT_TRANSLATE_NOOP("TavShortcutWindow", "KEY_Alt"), true},
    {"Ctrl", QT_TRANSLATE_NOOP("TavShortcutWindow", "KEY_Ctrl"), true},
    {"Del", QT_TRANSLATE_NOOP("TavShortcutWindow", "KEY_Del"), true},
    {"Space", QT_TRANSLATE_NOOP("TavShortcutWindow", "KEY_Space"), true},
    {"Enter", QT_TRANSLATE_NOOP("TavShortcutWindow", "KEY_Enter"), true},
    {"Home", QT_TRANSLATE_NOOP("TavShortcutWindow", "KEY_Home"), true},
    {"End", QT_TRANSLATE_NOOP("TavShortcutWindow", "KEY_End"), true},
};

// Marks for the key names while the steps run: characters of the private
// use area, which no portable key text contains.
constexpr char16_t kFirstMark = 0xE000;

} // namespace

TavShortcutWindow::TavShortcutWindow(QWidget *parent) : TavInfoDialog(parent)
{
    setWindowTitle(tr("Shortcut Window Title"));

    // The largest view (0.7 of the screen height wide, half as high) whose
    // height still fits the screen width.
    int screenW = 0, screenH = 0;
    // Without a primary screen both sizes stay 0; no pass of the loop then meets its test and the
    // view ends up 0 by 0.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        screenW = screen->geometry().width();
        screenH = screen->geometry().height();
    }
    // Tries up to 13 widths, from 0.7 of the screen height down to about 0.1 in steps of 0.05. On
    // a 1920 by 1080 screen the first one fits: 0.7 * 1080 gives a width of 756 and a height of
    // 378, which is below 1920.
    double factor = 0.7;
    for (int i = 0; i < 13; ++i) {
        const double w = factor * screenH;
        m_iTextWidth = static_cast<int>(w);
        m_iTextHeight = static_cast<int>(w * 0.5);
        if (m_iTextHeight < screenW)
            break;
        factor -= 0.05;
    }

    auto *content = new QVBoxLayout;
    content->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // A widget takes just one top-level layout, so the content is nested in the one the base class
    // has set up. That has to be a box layout; with another kind or none, the content is not
    // added.
    if (auto *mainLayout = qobject_cast<QBoxLayout *>(layout()))
        mainLayout->addLayout(content);

    m_pTextBrowser = new QTextBrowser(this);
    m_pTextBrowser->setReadOnly(true);
    m_pTextBrowser->setFixedSize(m_iTextWidth, m_iTextHeight);
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    // The scroll bars are widgets with a context menu of their own, so switching it off for the
    // browser does not cover them.
    m_pTextBrowser->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTextBrowser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    content->addWidget(m_pTextBrowser);

    auto *buttons = new QHBoxLayout;
    content->addLayout(buttons);

    m_pBrowserButton = new QPushButton(tr("im Browser öffnen"), this);
    m_pBrowserButton->setFixedSize(156, 34);
    m_pBrowserButton->setToolTip(GUI::TooltipFrame(tr("Tooltip im Browser öffnen")));
    buttons->addWidget(m_pBrowserButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    connect(m_pBrowserButton, &QPushButton::clicked, this, &TavShortcutWindow::browserClicked);

    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(156, 34);
    m_pCloseButton->setToolTip(GUI::TooltipFrame(tr("Shortcut Window verlassen")));
    buttons->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(m_pCloseButton, &QPushButton::clicked, this, &TavShortcutWindow::confirmClicked);
}

TavShortcutWindow::~TavShortcutWindow() = default;

// Static, so it can be set before a window exists and holds for all of them; null goes back to
// QDesktopServices.
void TavShortcutWindow::SetUrlOpener(UrlOpener opener) { s_pfnUrlOpener = opener; }

void TavShortcutWindow::CreateText(CShortcutHelper *table)
{
    // Cleared before the check of table, so a repeated call replaces the list and a null table
    // leaves no old text for browserClicked to write.
    m_sText.clear();
    if (!table)
        return;

    m_sText += "<center><p><font size=6><b>" + tr("Shortcut Title") + "</b></font></p></center>";
    // The two keys of the version line are looked up in the context "Program", not in the window's
    // own context that Tr uses.
    const QString version = QCoreApplication::translate("Program", "VERSION_NAME TORVALE") + " " +
                            QCoreApplication::translate("Program", "TORVALE VERSION_PRAVISEL") + " - " + "V2.23.02756";
    m_sText += "<center><p><font size=5>" + version + "</font></p></center>";

    for (const SCategory &list : kCategories) {
        const QString category = QLatin1String(list.category);
        // The heading is written before the entries are looked up, so a category without a single
        // shortcut still shows its heading.
        m_sText += "<br><center><p><font size=6><u>" + Tr(list.heading) + "</u></font></p></center>";
        for (int i = 0; i < list.count; ++i) {
            const SEntry &entry = list.entries[i];
            AddShortcutEntryToText(category, QLatin1String(entry.name), Tr(entry.key), table);
        }
    }

    m_sText += "<br>";
    m_pTextBrowser->setHtml(m_sText);
}

// Adds one entry to m_sText: the description with its sequences under it, separated by commas. The
// description arrives translated, while category and name are the untranslated words the shortcut
// table knows.
void TavShortcutWindow::AddShortcutEntryToText(QString category, QString name, QString description,
                                               CShortcutHelper *table)
{
    if (!table)
        return;
    const int n = table->GetNumberOfShortcuts(category, name);
    // A name without a shortcut is left out, description and all.
    if (n == 0)
        return;
    QStringList texts;
    for (int i = 0; i < n; ++i)
        texts << DisplayText(table->GetShortcut(category, name, i));
    m_sText += "<center><p><font size=5>" + description + "</font><br><font size=4><b>" + texts.join(", ") +
               "</b></font></p></center>";
}

// The steps look for English key names, which the portable text gives on every platform. Example:
// "Ctrl+PgUp" becomes "Ctrl PgUp", then "Ctrl KEY_PgU". Step 9 turns KEY_PgU into the mark 0xE009
// and step 17 turns Ctrl into 0xE011, which leaves two marks with a space between; the last loop
// replaces them with the translations of KEY_PgU and KEY_Ctrl.
QString TavShortcutWindow::DisplayText(const QKeySequence &sequence) const
{
    // A key name is put in as a mark first and translated at the end, so a
    // translated name is never searched by a later step ("Umschalt" holds
    // "alt", "Espace" holds "space").
    QString text = sequence.toString(QKeySequence::PortableText);
    const int count = int(sizeof(kSteps) / sizeof(kSteps[0]));
    for (int i = 0; i < count; ++i) {
        const SStep &step = kSteps[i];
        // The mark is the step's index added to 0xE000, so each translated step has its own and
        // the last loop can match it to its step. The 23 steps reach 0xE016 at most, far inside
        // the private use area.
        const QString replacement =
            step.translated ? QString(QChar(kFirstMark + i)) : QString(QLatin1String(step.replacement));
        // Only the plus that joins a modifier to the key is taken out: "Ctrl++" becomes "Ctrl +",
        // and the plus key itself stays.
        text.replace(QLatin1String(step.find), replacement, Qt::CaseInsensitive);
    }
    for (int i = 0; i < count; ++i)
        if (kSteps[i].translated)
            text.replace(QChar(kFirstMark + i), Tr(kSteps[i].replacement));
    return text;
}

// reject() ends in done() with the code Rejected, so the override below runs here too.
void TavShortcutWindow::CloseControlled() { reject(); }

void TavShortcutWindow::browserClicked()
{
    // The data folder comes from the main window, so without one the click does nothing.
    if (!MainWindow())
        return;
    // Joined without a separator, so sAppDataPath has to end with one.
    const QString path = MainWindow()->Parts().sAppDataPath + "shortcuts.html";

    // Written under a temporary name and renamed, so a failed write never
    // leaves a half file; each click replaces the file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    {
        // The stream buffers what it is given and passes the rest to the file when it is
        // destroyed. The inner block ends its life before commit(); otherwise the end of the text
        // could be missing from the file.
        QTextStream stream(&file);
        stream.setEncoding(QStringConverter::System);
        stream << "<font face=Arial,Verdana>" << m_sText << "\n";
    }
    // Until the commit an existing shortcuts.html is untouched. If it fails, nothing is opened, so
    // the browser does not show an outdated list as if it were new.
    if (!file.commit())
        return;

    const QUrl url = QUrl::fromLocalFile(path);
    if (s_pfnUrlOpener)
        s_pfnUrlOpener(url);
    else
        QDesktopServices::openUrl(url);
}

// Sends a close event, unlike CloseControlled, which calls reject() itself.
void TavShortcutWindow::confirmClicked() { close(); }

// Names QDialog and not TavInfoDialog, so an override of done in TavInfoDialog would be passed
// over; showEvent below does the same.
void TavShortcutWindow::done(int result) { QDialog::done(result); }

void TavShortcutWindow::showEvent(QShowEvent *event) { QDialog::showEvent(event); }
