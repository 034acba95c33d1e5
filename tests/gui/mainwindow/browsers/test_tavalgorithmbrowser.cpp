/*
 * Tests the browser that shows numbered pictures in a grid and lets the user pick one. Pictures
 * hands over flat-coloured buffers, calcView() computes one frame from them, and the tests then
 * read the grid, the hovered index and the zoom and pan targets directly from the members. Frames
 * are stepped by calling calcView() by hand, so no test waits for the view timer.
 */
#include "mainwindow/algorithmviewqscrollarea.h"
#include "mainwindow/tavalgorithmbrowser.h"
#include "bare_main_window.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <vector>
#include <cstring>

#include "MP_calc.h"
#include "mainwindow/algorithmviewqlabel.h"

namespace {

// n pictures of w x h, each one flat colour, handed to the browser.
struct Pictures {
    // Owns the pixels; the browser keeps plain pointers to them. This object must therefore live
    // as long as frames are drawn from it.
    std::vector<std::vector<unsigned char>> data;
    Pictures(TavAlgorithmBrowser &b, int n, int w, int h)
    {
        data.resize(n);
        for (int i = 0; i < n; ++i) {
            // Three bytes a pixel, with a grey from 40 to 239 that fits a byte: picture 6 gets 40
            // + 222 % 200 = 62.
            data[i].assign(size_t(w) * h * 3, (unsigned char)(40 + (i * 37) % 200));
            b.SetImageBufferPointer(data[i].data(), i, w, h);
            b.m_Names << QString("Variante %1").arg(i + 1);
        }
        b.m_iImageCount = n;
    }
};

} // namespace

TEST(AlgorithmBrowser, GridTableHoldsEveryCount)
{
    int c = 0, r = 0;
    struct Row {
        int n;
        bool portrait;
        int columns;
        int rows;
    };
    // The grid may have spare cells: 25 landscape pictures get 6 x 5 = 30, 25 portrait ones 9 x 3
    // = 27. 84 fills 12 x 7 exactly, so 85 moves on to 14 x 7. Zero pictures still give 1 x 1,
    // which keeps later divisions by the counts defined.
    const Row rows[] = {{25, false, 6, 5},  {25, true, 9, 3},     {0, false, 1, 1},   {1, true, 1, 1},
                        {2, false, 2, 1},   {4, true, 4, 1},      {84, false, 12, 7}, {85, false, 14, 7},
                        {120, true, 20, 6}, {512, false, 32, 16}, {512, true, 42, 13}};
    for (const Row &row : rows) {
        TavAlgorithmBrowser::GridFor(row.n, row.portrait, &c, &r);
        EXPECT_EQ(c, row.columns) << row.n << (row.portrait ? " portrait" : " landscape");
        EXPECT_EQ(r, row.rows) << row.n << (row.portrait ? " portrait" : " landscape");
    }
    // The table samples a few counts; this loop proves that no count up to 512 is left without a
    // cell.
    for (int n = 1; n <= 512; ++n)
        for (bool portrait : {false, true}) {
            TavAlgorithmBrowser::GridFor(n, portrait, &c, &r);
            EXPECT_GE(c * r, n) << n << portrait;
        }
}

TEST(AlgorithmBrowser, FrameChoosesTheGridByTheFirstPicture)
{
    CBareMainWindow main;
    TavAlgorithmBrowser b(main.get());
    {
        // The buffers go away with this block, so b must not draw another frame after it.
        Pictures p(b, 25, 40, 30);
        b.calcView();
        EXPECT_EQ(b.m_iColumns, 6);
        EXPECT_EQ(b.m_iRows, 5);
        // The margin is half a cell as a fraction of the grid: six columns give 0.5 / 6.
        EXPECT_FLOAT_EQ(b.m_fMarginX, 0.5f / 6.0f);
    }
    TavAlgorithmBrowser portrait(main.get());
    Pictures p(portrait, 25, 30, 40);
    portrait.calcView();
    EXPECT_EQ(portrait.m_iColumns, 9);
    EXPECT_EQ(portrait.m_iRows, 3);
}

TEST(AlgorithmBrowser, BufferHandOverIgnoresBadInput)
{
    CBareMainWindow main;
    TavAlgorithmBrowser b(main.get());
    unsigned char pixel[3] = {1, 2, 3};
    // Valid indices run from 0 to 511. One past the end, a null buffer and a negative index must
    // leave all slots untouched.
    b.SetImageBufferPointer(pixel, 512, 1, 1);
    b.SetImageBufferPointer(nullptr, 3, 1, 1);
    b.SetImageBufferPointer(pixel, -1, 1, 1);
    for (int i = 0; i < TavAlgorithmBrowser::kMaxImages; ++i)
        ASSERT_EQ(b.m_pImageBuffers[i], nullptr);
    b.SetImageBufferPointer(pixel, 511, 1, 1);
    EXPECT_EQ(b.m_pImageBuffers[511], pixel);
    // An accepted picture starts at a growth of 0.05 and gets larger over the following frames.
    EXPECT_FLOAT_EQ(b.m_fGrow[511], 0.05f);
}

// m_iSelectedIndex holds the picked picture, -1 when nothing was picked and -2 after
// CloseControlled().
TEST(AlgorithmBrowser, SelectionCodes)
{
    CBareMainWindow main;
    TavAlgorithmBrowser b(main.get());
    Pictures p(b, 4, 40, 30);
    b.show();
    EXPECT_EQ(b.m_iSelectedIndex, -1);
    ASSERT_NE(b.m_pViewTimer, nullptr);
    // Nothing under the pointer: nothing chosen, still open.
    b.m_pViewArea->m_PointerPos = QPoint(-100, -100);
    b.calcView();
    b.doubleClick();
    EXPECT_EQ(b.m_iSelectedIndex, -1);
    EXPECT_TRUE(b.isVisible());
    // Grown in, the pointer on the centre of the last cell (2 x 2 grid).
    for (int i = 0; i < 400; ++i)
        b.calcView();
    // Three quarters of the width and height is the centre of the lower right cell; counted row by
    // row from 0 that is index 3.
    b.m_pViewArea->m_PointerPos = QPoint(b.m_iViewWidth * 3 / 4, b.m_iViewHeight * 3 / 4);
    b.calcView();
    EXPECT_EQ(b.m_iHoveredIndex, 3);
    b.shortcutSelect();
    EXPECT_EQ(b.m_iSelectedIndex, 3);
    EXPECT_FALSE(b.isVisible());
    EXPECT_EQ(b.m_pViewTimer, nullptr);

    // The index is still 3 from the last choice, so the -1 below shows that an old choice does not
    // survive leaving by the button.
    b.show();
    b.m_pExitButton->click();
    EXPECT_EQ(b.m_iSelectedIndex, -1);
    b.show();
    b.CloseControlled();
    EXPECT_EQ(b.m_iSelectedIndex, -2);
    EXPECT_FALSE(b.isVisible());
}

TEST(AlgorithmBrowser, ZoomStepsAndDragLimits)
{
    CBareMainWindow main;
    TavAlgorithmBrowser b(main.get());
    b.m_fMaxZoom = 3.0f;
    // The step depends on the number of pictures: with 200 it is 0.5, with 100 it is 1.0. The
    // third step in would reach 3.5 and is held at m_fMaxZoom.
    b.m_iImageCount = 200;
    b.shortcutZoomIn();
    EXPECT_FLOAT_EQ(b.m_fTargetZoom, 1.5f);
    b.m_iImageCount = 100;
    b.shortcutZoomIn();
    EXPECT_FLOAT_EQ(b.m_fTargetZoom, 2.5f);
    b.shortcutZoomIn();
    EXPECT_FLOAT_EQ(b.m_fTargetZoom, 3.0f);
    b.shortcutZoomOut();
    b.shortcutZoomOut();
    b.shortcutZoomOut();
    EXPECT_FLOAT_EQ(b.m_fTargetZoom, 1.0f);
    // The frame period is pinned before the wheel step, so the expected 1.6 belongs to a known
    // frame time. 120 is one notch of a common wheel.
    b.m_fFramePeriod = 50.0f;
    b.wheelZoom(120);
    EXPECT_FLOAT_EQ(b.m_fTargetZoom, 1.6f);
    b.shortcutToStart();
    EXPECT_FLOAT_EQ(b.m_fTargetZoom, 1.0f);

    // 4 x 2 cells: the centre stays half a cell from the grid's edges.
    b.m_iColumns = 4;
    b.m_iRows = 2;
    // Half a cell again: 0.5 / 4 and 0.5 / 2. The target may thus move from 0.125 to 0.875 across
    // and from 0.25 to 0.75 down.
    b.m_fMarginX = 0.125f;
    b.m_fMarginY = 0.25f;
    // The target runs against the drag: pulling the picture to the left and up brings its right
    // and lower part into view.
    b.cursorDrag(-100000, -100000);
    EXPECT_FLOAT_EQ(b.m_fTargetX, 0.875f);
    EXPECT_FLOAT_EQ(b.m_fTargetY, 0.75f);
    b.cursorDrag(100000, 100000);
    EXPECT_FLOAT_EQ(b.m_fTargetX, 0.125f);
    EXPECT_FLOAT_EQ(b.m_fTargetY, 0.25f);
    b.shortcutToCenter();
    // From the centre 0.5 a move left adds 0.25, the width of one of the four columns; two moves
    // right then end at 0.25.
    b.shortcutMoveLeft();
    EXPECT_FLOAT_EQ(b.m_fTargetX, 0.75f);
    b.shortcutMoveRight();
    b.shortcutMoveRight();
    EXPECT_FLOAT_EQ(b.m_fTargetX, 0.25f);
    b.shortcutMoveUp();
    EXPECT_FLOAT_EQ(b.m_fTargetY, 0.75f);
    b.shortcutMoveDown();
    b.shortcutMoveDown();
    EXPECT_FLOAT_EQ(b.m_fTargetY, 0.25f);
}

TEST(AlgorithmBrowser, FramePeriods)
{
    struct Row {
        float x;
        float period;
    };
    // The period is picked with some room above the input: 15 fits 16.66, but 16 already goes to
    // 33.33. From 65 on the rows stay at 100.
    const Row rows[] = {{15.0f, 16.66f}, {16.0f, 33.33f}, {31.5f, 33.33f}, {48.0f, 50.0f},
                        {60.0f, 66.66f}, {65.0f, 100.0f}, {500.0f, 100.0f}};
    for (const Row &r : rows)
        EXPECT_FLOAT_EQ(TavAlgorithmBrowser::FramePeriod(r.x), r.period) << r.x;
}

// The frame is drawn in the library's shared scratch buffer; what the view
// shows must not change when another operation reuses that buffer.
TEST(AlgorithmBrowser, ShownFrameDoesNotShareTheScratchBuffer)
{
    CBareMainWindow main;
    TavAlgorithmBrowser b(main.get());
    Pictures p(b, 1, 40, 30);
    b.calcView();
    // The deep copy matters: an image that shared its pixels with the label would change along
    // with it and the comparison would prove nothing.
    const QImage before = b.m_pViewLabel->pixmap().toImage().copy();
    ASSERT_FALSE(before.isNull());
    // Four bytes a pixel cover the whole frame, so the overwrite reaches all of it.
    const size_t bytes = size_t(b.m_iViewWidth) * size_t(b.m_iViewHeight) * 4;
    void *scratch = MP_UpdateBuffer(bytes);
    ASSERT_NE(scratch, nullptr);
    std::memset(scratch, 0x5a, bytes);
    EXPECT_EQ(b.m_pViewLabel->pixmap().toImage(), before);
}
