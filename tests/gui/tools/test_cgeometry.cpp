// One geometry of the painter: its place in the picker's points, the
// defaults, the boundary pen, the handle layout and hit distances, and the
// mouse protocol on a canvas showing a small generated picture.
#include "tools/cgeometry.h"
#include "open_window_document.h"
#include "tools/cgeometrylabel.h"
#include "tools/cgeometrypainter.h"
#include "tools/csizecontrol.h"
#include "tools/csizehandle.h"
#include "tools/tavpositionpicker.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// A painter window over a generated 400 x 300 result picture, shown
// without its modal loop.
class GeometryCanvasTest : public ::testing::Test {
protected:
    // The source hook has to be set before the painter is built and shown, because the canvas
    // takes its picture from there. A failing ASSERT here keeps the test body from running on a
    // canvas without a picture.
    void SetUp() override
    {
        picture.assign(std::size_t(400) * 300 * 3, 0);
        for (std::size_t i = 0; i < picture.size(); ++i)
            picture[i] = static_cast<unsigned short>((i * 37) % 65536);
        // The hook is static, and the lambda hands out a pointer into this fixture's vector. The
        // vector must not be resized or freed while a painter can still ask for the picture, so
        // TearDown deletes the painter before it clears the hook.
        CGeometryLabel::s_ResultSource = [this](int *w, int *h) {
            *w = 400;
            *h = 300;
            return picture.data();
        };
        painter = new CGeometryPainter(nullptr, OpenWindowDocument());
        painter->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(painter));
        canvas = painter->Canvas();
        ASSERT_FALSE(canvas->pixmap().isNull());
        frame = canvas->GetImageFrame();
        ASSERT_FALSE(canvas->GetImageFrame().IsEmpty());
        // The pointer is inside the window: the geometries are shown.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(painter, &enter);
        ASSERT_TRUE(painter->ShowGeometries());
    }
    void TearDown() override
    {
        delete painter;
        CGeometryLabel::s_ResultSource = nullptr;
    }
    // Delivers the event to the canvas synchronously and in its own coordinates, so a check on the
    // next line sees the effect. `button` is the one that changed, `buttons` those held
    // afterwards: a drag is NoButton with LeftButton held, a release LeftButton with NoButton
    // held.
    void Mouse(QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent e(type, QPointF(p), canvas->mapToGlobal(QPointF(p)), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(canvas, &e);
    }
    std::vector<unsigned short> picture;
    CGeometryPainter *painter = nullptr;
    CGeometryLabel *canvas = nullptr;
    QRect frame;
};

// Radii and centre are fractions of the picture frame, so 0.5, 0.5 is its middle. Type 1 is
// positive, 2 negative and 0 an unused slot.
SGeometryData Data(int type, float rx, float ry, float cx, float cy)
{
    SGeometryData d;
    d.Type = type;
    d.RadiusX = rx;
    d.RadiusY = ry;
    d.Sharpness = 0.5f;
    d.Exponent = 0.5f;
    d.Intensity = 1.0f;
    d.CenterX = cx;
    d.CenterY = cy;
    return d;
}

} // namespace

TEST(Geometry, PickerPointsToRecordAndBack)
{
    struct SCase {
        float x1, y1; // the first point: type and radius x
        int type;
        float radiusX;
    };
    // The type is rounded, and a result outside 0 to 2 counts as unused: 1.4 gives 1, 1.6 gives 2,
    // and 2.6 rounds to 3 and so gives 0. A finite radius is clamped to 0..1, so 1.5 becomes 1,
    // while infinity becomes 0 and not 1.
    const SCase cases[] = {
        {1.4f, 0.3f, 1, 0.3f},
        {1.6f, 1.5f, 2, 1.0f},
        {2.6f, -0.2f, 0, 0.0f},
        {-0.4f, 0.5f, 0, 0.5f},
        {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 0, 0.0f},
    };
    for (const SCase &c : cases) {
        TavPositionPicker picker(TavPositionPicker::eMODE_GEOMETRY, "g", nullptr);
        // The second point holds radius y and the sharpness, which is 1.7 so that its clamping to
        // 1 is tested in every row. Slot 3 covers the values from 3 * 8 = 24 on.
        picker.SetGeometry(c.x1, c.y1, 0.2f, 1.7f, 0.4f, 0.6f, 0.8f, 0.9f, 3);
        CGeometry g(nullptr, 3);
        g.SetData(&picker);
        EXPECT_EQ(g.GetData().Type, c.type) << c.x1;
        EXPECT_FLOAT_EQ(g.GetData().RadiusX, c.radiusX) << c.x1;
        EXPECT_FLOAT_EQ(g.GetData().Sharpness, 1.0f);
        // Written back: the type as 0, 1 or 2 and the values clamped, also
        // for an unused slot.
        TavPositionPicker out(TavPositionPicker::eMODE_GEOMETRY, "g", nullptr);
        g.GetData(&out);
        float v[256];
        out.GetValues(v);
        const float want[8] = {float(c.type), c.radiusX, 0.2f, 1.0f, 0.4f, 0.6f, 0.8f, 0.9f};
        for (int k = 0; k < 8; ++k)
            EXPECT_FLOAT_EQ(v[24 + k], want[k]) << c.x1 << " value " << k;
        EXPECT_EQ(v[0], 0.0f);
    }
    // Without a picker: a reset and nothing written.
    CGeometry g(nullptr, 0);
    // The geometry is put in use first; otherwise the check below would pass even if a null picker
    // reset nothing.
    g.SetDefaults(true);
    g.SetData(static_cast<const TavPositionPicker *>(nullptr));
    EXPECT_FALSE(g.IsInUse());
    // GetData is overloaded on the pointer type, so a bare nullptr would be ambiguous.
    g.GetData(static_cast<TavPositionPicker *>(nullptr));
    g.GetData(static_cast<float *>(nullptr));
}

TEST(Geometry, DefaultsAndTheRowSet)
{
    for (bool positive : {true, false}) {
        CGeometry g(nullptr, 5);
        g.SetDefaults(positive);
        TavPositionPicker picker(TavPositionPicker::eMODE_GEOMETRY, "g", nullptr);
        g.GetData(&picker);
        float v[256];
        picker.GetValues(v);
        const float want[8] = {positive ? 1.0f : 2.0f, 0.25f, 0.25f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
        for (int k = 0; k < 8; ++k)
            EXPECT_FLOAT_EQ(v[40 + k], want[k]);
        EXPECT_EQ(g.GetColor(), positive ? QColor(128, 255, 128) : QColor(255, 128, 128));
    }
}

TEST(Geometry, BoundaryPenIsSolidForAShapeOfNoSize)
{
    const QPen zero = CGeometry::BoundaryPen(0.0f, Qt::white);
    EXPECT_EQ(zero.style(), Qt::SolidLine);
    // NaN compares false with everything, so a plain test for "zero or less" would let it through
    // to the dashed pen. It has to end up solid like zero.
    EXPECT_EQ(CGeometry::BoundaryPen(std::numeric_limits<float>::quiet_NaN(), Qt::white).style(), Qt::SolidLine);
    const QPen wide = CGeometry::BoundaryPen(640.0f, Qt::white);
    EXPECT_EQ(wide.style(), Qt::CustomDashLine);
    ASSERT_EQ(wide.dashPattern().size(), 2);
    EXPECT_DOUBLE_EQ(wide.dashPattern()[0], 10.0);
    EXPECT_DOUBLE_EQ(wide.dashPattern()[1], 20.0);
}

TEST(Geometry, MinimumHandleDistances)
{
    // m is the smallest distance found so far, a and b are alignment bits, p and q the positions
    // that go with them. The bits are 1 left, 2 top, 4 right and 8 bottom; a corner combines two,
    // such as 9 for bottom-left, and 0 stands for the centre.
    struct SCase {
        int m;
        unsigned a, b;
        QPoint p, q;
        int want;
    };
    const SCase cases[] = {
        {1000, 1, 0, {100, 50}, {60, 50}, 40},   // left side against the centre: along x
        {1000, 2, 0, {100, 50}, {100, 20}, 30},  // top side against the centre: along y
        {1000, 3, 0, {100, 50}, {60, 20}, 1000}, // a corner is not measured against the centre
        {1000, 3, 9, {60, 80}, {60, 20}, 60},    // top-left against bottom-left: along y
        {25, 1, 4, {140, 50}, {60, 50}, 25},     // never grows
    };
    for (const SCase &c : cases)
        EXPECT_EQ(CSizeControl::DetermineMinDistane(c.m, c.a, c.b, c.p, c.q), c.want) << c.a << "/" << c.b;
}

TEST_F(GeometryCanvasTest, HandlesAppearWhereTheShapeLeavesRoom)
{
    // 50 pixels across, 30 up and down, clear of the picture's edges.
    const int W = frame.width() - 1, H = frame.height() - 1;
    CGeometry *g = canvas->Geometry(0);
    // Dividing by the frame size less one makes the radii come out as whole pixels. The expected
    // layout rests on exactly 50 and 30, hence the ASSERT below.
    g->SetData(Data(1, 50.0f / W, 30.0f / H, 0.5f, 0.5f));
    g->Select(true);
    g->Update();
    const QPoint r = g->GetRadius();
    ASSERT_EQ(r, QPoint(50, 30));
    bool enabled[8];
    for (int i = 0; i < 8; ++i)
        enabled[i] = g->Handles()->Handle(i)->GetAlignment() != 0;
    // Corners 0..3, then left, top, right, bottom.
    const bool want[8] = {true, true, true, true, false, true, false, true};
    // The corners are 100 apart across and 60 up and down. Top and bottom sit 50 from their
    // corners and have room; left and right would be only 30 from theirs and get alignment 0,
    // which means the handle is off.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(enabled[i], want[i]) << "handle " << i;

    // The top handle is 30 from the centre, closer than to any other handle.
    EXPECT_EQ(g->Handles()->Handle(5)->GetHitDistance(), 14); // 30 from the centre: 30 / 2 - 1
    g->SetData(Data(1, 20.0f / W, 20.0f / H, 0.5f, 0.5f));
    g->Update();
    // 40 / 2 - 1 = 19. The side handles would be only 20 from the corners, but they are off at
    // this size and do not count.
    EXPECT_EQ(g->Handles()->Handle(0)->GetHitDistance(), 19); // 40 to the neighbouring corners
    g->SetData(Data(1, 11.0f / W, 11.0f / H, 0.5f, 0.5f));
    g->Update();
    EXPECT_EQ(g->Handles()->Handle(0)->GetHitDistance(), 10); // 22 pixels or less gives 10
}

TEST_F(GeometryCanvasTest, PressOnTheMarkerSelectsAndGrabsReleaseReportsOnce)
{
    canvas->Geometry(0)->SetData(Data(1, 0.2f, 0.2f, 0.5f, 0.5f));
    canvas->Geometry(1)->SetData(Data(2, 0.1f, 0.1f, 0.2f, 0.2f));
    canvas->Geometry(1)->Select(true);
    canvas->Update();
    CGeometry *g = canvas->Geometry(0);
    QSignalSpy finished(g, &CGeometry::SigUpdateGeometry);
    QSignalSpy selected(g, &CGeometry::SigSelectionChanged);
    const QPoint c = g->GetCenter();

    Mouse(QEvent::MouseMove, c + QPoint(3, 2), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(g->State(), CGeometry::eHOVERED);
    Mouse(QEvent::MouseButtonPress, c + QPoint(3, 2), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(g->State(), CGeometry::eMOVING);
    EXPECT_EQ(selected.count(), 1);
    EXPECT_FALSE(canvas->Geometry(1)->IsSelected()); // the others were deselected
    // The marker was grabbed 3, 2 off its middle, and the pointer now travels 40, 20. The offset
    // is kept, so the centre moves by 40, 20 and does not jump to the pointer.
    Mouse(QEvent::MouseMove, c + QPoint(43, 22), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(finished.count(), 0);
    Mouse(QEvent::MouseButtonRelease, c + QPoint(43, 22), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(g->State(), CGeometry::eSELECTED);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(g->GetCenter(), c + QPoint(40, 20));

    // Dragged beyond the picture the centre stays on its edge.
    Mouse(QEvent::MouseButtonPress, g->GetCenter(), Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, QPoint(5000, 5000), Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, QPoint(5000, 5000), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(g->GetCenter(), QPoint(frame.right(), frame.bottom()));
    EXPECT_EQ(finished.count(), 2);

    // A press outside the selected shape deselects it without a signal.
    Mouse(QEvent::MouseButtonPress, QPoint(frame.left() + 1, frame.top() + 1), Qt::LeftButton, Qt::LeftButton);
    // The shape now sits in the bottom-right corner with radii of a fifth of the frame, so a press
    // beside the top-left corner is well outside it.
    EXPECT_EQ(g->State(), CGeometry::eIDLE);
    EXPECT_EQ(finished.count(), 2);
}

TEST_F(GeometryCanvasTest, ARightHandleDraggedPastTheCentreLeavesElevenPixels)
{
    CGeometry *g = canvas->Geometry(0);
    g->SetData(Data(1, 0.2f, 0.2f, 0.5f, 0.5f));
    g->Select(true);
    canvas->Update();
    CSizeHandle *right = g->Handles()->Handle(6);
    ASSERT_NE(right->GetAlignment(), 0u);
    const QPoint h = right->GetPos();
    QSignalSpy finished(g, &CGeometry::SigUpdateGeometry);
    Mouse(QEvent::MouseMove, h, Qt::NoButton, Qt::NoButton);
    ASSERT_TRUE(right->IsMouseOver());
    Mouse(QEvent::MouseButtonPress, h, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(g->State(), CGeometry::eRESIZING);
    Mouse(QEvent::MouseMove, g->GetCenter() - QPoint(80, 0), Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, g->GetCenter() - QPoint(80, 0), Qt::LeftButton, Qt::NoButton);
    // The pointer ends 80 left of the centre, yet the shape is neither turned over nor given a
    // radius of 80. It stops at 11, the radius at which the hit distance is down to 10.
    EXPECT_EQ(g->GetRadius().x(), 11);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(g->State(), CGeometry::eSELECTED);
}

TEST_F(GeometryCanvasTest, AShapeOfNoSizeIsDrawn)
{
    CGeometry *g = canvas->Geometry(0);
    g->SetData(Data(1, 0.0f, 0.0f, 0.5f, 0.5f));
    g->Select(true);
    canvas->Update();
    // The image has the canvas size so that GetCenter can serve as a pixel position. It is filled
    // first because a new QImage has undefined content.
    QImage image(canvas->size(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    g->OnPaint(p);
    p.end();
    EXPECT_NE(image.pixel(g->GetCenter()), QColor(Qt::black).rgba());
}
