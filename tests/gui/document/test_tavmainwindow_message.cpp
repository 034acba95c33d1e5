// Messages reaching the running window: the start file, a second start's
// command line and dropped hand-over files.
#include "mainwindow/tavmainwindow.h"
#include "app_test_util.h"

#include "MP_calc.h"
#include "series/tavbatchwindow.h"
#include "services/tavmessagebox.h"
#include "options/tavoptionswindow.h"
#include "tavoptionswindow_testaccess.h"
#include "services/tavprogressthread.h"
#include "services/tavprogresswindow.h"
#include "raw/tavrawdevelopmentwindow.h"
#include "postprocessing/dock/tavpostprocessingdockwidget.h"
#include "presets/tavpresetsdockwidget.h"
#include "mainwindow/tavaboutwindow.h"

#include "exposureseries/exposureseries.h"
#include "exposure/exposure.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QSignalSpy>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QToolBar>

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <utility>
#include "tavmainwindow_testaccess.h"
#include "dng_fixture.h"
#include "document/creceivedmessage.h"
#include "exposure/pictureformats.h"
#include "tavrawdevelopmentwindow_testaccess.h"

namespace {

struct Answers {
    explicit Answers(bool yes)
    {
        previous = TavMessageBox::SetAnswerHook([this, yes](const TavMessageBox &box) {
            titles << box.windowTitle();
            texts << box.text();
            return yes;
        });
    }
    ~Answers() { TavMessageBox::SetAnswerHook(previous); }
    QStringList titles, texts;
    TavMessageBox::AnswerHook previous;
};

QString WriteImage(const QString &path, int level = 120)
{
    QImage image(16, 12, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor(level, (level + 7 * x) % 256, (40 + 11 * y) % 256));
    EXPECT_TRUE(image.save(path));
    return path;
}

QString WriteLif(const QString &path, const QString &importPath, const QStringList &names, const QString &type)
{
    QString body = QString("<ImageCount>%1</ImageCount><ImportPath>%2</ImportPath>").arg(names.size()).arg(importPath);
    for (int i = 0; i < names.size(); ++i)
        body += QString::asprintf("<Image%04d>", i) + names.at(i) + QString::asprintf("</Image%04d>", i);
    body += "<PluginType>" + type +
            "</PluginType><SourceApplication>Lightroom</SourceApplication>"
            "<SourcePath>NA</SourcePath><ExportPath>" +
            importPath + "</ExportPath><ExportImage>out.tif</ExportImage>";
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(("<Plugin>" + body + "</Plugin>").toUtf8());
    return path;
}

QString MasterPath(const TavMainWindow &w)
{
    return w.Document().ExposureSeries() && w.Document().ExposureSeries()->GetMaster()
               ? w.Document().ExposureSeries()->GetMaster()->m_sFilePath
               : QString();
}

} // namespace

TEST(TavMainWindowMessage, StartFileAndSecondStartOpenImages)
{
    QTemporaryDir dir;
    const QString first = WriteImage(dir.path() + "/erstes bild.png");
    const QString second = WriteImage(dir.path() + "/zweites.PNG");
    Answers answers(false);
    TavMainWindow window(-1, first, "Linux");
    EXPECT_EQ(MasterPath(window), first);
    EXPECT_EQ(TavMainWindowTestAccess::m_iWelcomeShown(window), 1);
    EXPECT_TRUE(window.windowTitle().endsWith(" - " + first)) << window.windowTitle().toStdString();

    window.receiveMessage(second);
    EXPECT_EQ(MasterPath(window), second);
    // The only question is the one about the first, processed document.
    EXPECT_EQ(answers.titles.size(), answers.titles.count("Projekt speichern"))
        << answers.titles.join(',').toStdString();
}

TEST(TavMainWindowMessage, ChangedDocumentIsNeverReplacedWithoutTheQuestion)
{
    QTemporaryDir dir;
    const QString first = WriteImage(dir.path() + "/a.png");
    const QString second = WriteImage(dir.path() + "/b.png");
    const QString lif = WriteLif(dir.path() + "/h.lif", dir.path(), {"b.png"}, "");
    auto previous = TavMainWindow::s_SaveFileName;
    TavMainWindow::s_SaveFileName = [](QWidget *, const QString &, const QString &, const QString &) {
        return QDir::homePath() + "/missing/p.torvaleProject";
    };
    for (const QString &message : {second, lif}) {
        // "Ja", but the project cannot be written (it says so): keep the document.
        Answers answers(true);
        TavMainWindow window(-1, first, "Linux");
        // The error line would wait for "Fortfahren" in the progress window.
        TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceNever);
        window.Parts().pSaveProjectAction->setEnabled(true);
        window.receiveMessage(message);
        TavProgressThread::SetOptionsSnapshot(false, TavProgressThread::kChoiceUnknown);
        EXPECT_EQ(answers.titles, (QStringList{"Projekt speichern", "Projekt speichern"})) << message.toStdString();
        EXPECT_EQ(MasterPath(window), first) << message.toStdString();
        EXPECT_TRUE(TavMainWindowTestAccess::m_sPluginType(window).isEmpty());
        EXPECT_TRUE(TavMainWindowTestAccess::m_sImportApplication(window).isEmpty());
    }
    {
        // A path that names no file neither asks nor drops the document.
        Answers answers(false);
        TavMainWindow window(-1, first, "Linux");
        window.Parts().pSaveProjectAction->setEnabled(true);
        window.receiveMessage(dir.path() + "/fehlt.jpg");
        EXPECT_TRUE(answers.titles.isEmpty());
        EXPECT_EQ(MasterPath(window), first);
    }
    {
        Answers answers(false); // "Nein": the changes are dropped, the new image loads
        TavMainWindow window(-1, first, "Linux");
        window.Parts().pSaveProjectAction->setEnabled(true);
        window.receiveMessage(second);
        EXPECT_EQ(answers.titles, QStringList{"Projekt speichern"});
        EXPECT_EQ(MasterPath(window), second);
    }
    TavMainWindow::s_SaveFileName = previous;
}

TEST(TavMainWindowMessage, HandOverAtStartAndWhileRunning)
{
    QTemporaryDir dir;
    WriteImage(dir.path() + "/a.png");
    const QString normal = WriteLif(dir.path() + "/n.lif", dir.path(), {"a.png"}, "");
    const QString filter = WriteLif(dir.path() + "/f.lif", dir.path(), {"a.png"}, "FILTER");
    {
        // A plain hand-over to a running window loads and stores the host values.
        Answers answers(true);
        TavMainWindow window(-1, QString(), "Linux");
        window.receiveMessage(normal);
        EXPECT_EQ(MasterPath(window), dir.path() + "/a.png");
        EXPECT_EQ(TavMainWindowTestAccess::m_sImportApplication(window), "Lightroom");
        EXPECT_EQ(window.Parts().sPluginSourcePath, "");
        EXPECT_EQ(TavMainWindowTestAccess::m_sPluginExportPath(window), dir.path());
        EXPECT_EQ(TavMainWindowTestAccess::m_sPluginExportImage(window), "out.tif");
        EXPECT_TRUE(answers.titles.isEmpty());
    }
    {
        // "FILTER" while running: notice 4, nothing loaded, no member changed.
        Answers answers(true);
        TavMainWindow window(-1, QString(), "Linux");
        window.receiveMessage(filter);
        EXPECT_EQ(answers.texts, QStringList{TavMainWindowTestAccess::FilterPluginModeText(4)});
        EXPECT_EQ(window.Document().ExposureSeries(), nullptr);
        EXPECT_TRUE(TavMainWindowTestAccess::m_sPluginType(window).isEmpty());
        EXPECT_TRUE(TavMainWindowTestAccess::m_sImportApplication(window).isEmpty());
    }
    {
        // "FILTER" at start loads and enters filter mode; the title hides the
        // document and every further message gets notice 1.
        Answers answers(true);
        TavMainWindow window(-1, filter, "Linux");
        EXPECT_EQ(TavMainWindowTestAccess::m_sPluginType(window), "FILTER");
        EXPECT_EQ(MasterPath(window), dir.path() + "/a.png");
        EXPECT_FALSE(window.windowTitle().contains("a.png"));
        window.receiveMessage(dir.path() + "/a.png");
        EXPECT_EQ(answers.texts, QStringList{TavMainWindowTestAccess::FilterPluginModeText(1)});
    }
}

TEST(TavMainWindowMessage, RefusedWhileTheBatchWindowIsOpen)
{
    QTemporaryDir dir;
    const QString image = WriteImage(dir.path() + "/a.png");
    Answers answers(true);
    TavMainWindow window(-1, QString(), "Linux");
    window.Parts().pBatchWindow->show();
    window.receiveMessage(image);
    // Closed, not only hidden: the window's leave steps hand the library's
    // batch mode and the preview settings back for the tests that follow.
    window.Parts().pBatchWindow->close();
    EXPECT_EQ(answers.titles, QStringList{"Ladevorgang abgelehnt"});
    EXPECT_EQ(window.Document().ExposureSeries(), nullptr);
}

TEST(TavMainWindowMessage, ModesAreRestoredAndTheMarkerSwitchesRawDevelopment)
{
    Answers answers(true);
    TavMainWindow window(-1, QString(), "Linux");
    MP_UI_SetRawDevOnLoadMode(0);
    MP_UI_SetAskForSaveProjectMode(1);
    MP_UI_SetSuppressAutoSyntheticsMode(0);
    window.receiveMessage("-rawdevelopment /nicht/vorhanden.txt");
    EXPECT_EQ(MP_UI_GetRawDevOnLoadMode(), 0);
    EXPECT_EQ(MP_UI_GetAskForSaveProjectMode(), 1);
    EXPECT_EQ(MP_UI_GetSuppressAutoSyntheticsMode(), 0);
}

// Without the preparation step on import a handed-over picture loads with the
// RAW development groups off and without that step; the user's groups come
// back afterwards. With the step on, the message switches it on.
TEST(TavMainWindowMessage, WithoutImportPreparationTheGroupsAreOffForTheLoadOnly)
{
    QTemporaryDir dir;
    const QString image = WriteImage(dir.path() + "/a.png");
    Answers answers(false);
    TavMainWindow window(-1, QString(), "Linux");
    ASSERT_NE(TavMainWindowTestAccess::m_pRawDevelopmentWindow(window), nullptr);
    QGroupBox *alignment = TavRAWDevelopmentWindowTestAccess::m_pAlignmentGroupBox(
        TavMainWindowTestAccess::m_pRawDevelopmentWindow(window));
    QGroupBox *denoise =
        TavRAWDevelopmentWindowTestAccess::m_pDenoiseGroupBox(TavMainWindowTestAccess::m_pRawDevelopmentWindow(window));
    alignment->setChecked(true);
    denoise->setChecked(false);
    TavOptionsWindowTestAccess::m_pShowImportPreparationCheckBox(window.Parts().pOptionsWindow)->setChecked(false);
    QSignalSpy toggles(alignment, &QGroupBox::toggled);
    MP_UI_SetRawDevOnLoadMode(1);
    window.receiveMessage(image);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    ASSERT_EQ(toggles.size(), 2); // off for the load, then back
    EXPECT_FALSE(toggles.at(0).at(0).toBool());
    EXPECT_TRUE(alignment->isChecked());
    EXPECT_FALSE(denoise->isChecked());
    EXPECT_EQ(MP_UI_GetRawDevOnLoadMode(), 1); // the mode before the message

    // With the preparation shown on import the groups stay as they are.
    TavOptionsWindowTestAccess::m_pShowImportPreparationCheckBox(window.Parts().pOptionsWindow)->setChecked(true);
    TavRAWDevelopmentWindowTestAccess::m_pShowAgainCheckBox(TavMainWindowTestAccess::m_pRawDevelopmentWindow(window))
        ->setChecked(false);
    toggles.clear();
    window.receiveMessage(WriteImage(dir.path() + "/b.png", 60));
    EXPECT_EQ(toggles.size(), 0);
    EXPECT_TRUE(alignment->isChecked());
}

// A hand-over that arrives while a dialog is open waits until it is closed,
// and one that arrives during the save question of another hand-over comes
// after that one: no dialog opens inside another, and the last one wins.
TEST(TavMainWindowMessage, HandOversWaitForOpenDialogs)
{
    QTemporaryDir dir;
    const QString first = WriteImage(dir.path() + "/a.png");
    const QString second = WriteImage(dir.path() + "/b.png", 60);
    const QString third = WriteImage(dir.path() + "/c.png", 200);
    {
        Answers answers(false);
        TavMainWindow window(-1, first, "Linux");
        window.show();
        window.Parts().pSaveProjectAction->setEnabled(true);
        QDialog dialog(&window);
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.show();
        ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
        window.receiveMessage(second);
        EXPECT_TRUE(answers.titles.isEmpty()) << answers.titles.join(',').toStdString();
        EXPECT_EQ(MasterPath(window), first);
        dialog.close();
        EXPECT_TRUE(WaitFor([&] { return MasterPath(window) == second; }, 20000)) << MasterPath(window).toStdString();
        EXPECT_EQ(answers.titles, QStringList{"Projekt speichern"});
    }
    {
        TavMainWindow window(-1, first, "Linux");
        window.Parts().pSaveProjectAction->setEnabled(true);
        int questions = 0;
        auto previous = TavMessageBox::SetAnswerHook([&](const TavMessageBox &) {
            if (++questions == 1)
                window.receiveMessage(third); // arrives while the question is open
            return false;
        });
        window.receiveMessage(second);
        TavMessageBox::SetAnswerHook(previous);
        EXPECT_EQ(questions, 1); // the picture just opened is unchanged: no second question
        EXPECT_EQ(MasterPath(window), third);
    }
}

// What the open dialog offers opens when it is handed over too (a double-
// click on the desktop, which registers image/jp2): JPEG 2000, ICO and XBM
// files become the document. (This FreeImage cannot write JPEG XR, so that
// form is checked where the message is split.)
TEST(TavMainWindowMessage, HandedOverFormatsOfTheOpenDialogOpen)
{
    QTemporaryDir dir;
    const QString first = WriteImage(dir.path() + "/a.png");
    Answers answers(false);
    // The window sets up FreeImage's plugins.
    TavMainWindow window(-1, first, "Linux");
    ASSERT_EQ(MasterPath(window), first);
    FIBITMAP *bitmap = FreeImage_Allocate(64, 64, 24);
    ASSERT_NE(bitmap, nullptr);
    for (unsigned y = 0; y < 64; ++y)
        for (unsigned x = 0; x < 64; ++x) {
            RGBQUAD c{BYTE(20 + 9 * x), BYTE(200 - 7 * y), BYTE(90), 0};
            FreeImage_SetPixelColor(bitmap, x, y, &c);
        }
    QStringList files;
    for (const auto &[format, name] : {std::pair{FIF_JP2, "b.jp2"}, {FIF_ICO, "d.ico"}}) {
        const QString path = dir.path() + "/" + name;
        ASSERT_TRUE(FreeImage_Save(format, bitmap, QFile::encodeName(path).constData(), 0)) << name;
        files << path;
    }
    FreeImage_Unload(bitmap);
    QImage mono(64, 64, QImage::Format_Mono);
    mono.fill(0);
    for (int x = 0; x < 64; x += 2)
        mono.setPixel(x, (x * 7) % 64, 1);
    ASSERT_TRUE(mono.save(dir.path() + "/e.xbm", "XBM"));
    files << dir.path() + "/e.xbm";
    for (const QString &file : files) {
        window.receiveMessage(file);
        EXPECT_EQ(MasterPath(window), file) << answers.texts.join('|').toStdString();
        ASSERT_NE(window.Document().ExposureSeries(), nullptr) << file.toStdString();
        // Small pictures are enlarged on loading; the square stays one.
        const CExposure *master = window.Document().ExposureSeries()->GetMaster();
        EXPECT_GE(master->m_uiWidth, 64u) << file.toStdString();
        EXPECT_EQ(master->m_uiWidth, master->m_uiHeight) << file.toStdString();
    }
}

// The Phase One and Sigma RAW files the open dialog offers and the desktop
// entry registers are taken when the program is started with one (a double-
// click with no window open) and when a second start hands one over: the
// window opens the picture instead of staying empty without a word. (A DNG's
// bytes stand in for the camera files: the RAW reader knows them by their
// content.) The window's filter is the one the table gives, and every file
// it offers is taken from a message.
TEST(TavMainWindowMessage, HandedOverPhaseOneAndSigmaRawFilesOpen)
{
    if (!FreeImage_FIFSupportsReading(FIF_RAW))
        GTEST_SKIP() << "this FreeImage reads no RAW files";
    QTemporaryDir dir;
    dngtest::SDng dng;
    dngtest::MakePicture(dng);
    const QString iiq = dir.path() + "/aufnahme 1.iiq", x3f = dir.path() + "/AUFNAHME.X3F";
    ASSERT_TRUE(dngtest::WriteDng(iiq, dng));
    ASSERT_TRUE(dngtest::WriteDng(x3f, dng));
    Answers answers(false);
    TavMainWindow window(-1, iiq, "Linux");
    EXPECT_EQ(MasterPath(window).toStdString(), iiq.toStdString()) << answers.texts.join('|').toStdString();
    window.receiveMessage(x3f);
    EXPECT_EQ(MasterPath(window).toStdString(), x3f.toStdString()) << answers.texts.join('|').toStdString();
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    // Small pictures are enlarged on loading; the RAW picture's 3:2 stays.
    const CExposure *master = window.Document().ExposureSeries()->GetMaster();
    EXPECT_EQ(master->m_uiWidth * unsigned(dngtest::kHeight), master->m_uiHeight * unsigned(dngtest::kWidth));

    const QString filter = TavMainWindowTestAccess::m_sOpenFileFilter(window);
    EXPECT_EQ(filter, "Alle Dateien (*.*)" + PictureFormats::OpenFilters());
    for (const QString &extension : PictureFormats::OfferedExtensions()) {
        EXPECT_TRUE(filter.contains("*" + extension + " ") || filter.contains("*" + extension + ")"));
        EXPECT_EQ(CReceivedMessage::Parse("/a/b" + extension).m_eKind, CReceivedMessage::eIMAGES)
            << extension.toStdString();
    }
}

// A photo handed over while the interface is hidden (F11) and a tool window
// is open: the new photo is shown with the whole interface, the main tool
// bar's groups of working mode included, and the tool window is closed.
TEST(TavMainWindowMessage, AHandOverShowsTheHiddenInterfaceAndClosesToolWindows)
{
    QTemporaryDir dir;
    const QString first = WriteImage(dir.path() + "/a.png");
    const QString second = WriteImage(dir.path() + "/b.png", 60);
    Answers answers(false);
    TavMainWindow window(-1, first, "Linux");
    window.show();
    QApplication::processEvents();
    QAction *hide = TavMainWindowTestAccess::showFullscreenAct(window);
    ASSERT_TRUE(hide->isEnabled());
    hide->trigger(); // F11
    QApplication::processEvents();
    QToolBar *bar = TavMainWindowTestAccess::m_pToolBar(window);
    ASSERT_TRUE(hide->isChecked());
    ASSERT_FALSE(bar->isVisible());
    QDialog *about = TavMainWindowTestAccess::m_pAboutWindow(window);
    ASSERT_NE(about, nullptr);
    about->setWindowModality(Qt::NonModal);
    about->show();
    QApplication::processEvents();

    window.receiveMessage(second);
    QApplication::processEvents();
    ASSERT_EQ(MasterPath(window), second);
    EXPECT_FALSE(hide->isChecked());
    EXPECT_FALSE(window.isFullScreen());
    EXPECT_FALSE(about->isVisible()) << "the tool window stayed open over the new photo";
    EXPECT_TRUE(bar->isVisible()) << "the main tool bar stayed hidden";
    // The working mode's groups: the file group and the result group.
    for (QAction *a : {window.Parts().pSaveProjectAction, TavMainWindowTestAccess::saveResultImageAct(window)}) {
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(bar->actions().contains(a)) << a->text().toStdString();
        QWidget *button = bar->widgetForAction(a);
        EXPECT_TRUE(button && button->isVisible()) << a->text().toStdString();
    }
    EXPECT_TRUE(window.Parts().pPostProcessingDock->isVisible());
    EXPECT_TRUE(window.Parts().pPresetsDock->isVisible());
    // One F11 hides the interface again, as at the first press.
    hide->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(bar->isVisible());
}

namespace {

// The centre of every progress window as it is shown, less the centre of
// the main window at that moment.
class CProgressShows : public QObject {
public:
    explicit CProgressShows(const QWidget &window) : m_Window(window) { qApp->installEventFilter(this); }
    ~CProgressShows() override { qApp->removeEventFilter(this); }
    QList<QPoint> m_Offsets;
    QList<QPoint> m_Centres;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->inherits("TavProgressWindow")) {
            m_Centres << static_cast<QWidget *>(watched)->frameGeometry().center();
            m_Offsets << m_Centres.last() - m_Window.frameGeometry().center();
        }
        return false;
    }

private:
    const QWidget &m_Window;
};

} // namespace

// The progress window of a picture handed over by a second start comes up
// over the window, as it does for an open from the window itself, wherever
// the window stands; a place the user dragged it to is kept.
TEST(TavMainWindowMessage, AHandOversProgressWindowComesUpOverTheWindow)
{
    QTemporaryDir dir;
    const QString first = WriteImage(dir.path() + "/a.png");
    const QString second = WriteImage(dir.path() + "/b.png", 60);
    const QString third = WriteImage(dir.path() + "/c.png", 200);
    Answers answers(false);
    TavProgressWindow::ProgressInitialPosition = QRect(-1, -1, -1, -1);
    TavProgressWindow::ProgressScreenPosition = QRect(-1, -1, -1, -1);
    TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceAlways);
    {
        TavMainWindow window(-1, QString(), "Linux");
        // Away from the screen's centre, where the window was before.
        window.setGeometry(20, 30, 520, 380);
        window.show();
        QApplication::processEvents();
        const auto near = [](QPoint a, QPoint b) { return (a - b).manhattanLength() <= 2; };
        CProgressShows shows(window);
        window.receiveMessage(first); // a second start's command line
        ASSERT_EQ(MasterPath(window), first);
        ASSERT_FALSE(shows.m_Offsets.isEmpty());
        for (const QPoint &d : shows.m_Offsets)
            EXPECT_TRUE(near(d, QPoint())) << "off the window's centre by " << d.x() << "," << d.y();

        // The window moved (the test's screen is small: it hangs over the
        // left edge): an open from it and the next hand-over follow.
        window.move(-150, 150);
        QApplication::processEvents();
        for (const QString &picture : {second, third}) {
            shows.m_Offsets.clear();
            if (picture == second)
                TavMainWindowTestAccess::loadImage(window, picture, true);
            else
                window.receiveMessage(picture);
            ASSERT_EQ(MasterPath(window), picture);
            ASSERT_FALSE(shows.m_Offsets.isEmpty());
            for (const QPoint &d : shows.m_Offsets)
                EXPECT_TRUE(near(d, QPoint())) << picture.toStdString() << ": off by " << d.x() << "," << d.y();
        }
        EXPECT_EQ(TavProgressWindow::ProgressScreenPosition.width(), -1) << "the program's own placing is no drag";

        // Dragged by the user while shown: later windows come up there.
        TavProgressThread *progress = new TavProgressThread(1, QStringLiteral("x"), 0);
        QApplication::processEvents();
        TavProgressWindow *shown = progress->Window();
        ASSERT_NE(shown, nullptr);
        ASSERT_TRUE(shown->isVisible());
        shown->move(7, 9);
        QApplication::processEvents();
        delete progress;
        shows.m_Centres.clear();
        window.receiveMessage(first);
        ASSERT_FALSE(shows.m_Centres.isEmpty());
        EXPECT_TRUE(near(shows.m_Centres.first(), QRect(QPoint(7, 9), shown->frameGeometry().size()).center()));
        window.ReleaseDocument();
    }
    TavProgressWindow::ProgressInitialPosition = QRect(-1, -1, -1, -1);
    TavProgressWindow::ProgressScreenPosition = QRect(-1, -1, -1, -1);
    TavProgressThread::SetOptionsSnapshot(false, TavProgressThread::kChoiceUnknown);
}
