// A retouch whose source a tool-bar crop cuts away stays in the picture as
// it was shown. The live stencil is copied on the processed result, so the
// expectation is the result of the uncut picture with its live stencil, cut
// the same way: around the spot the cut picture's result equals it within
// one 8-bit level, rim included, wherever the photographer meets it: in the
// view, in the saved file, in the undo points on both sides of the crop,
// after a later RAW adjustment, after a project is saved and opened again
// and after the cut picture is turned.
#include "mainwindow/tavmainwindow.h"
#include "document/tavdocument.h"

#include "document/cimagewriter.h"
#include "postprocessing/dock/tavpostprocessingdockwidget.h"
#include "services/tavmessagebox.h"
#include "services/tavprogressthread.h"
#include "tools/cstencilpainter.h"
#include "tools/scropdata.h"
#include "tools/scropresult.h"
#include "views/iimagepreviewhost.h"
#include "views/tavtimelinedockwidget.h"

#include "exposureseries/exposureseries.h"
#include "postprocessing/cretouchlayer.h"
#include "exposureseries/rawadjustdata.h"
#include "postprocessing/postprocessing.h"
#include "options/options.h"

#include "MP_calc.h"

#include "rgb16_file.h"
#include "series_crop_hook.h"

#include <QAction>
#include <QDir>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <cstdlib>
#include <vector>
#include "tavmainwindow_testaccess.h"
#include "tavpostprocessingdock_testaccess.h"

namespace {

using Pic = std::vector<unsigned short>;

struct SPicture {
    int w = 0, h = 0;
    Pic v;
    const unsigned short *at(int x, int y) const { return &v[(std::size_t(y) * w + x) * 3]; }
    unsigned short *at(int x, int y) { return &v[(std::size_t(y) * w + x) * 3]; }
};

constexpr int kW = 900, kH = 1400;
// The black disc (the dust, radius 22) and the clean spot the stencil
// copies from, 170 pixels above it; the stencil's radius is 24 pixels.
constexpr int kSpotX = 450, kSpotY = 900, kDisc = 22;
constexpr int kSourceX = 450, kSourceY = 730;
constexpr float kRadius = 24.0f / 900.0f;
// The crop's top edge passes between the source disc (rows 706..754) and
// the spot; the cut picture keeps 600 rows.
constexpr int kCropTop = 800;
// Every pixel this close to the spot is compared.
constexpr int kArea = 40;
// One 8-bit level in 16-bit values.
constexpr int kLevel = 257;

// A texture of mid tones with a gradient, the black disc on it.
SPicture Photo()
{
    SPicture p{kW, kH, Pic(std::size_t(kW) * kH * 3)};
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const bool disc = (x - kSpotX) * (x - kSpotX) + (y - kSpotY) * (y - kSpotY) <= kDisc * kDisc;
            for (int c = 0; c < 3; ++c)
                p.at(x, y)[c] =
                    disc ? 0 : (unsigned short)(20000 + ((x * 3 + y * 5) % 97) * 60 + c * 4000 + x * 8 + y * 4);
        }
    return p;
}

struct SBoxes {
    SBoxes()
    {
        previous = TavMessageBox::SetAnswerHook([this](const TavMessageBox &box) {
            texts << box.text();
            return int(TavMessageBox::eAnswerNo);
        });
    }
    ~SBoxes() { TavMessageBox::SetAnswerHook(previous); }
    QStringList texts;
    TavMessageBox::AnswerHook previous;
};

// The stencil on the disc, placed in the correction window and left with
// "Fertig".
void PlaceStencil(TavMainWindow &window)
{
    CStencilPainter *painter = window.Parts().pStencilPainter;
    ASSERT_NE(painter, nullptr);
    auto previous = TavMainWindow::s_RunToolWindow;
    TavMainWindow::s_RunToolWindow = [&](QDialog *) {
        SStencilData d;
        d.bFindBestMatch = false;
        d.fRadius = kRadius;
        d.SetDst(QPointF((kSpotX + 0.5) / kW, (kSpotY + 0.5) / kH));
        d.SetSrc(QPointF((kSourceX + 0.5) / kW, (kSourceY + 0.5) / kH));
        painter->SetStencilData(painter->GetNumStencils(), d);
        return int(QDialog::Accepted);
    };
    TavPostProcessingDockTestAccess::m_pStencilOpenButton(window.Parts().pPostProcessingDock)->click();
    TavMainWindow::s_RunToolWindow = previous;
    ASSERT_EQ(painter->GetNumStencils(), 1u);
}

SPicture SaveResult(TavMainWindow &window, const QString &path)
{
    window.Document().ForceCurrentPostProcessing();
    window.saveResultImage(path);
    SPicture p;
    p.v = mptest::ReadRgb16File(path, &p.w, &p.h);
    return p;
}

// The cut result around the spot against the uncut one: the largest
// difference, where, and how many values differ by more than 20 levels.
struct SDiff {
    int worst = 0, x = -1, y = -1, over20 = 0;
};

// The result the view shows now (worked on at full size).
SPicture ShownResult()
{
    SPicture p;
    const QSize size = CPostProcessing::GetBufferSize();
    if (const unsigned short *b = CPostProcessing::GetBuffer()) {
        p.w = size.width(), p.h = size.height();
        p.v.assign(b, b + std::size_t(p.w) * std::size_t(p.h) * 3);
    }
    return p;
}

// What the correction window shows when it is opened now (it is closed
// again at once) and how many stencils it lists.
SPicture CorrectionWindowPicture(TavMainWindow &window, unsigned *stencils)
{
    SPicture p;
    CStencilPainter *painter = window.Parts().pStencilPainter;
    auto previous = TavMainWindow::s_RunToolWindow;
    TavMainWindow::s_RunToolWindow = [&](QDialog *) {
        *stencils = painter->GetNumStencils();
        const Helper::SImageMetric &m = painter->GetImageMetric();
        if (m.IsValid()) {
            p.w = m.m_Size.width(), p.h = m.m_Size.height();
            p.v.assign(m.m_pData, m.m_pData + std::size_t(p.w) * std::size_t(p.h) * 3);
        }
        return int(QDialog::Rejected);
    };
    TavPostProcessingDockTestAccess::m_pStencilOpenButton(window.Parts().pPostProcessingDock)->click();
    TavMainWindow::s_RunToolWindow = previous;
    return p;
}

// The uncut result cut to (left, top, w, h).
SPicture Cut(const SPicture &p, int left, int top, int w, int h)
{
    SPicture c{w, h, Pic(std::size_t(w) * h * 3)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            std::copy_n(p.at(x + left, y + top), 3, c.at(x, y));
    return c;
}

// Turned 90 degrees clockwise: pixel (x, y) goes to (h - 1 - y, x).
SPicture TurnedRight(const SPicture &p)
{
    SPicture t{p.h, p.w, Pic(p.v.size())};
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x)
            std::copy_n(p.at(x, y), 3, t.at(p.h - 1 - y, x));
    return t;
}

// The largest difference of two pictures of one size within kArea of
// (cx, cy), and how many values differ by more than 20 levels.
SDiff CompareAround(const SPicture &got, const SPicture &want, int cx, int cy)
{
    SDiff d;
    if (got.w != want.w || got.h != want.h) {
        d.worst = 65535;
        return d;
    }
    for (int y = 0; y < got.h; ++y)
        for (int x = 0; x < got.w; ++x) {
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) > kArea * kArea)
                continue;
            for (int c = 0; c < 3; ++c) {
                const int e = std::abs(int(got.at(x, y)[c]) - int(want.at(x, y)[c]));
                if (e > 20 * kLevel)
                    ++d.over20;
                if (e > d.worst) {
                    d.worst = e;
                    d.x = x;
                    d.y = y;
                }
            }
        }
    return d;
}

std::string Describe(const SDiff &d)
{
    return "worst " + std::to_string(d.worst) + " at " + std::to_string(d.x) + "," + std::to_string(d.y) + "; " +
           std::to_string(d.over20) + " values differ by more than 20 levels";
}

// The window with the disc photo open, worked on at full size, its stencil
// placed on the disc; `whole` is the saved result of the uncut photo.
struct SSession {
    explicit SSession(const QString &folder, const char *name = "disc.tiff") : dir(folder)
    {
        const QString picture = dir + "/" + name;
        const SPicture photo = Photo();
        opened = CImageWriter::SaveImageFile(picture, photo.v.data(), 0, photo.w, photo.h, QString(), nullptr,
                                             SSaveOptions(), 300);
        window.Document().clearUndo();
        TavMainWindowTestAccess::loadImage(window, picture, true);
        opened = opened && window.Document().ExposureSeries() != nullptr;
        previewMode = COptions::getInstance()->m_bPreviewMode;
        window.previewModeToggled(false);
        MP_UI_SetPPStencilCopyMode(1);
    }
    ~SSession()
    {
        window.previewModeToggled(previewMode);
        window.Document().clearUndo();
        window.ReleaseDocument();
    }
    void Crop(int left, int top, int right, int bottom)
    {
        SCropHook hook(float(left) / kW, float(top) / kH, float(right) / kW, float(bottom) / kH);
        window.OnImageCrop();
    }
    const CRetouchLayer &Layer() { return window.Document().ExposureSeries()->RetouchLayer(); }
    SPicture Save(const char *name) { return SaveResult(window, dir + "/" + name); }
    int Height() { return int(window.Document().ExposureSeries()->m_uiHeight); }

    QString dir;
    SBoxes boxes;
    TavMainWindow window{-1, QString(), "Linux"};
    bool opened = false;
    bool previewMode = false;
};

class StencilRetouchLayer : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Error lines in the progress window would wait for an answer.
        TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceNever);
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override { TavProgressThread::SetOptionsSnapshot(false, TavProgressThread::kChoiceUnknown); }

    QTemporaryDir dir{QDir::homePath() + "/retouchlayerXXXXXX"};
};

} // namespace


// A crop whose top edge passes between spot and source: the stencil is
// baked, and the cut result equals the uncut one cut the same way in the
// view, the saved file and the correction window (which lists no stencil);
// on the undo points on both sides of the crop; after a RAW adjustment.
TEST_F(StencilRetouchLayer, CropThatCutsTheSourceAwayKeepsTheRetouchAsShown)
{
    for (const char *name : {"disc.tiff", "disc.jpg"}) {
        SCOPED_TRACE(name);
        SSession s(dir.path(), name);
        ASSERT_TRUE(s.opened);
        ASSERT_NO_FATAL_FAILURE(PlaceStencil(s.window));
        const SPicture whole = s.Save("whole.tiff");
        ASSERT_EQ(whole.w, kW);
        ASSERT_EQ(whole.h, kH);
        // The live retouch took the disc's core away.
        EXPECT_GT(whole.at(kSpotX, kSpotY)[1], 20000);
        const SPicture want = Cut(whole, 0, kCropTop, kW, kH - kCropTop);
        const int cx = kSpotX, cy = kSpotY - kCropTop;

        TavMainWindowTestAccess::setUndoAct(s.window)->trigger();
        TavTimelineDockWidget *timeline = s.window.Parts().pTimelineDock;
        ASSERT_NE(timeline, nullptr);
        ASSERT_FALSE(timeline->m_vLoadButtons.isEmpty());
        const int uncutPoint = int(timeline->m_vLoadButtons.size()) - 1;

        s.Crop(0, kCropTop, kW, kH);
        ASSERT_EQ(s.Height(), kH - kCropTop);
        EXPECT_EQ(s.window.Parts().pStencilPainter->GetNumStencils(), 0u);
        EXPECT_FALSE(s.Layer().IsEmpty());
        const auto expectClean = [&](const SPicture &got, const char *where) {
            const SDiff d = CompareAround(got, want, cx, cy);
            EXPECT_LE(d.worst, kLevel) << where << ": " << Describe(d);
        };
        expectClean(ShownResult(), "the view");
        expectClean(s.Save("cut.tiff"), "the saved file");
        {
            unsigned listed = 99;
            const SPicture shown = CorrectionWindowPicture(s.window, &listed);
            EXPECT_EQ(listed, 0u) << "the correction window lists a stencil after the crop";
        }

        // The undo point of the cut picture; back to the one before the crop
        // (undone) and forward again (redone).
        TavMainWindowTestAccess::setUndoAct(s.window)->trigger();
        const int cutPoint = int(timeline->m_vLoadButtons.size()) - 1;
        ASSERT_GT(cutPoint, uncutPoint);
        timeline->m_vLoadButtons[uncutPoint]->click();
        ASSERT_EQ(s.Height(), kH) << "the crop undone";
        EXPECT_EQ(s.window.Parts().pStencilPainter->GetNumStencils(), 1u) << "the crop undone";
        EXPECT_TRUE(s.Layer().IsEmpty()) << "the crop undone";
        {
            const SPicture undone = s.Save("undone.tiff");
            const SDiff d = CompareAround(undone, whole, kSpotX, kSpotY);
            EXPECT_LE(d.worst, kLevel) << "the crop undone: " << Describe(d);
        }
        timeline->m_vLoadButtons[cutPoint]->click();
        ASSERT_EQ(s.Height(), kH - kCropTop) << "the crop redone";
        EXPECT_EQ(s.window.Parts().pStencilPainter->GetNumStencils(), 0u) << "the crop redone";
        expectClean(s.Save("redone.tiff"), "the undo point of the cut picture");

        // A later RAW adjustment, applied with its values at neutral: the
        // baked pictures are what they were, the layer stays.
        TavMainWindow::s_RunRawModule = [](TavMainWindow *w) { w->Document().UpdateRAWAdjust(NeutralRawAdjustData()); };
        TavMainWindowTestAccess::rawModuleAct(s.window)->trigger();
        TavMainWindow::s_RunRawModule = nullptr;
        expectClean(s.Save("rawadjust.tiff"), "after the RAW adjustment");
        EXPECT_TRUE(s.boxes.texts.isEmpty()) << s.boxes.texts.join("|").toStdString();
    }
}

// The layer is stored with the project: saved and opened again, the cut
// result is still the uncut one cut the same way; turned right afterwards,
// the disc stays clean where the turn puts it.
TEST_F(StencilRetouchLayer, TheLayerIsStoredInTheProjectAndTurnsWithThePicture)
{
    SSession s(dir.path());
    ASSERT_TRUE(s.opened);
    ASSERT_NO_FATAL_FAILURE(PlaceStencil(s.window));
    const SPicture whole = s.Save("whole.tiff");
    ASSERT_EQ(whole.h, kH);
    // A frame on every side, the top one between spot and source.
    const int left = 100, right = 800, bottom = 1300;
    s.Crop(left, kCropTop, right, bottom);
    ASSERT_EQ(s.Height(), bottom - kCropTop);
    const SPicture want = Cut(whole, left, kCropTop, right - left, bottom - kCropTop);
    const int cx = kSpotX - left, cy = kSpotY - kCropTop;
    {
        const SDiff d = CompareAround(s.Save("cut.tiff"), want, cx, cy);
        EXPECT_LE(d.worst, kLevel) << "the cut picture: " << Describe(d);
    }

    const QString project = dir.path() + "/disc.torvaleProject";
    ASSERT_TRUE(s.window.Document().SaveProjectFromFilePath(project));
    {
        QSettings stored(project, QSettings::IniFormat);
        EXPECT_TRUE(stored.contains("ExposureSeries/RetouchLayer/Boxes"));
    }
    ASSERT_TRUE(s.window.Document().OpenProjectFromFilePath(project));
    ASSERT_EQ(s.Height(), bottom - kCropTop);
    EXPECT_FALSE(s.Layer().IsEmpty()) << "the project read back";
    {
        const SDiff d = CompareAround(s.Save("reopened.tiff"), want, cx, cy);
        EXPECT_LE(d.worst, kLevel) << "the project read back: " << Describe(d);
    }

    static_cast<IImagePreviewHost &>(s.window).PictureCommand(IImagePreviewHost::ECommand::eRotateRight);
    ASSERT_EQ(int(s.window.Document().ExposureSeries()->m_uiWidth), bottom - kCropTop);
    {
        const SPicture turned = TurnedRight(want);
        const SDiff d = CompareAround(s.Save("turned.tiff"), turned, want.h - 1 - cy, cx);
        EXPECT_LE(d.worst, kLevel) << "turned right: " << Describe(d);
    }
    // A new load starts without a layer.
    ASSERT_FALSE(s.Layer().IsEmpty());
    TavMainWindowTestAccess::loadImage(s.window, dir.path() + "/disc.tiff", true);
    ASSERT_NE(s.window.Document().ExposureSeries(), nullptr);
    ASSERT_EQ(s.Height(), kH);
    EXPECT_TRUE(s.Layer().IsEmpty()) << "a new load kept the layer";
}

// A crop that keeps every stencil whole (only the bottom goes) bakes none
// and leaves the series without a layer.
TEST_F(StencilRetouchLayer, ACropThatDropsNoStencilLeavesNoLayer)
{
    SSession s(dir.path());
    ASSERT_TRUE(s.opened);
    ASSERT_NO_FATAL_FAILURE(PlaceStencil(s.window));
    s.Crop(0, 0, kW, 1200);
    ASSERT_EQ(s.Height(), 1200);
    EXPECT_EQ(s.window.Parts().pStencilPainter->GetNumStencils(), 1u);
    EXPECT_TRUE(s.Layer().IsEmpty());
}
