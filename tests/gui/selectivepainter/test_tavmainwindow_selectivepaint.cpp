// A stroke painted in the selective painting window of the main window ends
// up in the saved file: inside the stroke every value is the "Belichtung +"
// effect's formula applied to the unpainted result with the stroke's mask
// weight, everywhere else the file equals the one saved before painting. A
// crop of the series after the stroke keeps the stroke on its pixels.
#include "mainwindow/tavmainwindow.h"
#include "document/tavdocument.h"

#include "document/cimagewriter.h"
#include "selectivepainter/cselectivepainter.h"
#include "selectivepainter/csepa_centralcontrols.h"
#include "selectivepainter/csepa_image.h"
#include "selectivepainter/csepa_maskcontainer.h"
#include "selectivepainter/csepa_maskdescription.h"
#include "selectivepainter/csepa_painter.h"
#include "selectivepainter/csepa_paintparam.h"
#include "selectivepainter/csepa_paintparamset.h"
#include "services/tavmessagebox.h"
#include "postprocessing/dock/tavpostprocessingdockwidget.h"
#include "tools/scropresult.h"

#include "exposureseries/exposureseries.h"

#include "options/options.h"

#include "MP_calc.h"

#include "rgb16_file.h"

#include <FreeImage.h>

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "tavmainwindow_testaccess.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include "tavpostprocessingdock_testaccess.h"

namespace {

// At least 500 pixels a side: smaller pictures are enlarged on loading.
constexpr int kW = 600, kH = 520;

// Gradients in three colours with a fine texture: every channel differs
// from its neighbours, so a value copied from elsewhere would show.
QString WritePicture(const QString &folder, int w = kW, int h = kH)
{
    std::vector<unsigned short> pic(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                pic[(std::size_t(y) * w + x) * 3 + c] =
                    (unsigned short)(3000 + x * 36000 / w + y * 20800 / h + c * 7000 + ((x + y) & 3) * 300);
    const QString path = folder + QString("/strasse%1x%2.tiff").arg(w).arg(h);
    EXPECT_TRUE(CImageWriter::SaveImageFile(path, pic.data(), 0, w, h, QString(), nullptr, SSaveOptions(), 300));
    return path;
}

// The pixels of a 16-bit RGB file, top row first; empty when it is no such file.
std::vector<unsigned short> ReadRgb16(const QString &path, int *w, int *h) { return mptest::ReadRgb16File(path, w, h); }

// "Belichtung +" on one value: the fourth root of the value (lifted by
// 1/1000 and looked up at 16-bit steps) blended in by the mask weight m
// times the mask's intensity.
unsigned short ExposurePlus(unsigned short value, int m, float intensity)
{
    const int a = int(std::clamp(intensity, 0.0f, 1.0f) * 16384.0f);
    const float t = float((m * a) >> 14) / 65535.0f;
    const float c = float(value) / 65535.0f;
    const int index = std::clamp(int((c * 0.999f + 0.001f) * 65535.0f), 0, 65535);
    const float q = std::sqrt(std::sqrt(float(index) / 65535.0f));
    const float v = (t * q + (1.0f - t) * c) * 65535.0f;
    return (unsigned short)std::clamp(int(v), 0, 65535);
}


// The user's stroke: "Belichtung +" chosen, a hard brush of full opacity
// dragged with the mouse across the left part of the picture, in the
// painter opened from the post-processing dock.
void PaintStroke(TavMainWindow &window)
{
    using D = CSePa_MaskDescription;
    CSelectivePainter *painter = window.Parts().pSelectivePainter;
    ASSERT_NE(painter, nullptr);
    int runs = 0;
    auto previousRun = TavMainWindow::s_RunToolWindow;
    TavMainWindow::s_RunToolWindow = [&](QDialog *dialog) {
        ++runs;
        EXPECT_EQ(dialog, painter);
        painter->show();
        QApplication::processEvents();
        painter->Update(3);
        painter->MaskContainer()->OnSelectMask(D(D::eTypeStandard, 2u));
        painter->Painter()->SetActive(CSePa_Painter::eModeAdd, -1);
        CSePa_PaintParam &brush = painter->PaintParams()->GetPaintParam(painter->MaskContainer()->GetSelectedMask());
        brush.SetBrushSizeRel(0.1f);
        brush.SetOpacityRel(1.0f);
        brush.SetSoftnessRel(0.0f);
        CSePa_Image *canvas = painter->CentralControls()->Image();
        const QRect r = canvas->PaintingRect();
        auto at = [&](int x, int y) {
            return QPoint(r.left() + int((x + 0.5) * r.width() / kW), r.top() + int((y + 0.5) * r.height() / kH));
        };
        QTest::mouseMove(canvas, at(60, 260));
        QTest::mousePress(canvas, Qt::LeftButton, {}, at(60, 260));
        for (int x = 70; x <= 200; x += 10)
            QTest::mouseMove(canvas, at(x, 260));
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, at(200, 260));
        EXPECT_GT(painter->Painter()->BrushCount(), 5u);
        painter->hide();
        return int(QDialog::Accepted);
    };
    TavPostProcessingDockTestAccess::m_pSelectivePainterOpenButton(window.Parts().pPostProcessingDock)->click();
    TavMainWindow::s_RunToolWindow = previousRun;
    ASSERT_EQ(runs, 1);
    ASSERT_EQ(MP_UI_GetPPSelectiveCalcMode(), 1);
}
} // namespace

TEST(TavMainWindowSelectivePaint, StrokeChangesTheSavedFileByTheEffectInsideTheStrokeOnly)
{
    // The library as the program starts it: its tables hold the fourth roots.
    MP_UI_Init("", 4);
    QTemporaryDir dir;
    const TavMessageBox::AnswerHook answers = TavMessageBox::SetAnswerHook([](const TavMessageBox &) { return false; });
    TavMainWindow window(-1, QString(), "Linux");
    TavMainWindowTestAccess::loadImage(window, WritePicture(dir.path()), true);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    const bool previewMode = COptions::getInstance()->m_bPreviewMode;

    QString target;
    auto previousSave = TavMainWindow::s_SaveResultFileName;
    TavMainWindow::s_SaveResultFileName = [&target](QWidget *, const QString &, const QString &, const QString &,
                                                    QString *selected) {
        *selected = "TIFF 16-Bit (*.tiff)";
        return target;
    };
    target = dir.path() + "/ohne.tiff";
    window.saveResultImage();

    ASSERT_NO_FATAL_FAILURE(PaintStroke(window));

    // What the window hands to the processing: the mask at the picture's
    // size and the mask's intensity.
    CSelectivePainter *painter = window.Parts().pSelectivePainter;
    const SSePa_Data *data = painter->GetData();
    ASSERT_EQ(data->iMaskWidth, kW);
    ASSERT_EQ(data->iMaskHeight, kH);
    ASSERT_NE(data->pStandardMask[2], nullptr);
    ASSERT_EQ(data->bStandardActive[2], 1);
    const float intensity = data->fStandardIntensity[2];
    ASSERT_GT(intensity, 0.2f);
    const std::vector<unsigned short> mask(data->pStandardMask[2], data->pStandardMask[2] + std::size_t(kW) * kH);

    target = dir.path() + "/mit.tiff";
    window.saveResultImage();
    TavMainWindow::s_SaveResultFileName = previousSave;

    int w = 0, h = 0;
    const std::vector<unsigned short> plain = ReadRgb16(dir.path() + "/ohne.tiff", &w, &h);
    ASSERT_EQ(plain.size(), std::size_t(kW) * kH * 3) << "a 16-bit file of the picture's size";
    EXPECT_EQ(w, kW);
    EXPECT_EQ(h, kH);
    const std::vector<unsigned short> painted = ReadRgb16(dir.path() + "/mit.tiff", &w, &h);
    ASSERT_EQ(painted.size(), plain.size());

    // The stroke covers its line and nothing far from it.
    EXPECT_GT(mask[std::size_t(260) * kW + 130], 30000);
    std::size_t inside = 0, outsideChanged = 0, offFormula = 0, lifted = 0;
    int far = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const int m = mask[std::size_t(y) * kW + x];
            if (m != 0 && (x > 300 || std::abs(y - 260) > 130))
                ++far;
            for (int c = 0; c < 3; ++c) {
                const std::size_t i = (std::size_t(y) * kW + x) * 3 + c;
                if (m == 0) {
                    outsideChanged += painted[i] != plain[i] ? 1 : 0;
                    continue;
                }
                ++inside;
                offFormula += painted[i] != ExposurePlus(plain[i], m, intensity) ? 1 : 0;
                lifted += painted[i] > plain[i] + 1000 ? 1 : 0;
            }
        }
    EXPECT_EQ(far, 0) << "mask pixels far from the stroke";
    EXPECT_GT(inside, 3u * 40 * 10) << "the stroke covers a band of the picture";
    EXPECT_EQ(outsideChanged, 0u) << "outside the stroke the file is the unpainted one";
    EXPECT_EQ(offFormula, 0u) << "inside the stroke the file is the effect's formula";
    EXPECT_GT(lifted, inside / 2) << "the effect brightens well beyond rounding";

    painter->Clear();
    window.previewModeToggled(previewMode);
    window.Document().clearUndo(); // the point the window made on opening
    window.ReleaseDocument();
    TavMessageBox::SetAnswerHook(answers);
}

// A stroke painted before the series is cropped through the image tool
// bar's crop stays on the same picture pixels: the masks are cut with the
// picture in the same step, the saved file holds the effect at the cut
// place (the uncut painted file at the crop's offset), the painter keeps
// the layer at the size it opens at next, and undo points taken before and
// after the crop bring back the masks that belong to their picture. Once
// on a small photo (masks at the picture's size) and once on a photo large
// enough for the live preview scale (masks at the preview's size).
TEST(TavMainWindowSelectivePaint, SeriesCropCutsThePaintedMaskWithThePicture)
{
    MP_UI_Init("", 4);
    const struct {
        int w, h, x1, y1, x2, y2;
        bool preview;
    } cases[] = {{kW, kH, 41, 9, 563, 516, false}, {2200, 1100, 151, 37, 1907, 1061, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(QString("%1x%2").arg(c.w).arg(c.h).toStdString());
        QTemporaryDir dir;
        const TavMessageBox::AnswerHook answers =
            TavMessageBox::SetAnswerHook([](const TavMessageBox &) { return false; });
        TavMainWindow window(-1, QString(), "Linux");
        // The user's preview switch off: a large photo gets the live preview
        // scale the program chooses, and every save is made at full size.
        const bool previewMode = COptions::getInstance()->m_bPreviewMode;
        COptions::getInstance()->m_bPreviewMode = false;
        window.SyncEngineOptions();
        TavMainWindowTestAccess::loadImage(window, WritePicture(dir.path(), c.w, c.h), true);
        ASSERT_NE(window.Document().ExposureSeries(), nullptr);
        // No filter: the result is the opened picture, so that a pixel of
        // the cut picture is told from the source by its position alone.
        ASSERT_NE(window.Document().CurrentPostProcessing(), nullptr);
        window.Document().CurrentPostProcessing()->m_veOperators.clear();
        window.Document().CurrentPostProcessing()->m_bRecalcNeeded = true;
        TavMainWindowTestAccess::updateCurrentPostProcessing(window);

        QString target;
        auto previousSave = TavMainWindow::s_SaveResultFileName;
        TavMainWindow::s_SaveResultFileName = [&target](QWidget *, const QString &, const QString &, const QString &,
                                                        QString *selected) {
            *selected = "TIFF 16-Bit (*.tiff)";
            return target;
        };
        auto save = [&](const QString &name, int *w, int *h) {
            target = dir.path() + "/" + name + ".tiff";
            window.saveResultImage();
            return ReadRgb16(target, w, h);
        };
        int w = 0, h = 0;
        const std::vector<unsigned short> plain = save("ohne", &w, &h);
        ASSERT_EQ(plain.size(), std::size_t(c.w) * c.h * 3);

        ASSERT_NO_FATAL_FAILURE(PaintStroke(window));
        CSelectivePainter *painter = window.Parts().pSelectivePainter;
        auto maskNow = [&](int *mw, int *mh) {
            const SSePa_Data *d = painter->GetData();
            *mw = d->iMaskWidth;
            *mh = d->iMaskHeight;
            if (d->pStandardMask[2] == nullptr || d->bStandardActive[2] != 1 || *mw < 1 || *mh < 1)
                return std::vector<unsigned short>();
            return std::vector<unsigned short>(d->pStandardMask[2], d->pStandardMask[2] + std::size_t(*mw) * *mh);
        };
        int mw = 0, mh = 0;
        const std::vector<unsigned short> mask = maskNow(&mw, &mh);
        ASSERT_FALSE(mask.empty());
        EXPECT_EQ(mw < c.w, c.preview) << "masks at " << mw << "x" << mh;
        const std::vector<unsigned short> painted = save("mit", &w, &h);
        ASSERT_EQ(painted.size(), plain.size());
        TavMainWindowTestAccess::setUndo(window); // the whole picture with its masks
        const int uncutPoint = window.Document().UndoLevel();

        // The crop the user draws in "Crop the pictures": the stroke lies
        // inside, away from the cut edges.
        const int cw = c.x2 - c.x1, ch = c.y2 - c.y1;
        auto previousCrop = TavMainWindow::s_RunSeriesCropWindow;
        TavMainWindow::s_RunSeriesCropWindow = [&](TavMainWindow *, SCropResult *r) {
            r->bCancelled = false;
            r->CropData.bIsCropUsed = true;
            r->CropData.RRectCropRel.Set(float(c.x1) / c.w, float(c.y1) / c.h, float(c.x2) / c.w, float(c.y2) / c.h);
            r->CropData.fAspectRatio = -1.0f;
            return true;
        };
        window.OnImageCrop();
        TavMainWindow::s_RunSeriesCropWindow = previousCrop;
        ASSERT_EQ(int(window.Document().ExposureSeries()->m_uiWidth), cw);
        ASSERT_EQ(int(window.Document().ExposureSeries()->m_uiHeight), ch);

        // The masks now have the size the painter opens at on the cut
        // picture, so it keeps the layer; at the picture's size they are
        // the uncut mask cut by index arithmetic.
        int cmw = 0, cmh = 0;
        const std::vector<unsigned short> cutMask = maskNow(&cmw, &cmh);
        ASSERT_FALSE(cutMask.empty()) << "the painted mask is gone";
        const Helper::CSize source = painter->GetSourceImage().m_Size;
        EXPECT_EQ(cmw, source.width());
        EXPECT_EQ(cmh, source.height());
        EXPECT_EQ(MP_UI_GetPPSelectiveCalcMode(), 1);
        if (!c.preview) {
            std::vector<unsigned short> cut(std::size_t(cw) * ch);
            for (int y = 0; y < ch; ++y)
                for (int x = 0; x < cw; ++x)
                    cut[std::size_t(y) * cw + x] = mask[std::size_t(y + c.y1) * mw + x + c.x1];
            EXPECT_TRUE(cutMask == cut) << "the cut mask is the uncut one at the crop's offset";
        }

        // The saved file against the uncut painted one at the crop's offset:
        // the brightened band lies where it was (the centre of its lifted
        // values within a pixel). A mask kept at the preview's size is
        // sampled again at the cut picture's preview, so its rim may move by
        // a pixel or two of the full-size picture.
        struct SLifted {
            std::size_t count = 0;
            double x = 0.0, y = 0.0;
        };
        auto compare = [&](const std::vector<unsigned short> &saved, int ox, int oy, int sw, int sh, SLifted *lifted) {
            std::size_t off = 0;
            *lifted = SLifted();
            for (int y = 0; y < sh; ++y)
                for (int x = 0; x < sw; ++x)
                    for (int k = 0; k < 3; ++k) {
                        const std::size_t i = (std::size_t(y + oy) * c.w + x + ox) * 3 + k;
                        const int v = saved[(std::size_t(y) * sw + x) * 3 + k];
                        off += std::abs(v - int(painted[i])) > 1000 ? 1 : 0;
                        if (v > plain[i] + 1000) {
                            ++lifted->count;
                            lifted->x += x + ox;
                            lifted->y += y + oy;
                        }
                    }
            if (lifted->count != 0) {
                lifted->x /= double(lifted->count);
                lifted->y /= double(lifted->count);
            }
            return off;
        };
        SLifted before, lifted;
        compare(painted, 0, 0, c.w, c.h, &before);
        ASSERT_GT(before.count, 3u * 40 * 10) << "the stroke brightens a band";
        // A mask kept at the preview's size differs at the stroke's soft rim
        // once scaled up; the cut photo here is small enough to be worked on
        // at full size, so its mask is scaled up once more when it is cut.
        const std::size_t rim = c.preview ? before.count * 2 / 5 : 0;
        auto samePlace = [&](const SLifted &l) {
            return l.count > before.count * 9 / 10 && l.count < before.count * 11 / 10 &&
                   std::abs(l.x - before.x) < 1.0 && std::abs(l.y - before.y) < 1.0;
        };
        const std::vector<unsigned short> cropped = save("zugeschnitten", &w, &h);
        ASSERT_EQ(w, cw);
        ASSERT_EQ(h, ch);
        ASSERT_EQ(cropped.size(), std::size_t(cw) * ch * 3);
        EXPECT_LE(compare(cropped, c.x1, c.y1, cw, ch, &lifted), rim);
        EXPECT_TRUE(samePlace(lifted)) << "the brightened band survives the crop in its place: " << lifted.count
                                       << " values about " << lifted.x << "," << lifted.y << ", before " << before.count
                                       << " about " << before.x << "," << before.y;
        TavMainWindowTestAccess::setUndo(window); // the cut picture with the cut masks
        const int cutPoint = window.Document().UndoLevel();
        ASSERT_GT(cutPoint, uncutPoint);

        // The earlier point brings back the whole picture with the whole
        // mask, the later one the cut picture with the cut mask.
        ASSERT_TRUE(window.Document().RestoreTimeline(uncutPoint));
        ASSERT_EQ(int(window.Document().ExposureSeries()->m_uiWidth), c.w);
        EXPECT_TRUE(maskNow(&w, &h) == mask) << "the earlier point restores the uncut mask";
        const std::vector<unsigned short> uncut = save("vorher", &w, &h);
        ASSERT_EQ(uncut.size(), plain.size());
        EXPECT_EQ(compare(uncut, 0, 0, c.w, c.h, &lifted), 0u);
        ASSERT_TRUE(window.Document().RestoreTimeline(cutPoint));
        ASSERT_EQ(int(window.Document().ExposureSeries()->m_uiWidth), cw);
        EXPECT_TRUE(maskNow(&w, &h) == cutMask) << "the later point restores the cut mask";
        const std::vector<unsigned short> again = save("nachher", &w, &h);
        ASSERT_EQ(again.size(), cropped.size());
        EXPECT_LE(compare(again, c.x1, c.y1, cw, ch, &lifted), rim);
        EXPECT_TRUE(samePlace(lifted));
        TavMainWindow::s_SaveResultFileName = previousSave;

        painter->Clear();
        window.previewModeToggled(previewMode);
        window.Document().clearUndo();
        window.ReleaseDocument();
        TavMessageBox::SetAnswerHook(answers);
    }
}

// Opening "Lokale Anpassungen" and closing it without painting changes
// nothing of the document: a saved project stays saved (no "*" in the title,
// no question on quitting), with the preview scale on or off.
TEST(TavMainWindowSelectivePaint, OpeningAndClosingTheWindowLeavesTheDocumentUnchanged)
{
    MP_UI_Init("", 4);
    QTemporaryDir dir;
    const TavMessageBox::AnswerHook answers = TavMessageBox::SetAnswerHook([](const TavMessageBox &) { return false; });
    const bool previewMode = COptions::getInstance()->m_bPreviewMode;
    for (bool preview : {true, false}) {
        SCOPED_TRACE(preview ? "preview scale" : "full size");
        COptions::getInstance()->m_bPreviewMode = preview;
        TavMainWindow window(-1, QString(), "Linux");
        window.SyncEngineOptions();
        window.show();
        TavMainWindowTestAccess::loadImage(window, WritePicture(dir.path()), true);
        ASSERT_NE(window.Document().ExposureSeries(), nullptr);
        TavMainWindowTestAccess::m_sProjectPath(window) = dir.path() + QString("/bild%1.torvaleProject").arg(preview);
        TavMainWindowTestAccess::saveProject(window);
        ASSERT_FALSE(window.Document().HasUnsavedChanges());
        const QString title = window.windowTitle();
        ASSERT_FALSE(title.contains('*'));

        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            int runs = 0;
            auto previousRun = TavMainWindow::s_RunToolWindow;
            TavMainWindow::s_RunToolWindow = [&](QDialog *dialog) {
                ++runs;
                dialog->show();
                QApplication::processEvents();
                dialog->hide();
                return int(QDialog::Rejected);
            };
            TavPostProcessingDockTestAccess::m_pSelectivePainterOpenButton(window.Parts().pPostProcessingDock)->click();
            QApplication::processEvents();
            TavMainWindow::s_RunToolWindow = previousRun;
            EXPECT_EQ(runs, 1);
            EXPECT_FALSE(window.Document().HasUnsavedChanges());
            EXPECT_EQ(window.windowTitle().toStdString(), title.toStdString());
            EXPECT_EQ(COptions::getInstance()->m_bPreviewMode, preview);
        }

        // A stroke is a change.
        CSelectivePainter *painter = window.Parts().pSelectivePainter;
        auto previousRun = TavMainWindow::s_RunToolWindow;
        TavMainWindow::s_RunToolWindow = [&](QDialog *) {
            using D = CSePa_MaskDescription;
            painter->show();
            QApplication::processEvents();
            painter->MaskContainer()->OnSelectMask(D(D::eTypeStandard, 2u));
            painter->Painter()->SetActive(CSePa_Painter::eModeAdd, -1);
            CSePa_Image *canvas = painter->CentralControls()->Image();
            const QRect r = canvas->PaintingRect();
            QTest::mousePress(canvas, Qt::LeftButton, {}, r.center());
            QTest::mouseMove(canvas, r.center() + QPoint(20, 0));
            QTest::mouseRelease(canvas, Qt::LeftButton, {}, r.center() + QPoint(20, 0));
            painter->hide();
            return int(QDialog::Rejected);
        };
        TavPostProcessingDockTestAccess::m_pSelectivePainterOpenButton(window.Parts().pPostProcessingDock)->click();
        QApplication::processEvents();
        TavMainWindow::s_RunToolWindow = previousRun;
        EXPECT_TRUE(window.Document().HasUnsavedChanges());
        EXPECT_TRUE(window.windowTitle().contains('*'));
        window.ReleaseDocument();
    }
    COptions::getInstance()->m_bPreviewMode = previewMode;
    TavMessageBox::SetAnswerHook(answers);
}
