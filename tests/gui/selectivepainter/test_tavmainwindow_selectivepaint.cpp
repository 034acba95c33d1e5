// A stroke painted in the selective painting window of the main window ends
// up in the saved file: inside the stroke every value is the "Belichtung +"
// effect's formula applied to the unpainted result with the stroke's mask
// weight, everywhere else the file equals the one saved before painting.
#include "mainwindow/tavmainwindow.h"

#include "document/cimagewriter.h"
#include "selectivepainter/cselectivepainter.h"
#include "selectivepainter/csepa_centralcontrols.h"
#include "selectivepainter/csepa_image.h"
#include "selectivepainter/csepa_maskcontainer.h"
#include "selectivepainter/csepa_maskdescription.h"
#include "selectivepainter/csepa_painter.h"
#include "selectivepainter/csepa_paintparam.h"
#include "selectivepainter/csepa_paintparamset.h"
#include "mainwindow/tavmessagebox.h"
#include "postprocessing/dock/tavpostprocessingdockwidget.h"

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

namespace {

// At least 500 pixels a side: smaller pictures are enlarged on loading.
constexpr int kW = 600, kH = 520;

// Gradients in three colours with a fine texture: every channel differs
// from its neighbours, so a value copied from elsewhere would show.
QString WritePicture(const QString &folder)
{
    std::vector<unsigned short> pic(std::size_t(kW) * kH * 3);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < 3; ++c)
                pic[(std::size_t(y) * kW + x) * 3 + c] =
                    (unsigned short)(3000 + x * 60 + y * 40 + c * 7000 + ((x + y) & 3) * 300);
    const QString path = folder + "/strasse.tiff";
    EXPECT_TRUE(CImageWriter::SaveImageFile(path, pic.data(), 0, kW, kH, QString(), nullptr, SSaveOptions(), 300));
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

} // namespace

TEST(TavMainWindowSelectivePaint, StrokeChangesTheSavedFileByTheEffectInsideTheStrokeOnly)
{
    // The library as the program starts it: its tables hold the fourth roots.
    MP_UI_Init("", 4);
    QTemporaryDir dir;
    const TavMessageBox::AnswerHook answers = TavMessageBox::SetAnswerHook([](const TavMessageBox &) { return false; });
    TavMainWindow window(-1, QString(), "Linux");
    window.loadImage(WritePicture(dir.path()), true);
    ASSERT_NE(window.ExposureSeries(), nullptr);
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

    // The user's stroke: "Belichtung +" chosen, a hard brush of full opacity
    // dragged with the mouse across the left part of the picture.
    using D = CSePa_MaskDescription;
    CSelectivePainter *painter = window.SelectivePainter();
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
    window.PostProcessingDock()->m_pSelectivePainterOpenButton->click();
    TavMainWindow::s_RunToolWindow = previousRun;
    ASSERT_EQ(runs, 1);
    ASSERT_EQ(MP_UI_GetPPSelectiveCalcMode(), 1);

    // What the window hands to the processing: the mask at the picture's
    // size and the mask's intensity.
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
    window.clearUndo(); // the point the window made on opening
    window.ReleaseDocument();
    TavMessageBox::SetAnswerHook(answers);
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
        window.loadImage(WritePicture(dir.path()), true);
        ASSERT_NE(window.ExposureSeries(), nullptr);
        TavMainWindowTestAccess::m_sProjectPath(window) = dir.path() + QString("/bild%1.torvaleProject").arg(preview);
        window.saveProject();
        ASSERT_FALSE(window.HasUnsavedChanges());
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
            window.PostProcessingDock()->m_pSelectivePainterOpenButton->click();
            QApplication::processEvents();
            TavMainWindow::s_RunToolWindow = previousRun;
            EXPECT_EQ(runs, 1);
            EXPECT_FALSE(window.HasUnsavedChanges());
            EXPECT_EQ(window.windowTitle().toStdString(), title.toStdString());
            EXPECT_EQ(COptions::getInstance()->m_bPreviewMode, preview);
        }

        // A stroke is a change.
        CSelectivePainter *painter = window.SelectivePainter();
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
        window.PostProcessingDock()->m_pSelectivePainterOpenButton->click();
        QApplication::processEvents();
        TavMainWindow::s_RunToolWindow = previousRun;
        EXPECT_TRUE(window.HasUnsavedChanges());
        EXPECT_TRUE(window.windowTitle().contains('*'));
        window.ReleaseDocument();
    }
    COptions::getInstance()->m_bPreviewMode = previewMode;
    TavMessageBox::SetAnswerHook(answers);
}
