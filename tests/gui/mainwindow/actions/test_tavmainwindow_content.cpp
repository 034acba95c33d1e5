// The main window's actions and their slots, the family combo box, the
// send-to road to outside programs and the content-link slots.
#include "mainwindow/tavmainwindow.h"

#include "document/cimagewriter.h"
#include "gui_combobox.h"
#include "services/tavicons.h"
#include "services/tavinfodockwidget.h"
#include "services/tavmessagebox.h"
#include "../messagebox_test_util.h"
#include "options/tavoptionswindow.h"
#include "tavoptionswindow_testaccess.h"
#include "services/tavprogressthread.h"
#include "content/tavwelcomewindow.h"

#include "exposureseries/exposureseries.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QComboBox>
#include <QMenu>
#include <QMetaMethod>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTranslator>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>
#include "tavmainwindow_testaccess.h"

// Reaches the window's private slots and its action set-up.
struct TavMainWindowActionsProbe {
    using Slot = void (TavMainWindow::*)();
    // One expected action. The member pointer names the field without needing a window, so the
    // same table serves any instance; where it is null, keptBy names the dock row to ask instead.
    struct SRow {
        QAction *TavMainWindow::*action;
        const char *name;
        // The name handed to TavIcons::Icon, not a file path. Several actions may share one, as
        // the homepage and order entries do with "Web".
        const char *icon;
        const char *text;
        bool enabled;
        bool checkable;
        Slot slot; // null: connected through a wrapper or to its dock, or not built here
        // The dock table's row that keeps the action, where no member holds it.
        const char *keptBy = nullptr;
    };

    // The table sits in the probe because it takes the addresses of private members and slots,
    // which the test bodies cannot name. It is returned by value and built on each call.
    static std::vector<SRow> Table()
    {
        using W = TavMainWindow;
        return {
            {&W::newProjectAct, "newProjectAct", "newProject", "Startseite", true, false, nullptr},
            {&W::openProjectAct, "openProjectAct", "openProject", "Projekt öffnen...", true, false, nullptr},
            {&W::example1Act, "example1Act", "Example1", "Beispiel laden", true, false, &W::exampleProject},
            {&W::example2Act, "example2Act", "Example2", "Beispiel laden", true, false, &W::exampleProject},
            {&W::example3Act, "example3Act", "Example3", "Beispiel laden", true, false, &W::exampleProject},
            {&W::saveProjectAct, "saveProjectAct", "saveProject", "Projekt speichern", false, false, &W::saveProject},
            {&W::saveProjectAsAct, "saveProjectAsAct", "saveProjectAs", "Projekt speichern unter...", false, false,
             &W::saveProjectAs},
            {&W::loadImageAct, "loadImageAct", "loadImage", "torvale quorvels Einzelbild laden...", true, false,
             &W::loadImageFromAction},
            {&W::exposureSeriesBrowseAct, "exposureSeriesBrowseAct", "batchbrowser", "Bilddaten-Browser...", true,
             false, &W::exposureSeriesBrowse},
            {&W::historyShowAct, "historyShowAct", "History", "History anzeigen...", true, false, &W::historyShow},
            {&W::printResultImageAct, "printResultImageAct", "ErgebnisbildDrucken", "Ergebnisbild drucken...", false,
             false, &W::printResultImage},
            {&W::clipboardResultImageAct, "clipboardResultImageAct", "Clipboard",
             "Ergebnisbild in die Zwischenablage...", false, false, &W::clipboardResultImage},
            {&W::sendResultImageToQuorvelsAct, "sendResultImageToQuorvelsAct", "sendResultImageToQuorvels",
             "Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'quorvels'-Produktfamilie.", false, false,
             &W::sendResultImageToQuorvels},
            {&W::sendResultImageToAct, "sendResultImageToAct", "sendResultImageTo_menu", "Ergebnisbild extern öffnen",
             false, false, &W::sendResultImageTo},
            {&W::setUndoAct, "setUndoAct", "UndoSpeichern", "Undopunkt setzen", false, false, &W::setUndo},
            {&W::getUndoAct, "getUndoAct", "UndoLaden", "Undopunkt holen", false, false, &W::getUndo},
            {&W::timelineWindowAct, "timelineWindowAct", "Timeline", "Timeline", false, true, nullptr},
            {&W::sequencePlayerAct, "sequencePlayerAct", "SequencePlayer", "Bildsequenz Player", false, false,
             &W::sequencePlayer},
            {&W::panoramaViewAct, "panoramaViewAct", "panorama", "Panorama Viewer", true, false, &W::panoramaView},
            {nullptr, "compareWindowAct", "CompareWindow", "Compare Window", true, true, nullptr, "compare_window"},
            {&W::exitAct, "exitAct", "ProgramQuit", "Beenden", true, false, &W::exit},
            {&W::postProcessingAct, "postProcessingAct", "postProcessing", "Tonemapping/Post-Processing", false, true,
             &W::postProcessing},
            {&W::restoreDefaultWindowStateAct, "restoreDefaultWindowStateAct", "ResetWindowPositions",
             "Fenster zurücksetzen", true, false, &W::resetWindowState},
            {&W::propertiesAct, "propertiesAct", "properties", "Einstellungen...", true, false, &W::properties},
            {&W::resetInterfaceSettingsAct, "resetInterfaceSettingsAct", "GlobalReset_Interface", "Interface", true,
             false, &W::resetInterfaceSettings},
            {&W::resetGfxCalcSettingsAct, "resetGfxCalcSettingsAct", "GlobalReset_Calc", "Berechnungseinstellungen",
             true, false, &W::resetGfxCalcSettings},
            {&W::batchProcessingAct, "batchProcessingAct", "batch", "Stapelverarbeitung...", true, false,
             &W::batchProcessing},
            {&W::homepageAct, "homepageAct", "Web", "Torvale Quorvels Homepage", true, false, &W::homepage},
            {&W::orderpageAct, "orderpageAct", "Web", "Bestellen", true, false, &W::orderpage},
            {&W::statisticAct, "statisticAct", "Statistic", "Statistik", true, false, &W::statistic},
            {&W::benchmarkAct, "benchmarkAct", "Benchmark", "Benchmark", true, false, &W::benchmark},
            {&W::updateCheckAct, "updateCheckAct", "UpdateCheck", "Updateprüfung", true, false, &W::updateCheckOnMenu},
            {&W::aboutAct, "aboutAct", "About", "Über Torvale Quorvels...", true, false, &W::about},
            {&W::shortcutWindowAct, "shortcutWindowAct", "ShortCutWindow", "Shortcut Window...", true, false,
             &W::shortcut},
            {&W::rawformatWindowAct, "rawformatWindowAct", "RawFormatWindow", "Rawformat Window...", true, false,
             &W::rawformat},
            {&W::showInfoAct, "showInfoAct", "help", "Informationsfenster", false, true, nullptr},
            {&W::showExifAct, "showExifAct", "showExifInfo", "Exif", false, true, nullptr},
            {&W::histogramAct, "histogramAct", "histogramm", "Histogramm", false, true, nullptr},
            {&W::showFullscreenAct, "showFullscreenAct", "HideInterface", "Interface ein/ausblenden", false, true,
             &W::showFullscreenClicked},
            {&W::showHistogramMenuAct, "showHistogramMenuAct", "histogramm", "Histogramm", false, true, nullptr},
            {&W::styleSheetFreeAct, "styleSheetFreeAct", "StyleSheetFree", "StyleSheet free", true, true,
             &W::styleSheetActClicked},
            {&W::importAddonAct, "importAddonAct", "AddonImport", "Addon importieren", true, false,
             &W::importAddonClicked},
            {&W::removeAddonAct, "removeAddonAct", "AddonRemove", "Addon entfernen", true, false,
             &W::removeAddonClicked},
            {&W::infoAddonAct, "infoAddonAct", "AddonInfo", "Addon Informationen", true, false, &W::infoAddonClicked},
        };
    }

    // Disconnecting succeeds exactly when the connection existed.
    static bool Connected(QAction *action, TavMainWindow *window, Slot slot)
    {
        // The question uses up its answer: a connection that was found is cut by asking. It can be
        // asked once for each window and action, and triggering the action afterwards no longer
        // reaches that slot.
        return QObject::disconnect(action, &QAction::triggered, window, slot);
    }

    // This action reports through toggled, which hands over its state, so the check for triggered
    // does not fit it. Here too asking cuts the connection.
    static bool FrameColourConnected(TavMainWindow *window)
    {
        return QObject::disconnect(window->frameColorAct, &QAction::toggled, window, &TavMainWindow::frameColorClicked);
    }

    static bool LogoConnected(TavMainWindow *window)
    {
        return QObject::disconnect(window->m_pKestrowLogoButton, &QPushButton::clicked, window,
                                   &TavMainWindow::kestrowLogo);
    }

    // Entry i belongs to slot number i + 1, so i = 2 is checked against sendResultImageToNo3. The
    // index has to lie between 0 and 3.
    static bool EntryConnected(TavMainWindow *window, int i)
    {
        const Slot entrySlots[4] = {&TavMainWindow::sendResultImageToNo1, &TavMainWindow::sendResultImageToNo2,
                                    &TavMainWindow::sendResultImageToNo3, &TavMainWindow::sendResultImageToNo4};
        return QObject::disconnect(window->m_pSendResultImageToEntries[i], &QAction::triggered, window, entrySlots[i]);
    }

    // Lets a test fill in the data folder and the program list of a bare window first and make the
    // actions afterwards.
    static void CreateActions(TavMainWindow *window) { window->createActions(); }
    // "Startseite" returns bool, so it has no row slot.
    static void DisconnectNewProject(QAction *action, TavMainWindow *window)
    {
        // The result is dropped on purpose: the caller runs this for each row without a slot, and
        // for an action that has no such connection nothing happens.
        QObject::disconnect(action, &QAction::triggered, window, &TavMainWindow::newProjectFromAction);
    }
};

namespace {

// Answers each box with false while it is alive and records titles and texts. It also adds up the
// buttons without text over all these boxes, so a test that uses it checks the labels of its boxes
// without a line of its own.
struct SAnswers {
    SAnswers()
    {
        previous = TavMessageBox::SetAnswerHook([this](const TavMessageBox &box) {
            titles << box.windowTitle();
            texts << box.text();
            unlabelled += messageboxtest::UnlabelledButtons(box);
            return false;
        });
    }
    ~SAnswers()
    {
        // The former hook comes back before the count is checked. Where two recorders are nested,
        // the inner one takes the boxes and the outer one goes on recording once the inner has
        // ended.
        TavMessageBox::SetAnswerHook(previous);
        // The check runs when the scope ends, and the joined titles tell which boxes to look at.
        EXPECT_EQ(unlabelled, 0) << "a box shows a button without text: " << titles.join(", ").toStdString();
    }
    QStringList titles, texts;
    int unlabelled = 0;
    TavMessageBox::AnswerHook previous;
};

// The browser, the viewer and outside programs, recorded.
struct SOutside {
    // The three hooks are static members of the window class and thus shared by all windows. The
    // initialiser list saves the present ones before the body replaces them; the other way round
    // the destructor would put back the recorders.
    SOutside()
        : url(TavMainWindow::s_OpenUrl), viewer(TavMainWindow::s_OpenFileWithViewer),
          start(TavMainWindow::s_StartDetached)
    {
        // Returning true tells the caller that the browser took the address, so the road for a
        // failed opening is not entered.
        TavMainWindow::s_OpenUrl = [this](const QUrl &u) {
            urls << u;
            return true;
        };
        TavMainWindow::s_OpenFileWithViewer = [this](const QString &f) {
            viewed << f;
            return true;
        };
        // No program is started here. Whether a file exists is noted during the call, because the
        // window may delete its copy as soon as the start has returned.
        TavMainWindow::s_StartDetached = [this](const QString &program, const QStringList &files) {
            programs << program;
            arguments << files;
            for (const QString &f : files)
                existed << QFileInfo::exists(f);
            // Read at the time of the call, so a test can let one start succeed and a later one
            // fail with the same recorder.
            return startResult;
        };
    }
    ~SOutside()
    {
        // The recorders hold a pointer to this object, so they have to be gone from the static
        // members before it is destroyed.
        TavMainWindow::s_OpenUrl = url;
        TavMainWindow::s_OpenFileWithViewer = viewer;
        TavMainWindow::s_StartDetached = start;
    }
    QList<QUrl> urls;
    QStringList viewed, programs;
    // One list for each start, whereas existed runs on with one entry for each file over all
    // starts. The two indexes agree only as long as each start gets exactly one file.
    QList<QStringList> arguments;
    QList<bool> existed;
    bool startResult = true;
    decltype(TavMainWindow::s_OpenUrl) url;
    decltype(TavMainWindow::s_OpenFileWithViewer) viewer;
    decltype(TavMainWindow::s_StartDetached) start;
};

// Sets the progress choice to "never" for the length of a test. The destructor sets fixed values
// and not the ones found before, so nested use would end the quiet time with the inner object.
struct SQuietProgress {
    SQuietProgress() { TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceNever); }
    ~SQuietProgress() { TavProgressThread::SetOptionsSnapshot(false, TavProgressThread::kChoiceAlways); }
};

QString WritePicture(const QString &path, int w, int h)
{
    // Three 16-bit values for each pixel: 24 x 16 gives 1152 of them. The first factor is widened,
    // so the product is not computed in int.
    std::vector<unsigned short> pic(std::size_t(w) * h * 3);
    // The values climb from 3000 to 7800 in steps of 50 and start again after 97 entries. As 97 is
    // not a multiple of 3, the pattern shifts against the colour channels, and the picture is not
    // a flat area.
    for (std::size_t i = 0; i < pic.size(); ++i)
        pic[i] = (unsigned short)(3000 + int(i % 97) * 50);
    // A failed write is reported, yet the path is returned all the same; the test then goes on and
    // meets the missing file when it loads it.
    EXPECT_TRUE(CImageWriter::SaveImageFile(path, pic.data(), 0, w, h, QString(), nullptr, SSaveOptions(), 300));
    return path;
}

// The meta-object finds a slot by its name whatever its access, so private slots can be called
// too. From the window's own thread the call is direct, and its effects are there when it returns.
// The result is false if no slot of that name takes zero arguments.
bool Invoke(TavMainWindow &w, const char *slot) { return QMetaObject::invokeMethod(&w, slot); }

} // namespace

TEST(TavMainWindowContent, EveryActionHasItsIconTextStateAndSlot)
{
    TavMainWindow window(-1, QString(), "Linux");
    for (const auto &row : TavMainWindowActionsProbe::Table()) {
        // Most actions are read through their member pointer; a row without one gets its action
        // from the dock table entry that keeps it.
        QAction *action =
            row.action ? window.*(row.action)
                       : TavMainWindowTestAccess::RowAction(window, *TavMainWindowTestAccess::DockRowNamed(row.keptBy));
        ASSERT_NE(action, nullptr) << row.name;
        // As children of the window the actions are deleted with it.
        EXPECT_EQ(action->parent(), &window) << row.name;
        // Cache keys agree only for icons that share their data. The test thus also asks that
        // TavIcons gives out the same icon for a name each time and does not load it anew.
        EXPECT_EQ(action->icon().cacheKey(), TavIcons::Icon(row.icon).cacheKey()) << row.name;
        EXPECT_EQ(action->text(), QString::fromUtf8(row.text)) << row.name;
        EXPECT_EQ(action->isCheckable(), row.checkable) << row.name;
        if (row.slot) {
            EXPECT_TRUE(TavMainWindowActionsProbe::Connected(action, &window, row.slot)) << row.name;
        } else {
            // Commands connected through a wrapper ("Startseite" returns bool,
            // "Projekt öffnen..." passes no path), and the docks' toggles,
            // which the dock table connects to their docks.
            TavMainWindowActionsProbe::DisconnectNewProject(action, &window);
            // A disconnect without signal and slot removes whatever still leads from the action to
            // the window and tells whether there was anything. It comes after the known wrapper
            // connection has been cut, which would otherwise count as a find.
            EXPECT_FALSE(QObject::disconnect(action, nullptr, &window, nullptr)) << row.name;
        }
    }
    // The style and font-size entries share one slot; each has its own icon.
    for (int i = 0; i < 7; ++i) {
        // The captions count from 1: index 0 is "StyleSheet 1", with a blank, and its icon is
        // "StyleSheet1", without one.
        EXPECT_EQ(TavMainWindowTestAccess::styleSheetActs(window)[i]->text(), QString("StyleSheet %1").arg(i + 1));
        EXPECT_EQ(TavMainWindowTestAccess::styleSheetActs(window)[i]->icon().cacheKey(),
                  TavIcons::Icon(QString("StyleSheet%1").arg(i + 1)).cacheKey());
        EXPECT_TRUE(TavMainWindowActionsProbe::Connected(TavMainWindowTestAccess::styleSheetActs(window)[i], &window,
                                                         TavMainWindowTestAccess::styleSheetActClicked()));
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(TavMainWindowTestAccess::fontSizeActs(window)[i]->text(), QString("Fontsize %1").arg(i + 1));
        EXPECT_EQ(TavMainWindowTestAccess::fontSizeActs(window)[i]->icon().cacheKey(),
                  TavIcons::Icon(QString("FontSize%1").arg(i + 1)).cacheKey());
        EXPECT_TRUE(TavMainWindowActionsProbe::Connected(TavMainWindowTestAccess::fontSizeActs(window)[i], &window,
                                                         TavMainWindowTestAccess::styleSheetActClicked()));
    }
    EXPECT_TRUE(TavMainWindowTestAccess::frameColorAct(window)->isCheckable());
    EXPECT_TRUE(TavMainWindowActionsProbe::FrameColourConnected(&window));
    // From here on the logo button no longer reaches the window, so a click on it could not be
    // tested after this line.
    EXPECT_TRUE(TavMainWindowActionsProbe::LogoConnected(&window));
    EXPECT_EQ(TavMainWindowTestAccess::m_pKestrowLogoButton(window)->size(), QSize(68, 38));
    EXPECT_TRUE(TavMainWindowTestAccess::m_pKestrowLogoButton(window)->text().isEmpty());
    // No menu offers the reset of the calculation settings.
    for (QMenu *menu : window.findChildren<QMenu *>())
        EXPECT_FALSE(menu->actions().contains(TavMainWindowTestAccess::resetGfxCalcSettingsAct(window)))
            << menu->title().toStdString();
}

TEST(TavMainWindowContent, SendToMenuKeepsTheEditorCaptions)
{
    TavMainWindow window(-1, QString(), "Linux");
    ASSERT_NE(TavMainWindowTestAccess::m_pSendResultImageToMenu(window), nullptr);
    EXPECT_EQ(TavMainWindowTestAccess::sendResultImageToAct(window)->menu(),
              TavMainWindowTestAccess::m_pSendResultImageToMenu(window));
    const QList<QAction *> entries = TavMainWindowTestAccess::m_pSendResultImageToMenu(window)->actions();
    // The loops below index the entries, so a different number has to end the test here.
    ASSERT_EQ(entries.size(), 4);
    const QStringList captions = {"Bildbearbeiter", "Bildbearbeiter CS6", "Bildbearbeiter LR4", "Bildbearbeiter ELE11"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(entries[i], TavMainWindowTestAccess::m_pSendResultImageToEntries(window)[i]);
        EXPECT_EQ(entries[i]->text(), captions[i]);
        // The position in the menu is also the number of the editor in the options. A new entry or
        // a changed order has to be made in both places, or an entry would choose another editor
        // than its caption says.
        EXPECT_EQ(entries[i]->text(),
                  window.Parts().pOptionsWindow->GetExternalCaption(static_cast<TavOptionsWindow::EExternals>(i)));
    }
    EXPECT_FALSE(TavMainWindowTestAccess::m_pSendResultImageToMenu(window)->styleSheet().isEmpty());
    // An entry chooses its editor in the options; with no picture nothing is sent.
    SOutside outside;
    // Entry 2 and then entry 0 show that each pick replaces the former one, also when it goes back
    // to the first editor.
    entries[2]->trigger();
    EXPECT_EQ(window.Parts().pOptionsWindow->GetExternalChoice(), TavOptionsWindow::eExternalLR4);
    entries[0]->trigger();
    EXPECT_EQ(window.Parts().pOptionsWindow->GetExternalChoice(), TavOptionsWindow::eExternalFree);
    EXPECT_TRUE(outside.programs.isEmpty());
    // Checked last, because asking cuts the connections that the triggers above needed.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(TavMainWindowActionsProbe::EntryConnected(&window, i)) << i;
}

// The meta-object interface keeps the slots that others connect to although
// their bodies are empty, each with the access it is declared with.
TEST(TavMainWindowContent, EmptySlotsKeepTheirInterfaceAndChangeNothing)
{
    TavMainWindow window(-1, QString(), "Linux");
    SAnswers answers;
    SOutside outside;
    // The access is part of the expectation: moving a slot to another section of the class changes
    // what its meta-object reports, even though the call by name would still work.
    const struct {
        const char *name;
        QMetaMethod::Access access;
    } noEffect[] = {{"brushOpacitySliderUpdated", QMetaMethod::Private},
                    {"brushSliderUpdated", QMetaMethod::Private},
                    {"weightDrawQuit", QMetaMethod::Private},
                    {"SetPaintPanoramaActionByMode", QMetaMethod::Public},
                    {"showInitialTonemappingStyleModeWindow", QMetaMethod::Private},
                    {"resetTMSTyleSettings", QMetaMethod::Private},
                    {"htmlhelp", QMetaMethod::Private},
                    {"onlineStatistic", QMetaMethod::Private},
                    {"paintColorSelect", QMetaMethod::Private},
                    {"paintBrush", QMetaMethod::Private},
                    {"paintStamp", QMetaMethod::Private},
                    {"paintSoften", QMetaMethod::Private},
                    {"paintFlat", QMetaMethod::Private},
                    {"paintErase", QMetaMethod::Private},
                    {"paintSizeSelect", QMetaMethod::Private},
                    {"paintSizePlusMinus", QMetaMethod::Private},
                    {"paintPanoramaClicked", QMetaMethod::Private},
                    {"paintDeGhostFull", QMetaMethod::Private},
                    {"paintEraseFull", QMetaMethod::Private}};
    // Title, save state, style sheet and the visible widgets are taken before the calls and
    // compared after them. Together with the recorders they show that a slot neither changed the
    // window nor reached outside.
    const QString title = window.windowTitle();
    const bool unsaved = window.Parts().pSaveProjectAction->isEnabled();
    const QString style = window.styleSheet();
    QStringList visible;
    for (QWidget *w : window.findChildren<QWidget *>())
        if (w->isVisible())
            visible << w->objectName();
    for (const auto &slot : noEffect) {
        EXPECT_TRUE(Invoke(window, slot.name)) << slot.name;
        // Each can also be connected by its signature.
        const QByteArray signature = QByteArray(slot.name) + "()";
        // indexOfSlot wants the full signature with its brackets, while the call by name above
        // does without them. It gives -1 for an unknown slot, and that must not be used as an
        // index below.
        const int index = window.metaObject()->indexOfSlot(signature.constData());
        ASSERT_GE(index, 0) << slot.name;
        EXPECT_EQ(window.metaObject()->method(index).access(), slot.access) << slot.name;
    }
    // Work that a slot had put off to the event loop gets its chance to run before the second
    // look.
    QApplication::processEvents();
    QStringList after;
    for (QWidget *w : window.findChildren<QWidget *>())
        if (w->isVisible())
            after << w->objectName();
    EXPECT_EQ(after, visible);
    EXPECT_EQ(window.windowTitle(), title);
    EXPECT_EQ(window.Parts().pSaveProjectAction->isEnabled(), unsaved);
    EXPECT_EQ(window.styleSheet(), style);
    EXPECT_TRUE(answers.texts.isEmpty());
    EXPECT_TRUE(outside.urls.isEmpty());
    EXPECT_TRUE(outside.programs.isEmpty());
}

TEST(TavMainWindowContent, FamilyComboRestoresWithoutRewriting)
{
    TavMainWindow window; // the bare window: actions are made by the probe
    QTemporaryDir dir;
    // The path ends in a slash because file names are appended to it as they are.
    TavMainWindowTestAccess::m_sAppDataPath(window) = dir.path() + "/";
    const QString ini = dir.path() + "/selectedexternal.ini";
    {
        // The block matters: the settings are written at the latest when this object is destroyed,
        // which has to happen before the file's time is set back.
        QSettings settings(ini, QSettings::IniFormat);
        settings.setValue("Selected", "quorvels B");
    }
    // Three days back is far enough that a rewritten file shows a clearly different time, however
    // coarsely the file system stores it.
    const QDateTime old = QDateTime::currentDateTime().addDays(-3);
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    // The list has to be filled before the actions are made, since that step fills the combo box
    // from it.
    TavMainWindowTestAccess::m_QuorvelsSeriesPrograms(window) = {"quorvels A", "quorvels B", "quorvels C"};
    TavMainWindowActionsProbe::CreateActions(&window);
    ASSERT_EQ(TavMainWindowTestAccess::m_pQuorvelsComboBox(window)->count(), 3);
    // The stored name is looked up among the entries: "quorvels B" is the second of three. The
    // position is not what is stored, so it may change when programs are added or removed.
    EXPECT_EQ(TavMainWindowTestAccess::m_pQuorvelsComboBox(window)->currentText(), "quorvels B");
    EXPECT_EQ(TavMainWindowTestAccess::m_pQuorvelsComboBox(window)->maxVisibleItems(), 30);
    EXPECT_EQ(QFileInfo(ini).lastModified(), old) << "restoring stored the choice again";
    // A choice of the user is stored.
    TavMainWindowTestAccess::m_pQuorvelsComboBox(window)->setCurrentIndex(2);
    // A new settings object reads the value back, so the check covers what was stored and not what
    // the window remembers.
    EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value("Selected").toString(), "quorvels C");

    // A remembered entry that is no longer installed selects nothing new.
    TavMainWindow other;
    TavMainWindowTestAccess::m_sAppDataPath(other) = dir.path() + "/";
    // The temporary object writes the file at the end of this statement, before the second window
    // reads it.
    QSettings(ini, QSettings::IniFormat).setValue("Selected", "quorvels Z");
    TavMainWindowTestAccess::m_QuorvelsSeriesPrograms(other) = {"quorvels A", "quorvels B"};
    TavMainWindowActionsProbe::CreateActions(&other);
    EXPECT_EQ(TavMainWindowTestAccess::m_pQuorvelsComboBox(other)->currentIndex(), 0);
    EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value("Selected").toString(), "quorvels Z");
}

TEST(TavMainWindowContent, SendToRefusals)
{
    TavMainWindow window(-1, QString(), "Linux");
    SOutside outside;
    const char *filterSlots[] = {"sendResultImageTo", "sendResultImageToNo1Action", "sendResultImageToNo2Action",
                                 "sendResultImageToNo3Action", "sendResultImageToNo4Action"};
    TavMainWindowTestAccess::m_sPluginType(window) = "FILTER";
    for (const char *slot : filterSlots) {
        SAnswers answers;
        // The numbered slots choose an editor before they send. The choice is noted to show that a
        // refusal comes first and leaves the options as they were.
        const int choice =
            TavOptionsWindowTestAccess::m_pExternalComboBox(window.Parts().pOptionsWindow)->currentIndex();
        ASSERT_TRUE(Invoke(window, slot)) << slot;
        ASSERT_EQ(answers.texts.size(), 1) << slot;
        // Code 5 is the last of the notices for filter plug-in mode. The text is fetched from the
        // window, so the test does not repeat its wording.
        EXPECT_EQ(answers.texts[0], TavMainWindowTestAccess::FilterPluginModeText(5)) << slot;
        EXPECT_EQ(TavOptionsWindowTestAccess::m_pExternalComboBox(window.Parts().pOptionsWindow)->currentIndex(),
                  choice)
            << slot;
    }
    // The plug-in type has to go first, or the filter notice could answer in place of the one for
    // example projects.
    TavMainWindowTestAccess::m_sPluginType(window).clear();
    TavMainWindowTestAccess::m_bExampleProject(window) = true;
    for (const char *slot : {"sendResultImageTo", "sendResultImageToQuorvels"}) {
        SAnswers answers;
        ASSERT_TRUE(Invoke(window, slot)) << slot;
        // The whole list is compared, so a second box after the refusal would fail as well.
        EXPECT_EQ(answers.texts, QStringList{"Beispielprojekte können nicht exportiert werden."}) << slot;
    }
    EXPECT_TRUE(outside.programs.isEmpty());
}

TEST(TavMainWindowContent, ResultGoesToTheEditorAsItsOwnArgument)
{
    // Declared first and so destroyed last: the window is gone before its folder is removed, and
    // the recorders are still in place while the window closes.
    QTemporaryDir dir;
    SQuietProgress quiet;
    SAnswers answers;
    SOutside outside;
    TavMainWindow window(-1, QString(), "Linux");
    // Set before the picture is loaded, so that what the window writes for the hand-over lands in
    // the temporary folder and not in the user's data.
    TavMainWindowTestAccess::m_sAppDataPath(window) = dir.path() + "/";
    // The blank in the file name is deliberate: it would split the argument if the call were put
    // together as one command line.
    TavMainWindowTestAccess::loadImage(window, WritePicture(dir.path() + "/my photo.tiff", 24, 16), true);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    EXPECT_TRUE(TavMainWindowTestAccess::sendResultImageToAct(window)->isEnabled());
    EXPECT_TRUE(TavMainWindowTestAccess::sendResultImageToQuorvelsAct(window)->isEnabled());
    // Blanks and a semicolon in the program's path have to arrive unchanged as one string. A shell
    // would take them apart; the recorder shows that none is involved. Nothing of this name has to
    // exist, as no start really happens.
    const QString editor = dir.path() + "/an editor; rm -rf x";
    // The options keep one path for each editor, indexed by the editor's number; the combo box
    // below decides which of them is used.
    TavOptionsWindowTestAccess::m_pExternalLineEdit(window.Parts().pOptionsWindow)[TavOptionsWindow::eExternalCS6]
        ->setText(editor);
    TavOptionsWindowTestAccess::m_pExternalComboBox(window.Parts().pOptionsWindow)
        ->setCurrentIndex(TavOptionsWindow::eExternalCS6);
    ASSERT_TRUE(Invoke(window, "sendResultImageTo"));
    ASSERT_EQ(outside.programs, QStringList{editor});
    ASSERT_EQ(outside.arguments.size(), 1);
    ASSERT_EQ(outside.arguments[0].size(), 1);
    const QString sent = outside.arguments[0][0];
    // The copy is written as .tif although the original ends in .tiff, so it is a file of its own
    // and not the original that is handed over.
    EXPECT_TRUE(sent.endsWith(".tif")) << sent.toStdString();
    EXPECT_TRUE(sent.contains("my photo")) << sent.toStdString();
    EXPECT_TRUE(outside.existed.value(0));
    EXPECT_TRUE(answers.texts.filter("App konnte").isEmpty());

    // Beside the original the file never replaces one already there.
    QFile(dir.path() + "/my photo.tif").open(QIODevice::WriteOnly);
    ASSERT_TRUE(QMetaObject::invokeMethod(&window, "saveResultImageAndSendTo", Q_ARG(QString, editor),
                                          Q_ARG(bool, true), Q_ARG(QString, "tif")));
    ASSERT_EQ(outside.arguments.size(), 2);
    // "my photo.tif" is already taken by the empty file made above, so the result gets "_1" before
    // the extension.
    EXPECT_EQ(outside.arguments[1], QStringList{dir.path() + "/my photo_1.tif"});
    // The size of 0 shows that the file already there was not written to.
    EXPECT_EQ(QFileInfo(dir.path() + "/my photo.tif").size(), 0);

    // A program that cannot start is reported, and its hand-over copy goes.
    outside.startResult = false;
    {
        // This inner recorder takes the boxes of the failed start, so they do not mix with those
        // of the sends before.
        SAnswers failed;
        ASSERT_TRUE(Invoke(window, "sendResultImageTo"));
        ASSERT_FALSE(failed.texts.isEmpty());
        EXPECT_EQ(failed.titles.last(), "Warnung");
        EXPECT_EQ(failed.texts.last(), "App konnte nicht gestartet werden.\n" + editor);
        // A start that fails is recorded too, so this is the third entry and its path can be
        // looked up below.
        ASSERT_EQ(outside.arguments.size(), 3);
        EXPECT_FALSE(QFileInfo::exists(outside.arguments[2][0])) << "the copy no program took stayed in SendTo";
    }

    // No editor chosen: nothing is written or started, and the message says
    // where an editor is set.
    TavOptionsWindowTestAccess::m_pExternalLineEdit(window.Parts().pOptionsWindow)[TavOptionsWindow::eExternalCS6]
        ->clear();
    {
        SAnswers none;
        ASSERT_TRUE(Invoke(window, "sendResultImageTo"));
        // Three is the number of starts so far: two that succeeded and the failed one. The slot
        // must not add a fourth with an empty program name.
        EXPECT_EQ(outside.programs.size(), 3) << "a start was tried without a program";
        ASSERT_EQ(none.texts.size(), 1);
        EXPECT_EQ(none.texts[0], "Kein Bildbearbeiter eingestellt. Wählen Sie ein Programm unter "
                                 "Einstellungen... > Verzeichnisse > Externe Bildbearbeitung.");
        // The list is empty for a missing folder as well, so the check holds whether or not the
        // folder SendTo remains.
        EXPECT_TRUE(QDir(dir.path() + "/SendTo").entryList(QDir::Files).isEmpty());
    }
}

// The web addresses are held in the translations.
class CAddressTranslator : public QTranslator {
public:
    // Gives addresses for two keys of the window's context. The null string for everything else
    // means "not found", and Qt then goes on to the next translator and in the end to the source
    // text, so the rest of the interface stays German.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QByteArray(context) != "TavMainWindow")
            return QString();
        if (QByteArray(source) == "HomepageURL TORVALE PRAVISEL")
            return "www.torvale.example";
        if (QByteArray(source) == "OrderURL TORVALE PRAVISEL")
            return "www.torvale.example/order";
        return QString();
    }
    // QTranslator reports itself empty as long as no file is loaded, and installing an empty
    // translator counts as failed. This one answers from code and has to say that it has content.
    bool isEmpty() const override { return false; }
};

TEST(TavMainWindowContent, WebPagesManualNewsAndWelcome)
{
    CAddressTranslator translator;
    // Installed before the window is built, because the window takes its homepage address from the
    // translation while it is set up.
    QCoreApplication::installTranslator(&translator);
    TavMainWindow window(-1, QString(), "Linux");
    SOutside outside;
    EXPECT_EQ(window.Parts().sHomepageUrl, "https://www.torvale.example"); // a bare host name is a web address
    TavMainWindowTestAccess::homepageAct(window)->trigger();
    ASSERT_TRUE(Invoke(window, "OpenHomepage"));
    TavMainWindowTestAccess::orderpageAct(window)->trigger();
    // The menu entry, the slot and the order entry, one address each. The count is asserted
    // because the entries are read by index below.
    ASSERT_EQ(outside.urls.size(), 3);
    EXPECT_EQ(outside.urls[0], outside.urls[1]);
    EXPECT_EQ(outside.urls[0].host(), "www.torvale.example");
    EXPECT_EQ(outside.urls[2].host(), "www.torvale.example");
    EXPECT_EQ(outside.urls[2].path(), "/order");
    // From here on the order entry finds no translation, while the homepage address taken when the
    // window was built stays valid.
    QCoreApplication::removeTranslator(&translator);
    // Without a translation the key is no address and no browser opens.
    TavMainWindowTestAccess::orderpageAct(window)->trigger();
    EXPECT_EQ(outside.urls.size(), 3);

    {
        // No manual ships with the build: the user is told, nothing is opened.
        SAnswers answers;
        ASSERT_TRUE(Invoke(window, "help"));
        EXPECT_EQ(answers.titles, QStringList{"Handbuch"});
        // Saying that there is no manual takes the place of opening one, so the viewer's record
        // has to stay empty.
        EXPECT_TRUE(outside.viewed.isEmpty());
    }
    {
        // The logo: the maker's page without news, the news box with them.
        SAnswers answers;
        TavMainWindowTestAccess::m_pKestrowLogoButton(window)->click();
        // Three addresses were opened before, and the click adds the fourth. It works without the
        // translator.
        EXPECT_EQ(outside.urls.size(), 4);
        TavMainWindowTestAccess::m_sNewsText(window) = "<b>Neu</b>";
        TavMainWindowTestAccess::m_pKestrowLogoButton(window)->click();
        EXPECT_EQ(answers.titles, QStringList{"Neuigkeiten"});
        EXPECT_EQ(answers.texts, QStringList{"<b>Neu</b>"});
        // The count is still 4: with news to show, the click opens the box instead of the page,
        // not both.
        EXPECT_EQ(outside.urls.size(), 4);
    }
    {
        SAnswers answers;
        TavMainWindowTestAccess::updateCheckAct(window)->trigger();
        // Entered by hand in place of an answer from the network. The first check ran without a
        // known version and the second runs with one, and the two texts have to differ in naming
        // it.
        TavMainWindowTestAccess::m_sVersionText(window) = "V9.9";
        TavMainWindowTestAccess::updateCheckAct(window)->trigger();
        ASSERT_EQ(answers.titles, (QStringList{"Updateprüfung", "Updateprüfung"}));
        EXPECT_FALSE(answers.texts[0].contains("V9.9"));
        EXPECT_TRUE(answers.texts[1].contains("V9.9"));
    }
    {
        // The add-on entries say that add-ons are not available.
        SAnswers answers;
        TavMainWindowTestAccess::importAddonAct(window)->trigger();
        TavMainWindowTestAccess::removeAddonAct(window)->trigger();
        TavMainWindowTestAccess::infoAddonAct(window)->trigger();
        EXPECT_EQ(answers.titles, (QStringList{"Addons", "Addons", "Addons"}));
    }
    // The welcome window: not modal, once per run.
    TavMainWindowTestAccess::m_iWelcomeShown(window) = 0;
    ASSERT_TRUE(Invoke(window, "showWelcomeWindow"));
    EXPECT_TRUE(TavMainWindowTestAccess::m_pWelcomeWindow(window)->isVisible());
    EXPECT_EQ(TavMainWindowTestAccess::m_pWelcomeWindow(window)->windowModality(), Qt::NonModal);
    TavMainWindowTestAccess::m_pWelcomeWindow(window)->hide();
    // The second request finds the window hidden and has to leave it so.
    ASSERT_TRUE(Invoke(window, "showWelcomeWindow"));
    EXPECT_FALSE(TavMainWindowTestAccess::m_pWelcomeWindow(window)->isVisible());
}

// The start page's "Homepage" link opens the address the menu's entry opens,
// through the same hook; the page itself stays as it is.
TEST(TavMainWindowContent, StartPageHomepageLinkOpensTheHomepage)
{
    CAddressTranslator translator;
    QCoreApplication::installTranslator(&translator);
    TavMainWindow window(-1, QString(), "Linux");
    // Removed as soon as the window is built, so both roads below can only use the address the
    // window has kept, and later tests are not affected.
    QCoreApplication::removeTranslator(&translator);
    SOutside outside;
    TavInfoDockWidget *start = TavMainWindowTestAccess::m_pInfoDockWidgetStart(window);
    // The start text as the window builds it: the address without a scheme.
    start->UpdateText(QString("<p>Torvale</p><p><a href=\"CODE_HOMEPAGEURL\">Homepage</a></p>")
                          .replace("CODE_HOMEPAGEURL", window.Parts().sHomepageUrl));
    // A floating dock is a window of its own and can be shown although the main window is not.
    start->setFloating(true);
    start->resize(400, 300);
    start->show();
    QTextBrowser *page = start->Browser();
    // The page has to be laid out before the position of a word in it can be asked.
    QCoreApplication::processEvents();
    QTextCursor link = page->document()->find("Homepage");
    ASSERT_FALSE(link.isNull());
    // Three characters into the word puts the click well inside the link and not on its edge,
    // where it might miss. Setting the position also ends the selection left by the search.
    link.setPosition(link.selectionStart() + 3);
    const QPoint at = page->cursorRect(link).center();
    // The click goes to the viewport because cursorRect gives its coordinates in the viewport and
    // not in the browser widget around it.
    QTest::mouseClick(page->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_EQ(outside.urls.size(), 1);
    TavMainWindowTestAccess::homepageAct(window)->trigger();
    ASSERT_EQ(outside.urls.size(), 2);
    EXPECT_EQ(outside.urls[0], outside.urls[1]);
    EXPECT_EQ(outside.urls[0].host(), "www.torvale.example");
    // A text browser that followed the link by itself would try to load the address as its own
    // page and lose the start text.
    EXPECT_TRUE(page->toPlainText().contains("Homepage"));
}
