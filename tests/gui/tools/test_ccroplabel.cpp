// The caption layout and drawing on a QImage device, and the label's
// behaviour without a pixmap.
#include "tools/ccroplabel.h"
#include "open_window_document.h"
#include "tools/ccropselection.h"
#include "tools/ccropwindow.h"
#include "tools/scropdata.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

Helper::SRangedRect<int> Rect(int left, int top, int width, int height)
{
    Helper::SRangedRect<int> r;
    r.SetRange(Helper::SRange<int>(left, left + width), Helper::SRange<int>(top, top + height));
    r.Maximise();
    return r;
}

// The rows holding pixels that are not black.
QPair<int, int> InkRows(const QImage &image)
{
    int first = -1, last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xffffffu) != 0) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return {first, last};
}

// Pixels of the band's grey (64, 64, 64 at half opacity over black); the
// text's smoothed edges give only a few of them.
int BandPixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == qRgb(32, 32, 32) ? 1 : 0;
    return n;
}

} // namespace

TEST(CropCaption, LayoutOnAnImageDevice)
{
    QImage device(800, 600, QImage::Format_RGB32);
    SCropData d;
    // Normal size in 600 x 400: 13.33 points, margin 20, text rectangle 600 x 360.
    CCropLabel::SCaptionLayout l = CCropLabel::CaptionLayout(Rect(50, 30, 600, 400), d, &device);
    ASSERT_TRUE(l.bValid);
    EXPECT_NEAR(l.fPointSize, 400.0f / 30.0f, 1e-4f);
    EXPECT_EQ(l.iMargin, 20);
    EXPECT_EQ(l.TextRect, QRect(50, 50, 600, 360));
    EXPECT_EQ(l.iFlags, int(Qt::AlignHCenter | Qt::AlignBottom));
    d.bIsBottom = false;
    EXPECT_EQ(CCropLabel::CaptionLayout(Rect(0, 0, 600, 400), d, &device).iFlags, int(Qt::AlignHCenter | Qt::AlignTop));

    // The text never reaches past the device.
    QImage small(300, 200, QImage::Format_RGB32);
    l = CCropLabel::CaptionLayout(Rect(0, 0, 600, 400), d, &small);
    EXPECT_EQ(l.TextRect.width(), 300);
    EXPECT_EQ(l.TextRect.height(), 200);

    // A tiny selection with the large size: 0.5 points, margin 1.
    d.eTextSize = SCropData::eTXT_LARGE;
    l = CCropLabel::CaptionLayout(Rect(0, 0, 12, 10), d, &device);
    EXPECT_FLOAT_EQ(l.fPointSize, 0.5f);
    EXPECT_EQ(l.iMargin, 1);
    d.eTextSize = SCropData::eTXT_SMALL;
    EXPECT_NEAR(CCropLabel::CaptionLayout(Rect(0, 0, 800, 400), d, &device).fPointSize, 10.0f, 1e-4f);

    // An unknown size or an empty rectangle: no caption.
    d.eTextSize = SCropData::ETextSize(7);
    EXPECT_FALSE(CCropLabel::CaptionLayout(Rect(0, 0, 600, 400), d, &device).bValid);
    d.eTextSize = SCropData::eTXT_NORMAL;
    EXPECT_FALSE(CCropLabel::CaptionLayout(Rect(0, 0, 0, 400), d, &device).bValid);
}

TEST(CropCaption, DrawnAtTheBottomOrTopWithItsBand)
{
    CCropWindow window(nullptr, OpenWindowDocument(), CCropWindow::eMODE_RESULT_IMAGE);
    SCropData d;
    d.strText = "Abendlicht";
    d.strFontName = "DejaVu Sans";

    // The window's caption (the whole device, no band) or the label's (with its band).
    auto draw = [&](bool label) {
        QImage image(600, 400, QImage::Format_RGB32);
        image.fill(0xff000000u);
        QPainter p(&image);
        if (label)
            window.Label()->DrawText(p, Rect(0, 0, 600, 400), d, true);
        else
            window.DrawText(p, d);
        p.end();
        return image;
    };
    const QPair<int, int> bottom = InkRows(draw(false));
    ASSERT_GE(bottom.first, 0);
    EXPECT_GT(bottom.first, 300);
    EXPECT_LE(bottom.second, 380); // above the bottom margin

    d.bIsBottom = false;
    const QPair<int, int> top = InkRows(draw(false));
    EXPECT_GE(top.first, 20);
    EXPECT_LT(top.second, 100);

    // The label's band: half-transparent grey behind the text, not in the
    // window's own drawing.
    d.bHasBackground = true;
    EXPECT_LT(BandPixels(draw(false)), 100);
    EXPECT_GT(BandPixels(draw(true)), 1000);

    // Empty text: nothing at all; a device without pixels: nothing.
    d.strText.clear();
    EXPECT_EQ(InkRows(draw(true)).first, -1);
    QImage none;
    QPainter p(&none);
    window.DrawText(p, d);
}

TEST(CropLabel, WithoutAPixmapNothingIsSignalled)
{
    CCropWindow window(nullptr, OpenWindowDocument(), CCropWindow::eMODE_RESULT_IMAGE);
    CCropLabel *label = window.Label();
    QSignalSpy spy(label, &CCropLabel::SigUpdate);
    label->OnMoveSelection(1);
    EXPECT_EQ(spy.count(), 0);

    QPixmap pixmap(50, 50);
    pixmap.fill(Qt::gray);
    label->setPixmap(pixmap);
    label->OnMoveSelection(12); // out of the table: nothing moves, but the view is refreshed
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toUInt(), 0u);
}
