/*
 * Tests the viewer for earlier images and projects. History writes entry files and feeds them in
 * through static hooks, resetData() reads and filters them, and calcView() moves the position
 * towards its target and draws a frame. Images and projects each have their own position, target
 * and last index, counted from 0 for the oldest place in the list to the newest at the end. The
 * tests set these members and step frames by hand, so nothing depends on a timer or on the real
 * date.
 */
#include "project/historyviewqlabel.h"
#include "project/historyviewqscrollarea.h"
#include "gui_combobox.h"
#include "project/tavhistoryview.h"
#include "bare_main_window.h"
#include "mainwindow/tavmainwindowaccess.h"
#include "project/chistorystore.h"
#include "services/tavmessagebox.h"
#include "mainwindow/tavalgorithmbrowser.h"
#include "cshortcuthelper.h"

#include <QFile>
#include <QShortcut>

#include <QImage>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include "MP_calc.h"

#include <climits>
#include <cstring>

#include <gtest/gtest.h>

namespace {

// Entries are dated relative to this fixed day, so the filter gives the same result whenever the
// tests run.
const qint64 kToday = 2460000;

// Entry files with thumbnails in a temporary folder, handed to the viewer
// through the history-list hook; the clock says kToday.
struct History {
    // The hooks are static and one captures this, so an object must stay in place and two must not
    // be alive at once. Tests declare it before the viewer, which is then destroyed while the
    // hooks are still set.
    QTemporaryDir dir;
    QString folder;
    QStringList images, projects;
    int next = 1;
    History()
    {
        // The folder's name contains ".ini" on purpose of the path test: turning an entry's path
        // into its thumbnail's path must leave the folder alone.
        folder = dir.path() + "/hist.ini folder/";
        QDir().mkpath(folder);
        TavHistoryView::s_Today = [] { return kToday; };
        // Reads the lists at the time of the call, so an entry added later shows up at the next
        // resetData().
        TavHistoryView::s_CreateHistoryLists = [this](QStringList *p, QStringList *i) {
            *p += projects;
            *i += images;
        };
    }
    ~History()
    {
        TavHistoryView::s_Today = nullptr;
        TavHistoryView::s_CreateHistoryLists = nullptr;
    }
    // day: days before today (negative: future); INT_MIN: no key.
    QString Add(bool project, int daysAgo, bool thumbnail = true)
    {
        // One counter numbers images and projects together. Entry and thumbnail share the number,
        // such as hist_000000001.ini and image_000000001.png.
        const QString path = folder + QString::asprintf("hist_%09d.ini", next);
        {
            // The inner block ends the QSettings object, which writes the file before anything
            // reads it.
            QSettings s(path, QSettings::IniFormat);
            // INT_MIN must be sorted out before the subtraction, whose result would not fit an
            // int. A value of -5 gives a day five days ahead.
            if (daysAgo != INT_MIN)
                s.setValue("NumberOfDay", int(kToday - daysAgo));
            s.setValue("Images", 2);
            s.setValue("ImagePath_00000", QString("/photos/a%1.jpg").arg(next));
            s.setValue("ImagePath_00001", QString("/photos/b%1.jpg").arg(next));
            s.setValue("Width", 4000);
            s.setValue("Height", 3000);
            if (project)
                s.setValue("ProjectPath", QString("/projects/p%1.tqp").arg(next));
        }
        if (thumbnail) {
            QImage t(160, 120, QImage::Format_RGB32);
            t.fill(qRgb(200, 60, 60));
            t.save(folder + QString::asprintf("image_%09d.png", next));
        }
        ++next;
        (project ? projects : images) << path;
        return path;
    }
};

} // namespace

TEST(HistoryView, ThumbnailPathAndCaption)
{
    CBareMainWindow main;
    History h;
    CHistoryStore *store = TavMainWindowAccess::Of(main.get())->History();
    const QString e = h.Add(false, 0);
    EXPECT_EQ(TavHistoryView::ThumbnailPath(e), h.folder + "image_000000001.png");
    // The entry lists two images, so the caption names the first and counts the one left over.
    EXPECT_EQ(TavHistoryView::CaptionText(store, e, 1440), QString("/photos/a1.jpg (+1)"));
    const QString p = h.Add(true, 0);
    EXPECT_EQ(TavHistoryView::CaptionText(store, p, 1440), QString("/projects/p2.tqp"));
    // Too long for the width: both ends around " ... ".
    EXPECT_EQ(TavHistoryView::CaptionText(store, p, 140), QString("/pr ... tqp"));
}

TEST(HistoryView, NavigationSteps)
{
    CBareMainWindow main;
    History h;
    for (int i = 0; i < 10; ++i)
        h.Add(false, 0);
    TavHistoryView v(main.get());
    v.resetData();
    ASSERT_EQ(v.m_ImageEntries.size(), 10);
    struct Row {
        float from;
        void (TavHistoryView::*step)();
        float to;
    };
    // A step is 1 and a page 3. From between two entries a forward move counts from the entry
    // below, 4.7 to 4 + 3 = 7, and a backward move from the one above, 5 - 3 = 2. Results stay
    // within 0 and 9, the last of ten entries, so a page on from 8 ends at 9.
    const Row rows[] = {{5.0f, &TavHistoryView::toNext, 6.0f},   {5.0f, &TavHistoryView::toPrev, 4.0f},
                        {5.0f, &TavHistoryView::nextPage, 8.0f}, {5.0f, &TavHistoryView::previousPage, 2.0f},
                        {4.7f, &TavHistoryView::toNext, 5.0f},   {4.7f, &TavHistoryView::toPrev, 4.0f},
                        {4.7f, &TavHistoryView::nextPage, 7.0f}, {4.7f, &TavHistoryView::previousPage, 2.0f},
                        {0.0f, &TavHistoryView::toPrev, 0.0f},   {0.0f, &TavHistoryView::previousPage, 0.0f},
                        {8.0f, &TavHistoryView::nextPage, 9.0f}, {3.0f, &TavHistoryView::toEnd, 9.0f},
                        {3.0f, &TavHistoryView::toStart, 0.0f}};
    for (const Row &r : rows) {
        v.m_fImageTarget = r.from;
        (v.*r.step)();
        EXPECT_FLOAT_EQ(v.m_fImageTarget, r.to) << r.from;
    }
    // Dragging left moves towards newer entries and stops the sweep.
    v.m_pAutoButton->setChecked(true);
    v.m_fImageTarget = 2.0f;
    // A drag of 350 adds 1.5 entries. The target may rest between two entries, which is why the
    // steps above are tested from 4.7 as well.
    v.cursorDrag(350, 0);
    EXPECT_FLOAT_EQ(v.m_fImageTarget, 3.5f);
    EXPECT_FALSE(v.m_pAutoButton->isChecked());
}

TEST(HistoryView, StartsBeforeTheNewestAndGlidesOntoIt)
{
    CBareMainWindow main;
    History h;
    for (int i = 0; i < 4; ++i)
        h.Add(false, 0);
    TavHistoryView v(main.get());
    v.resetData();
    // The newest of four entries has index 3; the view opens a quarter of an entry before it and
    // glides the rest.
    EXPECT_FLOAT_EQ(v.m_fImagePos, 2.75f);
    EXPECT_FLOAT_EQ(v.m_fImageTarget, 3.0f);
    EXPECT_EQ(v.m_pImageButton->text(), QString("Bilder (4)"));
    EXPECT_EQ(v.m_pProjectButton->text(), QString("Projekte (0)"));
    // A fixed frame time makes the glide independent of the machine; 200 frames are enough to come
    // within a thousandth.
    v.m_fSyncTime = 30.0f;
    for (int i = 0; i < 200; ++i)
        v.calcView();
    EXPECT_NEAR(v.m_fImagePos, 3.0f, 1e-3);
    // A new image entry lets the next opening start at the newest again.
    v.m_fImagePos = 1.0f;
    v.ResetPosition(false);
    h.Add(false, 0);
    v.resetData();
    EXPECT_FLOAT_EQ(v.m_fImagePos, 3.75f);
}

TEST(HistoryView, DayFilterWithTheInjectedClock)
{
    CBareMainWindow main;
    History h;
    const QString today = h.Add(false, 0);
    const QString threeDays = h.Add(false, 3);
    const QString tenDays = h.Add(false, 10);
    const QString future = h.Add(false, -5);
    const QString undated = h.Add(false, INT_MIN);
    const QString oldYear = h.Add(false, 400);
    TavHistoryView v(main.get());
    v.resetData();
    EXPECT_EQ(v.m_ImageEntries.size(), 6);
    struct Row {
        int index;
        QStringList expected;
    };
    // A future day and a missing day pass all the filters. The entry from 3 days ago needs the
    // second choice, the one from 10 days ago the third, and the one from 400 days ago appears
    // with the last. The order of the list is kept.
    const Row rows[] = {{0, {today, future, undated}},
                        {1, {today, threeDays, future, undated}},
                        {2, {today, threeDays, tenDays, future, undated}},
                        {4, {today, threeDays, tenDays, future, undated}},
                        {5, {today, threeDays, tenDays, future, undated, oldYear}}};
    for (const Row &r : rows) {
        // Changing the choice filters at once; no resetData() is needed.
        v.m_pDaysBackComboBox->setCurrentIndex(r.index);
        EXPECT_EQ(v.m_ImageEntries, r.expected) << r.index;
        EXPECT_EQ(v.m_pImageButton->text(), QString("Bilder (%1)").arg(r.expected.size()));
    }
    EXPECT_EQ(TavHistoryView::DaysBack(3), 90);
    // A choice beyond the table counts as no limit.
    EXPECT_EQ(TavHistoryView::DaysBack(9), TavHistoryView::kAllDays);
}

TEST(HistoryView, ProjectTargetKeepsItsOwnRange)
{
    CBareMainWindow main;
    History h;
    h.Add(false, 0);
    h.Add(false, 20);
    // Three projects of today and three from 40 days ago give a last index of 5 before filtering.
    for (int i = 0; i < 6; ++i)
        h.Add(true, i < 3 ? 0 : 40);
    TavHistoryView v(main.get());
    v.resetData();
    v.projectButtonClicked();
    EXPECT_FALSE(v.m_pImageButton->isChecked());
    EXPECT_FLOAT_EQ(v.m_fProjectTarget, 5.0f);
    v.m_pDaysBackComboBox->setCurrentIndex(1); // a week: 1 image, 3 projects
    EXPECT_FLOAT_EQ(v.m_fProjectLast, 2.0f);
    // Clamped to the three projects left, so from 5 to 2. Clamping by the single image left would
    // give 0.
    EXPECT_FLOAT_EQ(v.m_fProjectTarget, 2.0f);
    EXPECT_FLOAT_EQ(v.m_fImageTarget, 0.0f);
    v.toNext();
    // Already at the last project, so the step changes nothing.
    EXPECT_FLOAT_EQ(v.m_fProjectTarget, 2.0f);
}

TEST(HistoryView, CacheSlotsAreReusedInTurn)
{
    CBareMainWindow main;
    TavHistoryView v(main.get());
    // None of these files exists; a path takes its slot even when no picture could be loaded.
    for (int i = 0; i < TavHistoryView::kCacheSlots; ++i)
        ASSERT_EQ(v.AddImageToCache(QString("/nowhere/image_%1.png").arg(i)), i);
    // A path already held returns its slot and does not move the turn on, so the next new path
    // still gets slot 0.
    EXPECT_EQ(v.AddImageToCache("/nowhere/image_7.png"), 7);
    EXPECT_EQ(v.AddImageToCache("/nowhere/extra_1.png"), 0);
    EXPECT_EQ(v.AddImageToCache("/nowhere/extra_2.png"), 1);
    // Its slot was taken over by extra_1, so the oldest path is forgotten.
    EXPECT_EQ(v.GetImageCacheIndex("/nowhere/image_0.png"), -1);
    EXPECT_EQ(v.GetImageCacheIndex("/nowhere/extra_2.png"), 1);
    EXPECT_TRUE(v.m_ImageCache[1].isNull());
    v.ClearImageCache();
    EXPECT_EQ(v.GetImageCacheIndex("/nowhere/extra_2.png"), -1);
    // Clearing also starts the turn at slot 0 again.
    EXPECT_EQ(v.AddImageToCache("/nowhere/again.png"), 0);
}

TEST(HistoryView, PeriodTable)
{
    struct Row {
        float mean;
        float period;
    };
    const Row rows[] = {{10.0f, 16.66f}, {21.0f, 33.33f}, {40.0f, 66.66f}, {44.0f, 100.0f}};
    // The function takes one and a half times the mean frame time: 21 gives 31.5 and fits 33.33,
    // while 44 gives 66 and goes on to 100.
    for (const Row &r : rows)
        EXPECT_FLOAT_EQ(TavHistoryView::FramePeriod(r.mean * 1.5f), r.period) << r.mean;
}

TEST(HistoryView, EmptyListAndPositionBar)
{
    CBareMainWindow main;
    History h;
    TavHistoryView v(main.get());
    v.resetData();
    v.calcView();
    EXPECT_EQ(v.m_pImageButton->text(), QString("Bilder (0)"));
    EXPECT_TRUE(v.m_HoveredEntry.isEmpty());
    EXPECT_EQ(v.m_SliderBand[2], v.m_iWidth);
    // One entry: no dot; two entries at position 0: the dot at x 1..6.
    const int Y = int(0.98f * float(v.m_iHeight));
    // Fetches the label's picture anew on each call, so it sees the latest calcView(). The sample
    // lies two rows above Y.
    auto brightAt = [&](int x) {
        const QImage frame = v.m_pLabel->pixmap().toImage();
        return qGray(frame.pixel(x, Y - 2)) > 200;
    };
    // Without thumbnails, as the test needs the entries' number and not their pictures.
    h.Add(false, 0, false);
    v.resetData();
    v.calcView();
    EXPECT_FALSE(brightAt(3));
    h.Add(false, 0, false);
    v.resetData();
    // Position and target are set together, or the frame would glide away from 0 and take the dot
    // along.
    v.m_fImagePos = v.m_fImageTarget = 0.0f;
    v.calcView();
    EXPECT_TRUE(brightAt(3));
    EXPECT_FALSE(brightAt(9));
    // Clicking the bar's right end scrubs to the newest entry.
    v.mousePressed(v.m_iWidth, v.m_SliderBand[1] + 5);
    EXPECT_FLOAT_EQ(v.m_fImageTarget, 1.0f);
    // Just above the band a press does not scrub; inside it x = 0 would have moved the target to
    // 0.
    v.mousePressed(0, v.m_SliderBand[1] - 5);
    EXPECT_FLOAT_EQ(v.m_fImageTarget, 1.0f);
}

TEST(HistoryView, DoubleClickChoosesOnlyAHoveredEntry)
{
    CBareMainWindow main;
    History h;
    QStringList entries;
    for (int i = 0; i < 5; ++i)
        entries << h.Add(false, 0);
    TavHistoryView v(main.get());
    // Without a hook show() opens the real window, whose visibility is checked below.
    TavHistoryView::s_RunHook = nullptr;
    v.show();
    // The pointer is placed before calcView(), which works out the hovered entry that
    // doubleClick() then uses. This corner has no entry under it.
    v.m_pScrollArea->m_PointerPos = QPoint(5, 5);
    v.calcView();
    v.doubleClick();
    EXPECT_TRUE(v.isVisible());
    EXPECT_TRUE(v.m_ChosenEntry.isEmpty());

    v.m_fImagePos = v.m_fImageTarget = 2.0f;
    // A point on the middle picture near its lower edge: for a height of 900, yb is 450 + 135 =
    // 585 and the pointer goes to 582.
    const int yb = v.m_iHeight / 2 + int(0.15f * float(v.m_iHeight));
    v.m_pScrollArea->m_PointerPos = QPoint(v.m_iWidth / 2, yb - 3);
    v.calcView();
    EXPECT_EQ(v.m_HoveredEntry, entries.at(2));
    v.doubleClick();
    EXPECT_EQ(v.m_ChosenEntry, entries.at(2));
    EXPECT_FALSE(v.isVisible());
    // Choosing an entry closes the view and ends its timer.
    EXPECT_EQ(v.m_pTimer, nullptr);
}

TEST(HistoryView, ClearingAsksFirst)
{
    CBareMainWindow main;
    History h;
    h.Add(false, 0);
    TavHistoryView v(main.get());
    // The cached path serves as a marker: it must survive a "no" and be gone after a "yes".
    v.AddImageToCache("/nowhere/x.png");
    int asked = 0;
    // Answers the question without a dialog. The hook that was set before is kept for the end of
    // the test; the second call's return value is ignored, since it would be this lambda.
    auto previous = TavMessageBox::SetAnswerHook([&asked](const TavMessageBox &) {
        ++asked;
        return false;
    });
    v.show();
    v.clearClicked();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(v.isVisible());
    EXPECT_EQ(v.GetImageCacheIndex("/nowhere/x.png"), 0);
    TavMessageBox::SetAnswerHook([&asked](const TavMessageBox &) {
        ++asked;
        return true;
    });
    v.clearClicked();
    // Both lambdas refer to the local counter, so the old hook is put back before the function
    // ends.
    TavMessageBox::SetAnswerHook(previous);
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(v.GetImageCacheIndex("/nowhere/x.png"), -1);
    EXPECT_TRUE(v.m_ChosenEntry.isEmpty());
}

TEST(HistoryView, ShownFrameDoesNotShareTheScratchBuffer)
{
    CBareMainWindow main;
    History h;
    h.Add(false, 0);
    TavHistoryView v(main.get());
    v.resetData();
    v.calcView();
    // A deep copy, so that it cannot change together with the label's picture.
    const QImage before = v.m_pLabel->pixmap().toImage().copy();
    ASSERT_FALSE(before.isNull());
    const size_t bytes = size_t(v.m_iWidth) * size_t(v.m_iHeight) * 4;
    void *scratch = MP_UpdateBuffer(bytes);
    ASSERT_NE(scratch, nullptr);
    std::memset(scratch, 0x5a, bytes);
    EXPECT_EQ(v.m_pLabel->pixmap().toImage(), before);
}

TEST(HistoryView, ShortcutsComeFromTheirCategory)
{
    QTemporaryDir dir;
    const QString ini = dir.path() + "/shortcuts.ini";
    {
        // The block closes the file, which brings its content to the disk before the helper reads
        // it.
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[HistoryViewer]\npreviousPage=PgUp\nnextPage=PgDown\ntoStart=Home\ntoPrev=Left\ntoNext=Right\n"
                "[TavAlgorithmBrowser]\nzoomIn=Qt::Key_Plus\nselect=Qt::Key_Enter\n");
    }
    CBareMainWindow main;
    TavHistoryView v(main.get());
    // A missing helper is accepted and does not stop a later call from creating the shortcuts.
    v.CreateShortcuts(nullptr);
    CShortcutHelper helper(ini);
    v.CreateShortcuts(&helper);
    ASSERT_NE(v.m_pShortcuts[0], nullptr);
    EXPECT_EQ(v.m_pShortcuts[0]->key(), QKeySequence(Qt::Key_PageUp));
    // A slot belongs to a fixed action, not to a line of the file: the missing toEnd leaves slot 3
    // empty and toNext stays in slot 5.
    EXPECT_EQ(v.m_pShortcuts[3], nullptr); // "toEnd" has no key
    ASSERT_NE(v.m_pShortcuts[5], nullptr);
    // No entries were loaded, so the range is set by hand; with a last index of 0 the step could
    // not reach 3.
    v.m_fImageLast = 9.0f;
    v.m_fImageTarget = 2.0f;
    // Sent directly, so the test needs neither focus nor a key event.
    emit v.m_pShortcuts[5]->activated();
    EXPECT_FLOAT_EQ(v.m_fImageTarget, 3.0f);

    TavAlgorithmBrowser b(main.get());
    b.CreateShortcuts(&helper);
    ASSERT_NE(b.m_pShortcuts[0], nullptr);
    // The same file gives this window just the keys of its own category: zoomIn in slot 0 and
    // select in slot 8, with nothing between them in slot 1.
    EXPECT_EQ(b.m_pShortcuts[1], nullptr);
    ASSERT_NE(b.m_pShortcuts[8], nullptr);
    EXPECT_EQ(b.m_pShortcuts[8]->key(), QKeySequence(Qt::Key_Enter));
}
