#include "kit_test_util.h"

#include "gui_baselabel.h"
#include "gui_icbaselabel.h"

#include <QPainter>
#include <QPixmap>

TEST(KitBaseLabel, BorderSizeIsNeverNegative)
{
    GUI::CBaseLabel f(nullptr);
    GUI::iCBaseLabel i(nullptr);
    f.resize(40, 40);
    i.resize(40, 40);
    f.SetBorderSize(-3.5f);
    i.iSetBorderSize(-1);
    // With no border the safe rectangle is the whole contents rectangle.
    EXPECT_EQ(f.fSafeContentsRect(), QRectF(0, 0, 40, 40));
    EXPECT_EQ(i.iSafeContentsRect(), QRect(0, 0, 40, 40));
}

TEST(KitBaseLabel, SafeRectangleNeedsRoomBeyondTheBorder)
{
    GUI::CBaseLabel f(nullptr);
    f.resize(10, 30);
    f.SetBorderSize(5.0f);
    EXPECT_EQ(f.fSafeContentsRect(), QRectF(0, 0, 0, 0)); // 10 is not above 10
    f.SetBorderSize(4.5f);
    EXPECT_EQ(f.fSafeContentsRect(), QRectF(4.5, 4.5, 1.0, 21.0));

    GUI::iCBaseLabel i(nullptr);
    i.resize(10, 30);
    i.iSetBorderSize(5);
    EXPECT_TRUE(i.iSafeContentsRect().isNull());
    i.iSetBorderSize(4);
    EXPECT_EQ(i.iSafeContentsRect(), QRect(QPoint(4, 4), QPoint(5, 25)));
    i.resize(11, 30);
    i.iSetBorderSize(5);
    EXPECT_EQ(i.iSafeContentsRect(), QRect(QPoint(5, 5), QPoint(5, 24))); // one pixel wide
}

TEST(KitBaseLabel, PixmapRectangle)
{
    GUI::CBaseLabel f(nullptr);
    GUI::iCBaseLabel i(nullptr);
    EXPECT_EQ(f.fPixmapRect(), QRectF(0, 0, 0, 0));
    EXPECT_TRUE(i.iPixmapRect().isNull());
    EXPECT_EQ(i.iPixmapRect(), QRect(QPoint(0, 0), QPoint(-1, -1)));
    QPixmap pm(30, 12);
    pm.fill(Qt::gray);
    f.setPixmap(pm);
    i.setPixmap(pm);
    EXPECT_EQ(f.fPixmapRect(), QRectF(0, 0, 30, 12));
    EXPECT_EQ(i.iPixmapRect(), QRect(0, 0, 30, 12));
}

TEST(KitBaseLabel, MousePositionIsRelativeAndClamped)
{
    GUI::CBaseLabel f(nullptr);
    GUI::iCBaseLabel i(nullptr);
    f.resize(100, 200);
    i.resize(100, 200);
    struct {
        QPoint in;
        QPointF out;
    } rows[] = {
        {QPoint(-5, 300), QPointF(0, 1)},
        {QPoint(50, 50), QPointF(0.5, 0.25)},
        {QPoint(100, 0), QPointF(1, 0)},
    };
    for (const auto &r : rows) {
        EXPECT_EQ(f.MousePosToRel(r.in), r.out);
        EXPECT_EQ(i.iMousePosToRel(r.in), r.out);
    }
    f.resize(0, 0);
    EXPECT_EQ(f.MousePosToRel(QPoint(3, 3)), QPointF(0, 0));
}

TEST(KitBaseLabel, WithoutStyleColoursBackgroundIsBlackAndNoBorderIsDrawn)
{
    // No main window runs here, so the style codes stay unexpanded and are
    // not hexadecimal numbers.
    GUI::CBaseLabel f(nullptr);
    GUI::iCBaseLabel i(nullptr);
    EXPECT_EQ(f.BackgroundColor(), QColor(Qt::black));
    EXPECT_EQ(i.iBackgroundColor(), QColor(Qt::black));

    f.resize(20, 20);
    QImage img(20, 20, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(QPen(Qt::green, 2));
    f.DrawBorder(p);
    EXPECT_EQ(p.pen().color(), QColor(Qt::green));
    EXPECT_EQ(p.pen().width(), 2);
    p.end();
    EXPECT_FALSE(kittest::HasContent(img));
}
