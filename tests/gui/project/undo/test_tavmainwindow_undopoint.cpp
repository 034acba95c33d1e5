// Loading an undo point from the timeline brings back that point's filter
// settings and picture through the real project writer and reader: two
// points with different brightness values, a third change, then the first
// point loaded; its settings and the saved file are those of the first point.
#include "mainwindow/tavmainwindow.h"
#include "document/tavdocument.h"

#include "document/cimagewriter.h"
#include "services/tavmessagebox.h"
#include "presets/tavpresetgroupbox.h"
#include "presets/tavpresetsdockwidget.h"
#include "views/tavtimelinedockwidget.h"

#include "options/options.h"
#include "postprocessing/postprocessing.h"

#include "MP_calc.h"

#include "rgb16_file.h"

#include <FreeImage.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>
#include "tavmainwindow_testaccess.h"

namespace {

constexpr int kW = 560, kH = 520;

// Values below the middle with a fine texture: a lift by the brightness
// values used here never reaches white.
QString WritePicture(const QString &folder, std::vector<unsigned short> *pixels)
{
    pixels->resize(std::size_t(kW) * kH * 3);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < 3; ++c)
                (*pixels)[(std::size_t(y) * kW + x) * 3 + c] =
                    (unsigned short)(2000 + x * 30 + y * 20 + c * 3000 + ((x + y) & 3) * 200);
    const QString path = folder + "/turm.tiff";
    EXPECT_TRUE(CImageWriter::SaveImageFile(path, pixels->data(), 0, kW, kH, QString(), nullptr, SSaveOptions(), 300));
    return path;
}

// The pixels of a 16-bit RGB file, top row first; empty when it is no such file.
std::vector<unsigned short> ReadRgb16(const QString &path)
{
    int w = 0, h = 0;
    std::vector<unsigned short> out = mptest::ReadRgb16File(path, &w, &h);
    if (w != kW || h != kH)
        out.clear();
    return out;
}

// "Helligkeit / Kontrast / Gamma" with the given brightness, contrast and
// gamma at their neutral 0.5, over the whole picture.
CPostProcessing Brightness(float value)
{
    SOperator op(QStringLiteral("MP_calcPixelBasicTools"));
    for (float v : {value, 0.5f, 0.5f}) {
        SParameter p(eSLIDER);
        p.pfValues[0] = v;
        op.vaParameters.append(p);
    }
    op.CompleteRows();
    CPostProcessing stack;
    stack.m_veOperators.append(op);
    return stack;
}

// The plain formula of that change on one 16-bit value: brightness b lifts
// by (b - 0.5) x 2 of the range.
int BrightnessFormula(unsigned short v, float b)
{
    const double t = v / 65535.0 + (b - 0.5) * 2.0;
    return int(std::lround(std::clamp(t, 0.0, 1.0) * 65535.0));
}

int WorstOffFormula(const std::vector<unsigned short> &out, const std::vector<unsigned short> &source, float b)
{
    int worst = 0;
    for (std::size_t i = 0; i < out.size(); ++i)
        worst = std::max(worst, std::abs(int(out[i]) - BrightnessFormula(source[i], b)));
    return worst;
}

} // namespace

TEST(TavMainWindowUndoPoint, LoadingTheFirstPointGivesItsSettingsAndPicture)
{
    MP_UI_Init("", 4);
    QTemporaryDir dir;
    QStringList boxes;
    // "Save the change first?" and the like are answered no.
    const TavMessageBox::AnswerHook answers = TavMessageBox::SetAnswerHook([&boxes](const TavMessageBox &box) {
        boxes << box.text();
        return false;
    });
    TavMainWindow window(-1, QString(), "Linux");
    window.Document().clearUndo();
    std::vector<unsigned short> source;
    TavMainWindowTestAccess::loadImage(window, WritePicture(dir.path(), &source), true);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    ASSERT_NE(window.Parts().pTimelineDock, nullptr);
    const bool previewMode = COptions::getInstance()->m_bPreviewMode;
    window.previewModeToggled(false);

    TavPresetGroupBox *tile = window.Parts().pPresetsDock->GetSelectedPresetGroupBox();
    ASSERT_NE(tile, nullptr);
    CPostProcessing *stack = tile->m_pPostProcessing;
    // The filter setting changed the way the dock hands it on: the operator
    // rows of the tile's preset changed (the preset keeps its file and
    // name) and its result recalculated.
    auto setBrightness = [&](float value) {
        stack->m_veOperators = Brightness(value).m_veOperators;
        stack->m_bRecalcNeeded = true;
        stack->m_bForceRecalc = true;
        tile->SetChanged();
        TavMainWindowTestAccess::updatePostProcessing(window, stack, tile, false);
    };
    QString target;
    auto previousSave = TavMainWindow::s_SaveResultFileName;
    TavMainWindow::s_SaveResultFileName = [&target](QWidget *, const QString &, const QString &, const QString &,
                                                    QString *selected) {
        *selected = "TIFF 16-Bit (*.tiff)";
        return target;
    };
    auto save = [&](const QString &name) {
        target = dir.path() + "/" + name;
        window.saveResultImage();
        return ReadRgb16(target);
    };

    setBrightness(0.56f);
    const std::vector<unsigned short> first = save("erster.tiff");
    TavMainWindowTestAccess::setUndoAct(window)->trigger();
    setBrightness(0.70f);
    const std::vector<unsigned short> second = save("zweiter.tiff");
    TavMainWindowTestAccess::setUndoAct(window)->trigger();
    setBrightness(0.80f);
    const std::vector<unsigned short> latest = save("letzter.tiff");
    ASSERT_EQ(window.Document().UndoLevel(), 1);
    ASSERT_EQ(window.Parts().pTimelineDock->m_vLoadButtons.size(), 2);

    // The saves follow the settings, each by the brightness formula; making
    // an undo point leaves the picture in memory as it was.
    ASSERT_EQ(first.size(), source.size());
    ASSERT_EQ(second.size(), source.size());
    ASSERT_EQ(latest.size(), source.size());
    EXPECT_LE(WorstOffFormula(first, source, 0.56f), 2);
    EXPECT_LE(WorstOffFormula(second, source, 0.70f), 2);
    EXPECT_LE(WorstOffFormula(latest, source, 0.80f), 2);

    // The first point, loaded from the timeline.
    window.Parts().pTimelineDock->m_vLoadButtons[0]->click();
    EXPECT_EQ(TavMainWindowTestAccess::m_iLastRestoredUndoPoint(window), 0);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);

    TavPresetGroupBox *restoredTile = window.Parts().pPresetsDock->GetSelectedPresetGroupBox();
    ASSERT_NE(restoredTile, nullptr);
    CPostProcessing *restored = restoredTile->m_pPostProcessing;
    EXPECT_EQ(restored->m_veOperators.size(), 1);
    if (restored->m_veOperators.size() == 1) {
        EXPECT_EQ(restored->m_veOperators[0].strKernel, QStringLiteral("MP_calcPixelBasicTools"));
        ASSERT_GE(restored->m_veOperators[0].vaParameters.size(), 1);
        EXPECT_FLOAT_EQ(restored->m_veOperators[0].vaParameters[0].pfValues[0], 0.56f);
    }

    const std::vector<unsigned short> loaded = save("geladen.tiff");
    TavMainWindow::s_SaveResultFileName = previousSave;
    ASSERT_EQ(loaded.size(), source.size()) << "a 16-bit file of the picture's size";
    // The point's picture, not the latest one. Undo points keep the picture
    // in the compressed store, which may round a value by a few dozen steps
    // of 65535; the latest state lies about 31000 steps away.
    int worstFirst = 0;
    std::size_t farFromLatest = 0;
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        worstFirst = std::max(worstFirst, std::abs(int(loaded[i]) - int(first[i])));
        farFromLatest += std::abs(int(loaded[i]) - int(latest[i])) > 10000 ? 1 : 0;
    }
    EXPECT_LE(worstFirst, 64);
    EXPECT_EQ(farFromLatest, loaded.size());
    EXPECT_LE(WorstOffFormula(loaded, source, 0.56f), 64);

    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(" | ").toStdString();

    window.previewModeToggled(previewMode);
    window.Document().clearUndo();
    window.ReleaseDocument();
    TavMessageBox::SetAnswerHook(answers);
}

// In real-time mode a filter change is processed at once, without a refresh:
// after an undo point, one such change makes loading a point ask first
// (Escape keeps the document and loads nothing), and several are kept as a
// new point before the chosen one is loaded, as after refreshes.
TEST(TavMainWindowUndoPoint, ARealTimeChangeIsNotDroppedByLoadingAPoint)
{
    MP_UI_Init("", 4);
    QTemporaryDir dir;
    QStringList boxes;
    int answer = TavMessageBox::eAnswerRejected;
    const TavMessageBox::AnswerHook answers = TavMessageBox::SetAnswerHook([&](const TavMessageBox &box) {
        boxes << box.windowTitle();
        return answer;
    });
    const bool realTime = COptions::getInstance()->m_bRealTimeMode;
    COptions::getInstance()->m_bRealTimeMode = true;
    TavMainWindow window(-1, QString(), "Linux");
    window.Document().clearUndo();
    std::vector<unsigned short> source;
    TavMainWindowTestAccess::loadImage(window, WritePicture(dir.path(), &source), true);
    ASSERT_NE(window.Parts().pTimelineDock, nullptr);
    TavPresetGroupBox *tile = window.Parts().pPresetsDock->GetSelectedPresetGroupBox();
    ASSERT_NE(tile, nullptr);
    CPostProcessing *stack = tile->m_pPostProcessing;
    // A control moved in the dock: the stack marked for a recalculation and
    // processed by the real-time road.
    auto change = [&](float value) {
        stack->m_veOperators = Brightness(value).m_veOperators;
        stack->m_bRecalcNeeded = true;
        TavMainWindowTestAccess::updateCurrentPostProcessing(window);
    };

    change(0.56f);
    TavMainWindowTestAccess::setUndoAct(window)->trigger();
    change(0.70f);
    TavMainWindowTestAccess::setUndoAct(window)->trigger();
    ASSERT_EQ(window.Parts().pTimelineDock->m_vLoadButtons.size(), 2);
    change(0.80f);

    // One change since the last point: the question, and Escape loads nothing.
    window.Parts().pTimelineDock->m_vLoadButtons[0]->click();
    EXPECT_EQ(boxes, QStringList{"Undo-Punkt laden"});
    EXPECT_EQ(window.Parts().pTimelineDock->m_vLoadButtons.size(), 2);
    ASSERT_EQ(stack->m_veOperators.size(), 1);
    EXPECT_FLOAT_EQ(stack->m_veOperators[0].vaParameters[0].pfValues[0], 0.80f);

    // Two changes: kept as a new point without a question, then the first
    // point is loaded.
    boxes.clear();
    change(0.85f);
    window.Parts().pTimelineDock->m_vLoadButtons[0]->click();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(" | ").toStdString();
    EXPECT_EQ(window.Parts().pTimelineDock->m_vLoadButtons.size(), 3);
    EXPECT_EQ(TavMainWindowTestAccess::m_iLastRestoredUndoPoint(window), 0);

    window.Document().clearUndo();
    window.ReleaseDocument();
    COptions::getInstance()->m_bRealTimeMode = realTime;
    TavMessageBox::SetAnswerHook(answers);
}
