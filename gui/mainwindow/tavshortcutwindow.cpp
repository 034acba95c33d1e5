#include "tavshortcutwindow.h"

#include "cshortcuthelper.h"
#include "gui_kit.h"
#include "tavmainwindow.h"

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

QString Tr(const char* key)
{
    return QCoreApplication::translate("TavShortcutWindow", key);
}

QString Tr(const QString& key)
{
    const QByteArray utf8 = key.toUtf8();
    return QCoreApplication::translate("TavShortcutWindow", utf8.constData());
}

struct SCategoryList
{
    const char* category;
    std::initializer_list<const char*> names;
};

// The categories and names the window lists, in the order shown.
const SCategoryList kCategories[] = {
    {"Menu",
     {"helpAct", "htmlhelpAct", "newProjectAct", "openProjectAct", "saveProjectAct", "saveProjectAsAct",
      "loadImageAct", "loadExposureLatitudeAct", "saveResultImageAct", "printResultImageAct",
      "clipboardResultImageAct", "sendResultImageToAct", "exportExposureSeriesAct", "setUndoAct", "getUndoAct",
      "timelineWindowAct", "exitAct", "rawModuleAct", "postProcessingAct", "rawDevelopmentAct",
      "restoreDefaultWindowStateAct", "propertiesAct", "batchProcessingAct", "homepageAct", "aboutAct",
      "showExifAct", "showHistogramMenuAct", "showFullscreenAct", "frameColorAct"}},
    {"Other", {"zoomIn", "zoomOut", "zoomFitToScreen", "zoomActualSize", "magnifierLock"}},
    {"RawModule", {"zoomIn", "zoomOut"}},
    {"HistoryViewer", {"previousPage", "nextPage", "toStart", "toEnd", "toPrev", "toNext"}},
    {"SelectivePainter",
     {"zoomIn", "zoomOut", "zoom1To1", "paintModeAdd", "paintModeAddClip", "paintModeSubtract",
      "paintModeSubtractClip", "paintModeSmooth", "paintModePick", "paintModeFill", "brushModeFill",
      "brushModeRaycast", "brushSizeMinusB", "brushSizePlusB", "brushOpacityMinus", "brushOpacityPlus",
      "brushEdgeDetectMinus", "brushEdgeDetectPlus", "brushSoftnessMinus", "brushSoftnessPlus", "undo",
      "toggleMaskOpacity"}},
    {"StencilPainter",
     {"zoomIn", "zoomOut", "moveLeft", "moveRight", "moveUp", "moveDown", "selectPrevious", "selectNext",
      "enableStencils", "newStencil", "deleteSelected", "sizePlus", "sizeMinus"}},
    {"CropWindow", {"moveLeft", "moveRight", "moveUp", "moveDown"}},
};

} // namespace

TavShortcutWindow::TavShortcutWindow(QWidget* parent) : TavInfoDialog(parent)
{
    setWindowTitle(Tr("Shortcut Window Title"));

    // The largest view (0.7 of the screen height wide, half as high) whose
    // height still fits the screen width.
    int screenW = 0, screenH = 0;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        screenW = screen->geometry().width();
        screenH = screen->geometry().height();
    }
    double factor = 0.7;
    for (int i = 0; i < 13; ++i) {
        const double w = factor * screenH;
        m_iTextWidth = static_cast<int>(w);
        m_iTextHeight = static_cast<int>(w * 0.5);
        if (m_iTextHeight < screenW)
            break;
        factor -= 0.05;
    }

    auto* content = new QVBoxLayout;
    content->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    if (auto* mainLayout = qobject_cast<QBoxLayout*>(layout()))
        mainLayout->addLayout(content);

    m_pTextBrowser = new QTextBrowser(this);
    m_pTextBrowser->setReadOnly(true);
    m_pTextBrowser->setFixedSize(m_iTextWidth, m_iTextHeight);
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTextBrowser->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTextBrowser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    content->addWidget(m_pTextBrowser);

    auto* buttons = new QHBoxLayout;
    content->addLayout(buttons);

    m_pBrowserButton = new QPushButton(Tr("im Browser öffnen"), this);
    m_pBrowserButton->setFixedSize(156, 34);
    m_pBrowserButton->setToolTip(GUI::TooltipFrame(Tr("Tooltip im Browser öffnen")));
    buttons->addWidget(m_pBrowserButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    connect(m_pBrowserButton, &QPushButton::clicked, this, &TavShortcutWindow::browserClicked);

    m_pCloseButton = new QPushButton(Tr("Schließen"), this);
    m_pCloseButton->setFixedSize(156, 34);
    m_pCloseButton->setToolTip(GUI::TooltipFrame(Tr("Shortcut Window verlassen")));
    buttons->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(m_pCloseButton, &QPushButton::clicked, this, &TavShortcutWindow::confirmClicked);
}

TavShortcutWindow::~TavShortcutWindow() = default;

void TavShortcutWindow::SetUrlOpener(UrlOpener opener)
{
    s_pfnUrlOpener = opener;
}

void TavShortcutWindow::CreateText(CShortcutHelper* table)
{
    m_sText.clear();
    if (!table)
        return;

    m_sText += "<center><p><font size=6><b>" + Tr("Shortcut Title") + "</b></font></p></center>";
    const QString version = QCoreApplication::translate("Program", "VERSION_NAME TORVALE") + " " +
                            QCoreApplication::translate("Program", "TORVALE VERSION_PRAVISEL") + " - " +
                            "V2.23.02756";
    m_sText += "<center><p><font size=5>" + version + "</font></p></center>";

    for (const SCategoryList& list : kCategories) {
        const QString category = QLatin1String(list.category);
        m_sText += "<br><center><p><font size=6><u>" + Tr("Category [" + category + "]") +
                   "</u></font></p></center>";
        for (const char* n : list.names) {
            const QString name = QLatin1String(n);
            const QString key = name == "newProjectAct" ? QString("[Menu]newprojectact")
                                                        : "[" + category + "]" + name;
            AddShortcutEntryToText(category, name, Tr(key), table);
        }
    }

    m_sText += "<br>";
    m_pTextBrowser->setHtml(m_sText);
}

void TavShortcutWindow::AddShortcutEntryToText(QString category, QString name, QString description,
                                               CShortcutHelper* table)
{
    if (!table)
        return;
    const int n = table->GetNumberOfShortcuts(category, name);
    if (n == 0)
        return;
    QStringList texts;
    for (int i = 0; i < n; ++i)
        texts << DisplayText(table->GetShortcut(category, name, i));
    m_sText += "<center><p><font size=5>" + description + "</font><br><font size=4><b>" + texts.join(", ") +
               "</b></font></p></center>";
}

QString TavShortcutWindow::DisplayText(const QKeySequence& sequence) const
{
    // Placeholders first, so that the page keys keep their own names when
    // the arrows are named.
    static const char* const steps[][2] = {
        {"Ctrl+", "Ctrl "},       {"Shift+", "Shift "},     {"Alt+", "Alt "},
        {"PgUp", "KEY_PgU"},      {"PgDown", "KEY_PgD"},    {"Up", "KEY_Up"},
        {"Down", "KEY_Down"},     {"Left", "KEY_Left"},     {"Right", "KEY_Right"},
        {"KEY_PgU", nullptr},     {"KEY_PgD", nullptr},     {"KEY_Up", nullptr},
        {"KEY_Down", nullptr},    {"KEY_Left", nullptr},    {"KEY_Right", nullptr},
        {"Shift", "KEY_Shift"},   {"Alt", "KEY_Alt"},       {"Ctrl", "KEY_Ctrl"},
        {"Del", "KEY_Del"},       {"Space", "KEY_Space"},   {"Enter", "KEY_Enter"},
        {"Home", "KEY_Home"},     {"End", "KEY_End"},
    };
    QString text = sequence.toString(QKeySequence::PortableText);
    for (int i = 0; i < int(sizeof(steps) / sizeof(steps[0])); ++i) {
        const char* find = steps[i][0];
        // From step 10 on, the replacement is the translation of a key name.
        const QString replacement = i < 9 ? QString(QLatin1String(steps[i][1]))
                                          : Tr(steps[i][1] ? steps[i][1] : find);
        text.replace(QLatin1String(find), replacement, Qt::CaseInsensitive);
    }
    return text;
}

void TavShortcutWindow::CloseControlled()
{
    reject();
}

void TavShortcutWindow::browserClicked()
{
    if (!g_pTavMainWindow)
        return;
    const QString path = g_pTavMainWindow->m_sAppDataPath + "shortcuts.html";

    // Written under a temporary name and renamed, so a failed write never
    // leaves a half file; each click replaces the file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    {
        QTextStream stream(&file);
        stream.setEncoding(QStringConverter::System);
        stream << "<font face=Arial,Verdana>" << m_sText << "\n";
    }
    if (!file.commit())
        return;

    const QUrl url = QUrl::fromLocalFile(path);
    if (s_pfnUrlOpener)
        s_pfnUrlOpener(url);
    else
        QDesktopServices::openUrl(url);
}

void TavShortcutWindow::confirmClicked()
{
    close();
}

void TavShortcutWindow::done(int result)
{
    QDialog::done(result);
}

void TavShortcutWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
}
