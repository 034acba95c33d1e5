// The compare window: record handling, controls and their update protocol,
// the canvas geometry (translation limits, radar, magnifier) and one rendered
// view from small synthetic pictures.
#include "views/csrcomparewindow.h"
#include "views/csure_image.h"
#include "views/csure_infoaera.h"
#include "views/csure_pagecontrols.h"
#include "views/csure_topcontrols.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Two flat pictures: the original red, the zoomed one blue.
struct Pictures {
    Pictures(int w, int h, int zw, int zh) : original(std::size_t(w) * h * 3), zoomed(std::size_t(zw) * zh * 3)
    {
        for (std::size_t i = 0; i < original.size(); i += 3)
            original[i] = 60000;
        for (std::size_t i = 0; i < zoomed.size(); i += 3)
            zoomed[i + 2] = 60000;
        std::memset(&data, 0, sizeof data);
        data.pictureA = original.data();
        data.widthA = w;
        data.heightA = h;
        data.pictureB = zoomed.data();
        data.widthB = zw;
        data.heightB = zh;
        data.centreX = data.centreY = 0.5f;
    }
    std::vector<unsigned short> original, zoomed;
    MP_SRCOMPARE_DATA data;
};

// The window prepared as Show does, without its modal run, with a canvas of
// the given size.
void Open(CSRCompareWindow &w, const MP_SRCOMPARE_DATA &data, int cw, int ch)
{
    w.Init(data);
    w.TopControls()->Init();
    w.Image()->Init();
    w.Image()->resize(cw, ch);
    w.Update(0x3E);
}

} // namespace

TEST(CSRCompareWindow, RecordCaptionsAndPageButtons)
{
    CSRCompareWindow w(nullptr);
    Pictures pics(40, 30, 40, 30);
    w.Init(pics.data);
    EXPECT_EQ(w.windowTitle(), QString("Compare view"));
    EXPECT_EQ(w.InfoArea()->GetResultText(), QString("Compare Window Processed Image FAMILY_TORVALE"));
    EXPECT_EQ(w.InfoArea()->GetOriginalText(), QString("Compare Window Original Image FAMILY_TORVALE"));

    const wchar_t title[] = L"Vergleichsansicht", original[] = L"vorher", zoomed[] = L"nachher";
    pics.data.title = title;
    pics.data.reserved1 = const_cast<wchar_t *>(original);
    pics.data.reserved2 = const_cast<wchar_t *>(zoomed);
    w.Init(pics.data);
    EXPECT_EQ(w.windowTitle(), QString("Vergleichsansicht"));
    EXPECT_EQ(w.Data().pictureB, pics.zoomed.data()); // copied as handed over

    // Which caption stands on which side follows the display mode.
    const struct {
        int mode;
        const char *left, *right;
    } sides[] = {{0, "nachher", "vorher"},
                 {1, "vorher", "nachher"},
                 {2, "nachher", "vorher"},
                 {3, "vorher", "nachher"},
                 {7, "___EMPTY___", "___EMPTY___"}};
    for (const auto &s : sides) {
        w.TopControls()->m_eDisplayMode = CSuRe_TopControls::EDisplayMode(s.mode);
        w.InfoArea()->OnSetInfo();
        EXPECT_EQ(w.InfoArea()->LeftLabel()->text(), QString(s.left)) << s.mode;
        EXPECT_EQ(w.InfoArea()->RightLabel()->text(), QString(s.right)) << s.mode;
    }
    EXPECT_TRUE(w.PageControls()->DiscardButton()->isHidden());
    EXPECT_FALSE(w.PageControls()->AcceptButton()->isHidden());
}

// Nothing to compare opens no window: no modal run, no exception.
TEST(CSRCompareWindow, RefusesARecordWithoutPictures)
{
    CSRCompareWindow w(nullptr);
    Pictures pics(10, 10, 10, 10);
    MP_SRCOMPARE_DATA none = pics.data;
    none.pictureB = nullptr;
    EXPECT_EQ(w.Show(none), GUI::CDialog::eREJECTED);
    MP_SRCOMPARE_DATA empty = pics.data;
    empty.widthB = 0;
    EXPECT_EQ(w.Show(empty), GUI::CDialog::eREJECTED);
    EXPECT_FALSE(w.isVisible());
    // A canvas of no pixels and a picture of no pixels build nothing.
    w.Init(empty);
    w.Image()->Init();
    w.Image()->resize(0, 0);
    EXPECT_NO_THROW(w.Update(0x3E | 0x80));
    EXPECT_FALSE(w.Image()->UpdateImage());
}

TEST(CSRCompareWindow, ControlsAndTheirUpdates)
{
    CSRCompareWindow w(nullptr);
    CSuRe_TopControls *top = w.TopControls();
    top->m_bZoomEnabled = true;
    top->m_eDisplayMode = CSuRe_TopControls::eSIDE_ZOOMED_LEFT;
    top->Init();
    EXPECT_EQ(top->m_eDisplayMode, CSuRe_TopControls::eSPLIT_ORIGINAL_LEFT);
    EXPECT_TRUE(top->m_bRadarEnabled);
    EXPECT_FALSE(top->m_bZoomEnabled);
    EXPECT_EQ(top->m_iZoomMode, 0);

    QSignalSpy updates(top, &CSuRe_TopControls::SigUpdate);
    QSignalSpy modes(top, &CSuRe_TopControls::SigDisplayModeChanged);
    const struct {
        int mode;
        quint32 flags; // the picture is placed anew only when the mode type changes
    } steps[] = {{0, 0x10}, {2, 0x12}, {3, 0x10}, {1, 0x12}};
    for (const auto &s : steps) {
        top->OnDisplayModeChanged(s.mode);
        ASSERT_EQ(updates.count(), 1);
        EXPECT_EQ(updates.takeFirst().at(0).toUInt(), s.flags) << s.mode;
    }
    EXPECT_EQ(modes.count(), 4);
    top->OnZoomEnabled(true);
    EXPECT_EQ(updates.takeFirst().at(0).toUInt(), 0xC0u);
    top->OnZoomEnabled(false);
    EXPECT_EQ(updates.takeFirst().at(0).toUInt(), 0x01u);
    top->OnRadarEnabled(false);
    EXPECT_EQ(updates.takeFirst().at(0).toUInt(), 0x10u);
    top->OnZoomModeChanged(1);
    top->OnZoomModeChanged(5); // not a placement: kept
    EXPECT_EQ(top->m_iZoomMode, 1);
    EXPECT_EQ(updates.count(), 0); // shows with the next mouse move

    top->m_eDisplayMode = CSuRe_TopControls::eSIDE_ORIGINAL_LEFT;
    top->Update(0);
    for (int id = 0; id < 4; ++id)
        EXPECT_EQ(top->DisplayButton(id)->isChecked(), id == 3) << id;
    EXPECT_FALSE(top->ZoomModeButton(0)->isEnabled()); // magnifier off
    EXPECT_TRUE(top->ZoomModeButton(1)->isChecked());
    EXPECT_EQ(CSuRe_TopControls::GetDisplayModeType(CSuRe_TopControls::EDisplayMode(9)), 0);
}

TEST(CSRCompareWindow, TranslationLimitsAndRadar)
{
    CSRCompareWindow w(nullptr);
    CSuRe_Image *img = w.Image();
    // A picture much larger than the canvas: split mode.
    Pictures big(400, 300, 400, 300);
    Open(w, big.data, 212, 162); // main frame 200 x 150
    EXPECT_EQ(img->m_rectMainFrame, QRect(QPoint(6, 6), QPoint(205, 155)));
    EXPECT_EQ(img->m_rectView, QRect(0, 0, 200, 150));
    EXPECT_EQ(img->m_rectPicture, QRect(0, 0, 400, 300));
    EXPECT_EQ(img->m_ptTranslation, QPoint(100 - 200, 75 - 150)); // centred on (0.5, 0.5)
    EXPECT_TRUE(img->m_bRadarAvailable);
    // Pushed as far as it goes: its right edge, then its left edge, meets the
    // view's middle column; vertically it stays over the view.
    img->CommitPicTranslation(QPoint(-10000, -10000));
    EXPECT_EQ(img->m_ptTranslation, QPoint(100 - 400, 150 - 300));
    img->CommitPicTranslation(QPoint(10000, 10000));
    EXPECT_EQ(img->m_ptTranslation, QPoint(100, 0));
    // Radar: bottom left in modes 1 and 3, bottom right in 0 and 2, shaped
    // like the picture.
    EXPECT_EQ(img->m_rectRadarImage.size(), QSize(50, 37));
    EXPECT_EQ(img->m_rectRadarImage.topLeft(), QPoint(42, 149 - 29 - 37));
    w.TopControls()->OnDisplayModeChanged(0);
    EXPECT_EQ(img->m_rectRadarImage.topLeft(), QPoint(199 - 29 - 50, 149 - 29 - 37));
    EXPECT_EQ(img->m_rectRadarFrame, img->m_rectRadarImage.adjusted(-6, -6, 6, 6));

    // Double-click re-centres; the radar moves the centre to the clicked point.
    img->SetRadarPicTranslation(img->m_rectRadarImage.topLeft());
    EXPECT_EQ(img->m_ptTranslation, QPoint(100, 0)); // the corner under the middle, clamped vertically
    img->SetPicCenterPos(QPointF(0.5, 0.5));
    EXPECT_EQ(img->m_ptTranslation, QPoint(-100, -75));

    // A picture smaller than the frame: the view shrinks to it (split: up to
    // twice its width), it cannot move vertically, no radar.
    Pictures small(60, 40, 60, 40);
    Open(w, small.data, 212, 162);
    EXPECT_EQ(img->m_rectView, QRect(0, 0, 120, 40));
    img->CommitPicTranslation(QPoint(0, 50));
    EXPECT_EQ(img->m_ptTranslation.y(), 0);
    EXPECT_FALSE(img->m_bRadarAvailable);
    // Side by side, the doubled picture fits the view exactly: it stays put.
    w.TopControls()->OnDisplayModeChanged(2);
    EXPECT_EQ(img->m_rectPicture, QRect(0, 0, 120, 40));
    EXPECT_EQ(img->m_ptTranslation, QPoint(0, 0));
}

TEST(CSRCompareWindow, RenderedViewShowsEachPictureOnItsSide)
{
    CSRCompareWindow w(nullptr);
    Pictures pics(30, 20, 30, 20);
    Open(w, pics.data, 212, 162); // mode 1: original left, zoomed right
    const QImage &view = w.Image()->m_ViewImage;
    ASSERT_FALSE(view.isNull());
    ASSERT_EQ(view.size(), w.Image()->m_rectVisible.size());
    const int split =
        (w.Image()->m_rectView.left() + w.Image()->m_rectView.right()) / 2 - w.Image()->m_rectVisible.left();
    ASSERT_GT(split, 1);
    ASSERT_LT(split, view.width() - 1);
    EXPECT_GT(qRed(view.pixel(split - 1, 5)), 200);
    EXPECT_LT(qBlue(view.pixel(split - 1, 5)), 20);
    EXPECT_GT(qBlue(view.pixel(split + 1, 5)), 200);
    EXPECT_LT(qRed(view.pixel(split + 1, 5)), 20);
    w.TopControls()->OnDisplayModeChanged(0); // zoomed left
    EXPECT_GT(qBlue(w.Image()->m_ViewImage.pixel(split - 1, 5)), 200);
}

TEST(CSRCompareWindow, MagnifierPlacement)
{
    CSRCompareWindow w(nullptr);
    CSuRe_Image *img = w.Image();
    Pictures pics(600, 400, 600, 400);
    Open(w, pics.data, 612, 412); // frame 600 x 400, the picture fills the view
    w.TopControls()->m_bZoomEnabled = true;
    w.TopControls()->m_bRadarEnabled = false;
    w.TopControls()->m_iZoomMode = 1;
    img->SetPicCenterPos(QPointF(0.0, 0.0)); // the top-left corner under the view's middle
    w.Update(0x10);
    const QRect visible = img->m_rectVisible.translated(img->ImageDrawTranslation());
    ASSERT_TRUE(visible.isValid());
    // Over the picture's corner: the part outside is shifted in, three times
    // enlarged.
    const QPoint corner = visible.topLeft();
    ASSERT_TRUE(img->UpdateZoom(corner));
    const int sw = qRound(img->m_rectZoomArea.width() / 3.0), sh = qRound(img->m_rectZoomArea.height() / 3.0);
    const int outX = qRound(sw / 2.0f), outY = qRound(sh / 2.0f);
    EXPECT_EQ(img->m_rectZoomImage.top() - img->m_rectZoomFrame.top(), 3 * outY);
    EXPECT_EQ(img->m_rfZoomRange.x(), 0.0);
    EXPECT_EQ(img->m_rfZoomRange.y(), 0.0);
    EXPECT_EQ(img->m_iZoomSeparator, img->m_rectZoomArea.width() / 2 - 3 * outX);
    // Beside the mouse: right and below, flipping left near the right edge
    // and staying left until the left side runs out of room.
    const int fw = img->m_rectZoomArea.width() + 12;
    const QPoint q(visible.left() + 5, visible.top() + 5);
    ASSERT_TRUE(img->UpdateZoom(q));
    EXPECT_EQ(img->m_ptZoomSide, QPoint(1, 1));
    EXPECT_EQ(img->m_rectZoomFrame.topLeft(), q + QPoint(20, 20));
    const QPoint nearRight(img->m_rectWidget.right() - fw - 40, q.y());
    if (visible.contains(nearRight)) {
        ASSERT_TRUE(img->UpdateZoom(nearRight));
        EXPECT_EQ(img->m_ptZoomSide.x(), -1);
        EXPECT_EQ(img->m_rectZoomFrame.right(), nearRight.x() - 20 - 1);
        const QPoint middle(img->m_rectWidget.width() / 2, q.y());
        ASSERT_TRUE(img->UpdateZoom(middle));
        EXPECT_EQ(img->m_ptZoomSide.x(), -1); // room on the left: stays
    }
    // Off the picture the magnifier hides; the answer says it was shown.
    EXPECT_TRUE(img->UpdateZoom(QPoint(-5, -5)));
    EXPECT_FALSE(img->m_bZoomFrameShown);
    EXPECT_FALSE(img->UpdateZoom(QPoint(-5, -5)));
}

// An original smaller than the zoomed picture is read at its own size: the
// left of the separator shows the left half of the original, not a stretch
// of rows read with the zoomed picture's width.
TEST(CSRCompareWindow, EachPictureIsReadWithItsOwnSize)
{
    CSRCompareWindow w(nullptr);
    Pictures pics(30, 20, 60, 40);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) {
            unsigned short *px = &pics.original[(std::size_t(y) * 30 + x) * 3];
            px[0] = x < 15 ? 60000 : 0;
            px[1] = x < 15 ? 0 : 60000;
        }
    Open(w, pics.data, 212, 162); // mode 1: original left of the separator
    const CSuRe_Image *img = w.Image();
    const QImage &view = img->m_ViewImage;
    ASSERT_FALSE(view.isNull());
    const int split = (img->m_rectView.left() + img->m_rectView.right()) / 2 - img->m_rectVisible.left();
    ASSERT_GT(split, 2);
    for (int y : {0, view.height() / 2, view.height() - 1})
        for (int x : {0, split / 2, split - 2}) {
            EXPECT_GT(qRed(view.pixel(x, y)), 200) << x << "," << y;
            EXPECT_LT(qGreen(view.pixel(x, y)), 20) << x << "," << y;
        }
}
