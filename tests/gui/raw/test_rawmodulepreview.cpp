// The RAW module's preview: the one calculation thread shared by all
// labels, what a label shows when a calculation gives nothing, and the
// canvas's zoom, colour and rotation picking.
#include "rawmodule_window_fixture.h"
#include "open_window_document.h"

#include "raw/crawmodulecontrols.h"
#include "raw/crawmoduleexposure.h"
#include "raw/crawmoduleexposurelabel.h"
#include "raw/crawmoduleexposureseries.h"
#include "raw/crawmoduleimage.h"
#include "raw/crawmoduleslider.h"

#include <QSignalSpy>

#include <cmath>

using D = SRawModuleData;

namespace {

CRawModuleExposureLabel *Thumbnail(CRawModule *w, int k) { return w->GetExposureSeries()->GetEntry(k)->m_pThumbnail; }

} // namespace

// The canvas and the visible thumbnails all ask at once when the window
// opens: one calculation runs at a time, the others wait with a turning
// spinner and are served one after another without any user action.
TEST_F(RawWindowTest, LabelsAskingAtOnceAreServedOneAfterTheOther)
{
    Add(96, 72, 400, 300, 1.0f);
    Add(96, 72, 400, 300, 0.5f);
    CRawModule::s_RunDialog = [](CRawModule *w) {
        w->show();
        CRawModuleImage *canvas = w->GetImage();
        // The show event asked for every picture; the canvas took the thread.
        EXPECT_NE(CRawModuleLabel::g_pCalcThread, nullptr);
        EXPECT_TRUE(canvas->IsCalculating());
        for (int k = 0; k < 2; ++k) {
            EXPECT_TRUE(Thumbnail(w, k)->NeedsCalc()) << k;
            EXPECT_TRUE(Thumbnail(w, k)->IsProgressTicking()) << k;
        }
        int maxRunning = 0;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                int running = canvas->IsCalculating() ? 1 : 0;
                for (int k = 0; k < 2; ++k)
                    running += Thumbnail(w, k)->IsCalculating() ? 1 : 0;
                maxRunning = std::max(maxRunning, running);
                return RawModuleIdle() && !canvas->NeedsCalc() && !Thumbnail(w, 0)->NeedsCalc() &&
                       !Thumbnail(w, 1)->NeedsCalc();
            },
            20000));
        EXPECT_EQ(maxRunning, 1);
        EXPECT_EQ(canvas->pixmap().size(), QSize(96, 72));
        for (int k = 0; k < 2; ++k) {
            EXPECT_FALSE(Thumbnail(w, k)->pixmap().isNull()) << k;
            EXPECT_FALSE(Thumbnail(w, k)->IsSpinnerVisible()) << k;
        }
        EXPECT_FALSE(w->IsBusy());
        return GUI::CDialog::eREJECTED;
    };
    Window()->Show();
}

// A thumbnail's picture is its own pixmap: once a larger thumbnail has
// grown the buffer they share, the first never shows from it again.
TEST_F(RawWindowTest, ThumbnailsNeverShowFromTheSharedBufferAgain)
{
    Add(96, 72, 200, 150, 1.0f);
    Add(96, 72, 2000, 1500, 0.5f); // a larger preview: the shared buffer grows
    RunShown([](CRawModule *w) {
        EXPECT_TRUE(QTest::qWaitFor(
            [w] { return RawModuleIdle() && !Thumbnail(w, 0)->NeedsCalc() && !Thumbnail(w, 1)->NeedsCalc(); }, 20000));
        // The brighter exposure sorts first; its thumbnail is the smaller one.
        CRawModuleExposureLabel *small = nullptr;
        for (int k = 0; k < 2; ++k)
            if (Thumbnail(w, k)->pixmap().width() < 400)
                small = Thumbnail(w, k);
        EXPECT_NE(small, nullptr);
        if (small) {
            const qint64 key = small->pixmap().cacheKey();
            const QSize size = small->pixmap().size();
            small->ShowCalcImage();
            EXPECT_EQ(small->pixmap().cacheKey(), key);
            EXPECT_EQ(small->pixmap().size(), size);
        }
        return GUI::CDialog::eREJECTED;
    });
}

TEST(RawModuleThumbnail, SizeIsTheSmallestReductionAbove160By120)
{
    const struct {
        unsigned w, h, tw, th;
    } cases[] = {{160, 90, 160, 90}, {100, 500, 100, 500}, {6000, 4000, 180, 120}, {4000, 6000, 160, 240}};
    for (const auto &c : cases) {
        unsigned tw = 0, th = 0;
        CExposureSeries::CalcRAWAdjustMinimumSize(c.w, c.h, &tw, &th);
        EXPECT_EQ(tw, c.tw) << c.w << "x" << c.h;
        EXPECT_EQ(th, c.th) << c.w << "x" << c.h;
    }
}

// A calculation that ends without a result keeps the last good picture on
// the canvas and says why; a request with no exposure to show stops the
// spinner and its timer instead of turning for ever.
TEST_F(RawWindowTest, ACalculationWithoutResultKeepsTheLastGoodPicture)
{
    Add(64, 48, 64, 48, 1.0f);
    RunShown([](CRawModule *w) {
        CRawModuleImage *canvas = w->GetImage();
        EXPECT_FALSE(canvas->pixmap().isNull());
        EXPECT_TRUE(canvas->GetFailureText().isEmpty());
        const qint64 good = canvas->pixmap().cacheKey();
        static unsigned short a[64 * 48 * 3], b[32 * 48 * 3];
        const SRawModuleCalcThreadParam unequal(SRawModuleImageParam(a, QSize(64, 48)),
                                                SRawModuleImageParam(b, QSize(32, 48)), w->GetData());
        EXPECT_EQ(canvas->StartCalcThread(unequal), CRawModuleLabel::eSTARTED);
        EXPECT_TRUE(WaitForRawModuleCalc());
        QCoreApplication::processEvents();
        EXPECT_EQ(canvas->pixmap().cacheKey(), good);
        EXPECT_FALSE(canvas->GetFailureText().isEmpty());
        EXPECT_EQ(canvas->toolTip(), canvas->GetFailureText());
        EXPECT_FALSE(w->IsBusy());

        // The next good calculation clears the reason.
        w->Update(CRawModule::UpdatePreview);
        EXPECT_TRUE(WaitForRawModuleCalc());
        QCoreApplication::processEvents();
        EXPECT_TRUE(canvas->GetFailureText().isEmpty());

        canvas->Update(true, unsigned(-1), w->GetData());
        EXPECT_TRUE(canvas->NeedsCalc());
        EXPECT_FALSE(canvas->IsProgressTicking());
        QTest::qWait(250);
        EXPECT_FALSE(canvas->IsSpinnerVisible());
        return GUI::CDialog::eREJECTED;
    });
}

// The spinner shows on the first tick after a request, never at once, its
// white dot starting at 15.
TEST_F(RawWindowTest, SpinnerShowsOnTheFirstTick)
{
    Add(64, 48, 64, 48, 1.0f);
    RunShown([](CRawModule *w) {
        CRawModuleImage *canvas = w->GetImage();
        canvas->SetNeedsCalc(true);
        EXPECT_FALSE(canvas->IsSpinnerVisible());
        EXPECT_TRUE(QTest::qWaitFor([canvas] { return canvas->IsSpinnerVisible(); }, 2000));
        EXPECT_EQ(canvas->GetSpinnerStep(), 15);
        canvas->SetNeedsCalc(false);
        EXPECT_FALSE(canvas->IsSpinnerVisible());
        return GUI::CDialog::eREJECTED;
    });
}

// ---------------------------------------------------------------- canvas alone

struct RawCanvas : ::testing::Test {
    // A 406 x 306 canvas has a 400 x 300 safe area inside its border.
    CRawModuleImage canvas{nullptr, OpenWindowDocument()};
    void SetUp() override { canvas.resize(406, 306); }
};

TEST_F(RawCanvas, ZoomMaximumAndStrength)
{
    EXPECT_EQ(canvas.GetZoomFactorMax(), 0.0f); // no picture yet
    canvas.SetZoomFactor(3.0f);
    EXPECT_EQ(canvas.GetZoomFactor(), 1.0f);

    canvas.setPixmap(QPixmap(640, 480)); // ten screen pixels per picture pixel at zoom 16
    EXPECT_FLOAT_EQ(canvas.GetZoomFactorMax(), 16.0f);
    EXPECT_TRUE(canvas.IsZoomEnabled());
    canvas.SetZoomStrengthRel(0.5f);
    EXPECT_NEAR(canvas.GetZoomFactor(), 4.0f, 1e-4);
    EXPECT_NEAR(canvas.GetZoomStrengthRel(), 0.5f, 1e-5);
    canvas.SetZoomFactor(100.0f);
    EXPECT_FLOAT_EQ(canvas.GetZoomFactor(), 16.0f);
    canvas.SetZoom(QPointF(0.25, 0.75), 1.0f); // 100 %: one screen pixel per picture pixel
    EXPECT_FLOAT_EQ(canvas.GetZoomFactor(), 1.6f);
    EXPECT_EQ(canvas.GetCentre(), QPointF(0.25, 0.75));
    // Wheel steps in and as many out come back to 100 %.
    for (int delta : {120, 120, 120, 120, 120, -120, -120, -120, -120, -120})
        canvas.OnWheel(delta);
    EXPECT_FLOAT_EQ(canvas.GetZoomFactor(), 1.6f);
    canvas.CalcParam(); // the view never leaves the picture
    EXPECT_NEAR(canvas.GetCentre().x(), 400.0 / (2 * 640.0), 1e-6);
    EXPECT_NEAR(canvas.GetCentre().y(), 1.0 - 300.0 / (2 * 480.0), 1e-6);

    canvas.setPixmap(QPixmap(30, 20)); // smaller than a tenth of the view
    EXPECT_FLOAT_EQ(canvas.GetZoomFactorMax(), 1.0f);
    EXPECT_FALSE(canvas.IsZoomEnabled());
    EXPECT_EQ(canvas.GetZoomStrengthRel(), 0.0f);
}

TEST_F(RawCanvas, WheelIsIgnoredDuringADrag)
{
    canvas.setPixmap(QPixmap(640, 480));
    canvas.OnWheel(1);
    EXPECT_FLOAT_EQ(canvas.GetZoomFactor(), 1.1f);
    canvas.CalcParam();
    QTest::mousePress(&canvas, Qt::LeftButton, {}, QPoint(200, 150));
    EXPECT_EQ(canvas.GetMode(), CRawModuleImage::eMODE_DRAG);
    canvas.OnWheel(1);
    EXPECT_FLOAT_EQ(canvas.GetZoomFactor(), 1.1f);
    QTest::mouseRelease(&canvas, Qt::LeftButton, {}, QPoint(200, 150));
    EXPECT_EQ(canvas.GetMode(), CRawModuleImage::eMODE_NONE);
}

TEST_F(RawCanvas, PickColorClampsToTheLastPixel)
{
    QImage image(4, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            image.setPixel(x, y, qRgb(x * 60, y * 100, 7));
    canvas.setPixmap(QPixmap::fromImage(image));
    const struct {
        QPointF at;
        int x, y;
    } cases[] = {{{0.0, 0.0}, 0, 0}, {{1.0, 1.0}, 3, 2}, {{0.99, 0.0}, 3, 0}, {{0.3, 0.5}, 1, 2}, {{-0.5, 2.0}, 0, 2}};
    for (const auto &c : cases) {
        QColor colour;
        ASSERT_TRUE(canvas.PickColor(colour, c.at));
        EXPECT_EQ(colour, QColor(c.x * 60, c.y * 100, 7)) << c.at.x() << "," << c.at.y();
    }
    canvas.setPixmap(QPixmap());
    QColor colour(Qt::red);
    EXPECT_FALSE(canvas.PickColor(colour, QPointF(0.5, 0.5)));
    EXPECT_EQ(colour, QColor(Qt::black));
}

TEST_F(RawCanvas, RotationFromTheLineAngle)
{
    const auto line = [](double degrees) {
        QLineF l(QPointF(100, 100), QPointF(200, 100));
        l.setAngle(degrees);
        return l;
    };
    const struct {
        double angle;
        int start, value, sector;
    } cases[] = {
        {1.0, 0, 60, 0},     // rising one degree: straightened by +1 degree
        {45.0, 0, -2700, 1}, // measured from the vertical
        {44.0, 0, 2640, 0},  // measured from the horizontal
        {91.0, 0, 60, 1},    // counter-clockwise from the vertical adds
        {179.0, 0, -60, 2},   {271.0, 0, 60, 3}, {359.0, 0, -60, 0}, {1.0, 600, 660, 0}, // the start value is added
        {30.0, 1200, 3000, 1} // the start turns the axis sector
    };
    for (const auto &c : cases) {
        canvas.SetRotateStart(c.start, 1200);
        canvas.SetRotateLine(line(c.angle));
        EXPECT_EQ(canvas.CalcRotate(), c.value) << c.angle;
        EXPECT_EQ(canvas.GetRotateAxisSector(), c.sector) << c.angle;
    }
    EXPECT_TRUE(canvas.IsRotateInRange(1200));
    EXPECT_TRUE(canvas.IsRotateInRange(-1200));
    EXPECT_FALSE(canvas.IsRotateInRange(1201));
}

// A rotation pick whose line would turn beyond the slider's limit sets
// nothing; a click without movement sets nothing either; a valid line sets
// the value that straightens it.
TEST_F(RawWindowTest, RotationPickRefusesAnAngleOutOfRange)
{
    Add(400, 300, 400, 300, 1.0f);
    RunShown([](CRawModule *w) {
        CRawModuleImage *canvas = w->GetImage();
        CRawModuleControls *panel = w->GetControls();
        CRawModuleSlider *rotate = nullptr;
        const CRawModuleControlBase *found = panel->FindControlPrivate(CRawModuleGroupData::eITEM_DISTORTION_ROTATE);
        for (CRawModuleSlider *s : panel->m_vpSliders)
            if (static_cast<CRawModuleControlBase *>(s) == found)
                rotate = s;
        EXPECT_NE(rotate, nullptr);
        if (rotate == nullptr)
            return GUI::CDialog::eREJECTED;
        QSignalSpy set(canvas, &CRawModuleImage::SigSetRotate);
        QSignalSpy ended(canvas, &CRawModuleImage::SigPickRotate);
        canvas->repaint(); // lays the picture out
        const QRectF t = canvas->GetTargetRect();
        EXPECT_FALSE(t.isEmpty());
        const QPoint a = t.center().toPoint();
        // tan(3.33 degrees) * 100: a line implying +200 arc minutes.
        const QPoint b = a + QPoint(100, -6);
        const struct {
            int start;
            QPoint end;
            bool applied;
        } cases[] = {{1100, b, false}, {0, a, false}, {0, b, true}};
        for (const auto &c : cases) {
            rotate->SetValue(c.start, true);
            set.clear();
            ended.clear();
            panel->OnPickRotate(true);
            EXPECT_EQ(canvas->GetMode(), CRawModuleImage::eMODE_PICK_ROTATE);
            QTest::mousePress(canvas, Qt::LeftButton, {}, a);
            if (c.end != a)
                QTest::mouseMove(canvas, c.end);
            QTest::mouseRelease(canvas, Qt::LeftButton, {}, c.end);
            EXPECT_EQ(set.size(), c.applied ? 1 : 0) << c.start;
            if (c.applied && !set.isEmpty()) {
                EXPECT_EQ(set.first().first().toInt(), c.start + 206);
            }
            EXPECT_FALSE(ended.isEmpty());
            EXPECT_EQ(canvas->GetMode(), CRawModuleImage::eMODE_NONE);
            EXPECT_TRUE(WaitForRawModuleCalc()); // a new value recalculates the preview
            EXPECT_FALSE(w->IsBusy());
        }
        return GUI::CDialog::eREJECTED;
    });
}
