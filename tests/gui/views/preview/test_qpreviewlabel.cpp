// The preview's label and scroll area: the navigator decision, the overlay
// texts, wheel, drag, source swap and the colour magnifier.
#include "views/_qpreviewlabel.h"
#include "tavimagepreview_testaccess.h"
#include "open_window_document.h"
#include "views/_qscrollarea.h"
#include "views/tavimagepreview.h"
#include "tools/tavpositionpicker.h"
#include "tavslider.h"

#include "exposure/exposure.h"

#include "MP_calc.h"

#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

// Exercises the preview's picture label and scroll area together, with ShownPreview providing a
// visible window so that both have real sizes. Drag events go to the scroll area's viewport, which
// records the press, the button and the drag distance; the label uses that state when it paints to
// decide about the navigator thumbnail. Wheel and colour-picking moves go to the label itself.
// Painting is forced with grab(), so m_bNavigatorShown is read after one. Display quality, picking
// mode and override cursor are shared by the whole process, so tests that change them set them
// back.
struct ShownPreview {
    ShownPreview()
    {
        preview.resize(600, 400);
        preview.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&preview));
    }
    void SetPicture(int w, int h)
    {
        QPixmap pixmap(w, h);
        pixmap.fill(QColor(40, 90, 160));
        preview.SetPixmap(pixmap);
    }
    _QScrollArea *Area() { return TavImagePreviewTestAccess::m_pScrollArea(preview); }
    _QPreviewLabel *Label() { return TavImagePreviewTestAccess::m_pPreviewLabel(preview); }
    TavImagePreview preview{nullptr, OpenWindowDocument()};
};

// sendEvent delivers the move before it returns, so results can be checked on the next line. A
// move has no button of its own; the held ones go into buttons.
void Move(QWidget *w, QPoint pos, Qt::MouseButtons buttons)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(pos), w->mapToGlobal(QPointF(pos)), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

TEST(PreviewNavigator, DecisionTable)
{
    struct Case {
        bool pressed, larger, shown, left;
        int dx, dy;
        bool wanted;
    };
    const Case cases[] = {
        {true, true, false, true, 0, 0, true},    // left button: at once
        {true, true, false, false, 3, 4, true},   // middle button moved 5 pixels
        {true, true, false, false, 4, 2, false},  // middle button moved less
        {true, true, true, false, 0, 0, true},    // already showing
        {true, false, true, true, 50, 50, false}, // picture smaller than the view
        {false, true, true, true, 50, 50, false}, // no button held
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.pressed << c.larger << c.shown << c.left << " " << c.dx << "," << c.dy);
        // The distance is passed squared, without a root: (3, 4) gives 25 and is enough, (4, 2)
        // gives 20 and is not.
        EXPECT_EQ(_QPreviewLabel::NavigatorWanted(c.pressed, c.larger, c.shown, c.left, c.dx * c.dx + c.dy * c.dy),
                  c.wanted);
    }
}

TEST(PreviewNavigator, DrawnWhileDraggingALargePictureOnly)
{
    ShownPreview shown;
    shown.SetPicture(3000, 2000);
    QTest::mousePress(shown.Area()->viewport(), Qt::MiddleButton, Qt::NoModifier, QPoint(100, 100));
    EXPECT_TRUE(shown.Area()->m_bPressed);
    EXPECT_FALSE(shown.Area()->m_bLeftButton);
    // grab() paints the label at once, and the flag is updated by that paint. After the middle
    // press alone the distance is still 0, so nothing is shown.
    shown.Label()->grab();
    EXPECT_FALSE(shown.Label()->m_bNavigatorShown);
    Move(shown.Area()->viewport(), QPoint(97, 104), Qt::MiddleButton);
    EXPECT_EQ(shown.Area()->m_iDragDistance, 25);
    shown.Label()->grab();
    EXPECT_TRUE(shown.Label()->m_bNavigatorShown);
    QTest::mouseRelease(shown.Area()->viewport(), Qt::MiddleButton, Qt::NoModifier, QPoint(97, 104));
    shown.Label()->grab();
    EXPECT_FALSE(shown.Label()->m_bNavigatorShown);

    // However the user drags a small picture, no navigator.
    shown.SetPicture(100, 80);
    // The left button would bring up the navigator at once on a large picture; 100 x 80 fits into
    // the view, which overrides it.
    QTest::mousePress(shown.Area()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    Move(shown.Area()->viewport(), QPoint(60, 60), Qt::LeftButton);
    shown.Label()->grab();
    EXPECT_FALSE(shown.Label()->m_bNavigatorShown);
    QTest::mouseRelease(shown.Area()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
}

TEST(PreviewNavigator, PaintsAThumbnailInTheLowerLeftCorner)
{
    ShownPreview shown;
    MP_UI_SetDisplayQualityMode(0);
    QImage image(3000, 2000, QImage::Format_RGB32);
    image.fill(qRgb(255, 255, 255));
    shown.preview.SetPixmap(QPixmap::fromImage(image));
    shown.preview.MoveToPosition(0.0f, 0.0f);
    const QImage plain = shown.Label()->grab().toImage();
    QTest::mousePress(shown.Area()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    const QImage withNavigator = shown.Label()->grab().toImage();
    QTest::mouseRelease(shown.Area()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    const int Wa = shown.Area()->width(), Ha = shown.Area()->height();
    // The thumbnail's box is 30 percent of the scroll area on each side. GetScaledSize then adapts
    // nw and nh to the 3000 x 2000 aspect, so the top edge can only be worked out after it.
    int nw = int(Wa * 0.3), nh = int(Ha * 0.3);
    IExposure::GetScaledSize(nw, nh, 3000, 2000);
    // grab() returns the whole label, including what is scrolled out of view, so coordinates of
    // the view are translated into the label's before a pixel is read.
    auto at = [&](const QImage &img, int x, int y) { return img.pixel(shown.Label()->mapFromParent(QPoint(x, y))); };
    // The thumbnail sits 25 pixels from the left and bottom of the view: the
    // part of the picture in view is drawn undimmed (top left, as the view
    // shows the top-left corner), the rest dimmed; elsewhere nothing changes.
    const int top = Ha - nh - 25;
    EXPECT_EQ(at(withNavigator, 27, top + 2), qRgb(255, 255, 255));
    // Three quarters across the thumbnail lies outside the part in view, since the view shows the
    // left end of a 3000 pixel picture. Dimming halves the value: 255 becomes about 127.
    const QRgb dimmed = at(withNavigator, 25 + nw * 3 / 4, Ha - 30);
    EXPECT_NEAR(qRed(dimmed), 127, 2);
    EXPECT_EQ(at(plain, 25 + nw * 3 / 4, Ha - 30), qRgb(255, 255, 255));
    EXPECT_EQ(at(withNavigator, 400, 40), at(plain, 400, 40));
    MP_UI_SetDisplayQualityMode(1);
}

TEST(PreviewScrollArea, RightButtonShowsTheSourceUntilReleaseAndDrags)
{
    ShownPreview shown;
    shown.SetPicture(3000, 2000);
    QSignalSpy swap(shown.Area(), &_QScrollArea::SigSwapImage);
    QSignalSpy drag(shown.Area(), &_QScrollArea::cursorDrag);
    const int startX = shown.Area()->horizontalScrollBar()->value();
    QTest::mousePress(shown.Area()->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(200, 200));
    ASSERT_EQ(swap.count(), 1);
    EXPECT_TRUE(swap.at(0).at(0).toBool());
    Move(shown.Area()->viewport(), QPoint(150, 190), Qt::RightButton);
    ASSERT_EQ(drag.count(), 1);
    // The drag is reported as press point minus current point, 200 - 150 and 200 - 190, so moving
    // left gives a positive value and scrolls right.
    EXPECT_EQ(drag.at(0).at(0).toInt(), 50);
    EXPECT_EQ(drag.at(0).at(1).toInt(), 10);
    EXPECT_EQ(shown.Area()->horizontalScrollBar()->value(), startX + 50);
    QTest::mouseRelease(shown.Area()->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(150, 190));
    ASSERT_EQ(swap.count(), 2);
    EXPECT_FALSE(swap.at(1).at(0).toBool());
    EXPECT_FALSE(shown.Area()->m_bPressed);
}

TEST(PreviewScrollArea, OverrideCursorSuppressesDragging)
{
    ShownPreview shown;
    shown.SetPicture(3000, 2000);
    QSignalSpy drag(shown.Area(), &_QScrollArea::cursorDrag);
    // The override cursor belongs to the application, not to the widget. It needs its restore
    // below, or dragging would stay suppressed in later tests.
    QApplication::setOverrideCursor(Qt::CrossCursor);
    QTest::mousePress(shown.Area()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    Move(shown.Area()->viewport(), QPoint(150, 150), Qt::LeftButton);
    QTest::mouseRelease(shown.Area()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 150));
    QApplication::restoreOverrideCursor();
    EXPECT_EQ(drag.count(), 0);
}

TEST(PreviewLabel, WheelZoomsAndDoesNotScroll)
{
    ShownPreview shown;
    shown.SetPicture(3000, 2000);
    TavImagePreviewTestAccess::m_pZoomSlider(shown.preview)->SetValueInt(100);
    shown.preview.resizeLabel(false);
    QScrollBar *v = shown.Area()->verticalScrollBar();
    v->setValue(v->maximum() / 2);
    QSignalSpy zoom(shown.Label(), &_QPreviewLabel::wheelZoom);
    const QPoint pos(40, 60);
    QWheelEvent wheel(QPointF(pos), shown.Label()->mapToGlobal(QPointF(pos)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(shown.Label(), &wheel);
    // An accepted event is not passed on to the parent, which would scroll the view as well.
    EXPECT_TRUE(wheel.isAccepted());
    ASSERT_EQ(zoom.count(), 1);
    EXPECT_EQ(zoom.at(0).at(1).toPoint(), QPoint(40, 60));
    EXPECT_EQ(shown.preview.GetZoom(), 110);
    // The relative position stays: the view zoomed, it did not scroll.
    EXPECT_NEAR(float(v->value()) / v->maximum(), 0.5f, 0.01f);
}

TEST(PreviewLabel, PicturePixelUsesOneScaleForBothAxes)
{
    // The scale is the first width over the second: 1000 / 2000 halves (21, 41) to 10.5 and 20.5,
    // and the fractions are cut off. A second width of 0 gives (0, 0) instead of a division.
    EXPECT_EQ(_QPreviewLabel::PicturePixel(QPoint(21, 41), 1000, 2000), QPoint(10, 20));
    EXPECT_EQ(_QPreviewLabel::PicturePixel(QPoint(10, 10), 300, 100), QPoint(30, 30));
    EXPECT_EQ(_QPreviewLabel::PicturePixel(QPoint(10, 10), 300, 0), QPoint(0, 0));
}

TEST(PreviewLabel, MagnifierShowsTheSevenBySevenBlockWhileColourPicking)
{
    ShownPreview shown;
    QImage image(50, 40, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 255));
    image.setPixel(20, 15, qRgb(255, 0, 0));
    image.setPixel(0, 0, qRgb(0, 255, 0));
    shown.preview.SetPixmap(QPixmap::fromImage(image));
    // At 100 percent a label position equals a picture pixel, so the mouse positions below name
    // the pixels painted above.
    TavImagePreviewTestAccess::m_pZoomSlider(shown.preview)->SetValueInt(100);
    shown.preview.resizeLabel(false);
    _QPreviewLabel *label = shown.Label();

    const int savedMode = TavPositionPicker::s_ePickingMode;
    TavPositionPicker::s_ePickingMode = 4;
    QApplication::setOverrideCursor(Qt::CrossCursor);
    Move(label, QPoint(20, 15), Qt::NoButton);
    QImage magnified = label->m_pMagnifier->pixmap().toImage();
    ASSERT_EQ(magnified.size(), QSize(105, 105));
    // The 105 pixels are 7 cells of 15. 52 / 15 is 3, the middle cell; (7, 7) falls in cell 0,
    // three pixels further left and up, which is the blue pixel (17, 12). The mask drops the alpha
    // byte.
    EXPECT_EQ(magnified.pixel(52, 52) & 0xffffff, 0xff0000u); // centre cell: the pixel under the mouse
    EXPECT_EQ(magnified.pixel(7, 7) & 0xffffff, 0x0000ffu);

    // At the corner the block is clamped inside the picture: pixel (0, 0)
    // becomes the first cell.
    Move(label, QPoint(0, 0), Qt::NoButton);
    magnified = label->m_pMagnifier->pixmap().toImage();
    EXPECT_EQ(magnified.pixel(7, 7) & 0xffffff, 0x00ff00u);

    TavPositionPicker::s_ePickingMode = 0; // a position pick: no magnifier
    // Shown by hand, so that the check below proves that the move hides it.
    label->m_pMagnifier->show();
    Move(label, QPoint(5, 5), Qt::NoButton);
    EXPECT_FALSE(label->m_pMagnifier->isVisible());
    QApplication::restoreOverrideCursor();
    TavPositionPicker::s_ePickingMode = savedMode;
}

TEST(PreviewOverlay, TextsFollowModeProgressAndRemainingTime)
{
    struct Case {
        int mode;
        // The elapsed time is in milliseconds. The expected times fit elapsed * (1 - progress) /
        // progress, times 1.1, plus one second: 60 s at one half gives 66 + 1 = 67 s. With
        // progress or elapsed at 0 there is no line for the time.
        float progress, elapsed;
        QStringList lines;
    };
    const Case cases[] = {
        {2, 0.35f, 0.0f, {"Galerie wird erstellt ...  35%", ". . . ESC zum abbrechen . . ."}},
        {1, 0.0f, 5000.0f, {"Vorschaubilder werden erzeugt ...   0%", "Bitte einen Moment Geduld"}},
        {1,
         0.5f,
         60000.0f,
         {"Vorschaubilder werden erzeugt ...  50%", ". . . . . Bitte einen Moment Geduld . . . . .",
          "verbleibende Berechnungszeit: 1 Minute 7 Sekunden"}},
        {1,
         0.25f,
         100000.0f,
         {"Vorschaubilder werden erzeugt ...  25%", ". . Bitte einen Moment Geduld . .",
          "verbleibende Berechnungszeit: 5 Minuten 31 Sekunden"}},
        {2,
         0.9f,
         1000.0f,
         {"Galerie wird erstellt ...  90%", ". . . . . . . . . ESC zum abbrechen . . . . . . . . .",
          "verbleibende Berechnungszeit: 1 Sekunden"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lines.join(" | ").toStdString());
        // Each side of the second line gets one dot per full tenth of progress: 0.25 gives two,
        // 0.9 gives nine, 0 none.
        EXPECT_EQ(_QPreviewLabel::GenerationOverlayLines(c.mode, c.progress, c.elapsed), c.lines);
    }
}
