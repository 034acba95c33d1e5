// The save road end to end: a photo-like picture is opened in the real main
// window, one operator with set values goes onto its stack, the result is
// saved through the real writer, and the saved file's pixels are compared
// with the same kernels applied directly, through the executor, to the
// independently decoded source: the operator, then the dock's finishing
// stages at their defaults, which every result passes. Each kernel's
// parameter record is the one the stack handed to the executor, so the
// comparison sees every step around the kernels: the merge of the loaded
// photo, the buffers, the preview scale, the writer.
#include "mainwindow/tavmainwindow.h"
#include "tavmainwindow_testaccess.h"

#include "document/cimagewriter.h"
#include "views/tavimagepreview.h"
#include "services/tavmessagebox.h"
#include "postprocessing/dock/tavpostprocessingdockwidget.h"
#include "tavslider.h"
#include "services/tavprogressthread.h"
#include "services/tavprogresswindow.h"

#include "exposure/exposure.h"
#include "exposure/jpegbands.h"
#include "exposureseries/exposureseries.h"
#include "opencl/openclmanager.h"
#include "options/options.h"
#include "postprocessing/postprocessing.h"

#include "MP_calc.h"

#include "rgb16_file.h"

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>
#include "tavpostprocessingdock_testaccess.h"

namespace {

using Picture = std::vector<unsigned short>;

// Smooth gradients in three colours, a sky, a dark block with hard edges, a
// fine texture and noise: something a sharpen and a tone change act on.
Picture PhotoLike(int w, int h)
{
    Picture p(std::size_t(w) * h * 3);
    uint32_t state = 2024u;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            state = state * 1664525u + 1013904223u;
            const int noise = int((state >> 21) & 0x3ff) - 512;
            const float fx = float(x) / float(w), fy = float(y) / float(h);
            float v[3] = {0.15f + 0.7f * fx, 0.25f + 0.5f * fy, 0.6f - 0.4f * fx * fy};
            if (y < h / 3) {
                v[0] = 0.45f + 0.1f * fx;
                v[1] = 0.6f + 0.1f * fy;
                v[2] = 0.85f;
            }
            if (x > w / 2 && x < w / 2 + w / 6 && y > h / 2 && y < h / 2 + h / 5)
                v[0] = 0.12f, v[1] = 0.08f, v[2] = 0.06f;
            const float texture = ((x / 3 + y / 3) & 1) ? 0.03f : -0.03f;
            for (int c = 0; c < 3; ++c)
                p[(std::size_t(y) * w + x) * 3 + c] =
                    (unsigned short)std::clamp(int((v[c] + texture) * 65535.0f) + noise, 0, 65535);
        }
    return p;
}

// A 16-bit RGB TIFF or PNG read back with FreeImage alone, top row first.
Picture Decode16(const QString &path, int *w, int *h) { return mptest::ReadRgb16File(path, w, h); }

int MaxDiff(const Picture &a, const Picture &b)
{
    if (a.size() != b.size())
        return 65536;
    int d = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        d = std::max(d, std::abs(int(a[i]) - int(b[i])));
    return d;
}

double MeanDiff(const Picture &a, const Picture &b)
{
    double d = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        d += std::abs(int(a[i]) - int(b[i]));
    return a.empty() ? 0.0 : d / double(a.size());
}

// Every kernel call of the stack goes on to the real executor; the name, the
// picture size and the parameter record as the stack handed it over are kept.
class CRecordingExecutor : public IKernelExecutor {
public:
    struct SCall {
        std::string name;
        unsigned w, h;
        MP_Params params;
        Picture result; // the picture the call left in its destination
    };
    int Execute(const char *name, unsigned w, unsigned h, unsigned short *src, unsigned short *dst, MP_Params *params,
                int category, float progressStart, float progressDelta, bool upload, bool download) override
    {
        SCall call{name, w, h, *params, {}};
        if (failing == name) {
            // Fails as a kernel that could not run: the picture stays.
            call.result.assign(dst, dst + std::size_t(w) * h * 3);
            const std::lock_guard<std::mutex> lock(mutex);
            calls.push_back(std::move(call));
            return MP_ERR_MEMORY; // memory it could not get: the run ends
        }
        const int rc = OpenCLManager::getInstance()->executeKernel(
            name, w, h, reinterpret_cast<float *>(src), reinterpret_cast<float *>(dst), 6, 6, params, category,
            progressStart, progressDelta, upload, download);
        call.result.assign(dst, dst + std::size_t(w) * h * 3);
        // A measurement may run on a worker meanwhile.
        const std::lock_guard<std::mutex> lock(mutex);
        calls.push_back(std::move(call));
        return rc;
    }
    std::mutex mutex;
    std::vector<SCall> calls;
    std::string failing; // a kernel of this name fails
};

using Calls = std::vector<CRecordingExecutor::SCall>;

// The pass's kernels applied on their own, in order, to a picture, each with
// the record the stack used.
Picture ApplyDirectly(const Calls &calls, const Picture &source)
{
    Picture in = source, out(source.size());
    for (const auto &call : calls) {
        MP_Params params = call.params;
        const int rc = OpenCLManager::getInstance()->executeKernel(
            call.name.c_str(), call.w, call.h, reinterpret_cast<float *>(in.data()),
            reinterpret_cast<float *>(out.data()), 6, 6, &params, -1, 0.0f, 0.0f, true, true);
        EXPECT_EQ(rc, 0) << call.name;
        in = out;
    }
    return in;
}

// The saved file is the pass's kernels on the decoded source, within one
// step, and they change the picture well beyond rounding.
void ExpectFileIsThePass(const QString &saved, const Calls &pass, const Picture &decoded, QSize size)
{
    int fw = 0, fh = 0;
    const Picture file = Decode16(saved, &fw, &fh);
    ASSERT_EQ(QSize(fw, fh), size);
    const Picture expected = ApplyDirectly(pass, decoded);
    ASSERT_GT(MeanDiff(expected, decoded), 200.0);
    EXPECT_LE(MaxDiff(file, expected), 1) << "mean " << MeanDiff(file, expected);
}

std::string Names(const Calls &calls)
{
    std::string names;
    for (const auto &call : calls)
        names += call.name + " ";
    return names;
}

std::string NamesAndSizes(const Calls &calls)
{
    std::string names;
    for (const auto &call : calls)
        names += call.name + "(" + std::to_string(call.w) + "x" + std::to_string(call.h) + ") ";
    return names;
}

struct SOperatorCase {
    const char *kernel;
    std::vector<float> sliders; // the first sliders' values, in order
};

// The main window as after start-up, every question answered "No" and kept,
// the stack's kernel calls recorded.
struct SWindow {
    SWindow() : window(-1, QString(), "Linux")
    {
        COptions::getInstance()->m_bPreviewMode = false;
        COptions::getInstance()->m_bRealTimeMode = true;
        window.SyncEngineOptions();
        previousAnswer = TavMessageBox::SetAnswerHook([this](const TavMessageBox &box) {
            questions << box.text();
            return false;
        });
        window.resize(1000, 700);
        window.show();
        previousExecutor = CPostProcessing::SetKernelExecutor(&recorder);
    }
    ~SWindow()
    {
        CPostProcessing::SetKernelExecutor(previousExecutor);
        window.ReleaseDocument();
        TavMessageBox::SetAnswerHook(previousAnswer);
        COptions::getInstance()->m_bPreviewMode = false;
        window.SyncEngineOptions();
    }
    // Opens the picture written as a 16-bit TIFF; false when it did not open.
    bool Open(const Picture &picture, int w, int h)
    {
        source = dir.path() + QString("/photo%1x%2.tiff").arg(w).arg(h);
        if (!CImageWriter::SaveImageFile(source, const_cast<unsigned short *>(picture.data()), 0, w, h, QString(),
                                         nullptr, SSaveOptions(), 300))
            return false;
        TavMainWindowTestAccess::loadImage(window, source, true);
        return window.Document().ExposureSeries() != nullptr && window.Document().CurrentPostProcessing() != nullptr;
    }
    // The stack becomes the one operator with its sliders set, and is run
    // as after a slider move.
    void SetStack(const SOperatorCase &c)
    {
        TavPostProcessingDockWidget *dock = window.Parts().pPostProcessingDock;
        ASSERT_NE(dock, nullptr);
        const int index = dock->FindOperatorIdxByKernel(QString::fromLatin1(c.kernel));
        ASSERT_GE(index, 0) << c.kernel;
        SOperator op = dock->CreateDefaultOperator(index);
        for (std::size_t i = 0; i < c.sliders.size(); ++i) {
            ASSERT_EQ(op.vaParameters[int(i)].eType, eSLIDER) << c.kernel << " parameter " << i;
            op.vaParameters[int(i)].pfValues[0] = c.sliders[i];
        }
        CPostProcessing *stack = window.Document().CurrentPostProcessing();
        stack->m_veOperators.clear();
        stack->m_veOperators.append(op);
        recorder.calls.clear();
        stack->m_bRecalcNeeded = true;
        TavMainWindowTestAccess::updateCurrentPostProcessing(window);
    }
    // The kernel calls of the last pass at that size. The stack's operator
    // comes first, with the values set; the dock's finishing stages at their
    // defaults (brightness curve, structure) follow it on every road.
    Calls Pass(const SOperatorCase &c, QSize size)
    {
        Calls pass;
        for (const auto &call : recorder.calls)
            if (int(call.w) == size.width() && int(call.h) == size.height()) {
                if (call.name == c.kernel)
                    pass.clear(); // an earlier pass at the same size
                pass.push_back(call);
            }
        EXPECT_FALSE(pass.empty()) << "no pass at " << size.width() << "x" << size.height();
        if (pass.empty())
            return pass;
        EXPECT_EQ(pass.front().name, c.kernel) << Names(pass);
        for (std::size_t i = 0; i < c.sliders.size(); ++i)
            EXPECT_FLOAT_EQ(pass.front().params.p[i][0], c.sliders[i]) << c.kernel << " row " << i;
        EXPECT_EQ(Names(pass), std::string(c.kernel) + " MP_calcPixelGradationLagrange MP_calcPixelLocalContrast ");
        return pass;
    }
    QTemporaryDir dir;
    QString source;
    TavMessageBox::AnswerHook previousAnswer;
    IKernelExecutor *previousExecutor = nullptr;
    CRecordingExecutor recorder;
    QStringList questions;
    TavMainWindow window;
};

const SOperatorCase kCases[] = {
    {"MP_calcPixelBasicTools", {0.62f, 0.70f}}, // brighter, more contrast
    {"MP_calcPixelHDLumSharpen", {0.8f}},       // a strong sharpen
};

// The stack of the opened photo becomes the one operator, the result is
// saved at full size, and the file must be the pass's kernels on `decoded`.
void EditAndSaveTheKernelOn(SWindow &s, const SOperatorCase &c, const Picture &decoded, QSize size)
{
    s.SetStack(c);
    if (::testing::Test::HasFatalFailure())
        return;
    const Calls pass = s.Pass(c, size);
    ASSERT_FALSE(pass.empty());
    const QString saved = s.dir.path() + "/result.tiff";
    s.window.saveResultImage(saved, false);
    EXPECT_TRUE(s.questions.isEmpty()) << s.questions.join("|").toStdString();
    // The operator really changes the picture, so a save road that left the
    // stack out could not pass.
    ExpectFileIsThePass(saved, pass, decoded, size);
}

} // namespace

// A small photo is edited and saved at full size: the file holds the kernel's
// result on the decoded source, pixel for pixel.
TEST(SaveRoadEndToEnd, SmallPhotoSavedIsTheKernelOnTheDecodedSource)
{
    constexpr int W = 640, H = 520;
    for (const SOperatorCase &c : kCases) {
        SCOPED_TRACE(c.kernel);
        SWindow s;
        ASSERT_TRUE(s.Open(PhotoLike(W, H), W, H));
        ASSERT_FALSE(COptions::getInstance()->m_bPreviewMode);
        int dw = 0, dh = 0;
        const Picture decoded = Decode16(s.source, &dw, &dh);
        ASSERT_EQ(QSize(dw, dh), QSize(W, H));

        EditAndSaveTheKernelOn(s, c, decoded, QSize(W, H));
        if (HasFatalFailure())
            return;
    }
}

// A JPEG photo is decoded in bands on several threads when it is opened: the
// saved file is the kernel on FreeImage's own single-threaded decode of the
// same file, pixel for pixel, for a picture whose bands end in a partial
// block row.
TEST(SaveRoadEndToEnd, JpegPhotoDecodedInBandsSavesTheKernelOnFreeImagesDecode)
{
    constexpr int W = 640, H = 523;
    const SOperatorCase &c = kCases[1]; // the sharpen
    SWindow s;
    const QString jpeg = s.dir.path() + "/photo.jpg";
    const Picture photo = PhotoLike(W, H);
    ASSERT_TRUE(CImageWriter::SaveJpgImageFileSimple(jpeg, photo.data(), 92, W, H));
    FIBITMAP *theirs = FreeImage_Load(FIF_JPEG, QFile::encodeName(jpeg).constData(), JPEG_ACCURATE);
    ASSERT_NE(theirs, nullptr);
    Picture decoded(std::size_t(W) * H * 3);
    ASSERT_TRUE(CExposure::own_FreeImage_ConvertToRGB16(theirs, decoded.data(), false));
    FreeImage_Unload(theirs);

    const int banded = JpegBands::DecodedCount();
    TavMainWindowTestAccess::loadImage(s.window, jpeg, true);
    ASSERT_NE(s.window.Document().CurrentPostProcessing(), nullptr);
    ASSERT_EQ(JpegBands::DecodedCount(), banded + 1) << "the photo was not decoded in bands";
    EditAndSaveTheKernelOn(s, c, decoded, QSize(W, H));
}

// A large photo is edited at preview scale: the shown result is the kernel on
// the downscaled photo; the save writes the kernel on the full-size photo.
TEST(SaveRoadEndToEnd, LargePhotoPreviewAndSavedFileAreTheKernelAtTheirScale)
{
    constexpr int W = 2400, H = 1600;
    const Picture photo = PhotoLike(W, H);
    for (const SOperatorCase &c : kCases) {
        SCOPED_TRACE(c.kernel);
        SWindow s;
        ASSERT_TRUE(s.Open(photo, W, H));
        ASSERT_TRUE(COptions::getInstance()->m_bPreviewMode); // the program chose the preview scale
        int dw = 0, dh = 0;
        const Picture decoded = Decode16(s.source, &dw, &dh);
        ASSERT_EQ(QSize(dw, dh), QSize(W, H));
        CExposureSeries *series = s.window.Document().ExposureSeries();
        const QSize preview(int(series->m_uiPreviewWidth), int(series->m_uiPreviewHeight));
        ASSERT_LT(preview.width(), W);

        // The preview source is the photo made smaller: each of its pixels is
        // close to the mean of the photo's pixels it covers.
        ASSERT_NE(series->m_pusPreviewBuffer, nullptr);
        const Picture small(series->m_pusPreviewBuffer,
                            series->m_pusPreviewBuffer + std::size_t(preview.width()) * preview.height() * 3);
        {
            double error = 0;
            const int px = preview.width(), py = preview.height();
            for (int y = 0; y < py; ++y)
                for (int x = 0; x < px; ++x) {
                    const int x0 = x * W / px, x1 = std::max(x0 + 1, (x + 1) * W / px);
                    const int y0 = y * H / py, y1 = std::max(y0 + 1, (y + 1) * H / py);
                    for (int ch = 0; ch < 3; ++ch) {
                        double sum = 0;
                        for (int yy = y0; yy < y1; ++yy)
                            for (int xx = x0; xx < x1; ++xx)
                                sum += decoded[(std::size_t(yy) * W + xx) * 3 + ch];
                        error += std::abs(sum / ((x1 - x0) * (y1 - y0)) - small[(std::size_t(y) * px + x) * 3 + ch]);
                    }
                }
            EXPECT_LT(error / double(small.size()), 1500.0);
        }

        s.SetStack(c);
        if (HasFatalFailure())
            return;
        const Calls previewPass = s.Pass(c, preview);
        ASSERT_FALSE(previewPass.empty());
        // What the pass left in its buffer, and the picture shown from it.
        const Picture &result = previewPass.back().result;
        const Picture expectedPreview = ApplyDirectly(previewPass, small);
        ASSERT_GT(MeanDiff(expectedPreview, small), 200.0);
        EXPECT_EQ(MaxDiff(result, expectedPreview), 0);
        const QImage shown =
            s.window.Parts().pImagePreview->GetPixmap().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), preview);
        int worstShown = 0;
        for (int y = 0; y < preview.height(); ++y)
            for (int x = 0; x < preview.width(); ++x) {
                const QRgb px = shown.pixel(x, y);
                const unsigned short *e = &expectedPreview[(std::size_t(y) * preview.width() + x) * 3];
                worstShown = std::max({worstShown, std::abs(qRed(px) - (e[0] >> 8)), std::abs(qGreen(px) - (e[1] >> 8)),
                                       std::abs(qBlue(px) - (e[2] >> 8))});
            }
        EXPECT_LE(worstShown, 1);

        s.recorder.calls.clear();
        const QString saved = s.dir.path() + "/result.tiff";
        s.window.saveResultImage(saved, false);
        EXPECT_TRUE(s.questions.isEmpty()) << s.questions.join("|").toStdString();
        const Calls fullPass = s.Pass(c, QSize(W, H));
        ASSERT_FALSE(fullPass.empty());
        int fw = 0, fh = 0;
        const Picture file = Decode16(saved, &fw, &fh);
        ASSERT_EQ(QSize(fw, fh), QSize(W, H));
        const Picture expected = ApplyDirectly(fullPass, decoded);
        ASSERT_GT(MeanDiff(expected, decoded), 200.0);
        EXPECT_LE(MaxDiff(file, expected), 1) << "mean " << MeanDiff(file, expected);
        // Back at the preview scale after the save.
        EXPECT_TRUE(COptions::getInstance()->m_bPreviewMode);
    }
}

// An operator whose texture slot is empty (a texture file missing or
// damaged) answers as its kernel does and leaves its step's picture alone;
// the rest of the preset runs and the save writes the processed file without
// a word of failure.
TEST(SaveRoadEndToEnd, OperatorWithAnEmptyTextureSlotStillGivesTheProcessedFile)
{
    constexpr int W = 640, H = 520;
    for (int slot = 0; slot < 1024; ++slot)
        MP_UI_FreeTextureData(slot);
    SWindow s;
    ASSERT_TRUE(s.Open(PhotoLike(W, H), W, H));
    int dw = 0, dh = 0;
    const Picture decoded = Decode16(s.source, &dw, &dh);
    ASSERT_EQ(QSize(dw, dh), QSize(W, H));
    TavPostProcessingDockWidget *dock = s.window.Parts().pPostProcessingDock;
    CPostProcessing *stack = s.window.Document().CurrentPostProcessing();
    stack->m_veOperators.clear();
    // The flags operator as a preset file carries it: its motif slider and
    // strength, its layer row.
    SOperator flags(QStringLiteral("MP_calcPixelFlags"));
    flags.bActive = true;
    flags.strDisplayName = QStringLiteral("Flags");
    for (float value : {0.0f, 0.8f}) {
        SParameter p(eSLIDER);
        p.pfValues[0] = value;
        flags.vaParameters.append(p);
    }
    SParameter layer(eCOMBO);
    layer.pfValues[1] = 100.0f;
    flags.vaParameters.append(layer);
    stack->m_veOperators.append(flags);
    const int index = dock->FindOperatorIdxByKernel(QStringLiteral("MP_calcPixelBasicTools"));
    ASSERT_GE(index, 0);
    SOperator tools = dock->CreateDefaultOperator(index);
    tools.vaParameters[0].pfValues[0] = 0.62f;
    tools.vaParameters[1].pfValues[0] = 0.70f;
    stack->m_veOperators.append(tools);
    s.recorder.calls.clear();
    stack->m_bRecalcNeeded = true;
    TavMainWindowTestAccess::updateCurrentPostProcessing(s.window);
    EXPECT_FALSE(CPostProcessing::IsBufferResultFailed());

    const QString saved = s.dir.path() + "/result.tiff";
    s.window.saveResultImage(saved, false);
    EXPECT_TRUE(s.questions.isEmpty()) << s.questions.join("|").toStdString();
    Calls pass;
    for (const auto &call : s.recorder.calls)
        if (int(call.w) == W && int(call.h) == H)
            pass.push_back(call);
    ASSERT_FALSE(pass.empty());
    EXPECT_EQ(Names(pass), "MP_calcPixelFlags MP_calcPixelBasicTools MP_calcPixelGradationLagrange "
                           "MP_calcPixelLocalContrast ");
    // The flags step left its picture as it was: the file is the rest of the
    // preset on the decoded source.
    EXPECT_EQ(MaxDiff(pass.front().result, decoded), 0);
    pass.erase(pass.begin());
    ExpectFileIsThePass(saved, pass, decoded, QSize(W, H));
}

// A kernel that fails is told, never saved: the view keeps the last good
// picture, the save says that there is no result and writes no file, and
// once the kernel works again the same save writes the file. The large
// photo fails in the save's own full-size pass.
TEST(SaveRoadEndToEnd, FailedKernelIsToldAndNoFileIsWritten)
{
    const SOperatorCase c = kCases[1];
    const struct {
        const char *what;
        int w, h;
        bool failWhileEditing; // else only the save's pass fails
    } roads[] = {{"small photo", 640, 520, true}, {"large photo", 2400, 1600, false}};
    // The failed kernel's line waits for "Fortfahren" in the progress
    // window: the user reads it and goes on.
    int continued = 0;
    struct SContinueScope {
        TavProgressThread::ContinueHook previous;
        ~SContinueScope() { TavProgressThread::SetContinueHook(previous); }
    } continueScope{TavProgressThread::SetContinueHook([&continued](const QString &, const QString &) {
        ++continued;
        return true;
    })};
    for (const auto &road : roads) {
        SCOPED_TRACE(road.what);
        SWindow s;
        ASSERT_TRUE(s.Open(PhotoLike(road.w, road.h), road.w, road.h));
        s.SetStack(kCases[0]);
        if (HasFatalFailure())
            return;
        const QImage good = s.window.Parts().pImagePreview->GetPixmap().toImage();
        ASSERT_FALSE(good.isNull());

        continued = 0;
        s.recorder.failing = c.kernel;
        if (road.failWhileEditing) {
            s.SetStack(c);
            if (HasFatalFailure())
                return;
            EXPECT_EQ(s.window.Parts().pImagePreview->GetPixmap().toImage(), good) << "the view shows a failed result";
            EXPECT_TRUE(CPostProcessing::IsBufferResultFailed());
        } else {
            s.recorder.failing.clear();
            s.SetStack(c);
            if (HasFatalFailure())
                return;
            EXPECT_FALSE(CPostProcessing::IsBufferResultFailed());
            s.recorder.failing = c.kernel;
        }
        s.recorder.calls.clear();
        const QString saved = s.dir.path() + "/result.tiff";
        s.window.saveResultImage(saved, false);
        EXPECT_EQ(s.questions, QStringList{CPostProcessing::FailedResultText()});
        EXPECT_GE(continued, 1) << "the failed kernel was not told in the progress window";
        EXPECT_FALSE(QFileInfo::exists(saved));
        EXPECT_TRUE(QDir(s.dir.path()).entryList(QStringList{"result*"}, QDir::Files | QDir::Hidden).isEmpty());
        if (!road.failWhileEditing) {
            // The save's full-size pass ran and failed; the window is back
            // at the preview scale.
            bool fullSize = false;
            for (const auto &call : s.recorder.calls)
                fullSize |= call.name == c.kernel && int(call.w) == road.w && int(call.h) == road.h;
            EXPECT_TRUE(fullSize);
            EXPECT_TRUE(COptions::getInstance()->m_bPreviewMode);
        }

        // The kernel works again: the next run is a result and is saved.
        s.recorder.failing.clear();
        s.questions.clear();
        s.SetStack(c);
        if (HasFatalFailure())
            return;
        s.window.saveResultImage(saved, false);
        EXPECT_TRUE(s.questions.isEmpty()) << s.questions.join("|").toStdString();
        int fw = 0, fh = 0;
        Decode16(saved, &fw, &fh);
        EXPECT_EQ(QSize(fw, fh), QSize(road.w, road.h));
    }
}

namespace {

// The photo blurred along its rows with a line of `length` pixels: every
// pixel the plain mean of the row's pixels x - length/2 .. x + length/2,
// clamped at the edges, as a camera moved sideways during the exposure.
Picture LineBlurred(const Picture &sharp, int w, int h, int length)
{
    Picture out(sharp.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                double sum = 0;
                for (int k = -length / 2; k <= length / 2; ++k)
                    sum += sharp[(std::size_t(y) * w + std::clamp(x + k, 0, w - 1)) * 3 + c];
                out[(std::size_t(y) * w + x) * 3 + c] = (unsigned short)std::lround(sum / (length / 2 * 2 + 1));
            }
    return out;
}

// The mean step between neighbours along the rows.
double RowDetail(const Picture &p, int w, int h)
{
    double sum = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 1; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                sum +=
                    std::abs(int(p[(std::size_t(y) * w + x) * 3 + c]) - int(p[(std::size_t(y) * w + x - 1) * 3 + c]));
    return sum / (double(h) * (w - 1) * 3);
}

// The last pass at `size` that ends with `kernel`: the calls at that size
// since the one before it ended (or another size was calculated).
Calls LastPassWith(const Calls &calls, const char *kernel, QSize size)
{
    Calls pass, last;
    for (const auto &call : calls) {
        if (int(call.w) != size.width() || int(call.h) != size.height()) {
            pass.clear();
            continue;
        }
        pass.push_back(call);
        if (call.name == kernel) {
            last = pass;
            pass.clear();
        }
    }
    return last;
}

} // namespace

// The camera-shake reduction end to end: a photo blurred with a known line
// is opened, the sharpen panel's camera-shake method gets its correction,
// radius and quality through its sliders, and the saved file is the pass's
// kernels on the decoded file, the deconvolution among them with the
// panel's values. The deconvolution gives back detail along the rows.
TEST(SaveRoadEndToEnd, CameraShakeReductionSavedIsTheDeconvolutionOnTheDecodedSource)
{
    constexpr int W = 640, H = 520;
    const Picture sharp = PhotoLike(W, H);
    const Picture blurred = LineBlurred(sharp, W, H, 7);
    SWindow s;
    ASSERT_TRUE(s.Open(blurred, W, H));
    int dw = 0, dh = 0;
    const Picture decoded = Decode16(s.source, &dw, &dh);
    ASSERT_EQ(QSize(dw, dh), QSize(W, H));
    ASSERT_EQ(MaxDiff(decoded, blurred), 0);

    TavPostProcessingDockWidget *dock = s.window.Parts().pPostProcessingDock;
    ASSERT_NE(dock, nullptr);
    TavPostProcessingDockTestAccess::m_apSharpenPresetCatButtons(dock)[3]->click();
    ASSERT_EQ(TavPostProcessingDockTestAccess::GetSharpenCategory(dock), 1) << "the camera-shake method";
    const auto move = [](TavSlider *slider, int value) {
        slider->SetValueInt(value);
        emit slider->valueUpdated();
    };
    s.recorder.calls.clear();
    move(TavPostProcessingDockTestAccess::m_pSharpenCat2IntensitySlider(dock), 70);
    move(TavPostProcessingDockTestAccess::m_pSharpenCat2RadiusSlider(dock), 120);
    move(TavPostProcessingDockTestAccess::m_pSharpenCat2QualitySlider(dock), 80);
    // The pass the moves asked for, run now as the window's update does.
    TavMainWindowTestAccess::updateCurrentPostProcessing(s.window);
    const QString saved = s.dir.path() + "/shake.tiff";
    s.window.saveResultImage(saved, false);
    EXPECT_TRUE(s.questions.isEmpty()) << s.questions.join("|").toStdString();

    const char *deconvolution = "MP_calcPixelKernelRGBSharpen";
    Calls pass;
    {
        const std::lock_guard<std::mutex> lock(s.recorder.mutex);
        pass = LastPassWith(s.recorder.calls, deconvolution, QSize(W, H));
        if (pass.empty()) {
            deconvolution = "MP_calcPixelKernelSharpen";
            pass = LastPassWith(s.recorder.calls, deconvolution, QSize(W, H));
        }
    }
    ASSERT_FALSE(pass.empty()) << NamesAndSizes(s.recorder.calls);
    const auto &shake = pass.back();
    EXPECT_EQ(shake.name, deconvolution) << Names(pass);
    EXPECT_FLOAT_EQ(shake.params.p[2][0], TavPostProcessingDockTestAccess::GetSharpenCat2IntensityValue(dock))
        << "correction";
    EXPECT_FLOAT_EQ(shake.params.p[0][0], TavPostProcessingDockTestAccess::GetSharpenCat2RadiusValue(dock)) << "radius";
    EXPECT_GT(shake.params.p[2][0], 0.5f);

    int fw = 0, fh = 0;
    const Picture file = Decode16(saved, &fw, &fh);
    ASSERT_EQ(QSize(fw, fh), QSize(W, H));
    const Picture expected = ApplyDirectly(pass, decoded);
    EXPECT_LE(MaxDiff(file, expected), 1) << Names(pass) << " mean " << MeanDiff(file, expected);

    // The deconvolution alone on the blurred photo: it changes it, and it
    // gives back detail along the rows, where the line blur took it.
    const Picture deblurred = ApplyDirectly(Calls{shake}, decoded);
    EXPECT_GT(MeanDiff(deblurred, decoded), 50.0);
    EXPECT_GT(RowDetail(deblurred, W, H), 1.1 * RowDetail(decoded, W, H));
    EXPECT_GT(RowDetail(sharp, W, H), 1.1 * RowDetail(decoded, W, H));
}

// The library's manual-weight table, which the merge reads.
extern "C" short MP_mwtemp_table[];

namespace {

// The merge's weighted sum of one slot, written from its definition: the
// effective weight w = weight + 2 x table[manual + 32768] (at least 32),
// its share e = ((reciprocal >> 1) x (w >> 1)) >> 15 in 13 fraction bits
// with reciprocal = 2^30 / w, and the pixel the slot's picture times e / 8192.
Picture WeightedSum(const Picture &picture, const unsigned short *weight, const short *manual)
{
    Picture out(picture.size());
    for (std::size_t i = 0; i < picture.size() / 3; ++i) {
        int w = int(weight[i]) + 2 * int(MP_mwtemp_table[int(manual[i]) + 32768]);
        if (w < 32)
            w = 32;
        const int reciprocal = int((int64_t(1) << 30) / w);
        const int e = ((reciprocal >> 1) * (w >> 1)) >> 15;
        for (int c = 0; c < 3; ++c)
            out[i * 3 + c] = (unsigned short)std::min<int64_t>(65535, (int64_t(e) * picture[i * 3 + c]) >> 13);
    }
    return out;
}

} // namespace

// An exposure series end to end: three exposures of one scene (the photo at
// a third, the whole and three times its light) opened together through the
// window's series command, merged and saved. The series of this program
// holds one picture, the first chosen, and says so; the library's fusion on
// the decoded file is the weighted sum of that exposure with its weight maps;
// with nothing painted the merge is the exposure itself, and the saved file
// is the pass's kernels on it.
TEST(SaveRoadEndToEnd, ExposureSeriesOpenedTogetherSavesTheMergeOfItsFirstExposure)
{
    constexpr int W = 640, H = 520;
    const Picture scene = PhotoLike(W, H);
    SWindow s;
    QStringList paths;
    std::vector<Picture> exposures;
    for (const double gain : {1.0 / 3.0, 1.0, 3.0}) {
        Picture p(scene.size());
        for (std::size_t i = 0; i < p.size(); ++i)
            p[i] = (unsigned short)std::min(65535.0, std::round(scene[i] * gain * 0.6));
        const QString path = s.dir.path() + QString("/exposure%1.tiff").arg(paths.size());
        ASSERT_TRUE(CImageWriter::SaveImageFile(path, p.data(), 0, W, H, QString(), nullptr, SSaveOptions(), 300));
        paths << path;
        exposures.push_back(p);
    }
    // This program's series holds one picture: the first chosen file is
    // opened, and the progress window tells that the others were not; the
    // user reads it and goes on.
    QStringList told;
    struct SContinueScope {
        TavProgressThread::ContinueHook previous;
        ~SContinueScope() { TavProgressThread::SetContinueHook(previous); }
    } continueScope{TavProgressThread::SetContinueHook([&told](const QString &, const QString &text) {
        told << text;
        return true;
    })};
    TavMainWindowTestAccess::loadExposureLatitude(s.window, paths, true);
    CExposureSeries *series = s.window.Document().ExposureSeries();
    ASSERT_NE(series, nullptr);
    ASSERT_NE(s.window.Document().CurrentPostProcessing(), nullptr);
    EXPECT_EQ(told.size(), 1);
    EXPECT_TRUE(told.join("|").contains("Es konnten nicht alle Bilder geladen werden."))
        << told.join("|").toStdString();
    const QVector<CExposure *> &list = series->GetExposures();
    ASSERT_EQ(list.size(), 1);
    CExposure *ref = list[0];
    ASSERT_TRUE(ref->m_bActive);
    const int index = 0;
    ASSERT_EQ(QFileInfo(ref->m_sFilePath).fileName(), QFileInfo(paths[index]).fileName());
    int dw = 0, dh = 0;
    const Picture decoded = Decode16(paths[index], &dw, &dh);
    ASSERT_EQ(QSize(dw, dh), QSize(W, H));
    ASSERT_EQ(MaxDiff(decoded, exposures[std::size_t(index)]), 0);
    ASSERT_NE(ref->m_pusAWeight, nullptr);
    ASSERT_NE(ref->m_pusMWeight, nullptr);
    const auto *manual = reinterpret_cast<const short *>(ref->m_pusMWeight);

    // The library's merge on the decoded exposure, and the plain sum.
    Picture merged(decoded.size());
    {
        MP_HDR_DATA job;
        std::memset(&job, 0, sizeof(job));
        job.width = W;
        job.height = H;
        job.picture[0] = const_cast<unsigned short *>(decoded.data());
        job.weightmap[0] = ref->m_pusAWeight;
        job.manualweightmap[0] = const_cast<int16_t *>(reinterpret_cast<const int16_t *>(manual));
        job.reference = job.picture[0];
        job.result = merged.data();
        MP_UI_calcHDRfusion(&job, 0, H);
    }
    EXPECT_EQ(MaxDiff(merged, WeightedSum(decoded, ref->m_pusAWeight, manual)), 0);
    ASSERT_NE(series->m_pusBuffer, nullptr);
    // Nothing is painted into the manual map: the merge of the one photo is
    // the photo itself, whatever weights its operator wrote.
    ASSERT_TRUE(std::all_of(manual, manual + std::size_t(W) * H, [](short v) { return v == 0; }));
    EXPECT_EQ(MaxDiff(Picture(series->m_pusBuffer, series->m_pusBuffer + merged.size()), decoded), 0);

    Calls pass;
    {
        const std::lock_guard<std::mutex> lock(s.recorder.mutex);
        pass = LastPassWith(s.recorder.calls, "MP_calcPixelLocalContrast", QSize(W, H));
    }
    ASSERT_FALSE(pass.empty()) << NamesAndSizes(s.recorder.calls);
    const QString saved = s.dir.path() + "/series.tiff";
    s.window.saveResultImage(saved, false);
    EXPECT_TRUE(s.questions.isEmpty()) << s.questions.join("|").toStdString();
    int fw = 0, fh = 0;
    const Picture file = Decode16(saved, &fw, &fh);
    ASSERT_EQ(QSize(fw, fh), QSize(W, H));
    EXPECT_LE(MaxDiff(file, ApplyDirectly(pass, decoded)), 1) << Names(pass);
}
