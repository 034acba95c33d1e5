// The batch window inside the main window: its controls and modes, what
// showing and leaving switch, the listing and loading of a folder of real
// pictures, and whole runs into a temporary target folder.
#include "exposure/decodechild.h"
#include "tavrawdevelopmentwindow_testaccess.h"
#include "tavbatchwindow_testaccess.h"
#include "tavoperatordock_testaccess.h"
#include "series/tavbatchwindow.h"
#include "raw/tavrawdevelopmentwindow.h"

#include "app_test_util.h"
#include "loading_fixture.h"
#include "exposure/sharedpixels.h"

#include "document/csafefilewriter.h"

#include "gui_combobox.h"
#include "gui_lineeditext.h"
#include "series/cbatchrules.h"
#include "series/tavbatchexposurewidget.h"
#include "series/tavbatchlistthread.h"
#include "series/tavbatchloadthread.h"
#include "series/tavbatchpreviewsthread.h"
#include "mainwindow/tavmainwindow.h"
#include "services/tavmessagebox.h"
#include "series/tavexposuredockwidget.h"
#include "series/tavoperatordockwidget.h"
#include "options/tavoptionswindow.h"
#include "tavoptionswindow_testaccess.h"
#include "postprocessing/dock/tavpostprocessingdockwidget.h"
#include "presets/tavpresetgroupbox.h"
#include "presets/tavpresetsdockwidget.h"
#include "services/tavprogressthread.h"
#include "services/tavprogresswindow.h"

#include "exposureseries/exposureseries.h"
#include "helper/helper_services.h"
#include "openclmanager.h"
#include "options/options.h"
#include "postprocessing/postprocessing.h"

#include "MP_calc.h"

#include "rgb16_file.h"
#include "decoder_cost.h"
#include "tree_cost.h"
#include "unfilled_files.h"

#include <FreeImage.h>

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QMap>
#include <QContextMenuEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QDropEvent>
#include <QUrl>
#include <QMutex>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <QDragEnterEvent>
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <unistd.h>
#include "tavmainwindow_testaccess.h"
#include "tavpostprocessingdock_testaccess.h"
#include "tavslider.h"
#include "raw/tavrawdevelopmentwindow.h"
#include "gui_combobox.h"

namespace {

// A JPEG of w x h with a smooth colour ramp, written by FreeImage.
void WriteJpeg(const QString &path, int w, int h, int seed = 0)
{
    FIBITMAP *bmp = FreeImage_Allocate(w, h, 24);
    ASSERT_NE(bmp, nullptr);
    for (int y = 0; y < h; ++y) {
        BYTE *row = FreeImage_GetScanLine(bmp, y);
        for (int x = 0; x < w; ++x) {
            row[3 * x + FI_RGBA_RED] = BYTE((x * 255 / w + seed * 20) & 255);
            row[3 * x + FI_RGBA_GREEN] = BYTE(y * 255 / h);
            row[3 * x + FI_RGBA_BLUE] = BYTE(((x + y) / 4 + seed * 7) & 255);
        }
    }
    ASSERT_TRUE(FreeImage_Save(FIF_JPEG, bmp, QFile::encodeName(path).constData(), 90)) << path.toStdString();
    SharedPixels::Unload(bmp);
}

void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The lines of a text in name order.
std::string SortedLines(const QString &text)
{
    QStringList lines = text.split('\n');
    lines.sort();
    return lines.join('\n').toStdString();
}

QStringList SeriesTitles(const TavBatchWindow &w)
{
    QStringList titles;
    for (TavBatchExposureWidget *s : TavBatchWindowTestAccess::m_BatchExposureWidgets(w))
        titles << (s ? s->title() : QString("<null>"));
    return titles;
}

class BatchWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        main = std::make_unique<TavMainWindow>(-1, QString(), "Linux");
        // No progress window waits for "Fortfahren" in a test.
        TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceNever);
        // Series titles without the file extension.
        if (g_pOptionsWindow && TavOptionsWindowTestAccess::m_pBatchAutoAddExtensionCheckBox(g_pOptionsWindow))
            TavOptionsWindowTestAccess::m_pBatchAutoAddExtensionCheckBox(g_pOptionsWindow)->setChecked(false);
        batch = main->Parts().pBatchWindow;
        ASSERT_NE(batch, nullptr);
    }
    void TearDown() override
    {
        if (batch->isVisible())
            batch->close();
        batch->DoLeaveBatchWindowActions(); // also for a test that never showed it
        main.reset();
        TavProgressThread::SetOptionsSnapshot(false, TavProgressThread::kChoiceUnknown);
    }
    // Opens the window as the main window does, without its modal loop.
    void Open(int windowMode, int hdrMode)
    {
        batch->setWindowMode(windowMode);
        batch->setHDRMode(hdrMode);
        batch->show();
    }
    // Lists a folder and waits until loading and previews are done.
    void List(const QString &folder)
    {
        TavBatchWindowTestAccess::m_pSourceLineEdit(batch)->setText(folder);
        ASSERT_TRUE(WaitFor([this] { return !batch->IsLoading() && batch->ArePreviewsDone(); }, 30000));
    }
    // Opens the window on `folder`, which must list `series` series, with
    // the first preset chosen: the tile whose stack the run takes, or null.
    TavPresetGroupBox *ListWithFirstPreset(const QString &folder, int series)
    {
        Open(0, 0);
        List(folder);
        EXPECT_EQ(TavBatchWindowTestAccess::m_BatchExposureWidgets(batch).size(), series);
        EXPECT_GT(TavBatchWindowTestAccess::m_pPresetComboBox(batch)->count(), 0);
        if (TavBatchWindowTestAccess::m_BatchExposureWidgets(batch).size() != series ||
            TavBatchWindowTestAccess::m_pPresetComboBox(batch)->count() < 1)
            return nullptr;
        TavBatchWindowTestAccess::m_pPresetComboBox(batch)->setCurrentIndex(0);
        const unsigned presetIndex = TavBatchWindowTestAccess::m_pPresetComboBox(batch)->currentData().toUInt();
        EXPECT_EQ(TavBatchWindowTestAccess::s_uiCurrentPPPresetIdx(), presetIndex) << "the tile the run takes";
        TavPresetGroupBox *tile = main->Parts().pPresetsDock->GetPresetGroupBox(presetIndex);
        return tile != nullptr && tile->m_pPostProcessing != nullptr ? tile : nullptr;
    }
    bool SelectFormat(const char *extension)
    {
        const int index = TavBatchWindowTestAccess::m_pFormatComboBox(batch)->findData(QString::fromLatin1(extension));
        if (index >= 0)
            TavBatchWindowTestAccess::m_pFormatComboBox(batch)->setCurrentIndex(index);
        return index >= 0;
    }
    bool Run(const QString &target)
    {
        TavBatchWindowTestAccess::m_pTargetLineEdit(batch)->setText(target);
        TavBatchWindowTestAccess::startClicked(batch);
        return WaitFor([this] { return !batch->IsProcessing(); }, 120000);
    }

    std::unique_ptr<TavMainWindow> main;
    TavBatchWindow *batch = nullptr;
};

} // namespace

TEST_F(BatchWindowTest, HiddenControlsAndTheTwoWindowModes)
{
    for (QWidget *w : std::initializer_list<QWidget *>{
             TavBatchWindowTestAccess::m_pMatchModeComboBox(batch),
             TavBatchWindowTestAccess::m_pOperatorComboBox(batch), TavBatchWindowTestAccess::m_pPanoramaCheckBox(batch),
             TavBatchWindowTestAccess::m_pOptimizerCheckBox(batch), TavBatchWindowTestAccess::m_pResortCheckBox(batch),
             TavBatchWindowTestAccess::m_pResortMaskLineEdit(batch),
             TavBatchWindowTestAccess::m_pDeleteOriginalsCheckBox(batch),
             TavBatchWindowTestAccess::m_pSubfolderCheckBox(batch),
             TavBatchWindowTestAccess::m_pCloseBrowserButton(batch)})
        EXPECT_TRUE(w->isHidden());
    EXPECT_EQ(TavBatchWindowTestAccess::m_pMatchModeComboBox(batch)->count(), 10);
    EXPECT_EQ(TavBatchWindowTestAccess::m_pMatchModeComboBox(batch)->itemText(9), QString("9-Bilder Gruppierung"));
    EXPECT_EQ(TavBatchWindowTestAccess::m_pExtensionComboBox(batch)->count(), 6);

    Open(1, 0);
    EXPECT_EQ(batch->windowTitle(), QString("Bilddaten-Browser"));
    EXPECT_EQ(TavBatchWindowTestAccess::m_pSourceLineEdit(batch)->width(), 627);
    EXPECT_FALSE(TavBatchWindowTestAccess::m_pCloseBrowserButton(batch)->isHidden());
    for (QWidget *w : std::initializer_list<QWidget *>{
             TavBatchWindowTestAccess::m_pProcessingGroupBox(batch), TavBatchWindowTestAccess::m_pOutputGroupBox(batch),
             TavBatchWindowTestAccess::m_pDefaultButton(batch), TavBatchWindowTestAccess::m_pCancelButton(batch),
             TavBatchWindowTestAccess::m_pStartButton(batch)})
        EXPECT_TRUE(w->isHidden());
    TavBatchWindowTestAccess::m_pCloseBrowserButton(batch)->click();
    EXPECT_FALSE(batch->isVisible());

    Open(0, 0);
    EXPECT_EQ(batch->windowTitle(), QString("Stapelverarbeitung"));
    EXPECT_EQ(TavBatchWindowTestAccess::m_pSourceLineEdit(batch)->width(), 200);
    EXPECT_TRUE(TavBatchWindowTestAccess::m_pCloseBrowserButton(batch)->isHidden());
    EXPECT_FALSE(TavBatchWindowTestAccess::m_pStartButton(batch)->isHidden());
}

TEST_F(BatchWindowTest, FormatListsFollowTheHdrMode)
{
    auto formats = [this] {
        QStringList f;
        for (int i = 0; i < TavBatchWindowTestAccess::m_pFormatComboBox(batch)->count(); ++i)
            f << TavBatchWindowTestAccess::m_pFormatComboBox(batch)->itemData(i).toString();
        return f;
    };
    Open(0, 1);
    EXPECT_EQ(formats(), (QStringList{".hdr", ".exr", ".tif32", ".pfm"}));
    EXPECT_EQ(TavBatchWindowTestAccess::m_pFormatComboBox(batch)->currentText(), QString("Radiance RGBE (*.hdr)"));
    EXPECT_TRUE(TavBatchWindowTestAccess::m_pPresetComboBox(batch)->isHidden());
    TavBatchWindowTestAccess::defaultClicked(batch);
    EXPECT_EQ(TavBatchWindowTestAccess::m_pFormatComboBox(batch)->currentText(), QString("Open EXR (*.exr)"));
    batch->close();

    Open(0, 0);
    EXPECT_EQ(formats(), (QStringList{".tif", ".jpg", ".tiff", ".png", ".jp2"}));
    EXPECT_EQ(TavBatchWindowTestAccess::m_pFormatComboBox(batch)->currentText(), QString("TIF 8-Bit (*.tif)"));
    EXPECT_FALSE(TavBatchWindowTestAccess::m_pPresetComboBox(batch)->isHidden());
    TavBatchWindowTestAccess::defaultClicked(batch);
    EXPECT_EQ(TavBatchWindowTestAccess::m_pFormatComboBox(batch)->currentText(), QString("Jpeg 8-Bit (*.jpg)"));
}

// Showing switches the library into batch mode and neutralises program-wide
// settings; every way of leaving restores them, once.
TEST_F(BatchWindowTest, SettingsAreRestoredAfterClose)
{
    TavPostProcessingDockWidget *dock = main->Parts().pPostProcessingDock;
    ASSERT_NE(dock, nullptr);
    const std::function<void()> leave[] = {[this] { batch->close(); },
                                           [this] { static_cast<QDialog *>(batch)->reject(); },
                                           [this] { TavBatchWindowTestAccess::m_pCancelButton(batch)->click(); }};
    for (const auto &how : leave) {
        MP_UI_SetPanoramaMode(1);
        MP_UI_SetTonemappingMultipleMode(1);
        dock->SetStructureType(2);
        const int structure = dock->StructureType();
        TavBatchWindowTestAccess::s_uiNumExposuresPerSeries() = 7;
        Open(0, 0);
        EXPECT_EQ(MP_UI_GetIsBatchMode(), 1);
        EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
        EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 0);
        EXPECT_EQ(dock->StructureType(), 0);
        EXPECT_EQ(TavBatchWindowTestAccess::s_uiNumExposuresPerSeries(), 1u);
        EXPECT_EQ(TavBatchWindowTestAccess::m_pStatusLabel(batch)->text(),
                  QString("Bitte gültigen Quell & Zielordner wählen..."));
        how();
        EXPECT_FALSE(batch->isVisible());
        EXPECT_EQ(MP_UI_GetIsBatchMode(), 0);
        EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
        EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 1);
        EXPECT_EQ(dock->StructureType(), structure);
        // A second leave does nothing.
        MP_UI_SetPanoramaMode(0);
        batch->DoLeaveBatchWindowActions();
        EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
    }
    MP_UI_SetTonemappingMultipleMode(0);
}

TEST_F(BatchWindowTest, RenameMaskFieldKeepsOnlyAllowedCharacters)
{
    TavBatchWindowTestAccess::m_pResortMaskLineEdit(batch)->setText("a/b:c");
    EXPECT_EQ(TavBatchWindowTestAccess::m_pResortMaskLineEdit(batch)->text(), QString("a_b_c"));
    TavBatchWindowTestAccess::m_pResortMaskLineEdit(batch)->setText(QString::fromUtf8("Bild#1 (ä)"));
    EXPECT_EQ(TavBatchWindowTestAccess::m_pResortMaskLineEdit(batch)->text(), QString("Bild#1 (_)"));
    TavBatchWindowTestAccess::resortMaskDefaultButtonClicked(batch);
    EXPECT_EQ(TavBatchWindowTestAccess::m_pResortMaskLineEdit(batch)->text(), QString("Name_###_##"));
}

TEST_F(BatchWindowTest, SourceFieldListsOnlyAbsoluteExistingFolders)
{
    QTemporaryDir dir;
    WriteJpeg(dir.path() + "/one.jpg", 640, 520);
    Open(0, 0);
    List(dir.path());
    EXPECT_EQ(TavBatchWindowTestAccess::m_BatchExposureWidgets(batch).size(), 1);
    // A relative name clears the list, even where such a folder exists.
    QDir(QDir::currentPath()).mkdir("batch_relative_probe");
    TavBatchWindowTestAccess::m_pSourceLineEdit(batch)->setText("batch_relative_probe");
    EXPECT_TRUE(TavBatchWindowTestAccess::m_BatchExposureWidgets(batch).isEmpty());
    EXPECT_EQ(TavBatchWindowTestAccess::m_pStatusLabel(batch)->text(),
              QString("Bitte gültigen Quell & Zielordner wählen..."));
    QDir(QDir::currentPath()).rmdir("batch_relative_probe");
    // An edit of the target alone never lists again.
    List(dir.path());
    TavBatchWindowTestAccess::m_BatchExposureWidgets(batch)[0]->setObjectName("kept");
    TavBatchWindowTestAccess::m_pTargetLineEdit(batch)->setText(dir.path());
    EXPECT_EQ(TavBatchWindowTestAccess::m_BatchExposureWidgets(batch)[0]->objectName(), QString("kept"));
    // The same filter text again does not reload; another letter case does.
    TavBatchWindowTestAccess::m_pFilterLineEdit(batch)->setText("ONE");
    TavBatchWindowTestAccess::filterTextChanged(batch);
    ASSERT_TRUE(WaitFor([this] { return !batch->IsLoading() && batch->ArePreviewsDone(); }, 30000));
    TavBatchWindowTestAccess::m_BatchExposureWidgets(batch)[0]->setObjectName("kept");
    TavBatchWindowTestAccess::filterTextChanged(batch);
    EXPECT_EQ(TavBatchWindowTestAccess::m_BatchExposureWidgets(batch)[0]->objectName(), QString("kept"));
    TavBatchWindowTestAccess::m_pFilterLineEdit(batch)->setText("one");
    TavBatchWindowTestAccess::filterTextChanged(batch);
    ASSERT_TRUE(WaitFor([this] { return !batch->IsLoading() && batch->ArePreviewsDone(); }, 30000));
    EXPECT_EQ(TavBatchWindowTestAccess::m_BatchExposureWidgets(batch).size(), 1);
}

// A folder dragged onto the source field becomes the source and is listed;
// a file or plain text dropped there changes nothing.
TEST_F(BatchWindowTest, AFolderDroppedOnTheSourceFieldIsListed)
{
    QTemporaryDir dir;
    WriteJpeg(dir.path() + "/one.jpg", 640, 520);
    Open(1, 0);
    QLineEdit *edit = TavBatchWindowTestAccess::m_pSourceLineEdit(batch);
    const auto drop = [edit](const QMimeData &data) {
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &dropped);
        return dropped.isAccepted();
    };
    const QString before = edit->text();
    QMimeData file;
    file.setUrls({QUrl::fromLocalFile(dir.path() + "/one.jpg")});
    EXPECT_FALSE(drop(file));
    QMimeData text;
    text.setText(QStringLiteral("nonsense"));
    EXPECT_FALSE(drop(text));
    EXPECT_EQ(edit->text(), before);

    QMimeData folder;
    folder.setUrls({QUrl::fromLocalFile(dir.path())});
    EXPECT_TRUE(drop(folder));
    EXPECT_EQ(QDir::cleanPath(edit->text()), QDir::cleanPath(dir.path()));
    ASSERT_TRUE(WaitFor([this] { return !batch->IsLoading() && batch->ArePreviewsDone(); }, 30000));
    EXPECT_EQ(TavBatchWindowTestAccess::m_BatchExposureWidgets(batch).size(), 1);
}

// a.JPG, B.jpg, c.txt and a picture too small: two threads for the two
// JPEGs named in descending order... plus the small one; it makes no series
// but the progress still runs to its end.
TEST_F(BatchWindowTest, ListingLoadingAndSmallPictures)
{
    QTemporaryDir dir;
    WriteJpeg(dir.path() + "/a.JPG", 640, 520, 1);
    WriteJpeg(dir.path() + "/B.jpg", 600, 700, 2);
    WriteBytes(dir.path() + "/c.txt", "text");
    Open(0, 0);
    TavBatchWindowTestAccess::m_pSourceLineEdit(batch)->setText(dir.path());
    batch->FinishListing();
    ASSERT_EQ(TavBatchWindowTestAccess::m_vecLoadThreads(batch).size(), 2);
    EXPECT_TRUE(static_cast<TavBatchLoadThread *>(TavBatchWindowTestAccess::m_vecLoadThreads(batch)[0])
                    ->m_strFilePath.endsWith("/B.jpg"));
    ASSERT_TRUE(WaitFor([this] { return !batch->IsLoading() && batch->ArePreviewsDone(); }, 30000));
    // Created B first, so a stands above it in the window.
    EXPECT_EQ(SeriesTitles(*batch), (QStringList{"B", "a"}));
    EXPECT_EQ(TavBatchWindowTestAccess::m_pImagesGroupBox(batch)->title(), QString("Bilder: 2"));
    EXPECT_EQ(TavBatchWindowTestAccess::m_pProgressBar(batch)->value(), 100);
    EXPECT_EQ(TavBatchWindowTestAccess::m_pStatusLabel(batch)->text(),
              QString("Bilder anpassen oder Berechnung starten"));
    for (TavBatchExposureWidget *w : TavBatchWindowTestAccess::m_BatchExposureWidgets(batch)) {
        EXPECT_TRUE(w->m_bContextMenuEnabled);
        EXPECT_FALSE(w->m_pPreviewLabel->pixmap().isNull());
    }

    WriteJpeg(dir.path() + "/small.jpg", 400, 600, 3);
    TavBatchWindowTestAccess::reloadClicked(batch);
    batch->FinishListing();
    ASSERT_EQ(TavBatchWindowTestAccess::m_vecLoadThreads(batch).size(), 3);
    ASSERT_TRUE(WaitFor([this] { return !batch->IsLoading() && batch->ArePreviewsDone(); }, 30000));
    EXPECT_EQ(SeriesTitles(*batch), (QStringList{"B", "a"}));
    EXPECT_EQ(TavBatchWindowTestAccess::m_pProgressBar(batch)->value(), 100);
    EXPECT_TRUE(TavBatchWindowTestAccess::m_lstUnreadableFiles(batch).isEmpty()); // too small is not damaged
    // The photo below the size limit is not enlarged into the list, but the
    // list says at once that it was left out, and which it was.
    EXPECT_EQ(TavBatchWindowTestAccess::m_pImagesGroupBox(batch)->title(), QString("Bilder: 2, Übersprungen: 1"));
    EXPECT_EQ(TavBatchWindowTestAccess::m_pStatusLabel(batch)->text(),
              QString("Bilder anpassen oder Berechnung starten \u2013 Übersprungen: small.jpg"));
    EXPECT_EQ(TavBatchWindowTestAccess::m_pStatusLabel(batch)->toolTip(),
              QString("small.jpg: Bild kleiner als 500 × 500 Pixel, übersprungen"));
}

// Qt's hook for every signal, called on the emitting thread (the one Qt's
// own test library uses to log signals): the way to see the previews
// thread's scheduling from inside it, for that thread is gone before the
// window is back.
struct QSignalSpyCallbackSet {
    using BeginCallback = void (*)(QObject *caller, int index, void **argv);
    using EndCallback = void (*)(QObject *caller, int index);
    BeginCallback signal_begin_callback, slot_begin_callback;
    EndCallback signal_end_callback, slot_end_callback;
};
void qt_register_signal_spy_callbacks(QSignalSpyCallbackSet *callback_set);

namespace {

// How the previews threads ran when they asked for their previews.
struct SPreviewScheduling {
    std::atomic<int> asked{0}, idle{0}, notLowered{0}, idlePriority{0};
};
SPreviewScheduling g_PreviewScheduling;

// The hook's number of the previews thread's calculatePreview: signals are
// counted alone, base classes' first.
int CalculatePreviewSignal()
{
    const QMetaObject &meta = TavBatchPreviewsThread::staticMetaObject;
    const int method = meta.indexOfSignal("calculatePreview(quint32)");
    int signal = 0;
    for (int i = 0; i < method; ++i)
        signal += meta.method(i).methodType() == QMetaMethod::Signal ? 1 : 0;
    return signal;
}

void SeePreviewThread(QObject *caller, int index, void **)
{
    // Its started() comes before the thread lowers itself.
    static const int calculate = CalculatePreviewSignal();
    if (index != calculate || dynamic_cast<TavBatchPreviewsThread *>(caller) == nullptr ||
        QThread::currentThread() != caller)
        return;
    ++g_PreviewScheduling.asked;
    if (::sched_getscheduler(0) == SCHED_IDLE)
        ++g_PreviewScheduling.idle;
    errno = 0;
    const int nice = ::getpriority(PRIO_PROCESS, id_t(::syscall(SYS_gettid)));
    if (errno != 0 || nice <= 0)
        ++g_PreviewScheduling.notLowered;
    if (QThread::currentThread()->priority() == QThread::IdlePriority)
        ++g_PreviewScheduling.idlePriority;
}

} // namespace

TEST_F(BatchWindowTest, WavesOfTheGroupSize)
{
    // The previews thread too runs lowered but never idle: an idle thread
    // waits for a free processor, and on a busy machine the previews never
    // came.
    QSignalSpyCallbackSet spy{SeePreviewThread, nullptr, nullptr, nullptr};
    qt_register_signal_spy_callbacks(&spy);
    struct SUnhook {
        ~SUnhook() { qt_register_signal_spy_callbacks(nullptr); }
    } const unhook;
    g_PreviewScheduling.asked = g_PreviewScheduling.idle = 0;
    g_PreviewScheduling.notLowered = g_PreviewScheduling.idlePriority = 0;
    QTemporaryDir dir;
    for (int i = 0; i < 5; ++i)
        WriteJpeg(dir.path() + QString("/p%1.jpg").arg(i), 600, 500, i);
    Open(0, 0);
    TavBatchWindowTestAccess::m_pSourceLineEdit(batch)->setText(dir.path());
    ASSERT_TRUE(WaitFor([this] { return !batch->IsLoading() && batch->ArePreviewsDone(); }, 30000));
    TavBatchWindowTestAccess::m_pMatchModeComboBox(batch)->setCurrentIndex(3); // "3-Bilder Gruppierung": reloads
    batch->FinishListing();
    auto started = [this] {
        int n = 0;
        for (QThread *t : TavBatchWindowTestAccess::m_vecLoadThreads(batch))
            n += (t->isRunning() || t->isFinished()) ? 1 : 0;
        return n;
    };
    ASSERT_EQ(TavBatchWindowTestAccess::m_vecLoadThreads(batch).size(), 5);
    // The loads run ahead of the group, as many as the processor has
    // threads for, and never fewer than a group.
    const int ahead = std::min(5, CBatchRules::LoadsAtOnce(3, QThread::idealThreadCount()));
    EXPECT_GE(ahead, 3);
    EXPECT_EQ(started(), ahead);
    EXPECT_EQ(TavBatchWindowTestAccess::m_iRunningLoads(batch), ahead);
    // Never at idle priority: on Linux that is SCHED_IDLE, and on a busy
    // machine the loads (and their decoders) waited minutes for a turn.
    for (QThread *t : TavBatchWindowTestAccess::m_vecLoadThreads(batch)) {
        if (t->isRunning()) {
            EXPECT_NE(t->priority(), QThread::IdlePriority);
        }
    }
    ASSERT_TRUE(WaitFor([this] { return !batch->IsLoading() && batch->ArePreviewsDone(); }, 30000));
    EXPECT_EQ(TavBatchWindowTestAccess::m_BatchExposureWidgets(batch).size(), 5);
    EXPECT_EQ(TavBatchWindowTestAccess::s_uiNumExposuresPerSeries(), 3u);
    // Two listings, five previews each.
    EXPECT_GE(g_PreviewScheduling.asked.load(), 10);
    EXPECT_EQ(g_PreviewScheduling.idle.load(), 0) << "the previews thread ran at SCHED_IDLE";
    EXPECT_EQ(g_PreviewScheduling.idlePriority.load(), 0) << "the previews thread was started at idle priority";
    EXPECT_EQ(g_PreviewScheduling.notLowered.load(), 0) << "the previews thread ran at the window's own priority";
}

// Files decoded ahead wait for those listed before them: whatever order the
// loads finish in, the series are made in list order, as one load after the
// other makes them, and no more pictures wait than loads run at once.
TEST_F(BatchWindowTest, LoadsAheadAreHandledInListOrder)
{
    QTemporaryDir dir;
    for (int i = 0; i < 6; ++i)
        WriteJpeg(dir.path() + QString("/p%1.jpg").arg(i), 600 + 16 * i, 500, i);
    Open(0, 0);
    ASSERT_EQ(TavBatchWindowTestAccess::m_pMatchModeComboBox(batch)->currentData().toInt(), 1); // "Einzelbilder"
    const int ahead = CBatchRules::LoadsAtOnce(1, QThread::idealThreadCount());
    EXPECT_EQ(ahead, std::max(1, QThread::idealThreadCount()));
    TavBatchWindowTestAccess::m_pSourceLineEdit(batch)->setText(dir.path());
    batch->FinishListing();
    ASSERT_EQ(TavBatchWindowTestAccess::m_vecLoadThreads(batch).size(), 6);
    QStringList listed;
    for (QThread *t : TavBatchWindowTestAccess::m_vecLoadThreads(batch))
        listed << QFileInfo(static_cast<TavBatchLoadThread *>(t)->m_strFilePath).completeBaseName();
    EXPECT_EQ(listed, (QStringList{"p5", "p4", "p3", "p2", "p1", "p0"}));

    // Each round: every started load is waited for, and their finished()
    // handled from the last listed to the first.
    int rounds = 0;
    while (batch->IsLoading() && rounds++ < 10) {
        QList<QThread *> pending;
        for (int i = TavBatchWindowTestAccess::m_iFinishedLoads(batch);
             i < TavBatchWindowTestAccess::m_vecLoadThreads(batch).size(); ++i) {
            QThread *t = TavBatchWindowTestAccess::m_vecLoadThreads(batch)[i];
            if (t->isRunning() || t->isFinished())
                pending.prepend(t);
        }
        ASSERT_FALSE(pending.isEmpty());
        EXPECT_LE(pending.size(), ahead);
        for (QThread *t : pending)
            t->wait();
        const qsizetype before = TavBatchWindowTestAccess::m_BatchExposureWidgets(batch).size();
        for (int k = 0; k < pending.size(); ++k) {
            TavBatchWindowTestAccess::HandleFinishedLoad(batch, pending[k]);
            if (k + 1 < pending.size()) {
                EXPECT_EQ(TavBatchWindowTestAccess::m_BatchExposureWidgets(batch).size(), before)
                    << "handled before its turn";
            }
        }
        EXPECT_EQ(TavBatchWindowTestAccess::m_BatchExposureWidgets(batch).size(), before + pending.size());
    }
    ASSERT_FALSE(batch->IsLoading());
    EXPECT_EQ(SeriesTitles(*batch), listed);
    EXPECT_EQ(TavBatchWindowTestAccess::m_iRunningLoads(batch), 0);
    EXPECT_EQ(TavBatchWindowTestAccess::m_pProgressBar(batch)->value(), 80);
    // The threads' own finished(), queued meanwhile, change nothing.
    ASSERT_TRUE(WaitFor([this] { return batch->ArePreviewsDone(); }, 30000));
    EXPECT_EQ(SeriesTitles(*batch), listed);
    EXPECT_EQ(TavBatchWindowTestAccess::m_iRunningLoads(batch), 0);
    EXPECT_EQ(TavBatchWindowTestAccess::m_iFinishedLoads(batch), 6);
}

// A listing stopped while finished threads wait to be handled frees their
// pictures, and what they had queued does nothing any more; previews asked
// for before a stop never reach the widgets deleted by it.
TEST_F(BatchWindowTest, StoppingDropsWhatWasQueued)
{
    QTemporaryDir dir;
    for (int i = 0; i < 4; ++i)
        WriteJpeg(dir.path() + QString("/p%1.jpg").arg(i), 640, 520, i);
    Open(0, 0);
    TavBatchWindowTestAccess::m_pSourceLineEdit(batch)->setText(dir.path());
    batch->FinishListing();
    ASSERT_EQ(TavBatchWindowTestAccess::m_vecLoadThreads(batch).size(), 4);
    for (QThread *t : TavBatchWindowTestAccess::m_vecLoadThreads(batch))
        t->wait(); // finished, their signals queued, not yet handled
    TavBatchWindowTestAccess::m_pSourceLineEdit(batch)->setText(QString()); // stops and clears
    EXPECT_TRUE(TavBatchWindowTestAccess::m_vecLoadThreads(batch).isEmpty());
    EXPECT_FALSE(batch->IsLoading());
    QCoreApplication::processEvents();
    EXPECT_TRUE(TavBatchWindowTestAccess::m_BatchExposureWidgets(batch).isEmpty());

    List(dir.path());
    ASSERT_EQ(TavBatchWindowTestAccess::m_BatchExposureWidgets(batch).size(), 4);
    batch->startPreviewCalculation(-1, -1, true);
    ASSERT_NE(TavBatchWindowTestAccess::m_pPreviewsThread(batch), nullptr);
    TavBatchWindowTestAccess::m_pPreviewsThread(batch)->wait(); // four previews queued
    batch->clearBatchExposures();
    batch->stopPreviewCalculation();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(TavBatchWindowTestAccess::m_BatchExposureWidgets(batch).isEmpty());
    // A new listing of fewer pictures gets no preview of the old run.
    QFile::remove(dir.path() + "/p0.jpg");
    TavBatchWindowTestAccess::reloadClicked(batch);
    ASSERT_TRUE(WaitFor([this] { return !batch->IsLoading() && batch->ArePreviewsDone(); }, 30000));
    EXPECT_EQ(TavBatchWindowTestAccess::m_BatchExposureWidgets(batch).size(), 3);
}

// The photographer's road: twelve pictures sharpened with a preset into
// another folder. The run's thread touches no action and no widget: the
// main window's save action and title only ever change on the GUI thread,
// and Qt reports no object used across threads.
TEST_F(BatchWindowTest, TwelveFilesEndToEnd)
{
    QTemporaryDir src, dst;
    for (int i = 0; i < 12; ++i)
        WriteJpeg(src.path() + QString("/img_%1.jpg").arg(i, 2, 10, QChar('0')), 640 + 8 * i, 520, i);
    // The window's show actions without a platform window: this test also
    // runs with QT_FATAL_WARNINGS=1, and the offscreen platform warns about
    // every fixed-size window it shows.
    batch->setWindowMode(0);
    batch->setHDRMode(0);
    batch->DoShowBatchWindowActions();
    List(src.path());
    ASSERT_EQ(TavBatchWindowTestAccess::m_BatchExposureWidgets(batch).size(), 12);
    TavBatchWindowTestAccess::m_pSharpenComboBox(batch)->setCurrentIndex(2);
    ASSERT_TRUE(WaitFor([this] { return batch->ArePreviewsDone(); }, 30000));
    TavBatchWindowTestAccess::m_pFormatComboBox(batch)->setCurrentIndex(1); // ".jpg"

    QThread *gui = QThread::currentThread();
    static std::atomic<int> foreignTouches{0};
    static std::atomic<int> warnings{0};
    foreignTouches = 0;
    warnings = 0;
    auto onGui = [gui] {
        if (QThread::currentThread() != gui)
            ++foreignTouches;
    };
    QObject probe;
    QObject::connect(main->Parts().pSaveProjectAction, &QAction::changed, &probe, onGui, Qt::DirectConnection);
    QObject::connect(main.get(), &QWidget::windowTitleChanged, &probe, onGui, Qt::DirectConnection);
    QObject::connect(TavBatchWindowTestAccess::m_pStatusLabel(batch), &QObject::objectNameChanged, &probe, onGui,
                     Qt::DirectConnection);
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &msg) {
            // The offscreen platform says this of every fixed-size window it
            // resizes; it is no fault of the program.
            if (type != QtDebugMsg && type != QtInfoMsg && !msg.contains("propagateSizeHints")) {
                ++warnings;
                std::fprintf(stderr, "Qt: %s\n", msg.toLocal8Bit().constData());
            }
        });
    ASSERT_TRUE(Run(dst.path()));
    qInstallMessageHandler(previous);

    EXPECT_EQ(warnings.load(), 0);
    EXPECT_EQ(foreignTouches.load(), 0);
    EXPECT_EQ(TavBatchWindowTestAccess::m_iLastRunSucceeded(batch), 12);
    EXPECT_EQ(TavBatchWindowTestAccess::m_iLastRunFailed(batch), 0);
    const QStringList written = QDir(dst.path()).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(written.size(), 12);
    EXPECT_EQ(written.first(), QString("img_00.jpg"));
    // A real picture of the source's size.
    FIBITMAP *out = FreeImage_Load(FIF_JPEG, QFile::encodeName(dst.path() + "/img_11.jpg").constData(), 0);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(out), 640u + 88u);
    EXPECT_EQ(FreeImage_GetHeight(out), 520u);
    SharedPixels::Unload(out);
    EXPECT_EQ(TavBatchWindowTestAccess::m_pStatusLabel(batch)->text(),
              QString("Stapelverarbeitung beendet: 12 gespeichert, 0 fehlgeschlagen, 0 übersprungen"));
    // The window is back at its defaults, ready for the next folder.
    EXPECT_TRUE(TavBatchWindowTestAccess::m_BatchExposureWidgets(batch).isEmpty());
    EXPECT_TRUE(TavBatchWindowTestAccess::m_pStartButton(batch)->isEnabled());
    EXPECT_TRUE(Helper::EngineOptions().bPreview);

    // A second run into the same folder overwrites nothing.
    List(src.path());
    TavBatchWindowTestAccess::m_pFormatComboBox(batch)->setCurrentIndex(1);
    ASSERT_TRUE(Run(dst.path()));
    EXPECT_EQ(QDir(dst.path()).entryList(QDir::Files).size(), 24);
    EXPECT_TRUE(QFile::exists(dst.path() + "/img_00_0.jpg"));
}

// A damaged file in the folder and a picture that breaks after it was
// listed: both are named in the run's report, counted as failed, and the
// other pictures are still written.
TEST_F(BatchWindowTest, FailuresAreReportedAndTheRunGoesOn)
{
    QTemporaryDir src, dst;
    for (int i = 0; i < 3; ++i)
        WriteJpeg(src.path() + QString("/ok_%1.jpg").arg(i), 640, 520, i);
    QByteArray broken("\xFF\xD8\xFF\xE0 not really a jpeg", 24);
    WriteBytes(src.path() + "/damaged.jpg", broken);
    Open(0, 0);
    List(src.path());
    ASSERT_EQ(TavBatchWindowTestAccess::m_BatchExposureWidgets(batch).size(), 3);
    ASSERT_EQ(TavBatchWindowTestAccess::m_lstUnreadableFiles(batch).size(), 1);
    EXPECT_EQ(TavBatchWindowTestAccess::m_pImagesGroupBox(batch)->title(), QString("Bilder: 3, Übersprungen: 1"));
    // ok_1 is damaged after the listing: that series fails in the run, while
    // the file the listing could not read was skipped from the start.
    WriteBytes(src.path() + "/ok_1.jpg", broken);
    TavBatchWindowTestAccess::m_pFormatComboBox(batch)->setCurrentIndex(3); // ".png"
    TavBatchWindowTestAccess::m_pTargetLineEdit(batch)->setText(dst.path());
    TavBatchWindowTestAccess::startClicked(batch);
    ASSERT_TRUE(batch->IsProcessing());
    // While the run lasts its settings cannot change, nor the window close.
    EXPECT_FALSE(TavBatchWindowTestAccess::m_pSourceLineEdit(batch)->isEnabled());
    EXPECT_FALSE(TavBatchWindowTestAccess::m_pFormatComboBox(batch)->isEnabled());
    EXPECT_FALSE(TavBatchWindowTestAccess::m_pStartButton(batch)->isEnabled());
    batch->close();
    EXPECT_TRUE(batch->isVisible());
    ASSERT_TRUE(WaitFor([this] { return !batch->IsProcessing(); }, 60000));
    EXPECT_TRUE(TavBatchWindowTestAccess::m_pSourceLineEdit(batch)->isEnabled());
    EXPECT_EQ(TavBatchWindowTestAccess::m_iLastRunSucceeded(batch), 2);
    EXPECT_EQ(TavBatchWindowTestAccess::m_iLastRunFailed(batch), 1);
    EXPECT_EQ(TavBatchWindowTestAccess::m_lstLastRunFailed(batch), (QStringList{"ok_1"}));
    EXPECT_EQ(TavBatchWindowTestAccess::m_lstLastRunSkipped(batch), (QStringList{"damaged.jpg"}));
    EXPECT_EQ(QDir(dst.path()).entryList(QDir::Files, QDir::Name), (QStringList{"ok_0.png", "ok_2.png"}));
    // The skipped file stays named, with the loader's own reason, until the
    // next listing.
    EXPECT_EQ(TavBatchWindowTestAccess::m_pStatusLabel(batch)->text().toStdString(),
              "Stapelverarbeitung beendet: 2 gespeichert, 1 fehlgeschlagen, 1 übersprungen \u2013 Übersprungen: "
              "damaged.jpg");
    EXPECT_EQ(TavBatchWindowTestAccess::m_pStatusLabel(batch)->toolTip().toStdString(),
              "damaged.jpg: Die Datei ist abgeschnitten.");
}

// A cancel request stops the run before its next series; the first request
// says so once.
TEST_F(BatchWindowTest, CancelStopsBeforeTheNextSeries)
{
    QTemporaryDir src, dst;
    for (int i = 0; i < 3; ++i)
        WriteJpeg(src.path() + QString("/c_%1.jpg").arg(i), 640, 520, i);
    Open(0, 0);
    List(src.path());
    TavBatchWindowTestAccess::m_pTargetLineEdit(batch)->setText(dst.path());
    TavBatchWindowTestAccess::m_bCancelRequested(batch) = true; // as if the stop button was pressed at once
    batch->startBatchProcess();
    TavBatchWindowTestAccess::progressCancelRequested(batch);
    TavBatchWindowTestAccess::progressCancelRequested(batch);
    ASSERT_TRUE(WaitFor([this] { return !batch->IsProcessing(); }, 60000));
    const int written = int(QDir(dst.path()).entryList(QDir::Files).size());
    EXPECT_LE(written, 1);
    // The report says the run was cancelled and accounts for every series.
    EXPECT_TRUE(TavBatchWindowTestAccess::m_bLastRunCancelled(batch));
    EXPECT_EQ(TavBatchWindowTestAccess::m_iLastRunSucceeded(batch), written);
    EXPECT_EQ(TavBatchWindowTestAccess::m_iLastRunSucceeded(batch) + TavBatchWindowTestAccess::m_iLastRunFailed(batch) +
                  TavBatchWindowTestAccess::m_iLastRunNotProcessed(batch),
              3);
    EXPECT_EQ(
        TavBatchWindowTestAccess::m_pStatusLabel(batch)->text(),
        QString("Stapelverarbeitung abgebrochen: %1 gespeichert, 0 fehlgeschlagen, 0 übersprungen, %2 nicht bearbeitet")
            .arg(written)
            .arg(3 - written));
}

// The folder dialogs: a cancelled dialog changes nothing, the same folder
// chosen again lists again, and a start without a usable target asks for
// one and starts nothing when it is cancelled.
TEST_F(BatchWindowTest, FolderDialogs)
{
    QTemporaryDir src;
    WriteJpeg(src.path() + "/one.jpg", 640, 520);
    QString answer;
    QStringList captions;
    TavBatchWindow::s_ExistingDirectory = [&](QWidget *, const QString &caption, const QString &) {
        captions << caption;
        return answer;
    };
    Open(0, 0);
    TavBatchWindowTestAccess::selectSource(batch);
    EXPECT_TRUE(TavBatchWindowTestAccess::m_pSourceLineEdit(batch)->text().isEmpty());
    answer = src.path();
    TavBatchWindowTestAccess::selectSource(batch);
    ASSERT_TRUE(WaitFor([this] { return !batch->IsLoading() && batch->ArePreviewsDone(); }, 30000));
    ASSERT_EQ(TavBatchWindowTestAccess::m_BatchExposureWidgets(batch).size(), 1);
    TavBatchWindowTestAccess::m_BatchExposureWidgets(batch)[0]->setObjectName("listed before");
    TavBatchWindowTestAccess::selectSource(batch);
    ASSERT_TRUE(WaitFor([this] { return !batch->IsLoading() && batch->ArePreviewsDone(); }, 30000));
    ASSERT_EQ(TavBatchWindowTestAccess::m_BatchExposureWidgets(batch).size(), 1);
    EXPECT_TRUE(TavBatchWindowTestAccess::m_BatchExposureWidgets(batch)[0]->objectName().isEmpty()); // listed again

    answer.clear();
    captions.clear();
    TavBatchWindowTestAccess::m_pTargetLineEdit(batch)->setText("relative/target");
    TavBatchWindowTestAccess::startClicked(batch);
    EXPECT_EQ(captions, QStringList{"Zielpfad auswählen"});
    EXPECT_FALSE(batch->IsProcessing());
    EXPECT_EQ(TavBatchWindowTestAccess::m_BatchExposureWidgets(batch).size(), 1);
    TavBatchWindow::s_ExistingDirectory = nullptr;
}

// The listing's and the folder dialog's hooks go when a test ends, also
// one that failed half-way.
namespace {
struct SHooksReset {
    ~SHooksReset()
    {
        TavBatchListThread::s_EntryHook = nullptr;
        TavBatchWindow::s_ExistingDirectory = nullptr;
    }
};
} // namespace

// A path typed letter by letter passes through other folders (the first
// "/" is the whole disk): with "Unterverzeichnisse einbeziehen" ticked,
// nothing is listed, loaded or cleared while the user types, and the folder
// is listed once it is chosen with Return, or by leaving the field.
// "Include subfolders", the file type or the filter changed before any
// source folder is chosen list nothing and keep the request to choose one.
TEST_F(BatchWindowTest, OptionsChangedBeforeAFolderIsChosenListNothing)
{
    std::atomic<int> looked{0};
    const SHooksReset reset;
    TavBatchListThread::s_EntryHook = [&looked](const std::atomic<bool> &) { ++looked; };
    Open(0, 0);
    const QString status = TavBatchWindowTestAccess::m_pStatusLabel(batch)->text();
    TavBatchWindowTestAccess::m_pRecursiveCheckBox(batch)->click();
    TavBatchWindowTestAccess::m_pFilterLineEdit(batch)->setText("x");
    QTest::keyClick(TavBatchWindowTestAccess::m_pFilterLineEdit(batch), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_FALSE(batch->IsLoading());
    EXPECT_EQ(looked.load(), 0);
    EXPECT_EQ(TavBatchWindowTestAccess::m_pStatusLabel(batch)->text(), status);
}

TEST_F(BatchWindowTest, TypingAPathListsNothingUntilItIsChosen)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("sub");
    WriteJpeg(dir.path() + "/top.jpg", 640, 520, 1);
    WriteJpeg(dir.path() + "/sub/below.jpg", 600, 540, 2);
    std::atomic<int> looked{0};
    const SHooksReset reset;
    TavBatchListThread::s_EntryHook = [&looked](const std::atomic<bool> &) { ++looked; };
    Open(0, 0);
    batch->activateWindow();
    TavBatchWindowTestAccess::m_pSourceLineEdit(batch)->setFocus();
    TavBatchWindowTestAccess::m_pRecursiveCheckBox(batch)->setChecked(true);
    const QString status = TavBatchWindowTestAccess::m_pStatusLabel(batch)->text();

    const auto typeListingNothing = [&](const QString &path) {
        const qsizetype loads = TavBatchWindowTestAccess::m_vecLoadThreads(batch).size();
        for (const QChar c : path) {
            QTest::keyClicks(TavBatchWindowTestAccess::m_pSourceLineEdit(batch), QString(c));
            QCoreApplication::processEvents();
            ASSERT_FALSE(batch->IsLoading())
                << "listed at " << TavBatchWindowTestAccess::m_pSourceLineEdit(batch)->text().toStdString();
        }
        EXPECT_EQ(TavBatchWindowTestAccess::m_pSourceLineEdit(batch)->text(), path);
        EXPECT_EQ(looked.load(), 0);
        EXPECT_EQ(TavBatchWindowTestAccess::m_vecLoadThreads(batch).size(), loads);
    };
    typeListingNothing(dir.path());
    EXPECT_TRUE(TavBatchWindowTestAccess::m_strSourcePath(batch).isEmpty());
    EXPECT_EQ(TavBatchWindowTestAccess::m_pStatusLabel(batch)->text(), status);
    QTest::keyClick(TavBatchWindowTestAccess::m_pSourceLineEdit(batch), Qt::Key_Return);
    ASSERT_TRUE(WaitFor([this] { return !batch->IsLoading() && batch->ArePreviewsDone(); }, 30000));
    EXPECT_EQ(TavBatchWindowTestAccess::m_strSourcePath(batch), dir.path());
    EXPECT_EQ(SeriesTitles(*batch), (QStringList{"top", "below"}));
    EXPECT_GT(looked.load(), 0);
    // Return again, with nothing changed, lists nothing again.
    looked = 0;
    QTest::keyClick(TavBatchWindowTestAccess::m_pSourceLineEdit(batch), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_FALSE(batch->IsLoading());
    EXPECT_EQ(looked.load(), 0);

    // Typing another folder keeps the list shown until that folder is
    // chosen, here by leaving the field with Tab.
    TavBatchWindowTestAccess::m_pSourceLineEdit(batch)->selectAll();
    typeListingNothing(dir.path() + "/sub");
    EXPECT_EQ(TavBatchWindowTestAccess::m_strSourcePath(batch), dir.path());
    EXPECT_EQ(TavBatchWindowTestAccess::m_BatchExposureWidgets(batch).size(), 2);
    QTest::keyClick(TavBatchWindowTestAccess::m_pSourceLineEdit(batch), Qt::Key_Tab);
    ASSERT_TRUE(WaitFor([this] { return !batch->IsLoading() && batch->ArePreviewsDone(); }, 30000));
    EXPECT_EQ(TavBatchWindowTestAccess::m_strSourcePath(batch), dir.path() + "/sub");
    EXPECT_EQ(SeriesTitles(*batch), QStringList{"below"});
}

// A listing of a large tree runs beside the window, which keeps taking
// input, and the next choice of a folder stops it where it is: nothing of
// the first tree is loaded, and the window shows the second folder.
TEST_F(BatchWindowTest, TheNextChoiceStopsARunningListing)
{
    QTemporaryDir big, second;
    // A deep tree of many small files with picture names.
    int files = 0;
    for (int a = 0; a < 10; ++a)
        for (int b = 0; b < 10; ++b) {
            const QString folder = big.path() + QString("/a%1/b%2/c/d/e").arg(a).arg(b);
            ASSERT_TRUE(QDir().mkpath(folder));
            for (int f = 0; f < 200; ++f, ++files) {
                const int fd = ::open(QFile::encodeName(folder + QString("/p%1.jpg").arg(f)).constData(),
                                      O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
                ASSERT_GE(fd, 0);
                ASSERT_EQ(::write(fd, "x", 1), 1);
                ::close(fd);
            }
        }
    WriteJpeg(second.path() + "/chosen.jpg", 640, 520, 1);

    // The walk is held at its 500th entry until it is asked to stop.
    std::atomic<int> looked{0};
    std::atomic<bool> held{false}, released{false};
    const SHooksReset reset;
    TavBatchListThread::s_EntryHook = [&](const std::atomic<bool> &stop) {
        if (++looked != 500)
            return;
        held = true;
        QElapsedTimer t;
        t.start();
        while (!stop.load() && t.elapsed() < 20000)
            QThread::msleep(1);
        released = stop.load();
    };
    TavBatchWindow::s_ExistingDirectory = [&](QWidget *, const QString &, const QString &) { return second.path(); };
    Open(0, 0);
    TavBatchWindowTestAccess::m_pRecursiveCheckBox(batch)->setChecked(true);
    TavBatchWindowTestAccess::m_pSourceLineEdit(batch)->setText(big.path());
    ASSERT_TRUE(WaitFor([&] { return held.load(); }, 20000));
    // Meanwhile the window is the user's: keys reach it, and it says what
    // it is doing.
    QTest::keyClicks(TavBatchWindowTestAccess::m_pTargetLineEdit(batch), "/ziel");
    EXPECT_EQ(TavBatchWindowTestAccess::m_pTargetLineEdit(batch)->text(), QString("/ziel"));
    EXPECT_TRUE(batch->IsLoading());
    EXPECT_TRUE(TavBatchWindowTestAccess::m_vecLoadThreads(batch).isEmpty());
    EXPECT_EQ(TavBatchWindowTestAccess::m_pStatusLabel(batch)->text(),
              QString("Der Quellordner wird nach Dateien durchsucht."));

    TavBatchWindowTestAccess::selectSource(batch);
    EXPECT_TRUE(released.load()) << "the first walk was not asked to stop";
    EXPECT_EQ(looked.load(), 500) << "the first walk went on after it was stopped";
    EXPECT_LT(looked.load(), files);
    ASSERT_TRUE(WaitFor([this] { return !batch->IsLoading() && batch->ArePreviewsDone(); }, 30000));
    EXPECT_EQ(TavBatchWindowTestAccess::m_strSourcePath(batch), second.path());
    EXPECT_EQ(SeriesTitles(*batch), QStringList{"chosen"});
    EXPECT_EQ(TavBatchWindowTestAccess::m_pImagesGroupBox(batch)->title(), QString("Bilder: 1"));
    EXPECT_EQ(TavBatchWindowTestAccess::m_pStatusLabel(batch)->text(),
              QString("Bilder anpassen oder Berechnung starten"));
}

// Renaming copies the files under the mask; the series shown at the top is
// number 1, and an existing file is never overwritten.
TEST_F(BatchWindowTest, RenamingCopiesUnderTheMask)
{
    QTemporaryDir src, dst;
    WriteJpeg(src.path() + "/IMG_0003.jpg", 640, 520, 1);
    WriteJpeg(src.path() + "/IMG_0004.jpg", 640, 520, 2);
    Open(0, 0);
    List(src.path());
    ASSERT_EQ(SeriesTitles(*batch), (QStringList{"IMG_0004", "IMG_0003"}));
    WriteBytes(dst.path() + "/Name_002_01.jpg", "keep");
    TavBatchWindowTestAccess::m_pResortCheckBox(batch)->setChecked(true);
    TavBatchWindowTestAccess::m_pSubfolderCheckBox(batch)->setChecked(false);
    TavBatchWindowTestAccess::resortMaskDefaultButtonClicked(batch);
    TavBatchWindowTestAccess::m_pTargetLineEdit(batch)->setText(dst.path());
    batch->startBatchProcess();
    EXPECT_EQ(QDir(dst.path()).entryList(QDir::Files, QDir::Name), (QStringList{"Name_001_01.jpg", "Name_002_01.jpg"}));
    QFile kept(dst.path() + "/Name_002_01.jpg");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("keep"));
    EXPECT_TRUE(QFile::exists(src.path() + "/IMG_0003.jpg")); // originals stay
}

// 32-bit mode fuses each picture into a float image; ".tif32" is written as
// ".tif", and an existing ".tif" of that name is not overwritten.
TEST_F(BatchWindowTest, FloatRunWritesTif32AsTif)
{
    QTemporaryDir src, dst;
    WriteJpeg(src.path() + "/hdr.jpg", 640, 520, 4);
    WriteBytes(dst.path() + "/hdr.tif", "keep");
    Open(0, 1);
    List(src.path());
    TavBatchWindowTestAccess::m_pFormatComboBox(batch)->setCurrentIndex(2); // ".tif32"
    ASSERT_EQ(TavBatchWindowTestAccess::m_pFormatComboBox(batch)->currentData().toString(), QString(".tif32"));
    ASSERT_TRUE(Run(dst.path()));
    EXPECT_EQ(TavBatchWindowTestAccess::m_iLastRunSucceeded(batch), 1);
    EXPECT_EQ(QDir(dst.path()).entryList(QDir::Files, QDir::Name), (QStringList{"hdr.tif", "hdr_0.tif"}));
    FIBITMAP *out = FreeImage_Load(FIF_TIFF, QFile::encodeName(dst.path() + "/hdr_0.tif").constData(), 0);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(FreeImage_GetImageType(out), FIT_RGBF);
    EXPECT_EQ(FreeImage_GetWidth(out), 640u);
    // A real picture: finite, not flat.
    float lo = 1e30f, hi = -1e30f;
    bool finite = true;
    for (unsigned y = 0; y < FreeImage_GetHeight(out); y += 37) {
        const FIRGBF *row = reinterpret_cast<const FIRGBF *>(FreeImage_GetScanLine(out, int(y)));
        for (unsigned x = 0; x < FreeImage_GetWidth(out); x += 29) {
            finite = finite && std::isfinite(row[x].red) && std::isfinite(row[x].green) && std::isfinite(row[x].blue);
            lo = std::min(lo, row[x].green);
            hi = std::max(hi, row[x].green);
        }
    }
    EXPECT_TRUE(finite);
    EXPECT_GT(hi - lo, 0.1f);
    SharedPixels::Unload(out);
}

// The browser road: a double click on a preview closes the window with that
// series chosen, and the main window opens it as its document.
TEST_F(BatchWindowTest, BrowserOpensTheChosenSeries)
{
    QTemporaryDir src;
    WriteJpeg(src.path() + "/first.jpg", 640, 520, 1);
    WriteJpeg(src.path() + "/second.jpg", 700, 560, 2);
    Open(1, 0);
    List(src.path());
    ASSERT_EQ(SeriesTitles(*batch), (QStringList{"second", "first"}));
    // In the browser a series has no check box and its menu only opens it.
    TavBatchExposureWidget *second = TavBatchWindowTestAccess::m_BatchExposureWidgets(batch)[0];
    EXPECT_FALSE(second->isCheckable());
    QStringList entries;
    TavBatchWindow::s_RunMenu = [&entries](QMenu *menu) {
        for (QAction *a : menu->actions())
            if (!a->isSeparator())
                entries << a->text();
    };
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), second->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(second, &event);
    EXPECT_EQ(entries, QStringList{"Als Projekt öffnen"});
    TavBatchWindow::s_RunMenu = nullptr;

    second->m_pPreviewLabel->SigDoubleClicked();
    ASSERT_TRUE(WaitFor([this] { return !batch->isVisible(); }, 5000));
    ASSERT_EQ(TavBatchWindowTestAccess::m_vecOpenExposures(batch).size(), 1);
    EXPECT_TRUE(TavBatchWindowTestAccess::m_vecOpenExposures(batch)[0].sFilePath.endsWith("/second.jpg"));

    // The main window opens what the window chose once it has closed.
    const QString chosen = TavBatchWindowTestAccess::m_vecOpenExposures(batch)[0].sFilePath;
    TavMainWindow::s_RunToolWindow = [this, chosen](QDialog *) {
        SExposure e;
        e.sFilePath = chosen;
        TavBatchWindowTestAccess::m_vecOpenExposures(batch) = {e};
        return 0;
    };
    TavMainWindowTestAccess::exposureSeriesBrowseAct(main)->trigger();
    TavMainWindow::s_RunToolWindow = nullptr;
    ASSERT_NE(main->Document().ExposureSeries(), nullptr);
    ASSERT_NE(main->Document().ExposureSeries()->GetMaster(), nullptr);
    EXPECT_EQ(main->Document().ExposureSeries()->GetMaster()->m_sFilePath, chosen);
    EXPECT_TRUE(TavBatchWindowTestAccess::m_vecOpenExposures(batch).isEmpty());
}

// In batch mode a right click checks an unchecked series again and offers
// to deactivate or remove it.
TEST_F(BatchWindowTest, ContextMenuOfASeries)
{
    QTemporaryDir src;
    WriteJpeg(src.path() + "/one.jpg", 640, 520, 1);
    WriteJpeg(src.path() + "/two.jpg", 640, 520, 2);
    Open(0, 0);
    List(src.path());
    TavBatchExposureWidget *w = TavBatchWindowTestAccess::m_BatchExposureWidgets(batch)[0];
    w->setChecked(false);
    QList<QAction *> shown;
    TavBatchWindow::s_RunMenu = [&shown](QMenu *menu) {
        for (QAction *a : menu->actions())
            if (!a->isSeparator())
                shown << a;
    };
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), w->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(w, &event);
    TavBatchWindow::s_RunMenu = nullptr;
    EXPECT_TRUE(w->isChecked());
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[1]->text(), QString("Bild deaktivieren"));
    shown[2]->trigger(); // "Bild entfernen": the series leaves the run
    EXPECT_TRUE(w->isHidden());
    EXPECT_FALSE(w->isChecked());
    EXPECT_EQ(TavBatchWindowTestAccess::m_pImagesGroupBox(batch)->title(), QString("Bilder: 1"));
}

// A run started in the window closes the open document: its docks go with
// it and stay hidden while the window is shown and after it has closed.
TEST_F(BatchWindowTest, OpeningClosesTheDocumentAndItsDocks)
{
    QTemporaryDir src, dst;
    WriteJpeg(src.path() + "/doc.jpg", 640, 520, 1);
    main->show();
    TavMainWindowTestAccess::loadExposureLatitude(main, QStringList{src.path() + "/doc.jpg"}, true);
    ASSERT_NE(main->Document().ExposureSeries(), nullptr);
    bool docksDuring = true;
    TavMainWindow::s_RunToolWindow = [this, &docksDuring, &src, &dst](QDialog *w) {
        if (w != batch)
            return 0;
        batch->show();
        QCoreApplication::processEvents();
        List(src.path());
        EXPECT_TRUE(Run(dst.path()));
        QCoreApplication::processEvents();
        docksDuring = main->Parts().pExposureDock->isVisible() || main->Parts().pOperatorDock->isVisible();
        batch->close();
        return 0;
    };
    TavMainWindowTestAccess::batchProcessingAct(main)->trigger();
    TavMainWindow::s_RunToolWindow = nullptr;
    EXPECT_EQ(main->Document().ExposureSeries(), nullptr);
    EXPECT_FALSE(docksDuring);
    QCoreApplication::processEvents();
    EXPECT_FALSE(main->Parts().pExposureDock->isVisible());
    EXPECT_FALSE(main->Parts().pOperatorDock->isVisible());
}

// Ctrl+B shows the RAW development settings before the batch window: they
// say that they are the batch's, and the note goes with the window. Opened
// from the menu over a picture afterwards, the window says what it says
// there, not the batch's line.
TEST_F(BatchWindowTest, TheRawSettingsBeforeABatchSayTheyAreTheBatchs)
{
    TavRAWDevelopmentWindow *raw = g_pRAWDevelopment;
    ASSERT_NE(raw, nullptr);
    const QString batchLine = QStringLiteral("Diese Einstellungen gelten für die Bilder der Stapelverarbeitung.");
    // The texts of the RAW window's labels the user sees, and whether the
    // batch window came after it.
    QStringList said;
    bool batchShown = false, batchNote = false, pictureNote = true;
    TavMainWindow::s_RunToolWindow = [&](QDialog *w) {
        if (w == raw) {
            raw->show();
            QCoreApplication::processEvents();
            said.clear();
            for (const QLabel *l : raw->findChildren<QLabel *>())
                if (l->isVisible())
                    said << l->text();
            batchNote = raw->IsBatchNoteShown();
            pictureNote = raw->IsOpenPictureNoteShown();
            raw->hide();
        } else if (w == batch) {
            batchShown = true;
        }
        return 0;
    };
    TavMainWindowTestAccess::batchProcessingAct(main)->trigger();
    EXPECT_TRUE(batchShown);
    EXPECT_TRUE(said.contains(batchLine)) << said.join(" | ").toStdString();
    EXPECT_TRUE(batchNote);
    EXPECT_FALSE(pictureNote);
    EXPECT_FALSE(raw->IsBatchNoteShown()) << "the note stayed after the batch";

    QTemporaryDir src;
    WriteJpeg(src.path() + "/doc.jpg", 640, 520, 1);
    TavMainWindowTestAccess::loadExposureLatitude(main, QStringList{src.path() + "/doc.jpg"}, true);
    ASSERT_NE(main->Document().ExposureSeries(), nullptr);
    ((*main).*TavMainWindowTestAccess::rawDevelopmentActionClicked())();
    TavMainWindow::s_RunToolWindow = nullptr;
    EXPECT_FALSE(said.contains(batchLine)) << said.join(" | ").toStdString();
    EXPECT_TRUE(pictureNote);
    EXPECT_FALSE(batchNote);
    raw->done(QDialog::Accepted);
}

namespace {

// A 16-bit RGB PNG of w x h: ramps in three directions with a fine texture,
// so a tone change shows everywhere. `pixels` receives its values, top row
// first, R G B.
void WritePng16(const QString &path, int w, int h, int seed, std::vector<unsigned short> *pixels)
{
    FIBITMAP *bmp = FreeImage_AllocateT(FIT_RGB16, w, h);
    ASSERT_NE(bmp, nullptr);
    pixels->assign(std::size_t(w) * h * 3, 0);
    for (int y = 0; y < h; ++y) {
        auto *row = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(bmp, h - 1 - y));
        for (int x = 0; x < w; ++x) {
            const int texture = ((x / 2 + y / 2) & 1) ? 1500 : -1500;
            const unsigned short v[3] = {
                (unsigned short)std::clamp(4000 + x * 57000 / w + texture + seed * 900, 0, 65535),
                (unsigned short)std::clamp(6000 + y * 52000 / h - texture, 0, 65535),
                (unsigned short)std::clamp(60000 - (x + y) * 50000 / (w + h) + texture, 0, 65535)};
            row[x].red = v[0];
            row[x].green = v[1];
            row[x].blue = v[2];
            std::copy(v, v + 3, pixels->begin() + (std::ptrdiff_t(y) * w + x) * 3);
        }
    }
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, bmp, QFile::encodeName(path).constData(), PNG_DEFAULT)) << path.toStdString();
    SharedPixels::Unload(bmp);
}

// The pixels of a 16-bit RGB file, top row first; empty when it is no such file.
std::vector<unsigned short> ReadRgb16(const QString &path, int *w, int *h) { return mptest::ReadRgb16File(path, w, h); }

QByteArray FileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// "Helligkeit / Kontrast / Gamma" with set values: brightness 0.56 lifts by
// 0.12, contrast 0.62 stretches by 1.24 about mid-grey, gamma at its neutral
// 0.5; the mask curve all ones, so every pixel gets the whole change.
constexpr float kBrightness = 0.56f, kContrast = 0.62f;

SOperator BrightnessContrast()
{
    SOperator op(QStringLiteral("MP_calcPixelBasicTools"));
    for (float v : {kBrightness, kContrast, 0.5f}) {
        SParameter p(eSLIDER);
        p.pfValues[0] = v;
        op.vaParameters.append(p);
    }
    op.CompleteRows();
    return op;
}

// The plain formula of that change on one 16-bit value.
int BrightnessContrastFormula(unsigned short v)
{
    const double s = (kBrightness - 0.5) * 2.0, k = kContrast * 2.0;
    const double t = ((v / 65535.0 + s - 0.5) * k + 0.5);
    return int(std::lround(std::clamp(t, 0.0, 1.0) * 65535.0));
}

// The operator's kernel run by the kernel executor straight on a picture.
std::vector<unsigned short> RunKernelDirectly(const SOperator &op, std::vector<unsigned short> picture, int w, int h)
{
    std::unique_ptr<MP_Params> block(new MP_Params);
    std::memset(block.get(), 0, sizeof(MP_Params));
    block->loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanzConvRGB(&block->lumr, &block->lumg, &block->lumb);
    block->previewscalingfactor = 1.0f;
    block->kernel_exponent = MP_UI_GetKernelExponent();
    for (int r = 0; r < op.vaParameters.size() && r < MP_MAX_PARAMETER; ++r)
        std::memcpy(block->p[r], op.vaParameters[r].pfValues, sizeof(block->p[r]));
    auto *data = reinterpret_cast<float *>(picture.data());
    const int rc =
        OpenCLManager::getInstance()->executeKernel(op.strKernel.toLatin1().constData(), unsigned(w), unsigned(h), data,
                                                    data, 6, 6, block.get(), -1, 0.0f, 0.0f, true, true);
    EXPECT_EQ(rc, 0);
    return picture;
}

} // namespace

// The photographer's check of a batch: each result is the picture the main
// window saves for the same file with the same preset, and both are the
// brightness and contrast change itself, by the kernel run straight on the
// source and by its formula. Without the preset's run the results would be
// the sources, which neither comparison lets through.
TEST_F(BatchWindowTest, ResultsEqualTheSingleSaveAndTheOperator)
{
    QTemporaryDir src, dst, single;
    constexpr int kW = 620, kH = 540;
    std::vector<std::vector<unsigned short>> sources(2);
    for (int i = 0; i < 2; ++i)
        WritePng16(src.path() + QString("/tone_%1.png").arg(i), kW, kH, i, &sources[i]);

    TavPresetGroupBox *tile = ListWithFirstPreset(src.path(), 2);
    ASSERT_TRUE(tile != nullptr);
    const unsigned presetIndex = TavBatchWindowTestAccess::m_pPresetComboBox(batch)->currentData().toUInt();
    CPostProcessing stack;
    stack.m_veOperators.append(BrightnessContrast());
    *tile->m_pPostProcessing = stack;
    ASSERT_TRUE(WaitFor([this] { return batch->ArePreviewsDone(); }, 30000));
    ASSERT_TRUE(SelectFormat(".tiff"));
    ASSERT_TRUE(Run(dst.path()));
    ASSERT_EQ(TavBatchWindowTestAccess::m_iLastRunSucceeded(batch), 2);
    batch->close();

    // The same files and preset through the main window's save, at full
    // size as the batch works (out of preview mode); "No" to the question
    // whether to save the changed document before the next picture.
    const TavMessageBox::AnswerHook answer = TavMessageBox::SetAnswerHook([](const TavMessageBox &) { return false; });
    const bool previewMode = COptions::getInstance()->m_bPreviewMode;
    QString target;
    TavMainWindow::s_SaveResultFileName = [&target](QWidget *, const QString &, const QString &, const QString &,
                                                    QString *selected) {
        *selected = "TIFF 16-Bit (*.tiff)";
        return target;
    };
    for (int i = 0; i < 2; ++i) {
        TavMainWindowTestAccess::loadImage(main, src.path() + QString("/tone_%1.png").arg(i), true);
        ASSERT_NE(main->Document().ExposureSeries(), nullptr);
        tile = main->Parts().pPresetsDock->GetPresetGroupBox(presetIndex);
        ASSERT_TRUE(tile != nullptr && tile->m_pPostProcessing != nullptr);
        *tile->m_pPostProcessing = stack;
        main->previewModeToggled(false);
        main->updatePostProcessing(tile->m_pPostProcessing, tile, false);
        target = single.path() + QString("/tone_%1.tiff").arg(i);
        main->saveResultImage();
    }
    TavMainWindow::s_SaveResultFileName = nullptr;
    main->previewModeToggled(previewMode);
    TavMessageBox::SetAnswerHook(answer);

    int w = 0, h = 0;
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const std::vector<unsigned short> out = ReadRgb16(dst.path() + QString("/tone_%1.tiff").arg(i), &w, &h);
        ASSERT_EQ(out.size(), sources[i].size()) << "a 16-bit result of the source's size";
        EXPECT_EQ(w, kW);
        EXPECT_EQ(h, kH);
        const std::vector<unsigned short> saved = ReadRgb16(single.path() + QString("/tone_%1.tiff").arg(i), &w, &h);
        ASSERT_EQ(saved.size(), out.size()) << "the main window's file";
        EXPECT_TRUE(out == saved) << "the batch result equals the main window's save";
        const std::vector<unsigned short> direct = RunKernelDirectly(stack.m_veOperators[0], sources[i], kW, kH);
        std::size_t differentFromKernel = 0, offFormula = 0, changed = 0;
        for (std::size_t j = 0; j < out.size(); ++j) {
            differentFromKernel += out[j] != direct[j] ? 1 : 0;
            offFormula += std::abs(int(out[j]) - BrightnessContrastFormula(sources[i][j])) > 2 ? 1 : 0;
            changed += std::abs(int(out[j]) - int(sources[i][j])) > 1000 ? 1 : 0;
        }
        EXPECT_EQ(differentFromKernel, 0u);
        EXPECT_EQ(offFormula, 0u);
        EXPECT_GT(changed, out.size() / 2) << "a change far beyond rounding";
    }
    main->ReleaseDocument();
}

// A preset whose first operator finds its texture slot empty (a missing
// texture file) still gives every file: that step leaves the picture as it
// was, the preset's other operator runs, and nothing is counted as failed.
TEST_F(BatchWindowTest, OperatorWithAnEmptyTextureSlotStillGivesEveryFile)
{
    for (int slot = 0; slot < 1024; ++slot)
        MP_UI_FreeTextureData(slot);
    QTemporaryDir src, dst;
    constexpr int kW = 620, kH = 540;
    std::vector<std::vector<unsigned short>> sources(2);
    for (int i = 0; i < 2; ++i)
        WritePng16(src.path() + QString("/flag_%1.png").arg(i), kW, kH, i, &sources[i]);
    TavPresetGroupBox *tile = ListWithFirstPreset(src.path(), 2);
    ASSERT_TRUE(tile != nullptr);
    SOperator flags(QStringLiteral("MP_calcPixelFlags"));
    for (float v : {0.0f, 0.8f}) {
        SParameter p(eSLIDER);
        p.pfValues[0] = v;
        flags.vaParameters.append(p);
    }
    flags.CompleteRows();
    CPostProcessing stack;
    stack.m_veOperators.append(flags);
    stack.m_veOperators.append(BrightnessContrast());
    *tile->m_pPostProcessing = stack;
    ASSERT_TRUE(WaitFor([this] { return batch->ArePreviewsDone(); }, 30000));
    ASSERT_TRUE(SelectFormat(".tiff"));
    ASSERT_TRUE(Run(dst.path()));
    EXPECT_EQ(TavBatchWindowTestAccess::m_iLastRunSucceeded(batch), 2);
    EXPECT_EQ(TavBatchWindowTestAccess::m_iLastRunFailed(batch), 0);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        int w = 0, h = 0;
        const std::vector<unsigned short> out = ReadRgb16(dst.path() + QString("/flag_%1.tiff").arg(i), &w, &h);
        ASSERT_EQ(out.size(), sources[i].size());
        EXPECT_TRUE(out == RunKernelDirectly(stack.m_veOperators[1], sources[i], kW, kH));
    }
}

// A batch into its own source folder writes its results beside the sources
// under new names and leaves every source file as it was, byte for byte.
TEST_F(BatchWindowTest, TargetIsTheSourceFolder)
{
    QTemporaryDir src;
    for (int i = 0; i < 3; ++i)
        WriteJpeg(src.path() + QString("/same_%1.jpg").arg(i), 640, 520, i);
    std::vector<unsigned short> unused;
    WritePng16(src.path() + "/deep.png", 600, 500, 1, &unused);
    WriteBytes(src.path() + "/notes.txt", "kein Bild");
    QMap<QString, QByteArray> before;
    for (const QString &f : QDir(src.path()).entryList(QDir::Files))
        before.insert(f, FileBytes(src.path() + "/" + f));
    Open(0, 0);
    List(src.path());
    ASSERT_EQ(TavBatchWindowTestAccess::m_BatchExposureWidgets(batch).size(), 4);
    TavBatchWindowTestAccess::m_pFormatComboBox(batch)->setCurrentIndex(
        TavBatchWindowTestAccess::m_pFormatComboBox(batch)->findData(QString(".jpg")));
    ASSERT_TRUE(Run(src.path()));
    EXPECT_EQ(TavBatchWindowTestAccess::m_iLastRunSucceeded(batch), 4);
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        EXPECT_TRUE(FileBytes(src.path() + "/" + it.key()) == it.value()) << it.key().toStdString();
    EXPECT_EQ(QDir(src.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{"deep.jpg", "deep.png", "notes.txt", "same_0.jpg", "same_0_0.jpg", "same_1.jpg",
                           "same_1_0.jpg", "same_2.jpg", "same_2_0.jpg"}));
}

// With "Unterverzeichnisse einbeziehen" into the source folder itself: the
// results go into the target folder, the subfolder's as well, each under a
// name that overwrites no original nor result and is no twin of one in
// another letter case; every original stays as it was.
TEST_F(BatchWindowTest, ResultsOfASubfolderGoIntoTheTargetAndTakeNoNameOfAnother)
{
    QTemporaryDir src;
    const QString top = src.path();
    ASSERT_TRUE(QDir(top).mkdir("sub"));
    // Each source has a size of its own, so each result tells its source.
    WriteJpeg(top + "/21_coffee.jpg", 640, 520, 1);
    WriteJpeg(top + "/Astro.JPG", 656, 520, 2);
    WriteJpeg(top + "/sub/21_coffee.jpg", 672, 520, 3);
    WriteJpeg(top + "/sub/21_coffee_sub.jpg", 688, 520, 4);
    QMap<QString, QByteArray> before;
    for (const char *f : {"21_coffee.jpg", "Astro.JPG", "sub/21_coffee.jpg", "sub/21_coffee_sub.jpg"})
        before.insert(QString(f), FileBytes(top + "/" + f));
    Open(0, 0);
    TavBatchWindowTestAccess::m_pRecursiveCheckBox(batch)->setChecked(true);
    List(top);
    ASSERT_EQ(SeriesTitles(*batch), (QStringList{"21_coffee_sub", "21_coffee", "Astro", "21_coffee"}));
    ASSERT_TRUE(SelectFormat(".jpg"));
    ASSERT_TRUE(Run(top));
    EXPECT_EQ(TavBatchWindowTestAccess::m_iLastRunSucceeded(batch), 4);
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        EXPECT_TRUE(FileBytes(top + "/" + it.key()) == it.value()) << it.key().toStdString();
    EXPECT_EQ(QDir(top + "/sub").entryList(QDir::Files, QDir::Name),
              (QStringList{"21_coffee.jpg", "21_coffee_sub.jpg"}));
    // The series at the top of the window first: the top folder's
    // 21_coffee, Astro, then the subfolder's two.
    const struct {
        const char *name;
        unsigned width;
    } results[] = {
        {"21_coffee_0.jpg", 640}, {"Astro_0.jpg", 656}, {"21_coffee_1.jpg", 672}, {"21_coffee_sub.jpg", 688}};
    QStringList expected{"21_coffee.jpg", "Astro.JPG"};
    for (const auto &r : results) {
        expected << r.name;
        FIBITMAP *out = FreeImage_Load(FIF_JPEG, QFile::encodeName(top + "/" + r.name).constData(), 0);
        ASSERT_NE(out, nullptr) << r.name;
        EXPECT_EQ(FreeImage_GetWidth(out), r.width) << r.name;
        SharedPixels::Unload(out);
    }
    expected.sort();
    EXPECT_EQ(QDir(top).entryList(QDir::Files, QDir::Name), expected);
}

// Fifteen files: twelve good photos, four of them with a side below 500
// pixels, a cut-off JPEG, an empty .jpg and a text named .png. The report
// accounts for every one: eight written, three failed, four skipped, each
// by name.
TEST_F(BatchWindowTest, EveryFileOfTheFolderIsAccountedFor)
{
    QTemporaryDir src, dst;
    for (int i = 0; i < 8; ++i)
        WriteJpeg(src.path() + QString("/good_%1.jpg").arg(i), 640, 520, i);
    const struct {
        const char *name;
        int w, h;
    } small[] = {
        {"small_a.jpg", 499, 800}, {"small_b.jpg", 800, 499}, {"small_c.jpg", 320, 240}, {"small_d.jpg", 500, 420}};
    for (const auto &s : small)
        WriteJpeg(src.path() + "/" + s.name, s.w, s.h, 3);
    const QByteArray whole = FileBytes(src.path() + "/good_0.jpg");
    WriteBytes(src.path() + "/cut.jpg", whole.left(whole.size() / 3));
    WriteBytes(src.path() + "/empty.jpg", QByteArray());
    WriteBytes(src.path() + "/text.png", "Das ist kein Bild.\n");
    ASSERT_EQ(QDir(src.path()).entryList(QDir::Files).size(), 15);

    // The progress window as the user sees it: a run that ends with an error
    // waits for "Fortfahren" under its red line.
    TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceAlways);
    int waits = 0;
    QString log;
    const TavProgressThread::ContinueHook previous =
        TavProgressThread::SetContinueHook([&](const QString &, const QString &text) {
            ++waits;
            log = text;
            return true;
        });
    Open(0, 0);
    List(src.path());
    ASSERT_EQ(TavBatchWindowTestAccess::m_BatchExposureWidgets(batch).size(), 8);
    const QString tooSmall = ": Bild kleiner als 500 × 500 Pixel, übersprungen";
    const std::string reasons = QStringList{QString("cut.jpg: Die Datei ist abgeschnitten. (640 x 520)"),
                                            QString("empty.jpg: Die Datei ist leer."),
                                            "small_a.jpg" + tooSmall,
                                            "small_b.jpg" + tooSmall,
                                            "small_c.jpg" + tooSmall,
                                            "small_d.jpg" + tooSmall,
                                            QString("text.png: Die Datei ist kein Bild.")}
                                    .join("\n")
                                    .toStdString();
    EXPECT_EQ(SortedLines(TavBatchWindowTestAccess::m_pStatusLabel(batch)->toolTip()), reasons);
    TavBatchWindowTestAccess::m_pFormatComboBox(batch)->setCurrentIndex(
        TavBatchWindowTestAccess::m_pFormatComboBox(batch)->findData(QString(".jpg")));
    const bool ran = Run(dst.path());
    TavProgressThread::SetContinueHook(previous);
    TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceNever);
    ASSERT_TRUE(ran);
    EXPECT_EQ(waits, 0) << "a good run ended as an error:\n" << log.toStdString();
    // Every good file is written and every other one named as skipped: a
    // good run, no failure.
    EXPECT_EQ(TavBatchWindowTestAccess::m_iLastRunSucceeded(batch), 8);
    EXPECT_EQ(TavBatchWindowTestAccess::m_iLastRunFailed(batch), 0);
    EXPECT_EQ(TavBatchWindowTestAccess::m_iLastRunSkipped(batch), 7);
    QStringList skipped = TavBatchWindowTestAccess::m_lstLastRunSkipped(batch);
    skipped.sort();
    EXPECT_TRUE(TavBatchWindowTestAccess::m_lstLastRunFailed(batch).isEmpty());
    EXPECT_EQ(skipped, (QStringList{"cut.jpg", "empty.jpg", "small_a.jpg", "small_b.jpg", "small_c.jpg", "small_d.jpg",
                                    "text.png"}));
    EXPECT_FALSE(TavBatchWindowTestAccess::m_bLastRunCancelled(batch));
    // After the run every skipped file is still named, each with the reason
    // the main window gives for it: empty, cut off and no picture apart.
    EXPECT_TRUE(TavBatchWindowTestAccess::m_pStatusLabel(batch)->text().startsWith(
        "Stapelverarbeitung beendet: 8 gespeichert, 0 fehlgeschlagen, 7 übersprungen \u2013 Übersprungen: "))
        << TavBatchWindowTestAccess::m_pStatusLabel(batch)->text().toStdString();
    EXPECT_EQ(SortedLines(TavBatchWindowTestAccess::m_pStatusLabel(batch)->toolTip()), reasons);
    EXPECT_EQ(QDir(dst.path()).entryList(QDir::Files).size(), 8);
}

// Centred on a main window placed low on the screen, the window would run
// past the screen's bottom: it is moved up into the free area, with room
// for the title bar the window manager adds.
TEST_F(BatchWindowTest, WindowFitsTheScreen)
{
    const QScreen *screen = main->screen() ? main->screen() : QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect free = screen->availableGeometry();
    main->setGeometry(free.left(), free.top() + free.height() / 2, free.width(), free.height() / 2);
    Open(0, 0);
    QCoreApplication::processEvents();
    const QRect frame = batch->frameGeometry();
    const int decoration = frame.height() > batch->height() ? 0 : 48;
    EXPECT_GE(frame.top(), free.top());
    EXPECT_LE(frame.top() + frame.height() + decoration, free.top() + free.height())
        << "frame " << frame.y() << " + " << frame.height() << " on a screen of " << free.height();
    EXPECT_GE(frame.left(), free.left());
    if (frame.width() <= free.width()) { // the test screen may be narrower than the window
        EXPECT_LE(frame.left() + frame.width(), free.left() + free.width());
    }
}

namespace {

// The written files of a folder by name, hidden ones (a writer's temporary
// file) included.
QMap<QString, QByteArray> FolderBytes(const QString &folder)
{
    QMap<QString, QByteArray> files;
    for (const QString &f : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
        files.insert(f, FileBytes(folder + "/" + f));
    return files;
}

} // namespace

// The run works as a pipeline (the next series is calculated while the last
// one is written, and its file read while the one before is calculated).
// Each result is byte for byte the file a run of that one file alone writes;
// a file that breaks after the listing fails in its turn and a small one is
// skipped, both named in the report; two series of one title get two names.
// A cancel in the middle of the run leaves only whole files, each again
// equal to its file alone, and the report accounts for every series.
TEST_F(BatchWindowTest, OverlappedRunWritesWhatEachFileAloneWrites)
{
    QTemporaryDir src, dst, alone;
    const struct {
        const char *name;
        int w, h;
    } photos[] = {
        {"a_first.jpg", 1400, 1000}, {"b_second.jpg", 1200, 900}, {"tone.jpg", 1000, 1100}, {"z_last.jpg", 1300, 800}};
    int seed = 0;
    for (const auto &p : photos)
        WriteJpeg(src.path() + "/" + p.name, p.w, p.h, ++seed);
    std::vector<unsigned short> unused;
    WritePng16(src.path() + "/tone.png", 900, 700, 2, &unused); // the title "tone" a second time
    WriteJpeg(src.path() + "/m_broken.jpg", 800, 600, 7);
    WriteJpeg(src.path() + "/s_small.jpg", 320, 240, 8);
    const QStringList good{"a_first.jpg", "b_second.jpg", "tone.jpg", "tone.png", "z_last.jpg"};

    const auto runFolder = [this](const QString &folder, const QString &target) {
        Open(0, 0);
        List(folder);
        TavBatchWindowTestAccess::m_pSharpenComboBox(batch)->setCurrentIndex(2);
        EXPECT_TRUE(WaitFor([this] { return batch->ArePreviewsDone(); }, 30000));
        TavBatchWindowTestAccess::m_pFormatComboBox(batch)->setCurrentIndex(
            TavBatchWindowTestAccess::m_pFormatComboBox(batch)->findData(QString(".jpg")));
    };

    // Each good file alone, one run per file: no series beside it.
    QMap<QString, QByteArray> single; // source name -> the bytes its run wrote
    for (const QString &f : good) {
        const QString folder = alone.path() + "/in_" + f, target = alone.path() + "/out_" + f;
        QDir().mkpath(folder);
        QDir().mkpath(target);
        ASSERT_TRUE(QFile::copy(src.path() + "/" + f, folder + "/" + f));
        runFolder(folder, target);
        ASSERT_TRUE(Run(target));
        const QMap<QString, QByteArray> out = FolderBytes(target);
        ASSERT_EQ(out.size(), 1) << f.toStdString();
        single.insert(f, out.first());
        batch->close();
    }

    // The whole folder in one run; m_broken.jpg breaks after the listing.
    runFolder(src.path(), QString());
    ASSERT_EQ(TavBatchWindowTestAccess::m_BatchExposureWidgets(batch).size(), 6);
    WriteBytes(src.path() + "/m_broken.jpg", QByteArray("\xFF\xD8\xFF\xE0 not really a jpeg", 24));
    ASSERT_TRUE(Run(dst.path()));
    EXPECT_EQ(TavBatchWindowTestAccess::m_iLastRunSucceeded(batch), 5);
    EXPECT_EQ(TavBatchWindowTestAccess::m_iLastRunFailed(batch), 1);
    EXPECT_EQ(TavBatchWindowTestAccess::m_lstLastRunFailed(batch), QStringList{"m_broken"});
    EXPECT_EQ(TavBatchWindowTestAccess::m_lstLastRunSkipped(batch), QStringList{"s_small.jpg"});
    EXPECT_EQ(TavBatchWindowTestAccess::m_pStatusLabel(batch)->text().toStdString(),
              "Stapelverarbeitung beendet: 5 gespeichert, 1 fehlgeschlagen, 1 übersprungen \u2013 Übersprungen: "
              "s_small.jpg");
    const QMap<QString, QByteArray> written = FolderBytes(dst.path());
    EXPECT_EQ(written.keys().join(", ").toStdString(), "a_first.jpg, b_second.jpg, tone.jpg, tone_0.jpg, z_last.jpg");
    // Every result is the file alone of exactly one good source.
    QStringList matched;
    for (auto it = written.cbegin(); it != written.cend(); ++it) {
        QStringList sources;
        for (auto s = single.cbegin(); s != single.cend(); ++s)
            if (s.value() == it.value())
                sources << s.key();
        EXPECT_EQ(sources.size(), 1) << it.key().toStdString() << " equals the file alone of "
                                     << sources.join(", ").toStdString();
        matched << sources;
    }
    matched.sort();
    EXPECT_EQ(matched.join(", ").toStdString(), good.join(", ").toStdString());
    batch->close();

    // A cancel once the first result is on the disk; m_broken.jpg is now
    // unreadable at the listing already, skipped from the run's start.
    QTemporaryDir cancelled;
    runFolder(src.path(), QString());
    ASSERT_EQ(TavBatchWindowTestAccess::m_BatchExposureWidgets(batch).size(), 5);
    TavBatchWindowTestAccess::m_pTargetLineEdit(batch)->setText(cancelled.path());
    TavBatchWindowTestAccess::startClicked(batch);
    ASSERT_TRUE(batch->IsProcessing());
    ASSERT_TRUE(WaitFor(
        [this, &cancelled] {
            if (!QDir(cancelled.path()).entryList(QDir::Files).isEmpty())
                TavBatchWindowTestAccess::progressCancelRequested(batch);
            return !batch->IsProcessing();
        },
        120000));
    EXPECT_TRUE(TavBatchWindowTestAccess::m_bLastRunCancelled(batch));
    const QMap<QString, QByteArray> kept = FolderBytes(cancelled.path());
    EXPECT_GE(kept.size(), 1);
    EXPECT_LT(kept.size(), 5) << "the cancel stopped the run";
    EXPECT_EQ(TavBatchWindowTestAccess::m_iLastRunSucceeded(batch), kept.size());
    EXPECT_EQ(TavBatchWindowTestAccess::m_iLastRunFailed(batch), 0);
    EXPECT_GE(TavBatchWindowTestAccess::m_iLastRunNotProcessed(batch), 1);
    EXPECT_EQ(TavBatchWindowTestAccess::m_iLastRunSucceeded(batch) +
                  TavBatchWindowTestAccess::m_iLastRunNotProcessed(batch),
              5);
    for (auto it = kept.cbegin(); it != kept.cend(); ++it)
        EXPECT_TRUE(std::find(single.cbegin(), single.cend(), it.value()) != single.cend())
            << it.key().toStdString() << " is a whole result";
    EXPECT_TRUE(TavBatchWindowTestAccess::m_pStatusLabel(batch)->text().startsWith(
        QString("Stapelverarbeitung abgebrochen: %1 gespeichert, 0 fehlgeschlagen, 2 übersprungen, %2 nicht bearbeitet "
                "\u2013 Übersprungen: ")
            .arg(TavBatchWindowTestAccess::m_iLastRunSucceeded(batch))
            .arg(TavBatchWindowTestAccess::m_iLastRunNotProcessed(batch))))
        << TavBatchWindowTestAccess::m_pStatusLabel(batch)->text().toStdString();
}

// A disk that fills up while one result is written: that series fails in its
// turn with its name in the report, no temporary or half file is left, a file
// of the same name that was in the target folder before keeps its bytes, and
// the series after it are written whole, each equal to a run without the
// failure.
TEST_F(BatchWindowTest, AFullDiskFailsOneSeriesAndKeepsEveryOtherFileWhole)
{
    QTemporaryDir src, clean, full;
    for (int i = 0; i < 4; ++i)
        WriteJpeg(src.path() + QString("/d_%1.jpg").arg(i), 900 + 40 * i, 700, i);
    const QByteArray before("a photo the user already had");
    WriteBytes(full.path() + "/d_1.jpg", before);

    QString report;
    const auto run = [this, &src, &report](const QString &target) {
        Open(0, 0);
        List(src.path());
        TavBatchWindowTestAccess::m_pFormatComboBox(batch)->setCurrentIndex(
            TavBatchWindowTestAccess::m_pFormatComboBox(batch)->findData(QString(".jpg")));
        const bool done = Run(target);
        report = TavBatchWindowTestAccess::m_pStatusLabel(batch)->text();
        batch->close();
        return done;
    };
    ASSERT_TRUE(run(clean.path()));
    const QMap<QString, QByteArray> expected = FolderBytes(clean.path());
    ASSERT_EQ(expected.keys().join(", ").toStdString(), "d_0.jpg, d_1.jpg, d_2.jpg, d_3.jpg");

    // Every write into a file of the series d_2 finds the disk full, part
    // way through its bytes.
    std::atomic<int> refused{0};
    CSafeFileWriter::s_Write = [&refused](int fd, const void *data, size_t size) -> ssize_t {
        const QString path = QFile::symLinkTarget(QString("/proc/self/fd/%1").arg(fd));
        if (QFileInfo(path).fileName().contains("d_2")) {
            ++refused;
            errno = ENOSPC;
            return -1;
        }
        return ::write(fd, data, size);
    };
    const bool done = run(full.path());
    CSafeFileWriter::s_Write = nullptr;
    ASSERT_TRUE(done);
    EXPECT_GE(refused.load(), 1);

    EXPECT_EQ(TavBatchWindowTestAccess::m_iLastRunSucceeded(batch), 3);
    EXPECT_EQ(TavBatchWindowTestAccess::m_iLastRunFailed(batch), 1);
    EXPECT_EQ(TavBatchWindowTestAccess::m_lstLastRunFailed(batch), QStringList{"d_2"});
    EXPECT_EQ(report.toStdString(), "Stapelverarbeitung beendet: 3 gespeichert, 1 fehlgeschlagen, 0 übersprungen");
    const QMap<QString, QByteArray> written = FolderBytes(full.path());
    // The file the user had keeps its name and bytes; d_1's result takes the
    // next free name; d_2 left nothing, not even a temporary file.
    EXPECT_EQ(written.keys().join(", ").toStdString(), "d_0.jpg, d_1.jpg, d_1_0.jpg, d_3.jpg");
    EXPECT_EQ(written.value("d_1.jpg"), before);
    EXPECT_EQ(written.value("d_0.jpg"), expected.value("d_0.jpg"));
    EXPECT_EQ(written.value("d_1_0.jpg"), expected.value("d_1.jpg"));
    EXPECT_EQ(written.value("d_3.jpg"), expected.value("d_3.jpg"));
}

// A light source chosen in the RAW development window develops the
// document's pictures; a batch reads its JPEGs as they are. A flat photo of
// mean 119/102/95, run through a preset without operators, is saved with
// the colour it has, with "Glühbirne 60 Watt" chosen and white balance on.
TEST_F(BatchWindowTest, ALightSourceChosenForRawDoesNotTintTheBatch)
{
    QTemporaryDir src, dst;
    const int kW = 640, kH = 520;
    const QString photo = src.path() + "/flat.jpg";
    {
        FIBITMAP *bmp = FreeImage_Allocate(kW, kH, 24);
        ASSERT_NE(bmp, nullptr);
        for (int y = 0; y < kH; ++y) {
            BYTE *row = FreeImage_GetScanLine(bmp, y);
            for (int x = 0; x < kW; ++x) {
                row[3 * x + FI_RGBA_RED] = 119;
                row[3 * x + FI_RGBA_GREEN] = 102;
                row[3 * x + FI_RGBA_BLUE] = 95;
            }
        }
        ASSERT_TRUE(FreeImage_Save(FIF_JPEG, bmp, QFile::encodeName(photo).constData(), 95));
        SharedPixels::Unload(bmp);
    }
    auto mean = [](const QString &path, double *rgb) {
        FIBITMAP *b = FreeImage_Load(FIF_JPEG, QFile::encodeName(path).constData(), 0);
        ASSERT_NE(b, nullptr) << path.toStdString();
        const unsigned w = FreeImage_GetWidth(b), h = FreeImage_GetHeight(b);
        double sum[3] = {0, 0, 0};
        for (unsigned y = 0; y < h; ++y) {
            const BYTE *row = FreeImage_GetScanLine(b, int(y));
            for (unsigned x = 0; x < w; ++x) {
                sum[0] += row[3 * x + FI_RGBA_RED];
                sum[1] += row[3 * x + FI_RGBA_GREEN];
                sum[2] += row[3 * x + FI_RGBA_BLUE];
            }
        }
        for (int c = 0; c < 3; ++c)
            rgb[c] = sum[c] / double(w * h);
        SharedPixels::Unload(b);
    };
    double in[3];
    mean(photo, in);

    ASSERT_NE(g_pRAWDevelopment, nullptr);
    TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceGroupBox(g_pRAWDevelopment)->setChecked(true);
    TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceListWidget(g_pRAWDevelopment)
        ->setCurrentRow(2); // "Glühbirne 60 Watt", 2680 K
    g_pRAWDevelopment->PublishSettings();
    ASSERT_TRUE(Helper::RawSettings().bWhiteBalance);
    ASSERT_GT(Helper::RawSettings().fWhiteBalanceTemperature, 2000.0f);

    Open(0, 0);
    List(src.path());
    ASSERT_EQ(TavBatchWindowTestAccess::m_BatchExposureWidgets(batch).size(), 1);
    TavBatchWindowTestAccess::m_pPresetComboBox(batch)->setCurrentIndex(0);
    TavPresetGroupBox *tile = main->Parts().pPresetsDock->GetPresetGroupBox(
        TavBatchWindowTestAccess::m_pPresetComboBox(batch)->currentData().toUInt());
    ASSERT_TRUE(tile != nullptr && tile->m_pPostProcessing != nullptr);
    *tile->m_pPostProcessing = CPostProcessing();
    ASSERT_TRUE(WaitFor([this] { return batch->ArePreviewsDone(); }, 30000));
    const int jpeg = TavBatchWindowTestAccess::m_pFormatComboBox(batch)->findData(QString(".jpg"));
    ASSERT_GE(jpeg, 0);
    TavBatchWindowTestAccess::m_pFormatComboBox(batch)->setCurrentIndex(jpeg);
    ASSERT_TRUE(Run(dst.path()));
    ASSERT_EQ(TavBatchWindowTestAccess::m_iLastRunSucceeded(batch), 1);

    double out[3];
    mean(dst.path() + "/flat.jpg", out);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(out[c], in[c], 3.0) << "channel " << c << ": " << in[0] << "/" << in[1] << "/" << in[2]
                                        << " saved as " << out[0] << "/" << out[1] << "/" << out[2];
    TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceGroupBox(g_pRAWDevelopment)->setChecked(false);
    g_pRAWDevelopment->PublishSettings();
}

// The window's own Cancel button stops a running batch, as the progress
// window's does, also while the progress window is up, and leaves the
// window open; a cancel the user asked for ends the run without the error
// line and its wait for "Fortfahren".
TEST_F(BatchWindowTest, TheWindowsCancelStopsTheRunWithoutAnError)
{
    QTemporaryDir src, dst;
    for (int i = 0; i < 4; ++i)
        WriteJpeg(src.path() + QString("/k_%1.jpg").arg(i), 1600, 1200, i);
    TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceAlways);
    int waits = 0;
    QString log;
    const TavProgressThread::ContinueHook previous =
        TavProgressThread::SetContinueHook([&](const QString &, const QString &text) {
            ++waits;
            log = text;
            return true;
        });
    Open(0, 0);
    List(src.path());
    ASSERT_EQ(TavBatchWindowTestAccess::m_BatchExposureWidgets(batch).size(), 4);
    TavBatchWindowTestAccess::m_pTargetLineEdit(batch)->setText(dst.path());
    TavBatchWindowTestAccess::startClicked(batch);
    ASSERT_TRUE(batch->IsProcessing());
    EXPECT_TRUE(TavBatchWindowTestAccess::m_pCancelButton(batch)->isEnabled())
        << "the window's cancel works while the run lasts";
    ASSERT_TRUE(WaitFor([this] {
        TavProgressWindow *w = TavBatchWindowTestAccess::m_pProgressThread(batch)
                                   ? TavBatchWindowTestAccess::m_pProgressThread(batch)->Window()
                                   : nullptr;
        return w && w->isVisible();
    })) << "the progress window is not up";
    // Clicked as the user clicks it, through the window system, which gives
    // no input to a window that a modal progress window blocks.
    ASSERT_NE(batch->windowHandle(), nullptr);
    QTest::mouseClick(batch->windowHandle(), Qt::LeftButton, {},
                      TavBatchWindowTestAccess::m_pCancelButton(batch)->mapTo(
                          batch, TavBatchWindowTestAccess::m_pCancelButton(batch)->rect().center()));
    EXPECT_TRUE(TavBatchWindowTestAccess::m_bCancelRequested(batch).load())
        << "the click did not reach the window under the progress window";
    EXPECT_TRUE(batch->isVisible()) << "cancelling the run does not close the window under it";
    ASSERT_TRUE(WaitFor([this] { return !batch->IsProcessing(); }, 60000));
    TavProgressThread::SetContinueHook(previous);
    TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceNever);

    EXPECT_TRUE(TavBatchWindowTestAccess::m_bLastRunCancelled(batch));
    EXPECT_LT(TavBatchWindowTestAccess::m_iLastRunSucceeded(batch), 4);
    EXPECT_EQ(waits, 0) << log.toStdString();
    EXPECT_TRUE(batch->isVisible());
}

namespace {

// The main window's services with every picture decode counted: the size
// of each bitmap with pixels that a load gave, by file name.
struct SDecodeRecorder : Helper::IMainWindowServices {
    explicit SDecodeRecorder(Helper::IMainWindowServices *inner) : inner(inner) {}
    int MT_SaveDataBuffer(int n, QString *p, unsigned char **b, int *w, int *h, int *c) override
    {
        return inner->MT_SaveDataBuffer(n, p, b, w, h, c);
    }
    int MT_LoadDataBuffer(int n, QString *p, unsigned char **b, int *w, int *h, int *c) override
    {
        return inner->MT_LoadDataBuffer(n, p, b, w, h, c);
    }
    int GetProjectSaveMode() const override { return inner->GetProjectSaveMode(); }
    FIBITMAP *LoadImageToFiBitmap(const QString &path, float *value) override
    {
        return inner->LoadImageToFiBitmap(path, value);
    }
    int MP_FreeImage_GetFileType(const QString &path, int size) override
    {
        return inner->MP_FreeImage_GetFileType(path, size);
    }
    int MP_FreeImage_GetFIFFromFilename(const QString &path) override
    {
        return inner->MP_FreeImage_GetFIFFromFilename(path);
    }
    FIBITMAP *MP_FreeImage_Load(int format, const QString &path, int flags) override
    {
        FIBITMAP *b = inner->MP_FreeImage_Load(format, path, flags);
        if (b != nullptr && FreeImage_HasPixels(b)) {
            QMutexLocker lock(&mutex);
            decoded[QFileInfo(path).fileName()] << QSize(int(FreeImage_GetWidth(b)), int(FreeImage_GetHeight(b)));
        }
        return b;
    }
    FIBITMAP *RotateFreeImageByExifOrientation(FIBITMAP *b) override
    {
        return inner->RotateFreeImageByExifOrientation(b);
    }
    QPixmap CreatePixmap(const QImage &image) override { return inner->CreatePixmap(image); }
    QString GetPluginMode() const override { return inner->GetPluginMode(); }
    void HandleStatisticValue(const QString &k, int v) override { inner->HandleStatisticValue(k, v); }
    void OnMergeRun() override { inner->OnMergeRun(); }
    void FitToScreenOnFirstCalculation() override { inner->FitToScreenOnFirstCalculation(); }
    void UpdateCompareWindowIfVisible() override { inner->UpdateCompareWindowIfVisible(); }
    void SetLuminanceRGBBySliderValues() override { inner->SetLuminanceRGBBySliderValues(); }
    void CriticalMessage(const QString &t, const QString &m) override { inner->CriticalMessage(t, m); }

    Helper::IMainWindowServices *inner;
    QMutex mutex;
    QMap<QString, QList<QSize>> decoded;
};

// A w x h bitmap whose top-left quarter (counted from the top) is red and
// the rest dark blue, with a little ramp so the JPEG is no flat field.
FIBITMAP *QuarterPicture(int w, int h)
{
    FIBITMAP *bmp = FreeImage_Allocate(w, h, 24);
    for (int y = 0; y < h; ++y) {
        BYTE *row = FreeImage_GetScanLine(bmp, h - 1 - y); // FreeImage's rows run bottom-up
        for (int x = 0; x < w; ++x) {
            const bool red = x < w / 2 && y < h / 2;
            row[3 * x + FI_RGBA_RED] = BYTE(red ? 220 : 20 + (x * 30 / w));
            row[3 * x + FI_RGBA_GREEN] = BYTE(30 + y * 30 / h);
            row[3 * x + FI_RGBA_BLUE] = BYTE(red ? 30 : 120);
        }
    }
    return bmp;
}

// Mean red minus blue over a quarter of an RGB48 preview (top row first).
double RedOverBlue(const unsigned short *rgb, unsigned w, unsigned h, bool right, bool bottom)
{
    double sum = 0.0;
    std::size_t n = 0;
    for (unsigned y = bottom ? h / 2 + h / 8 : h / 8; y < (bottom ? h - h / 8 : h / 2 - h / 8); ++y)
        for (unsigned x = right ? w / 2 + w / 8 : w / 8; x < (right ? w - w / 8 : w / 2 - w / 8); ++x) {
            const unsigned short *p = rgb + (std::size_t(y) * w + x) * 3;
            sum += double(p[0]) - double(p[2]);
            ++n;
        }
    return n > 0 ? sum / double(n) / 65535.0 : 0.0;
}

} // namespace

// Listing a folder decodes no picture at full size: a JPEG is read at the
// reduced size its decoder scales to, yet the series know the picture's
// true, upright size, their previews match those of a full decode (turned
// as the EXIF orientation says), the order and the series are those of the
// files, a cut-off file is still named and counted, and the run writes
// every picture at its full size.
TEST_F(BatchWindowTest, ListingDecodesNoPictureAtFullSize)
{
    QTemporaryDir src, dst;
    const int w = 2400, h = 1600;
    for (int i = 0; i < 3; ++i)
        WriteJpeg(src.path() + QString("/p%1.jpg").arg(i), w, h, i);
    FIBITMAP *quarter = QuarterPicture(w, h);
    loadtest::SExifFields upright, turned;
    upright.orientation = 1;
    turned.orientation = 6; // shown a quarter turn clockwise
    loadtest::SaveJpegWithExif(quarter, upright, src, "q_upright.jpg");
    loadtest::SaveJpegWithExif(quarter, turned, src, "q_turned.jpg");
    SharedPixels::Unload(quarter);
    QFile::remove(src.path() + "/q_upright.jpg.plain.jpg"); // the helper's plain JPEG beside each
    QFile::remove(src.path() + "/q_turned.jpg.plain.jpg");
    WriteJpeg(src.path() + "/small.jpg", 640, 520, 5); // too small to be reduced: read as it is
    const QByteArray whole = FileBytes(src.path() + "/p0.jpg");
    WriteBytes(src.path() + "/cut.jpg", whole.left(whole.size() / 2));

    Helper::IMainWindowServices *previous = Helper::MainWindowServices();
    ASSERT_NE(previous, nullptr);
    SDecodeRecorder recorder(previous);
    Helper::SetMainWindowServices(&recorder);
    Open(0, 0);
    const int starts = DecodeChild::DecoderStarts();
    List(src.path());
    Helper::SetMainWindowServices(previous);
    // One decoding process per file listed, header read included.
    EXPECT_LE(DecodeChild::DecoderStarts() - starts, 7);

    // Every big JPEG was decoded once, at a quarter of its pixels at most.
    for (const char *name : {"p0.jpg", "p1.jpg", "p2.jpg", "q_upright.jpg", "q_turned.jpg"}) {
        const QList<QSize> sizes = recorder.decoded.value(name);
        ASSERT_EQ(sizes.size(), 1) << name;
        EXPECT_LE(qint64(sizes[0].width()) * sizes[0].height(), qint64(w) * h / 4) << name;
        EXPECT_GE(sizes[0].width(), 2 * 388) << name << ": at least twice the preview";
    }
    EXPECT_EQ(recorder.decoded.value("small.jpg"), (QList<QSize>{QSize(640, 520)}));
    EXPECT_TRUE(recorder.decoded.value("cut.jpg").isEmpty());

    // The series in the order of the files, named as before, each with the
    // picture's own size and the preview of that size.
    ASSERT_EQ(SeriesTitles(*batch), (QStringList{"small", "q_upright", "q_turned", "p2", "p1", "p0"}));
    EXPECT_EQ(TavBatchWindowTestAccess::m_lstUnreadableFiles(batch), (QStringList{src.path() + "/cut.jpg"}));
    QMap<QString, CExposure *> exposures;
    for (TavBatchExposureWidget *s : TavBatchWindowTestAccess::m_BatchExposureWidgets(batch)) {
        ASSERT_EQ(s->NumExposures(), 1);
        exposures[s->title()] = s->m_pBatchSeries->GetExposures()[0];
        EXPECT_FALSE(s->m_pPreviewLabel->pixmap().isNull()) << s->title().toStdString();
        // Nor a merged picture of the series at full size: the list shows
        // its preview alone (kept per series, it made the listing's memory
        // grow by a full picture per file).
        EXPECT_EQ(s->m_pBatchSeries->m_pusBuffer, nullptr) << s->title().toStdString();
        // Nor its merged 16-bit preview: the list shows the processed
        // preview's pixmap, and a thumbnail the small picture it paints.
        EXPECT_EQ(s->m_pBatchSeries->m_pusPreviewBuffer, nullptr) << s->title().toStdString();
        const QPixmap thumbnail = s->m_ExposureLabels[0]->pixmap();
        EXPECT_FALSE(thumbnail.isNull());
        EXPECT_LE(thumbnail.width(), s->m_ExposureLabels[0]->width()) << s->title().toStdString();
        EXPECT_LE(thumbnail.height(), s->m_ExposureLabels[0]->height()) << s->title().toStdString();
        // The hover preview still shows the exposure's preview at its size.
        CExposure *e = s->m_pBatchSeries->GetExposures()[0];
        emit s->m_ExposureLabels[0]->entered();
        ASSERT_NE(TavBatchWindowTestAccess::s_pPreviewLabel(), nullptr);
        EXPECT_EQ(TavBatchWindowTestAccess::s_pPreviewLabel()->pixmap().size(),
                  e->CreatePixmap(int(e->m_uiPreviewWidth), int(e->m_uiPreviewHeight)).size())
            << s->title().toStdString();
        emit s->m_ExposureLabels[0]->left();
    }
    const struct {
        const char *title;
        unsigned w, h;
    } sizes[] = {{"p0", 2400, 1600}, {"q_upright", 2400, 1600}, {"q_turned", 1600, 2400}, {"small", 640, 520}};
    for (const auto &c : sizes) {
        CExposure *e = exposures.value(c.title);
        ASSERT_NE(e, nullptr) << c.title;
        EXPECT_EQ(e->m_uiWidth, c.w) << c.title;
        EXPECT_EQ(e->m_uiHeight, c.h) << c.title;
        float pw = 0.0f, ph = 0.0f;
        MP_UI_calcPreviewResolution(float(c.w), float(c.h), 0.1f, &pw, &ph, nullptr);
        EXPECT_EQ(e->m_uiPreviewWidth, unsigned(pw)) << c.title;
        EXPECT_EQ(e->m_uiPreviewHeight, unsigned(ph)) << c.title;
        EXPECT_EQ(e->m_pusBuffer, nullptr) << c.title << ": no full-size picture is kept";
    }

    // The preview of a reduced decode is that of the full decode, zoomed
    // the same way, within a few levels of JPEG's own rounding.
    {
        CExposure *e = exposures.value("p1");
        ASSERT_NE(e, nullptr);
        FIBITMAP *full = FreeImage_Load(FIF_JPEG, QFile::encodeName(src.path() + "/p1.jpg").constData(), JPEG_FAST);
        ASSERT_NE(full, nullptr);
        std::vector<unsigned short> picture = loadtest::ToRGB48(full);
        SharedPixels::Unload(full);
        std::vector<unsigned short> preview(std::size_t(e->m_uiPreviewWidth) * e->m_uiPreviewHeight * 3);
        MP_UI_zoomPreviewPicture(picture.data(), preview.data(), float(e->m_uiPreviewWidth),
                                 float(e->m_uiPreviewHeight), float(e->m_uiPreviewWidth), float(w), float(h), 0.0f,
                                 0.0f, float(w), float(h));
        double diff = 0.0;
        for (std::size_t i = 0; i < preview.size(); ++i)
            diff += std::fabs(double(preview[i]) - double(e->m_pusPreviewBuffer[i]));
        EXPECT_LT(diff / double(preview.size()) / 65535.0, 0.01);
    }
    // Upright: red top left; turned a quarter clockwise: red top right.
    const struct {
        const char *title;
        bool redRight;
    } quarters[] = {{"q_upright", false}, {"q_turned", true}};
    for (const auto &c : quarters) {
        CExposure *e = exposures.value(c.title);
        ASSERT_NE(e, nullptr);
        const unsigned pw = e->m_uiPreviewWidth, ph = e->m_uiPreviewHeight;
        EXPECT_GT(RedOverBlue(e->m_pusPreviewBuffer, pw, ph, c.redRight, false), 0.3) << c.title;
        EXPECT_LT(RedOverBlue(e->m_pusPreviewBuffer, pw, ph, !c.redRight, false), 0.0) << c.title;
        EXPECT_LT(RedOverBlue(e->m_pusPreviewBuffer, pw, ph, c.redRight, true), 0.0) << c.title;
    }

    // The run decodes in full: every picture is written at its size, the
    // cut-off file is named as skipped.
    TavBatchWindowTestAccess::m_pFormatComboBox(batch)->setCurrentIndex(
        TavBatchWindowTestAccess::m_pFormatComboBox(batch)->findData(QString(".jpg")));
    ASSERT_TRUE(Run(dst.path()));
    EXPECT_EQ(TavBatchWindowTestAccess::m_iLastRunSucceeded(batch), 6);
    EXPECT_TRUE(TavBatchWindowTestAccess::m_lstLastRunFailed(batch).isEmpty());
    EXPECT_EQ(TavBatchWindowTestAccess::m_lstLastRunSkipped(batch), (QStringList{"cut.jpg"}));
    for (const auto &c : sizes) {
        FIBITMAP *out = FreeImage_Load(FIF_JPEG, QFile::encodeName(dst.path() + "/" + c.title + ".jpg").constData(), 0);
        ASSERT_NE(out, nullptr) << c.title;
        EXPECT_EQ(FreeImage_GetWidth(out), c.w) << c.title;
        EXPECT_EQ(FreeImage_GetHeight(out), c.h) << c.title;
        SharedPixels::Unload(out);
    }
}

// The sharpness list reads whole in the program's style: every entry drawn
// in the open list looks as it does in a list with all the room it could
// want, where nothing is cut out of its middle.
TEST_F(BatchWindowTest, TheSharpnessListShowsEveryEntryWhole)
{
    Open(0, 0);
    GUI::CComboBox *combo = TavBatchWindowTestAccess::m_pSharpenComboBox(batch);
    ASSERT_GT(combo->count(), 10);
    combo->showPopup();
    QAbstractItemView *view = combo->view();
    QWidget *list = view->window();
    ASSERT_NE(list, batch);
    ASSERT_TRUE(list->isVisible());
    const QSize size = list->size();
    std::vector<QImage> opened;
    std::vector<QRect> rects;
    for (int row = 0; row < combo->count(); ++row) {
        const QRect item = view->visualRect(view->model()->index(row, 0)).intersected(view->viewport()->rect());
        rects.push_back(item);
        opened.push_back(item.isEmpty() ? QImage() : view->viewport()->grab(item).toImage());
    }
    list->resize(1600, size.height());
    QCoreApplication::processEvents();
    for (int row = 0; row < combo->count(); ++row) {
        if (rects[row].isEmpty() || combo->itemText(row).isEmpty())
            continue;
        const QRect wide = view->visualRect(view->model()->index(row, 0));
        const QImage roomy = view->viewport()->grab(QRect(wide.topLeft(), rects[row].size())).toImage();
        EXPECT_EQ(opened[row], roomy) << combo->itemText(row).toStdString() << " is cut in a list " << size.width()
                                      << " wide";
    }
    combo->hidePopup();
}

namespace {

std::vector<std::string> g_FreeImageMessages;

void RecordFreeImageMessage(FREE_IMAGE_FORMAT, const char *message)
{
    g_FreeImageMessages.push_back(message != nullptr ? message : "");
}

} // namespace

// A batch written as 16-bit TIFFs from photos with EXIF says nothing of
// libtiff's answers to FreeImage's lookups of the EXIF tags its table
// lacks (a few hundred lines on standard error per file, nothing of the
// file): the window's own TIFF writes pass libtiff's messages the way the
// decoder does.
TEST_F(BatchWindowTest, SixteenBitTiffOutputSaysNothingOfUnknownTags)
{
    QTemporaryDir src, dst;
    FIBITMAP *picture = QuarterPicture(640, 520);
    loadtest::SExifFields exif;
    exif.orientation = 1;
    exif.dateTime = "2024:05:01 10:20:30";
    exif.exposureNum = 1;
    exif.exposureDen = 125;
    exif.make = "Kamera";
    exif.model = "Modell";
    loadtest::SaveJpegWithExif(picture, exif, src, "a.jpg");
    loadtest::SaveJpegWithExif(picture, exif, src, "b.jpg");
    FreeImage_Unload(picture);
    QFile::remove(src.path() + "/a.jpg.plain.jpg");
    QFile::remove(src.path() + "/b.jpg.plain.jpg");
    Open(0, 0);
    List(src.path());
    ASSERT_EQ(TavBatchWindowTestAccess::m_BatchExposureWidgets(batch).size(), 2);
    TavBatchWindowTestAccess::m_pFormatComboBox(batch)->setCurrentIndex(
        TavBatchWindowTestAccess::m_pFormatComboBox(batch)->findData(QString(".tiff")));
    ASSERT_GE(TavBatchWindowTestAccess::m_pFormatComboBox(batch)->currentIndex(), 0);
    g_FreeImageMessages.clear();
    FreeImage_SetOutputMessage(RecordFreeImageMessage);
    const bool ran = Run(dst.path());
    FreeImage_SetOutputMessage(nullptr);
    ASSERT_TRUE(ran);
    EXPECT_EQ(TavBatchWindowTestAccess::m_iLastRunSucceeded(batch), 2);
    ASSERT_EQ(QDir(dst.path()).entryList({"*.tiff"}, QDir::Files).size(), 2);
    for (const std::string &m : g_FreeImageMessages)
        EXPECT_EQ(m.find("TIFFFieldWithTag"), std::string::npos) << m;
}

// Each picture costs one decoding process where it is read: one per file
// listed (its header facts come with the reduced decode), one per file the
// run processes (the metadata and the size come with the full decode), and
// one per saved result for the copy of its photo's metadata into it (the
// photo is read there, not in the program), for a folder of N pictures
// whatever N is.
TEST_F(BatchWindowTest, OneDecoderStartPerPictureListedAndPerPictureProcessed)
{
    for (const int n : {1, 5}) {
        QTemporaryDir src, dst;
        for (int i = 0; i < n; ++i)
            WriteJpeg(src.path() + QString("/p%1.jpg").arg(i), i % 2 == 0 ? 1400 : 640, 520 + 10 * i, i);
        Open(0, 0);
        const int beforeListing = DecodeChild::DecoderStarts();
        List(src.path());
        ASSERT_EQ(TavBatchWindowTestAccess::m_BatchExposureWidgets(batch).size(), n);
        EXPECT_EQ(DecodeChild::DecoderStarts() - beforeListing, n) << n << " files listed";
        TavBatchWindowTestAccess::m_pFormatComboBox(batch)->setCurrentIndex(
            TavBatchWindowTestAccess::m_pFormatComboBox(batch)->findData(QString(".jpg")));
        const int beforeRun = DecodeChild::DecoderStarts();
        ASSERT_TRUE(Run(dst.path()));
        EXPECT_EQ(TavBatchWindowTestAccess::m_iLastRunSucceeded(batch), n);
        EXPECT_EQ(DecodeChild::DecoderStarts() - beforeRun, 2 * n) << n << " files processed";
        batch->close();
    }
}

// A batch over a folder of tiny files whose headers state pictures of up to
// 268 megapixels that their data cannot fill, beside one photo: the listing
// skips each with the loader's reason, the run writes the photo's result
// alone, each decoder (one per file read, measured by itself at its end)
// takes under 2 s of CPU time, and the whole costs this process and its
// decoders under 2 s of CPU time a file and 300 MB.
TEST_F(BatchWindowTest, TinyFilesStatingHugePicturesAreSkippedCheaply)
{
    QTemporaryDir src, dst;
    WriteJpeg(src.path() + "/gut.jpg", 640, 520);
    QStringList tiny;
    for (const loadtest::SUnfilledFile &file : loadtest::UnfilledFiles()) {
        WriteBytes(src.path() + "/" + QString::fromLatin1(file.name), file.bytes);
        // The batch lists only the names of its file types (no GIF).
        const QString suffix = "." + QFileInfo(QString::fromLatin1(file.name)).suffix().toLower();
        if (CBatchRules::ExtensionsForBits(63).contains(suffix))
            tiny << QString::fromLatin1(file.name);
    }
    tiny.sort();
    const decodercost::CMeter meter;
    const treecost::CMeter tree;
    Open(0, 0);
    List(src.path());
    ASSERT_EQ(TavBatchWindowTestAccess::m_BatchExposureWidgets(batch).size(), 1);
    QStringList unreadable;
    for (const QString &f : TavBatchWindowTestAccess::m_lstUnreadableFiles(batch))
        unreadable << QFileInfo(f).fileName();
    unreadable.sort();
    EXPECT_EQ(unreadable, tiny);
    ASSERT_TRUE(SelectFormat(".png"));
    ASSERT_TRUE(Run(dst.path()));
    const treecost::SCost whole = tree.Stop();
    const decodercost::SCost cost = meter.Stop();
    EXPECT_EQ(TavBatchWindowTestAccess::m_iLastRunSucceeded(batch), 1);
    EXPECT_EQ(TavBatchWindowTestAccess::m_iLastRunFailed(batch), 0);
    EXPECT_EQ(QDir(dst.path()).entryList(QDir::Files), QStringList{"gut.png"});
    QStringList skipped = TavBatchWindowTestAccess::m_lstLastRunSkipped(batch);
    skipped.sort();
    EXPECT_EQ(skipped, tiny);
    std::printf("%d files: %s\n", int(tiny.size()) + 1, cost.Describe().c_str());
    EXPECT_LT(cost.CpuSeconds(), 2.0 * double(tiny.size() + 1));
    EXPECT_FALSE(cost.decoders.empty());
    for (std::size_t i = 0; i < cost.decoders.size(); ++i) {
        const decodercost::SDecoder &d = cost.decoders[i];
        EXPECT_LT(d.cpuSeconds, 2.0) << "decoder " << i << " (" << d.pid << "), " << cost.Describe();
    }
    if (whole.exact) {
        EXPECT_LT(whole.peakMb, 300u);
    } else {
        std::printf("(the memory is not the run's own: a larger decoder was reaped before it)\n");
    }
}

namespace {

// What a photographer sees of the open document.
struct SKeptDocument {
    const CExposureSeries *series = nullptr;
    const CPostProcessing *stack = nullptr;
    QString master;
    float detail = 0.0f;
    QString operatorPreset;
    bool changed = false;
    QString title;
};

SKeptDocument KeptDocumentOf(TavMainWindow &w)
{
    SKeptDocument s;
    s.series = w.Document().ExposureSeries();
    s.stack = w.Document().CurrentPostProcessing();
    s.master = s.series && s.series->GetMaster() ? s.series->GetMaster()->m_sFilePath : QString();
    s.detail =
        TavPostProcessingDockTestAccess::m_pSharpenGeneralDetailSlider(w.Parts().pPostProcessingDock)->GetValueF();
    if (w.Parts().pOperatorDock && TavOperatorDockTestAccess::m_pHDRPresetComboBox(w.Parts().pOperatorDock))
        s.operatorPreset = TavOperatorDockTestAccess::m_pHDRPresetComboBox(w.Parts().pOperatorDock)->currentText();
    s.changed = w.Document().HasUnsavedChanges();
    s.title = w.windowTitle();
    return s;
}

void ExpectKept(const SKeptDocument &now, const SKeptDocument &before)
{
    EXPECT_EQ(now.series, before.series) << "the photo was closed";
    EXPECT_EQ(now.stack, before.stack) << "another stack";
    EXPECT_EQ(now.master.toStdString(), before.master.toStdString());
    EXPECT_EQ(now.detail, before.detail) << "the sharpening moved";
    EXPECT_EQ(now.operatorPreset.toStdString(), before.operatorPreset.toStdString()) << "the operator changed";
    EXPECT_EQ(now.changed, before.changed) << "the unsaved-work question changed";
    EXPECT_EQ(now.title.toStdString(), before.title.toStdString());
}

} // namespace

// A changed, unsaved photo through the browser, a dropped folder and the
// batch window: asked once, and the photo goes only for pictures that have
// decoded or for a run that starts; every window closed without either
// leaves it as it was, still asking before it is lost.
TEST_F(BatchWindowTest, TheChangedPhotoStaysUntilNewContentIsThere)
{
    QTemporaryDir src, empty, target;
    WriteJpeg(src.path() + "/photo.jpg", 640, 520, 1);
    WriteJpeg(src.path() + "/other.jpg", 600, 480, 3);
    WriteBytes(src.path() + "/broken.jpg", QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(40, '\x11'));
    main->show();
    int questions = 0;
    const TavMessageBox::AnswerHook previous = TavMessageBox::SetAnswerHook([&](const TavMessageBox &) {
        ++questions;
        return int(TavMessageBox::eAnswerNo);
    });
    const auto openPhoto = [&] {
        TavMainWindowTestAccess::loadExposureLatitude(main, QStringList{src.path() + "/photo.jpg"}, true);
        ASSERT_NE(main->Document().ExposureSeries(), nullptr);
        // Changed: the sharpening's detail and the operator, not saved.
        TavPostProcessingDockTestAccess::m_pSharpenGeneralDetailSlider(main->Parts().pPostProcessingDock)
            ->SetValueF(0.62f);
        main->Parts().pPostProcessingDock->UpdatePostProcessing(true, true);
        if (QComboBox *box = TavOperatorDockTestAccess::m_pHDRPresetComboBox(main->Parts().pOperatorDock);
            box && box->count() > 2)
            box->setCurrentIndex(2);
        main->Parts().pSaveProjectAction->setEnabled(true);
        QCoreApplication::processEvents();
    };
    openPhoto();
    // What the windows of each road do while they are shown: the RAW
    // development window is closed with its X, the batch window is worked
    // as a photographer would.
    QStringList shown;
    std::function<void()> inBatchWindow;
    TavMainWindow::s_RunToolWindow = [&](QDialog *w) {
        shown << w->objectName();
        if (w != batch)
            return int(QDialog::Rejected);
        batch->show();
        QCoreApplication::processEvents();
        if (inBatchWindow)
            inBatchWindow();
        if (batch->isVisible())
            batch->close();
        return int(QDialog::Rejected);
    };
    const auto chooseSecondListed = [&] {
        TavBatchWindowTestAccess::m_BatchExposureWidgets(batch)[0]->m_pPreviewLabel->SigDoubleClicked();
        ASSERT_TRUE(WaitFor([this] { return !batch->isVisible(); }, 5000));
    };
    const struct {
        const char *name;
        std::function<void()> road;
        std::function<void()> inWindow;
        QStringList windows;
    } kept[] = {
        {"browser closed",
         [&] { TavMainWindowTestAccess::exposureSeriesBrowseAct(main)->trigger(); },
         nullptr,
         {"batch_window"}},
        {"browser on a folder without pictures",
         [&] { TavMainWindowTestAccess::exposureSeriesBrowseAct(main)->trigger(); },
         [&] {
             TavBatchWindowTestAccess::m_pSourceLineEdit(batch)->setText(empty.path());
             ASSERT_TRUE(WaitFor([this] { return !batch->IsLoading(); }, 30000));
             EXPECT_EQ(TavBatchWindowTestAccess::m_pStatusLabel(batch)->text(),
                       QString("Der Quellordner enthält keine Bilddateien."));
         },
         {"batch_window"}},
        {"folder dropped, without pictures",
         [&] {
             QMimeData mime;
             mime.setUrls({QUrl::fromLocalFile(empty.path())});
             QDropEvent event(QPointF(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
             TavMainWindowTestAccess::dropEvent(main, &event);
         },
         [&] { EXPECT_EQ(TavBatchWindowTestAccess::m_pSourceLineEdit(batch)->text(), empty.path()); },
         {"batch_window"}},
        {"browser hands over a picture that does not decode",
         [&] { TavMainWindowTestAccess::exposureSeriesBrowseAct(main)->trigger(); },
         [&] {
             SExposure e;
             e.sFilePath = src.path() + "/broken.jpg";
             TavBatchWindowTestAccess::m_vecOpenExposures(batch) = {e};
             batch->close();
         },
         {"batch_window"}},
        {"batch window cancelled after the RAW window's X",
         [&] { TavMainWindowTestAccess::batchProcessingAct(main)->trigger(); },
         [&] {
             List(src.path());
             TavBatchWindowTestAccess::m_pOperatorComboBox(batch)->setCurrentIndex(0);
             TavBatchWindowTestAccess::m_pSharpenComboBox(batch)->setCurrentIndex(3);
             TavBatchWindowTestAccess::cancelClicked(batch);
         },
         {g_pRAWDevelopment->objectName(), "batch_window"}},
    };
    for (const auto &k : kept) {
        SCOPED_TRACE(k.name);
        const SKeptDocument before = KeptDocumentOf(*main);
        ASSERT_TRUE(before.changed);
        questions = 0;
        shown.clear();
        inBatchWindow = k.inWindow;
        k.road();
        QCoreApplication::processEvents();
        EXPECT_EQ(questions, 1) << "asked once, before the window";
        EXPECT_EQ(shown, k.windows);
        ExpectKept(KeptDocumentOf(*main), before);
    }

    // Pictures that decode replace the photo, without a second question.
    questions = 0;
    inBatchWindow = [&] {
        List(src.path());
        chooseSecondListed();
    };
    TavMainWindowTestAccess::exposureSeriesBrowseAct(main)->trigger();
    EXPECT_EQ(questions, 1);
    ASSERT_NE(main->Document().ExposureSeries(), nullptr);
    ASSERT_NE(main->Document().ExposureSeries()->GetMaster(), nullptr);
    EXPECT_TRUE(main->Document().ExposureSeries()->GetMaster()->m_sFilePath.endsWith("/photo.jpg"));
    EXPECT_FALSE(main->Document().HasUnsavedChanges());

    // A run closes the photo when it starts, not before.
    openPhoto();
    questions = 0;
    bool keptWhileShown = false, closedByTheRun = false;
    inBatchWindow = [&] {
        List(src.path());
        keptWhileShown = main->Document().ExposureSeries() != nullptr;
        ASSERT_TRUE(Run(target.path()));
        closedByTheRun = main->Document().ExposureSeries() == nullptr;
    };
    TavMainWindowTestAccess::batchProcessingAct(main)->trigger();
    EXPECT_EQ(questions, 1);
    EXPECT_TRUE(keptWhileShown);
    EXPECT_TRUE(closedByTheRun);
    EXPECT_EQ(main->Document().ExposureSeries(), nullptr);
    EXPECT_FALSE(QDir(target.path()).entryList(QDir::Files).isEmpty()) << "the run wrote nothing";

    inBatchWindow = nullptr;
    TavMainWindow::s_RunToolWindow = nullptr;
    TavMessageBox::SetAnswerHook(previous);
}
