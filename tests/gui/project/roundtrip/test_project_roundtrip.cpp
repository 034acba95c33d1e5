// A saved project gives back the result it was saved with. Through the real
// main window, project writer and reader, engine and writer: a filter stack
// with set values, a crop, a mask painted with the selective painter's brush
// and a stencil retouch; the result saved before the project is saved, the
// window and its document gone, a new window opening the project and saving
// the result again: the two files are equal pixel for pixel.
//
// The project keeps its pictures lossless when the buffer compression is
// off (with it on, the stored picture goes through a lossy DCT transform),
// so with compression off nothing may differ at all.
#include "mainwindow/tavmainwindow.h"
#include "document/tavdocument.h"

#include "document/cimagewriter.h"
#include "selectivepainter/cselectivepainter.h"
#include "selectivepainter/csepa_centralcontrols.h"
#include "selectivepainter/csepa_image.h"
#include "selectivepainter/csepa_maskcontainer.h"
#include "selectivepainter/csepa_maskdescription.h"
#include "selectivepainter/csepa_paintparam.h"
#include "selectivepainter/csepa_paintparamset.h"
#include "selectivepainter/csepa_painter.h"
#include "tools/cstencilpainter.h"
#include "tools/scropresult.h"
#include "services/tavmessagebox.h"
#include "postprocessing/dock/tavpostprocessingdockwidget.h"
#include "services/tavprogressthread.h"
#include "project/cprojectpaths.h"

#include "exposure/seriesbufferfile.h"
#include "exposureseries/exposureseries.h"
#include "postprocessing/postprocessing.h"

#include "FreeImage.h"
#include "MP_calc.h"

#include "rgb16_file.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>
#include "tavmainwindow_testaccess.h"
#include "tavpostprocessingdock_testaccess.h"

namespace {

using Pic = std::vector<unsigned short>;

struct SPicture {
    int w = 0, h = 0;
    Pic v;
    const unsigned short *at(int x, int y) const { return &v[(std::size_t(y) * w + x) * 3]; }
};

constexpr int kW = 800, kH = 600; // smaller pictures are enlarged on loading
// The crop: 20 pixels off the left, 10 off the top, 40 off the right and
// 30 off the bottom; the picture after it is 740 x 560.
constexpr int kCropL = 20, kCropT = 10, kCropR = 40, kCropB = 30;
constexpr int kCW = kW - kCropL - kCropR, kCH = kH - kCropT - kCropB;
// A bright speck (in the cropped frame) and the clean spot copied over it.
constexpr int kSpeckX = 160, kSpeckY = 130, kCleanX = 200, kCleanY = 150;

// Gradients with texture, a hard-edged dark block for the sharpening, and a
// bright 5 x 5 speck for the stencil.
SPicture Source()
{
    SPicture p{kW, kH, Pic(std::size_t(kW) * kH * 3)};
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            unsigned short *q = &p.v[(std::size_t(y) * kW + x) * 3];
            for (int c = 0; c < 3; ++c)
                q[c] = (unsigned short)(9000 + x * 35 + y * 30 + ((x * 7 + y * 13) % 31) * 150 + c * 4000);
            if (x >= 450 && x < 600 && y >= 300 && y < 420)
                std::fill(q, q + 3, (unsigned short)5000);
            if (std::abs(x - kCropL - kSpeckX) <= 2 && std::abs(y - kCropT - kSpeckY) <= 2)
                std::fill(q, q + 3, (unsigned short)64000);
        }
    return p;
}

SPicture ReadTiff(const QString &path)
{
    SPicture p;
    p.v = mptest::ReadRgb16File(path, &p.w, &p.h);
    return p;
}

struct SDiff {
    int worst = -1, x = -1, y = -1, count = 0;
    // The box around every pixel that differs.
    int x1 = 1 << 30, y1 = 1 << 30, x2 = -1, y2 = -1;
};

SDiff Compare(const SPicture &a, const SPicture &b)
{
    SDiff d;
    if (a.w != b.w || a.h != b.h || a.w == 0)
        return d;
    d.worst = 0;
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x) {
            bool differs = false;
            for (int c = 0; c < 3; ++c) {
                const int e = std::abs(int(a.at(x, y)[c]) - int(b.at(x, y)[c]));
                differs = differs || e != 0;
                if (e > d.worst) {
                    d.worst = e;
                    d.x = x;
                    d.y = y;
                }
            }
            if (differs) {
                ++d.count;
                d.x1 = std::min(d.x1, x);
                d.y1 = std::min(d.y1, y);
                d.x2 = std::max(d.x2, x);
                d.y2 = std::max(d.y2, y);
            }
        }
    return d;
}

QString SaveResult(TavMainWindow &window, const QString &path)
{
    QFile::remove(path);
    window.Document().ForceCurrentPostProcessing();
    window.saveResultImage(path);
    return path;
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

// The settings a fresh program starts with; a window left them changed.
void ProgramStartModes()
{
    MP_UI_SetPPStencilCopyMode(0);
    MP_UI_SetPPSelectiveCalcMode(0);
}

// Brightness and contrast raised, then sharpening at 80 %.
void SetFilterStack(TavMainWindow &window)
{
    TavPostProcessingDockWidget *dock = window.Parts().pPostProcessingDock;
    CPostProcessing *stack = window.Document().CurrentPostProcessing();
    ASSERT_NE(dock, nullptr);
    ASSERT_NE(stack, nullptr);
    const int basic = dock->FindOperatorIdxByKernel("MP_calcPixelBasicTools");
    const int sharpen = dock->FindOperatorIdxByKernel("MP_calcPixelHDLumSharpen");
    ASSERT_GE(basic, 0);
    ASSERT_GE(sharpen, 0);
    SOperator tone = dock->CreateDefaultOperator(basic);
    ASSERT_EQ(tone.vaParameters[0].eType, eSLIDER);
    ASSERT_EQ(tone.vaParameters[1].eType, eSLIDER);
    tone.vaParameters[0].pfValues[0] = 0.62f; // Helligkeit +24 %
    tone.vaParameters[1].pfValues[0] = 0.71f; // Kontrast +42 %
    SOperator sharp = dock->CreateDefaultOperator(sharpen);
    ASSERT_EQ(sharp.vaParameters[0].eType, eSLIDER);
    sharp.vaParameters[0].pfValues[0] = 0.8f;
    stack->m_veOperators.clear();
    stack->m_veOperators.append(tone);
    stack->m_veOperators.append(sharp);
    // A preset file holds every value in whole thousandths (the catalogue's
    // defaults are finer, 0.2222 for one): the stack starts as the file will
    // give it back, so the result before the save is the one the project
    // can reproduce exactly.
    for (SOperator &op : stack->m_veOperators)
        for (SParameter &row : op.vaParameters)
            for (int i = 0; i < SParameter::ValueCountOfType(row.eType); ++i)
                if (row.pfValues[i] > 0.0f && std::isfinite(row.pfValues[i]))
                    row.pfValues[i] = float(unsigned(row.pfValues[i] * 1000.0f)) * 0.001f;
    // As a moved slider reports it: the stack is recalculated and its preset
    // counts as changed, which is what the project stores.
    stack->m_bRecalcNeeded = true;
    dock->SetCurrentPostProcessing(stack);
    TavMainWindowTestAccess::updateCurrentPostProcessing(window);
}

// Opens the selective painter from the dock and paints one stroke with the
// brush of the "Standard" mask 2 through mouse events on its canvas.
void PaintMask(TavMainWindow &window)
{
    CSelectivePainter *painter = window.Parts().pSelectivePainter;
    ASSERT_NE(painter, nullptr);
    bool painted = false;
    const auto previous = TavMainWindow::s_RunToolWindow;
    TavMainWindow::s_RunToolWindow = [&](QDialog *d) {
        if (d != painter)
            return int(QDialog::Rejected);
        d->show();
        QApplication::processEvents();
        using D = CSePa_MaskDescription;
        painter->MaskContainer()->OnSelectMask(D(D::eTypeStandard, 2u));
        painter->Painter()->SetActive(CSePa_Painter::eModeAdd, -1);
        CSePa_PaintParam &brush = painter->PaintParams()->GetPaintParam(painter->MaskContainer()->GetSelectedMask());
        brush.SetBrushSizeRel(0.3f);
        brush.SetOpacityRel(1.0f);
        brush.SetSoftnessRel(0.5f);
        CSePa_Image *canvas = painter->CentralControls()->Image();
        const QRect r = canvas->PaintingRect();
        auto at = [&](int x, int y) {
            return QPoint(r.left() + int((x + 0.5) * r.width() / kCW), r.top() + int((y + 0.5) * r.height() / kCH));
        };
        QTest::mouseMove(canvas, at(400, 100));
        QTest::mousePress(canvas, Qt::LeftButton, {}, at(400, 100));
        for (int y = 120; y <= 460; y += 20)
            QTest::mouseMove(canvas, at(400 + (y - 100) / 4, y));
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, at(490, 460));
        painted = painter->Painter()->BrushCount() > 5;
        d->hide();
        return int(QDialog::Accepted);
    };
    TavPostProcessingDockTestAccess::selectivePainterOpenButtonClicked(window.Parts().pPostProcessingDock);
    TavMainWindow::s_RunToolWindow = previous;
    ASSERT_TRUE(painted);
    const CSePa_MaskBuffer *mask =
        painter->MaskContainer()->AccessMaskBuffer(CSePa_MaskDescription(CSePa_MaskDescription::eTypeStandard, 2u));
    ASSERT_NE(mask, nullptr);
    EXPECT_TRUE(mask->Param().bOccupied);
}

// One clone stencil over the speck, placed by hand (no search), switched on.
void PlaceStencil(TavMainWindow &window)
{
    CStencilPainter *painter = window.Parts().pStencilPainter;
    ASSERT_NE(painter, nullptr);
    painter->Clear();
    SStencilData d;
    d.bFindBestMatch = false;
    d.fRadius = 0.03f;
    d.SetDst(QPointF((kSpeckX + 0.5) / kCW, (kSpeckY + 0.5) / kCH));
    d.SetSrc(QPointF((kCleanX + 0.5) / kCW, (kCleanY + 0.5) / kCH));
    painter->SetStencilData(0, d);
    TavPostProcessingDockWidget *dock = window.Parts().pPostProcessingDock;
    TavPostProcessingDockTestAccess::m_pStencilActiveButton(dock)->setChecked(true);
    TavPostProcessingDockTestAccess::SetStencilActiveModefromButton(dock);
}

class ProjectRoundTrip : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Error lines in the progress window would wait for an answer.
        TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceNever);
        compression = MP_UI_GetBufferCompressionMode();
        MP_UI_SetBufferCompressionMode(0);
        ProgramStartModes();
        ASSERT_TRUE(dir.isValid());
        picture = dir.path() + "/source.tiff";
        const SPicture s = Source();
        ASSERT_TRUE(
            CImageWriter::SaveImageFile(picture, s.v.data(), 0, s.w, s.h, QString(), nullptr, SSaveOptions(), 300));
    }
    void TearDown() override
    {
        MP_UI_SetBufferCompressionMode(compression);
        ProgramStartModes();
        TavProgressThread::SetOptionsSnapshot(false, TavProgressThread::kChoiceUnknown);
    }

    QTemporaryDir dir{QDir::homePath() + "/roundtripXXXXXX"};
    QString picture;
    int compression = 1;
};

} // namespace

TEST_F(ProjectRoundTrip, ReopenedProjectSavesTheSameResult)
{
    SBoxes boxes;
    const QString project = dir.path() + "/Haus.torvaleProject";
    const QString before = dir.path() + "/before.tiff";
    SPicture withoutStencil, withoutMask, withoutSharpen;
    const CSePa_MaskDescription painted(CSePa_MaskDescription::eTypeStandard, 2u);
    Pic mask;
    SStencilData stencil;
    {
        TavMainWindow window(-1, QString(), "Linux");
        TavMainWindowTestAccess::loadImage(window, picture, true);
        ASSERT_NE(window.Document().ExposureSeries(), nullptr);
        {
            const auto previous = TavMainWindow::s_RunSeriesCropWindow;
            TavMainWindow::s_RunSeriesCropWindow = [](TavMainWindow *, SCropResult *result) {
                result->bCancelled = false;
                result->CropData.RRectCropRel.Set(float(kCropL) / kW, float(kCropT) / kH, 1.0f - float(kCropR) / kW,
                                                  1.0f - float(kCropB) / kH);
                return true;
            };
            window.OnImageCrop();
            TavMainWindow::s_RunSeriesCropWindow = previous;
        }
        ASSERT_EQ(int(window.Document().ExposureSeries()->m_uiWidth), kCW);
        ASSERT_EQ(int(window.Document().ExposureSeries()->m_uiHeight), kCH);
        ASSERT_NO_FATAL_FAILURE(SetFilterStack(window));
        ASSERT_NO_FATAL_FAILURE(PaintMask(window));
        ASSERT_NO_FATAL_FAILURE(PlaceStencil(window));
        ASSERT_EQ(MP_UI_GetPPStencilCopyMode(), 1);
        ASSERT_EQ(MP_UI_GetPPSelectiveCalcMode(), 1);
        SaveResult(window, before);
        const CSePa_MaskBuffer *m = window.Parts().pSelectivePainter->MaskContainer()->AccessMaskBuffer(painted);
        ASSERT_EQ(m->GetWidth(), kCW);
        ASSERT_EQ(m->GetHeight(), kCH);
        mask.assign(m->GetData(), m->GetData() + std::size_t(kCW) * kCH);
        stencil = window.Parts().pStencilPainter->GetStencilData(0);

        TavMainWindowTestAccess::m_sProjectPath(window) = project;
        ASSERT_TRUE(window.Document().saveProjectFile());

        // Each participant shows in the result: without it the result is
        // another one, so a participant that does not come back is seen.
        MP_UI_SetPPStencilCopyMode(0);
        withoutStencil = ReadTiff(SaveResult(window, dir.path() + "/without-stencil.tiff"));
        MP_UI_SetPPStencilCopyMode(1);
        MP_UI_SetPPSelectiveCalcMode(0);
        withoutMask = ReadTiff(SaveResult(window, dir.path() + "/without-mask.tiff"));
        MP_UI_SetPPSelectiveCalcMode(1);
        CPostProcessing *stack = window.Document().CurrentPostProcessing();
        stack->m_veOperators[1].bActive = false;
        stack->m_bRecalcNeeded = true;
        withoutSharpen = ReadTiff(SaveResult(window, dir.path() + "/without-sharpen.tiff"));
        stack->m_veOperators[1].bActive = true;
        window.ReleaseDocument();
    }
    // The quit: the window is gone; what the library keeps for the process
    // goes back to how a program starts.
    ProgramStartModes();
    const SPicture first = ReadTiff(before);
    ASSERT_EQ(first.w, kCW);
    ASSERT_EQ(first.h, kCH);
    for (const SPicture *other : {&withoutStencil, &withoutMask, &withoutSharpen}) {
        const SDiff d = Compare(first, *other);
        ASSERT_GE(d.worst, 0) << "size " << other->w << "x" << other->h;
        EXPECT_GT(d.worst, 1000);
    }

    const QString after = dir.path() + "/after.tiff";
    {
        TavMainWindow window(-1, QString(), "Linux");
        window.Document().openProject(project);
        ASSERT_NE(window.Document().ExposureSeries(), nullptr);
        SaveResult(window, after);
        EXPECT_EQ(int(window.Document().ExposureSeries()->m_uiWidth), kCW);
        EXPECT_EQ(int(window.Document().ExposureSeries()->m_uiHeight), kCH);
        // What came back, participant by participant. A missing one is
        // reported here and the saved files are still compared below.
        ASSERT_NE(window.Document().CurrentPostProcessing(), nullptr);
        const auto &ops = window.Document().CurrentPostProcessing()->m_veOperators;
        EXPECT_EQ(ops.size(), 2);
        if (ops.size() == 2) {
            EXPECT_EQ(ops[0].strKernel.toStdString(), "MP_calcPixelBasicTools");
            EXPECT_FLOAT_EQ(ops[0].vaParameters[0].pfValues[0], 0.62f);
            EXPECT_FLOAT_EQ(ops[0].vaParameters[1].pfValues[0], 0.71f);
            EXPECT_EQ(ops[1].strKernel.toStdString(), "MP_calcPixelHDLumSharpen");
            EXPECT_FLOAT_EQ(ops[1].vaParameters[0].pfValues[0], 0.8f);
        }
        EXPECT_EQ(window.Parts().pStencilPainter->GetNumStencils(), 1u);
        if (window.Parts().pStencilPainter->GetNumStencils() == 1u) {
            const SStencilData &d = window.Parts().pStencilPainter->GetStencilData(0);
            EXPECT_NEAR(d.dDstX, stencil.dDstX, 1e-6);
            EXPECT_NEAR(d.dDstY, stencil.dDstY, 1e-6);
            EXPECT_NEAR(d.dSrcX, stencil.dSrcX, 1e-6);
            EXPECT_NEAR(d.dSrcY, stencil.dSrcY, 1e-6);
            EXPECT_FLOAT_EQ(d.fRadius, stencil.fRadius);
        }
        const CSePa_MaskBuffer *m = window.Parts().pSelectivePainter->MaskContainer()->AccessMaskBuffer(painted);
        const bool sized = m != nullptr && m->GetData() != nullptr && m->GetWidth() == kCW && m->GetHeight() == kCH;
        EXPECT_TRUE(sized);
        if (sized) {
            EXPECT_TRUE(m->Param().bOccupied);
            EXPECT_TRUE(std::equal(mask.begin(), mask.end(), m->GetData())) << "the painted mask is another one";
        }
        EXPECT_EQ(MP_UI_GetPPStencilCopyMode(), 1);
        EXPECT_EQ(MP_UI_GetPPSelectiveCalcMode(), 1);
        window.ReleaseDocument();
    }
    const SPicture second = ReadTiff(after);
    EXPECT_EQ(QFileInfo(after).size(), QFileInfo(before).size());
    ASSERT_EQ(second.w, first.w);
    ASSERT_EQ(second.h, first.h);
    const SDiff d = Compare(first, second);
    EXPECT_EQ(d.worst, 0) << d.count << " pixels differ, the most at " << d.x << "," << d.y << ", all within " << d.x1
                          << "," << d.y1 << " - " << d.x2 << "," << d.y2;
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join("|").toStdString();
}

namespace {

// With the buffer compression on, as a program starts: the stored picture is
// the lossy transform of the photo.
class ProjectResave : public ProjectRoundTrip {
protected:
    void SetUp() override
    {
        ProjectRoundTrip::SetUp();
        MP_UI_SetBufferCompressionMode(1);
        ForgetStoredSeriesFiles();
    }
    void TearDown() override
    {
        ForgetStoredSeriesFiles();
        ProjectRoundTrip::TearDown();
    }
};

// The picture files of a project's data folder, by name, with their bytes.
QMap<QString, QByteArray> PictureFiles(const QString &dataFolder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(dataFolder, {QStringLiteral("CMap*.dat")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            files.insert(it.fileInfo().fileName(), f.readAll());
    }
    return files;
}

} // namespace

// A project opened and saved again without a change, over and over, also
// after it was moved and renamed and opened in a new window of a new start,
// stores the same picture file byte for byte and saves the same result.
TEST_F(ProjectResave, AnUnchangedProjectStoresTheSamePictureAndResultEveryTime)
{
    SBoxes boxes;
    QString project = dir.path() + "/Haus.torvaleProject";
    {
        TavMainWindow window(-1, QString(), "Linux");
        TavMainWindowTestAccess::loadImage(window, picture, true);
        ASSERT_NE(window.Document().ExposureSeries(), nullptr);
        TavMainWindowTestAccess::m_sProjectPath(window) = project;
        ASSERT_TRUE(window.Document().saveProjectFile());
        window.ReleaseDocument();
    }
    ProgramStartModes();
    QMap<QString, QByteArray> stored;
    SPicture firstResult;
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        if (round == 3) {
            const QString moved = dir.path() + "/moved";
            ASSERT_TRUE(QDir().mkpath(moved));
            const QString renamed = moved + "/Garten.torvaleProject";
            ASSERT_TRUE(QFile::rename(project, renamed));
            ASSERT_TRUE(QDir().rename(CProjectPaths(project).m_sDataFolder, CProjectPaths(renamed).m_sDataFolder));
            project = renamed;
            ForgetStoredSeriesFiles(); // what a new start of the program knows
        }
        TavMainWindow window(-1, QString(), "Linux");
        window.Document().openProject(project);
        ASSERT_NE(window.Document().ExposureSeries(), nullptr);
        const SPicture result = ReadTiff(SaveResult(window, dir.path() + QString("/result%1.tiff").arg(round)));
        ASSERT_GT(result.w, 0);
        ASSERT_TRUE(window.Document().saveProjectFile());
        const QMap<QString, QByteArray> now = PictureFiles(CProjectPaths(project).m_sDataFolder);
        ASSERT_EQ(now.size(), 1);
        if (round == 0) {
            stored = now;
            firstResult = result;
        } else {
            EXPECT_TRUE(now == stored) << "the stored picture changed";
            const SDiff d = Compare(firstResult, result);
            EXPECT_EQ(d.worst, 0) << d.count << " pixels differ";
        }
        window.ReleaseDocument();
        ProgramStartModes();
    }
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join("|").toStdString();
}
