// The weight-map view of a series opened from a saved project, for every
// weight operator the program ships as a preset ("Durchschnitt" and the four
// "Entropie" presets): each exposure's map holds what the operator's formula
// gives for its picture with the preset's rows (the rows no slider sets are
// 0), and the view and the dock's thumbnail show it as grey levels.
#include "mainwindow/tavmainwindow.h"
#include "tavoperatordock_testaccess.h"
#include "document/tavdocument.h"

#include "gui_combobox.h"
#include "series/tavexposuredockwidget.h"
#include "series/tavexposuregroupbox.h"
#include "series/tavoperatordockwidget.h"
#include "services/tavmessagebox.h"
#include "services/tavprogressthread.h"
#include "views/tavimagepreview.h"
#include "tavexposurelabel.h"

#include "MP_calc.h"
#include "exposure/exposure.h"
#include "exposureseries/exposureseries.h"
#include "options/options.h"
#include "helper/helper_services.h"

#include "tiff16_fixture.h"

#include <QImage>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>
#include "tavmainwindow_testaccess.h"

namespace {

// Weight of a value v as every operator stores it: 65535 above 1, 1 below 0
// (for the operators that limit below), else (int)(v x 65534 + 1).
int Stored(float v, bool limitBelow)
{
    if (v > 1.0f)
        return 65535;
    if (limitBelow && v < 0.0f)
        return 1;
    return int(v * 65534.0f + 1.0f);
}

// "Durchschnitt": one constant from row 2.
int AverageWeight(const float p[5]) { return Stored(std::clamp(p[2], 0.0f, 1.0f), false); }

// "Entropie": the table entry of the pixel's 16383-form luminance, with
// d = row 3, g = row 5 and W = (2 x row 2)^3.
int EntropyWeight(const float p[5], float g, const unsigned short *rgb, float lr, float lg, float lb)
{
    const int rr = int(lr * 16383.0f), gg = int(lg * 16383.0f), bb = int(lb * 16383.0f);
    const int index = ((rr * rgb[0] + gg * rgb[1] + bb * rgb[2]) >> 14) & 0xffff;
    const float d = p[3];
    const float W = std::pow(2.0f * p[2], 3.0f);
    const float x = std::pow(float(index) * (1.0f / 65535.0f), g);
    const float v = (1.0f - std::fabs(d - x)) * ((g * W) * std::fabs(1.0f - x));
    return Stored(v, true);
}

struct Boxes {
    Boxes()
    {
        previous = TavMessageBox::SetAnswerHook([this](const TavMessageBox &box) {
            texts << box.text();
            return true;
        });
    }
    ~Boxes() { TavMessageBox::SetAnswerHook(previous); }
    QStringList texts;
    TavMessageBox::AnswerHook previous;
};

QImage Grey(const QPixmap &pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_ARGB32); }

// The lowest and highest channel value of a picture.
std::pair<int, int> GreyRange(const QImage &image)
{
    int lo = 255, hi = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            lo = std::min({lo, qRed(c), qGreen(c), qBlue(c)});
            hi = std::max({hi, qRed(c), qGreen(c), qBlue(c)});
        }
    return {lo, hi};
}

} // namespace

// The shipped presets of the listed operators: the preset box's first five
// entries, "Durchschnitt" and the four "Entropie" presets.
TEST(WeightMapsFromProject, EveryShippedOperatorShowsItsFormula)
{
    QTemporaryDir dir(QDir::homePath() + "/weightsXXXXXX");
    ASSERT_TRUE(dir.isValid());
    const int W = 64, H = 48;
    const QString picture = mptest::WriteTiff16(dir.path() + "/scene.tiff", W, H, [](int x, int y, int c) {
        return (unsigned short)std::min(65535, x * 900 + y * 400 + c * 3000);
    });
    const bool realTime = COptions::getInstance()->m_bRealTimeMode;
    COptions::getInstance()->m_bRealTimeMode = true;
    TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceNever);
    Boxes boxes;
    // Preset box entry, kernel, and the rows 2 and 3 the preset sets.
    const struct {
        int entry;
        const char *kernel;
        float p2, p3;
    } presets[] = {
        {0, "MP_calcPixelHDRaverage", 0.2f, 0.0f},     {1, "MP_calcPixelFastHDRentropy", 0.0f, 0.5f},
        {2, "MP_calcPixelFastHDRentropy", 0.0f, 0.5f}, {3, "MP_calcPixelFastHDRentropy", 0.0f, 0.5f},
        {4, "MP_calcPixelFastHDRentropy", 0.1f, 0.5f},
    };
    {
        TavMainWindow window(-1, QString(), "Linux");
        for (const auto &preset : presets) {
            SCOPED_TRACE(preset.entry);
            TavMainWindowTestAccess::loadImage(window, picture, true);
            ASSERT_NE(window.Document().ExposureSeries(), nullptr);
            TavOperatorDockTestAccess::m_pHDRPresetComboBox(window.Parts().pOperatorDock)
                ->setCurrentIndex(preset.entry);
            const QString project = dir.path() + QString("/p%1.torvaleProject").arg(preset.entry);
            window.Parts().pSaveProjectAction->setEnabled(true);
            TavMainWindowTestAccess::m_sProjectPath(window) = project;
            ASSERT_TRUE(window.Document().saveProjectFile());
            ASSERT_TRUE(window.Document().newProject());
            ASSERT_EQ(window.Document().ExposureSeries(), nullptr);
            // Both roads of an open: into post-processing, and (a project
            // saved while the series was edited) into the series docks.
            const bool seriesMode = preset.entry % 2 == 1;
            if (seriesMode) {
                QSettings stored(project, QSettings::IniFormat);
                ASSERT_TRUE(stored.value("PostProcessing").toBool());
                stored.setValue("PostProcessing", false);
            }

            window.Document().openProject(project);
            CExposureSeries *series = window.Document().ExposureSeries();
            ASSERT_NE(series, nullptr);
            ASSERT_EQ(series->GetExposures().size(), 1); // a project holds one picture
            ASSERT_EQ(window.Parts().pOperatorDock->GetKernelName(), QString::fromLatin1(preset.kernel));
            EXPECT_EQ(window.Parts().pOperatorDock->isHidden(), !seriesMode);
            // The rows the merge reads: the preset's sliders, 0 where none is.
            const float *rows[6];
            for (int r = 0; r < 6; ++r)
                rows[r] = &series->m_fOperatorParams[r][0];
            EXPECT_NEAR(*rows[2], preset.p2, 0.006f);
            EXPECT_NEAR(*rows[3], preset.p3, 0.006f);
            EXPECT_EQ(*rows[5], 0.0f);
            const float p[5] = {*rows[0], *rows[1], *rows[2], *rows[3], *rows[4]};

            // The opened picture first (its map written by the open's merge),
            // then two exposures made from it and merged with it.
            for (int round = 0; round < 2; ++round) {
                SCOPED_TRACE(round);
                if (round == 1) {
                    for (float value : {0.3f, 0.7f}) {
                        auto *e = new CExposure;
                        ASSERT_TRUE(e->Synthetic(series->GetMaster(), value));
                        series->AddExposure(e);
                    }
                    ASSERT_EQ(series->GetExposures().size(), 3);
                    window.operatorUpdatedForced();
                }
                float lr = 0, lg = 0, lb = 0;
                MP_UI_GetLuminanzConvRGB(&lr, &lg, &lb);
                const bool preview = Helper::EngineOptions().bPreview;
                for (int i = 0; i < int(series->GetExposures().size()); ++i) {
                    CExposure *e = series->GetExposures()[i];
                    SCOPED_TRACE(i);
                    const int w = int(preview ? e->m_uiPreviewWidth : e->m_uiWidth);
                    const int h = int(preview ? e->m_uiPreviewHeight : e->m_uiHeight);
                    const unsigned short *rgb = preview ? e->m_pusPreviewBuffer : e->m_pusBuffer;
                    const unsigned short *map = preview ? e->m_pusAWeightPreview : e->m_pusAWeight;
                    ASSERT_TRUE(rgb != nullptr && map != nullptr && w > 0 && h > 0);
                    int wrong = 0, first = -1;
                    std::vector<int> expected(std::size_t(w) * h);
                    for (int k = 0; k < w * h; ++k) {
                        expected[k] = QLatin1String(preset.kernel) == QLatin1String("MP_calcPixelHDRaverage")
                                          ? AverageWeight(p)
                                          : EntropyWeight(p, *rows[5], rgb + std::size_t(k) * 3, lr, lg, lb);
                        if (map[k] != expected[k] && wrong++ == 0)
                            first = k;
                    }
                    EXPECT_EQ(wrong, 0) << "first at " << first << ": " << (first >= 0 ? map[first] : 0) << " for "
                                        << (first >= 0 ? expected[first] : 0);

                    // The view: weight >> 8 as grey, nothing painted by hand.
                    const int grey = expected[0] >> 8;
                    EXPECT_TRUE(std::all_of(expected.begin(), expected.end(), [&](int v) { return (v >> 8) == grey; }));
                    window.displayExposureWeightmap(e);
                    ASSERT_EQ(window.Document().SelectedExposure(), e);
                    const QImage view = Grey(window.Parts().pImagePreview->GetPixmap());
                    ASSERT_FALSE(view.isNull());
                    EXPECT_EQ(GreyRange(view), std::make_pair(grey, grey));
                    window.showResultImage();
                }
                // The dock's one group box shows the first exposure's map.
                const QImage thumbnail =
                    Grey(window.Parts().pExposureDock->m_pExposureGroupBox->m_pWeightmapLabel->pixmap());
                ASSERT_FALSE(thumbnail.isNull());
                const CExposure *shown = window.Parts().pExposureDock->m_pExposureGroupBox->m_pExposure;
                ASSERT_EQ(shown, series->GetExposures().first());
                const int grey =
                    (QLatin1String(preset.kernel) == QLatin1String("MP_calcPixelHDRaverage") ? AverageWeight(p) : 1) >>
                    8;
                EXPECT_EQ(GreyRange(thumbnail), std::make_pair(grey, grey));
            }
            window.Parts().pSaveProjectAction->setEnabled(false); // the next picture replaces it unasked
        }
        window.Parts().pSaveProjectAction->setEnabled(false);
    }
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join("|").toStdString();
    TavProgressThread::SetOptionsSnapshot(false, TavProgressThread::kChoiceUnknown);
    COptions::getInstance()->m_bRealTimeMode = realTime;
}
