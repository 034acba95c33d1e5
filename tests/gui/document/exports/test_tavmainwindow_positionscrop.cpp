// A vignette centred on one spot of the photo stays on that spot when the
// photo is cropped through the main window: the crop moves the filter's
// centre with the picture, and the saved file is the vignette, centred on
// the same source pixel, applied through the executor to the source cut by
// plain index arithmetic.
#include "mainwindow/tavmainwindow.h"
#include "tavmainwindow_testaccess.h"

#include "document/cimagewriter.h"
#include "services/tavmessagebox.h"
#include "services/tavprogressthread.h"
#include "presets/tavpresetgroupbox.h"
#include "presets/tavpresetsdockwidget.h"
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

#include <QFile>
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
    TavMessageBox::SetAnswerHook(answers);
}

namespace {

// A window with a photo, the real executor recording every kernel call, the
// crop window answered with a fixed rectangle, questions answered "Nein".
class PositionsWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Dir.isValid());
        m_Answers = TavMessageBox::SetAnswerHook([](const TavMessageBox &) { return false; });
        m_Question = TavDocument::s_SaveQuestion;
        TavDocument::s_SaveQuestion = [] { return 0; };
        TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceNever);
        m_Compression = MP_UI_GetBufferCompressionMode();
        MP_UI_SetBufferCompressionMode(0);
        m_bPreviewMode = COptions::getInstance()->m_bPreviewMode;
        m_bRealTime = COptions::getInstance()->m_bRealTimeMode;
        COptions::getInstance()->m_bPreviewMode = false;
        COptions::getInstance()->m_bRealTimeMode = true;
        m_PreviousCrop = TavMainWindow::s_RunSeriesCropWindow;
        m_pPreviousExecutor = CPostProcessing::SetKernelExecutor(&m_Recorder);
    }
    void TearDown() override
    {
        CPostProcessing::SetKernelExecutor(m_pPreviousExecutor);
        TavMainWindow::s_RunSeriesCropWindow = m_PreviousCrop;
        COptions::getInstance()->m_bPreviewMode = m_bPreviewMode;
        COptions::getInstance()->m_bRealTimeMode = m_bRealTime;
        MP_UI_SetBufferCompressionMode(m_Compression);
        TavProgressThread::SetOptionsSnapshot(false, TavProgressThread::kChoiceUnknown);
        TavDocument::s_SaveQuestion = m_Question;
        TavMessageBox::SetAnswerHook(m_Answers);
    }

    QString WritePhoto(const QString &name, int shift)
    {
        const QString path = m_Dir.path() + "/" + name;
        Picture photo = Photo();
        for (unsigned short &v : photo)
            v = (unsigned short)(v + shift);
        EXPECT_TRUE(
            CImageWriter::SaveImageFile(path, photo.data(), 0, kW, kH, QString(), nullptr, SSaveOptions(), 300));
        return path;
    }

    // The crop window's answer: the rectangle x1..x2, y1..y2 of a kW x kH photo.
    static void CropTo(int x1, int y1, int x2, int y2, int w = kW, int h = kH)
    {
        TavMainWindow::s_RunSeriesCropWindow = [=](TavMainWindow *, SCropResult *r) {
            r->bCancelled = false;
            r->CropData.bIsCropUsed = true;
            r->CropData.RRectCropRel.Set(float(x1) / w, float(y1) / h, float(x2) / w, float(y2) / h);
            r->CropData.fAspectRatio = -1.0f;
            return true;
        };
    }

    // The vignette's centre in the document's stack.
    static QPointF Centre(const CPostProcessing *stack)
    {
        for (const SOperator &op : stack->m_veOperators)
            if (op.strKernel == QLatin1String("MP_calcPixelVignette")) {
                const float *v = op.vaParameters[op.FindParameter(ePOS)].pfValues;
                return QPointF(v[0], v[1]);
            }
        ADD_FAILURE() << "no vignette in the stack";
        return QPointF();
    }

    // Whether the stack has a vignette centred at `c`.
    static bool HasCentre(const CPostProcessing *stack, QPointF c)
    {
        for (const SOperator &op : stack->m_veOperators)
            if (op.strKernel == QLatin1String("MP_calcPixelVignette")) {
                const float *v = op.vaParameters[op.FindParameter(ePOS)].pfValues;
                return QPointF(v[0], v[1]) == c;
            }
        return false;
    }

    // The last main pass at w x h that starts with the vignette.
    std::vector<CRecorder::SCall> LastPass(int w, int h)
    {
        std::vector<CRecorder::SCall> pass;
        for (const auto &call : m_Recorder.calls)
            if (int(call.w) == w && int(call.h) == h) {
                if (call.name == "MP_calcPixelVignette")
                    pass.clear();
                pass.push_back(call);
            }
        return pass;
    }

    // The saved file against the pass replayed on `source` with the
    // vignette centred at (x, y); and the centre `wrong` must tell apart.
    void ExpectFileCentredAt(const QString &file, const Picture &source, int w, int h, QPointF centre, QPointF wrong,
                             const char *what)
    {
        int fw = 0, fh = 0;
        const Picture saved = mptest::ReadRgb16File(file, &fw, &fh);
        ASSERT_EQ(fw, w) << what;
        ASSERT_EQ(fh, h) << what;
        std::vector<CRecorder::SCall> pass = LastPass(w, h);
        ASSERT_FALSE(pass.empty()) << what;
        ASSERT_EQ(pass.front().name, "MP_calcPixelVignette") << what;
        auto at = [&](QPointF c) {
            std::vector<CRecorder::SCall> calls = pass;
            calls.front().params.p[3][0] = float(c.x());
            calls.front().params.p[3][1] = float(c.y());
            return Apply(calls, source);
        };
        const Picture expected = at(centre);
        ASSERT_GT(mptest::maxDiff(expected, at(wrong)), 1000) << what;
        EXPECT_LE(mptest::maxDiff(saved, expected), 64) << what;
    }

    QTemporaryDir m_Dir;
    CRecorder m_Recorder;

private:
    TavMessageBox::AnswerHook m_Answers;
    decltype(TavDocument::s_SaveQuestion) m_Question;
    decltype(TavMainWindow::s_RunSeriesCropWindow) m_PreviousCrop;
    IKernelExecutor *m_pPreviousExecutor = nullptr;
    int m_Compression = 1;
    bool m_bPreviewMode = false, m_bRealTime = true;
};

// A strong round vignette of the catalogue, centred at (x, y), as the
// document's only filter.
void PlaceVignette(TavMainWindow &window, CPostProcessing *stack, float x, float y)
{
    TavPostProcessingDockWidget *dock = window.Parts().pPostProcessingDock;
    ASSERT_NE(dock, nullptr);
    SOperator op = dock->CreateDefaultOperator(dock->FindOperatorIdxByKernel("MP_calcPixelVignette"));
    const int pos = op.FindParameter(ePOS);
    ASSERT_EQ(pos, 3);
    op.vaParameters[0].pfValues[0] = 0.15f;
    op.vaParameters[1].pfValues[0] = 0.3f;
    op.vaParameters[2].pfValues[0] = 0.0f;
    if (x >= 0.0f) {
        op.vaParameters[pos].pfValues[0] = x;
        op.vaParameters[pos].pfValues[1] = y;
    }
    stack->m_veOperators.clear();
    stack->m_veOperators.append(op);
    stack->m_bRecalcNeeded = true;
    TavMainWindowTestAccess::updateCurrentPostProcessing(window);
}

Picture SourceOf(const QString &path)
{
    int w = 0, h = 0;
    return mptest::ReadRgb16File(path, &w, &h);
}

Picture Cut(const Picture &p, int w, int x1, int y1, int x2, int y2)
{
    Picture cut(std::size_t(x2 - x1) * (y2 - y1) * 3);
    for (int y = y1; y < y2; ++y)
        std::copy_n(&p[(std::size_t(y) * w + x1) * 3], std::size_t(x2 - x1) * 3,
                    &cut[std::size_t(y - y1) * (x2 - x1) * 3]);
    return cut;
}

TavPresetGroupBox *Tile(TavMainWindow &window, const char *name)
{
    for (TavPresetGroupBox *tile : window.Parts().pPresetsDock->findChildren<TavPresetGroupBox *>())
        if (tile->m_pPostProcessing->GetStoredDisplayName() == QLatin1String(name))
            return tile;
    return nullptr;
}

} // namespace

// The catalogue's vignette sits at the centre of whatever picture is shown:
// keeping the left 500 columns of the photo (the crop's least width) leaves
// it at the centre of what is kept, not near its right edge where the
// photo's centre went.
TEST_F(PositionsWindow, AVignetteAtItsDefaultCentreStaysCentredAfterACrop)
{
    TavMainWindow window(-1, QString(), "Linux");
    window.SyncEngineOptions();
    const QString source = WritePhoto("a.tiff", 0);
    TavMainWindowTestAccess::loadImage(window, source, true);
    ASSERT_NE(window.Document().CurrentPostProcessing(), nullptr);
    ASSERT_NO_FATAL_FAILURE(PlaceVignette(window, window.Document().CurrentPostProcessing(), -1.0f, -1.0f));
    ASSERT_EQ(Centre(window.Document().CurrentPostProcessing()), QPointF(0.5, 0.5));

    const int half = 500;
    CropTo(0, 0, half, kH);
    window.OnImageCrop();
    ASSERT_EQ(int(window.Document().ExposureSeries()->m_uiWidth), half);
    ASSERT_EQ(int(window.Document().ExposureSeries()->m_uiHeight), kH);
    EXPECT_EQ(Centre(window.Document().CurrentPostProcessing()), QPointF(0.5, 0.5));

    const QString saved = m_Dir.path() + "/half.tiff";
    window.saveResultImage(saved, false);
    // Moved with the content, the photo's centre pixel (450) would lie at
    // 450 / 500 of what is kept.
    ASSERT_NO_FATAL_FAILURE(ExpectFileCentredAt(saved, Cut(SourceOf(source), kW, 0, 0, half, kH), half, kH,
                                                QPointF(0.5, 0.5), QPointF(0.9, 0.5), "left part"));
    window.ReleaseDocument();
}

// A crop and a turn move the vignette of the document only: the preset's
// tile keeps its centre, choosing the preset again on the cropped photo
// brings it back, and the next photo gets the preset as its file holds it.
TEST_F(PositionsWindow, ACropAndTurnLeaveThePresetAndTheNextPhotoAlone)
{
    TavMainWindow window(-1, QString(), "Linux");
    window.SyncEngineOptions();
    const QString first = WritePhoto("first.tiff", 0), second = WritePhoto("second.tiff", 1500);
    TavMainWindowTestAccess::loadImage(window, first, true);
    TavPresetGroupBox *tile = Tile(window, "Spotlicht");
    ASSERT_NE(tile, nullptr);
    window.Parts().pPresetsDock->LabelClicked(tile);
    ASSERT_EQ(window.Document().CurrentPostProcessing(), tile->m_pPostProcessing);
    const QPointF shipped = Centre(tile->m_pPostProcessing);
    // The user puts the preset's vignette on a face (an edit of the preset,
    // as every edit of a chosen preset is).
    const QPointF face(0.3f, 0.4f);
    ASSERT_NO_FATAL_FAILURE(PlaceVignette(window, tile->m_pPostProcessing, float(face.x()), float(face.y())));

    const int x1 = 200, y1 = 60, x2 = 820, y2 = 560;
    CropTo(x1, y1, x2, y2);
    window.OnImageCrop();
    window.RotateRight();
    // The face's pixel: (270, 256) of the photo, (70, 196) of the cut
    // 620 x 500, then turned clockwise onto (500 - 1 - 196, 70) of 500 x 620.
    const CPostProcessing *shown = window.Document().CurrentPostProcessing();
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown, tile->m_pPostProcessing);
    EXPECT_NEAR(Centre(shown).x(), 303.0 / 500, 1e-5);
    EXPECT_NEAR(Centre(shown).y(), 70.0 / 620, 1e-5);
    EXPECT_EQ(Centre(tile->m_pPostProcessing), QPointF(float(face.x()), float(face.y())))
        << "the crop moved the preset's own vignette";

    // Chosen again, the preset comes as it is.
    window.Parts().pPresetsDock->LabelClicked(tile);
    EXPECT_EQ(window.Document().CurrentPostProcessing(), tile->m_pPostProcessing);
    EXPECT_EQ(Centre(window.Document().CurrentPostProcessing()), QPointF(float(face.x()), float(face.y())));

    // The next photo: every tile starts from its file again, so the preset's
    // shipped centre, in the saved file too.
    TavMainWindowTestAccess::loadImage(window, second, true);
    ASSERT_EQ(int(window.Document().ExposureSeries()->m_uiWidth), kW);
    window.Parts().pPresetsDock->LabelClicked(tile);
    EXPECT_EQ(window.Document().CurrentPostProcessing(), tile->m_pPostProcessing);
    EXPECT_EQ(Centre(tile->m_pPostProcessing), shipped);
    const QString saved = m_Dir.path() + "/second-saved.tiff";
    window.Document().ForceCurrentPostProcessing();
    window.saveResultImage(saved, false);
    ASSERT_NO_FATAL_FAILURE(
        ExpectFileCentredAt(saved, SourceOf(second), kW, kH, shipped, QPointF(303.0 / 500, 70.0 / 620), "next photo"));
    window.ReleaseDocument();
}

// A crop puts the vignette's centre 76 px above the picture. Saved as a
// project and opened again, in the same window and as an undo point, the
// result is the same file as before.
TEST_F(PositionsWindow, ACentreOutsideThePictureComesBackFromAProjectAndAnUndoPoint)
{
    TavMainWindow window(-1, QString(), "Linux");
    window.SyncEngineOptions();
    const QString source = WritePhoto("outside.tiff", 0);
    TavMainWindowTestAccess::loadImage(window, source, true);
    ASSERT_NE(window.Document().CurrentPostProcessing(), nullptr);
    // The chosen preset's stack, which the user edits.
    CPostProcessing *const preset = window.Document().CurrentPostProcessing();
    ASSERT_NO_FATAL_FAILURE(PlaceVignette(window, preset, 620.0f / kW, 64.0f / kH));
    const int x1 = 100, y1 = 140, x2 = 900, y2 = 640;
    CropTo(x1, y1, x2, y2);
    window.OnImageCrop();
    // Pixel (620, 64) of the photo is (520, -76) of the cut 800 x 500.
    ASSERT_EQ(int(window.Document().ExposureSeries()->m_uiHeight), y2 - y1);
    const QPointF moved = Centre(window.Document().CurrentPostProcessing());
    EXPECT_NEAR(moved.x(), 520.0 / 800, 1e-5);
    EXPECT_NEAR(moved.y(), -76.0 / 500, 1e-5);

    auto saveResult = [&](const QString &name) {
        const QString path = m_Dir.path() + "/" + name;
        window.Document().ForceCurrentPostProcessing();
        window.saveResultImage(path, false);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        return f.readAll();
    };
    const QByteArray before = saveResult("before.tiff");
    ASSERT_FALSE(before.isEmpty());
    window.Document().SetUndo();
    const int level = window.Document().UndoLevel();
    ASSERT_GE(level, 0);

    const QString project = m_Dir.path() + "/Kante.torvaleProject";
    TavMainWindowTestAccess::m_sProjectPath(window) = project;
    ASSERT_TRUE(window.Document().saveProjectFile());
    ASSERT_TRUE(window.Document().newProject());
    window.Document().openProject(project);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    EXPECT_EQ(Centre(window.Document().CurrentPostProcessing()), moved);
    EXPECT_TRUE(saveResult("reopened.tiff") == before) << "the reopened project saves another file";
    // The project gives the moved centre to the document, not to the preset.
    EXPECT_FALSE(HasCentre(preset, moved)) << "the preset holds the moved centre";

    // An undo point stores the picture compressed, whose transform may move
    // a level or two; a centre read back as 0 changes thousands.
    ASSERT_TRUE(window.Document().RestoreTimeline(level));
    EXPECT_EQ(Centre(window.Document().CurrentPostProcessing()), moved);
    saveResult("undone.tiff");
    int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
    const Picture first = mptest::ReadRgb16File(m_Dir.path() + "/before.tiff", &w1, &h1),
                  undone = mptest::ReadRgb16File(m_Dir.path() + "/undone.tiff", &w2, &h2);
    ASSERT_EQ(w2, w1);
    ASSERT_EQ(h2, h1);
    EXPECT_LE(mptest::maxDiff(first, undone), 300) << "the undo point saves another picture";
    EXPECT_FALSE(HasCentre(preset, moved)) << "the preset holds the moved centre";
    window.ReleaseDocument();
}

// A user preset saved after a crop stores the filters as the user edits them
// then (the document's own stack), not as they were before the crop.
TEST_F(PositionsWindow, SavingThePresetAfterACropKeepsTheEditsMadeSince)
{
    TavMainWindow window(-1, QString(), "Linux");
    window.SyncEngineOptions();
    TavMainWindowTestAccess::loadImage(window, WritePhoto("user.tiff", 0), true);
    TavPresetsDockWidget *presets = window.Parts().pPresetsDock;
    TavPresetGroupBox *shipped = Tile(window, "Spotlicht");
    ASSERT_NE(shipped, nullptr);
    presets->copyPresetClicked(shipped, QStringLiteral("Mein Licht"));
    TavPresetGroupBox *mine = Tile(window, "Mein Licht");
    ASSERT_NE(mine, nullptr);
    ASSERT_TRUE(mine->m_bEditable);
    presets->LabelClicked(mine);
    ASSERT_EQ(window.Document().CurrentPostProcessing(), mine->m_pPostProcessing);

    CropTo(200, 60, 820, 560);
    window.OnImageCrop();
    CPostProcessing *shown = window.Document().CurrentPostProcessing();
    ASSERT_NE(shown, mine->m_pPostProcessing);
    ASSERT_FALSE(shown->m_veOperators.isEmpty());
    ASSERT_EQ(shown->m_veOperators[0].strKernel, QStringLiteral("MP_calcPixelVignette"));
    shown->m_veOperators[0].vaParameters[0].pfValues[0] = 0.125f; // intensity, edited after the crop
    ASSERT_TRUE(mine->saveClicked());

    CPostProcessing stored;
    stored.SetSettingsPath(mine->m_pPostProcessing->GetSettingsPath());
    stored.FromSettings();
    ASSERT_FALSE(stored.m_veOperators.isEmpty());
    EXPECT_EQ(stored.m_veOperators[0].vaParameters[0].pfValues[0], 125.0f * 0.001f);
    window.ReleaseDocument();
}
