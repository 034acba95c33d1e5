// The texture selector: its grid of user-texture slots, choosing and
// closing, the user-texture files behind the cells, the cell size, and the
// corner buttons of a thumbnail with their hover, press and show delay.
#include "MP_calc.h"
#include "appdata.h"
#include "selectivepainter/csepa_selector.h"
#include "selectivepainter/csepa_texturedatabasecontrols.h"
#include "selectivepainter/csepa_texturethumbnail.h"
#include "selectivepainter/csepa_thumbnailbutton.h"
#include "selectivepainter/cusertexturestore.h"
#include "ikithost.h"

#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using B = CSePa_TextureThumbnail;

// A host that registers itself for its own lifetime, so code that asks the user a question reaches
// the test instead of a dialog. Questions are recorded by title and answered at once.
class CQuestionHost : public IKitHost {
public:
    CQuestionHost() { Install(this); }
    ~CQuestionHost() override { Uninstall(this); }
    QString ExpandStyleCodes(const QString &text) override { return text; }
    void SetPreviewRadiusText(const QString &) override {}
    bool AlwaysAskSafetyQuestions() const override { return true; }
    bool AskYesNo(QWidget *, const QString &title, const QString &, const QString &, const QString &) override
    {
        asked << title;
        return answer;
    }
    // Starts as "no", so a test that doesn't set it takes the path on which the user declines.
    bool answer = false;
    QStringList asked;
};

// A user texture file for a slot, in the test's own data folder.
void MakeUserTexture(int slot)
{
    // The store gives an empty path for a slot outside 800 to 863, hence the check. A failed
    // ASSERT here returns from this helper, not from the test that called it.
    const QString file = CUserTextureStore::SelectivePainterUserTextureFile(slot);
    ASSERT_FALSE(file.isEmpty());
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // One byte will do, because the callers look at whether the file exists and not at a picture
    // in it. The file is closed, and so written out, when f goes out of scope.
    f.write("x");
}

// The host is declared before the selector, so it is installed before the selector is built and
// removed after the selector is gone. Both signals append to the one events list, which lets a
// test compare their order and not just their number.
struct SelectorTest : testing::Test {
    CQuestionHost host;
    CSePa_Selector selector{nullptr};
    QList<QString> events;

    void SetUp() override
    {
        // User textures are files and outlive a test. They are removed before as well as after
        // each test, so what an aborted run left behind cannot mark cells here.
        CUserTextureStore::SelectivePainterRemoveAllUserTextures();
        QObject::connect(&selector, &CSePa_Selector::SigTextureSelect,
                         [this](int i) { events << QStringLiteral("select %1").arg(i); });
        QObject::connect(&selector, &CSePa_Selector::SigClose, [this] { events << QStringLiteral("close"); });
    }
    void TearDown() override { CUserTextureStore::SelectivePainterRemoveAllUserTextures(); }
};

TEST_F(SelectorTest, CellsShowTheUserSlotsAndOnlyTheChosenOneIsMarked)
{
    // 8 x 8 cells stand for the 64 slots 800 to 863; cell j shows slot 800 + j.
    ASSERT_EQ(selector.Rows(), 8);
    ASSERT_EQ(selector.Columns(), 8);
    ASSERT_EQ(selector.Count(), 64);
    // Init takes a slot number, not a cell number: 805 - 800 marks cell 5.
    selector.Init(805);
    for (int j = 0; j < 64; ++j) {
        EXPECT_EQ(selector.Thumbnail(j)->IconParam().iTextureIdx, 800 + j) << j;
        EXPECT_EQ(selector.Thumbnail(j)->IconParam().bSelected, j == 5) << j;
        EXPECT_TRUE(selector.Thumbnail(j)->isEnabled());
    }
    // -1 means no selection, and it has to take the mark off cell 5 again.
    selector.Init(-1);
    EXPECT_EQ(selector.SelectedTexture(), -1);
    for (int j = 0; j < 64; ++j)
        EXPECT_FALSE(selector.Thumbnail(j)->IconParam().bSelected) << j;
}

TEST_F(SelectorTest, ACellDrawsItsSlotsTextureAndAnEmptySlotLeavesItsIcon)
{
    // Slot 801 holds a small 16-bit texture; 802 is empty.
    MP_UI_AllocTextureData(801, 16, 16, 6, 1);
    auto *px = static_cast<unsigned short *>(MP_UI_GetTexturePointer(801));
    ASSERT_NE(px, nullptr);
    // Each pixel is three 16-bit values, so 16 x 16 x 3 = 768 are written: the first of each three
    // high, the other two low. In 8 bits 60000 is about 233 and 1000 about 3, which leaves the
    // limits 200 and 40 below ample room for scaling.
    for (int i = 0; i < 16 * 16 * 3; ++i)
        px[i] = (i % 3 == 0) ? 60000 : 1000;
    // The selector is shown and laid out before Init, so the cells already have their final size,
    // and with it their icon size, when the icon is drawn.
    selector.resize(800, 868);
    selector.show();
    QApplication::processEvents();
    selector.Init(-1);
    const QImage icon = selector.Thumbnail(1)->icon().pixmap(selector.Thumbnail(1)->iconSize()).toImage();
    ASSERT_FALSE(icon.isNull());
    const QColor centre = icon.pixelColor(icon.width() / 2, icon.height() / 2);
    EXPECT_GT(centre.red(), 200);
    EXPECT_LT(centre.green(), 40);
    EXPECT_EQ(selector.Thumbnail(1)->ShownKind(), CSePa_Thumbnail::eKindTexture);
    EXPECT_TRUE(selector.Thumbnail(2)->icon().isNull());
    // Texture data is held by slot number outside the selector, so it would still be there for
    // later tests if it were not freed.
    MP_UI_FreeTextureData(801);
}

TEST_F(SelectorTest, ChoosingACellOrClosingReportsTheTextureBeforeClosing)
{
    // A valid cell reports 800 + arg and then closes: 63 gives 863. Cells -1 and 64 lie just
    // outside the grid and close without a report, even with 810 selected. Closing reports the
    // current selection once more, if there is one.
    struct SCase {
        int init;
        const char *action;
        int arg;
        QStringList expected;
    } cases[] = {
        {-1, "select", 3, {"select 803", "close"}},
        {-1, "select", 63, {"select 863", "close"}},
        {810, "select", -1, {"close"}},
        {810, "select", 64, {"close"}},
        {810, "close", 0, {"select 810", "close"}},
        {-1, "close", 0, {"close"}},
    };
    for (const SCase &c : cases) {
        // All cases share one selector. The list is emptied before Init, so a signal sent by Init
        // itself would also show up as a difference.
        events.clear();
        selector.Init(c.init);
        // The action is a plain C string; wrapping it compares the text, where == on two pointers
        // would compare addresses.
        if (QByteArray(c.action) == "select")
            selector.OnTextureSelect(c.arg);
        else
            selector.OnClose();
        EXPECT_EQ(events, c.expected) << c.action << " " << c.arg << " after Init(" << c.init << ")";
    }
}

TEST_F(SelectorTest, UserTextureFilesMarkTheirCellsAndEnableSaveAndReset)
{
    CSePa_TextureDatabaseControls *db = selector.DatabaseControls();
    selector.Init(-1);
    EXPECT_FALSE(selector.AnyUserTexture());
    for (int j = 0; j < 64; ++j)
        EXPECT_TRUE(selector.Thumbnail(j)->styleSheet().isEmpty()) << j;
    // With the set controls shown, the database button is disabled and load is enabled. Save and
    // reset also need at least one user texture.
    db->ShowSetControls(true);
    EXPECT_FALSE(db->DatabaseButton()->isEnabled());
    EXPECT_TRUE(db->LoadButton()->isEnabled());
    EXPECT_FALSE(db->SaveButton()->isEnabled());
    EXPECT_FALSE(db->ResetButton()->isEnabled());
    // Without user textures there is nothing to lose: no question.
    selector.OnLoadSet();
    EXPECT_TRUE(host.asked.isEmpty());

    MakeUserTexture(802);
    // The file was made without the selector's knowledge; Init looks at the slots again. It also
    // updates save and reset, with no second ShowSetControls call.
    selector.Init(-1);
    EXPECT_TRUE(selector.AnyUserTexture());
    EXPECT_TRUE(selector.Thumbnail(2)->IconParam().bUserTexture);
    EXPECT_TRUE(selector.Thumbnail(2)->styleSheet().contains("border-color"));
    EXPECT_TRUE(selector.Thumbnail(3)->styleSheet().isEmpty());
    EXPECT_TRUE(db->SaveButton()->isEnabled());
    EXPECT_TRUE(db->ResetButton()->isEnabled());
    db->ShowSetControls(false);
    EXPECT_TRUE(db->DatabaseButton()->isEnabled());

    // Now a texture could be lost, so loading asks first. The host still answers "no", which ends
    // the load there.
    selector.OnLoadSet();
    EXPECT_EQ(host.asked, QStringList{"Texturdatenbank laden"});
}

TEST_F(SelectorTest, DeletingASlotRemovesItsFileAndRefreshesTheGrid)
{
    // Two files, so that deleting one can be seen to spare the other and AnyUserTexture stays
    // true.
    MakeUserTexture(800);
    MakeUserTexture(807);
    selector.Init(807);
    // Takes a cell number, unlike Init: cell 7 is slot 807.
    selector.OnTextureDelete(7);
    EXPECT_FALSE(CUserTextureStore::SelectivePainterIsUserTexture(807));
    EXPECT_TRUE(CUserTextureStore::SelectivePainterIsUserTexture(800));
    EXPECT_FALSE(selector.Thumbnail(7)->IconParam().bUserTexture);
    EXPECT_TRUE(selector.AnyUserTexture());
    // Out-of-range cells do nothing.
    selector.OnTextureDelete(-1);
    selector.OnTextureDelete(64);
    EXPECT_TRUE(CUserTextureStore::SelectivePainterIsUserTexture(800));

    // Resetting the set asks first; "no" keeps every file.
    host.answer = false;
    selector.OnResetSet();
    EXPECT_EQ(host.asked, QStringList{"Texturdatenbank zurücksetzen"});
    EXPECT_TRUE(CUserTextureStore::SelectivePainterIsUserTexture(800));
    // The same call with "yes" goes on to remove the files, so the answer alone makes the
    // difference.
    host.answer = true;
    selector.OnResetSet();
    EXPECT_FALSE(CUserTextureStore::SelectivePainterIsUserTexture(800));
    EXPECT_FALSE(selector.AnyUserTexture());
}

TEST(SePaUserTextures, OnlySlots800To863AreUserSlots)
{
    EXPECT_TRUE(CUserTextureStore::SelectivePainterUserTextureFile(799).isEmpty());
    EXPECT_TRUE(CUserTextureStore::SelectivePainterUserTextureFile(864).isEmpty());
    // The file number is the slot less 800, padded to three digits: 812 gives 012. The folder is
    // joined without a separator, so it has to end in one.
    EXPECT_EQ(CUserTextureStore::SelectivePainterUserTextureFile(812),
              Platform::AppDataFolder() + "textures/sp_012.dat");
    // -10 marks a slot outside the range and is distinct from the 0 returned when there is simply
    // no file to delete.
    EXPECT_EQ(CUserTextureStore::SelectivePainterRemoveUserTexture(799), -10);
    EXPECT_EQ(CUserTextureStore::SelectivePainterRemoveUserTexture(864), -10);
    EXPECT_FALSE(CUserTextureStore::SelectivePainterIsUserTexture(864));
    // Deleting a slot without a file is no failure.
    EXPECT_EQ(CUserTextureStore::SelectivePainterRemoveUserTexture(830), 0);
}

TEST(SePaSelectorGrid, CellEdgeKeepsTheButtonRowAndTheSpacing)
{
    // The values follow from the smaller of width / 8 and (height - 68) / 8 in whole numbers, less
    // 18, and not below 0. A height of 468 gives 400 / 8 = 50, so 32. A width of 152 gives 19, so
    // 1; one pixel less gives 18, so 0.
    struct SCase {
        QSize contents;
        int edge;
    } cases[] = {
        {{800, 868}, 82}, // 100 per cell either way, less the spacing
        {{800, 468}, 32}, // the height decides
        {{400, 868}, 32}, // the width decides
        {{8 * 19, 68 + 8 * 19}, 1},
        {{8 * 19 - 1, 868}, 0}, // too narrow: the cells keep their size
        {{800, 68 + 8 * 19 - 1}, 0},
        {{800, 68}, 0},
        {{0, 0}, 0},
    };
    for (const SCase &c : cases)
        EXPECT_EQ(CSePa_Selector::CellEdge(c.contents, 8, 8), c.edge)
            << c.contents.width() << "x" << c.contents.height();
    // A grid count of zero gives edge 0 and must not be divided by.
    EXPECT_EQ(CSePa_Selector::CellEdge({800, 868}, 0, 8), 0);
}

TEST_F(SelectorTest, ResizingSizesEveryCellByTheSelectorsSize)
{
    for (const QSize &size : {QSize(800, 868), QSize(1000, 1100)}) {
        selector.resize(size);
        selector.show();
        QApplication::processEvents();
        // The expected edge comes from the area the selector really has, not from the size asked
        // for, so margins are accounted for.
        const int edge = CSePa_Selector::CellEdge(selector.contentsRect().size(), 8, 8);
        // A thumbnail raises a side below 20 to 20, so with a smaller edge the cells could not
        // match it.
        ASSERT_GT(edge, 20);
        for (int j = 0; j < 64; ++j)
            ASSERT_EQ(selector.Thumbnail(j)->size(), QSize(edge, edge)) << j;
        EXPECT_EQ(selector.Thumbnail(0)->iconSize(), QSize(edge - 10, edge - 10));
    }
}

TEST(SePaThumbnail, FixedSizeKeepsAtLeast20AndAnIconTenSmaller)
{
    // Each side is raised to 20 on its own, and the icon is the button less 10: 5 x 50 becomes 20
    // x 50 with a 10 x 40 icon. Starting at (5, 5) leaves a border of 5 all round.
    struct SCase {
        QSize asked, button, icon;
    } cases[] = {
        {{5, 50}, {20, 50}, {10, 40}},
        {{100, 80}, {100, 80}, {90, 70}},
        {{20, 20}, {20, 20}, {10, 10}},
    };
    for (const SCase &c : cases) {
        CSePa_Thumbnail t(false, nullptr);
        t.SetFixedSize(Helper::CSize(c.asked.width(), c.asked.height()));
        EXPECT_EQ(t.size(), c.button) << c.asked.width() << "x" << c.asked.height();
        EXPECT_EQ(t.iconSize(), c.icon);
        EXPECT_EQ(t.GetIconRect(), QRect(QPoint(5, 5), c.icon));
    }
    // A side below 1 is ignored.
    CSePa_Thumbnail t(false, nullptr);
    t.SetFixedSize(Helper::CSize(60, 60));
    // The whole call is dropped: the 0 is not raised to 20, and the valid 90 is not taken either.
    t.SetFixedSize(Helper::CSize(0, 90));
    EXPECT_EQ(t.size(), QSize(60, 60));
}

TEST(SePaThumbnail, ClearShowsTheCheckerboardOnlyWhenAsked)
{
    CSePa_Thumbnail plain(false, nullptr);
    plain.SetFixedSize(Helper::CSize(40, 40));
    plain.Clear();
    EXPECT_EQ(plain.ShownKind(), CSePa_Thumbnail::eKindEmpty);
    EXPECT_TRUE(plain.icon().isNull());

    CSePa_Thumbnail board(true, nullptr);
    board.SetFixedSize(Helper::CSize(40, 40));
    board.Clear();
    EXPECT_EQ(board.ShownKind(), CSePa_Thumbnail::eKindCheckerboard);
    ASSERT_FALSE(board.icon().isNull());
    // A 40 pixel thumbnail has a 30 pixel icon. x = 1 and x = 17 are 16 pixels apart in one row,
    // so with squares of 16 they fall into neighbouring ones.
    const QImage image = board.icon().pixmap(QSize(30, 30)).toImage().convertToFormat(QImage::Format_RGB32);
    // Squares of the two greys, at least 16 pixels wide.
    EXPECT_NE(image.pixel(1, 1), image.pixel(17, 1));

    // A picture shows through the image kind; an invalid one clears.
    std::vector<unsigned short> rgb(4 * 2 * 3, 40000);
    CSePa_Thumbnail::SIconParam p;
    p.Image = Helper::SImageMetric(rgb.data(), Helper::CSize(4, 2));
    board.SetImage(p);
    EXPECT_EQ(board.ShownKind(), CSePa_Thumbnail::eKindImage);
    // 30 x 30 icon, 2:1 picture: 30 x 15.
    EXPECT_EQ(board.icon().availableSizes().value(0, QSize()), QSize(30, 15));
    // A default parameter holds no image. This thumbnail was built with the checkerboard, so
    // clearing goes back to that and not to the empty kind.
    board.SetImage(CSePa_Thumbnail::SIconParam());
    EXPECT_EQ(board.ShownKind(), CSePa_Thumbnail::eKindCheckerboard);
}

TEST(SePaThumbnailButtons, SizeAndCornersFollowTheIcon)
{
    struct SCase {
        // The sizes fit a third of the icon, rounded down to an even number and held between 10
        // and 24: 62 gives 20, 40 gives 13 and so 12, 20 is raised to 10, 90 is cut to 24. In
        // these cases the margin of 2 comes with size 24.
        int icon, size, margin;
    } cases[] = {{62, 20, 0}, {90, 24, 2}, {20, 10, 0}, {40, 12, 0}, {33, 10, 0}, {200, 24, 2}};
    for (const SCase &c : cases) {
        B t(false, nullptr);
        t.SetFixedSize(Helper::CSize(c.icon + 10, c.icon + 10));
        t.SetControls();
        const int s = c.size;
        const QRect r = t.GetIconRect();
        EXPECT_EQ(t.Button(B::eOpen)->FrameRect().size(), QSize(s, s)) << c.icon;
        EXPECT_EQ(t.Button(B::eOpen)->IconRect().size(), QSize(s - 2 * c.margin, s - 2 * c.margin)) << c.icon;
        // QRect::right() is the last pixel inside, hence 4 here against 5 on the left for equal
        // gaps. With a 62 pixel icon right() is 66, so a 20 pixel button covers 42 to 61 and
        // leaves 5 pixels free.
        EXPECT_EQ(t.Button(B::eOpen)->FrameRect().topLeft(), QPoint(r.right() - 4 - s, r.top() + 5));
        // Open and close share a corner, so one has to be hidden before the other appears.
        EXPECT_EQ(t.Button(B::eClose)->FrameRect(), t.Button(B::eOpen)->FrameRect());
        EXPECT_EQ(t.Button(B::eLoad)->FrameRect().topLeft(), QPoint(r.left() + 5, r.top() + 5));
        EXPECT_EQ(t.Button(B::eSave)->FrameRect().topLeft(), QPoint(r.left() + 5, r.bottom() - 4 - s));
        EXPECT_EQ(t.Button(B::eDelete)->FrameRect().topLeft(), QPoint(r.right() - 4 - s, r.bottom() - 4 - s));
    }
}

// A texture thumbnail on screen, its buttons enabled by a first paint.
struct ThumbnailButtonsTest : testing::Test {
    B thumb{false, nullptr};
    void SetUp() override
    {
        thumb.SetFixedSize(Helper::CSize(100, 100));
        thumb.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&thumb));
        // repaint() paints before it returns, so the check on the next line needs no event loop.
        thumb.repaint();
        ASSERT_TRUE(thumb.Button(B::eOpen)->IsEnabled());
    }
    CSePa_ThumbnailButton *Button(int i) const { return thumb.Button(i); }
    QPoint Centre(int i) const { return Button(i)->FrameRect().center(); }
    // Sent directly: the test's mouse drops a move to where it already is.
    void Move(const QPoint &p)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(p), QPointF(thumb.mapToGlobal(p)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        // sendEvent delivers before it returns, so a test can check the button state straight
        // after the call.
        QCoreApplication::sendEvent(&thumb, &move);
    }
    void Leave()
    {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&thumb, &leave);
    }
    // Hover until the open button has appeared.
    void ShowOpenButton()
    {
        // The icon covers 5 to 94 and the corner buttons are 24 wide, so (50, 50) is on the
        // thumbnail but clear of every button. The 3000 ms are an upper limit; the wait ends as
        // soon as the button shows.
        Move(QPoint(50, 50));
        ASSERT_TRUE(Button(B::eOpen)->IsWaiting());
        ASSERT_TRUE(QTest::qWaitFor([this] { return Button(B::eOpen)->IsVisible(); }, 3000));
    }
};

TEST_F(ThumbnailButtonsTest, TheOpenButtonAppearsAfterTheDelayAndNotWhenLeftEarly)
{
    EXPECT_EQ(CSePa_ThumbnailButton::kShowDelayMs, 500);
    EXPECT_TRUE(Button(B::eDelete)->IsEnabled() == false); // no user texture here
    Move(QPoint(50, 50));
    EXPECT_TRUE(Button(B::eOpen)->IsWaiting());
    EXPECT_FALSE(Button(B::eOpen)->IsVisible());
    // Leaving has to cancel the pending show. The 700 ms wait below outlasts the 500 ms delay, so
    // a timer still running would be noticed.
    Leave();
    EXPECT_FALSE(Button(B::eOpen)->IsWaiting());
    QTest::qWait(700);
    EXPECT_FALSE(Button(B::eOpen)->IsVisible());

    ShowOpenButton();
    // Relies on the open button coming before eClose in the enum, with all the others from there
    // up to eButtons.
    for (int i = B::eClose; i < B::eButtons; ++i)
        EXPECT_FALSE(Button(i)->IsVisible()) << i;
    Leave();
    EXPECT_FALSE(Button(B::eOpen)->IsVisible());
}

TEST_F(ThumbnailButtonsTest, PressAndReleaseRunTheStateSequence)
{
    // Two spies tell the corner button's own press from the release of the thumbnail, which is
    // what chooses a texture.
    QSignalSpy pressed(Button(B::eOpen), &CSePa_ThumbnailButton::SigPressed);
    QSignalSpy released(&thumb, &QPushButton::released);
    ShowOpenButton();
    const QPoint on = Centre(B::eOpen);
    Move(on);
    EXPECT_EQ(Button(B::eOpen)->State(), CSePa_ThumbnailButton::eHovered);
    EXPECT_TRUE(Button(B::eOpen)->IsToolTipShown());

    // Press on the button, release away from it: nothing, back to normal.
    QTest::mousePress(&thumb, Qt::LeftButton, {}, on);
    EXPECT_EQ(Button(B::eOpen)->State(), CSePa_ThumbnailButton::ePressed);
    // Released off the button, the press is given up. SigPressed therefore stands for a complete
    // press and release, not for the mouse going down.
    QTest::mouseRelease(&thumb, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(Button(B::eOpen)->State(), CSePa_ThumbnailButton::eNormal);
    EXPECT_EQ(pressed.count(), 0);
    // The thumbnail itself was not pressed either: no texture chosen.
    EXPECT_EQ(released.count(), 0);

    // Press and release on it: one press, hovered again.
    Move(on);
    QTest::mousePress(&thumb, Qt::LeftButton, {}, on);
    QTest::mouseRelease(&thumb, Qt::LeftButton, {}, on);
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(Button(B::eOpen)->State(), CSePa_ThumbnailButton::eHovered);
    EXPECT_EQ(released.count(), 0);

    // The open button gave way to load, save, delete and (after the delay) close.
    EXPECT_FALSE(Button(B::eOpen)->IsVisible());
    // Visible and enabled are separate states: delete is shown with the others although this slot
    // has no user texture to delete.
    EXPECT_TRUE(Button(B::eLoad)->IsVisible());
    EXPECT_TRUE(Button(B::eSave)->IsVisible());
    EXPECT_TRUE(Button(B::eDelete)->IsVisible());
    EXPECT_TRUE(Button(B::eClose)->IsWaiting());
    ASSERT_TRUE(QTest::qWaitFor([this] { return Button(B::eClose)->IsVisible(); }, 3000));
    // Open extra buttons stay when the mouse leaves.
    Leave();
    EXPECT_TRUE(Button(B::eLoad)->IsVisible());
    EXPECT_TRUE(Button(B::eClose)->IsVisible());

    // A press beside the buttons is the thumbnail's own.
    QTest::mouseClick(&thumb, Qt::LeftButton, {}, QPoint(50, 50));
    // The spy has counted since the start of the test, so 1 also says that none of the clicks on
    // corner buttons got through.
    EXPECT_EQ(released.count(), 1);

    // The save button reports through the thumbnail's signal; close hides all four.
    QSignalSpy save(&thumb, &B::SigSave);
    Move(Centre(B::eSave));
    QTest::mouseClick(&thumb, Qt::LeftButton, {}, Centre(B::eSave));
    EXPECT_EQ(save.count(), 1);
    Move(Centre(B::eClose));
    QTest::mouseClick(&thumb, Qt::LeftButton, {}, Centre(B::eClose));
    for (int i = B::eClose; i < B::eButtons; ++i)
        EXPECT_FALSE(Button(i)->IsVisible()) << i;
    // The pointer is still over the thumbnail, so closing starts the open button's delay again.
    EXPECT_TRUE(Button(B::eOpen)->IsWaiting());
}

TEST_F(SelectorTest, AClickOnACellChoosesItsTextureAndResetHidesTheButtons)
{
    selector.resize(800, 868);
    selector.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&selector));
    selector.Init(-1);
    B *cell = selector.Thumbnail(9);
    // As in the button tests, the first paint enables the corner buttons; without it the hover
    // further down would have nothing to show.
    cell->repaint();
    // The centre is clear of the corner buttons, so the click belongs to the cell: cell 9 becomes
    // slot 809, reported before the close.
    QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(cell->width() / 2, cell->height() / 2));
    EXPECT_EQ(events, (QStringList{"select 809", "close"}));

    QTest::mouseMove(cell, QPoint(cell->width() / 2, cell->height() / 2));
    ASSERT_TRUE(QTest::qWaitFor([cell] { return cell->Button(B::eOpen)->IsVisible(); }, 3000));
    // Reset hides the button at once, although no leave event has reached the cell.
    selector.Reset();
    EXPECT_FALSE(cell->Button(B::eOpen)->IsVisible());
}

} // namespace
