// A clone-stencil retouch stays on the spot it was painted on when the
// picture is cropped, turned, flipped or mirrored afterwards: in the saved
// result and after a project is saved and opened again. The expectation is
// made here, from the picture and the stencil formula alone: the stencil is
// applied in the picture's first frame and that result is then cut or turned.
#include "mainwindow/tavmainwindow.h"
#include "document/tavdocument.h"

#include "document/cimagewriter.h"
#include "selectivepainter/cselectivepainter.h"
#include "selectivepainter/csepa_maskcontainer.h"
#include "selectivepainter/csepa_maskdescription.h"
#include "tools/cstencil.h"
#include "tools/cstencillabel.h"
#include "tools/cstencilpainter.h"
#include "tools/scropdata.h"
#include "tools/scropresult.h"
#include "tools/spicturegeometrychange.h"
#include "services/tavmessagebox.h"
#include "tools/tavpositionpicker.h"
#include "postprocessing/dock/tavpostprocessingdockwidget.h"
#include "services/tavprogressthread.h"
#include "views/tavtimelinedockwidget.h"

#include "exposure/exposure.h"
#include "exposureseries/exposureseries.h"
#include "postprocessing/postprocessing.h"

#include "FreeImage.h"
#include "MP_calc.h"

#include "rgb16_file.h"
#include "series_crop_hook.h"

#include <QDir>
#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLineF>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>
#include "tavmainwindow_testaccess.h"
#include "tavpostprocessingdock_testaccess.h"

namespace {

using Pic = std::vector<unsigned short>;

struct SPicture {
    int w = 0, h = 0;
    Pic v;
    unsigned short *at(int x, int y) { return &v[(std::size_t(y) * w + x) * 3]; }
    const unsigned short *at(int x, int y) const { return &v[(std::size_t(y) * w + x) * 3]; }
};

constexpr int kW = 800, kH = 600;
// The speck and the clean spot copied over it, in pixels of the source.
constexpr int kSpeckX = 300, kSpeckY = 200, kSpeckHalf = 2;
constexpr int kCleanX = 360, kCleanY = 230;
constexpr float kRadius = 0.02f; // of the shorter side: 12 pixels

// A mild texture, and a bright 5 x 5 speck.
SPicture Source()
{
    SPicture p{kW, kH, Pic(std::size_t(kW) * kH * 3)};
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < 3; ++c)
                p.at(x, y)[c] = (unsigned short)(14000 + ((x * 3 + y * 5) % 97) * 20 + c * 3000);
    for (int y = kSpeckY - kSpeckHalf; y <= kSpeckY + kSpeckHalf; ++y)
        for (int x = kSpeckX - kSpeckHalf; x <= kSpeckX + kSpeckHalf; ++x)
            for (int c = 0; c < 3; ++c)
                p.at(x, y)[c] = 65000;
    return p;
}

// The soft copy of a disc of radius R pixels from the source centre onto the
// destination centre: weight (1 - (d / R^2)^2) in 1/4096 steps, d the squared
// distance; only where both pixels lie in the picture.
void ReferenceStencil(SPicture &p, int tx, int ty, int sx, int sy, float R)
{
    const SPicture from = p;
    const float R2 = R * R;
    const int r = int(R);
    for (int k = -r; k <= r; ++k)
        for (int l = -r; l <= r; ++l) {
            const float d = float(l * l + k * k);
            if (!(d < R2))
                continue;
            const int x = tx + l, y = ty + k, u = sx + l, v = sy + k;
            if (x < 0 || y < 0 || x >= p.w || y >= p.h || u < 0 || v < 0 || u >= p.w || v >= p.h)
                continue;
            const float e = d / R2;
            const int G = int((1.0f - e * e) * 4096.0f);
            for (int c = 0; c < 3; ++c)
                p.at(x, y)[c] = (unsigned short)((int(p.at(x, y)[c]) * (4096 - G) + int(from.at(u, v)[c]) * G) >> 12);
        }
}

enum EStep { eCrop, eLeft, eRight, eFlip, eMirror };

struct SRect {
    int x1, y1, x2, y2;
};

// Where pixel (x, y) of a picture goes, and the picture the step makes.
void MapPixel(EStep step, const SRect &crop, int w, int h, int x, int y, int &nx, int &ny)
{
    switch (step) {
    case eCrop:
        nx = x - crop.x1;
        ny = y - crop.y1;
        break;
    case eLeft:
        nx = y;
        ny = w - 1 - x;
        break;
    case eRight:
        nx = h - 1 - y;
        ny = x;
        break;
    case eFlip:
        nx = x;
        ny = h - 1 - y;
        break;
    case eMirror:
        nx = w - 1 - x;
        ny = y;
        break;
    }
}

SPicture Transformed(const SPicture &p, EStep step, const SRect &crop)
{
    SPicture t;
    if (step == eCrop) {
        t.w = crop.x2 - crop.x1;
        t.h = crop.y2 - crop.y1;
    } else {
        const bool swap = step == eLeft || step == eRight;
        t.w = swap ? p.h : p.w;
        t.h = swap ? p.w : p.h;
    }
    t.v.assign(std::size_t(t.w) * t.h * 3, 0);
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            int nx = 0, ny = 0;
            MapPixel(step, crop, p.w, p.h, x, y, nx, ny);
            if (nx < 0 || ny < 0 || nx >= t.w || ny >= t.h)
                continue;
            std::copy(p.at(x, y), p.at(x, y) + 3, t.at(nx, ny));
        }
    return t;
}

bool WriteTiff(const QString &path, const SPicture &p)
{
    return CImageWriter::SaveImageFile(path, p.v.data(), 0, p.w, p.h, QString(), nullptr, SSaveOptions(), 300);
}

SPicture ReadTiff(const QString &path)
{
    SPicture p;
    p.v = mptest::ReadRgb16File(path, &p.w, &p.h);
    return p;
}

// The largest difference, and where, between two pictures of one size.
struct SDiff {
    int worst = 0, x = -1, y = -1;
};

SDiff Compare(const SPicture &a, const SPicture &b)
{
    SDiff d;
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x)
            for (int c = 0; c < 3; ++c) {
                const int e = std::abs(int(a.at(x, y)[c]) - int(b.at(x, y)[c]));
                if (e > d.worst)
                    d = {e, x, y};
            }
    return d;
}

struct SBoxes {
    SBoxes()
    {
        previous = TavMessageBox::SetAnswerHook([this](const TavMessageBox &box) {
            texts << box.text();
            return false;
        });
    }
    ~SBoxes() { TavMessageBox::SetAnswerHook(previous); }
    QStringList texts;
    TavMessageBox::AnswerHook previous;
};

// The one stencil over the speck, placed by hand (no search).
void PlaceStencil(TavMainWindow &window)
{
    CStencilPainter *painter = window.Parts().pStencilPainter;
    painter->Clear();
    SStencilData d;
    d.bFindBestMatch = false;
    d.fRadius = kRadius;
    d.SetDst(QPointF((kSpeckX + 0.5) / kW, (kSpeckY + 0.5) / kH));
    d.SetSrc(QPointF((kCleanX + 0.5) / kW, (kCleanY + 0.5) / kH));
    painter->SetStencilData(0, d);
}

// Runs the steps through the main window's own commands; the expectation
// follows them in the test's picture. Returns false when a step is refused.
bool RunSteps(TavMainWindow &window, const std::vector<EStep> &steps, SPicture &expected)
{
    for (EStep step : steps) {
        SRect rect{0, 0, expected.w, expected.h};
        switch (step) {
        case eCrop: {
            // 100 pixels off the left, 50 off the top and bottom, 150 off the
            // right of an 800-wide picture (whatever the frame is now).
            const float l = 100.0f / expected.w, t = 50.0f / expected.h;
            const float r = 1.0f - 150.0f / expected.w, b = 1.0f - 50.0f / expected.h;
            SCropHook hook(l, t, r, b);
            SCropData data;
            data.RRectCropRel.Set(l, t, r, b);
            if (window.Document().CalcCropRectCoordsFromCropData(&data, &rect.x1, &rect.x2, &rect.y1, &rect.y2) != 0)
                return false;
            // The window's rectangle is the one the expectation uses.
            if (rect.x1 != 100 || rect.y1 != 50 || rect.x2 != expected.w - 150 || rect.y2 != expected.h - 50) {
                ADD_FAILURE() << "crop rectangle " << rect.x1 << "," << rect.y1 << " - " << rect.x2 << "," << rect.y2;
                return false;
            }
            window.OnImageCrop();
            break;
        }
        case eLeft: window.RotateLeft(); break;
        case eRight: window.RotateRight(); break;
        case eFlip: window.Flip(); break;
        case eMirror: window.Mirror(); break;
        }
        expected = Transformed(expected, step, rect);
        if (window.Document().ExposureSeries() == nullptr ||
            int(window.Document().ExposureSeries()->m_uiWidth) != expected.w ||
            int(window.Document().ExposureSeries()->m_uiHeight) != expected.h)
            return false;
    }
    return true;
}

// Where pixel (x, y) of the source is after the steps.
void MapThrough(const std::vector<EStep> &steps, int &x, int &y)
{
    int w = kW, h = kH;
    for (EStep step : steps) {
        const SRect crop{100, 50, w - 150, h - 50};
        int nx = 0, ny = 0;
        MapPixel(step, crop, w, h, x, y, nx, ny);
        x = nx;
        y = ny;
        if (step == eCrop) {
            w = crop.x2 - crop.x1;
            h = crop.y2 - crop.y1;
        } else if (step == eLeft || step == eRight) {
            std::swap(w, h);
        }
    }
}

QString SaveResult(TavMainWindow &window, const QString &path)
{
    window.Document().ForceCurrentPostProcessing();
    window.saveResultImage(path);
    return path;
}

struct SCase {
    const char *name;
    std::vector<EStep> steps;
};

const std::vector<SCase> &Cases()
{
    static const std::vector<SCase> cases = {
        {"none", {}},
        {"crop", {eCrop}},
        {"rotate left", {eLeft}},
        {"rotate right", {eRight}},
        {"flip", {eFlip}},
        {"mirror", {eMirror}},
        {"crop, rotate left, mirror", {eCrop, eLeft, eMirror}},
    };
    return cases;
}

// The saved result with the stencil against the one without it, both in the
// frame after the steps: equal everywhere but for the disc on the speck's new
// place, which is the retouch from the clean spot's new place, the speck gone.
// Within the disc a crop may change the last bit of the blend weights (the
// radius is relative to the shorter side, which the crop changes).
void ExpectRetouch(const SPicture &retouchedResult, const SPicture &plainResult, const std::vector<EStep> &steps)
{
    ASSERT_GT(plainResult.w, 0);
    ASSERT_EQ(retouchedResult.w, plainResult.w);
    ASSERT_EQ(retouchedResult.h, plainResult.h);
    int sx = kSpeckX, sy = kSpeckY, cx = kCleanX, cy = kCleanY;
    MapThrough(steps, sx, sy);
    MapThrough(steps, cx, cy);
    SPicture expected = plainResult;
    ReferenceStencil(expected, sx, sy, cx, cy, kRadius * std::min(kW, kH));
    const int disc = int(kRadius * std::min(kW, kH)) + 1;
    SDiff inside, outside;
    for (int y = 0; y < expected.h; ++y)
        for (int x = 0; x < expected.w; ++x) {
            SDiff &d = std::abs(x - sx) <= disc && std::abs(y - sy) <= disc ? inside : outside;
            for (int c = 0; c < 3; ++c) {
                const int e = std::abs(int(retouchedResult.at(x, y)[c]) - int(expected.at(x, y)[c]));
                if (e > d.worst)
                    d = {e, x, y};
            }
        }
    EXPECT_EQ(outside.worst, 0) << "at " << outside.x << "," << outside.y;
    EXPECT_LE(inside.worst, 16) << "at " << inside.x << "," << inside.y;
    // The speck is in the picture at its new place and retouched away there.
    for (int c = 0; c < 3; ++c) {
        EXPECT_GT(plainResult.at(sx, sy)[c], 60000) << "no speck at " << sx << "," << sy;
        EXPECT_LT(retouchedResult.at(sx, sy)[c], 30000) << "speck back at " << sx << "," << sy;
    }
}

class StencilGeometry : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Error lines in the progress window would wait for an answer.
        TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceNever);
        ASSERT_TRUE(dir.isValid());
        picture = dir.path() + "/speck.tiff";
        ASSERT_TRUE(WriteTiff(picture, Source()));
    }
    void TearDown() override { TavProgressThread::SetOptionsSnapshot(false, TavProgressThread::kChoiceUnknown); }

    QTemporaryDir dir{QDir::homePath() + "/stencilXXXXXX"};
    QString picture;
};

} // namespace

TEST_F(StencilGeometry, RetouchStaysOnItsSpotThroughCropTurnAndFlip)
{
    for (const SCase &c : Cases()) {
        SCOPED_TRACE(c.name);
        SBoxes boxes;
        TavMainWindow window(-1, QString(), "Linux");
        TavMainWindowTestAccess::loadImage(window, picture, true);
        ASSERT_NE(window.Document().ExposureSeries(), nullptr);
        MP_UI_SetPPStencilCopyMode(0);
        const SPicture before = ReadTiff(SaveResult(window, dir.path() + "/before.tiff"));
        PlaceStencil(window);
        if (c.steps.empty()) {
            // Untouched, the retouch lies on the speck: the base of every case.
            MP_UI_SetPPStencilCopyMode(1);
            ExpectRetouch(ReadTiff(SaveResult(window, dir.path() + "/result.tiff")), before, c.steps);
            MP_UI_SetPPStencilCopyMode(0);
            window.ReleaseDocument();
            continue;
        }
        SPicture expected = Source();
        ASSERT_TRUE(RunSteps(window, c.steps, expected));
        // The picture the processing starts from is the source, cut or turned.
        const CExposure *e = window.Document().ExposureSeries()->GetExposures().first();
        const SPicture series{expected.w, expected.h,
                              Pic(e->m_pusBuffer, e->m_pusBuffer + std::size_t(expected.w) * expected.h * 3)};
        EXPECT_EQ(Compare(series, expected).worst, 0);

        // Without the stencil a turn or flip gives the first result turned; a
        // crop changes what the automatic levels see, so there the result
        // without the stencil is only the base of the retouch check.
        const SPicture plain = ReadTiff(SaveResult(window, dir.path() + "/plain.tiff"));
        ASSERT_EQ(plain.w, expected.w);
        if (std::find(c.steps.begin(), c.steps.end(), eCrop) == c.steps.end()) {
            SPicture turned = before;
            for (EStep step : c.steps)
                turned = Transformed(turned, step, SRect{0, 0, 0, 0});
            const SDiff rest = Compare(plain, turned);
            EXPECT_EQ(rest.worst, 0) << "at " << rest.x << "," << rest.y;
        }

        MP_UI_SetPPStencilCopyMode(1);
        ExpectRetouch(ReadTiff(SaveResult(window, dir.path() + "/result.tiff")), plain, c.steps);

        // The painter's own record says the same: the destination is the
        // speck's new pixel.
        int sx = kSpeckX, sy = kSpeckY;
        MapThrough(c.steps, sx, sy);
        ASSERT_EQ(window.Parts().pStencilPainter->GetNumStencils(), 1u);
        const SStencilData &d = window.Parts().pStencilPainter->GetStencilData(0);
        EXPECT_EQ(int(float(d.dDstX) * float(plain.w)), sx);
        EXPECT_EQ(int(float(d.dDstY) * float(plain.h)), sy);
        MP_UI_SetPPStencilCopyMode(0);
        window.ReleaseDocument();
        EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join("|").toStdString();
    }
}

// Saved as a project after the steps and opened again, the retouch is still
// on the speck: the stored positions belong to the picture as stored.
TEST_F(StencilGeometry, ReopenedProjectKeepsTheRetouchOnItsSpot)
{
    for (const SCase &c : {Cases()[1], Cases()[2], Cases()[6]}) {
        SCOPED_TRACE(c.name);
        SBoxes boxes;
        const QString project = dir.path() + "/retouch.torvaleProject";
        QDir(dir.path() + "/retouch.torvaledata").removeRecursively();
        QFile::remove(project);
        {
            TavMainWindow window(-1, QString(), "Linux");
            TavMainWindowTestAccess::loadImage(window, picture, true);
            ASSERT_NE(window.Document().ExposureSeries(), nullptr);
            PlaceStencil(window);
            SPicture expected = Source();
            ASSERT_TRUE(RunSteps(window, c.steps, expected));
            TavMainWindowTestAccess::m_sProjectPath(window) = project;
            ASSERT_TRUE(window.Document().saveProjectFile());
            window.ReleaseDocument();
        }
        TavMainWindow window(-1, QString(), "Linux");
        window.Document().openProject(project);
        ASSERT_NE(window.Document().ExposureSeries(), nullptr);
        // The stored picture is compressed: the reopened result without the
        // stencil is the base the retouch is checked on.
        MP_UI_SetPPStencilCopyMode(0);
        const SPicture plain = ReadTiff(SaveResult(window, dir.path() + "/reopened-plain.tiff"));
        MP_UI_SetPPStencilCopyMode(1);
        ExpectRetouch(ReadTiff(SaveResult(window, dir.path() + "/reopened.tiff")), plain, c.steps);
        MP_UI_SetPPStencilCopyMode(0);
        window.ReleaseDocument();
        EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join("|").toStdString();
    }
}

// A painted selective mask is a picture of its own: it is cut and turned
// with the picture, pixel for pixel, so the painted spot stays on its place.
TEST_F(StencilGeometry, PaintedMaskFollowsCropTurnAndFlip)
{
    const CSePa_MaskDescription mask(CSePa_MaskDescription::eTypeStandard, 3u);
    for (const SCase &c : Cases()) {
        SCOPED_TRACE(c.name);
        SBoxes boxes;
        TavMainWindow window(-1, QString(), "Linux");
        TavMainWindowTestAccess::loadImage(window, picture, true);
        ASSERT_NE(window.Document().ExposureSeries(), nullptr);
        CSePa_MaskContainer *masks = window.Parts().pSelectivePainter->MaskContainer();
        masks->tCreateMasks(Helper::CSize(kW, kH)); // false: made already at this size
        CSePa_MaskBuffer *buffer = masks->AccessMaskBuffer(mask);
        ASSERT_NE(buffer, nullptr);
        ASSERT_NE(buffer->GetData(), nullptr);
        // Every pixel its own value, the same in the three channels of the
        // test's picture.
        SPicture painted{kW, kH, Pic(std::size_t(kW) * kH * 3)};
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const auto v = (unsigned short)(1 + (x * 61 + y * 977) % 65000);
                buffer->GetData()[std::size_t(y) * kW + x] = v;
                std::fill(painted.at(x, y), painted.at(x, y) + 3, v);
            }
        buffer->Param().bOccupied = true; // as a brush stroke leaves it
        SPicture expected = painted;
        ASSERT_TRUE(RunSteps(window, c.steps, expected));
        buffer = masks->AccessMaskBuffer(mask);
        ASSERT_NE(buffer, nullptr);
        ASSERT_EQ(buffer->GetWidth(), expected.w);
        ASSERT_EQ(buffer->GetHeight(), expected.h);
        int wrong = 0;
        for (int y = 0; y < expected.h; ++y)
            for (int x = 0; x < expected.w; ++x)
                wrong += buffer->GetData()[std::size_t(y) * expected.w + x] != expected.at(x, y)[0];
        EXPECT_EQ(wrong, 0);
        window.ReleaseDocument();
    }
}

// How strongly the stack's one filter, the negative, acts on each pixel:
// 0 not at all, 1 fully. The result with the filter is the result without it
// blended towards its negative by that weight, so the weight does not depend
// on what the rest of the processing does to the picture's levels.
struct SWeights {
    int w = 0, h = 0;
    std::vector<float> v;
    float at(int x, int y) const { return v[std::size_t(y) * w + x]; }
};

SWeights FilterWeights(TavMainWindow &window, const QString &folder)
{
    CPostProcessing *stack = window.Document().CurrentPostProcessing();
    TavPostProcessingDockWidget *dock = window.Parts().pPostProcessingDock;
    SPicture with, without;
    for (bool active : {false, true}) {
        stack->m_veOperators[0].bActive = active;
        stack->m_bRecalcNeeded = true;
        dock->SetCurrentPostProcessing(stack);
        (active ? with : without) = ReadTiff(SaveResult(window, folder + (active ? "/with.tiff" : "/without.tiff")));
    }
    SWeights weights{without.w, without.h, std::vector<float>(std::size_t(without.w) * without.h, -1.0f)};
    if (with.w != without.w || with.h != without.h)
        return SWeights{};
    for (int y = 0; y < without.h; ++y)
        for (int x = 0; x < without.w; ++x) {
            const float plain = without.at(x, y)[0], done = with.at(x, y)[0];
            const float span = 65535.0f - 2.0f * plain; // negative minus plain
            if (std::fabs(span) > 4000.0f)
                weights.v[std::size_t(y) * without.w + x] = (done - plain) / span;
        }
    return weights;
}

// A filter limited to a selective geometry shape keeps acting on the same
// part of the picture through every step.
TEST_F(StencilGeometry, GeometryShapeFollowsCropTurnAndFlip)
{
    for (const SCase &c : Cases()) {
        if (c.steps.empty())
            continue;
        SCOPED_TRACE(c.name);
        SBoxes boxes;
        TavMainWindow window(-1, QString(), "Linux");
        TavMainWindowTestAccess::loadImage(window, picture, true);
        ASSERT_NE(window.Document().ExposureSeries(), nullptr);
        TavPostProcessingDockWidget *dock = window.Parts().pPostProcessingDock;
        CPostProcessing *stack = window.Document().CurrentPostProcessing();
        ASSERT_NE(dock, nullptr);
        ASSERT_NE(stack, nullptr);
        const int entry = dock->FindOperatorIdxByKernel("MP_calcPixelNegative");
        ASSERT_GE(entry, 0);
        SOperator op = dock->CreateDefaultOperator(entry);
        const int row = op.FindParameter(eGEO);
        ASSERT_GE(row, 0);
        // One positive ellipse off the centre: type, radii, sharpness,
        // exponent, intensity, centre.
        const float shape[8] = {1.0f, 0.12f, 0.08f, 0.5f, 0.5f, 1.0f, 0.3f, 0.35f};
        std::copy(shape, shape + 8, op.vaParameters[row].pfValues);
        stack->m_veOperators.clear();
        stack->m_veOperators.append(op);
        MP_UI_SetPPStencilCopyMode(0);

        const SWeights before = FilterWeights(window, dir.path());
        ASSERT_EQ(before.w, kW);
        // Full inside the shape's core, nothing far from it.
        EXPECT_NEAR(before.at(240, 210), 1.0f, 0.02f);
        EXPECT_NEAR(before.at(700, 500), 0.0f, 0.02f);

        SPicture ignored = Source();
        ASSERT_TRUE(RunSteps(window, c.steps, ignored));
        // What the steps moved is the document's own stack; the preset's
        // stands as it was.
        CPostProcessing *const presetStack = stack;
        stack = window.Document().CurrentPostProcessing();
        ASSERT_NE(stack, nullptr);
        EXPECT_NE(stack, presetStack);
        EXPECT_EQ(presetStack->m_veOperators[0].vaParameters[row].pfValues[6], shape[6]);
        EXPECT_EQ(presetStack->m_veOperators[0].vaParameters[row].pfValues[7], shape[7]);
        // The dock's picker shows the moved shape: its centre is point 3.
        const float *moved = stack->m_veOperators[0].vaParameters[row].pfValues;
        EXPECT_NE(moved[6] * 1000.0f + moved[7], shape[6] * 1000.0f + shape[7]);
        const SParameterSet &set = dock->ParameterSet(entry);
        ASSERT_FALSE(set.apGeometryPickers.isEmpty());
        float px = 0.0f, py = 0.0f;
        set.apGeometryPickers[0]->GetPos(&px, &py, 3);
        EXPECT_FLOAT_EQ(px, moved[6]);
        EXPECT_FLOAT_EQ(py, moved[7]);
        const SWeights after = FilterWeights(window, dir.path());
        ASSERT_EQ(after.w, ignored.w);
        ASSERT_EQ(after.h, ignored.h);
        // Every pixel of the first frame that is still in the picture has
        // the weight it had.
        float worst = 0.0f;
        int wx = -1, wy = -1, compared = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                int nx = x, ny = y;
                MapThrough(c.steps, nx, ny);
                if (nx < 0 || ny < 0 || nx >= after.w || ny >= after.h)
                    continue;
                const float a = before.at(x, y), b = after.at(nx, ny);
                if (a < 0.0f || b < 0.0f)
                    continue; // too close to mid-grey to tell
                ++compared;
                if (std::fabs(a - b) > worst) {
                    worst = std::fabs(a - b);
                    wx = x;
                    wy = y;
                }
            }
        EXPECT_GT(compared, after.w * after.h / 2);
        EXPECT_LE(worst, 0.01f) << "at " << wx << "," << wy;
        window.ReleaseDocument();
        EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join("|").toStdString();
    }
}

// The mapping itself: every kind moves a pixel centre onto the centre of the
// pixel the picture moved it to, and scales lengths by what the step does to
// the sides.
TEST(PictureGeometryChange, PixelCentresAndLengthsFollowTheStep)
{
    const struct {
        SPictureGeometryChange change;
        int x, y, nx, ny, nw, nh;
    } rows[] = {
        {SPictureGeometryChange::Turn(SPictureGeometryChange::eRotateLeft, 8, 6), 7, 0, 0, 0, 6, 8},
        {SPictureGeometryChange::Turn(SPictureGeometryChange::eRotateLeft, 8, 6), 2, 5, 5, 5, 6, 8},
        {SPictureGeometryChange::Turn(SPictureGeometryChange::eRotateRight, 8, 6), 0, 0, 5, 0, 6, 8},
        {SPictureGeometryChange::Turn(SPictureGeometryChange::eRotateRight, 8, 6), 2, 5, 0, 2, 6, 8},
        {SPictureGeometryChange::Turn(SPictureGeometryChange::eFlip, 8, 6), 2, 5, 2, 0, 8, 6},
        {SPictureGeometryChange::Turn(SPictureGeometryChange::eMirror, 8, 6), 2, 5, 5, 5, 8, 6},
        {SPictureGeometryChange::Crop(8, 6, 2, 1, 7, 5), 2, 1, 0, 0, 5, 4},
        {SPictureGeometryChange::Crop(8, 6, 2, 1, 7, 5), 6, 4, 4, 3, 5, 4},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(std::to_string(r.change.eKind) + " " + std::to_string(r.x) + "," + std::to_string(r.y));
        ASSERT_TRUE(r.change.IsValid());
        EXPECT_EQ(r.change.NewWidth(), r.nw);
        EXPECT_EQ(r.change.NewHeight(), r.nh);
        const QPointF p = r.change.MapPoint(QPointF(SPictureGeometryChange::PixelCentre((r.x + 0.3) / 8.0, 8),
                                                    SPictureGeometryChange::PixelCentre((r.y + 0.9) / 6.0, 6)));
        EXPECT_DOUBLE_EQ(p.x(), (r.nx + 0.5) / r.nw);
        EXPECT_DOUBLE_EQ(p.y(), (r.ny + 0.5) / r.nh);
    }
    // Lengths: a crop to 5 x 4 of 8 x 6 makes relative lengths larger, a
    // quarter turn exchanges width and height.
    const SPictureGeometryChange crop = SPictureGeometryChange::Crop(8, 6, 2, 1, 7, 5);
    EXPECT_DOUBLE_EQ(crop.ScaleShorterSide(0.02), 0.02 * 6.0 / 4.0);
    double rx = 0.1, ry = 0.2;
    crop.ScaleSides(rx, ry);
    EXPECT_DOUBLE_EQ(rx, 0.1 * 8.0 / 5.0);
    EXPECT_DOUBLE_EQ(ry, 0.2 * 6.0 / 4.0);
    const SPictureGeometryChange left = SPictureGeometryChange::Turn(SPictureGeometryChange::eRotateLeft, 8, 6);
    rx = 0.1;
    ry = 0.2;
    left.ScaleSides(rx, ry);
    EXPECT_DOUBLE_EQ(rx, 0.2);
    EXPECT_DOUBLE_EQ(ry, 0.1);
    EXPECT_DOUBLE_EQ(left.ScaleShorterSide(0.02), 0.02);
    // A geometry shape: its centre on the pixel it was on (the kernels'
    // centre is the pixel's own coordinate), its reach in pixels kept.
    {
        float shape[8] = {1.0f, 0.25f, 0.5f, 0.3f, 0.4f, 0.9f, 2.0f / 8.0f, 1.0f / 6.0f};
        SPictureGeometryChange::Turn(SPictureGeometryChange::eMirror, 8, 6).MapGeometryShape(shape);
        EXPECT_FLOAT_EQ(shape[6], 5.0f / 8.0f);
        EXPECT_FLOAT_EQ(shape[7], 1.0f / 6.0f);
        EXPECT_FLOAT_EQ(shape[1], 0.25f);
        SPictureGeometryChange::Turn(SPictureGeometryChange::eRotateLeft, 8, 6).MapGeometryShape(shape);
        // pixel (5, 1) of 8 x 6 is pixel (1, 2) of 6 x 8
        EXPECT_FLOAT_EQ(shape[6], 1.0f / 6.0f);
        EXPECT_FLOAT_EQ(shape[7], 2.0f / 8.0f);
        EXPECT_FLOAT_EQ(shape[1], 0.5f);
        EXPECT_FLOAT_EQ(shape[2], 0.25f);
        // Sharpness, exponent and intensity are no lengths.
        EXPECT_FLOAT_EQ(shape[3], 0.3f);
        EXPECT_FLOAT_EQ(shape[4], 0.4f);
        EXPECT_FLOAT_EQ(shape[5], 0.9f);
        SPictureGeometryChange::Crop(6, 8, 1, 2, 4, 6).MapGeometryShape(shape);
        EXPECT_NEAR(shape[6], 0.0f, 1e-6f); // pixel (1, 2) is the crop's first pixel
        EXPECT_NEAR(shape[7], 0.0f, 1e-6f);
        EXPECT_FLOAT_EQ((0.999f * shape[1] + 0.001f) * 3.0f, (0.999f * 0.5f + 0.001f) * 6.0f);
        EXPECT_FLOAT_EQ((0.999f * shape[2] + 0.001f) * 4.0f, (0.999f * 0.25f + 0.001f) * 8.0f);
        // An unused shape, and one whose values are no numbers, stay.
        float unused[8] = {0.0f, 0.2f, 0.2f, 0.5f, 0.5f, 1.0f, 0.1f, 0.1f};
        SPictureGeometryChange::Turn(SPictureGeometryChange::eMirror, 8, 6).MapGeometryShape(unused);
        EXPECT_FLOAT_EQ(unused[6], 0.1f);
        float broken[8] = {1.0f, 0.2f, 0.2f, 0.5f, 0.5f, 1.0f, std::nanf(""), 0.1f};
        SPictureGeometryChange::Turn(SPictureGeometryChange::eMirror, 8, 6).MapGeometryShape(broken);
        EXPECT_FLOAT_EQ(broken[7], 0.1f);
    }
    // A rectangle outside the picture changes nothing.
    EXPECT_FALSE(SPictureGeometryChange::Crop(8, 6, 2, 1, 9, 5).IsValid());
    EXPECT_EQ(SPictureGeometryChange::Crop(8, 6, 2, 1, 9, 5).MapPoint(QPointF(0.25, 0.5)), QPointF(0.25, 0.5));
}

// A stencil whose retouched spot a crop cuts away goes; the others stay in
// their order, each moved with the picture.
TEST(StencilGeometryChange, CropRemovesStencilsOutsideAndKeepsTheRest)
{
    CStencilPainter painter(nullptr);
    auto data = [](float r, double dx, double dy, double sx, double sy) {
        SStencilData d;
        d.bFindBestMatch = false;
        d.fRadius = r;
        d.SetDst(QPointF(dx, dy));
        d.SetSrc(QPointF(sx, sy));
        return d;
    };
    painter.SetStencilData(0, data(0.04f, 50.5 / 800, 300.5 / 600, 80.5 / 800, 300.5 / 600)); // cut away
    painter.SetStencilData(1, data(0.03f, 400.5 / 800, 300.5 / 600, 450.5 / 800, 310.5 / 600));
    painter.SetStencilData(2, data(0.02f, 600.5 / 800, 100.5 / 600, 620.5 / 800, 120.5 / 600));
    painter.ApplyGeometryChange(SPictureGeometryChange::Crop(800, 600, 100, 50, 700, 550));
    ASSERT_EQ(painter.GetNumStencils(), 2u);
    const SStencilData &a = painter.GetStencilData(0);
    EXPECT_DOUBLE_EQ(a.dDstX, 300.5 / 600);
    EXPECT_DOUBLE_EQ(a.dDstY, 250.5 / 500);
    EXPECT_DOUBLE_EQ(a.dSrcX, 350.5 / 600);
    EXPECT_DOUBLE_EQ(a.dSrcY, 260.5 / 500);
    EXPECT_FLOAT_EQ(a.fRadius, 0.03f * 600.0f / 500.0f);
    EXPECT_FALSE(a.bFindBestMatch);
    const SStencilData &b = painter.GetStencilData(1);
    EXPECT_DOUBLE_EQ(b.dDstX, 500.5 / 600);
    EXPECT_FLOAT_EQ(b.fRadius, 0.02f * 600.0f / 500.0f);
    painter.ApplyGeometryChange(SPictureGeometryChange::Crop(600, 500, 590, 0, 600, 500));
    EXPECT_EQ(painter.GetNumStencils(), 0u);

    // A tight crop makes a stencil larger than a new one may be; it keeps
    // covering the same pixels.
    painter.SetStencilData(0, data(0.04f, 300.5 / 1200, 200.5 / 900, 350.5 / 1200, 200.5 / 900));
    painter.ApplyGeometryChange(SPictureGeometryChange::Crop(1200, 900, 0, 0, 600, 500));
    ASSERT_EQ(painter.GetNumStencils(), 1u);
    EXPECT_FLOAT_EQ(painter.GetStencilData(0).fRadius, 0.04f * 900.0f / 500.0f);
    painter.Clear();

    // A crop that keeps the spot but cuts into the source disc leaves the
    // stencil nothing to copy: it is listed, as it was, among those the crop
    // removes, and removed; a source disc that touches the new edge stays.
    // 800 x 600 cut to [100, 700) x [50, 550): radius 0.02 is 12 pixels
    // before and 0.024 of 500 after.
    painter.SetStencilData(0, data(0.02f, 300.5 / 800, 300.5 / 600, 300.5 / 800, 61.5 / 600));  // row 11 after
    painter.SetStencilData(1, data(0.02f, 400.5 / 800, 300.5 / 600, 400.5 / 800, 62.0 / 600));  // row 12 after
    painter.SetStencilData(2, data(0.02f, 500.5 / 800, 300.5 / 600, 105.5 / 800, 300.5 / 600)); // column 5 after
    const SPictureGeometryChange cut = SPictureGeometryChange::Crop(800, 600, 100, 50, 700, 550);
    SStencilRawData dropped;
    painter.FillStencilsTheChangeDrops(cut, dropped);
    ASSERT_EQ(dropped.iCount, 2);
    EXPECT_FLOAT_EQ(dropped.afDestX[0], float(300.5 / 800));
    EXPECT_FLOAT_EQ(dropped.afSourceY[0], float(61.5 / 600));
    EXPECT_FLOAT_EQ(dropped.afRadius[0], 0.02f);
    EXPECT_FLOAT_EQ(dropped.afSourceX[1], float(105.5 / 800));
    ASSERT_EQ(painter.GetNumStencils(), 3u); // listing changes nothing
    painter.ApplyGeometryChange(cut);
    ASSERT_EQ(painter.GetNumStencils(), 1u);
    EXPECT_DOUBLE_EQ(painter.GetStencilData(0).dDstX, 300.5 / 600);
    EXPECT_DOUBLE_EQ(painter.GetStencilData(0).dSrcY, 12.5 / 500);
    // A turn keeps every stencil.
    const SPictureGeometryChange turn = SPictureGeometryChange::Turn(SPictureGeometryChange::eRotateLeft, 600, 500);
    painter.FillStencilsTheChangeDrops(turn, dropped);
    EXPECT_EQ(dropped.iCount, 0);
    painter.ApplyGeometryChange(turn);
    EXPECT_EQ(painter.GetNumStencils(), 1u);
    painter.Clear();
}

namespace {

// The stencil over the speck placed in the correction window, opened with
// the post-processing dock's "Korrekturfenster Öffnen" and left with OK.
void PlaceStencilInTheWindow(TavMainWindow &window)
{
    CStencilPainter *painter = window.Parts().pStencilPainter;
    ASSERT_NE(painter, nullptr);
    const unsigned placed = painter->GetNumStencils();
    int runs = 0;
    auto previous = TavMainWindow::s_RunToolWindow;
    TavMainWindow::s_RunToolWindow = [&](QDialog *dialog) {
        ++runs;
        EXPECT_EQ(dialog, painter);
        SStencilData d;
        d.bFindBestMatch = false;
        d.fRadius = kRadius;
        d.SetDst(QPointF((kSpeckX + 0.5) / kW, (kSpeckY + 0.5) / kH));
        d.SetSrc(QPointF((kCleanX + 0.5) / kW, (kCleanY + 0.5) / kH));
        painter->SetStencilData(painter->GetNumStencils(), d);
        return int(QDialog::Accepted);
    };
    TavPostProcessingDockTestAccess::m_pStencilOpenButton(window.Parts().pPostProcessingDock)->click();
    TavMainWindow::s_RunToolWindow = previous;
    ASSERT_EQ(runs, 1);
    ASSERT_EQ(painter->GetNumStencils(), placed + 1);
}

// The stencils a project file stores.
int StoredStencils(const QString &project)
{
    const QSettings settings(project, QSettings::IniFormat);
    for (const QString &key : settings.allKeys())
        if (key.endsWith(QLatin1String("StencilAmount")))
            return settings.value(key).toInt();
    return -1;
}

} // namespace

// A speck retouched on one photo, then other content loaded: a photo with
// a speck on the same spot (opened as with Ctrl+L), a project saved without
// stencils, and an undo point set before the retouch. Each starts without
// the stencil: the correction window holds none, the saved file keeps the
// speck and equals the file saved before the retouch, and the project
// saved afterwards stores no stencil.
TEST_F(StencilGeometry, NewContentStartsWithoutTheStencilsOfTheLastPhoto)
{
    const QString other = dir.path() + "/other.tiff";
    ASSERT_TRUE(WriteTiff(other, Source()));
    const QString clean = dir.path() + "/clean.torvaleProject";
    enum EContent { ePhoto, eProject, eUndoPoint };
    const struct {
        EContent content;
        const char *name;
    } cases[] = {{ePhoto, "another photo"}, {eProject, "a project"}, {eUndoPoint, "an undo point"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SBoxes boxes;
        TavMainWindow window(-1, QString(), "Linux");
        window.Document().clearUndo();
        TavMainWindowTestAccess::loadImage(window, picture, true);
        ASSERT_NE(window.Document().ExposureSeries(), nullptr);
        MP_UI_SetPPStencilCopyMode(1);
        const SPicture before = ReadTiff(SaveResult(window, dir.path() + "/before.tiff"));
        ASSERT_GT(before.w, 0);
        ASSERT_GT(before.at(kSpeckX, kSpeckY)[0], 60000) << "no speck to retouch";
        if (c.content == eProject) {
            TavMainWindowTestAccess::m_sProjectPath(window) = clean;
            ASSERT_TRUE(window.Document().saveProjectFile());
            ASSERT_EQ(StoredStencils(clean), 0);
        }
        if (c.content == eUndoPoint)
            TavMainWindowTestAccess::setUndoAct(window)->trigger();

        ASSERT_NO_FATAL_FAILURE(PlaceStencilInTheWindow(window));
        const SPicture retouched = ReadTiff(SaveResult(window, dir.path() + "/retouched.tiff"));
        ASSERT_EQ(retouched.w, before.w);
        ASSERT_LT(retouched.at(kSpeckX, kSpeckY)[0], 30000) << "the stencil did not retouch the speck";

        switch (c.content) {
        case ePhoto: TavMainWindowTestAccess::loadImage(window, other, true); break;
        case eProject: window.Document().openProject(clean); break;
        case eUndoPoint: {
            // The retouch is kept as a point of its own first (or asked
            // about), then the first point loads.
            TavTimelineDockWidget *timeline = window.Parts().pTimelineDock;
            ASSERT_NE(timeline, nullptr);
            ASSERT_FALSE(timeline->m_vLoadButtons.isEmpty());
            timeline->m_vLoadButtons[0]->click();
            break;
        }
        }
        ASSERT_NE(window.Document().ExposureSeries(), nullptr);
        EXPECT_EQ(window.Parts().pStencilPainter->GetNumStencils(), 0u) << "stencils of the photo before";
        const SPicture next = ReadTiff(SaveResult(window, dir.path() + "/next.tiff"));
        ASSERT_EQ(next.w, before.w);
        ASSERT_EQ(next.h, before.h);
        EXPECT_GT(next.at(kSpeckX, kSpeckY)[0], 60000) << "the speck of this picture was retouched";
        if (c.content != eUndoPoint) {
            // An undo point's picture is stored compressed.
            const SDiff d = Compare(next, before);
            EXPECT_EQ(d.worst, 0) << "at " << d.x << "," << d.y;
        }
        const QString saved = dir.path() + "/next.torvaleProject";
        QDir(dir.path() + "/next.torvaledata").removeRecursively();
        QFile::remove(saved);
        TavMainWindowTestAccess::m_sProjectPath(window) = saved;
        ASSERT_TRUE(window.Document().saveProjectFile());
        EXPECT_EQ(StoredStencils(saved), 0) << "the project stores the stencil of the photo before";
        MP_UI_SetPPStencilCopyMode(0);
        window.Document().clearUndo();
        window.ReleaseDocument();
    }
}

// "Korrekturfenster Öffnen" closed with OK and no stencil placed or moved
// leaves a saved project saved; a stencil placed there changes it.
TEST_F(StencilGeometry, TheCorrectionWindowWithoutAChangeLeavesTheDocumentUnchanged)
{
    SBoxes boxes;
    TavMainWindow window(-1, QString(), "Linux");
    TavMainWindowTestAccess::loadImage(window, picture, true);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    ASSERT_NO_FATAL_FAILURE(PlaceStencilInTheWindow(window));
    TavMainWindowTestAccess::m_sProjectPath(window) = dir.path() + "/saved.torvaleProject";
    TavMainWindowTestAccess::saveProject(window);
    ASSERT_FALSE(window.Document().HasUnsavedChanges());

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        int runs = 0;
        auto previous = TavMainWindow::s_RunToolWindow;
        TavMainWindow::s_RunToolWindow = [&](QDialog *) {
            ++runs;
            return int(QDialog::Accepted);
        };
        TavPostProcessingDockTestAccess::m_pStencilOpenButton(window.Parts().pPostProcessingDock)->click();
        TavMainWindow::s_RunToolWindow = previous;
        EXPECT_EQ(runs, 1);
        EXPECT_FALSE(window.Document().HasUnsavedChanges());
        EXPECT_FALSE(window.windowTitle().contains('*'));
    }
    ASSERT_NO_FATAL_FAILURE(PlaceStencilInTheWindow(window));
    EXPECT_TRUE(window.Document().HasUnsavedChanges());
    window.ReleaseDocument();
}


namespace {

// A stencil on the speck whose source the user dragged 180 pixels above it,
// placed in the correction window and left with "Fertig".
constexpr int kSourceAbove = 180;

void PlaceStencilWithSourceAbove(TavMainWindow &window)
{
    CStencilPainter *painter = window.Parts().pStencilPainter;
    ASSERT_NE(painter, nullptr);
    auto previous = TavMainWindow::s_RunToolWindow;
    TavMainWindow::s_RunToolWindow = [&](QDialog *) {
        SStencilData d;
        d.bFindBestMatch = false;
        d.fRadius = kRadius;
        d.SetDst(QPointF((kSpeckX + 0.5) / kW, (kSpeckY + 0.5) / kH));
        d.SetSrc(QPointF((kSpeckX + 0.5) / kW, (kSpeckY - kSourceAbove + 0.5) / kH));
        painter->SetStencilData(painter->GetNumStencils(), d);
        return int(QDialog::Accepted);
    };
    TavPostProcessingDockTestAccess::m_pStencilOpenButton(window.Parts().pPostProcessingDock)->click();
    TavMainWindow::s_RunToolWindow = previous;
    ASSERT_EQ(painter->GetNumStencils(), 1u);
}

// The steps of one case: a quarter turn to the right or none, then a crop
// to [l, r) x [t, b) of the picture as it is then, in pixels.
struct SCutCase {
    const char *name;
    bool turn;
    int l, t, r, b;
    bool sourceKept;
};

// Where pixel (x, y) of the source picture is after the case's steps.
void MapCut(const SCutCase &c, int &x, int &y)
{
    if (c.turn) {
        const int nx = kH - 1 - y, ny = x;
        x = nx;
        y = ny;
    }
    x -= c.l;
    y -= c.t;
}

// The speck's 5 x 5 pixels in a result against the texture around it. The
// speck's centre pixel gets the source pixel's value whole (the blend weight
// is 1 there); the result maps the texture's values alike everywhere, so the
// centre must read what the result makes of that value elsewhere. The rest
// of the speck lies within the range of the texture around it.
void ExpectSpeckRetouched(const SPicture &result, const SCutCase &c, const char *what)
{
    SCOPED_TRACE(what);
    int sx = kSpeckX, sy = kSpeckY;
    MapCut(c, sx, sy);
    ASSERT_TRUE(sx >= 20 && sy >= 20 && sx + 20 < result.w && sy + 20 < result.h) << "the speck is not in the picture";
    // The texture's step index of the source pixel the centre is copied from.
    const int k = (kSpeckX * 3 + (kSpeckY - kSourceAbove) * 5) % 97;
    int rx = -1, ry = -1;
    for (int Y = 0; Y < kH && rx < 0; ++Y)
        for (int X = 0; X < kW && rx < 0; ++X) {
            if ((X * 3 + Y * 5) % 97 != k || std::abs(X - kSpeckX) + std::abs(Y - kSpeckY) < 60)
                continue;
            int x = X, y = Y;
            MapCut(c, x, y);
            if (x >= 0 && y >= 0 && x < result.w && y < result.h) {
                rx = x;
                ry = y;
            }
        }
    ASSERT_GE(rx, 0);
    int lo = 65535, hi = 0;
    for (int y = sy - 20; y <= sy + 20; ++y)
        for (int x = sx - 20; x <= sx + 20; ++x) {
            const int d2 = (x - sx) * (x - sx) + (y - sy) * (y - sy);
            if (d2 < 14 * 14 || d2 > 20 * 20)
                continue;
            lo = std::min(lo, int(result.at(x, y)[0]));
            hi = std::max(hi, int(result.at(x, y)[0]));
        }
    const int margin = (hi - lo) / 4 + 64;
    for (int c3 = 0; c3 < 3; ++c3)
        EXPECT_NEAR(result.at(sx, sy)[c3], result.at(rx, ry)[c3], 64)
            << "channel " << c3 << ": speck centre " << sx << "," << sy << " against " << rx << "," << ry;
    for (int y = sy - kSpeckHalf; y <= sy + kSpeckHalf; ++y)
        for (int x = sx - kSpeckHalf; x <= sx + kSpeckHalf; ++x) {
            EXPECT_LE(result.at(x, y)[0], hi + margin)
                << "speck pixel " << x << "," << y << "; ring " << lo << ".." << hi;
            EXPECT_GE(result.at(x, y)[0], lo - margin)
                << "speck pixel " << x << "," << y << "; ring " << lo << ".." << hi;
        }
}

// Opens the correction window as the user does, shown for real, and looks at
// it: every stencil's circle lies on the speck of the picture the window
// shows, its source circle where the stencil keeps it and whole inside that
// picture; with none left, the picture shown has the speck retouched.
void LookAtTheCorrectionWindow(TavMainWindow &window, const SCutCase &c, int resultW, int resultH)
{
    CStencilPainter *painter = window.Parts().pStencilPainter;
    int runs = 0;
    auto previous = TavMainWindow::s_RunToolWindow;
    TavMainWindow::s_RunToolWindow = [&](QDialog *) -> int {
        ++runs;
        std::vector<SStencilData> before;
        for (unsigned i = 0; i < painter->GetNumStencils(); ++i)
            before.push_back(painter->GetStencilData(i));
        painter->show();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        const Helper::SImageMetric &m = painter->GetImageMetric();
        const int W = m.m_Size.width(), H = m.m_Size.height();
        EXPECT_NEAR(double(W) / H, double(resultW) / resultH, 0.01) << "the window shows another picture";
        int sx = kSpeckX, sy = kSpeckY;
        MapCut(c, sx, sy);
        // The speck's centre in the shown picture, from the result's pixel.
        const QPointF spot((sx + 0.5) / resultW, (sy + 0.5) / resultH);
        // The brightest pixel near there tells whether the speck is shown.
        int bright = 0;
        for (int y = std::max(0, int(spot.y() * H) - 4); y <= std::min(H - 1, int(spot.y() * H) + 4); ++y)
            for (int x = std::max(0, int(spot.x() * W) - 4); x <= std::min(W - 1, int(spot.x() * W) + 4); ++x)
                bright = std::max(bright, int(m.m_pData[(std::size_t(y) * W + x) * 3]));
        CStencilLabel *canvas = painter->m_pStencilLabel;
        if (c.sourceKept) {
            EXPECT_GT(bright, 60000) << "the window shows no speck to retouch";
            EXPECT_EQ(painter->GetNumStencils(), 1u);
            CStencil *stencil = canvas->Stencil(0);
            if (painter->GetNumStencils() == 0 || stencil == nullptr) {
                painter->hide();
                return int(QDialog::Accepted);
            }
            const QPointF at = canvas->GetImagePos(spot);
            // One pixel of the shown picture on the canvas.
            const double pixel =
                canvas->GetImagePos(QPointF(1.0, 0.0)).x() - canvas->GetImagePos(QPointF(0.0, 0.0)).x();
            EXPECT_LE(QLineF(stencil->DstPos(), at).length(), std::max(1.0, pixel / W))
                << "the circle is drawn at " << stencil->DstPos().x() << "," << stencil->DstPos().y()
                << ", the speck at " << at.x() << "," << at.y();
        } else {
            EXPECT_LT(bright, 30000) << "the window shows the speck, and no stencil retouches it";
        }
        for (unsigned i = 0; i < painter->GetNumStencils(); ++i) {
            const SStencilData &d = painter->GetStencilData(i);
            if (i >= before.size())
                break;
            EXPECT_EQ(d.Src(), before[i].Src()) << "opening the window moved stencil " << i << "'s source";
            const double r = d.fRadius * std::min(W, H);
            EXPECT_TRUE(d.dSrcX * W >= r && d.dSrcX * W <= W - r && d.dSrcY * H >= r && d.dSrcY * H <= H - r)
                << "stencil " << i << " copies from outside the picture";
        }
        painter->hide();
        return int(QDialog::Accepted);
    };
    TavPostProcessingDockTestAccess::m_pStencilOpenButton(window.Parts().pPostProcessingDock)->click();
    TavMainWindow::s_RunToolWindow = previous;
    EXPECT_EQ(runs, 1);
}

const SCutCase kCutCases[] = {
    // The top edge between the speck (row 200) and its source (row 20).
    {"crop between speck and source", false, 0, 100, kW, kH, false},
    // Turned right the source is 180 pixels right of the speck (column 399);
    // the right edge passes between them (a crop keeps at least 500 pixels).
    {"quarter turn, crop between speck and source", true, 0, 0, 540, kW, false},
    // The same turn and a crop that keeps both.
    {"quarter turn, crop keeping both", true, 100, 0, kH, kW, true},
};

} // namespace

// A retouch stays in the picture through a crop that keeps its spot, also
// when the crop cuts its source away: in the saved file, after the
// correction window was opened again, in a saved and reopened project and in
// an undo point; a stencil that still works is drawn on its spot.
TEST_F(StencilGeometry, RetouchStaysWhenACropCutsItsSourceAway)
{
    for (const SCutCase &c : kCutCases) {
        SCOPED_TRACE(c.name);
        SBoxes boxes;
        const QString project = dir.path() + "/cut.torvaleProject";
        QDir(dir.path() + "/cut.torvaledata").removeRecursively();
        QFile::remove(project);
        SPicture saved;
        {
            TavMainWindow window(-1, QString(), "Linux");
            window.Document().clearUndo();
            TavMainWindowTestAccess::loadImage(window, picture, true);
            ASSERT_NE(window.Document().ExposureSeries(), nullptr);
            MP_UI_SetPPStencilCopyMode(1);
            ASSERT_NO_FATAL_FAILURE(PlaceStencilWithSourceAbove(window));
            if (c.turn)
                window.RotateRight();
            const int w = c.turn ? kH : kW, h = c.turn ? kW : kH;
            SCropHook hook(float(c.l) / w, float(c.t) / h, float(c.r) / w, float(c.b) / h);
            window.OnImageCrop();
            ASSERT_EQ(int(window.Document().ExposureSeries()->m_uiWidth), c.r - c.l);
            ASSERT_EQ(int(window.Document().ExposureSeries()->m_uiHeight), c.b - c.t);

            saved = ReadTiff(SaveResult(window, dir.path() + "/cut.tiff"));
            ASSERT_EQ(saved.w, c.r - c.l);
            ExpectSpeckRetouched(saved, c, "saved file");

            // The correction window opened again and left with "Fertig"
            // changes nothing.
            ASSERT_NO_FATAL_FAILURE(LookAtTheCorrectionWindow(window, c, saved.w, saved.h));
            const SPicture again = ReadTiff(SaveResult(window, dir.path() + "/again.tiff"));
            ASSERT_EQ(again.w, saved.w);
            const SDiff d = Compare(again, saved);
            EXPECT_EQ(d.worst, 0) << "the correction window changed the result at " << d.x << "," << d.y;

            // An undo point of the cut picture, loaded again.
            TavMainWindowTestAccess::setUndoAct(window)->trigger();
            TavTimelineDockWidget *timeline = window.Parts().pTimelineDock;
            ASSERT_NE(timeline, nullptr);
            ASSERT_FALSE(timeline->m_vLoadButtons.isEmpty());
            timeline->m_vLoadButtons.last()->click();
            ASSERT_EQ(int(window.Document().ExposureSeries()->m_uiWidth), c.r - c.l);
            ExpectSpeckRetouched(ReadTiff(SaveResult(window, dir.path() + "/undo.tiff")), c, "undo point");

            TavMainWindowTestAccess::m_sProjectPath(window) = project;
            ASSERT_TRUE(window.Document().saveProjectFile());
            window.Document().clearUndo();
            window.ReleaseDocument();
        }
        TavMainWindow window(-1, QString(), "Linux");
        window.Document().openProject(project);
        ASSERT_NE(window.Document().ExposureSeries(), nullptr);
        ExpectSpeckRetouched(ReadTiff(SaveResult(window, dir.path() + "/reopened.tiff")), c, "reopened project");
        MP_UI_SetPPStencilCopyMode(0);
        window.ReleaseDocument();
        EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join("|").toStdString();
    }
}
