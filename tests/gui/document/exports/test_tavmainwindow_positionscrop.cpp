// A vignette centred on one spot of the photo stays on that spot when the
// photo is cropped through the main window: the crop moves the filter's
// centre with the picture, and the saved file is the vignette, centred on
// the same source pixel, applied through the executor to the source cut by
// plain index arithmetic.
#include "mainwindow/tavmainwindow.h"
#include "tavmainwindow_testaccess.h"

#include "document/cimagewriter.h"
#include "mainwindow/tavmessagebox.h"
#include "postprocessing/dock/tavpostprocessingdockwidget.h"
#include "tools/ccropwindow.h"
#include "tools/scropresult.h"

#include "exposureseries/exposureseries.h"
#include "opencl/openclmanager.h"
#include "options/options.h"
#include "postprocessing/postprocessing.h"

#include "MP_calc.h"

#include "mp_test_pictures.h"
#include "rgb16_file.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace {

using Picture = std::vector<unsigned short>;

constexpr int kW = 900, kH = 640;
// The face the vignette is centred on, and the crop around it (right and
// bottom exclusive).
constexpr int kFaceX = 560, kFaceY = 200;
constexpr int kX1 = 200, kY1 = 60, kX2 = 820, kY2 = 560;

// Mid-grey gradients with a fine texture: a vignette darkens all of it.
Picture Photo()
{
    Picture p(std::size_t(kW) * kH * 3);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < 3; ++c)
                p[(std::size_t(y) * kW + x) * 3 + c] =
                    (unsigned short)(20000 + x * 20 + y * 15 + c * 2000 + ((x + 2 * y) % 5) * 300);
    return p;
}

// The stack's kernel calls, carried out by the real executor.
class CRecorder : public IKernelExecutor {
public:
    struct SCall {
        std::string name;
        unsigned w, h;
        MP_Params params;
    };
    int Execute(const char *name, unsigned w, unsigned h, unsigned short *src, unsigned short *dst, MP_Params *params,
                int category, float progressStart, float progressDelta, bool upload, bool download) override
    {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            calls.push_back({name, w, h, *params});
        }
        return OpenCLManager::getInstance()->executeKernel(name, w, h, reinterpret_cast<float *>(src),
                                                           reinterpret_cast<float *>(dst), 6, 6, params, category,
                                                           progressStart, progressDelta, upload, download);
    }
    std::mutex mutex;
    std::vector<SCall> calls;
};

// The kernels applied on their own, in order, through the executor.
Picture Apply(const std::vector<CRecorder::SCall> &calls, const Picture &source)
{
    Picture in = source, out(source.size());
    for (const auto &call : calls) {
        MP_Params params = call.params;
        EXPECT_EQ(OpenCLManager::getInstance()->executeKernel(
                      call.name.c_str(), call.w, call.h, reinterpret_cast<float *>(in.data()),
                      reinterpret_cast<float *>(out.data()), 6, 6, &params, -1, 0.0f, 0.0f, true, true),
                  0)
            << call.name;
        in = out;
    }
    return in;
}

} // namespace

TEST(TavMainWindowPositionsCrop, AVignetteCentredOnAFaceStaysOnItAfterACrop)
{
    QTemporaryDir dir;
    const TavMessageBox::AnswerHook answers = TavMessageBox::SetAnswerHook([](const TavMessageBox &) { return false; });
    const bool previewMode = COptions::getInstance()->m_bPreviewMode,
               realTime = COptions::getInstance()->m_bRealTimeMode;
    COptions::getInstance()->m_bPreviewMode = false;
    COptions::getInstance()->m_bRealTimeMode = true;
    auto previousCrop = TavMainWindow::s_RunSeriesCropWindow;
    CRecorder recorder;
    IKernelExecutor *previousExecutor = CPostProcessing::SetKernelExecutor(&recorder);
    {
        TavMainWindow window(-1, QString(), "Linux");
        window.SyncEngineOptions();
        const QString source = dir.path() + "/portrait.tiff";
        Picture photo = Photo();
        ASSERT_TRUE(
            CImageWriter::SaveImageFile(source, photo.data(), 0, kW, kH, QString(), nullptr, SSaveOptions(), 300));
        TavMainWindowTestAccess::loadImage(window, source, true);
        ASSERT_NE(window.Document().ExposureSeries(), nullptr);
        ASSERT_NE(window.Document().CurrentPostProcessing(), nullptr);
        TavPostProcessingDockWidget *dock = window.Parts().pPostProcessingDock;
        ASSERT_NE(dock, nullptr);

        // A strong darkening vignette, round, its centre on the face.
        const int index = dock->FindOperatorIdxByKernel("MP_calcPixelVignette");
        ASSERT_GE(index, 0);
        SOperator op = dock->CreateDefaultOperator(index);
        const int pos = op.FindParameter(ePOS);
        ASSERT_EQ(pos, 3);
        op.vaParameters[0].pfValues[0] = 0.15f;
        op.vaParameters[1].pfValues[0] = 0.3f;
        op.vaParameters[2].pfValues[0] = 0.0f;
        op.vaParameters[pos].pfValues[0] = float(kFaceX) / kW;
        op.vaParameters[pos].pfValues[1] = float(kFaceY) / kH;
        CPostProcessing *stack = window.Document().CurrentPostProcessing();
        stack->m_veOperators.clear();
        stack->m_veOperators.append(op);
        stack->m_bRecalcNeeded = true;
        TavMainWindowTestAccess::updateCurrentPostProcessing(window);

        TavMainWindow::s_RunSeriesCropWindow = [](TavMainWindow *, SCropResult *r) {
            r->bCancelled = false;
            r->CropData.bIsCropUsed = true;
            r->CropData.RRectCropRel.Set(float(kX1) / kW, float(kY1) / kH, float(kX2) / kW, float(kY2) / kH);
            r->CropData.fAspectRatio = -1.0f;
            return true;
        };
        window.OnImageCrop();
        const int cw = kX2 - kX1, ch = kY2 - kY1;
        ASSERT_EQ(int(window.Document().ExposureSeries()->m_uiWidth), cw);
        ASSERT_EQ(int(window.Document().ExposureSeries()->m_uiHeight), ch);

        // The face's pixel in the cut picture, by index arithmetic.
        const float faceX = float(kFaceX - kX1) / cw, faceY = float(kFaceY - kY1) / ch;
        ASSERT_EQ(window.Document().CurrentPostProcessing()->m_veOperators.size(), 1);
        const SParameter &moved = window.Document().CurrentPostProcessing()->m_veOperators[0].vaParameters[pos];
        EXPECT_NEAR(moved.pfValues[0], faceX, 1e-5);
        EXPECT_NEAR(moved.pfValues[1], faceY, 1e-5);

        const QString saved = dir.path() + "/cut.tiff";
        window.saveResultImage(saved, false);
        int fw = 0, fh = 0;
        const Picture file = mptest::ReadRgb16File(saved, &fw, &fh);
        ASSERT_EQ(fw, cw);
        ASSERT_EQ(fh, ch);

        // The last pass at the cut size, which the file holds: the vignette
        // first, then the dock's finishing stages.
        std::vector<CRecorder::SCall> pass;
        for (const auto &call : recorder.calls)
            if (int(call.w) == cw && int(call.h) == ch) {
                if (call.name == "MP_calcPixelVignette")
                    pass.clear();
                pass.push_back(call);
            }
        ASSERT_FALSE(pass.empty());
        ASSERT_EQ(pass.front().name, "MP_calcPixelVignette");

        int dw = 0, dh = 0;
        const Picture decoded = mptest::ReadRgb16File(source, &dw, &dh);
        ASSERT_EQ(dw, kW);
        Picture cut(std::size_t(cw) * ch * 3);
        for (int y = 0; y < ch; ++y)
            std::copy_n(&decoded[(std::size_t(y + kY1) * kW + kX1) * 3], std::size_t(cw) * 3,
                        &cut[std::size_t(y) * cw * 3]);
        auto centredAt = [&](float x, float y) {
            std::vector<CRecorder::SCall> calls = pass;
            calls.front().params.p[pos][0] = x;
            calls.front().params.p[pos][1] = y;
            return Apply(calls, cut);
        };
        const Picture onFace = centredAt(faceX, faceY);
        // Left where it was relative to the picture, the centre would lie
        // far from the face: the comparison tells the two apart.
        const Picture leftBehind = centredAt(float(kFaceX) / kW, float(kFaceY) / kH);
        ASSERT_GT(mptest::maxDiff(onFace, leftBehind), 1000);
        // The centre the program moved and the one computed here may differ
        // in the last bit of a float, which the vignette's falloff table can
        // turn into a step of a few dozen at a pixel or two; a centre left
        // behind differs by thousands.
        EXPECT_LE(mptest::maxDiff(file, onFace), 64);

        window.ReleaseDocument();
    }
    CPostProcessing::SetKernelExecutor(previousExecutor);
    TavMainWindow::s_RunSeriesCropWindow = previousCrop;
    COptions::getInstance()->m_bPreviewMode = previewMode;
    COptions::getInstance()->m_bRealTimeMode = realTime;
    CCropWindow::s_Cropata.Reset();
    TavMessageBox::SetAnswerHook(answers);
}
