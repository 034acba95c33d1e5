/*
 * Initialises the TavCursor cursors, then checks each one in a table for its hot spot, its 32 by
 * 32 bitmap and at least one visible pixel.
 */
#include "mainwindow/tavcursor.h"

#include <QImage>

#include <gtest/gtest.h>

TEST(TavCursor, HotSpotsAndPictures)
{
    TavCursor::Init();
    struct Row {
        const QCursor *cursor;
        QPoint hot;
    };
    const Row rows[] = {
        {&TavCursor::Arrow, {0, 0}},         {&TavCursor::Pipette, {0, 31}}, {&TavCursor::ClosedHand, {8, 8}},
        {&TavCursor::OpenHand, {8, 8}},      {&TavCursor::Cross, {16, 16}},  {&TavCursor::Paint, {0, 0}},
        {&TavCursor::PaintStamp, {0, 0}},    {&TavCursor::Smooth, {0, 0}},   {&TavCursor::SmoothStamp, {0, 0}},
        {&TavCursor::DeGhost, {0, 0}},       {&TavCursor::Clear, {0, 0}},    {&TavCursor::ClearStamp, {0, 0}},
        {&TavCursor::DragDirection, {8, 8}}, {&TavCursor::Fill, {10, 21}},
    };
    for (const Row &r : rows) {
        EXPECT_EQ(r.cursor->shape(), Qt::BitmapCursor);
        EXPECT_EQ(r.cursor->hotSpot(), r.hot);
        const QImage image = r.cursor->pixmap().toImage();
        // ASSERT ends the test on a wrong size, because the loops below read fixed 32 by 32
        // coordinates.
        ASSERT_EQ(image.size(), QSize(32, 32));
        bool drawn = false;
        // Both loops stop at the first pixel with alpha above 0; a fully transparent picture
        // leaves drawn false.
        for (int y = 0; y < 32 && !drawn; ++y)
            for (int x = 0; x < 32 && !drawn; ++x)
                drawn = qAlpha(image.pixel(x, y)) > 0;
        EXPECT_TRUE(drawn) << r.hot.x() << "," << r.hot.y();
    }
}
