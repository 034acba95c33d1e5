// A project opened again through the main window's road (the document
// closed with newProject, the file opened with openProject) gives every
// participant back what was saved: the post-processing dock's panels, the
// operator dock, the exposure dock and the result crop. Nothing run after
// the load (the preset tiles, the first calculation, deferred events) may
// overwrite a restored control, and the result saved again is the same file.
#include "mainwindow/tavmainwindow.h"
#include "tavoperatordock_testaccess.h"
#include "document/tavdocument.h"
#include "tavmainwindow_testaccess.h"

#include "tools/ccropwindow.h"
#include "document/cimagewriter.h"
#include "tools/scropdata.h"
#include "series/sexposuredockproject.h"
#include "series/soperatordockproject.h"
#include "postprocessing/panels/spostprocessingdockproject.h"
#include "series/tavexposuredockwidget.h"
#include "services/tavmessagebox.h"
#include "series/tavoperatordockwidget.h"
#include "postprocessing/dock/tavpostprocessingdockwidget.h"
#include "services/tavprogressthread.h"
#include "presets/tavpresetgroupbox.h"
#include "presets/tavpresetsdockwidget.h"
#include "tavslider.h"

#include "exposureseries/exposureseries.h"
#include "postprocessing/postprocessing.h"

#include "MP_calc.h"
#include "pp_project_readable.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>
#include "tavpostprocessingdock_testaccess.h"

namespace {

constexpr int kW = 800, kH = 600; // smaller pictures are enlarged on loading

std::vector<unsigned short> Source()
{
    std::vector<unsigned short> v(std::size_t(kW) * kH * 3);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < 3; ++c)
                v[(std::size_t(y) * kW + x) * 3 + c] =
                    (unsigned short)(8000 + x * 40 + y * 25 + ((x * 5 + y * 11) % 29) * 170 + c * 5000);
    return v;
}

QByteArray FileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The keys a record writes, as the file holds them: two records that write
// the same text restore the same controls.
template <typename Fn>
std::string Written(const Fn &write)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("r.ini");
    {
        QSettings s(file, QSettings::IniFormat);
        write(s);
    }
    return FileBytes(file).toStdString();
}


// A slider put on a position off its default, as a user's drag leaves it:
// the value shown and the value the stack is told agree.
void Put(TavSlider *slider, float fraction)
{
    ASSERT_NE(slider, nullptr);
    slider->SetValueF(fraction);
}

// Non-default values in several panels of the post-processing dock; the
// second set differs in every control from the first.
void SetDockValues(TavMainWindow &window, float k)
{
    TavPostProcessingDockWidget *dock = window.Parts().pPostProcessingDock;
    ASSERT_NE(dock, nullptr);
    // Grey conversion, through its own change handler as a moved slider does.
    Put(TavPostProcessingDockTestAccess::m_pGreyHueSlider(dock), 0.3f + k);
    Put(TavPostProcessingDockTestAccess::m_pGreyIntensitySlider(dock), 0.41f + k);
    TavPostProcessingDockTestAccess::GreyScaleChanged(dock);
    // Sharpening: the photographic sliders and one of each method's.
    Put(TavPostProcessingDockTestAccess::m_pSharpenGeneralFogSlider(dock), 0.37f + k);
    Put(TavPostProcessingDockTestAccess::m_pSharpenGeneralBrillanceSlider(dock), 0.66f - k);
    Put(TavPostProcessingDockTestAccess::m_pSharpenGeneralDetailSlider(dock), 0.21f + k);
    Put(TavPostProcessingDockTestAccess::m_pSharpenCat1IntensitySlider(dock), 0.71f - k);
    Put(TavPostProcessingDockTestAccess::m_pSharpenCat3DeNoiseSlider(dock), 0.13f + k);
    // Grain.
    Put(TavPostProcessingDockTestAccess::m_pGrainAnalogSizeSlider(dock), 0.72f - k);
    Put(TavPostProcessingDockTestAccess::m_pGrainFraktalIterationSlider(dock), 0.27f + k);
    dock->UpdatePostProcessing(true, true);
}

void SetOtherParticipants(TavMainWindow &window, float k)
{
    TavOperatorDockWidget *op = window.Parts().pOperatorDock;
    ASSERT_NE(op, nullptr);
    Put(TavOperatorDockTestAccess::m_pSigmoidSlider(op), 0.31f + k);
    Put(TavOperatorDockTestAccess::m_DeGhost(op).pBlendSlider, 0.77f - k);
    TavExposureDockWidget *ex = window.Parts().pExposureDock;
    ASSERT_NE(ex, nullptr);
    ex->ResetPresetToIndex(k > 0.0f ? 1 : 2);
    SCropData &crop = window.Parts().pCropWindow->Data();
    crop.bIsBottom = k > 0.0f;
    crop.bHasBackground = k == 0.0f;
    crop.strText = k > 0.0f ? QStringLiteral("Morgenlicht") : QStringLiteral("Abendlicht");
    crop.eTextSize = k > 0.0f ? SCropData::eTXT_SMALL : SCropData::eTXT_LARGE;
}

struct SSnapshot {
    SPostProcessingDockProject dock;
    std::string dockText, operatorText, exposureText, cropText;
};

SSnapshot Snapshot(TavMainWindow &window)
{
    SSnapshot s;
    s.dock = ReadablePart(window.Parts().pPostProcessingDock->ToProjectState());
    s.dockText = Written([&](QSettings &q) { s.dock.Write(q); });
    const SOperatorDockProject op = window.Parts().pOperatorDock->ToProjectState();
    s.operatorText = Written([&](QSettings &q) { op.Write(q); });
    const SExposureDockProject ex = window.Parts().pExposureDock->ToProjectState();
    s.exposureText = Written([&](QSettings &q) { ex.Write(q); });
    s.cropText = Written([&](QSettings &q) { window.Parts().pCropWindow->Data().Write(q); });
    return s;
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

class ProjectReopen : public ::testing::Test {
protected:
    void SetUp() override
    {
        TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceNever);
        compression = MP_UI_GetBufferCompressionMode();
        MP_UI_SetBufferCompressionMode(0);
        ASSERT_TRUE(dir.isValid());
        picture = dir.path() + "/source.tiff";
        const std::vector<unsigned short> s = Source();
        ASSERT_TRUE(CImageWriter::SaveImageFile(picture, s.data(), 0, kW, kH, QString(), nullptr, SSaveOptions(), 300));
        // Closing the changed second document discards it.
        question = TavDocument::s_SaveQuestion;
        TavDocument::s_SaveQuestion = [] { return 0; };
    }
    void TearDown() override
    {
        TavDocument::s_SaveQuestion = question;
        MP_UI_SetBufferCompressionMode(compression);
        TavProgressThread::SetOptionsSnapshot(false, TavProgressThread::kChoiceUnknown);
    }

    QTemporaryDir dir{QDir::homePath() + "/reopenXXXXXX"};
    QString picture;
    int compression = 1;
    decltype(TavDocument::s_SaveQuestion) question;
};

// The preset tiles render their previews on a timer while the dock is
// shown; a hidden dock renders none and keeps its timer for when it shows.
bool PreviewsSettled(TavMainWindow &window)
{
    const TavPresetsDockWidget *presets = window.Parts().pPresetsDock;
    return presets == nullptr || !presets->isVisible() || !presets->IsPreviewTimerActive();
}

// What the reopened window holds against what was saved: every participant's
// record and the result saved again, byte for byte.
void ExpectAsSaved(TavMainWindow &window, const SSnapshot &saved, const QString &before, const QString &after,
                   const char *road)
{
    // Whatever the load left queued or timed (the tiles' previews) runs
    // before the controls are read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return PreviewsSettled(window); }, 60000))
        << road << ": the preset tiles' previews never finished";
    QApplication::processEvents();
    const SSnapshot opened = Snapshot(window);
    const struct {
        const char *participant;
        const std::string &saved;
        const std::string &opened;
    } participants[] = {
        {"post-processing dock", saved.dockText, opened.dockText},
        {"operator dock", saved.operatorText, opened.operatorText},
        {"exposure dock", saved.exposureText, opened.exposureText},
        {"result crop", saved.cropText, opened.cropText},
    };
    for (const auto &p : participants)
        EXPECT_EQ(p.opened, p.saved) << road << ": the " << p.participant << " does not come back as saved";
    ASSERT_TRUE(opened.dock.oGreySaturation.has_value());
    EXPECT_EQ(*opened.dock.oGreySaturation, *saved.dock.oGreySaturation) << road;
    EXPECT_EQ(*opened.dock.oGreyHue, *saved.dock.oGreyHue) << road;

    SaveResult(window, after);
    const QByteArray first = FileBytes(before), second = FileBytes(after);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(second.size(), first.size()) << road;
    EXPECT_TRUE(second == first) << road << ": the result saved after opening the project is another file";
}

} // namespace

// Two roads to the same project: the window that saved it closes the
// document and opens the file, and a window started afresh opens it.
TEST_F(ProjectReopen, EveryParticipantComesBackAsSaved)
{
    SBoxes boxes;
    const QString project = dir.path() + "/Garten.torvaleProject";
    const QString before = dir.path() + "/before.tiff";
    SSnapshot saved;
    {
        TavMainWindow window(-1, QString(), "Linux");
        TavMainWindowTestAccess::loadImage(window, picture, true);
        ASSERT_NE(window.Document().ExposureSeries(), nullptr);
        // A preset picked from the tiles, then the panels changed on top of it.
        const QList<TavPresetGroupBox *> tiles = window.Parts().pPresetsDock->findChildren<TavPresetGroupBox *>();
        ASSERT_GT(tiles.size(), 2);
        window.Parts().pPresetsDock->LabelClicked(tiles[2]);
        ASSERT_TRUE(QTest::qWaitFor([&] { return PreviewsSettled(window); }, 60000));
        QApplication::processEvents();
        ASSERT_NO_FATAL_FAILURE(SetDockValues(window, 0.0f));
        ASSERT_NO_FATAL_FAILURE(SetOtherParticipants(window, 0.0f));
        QApplication::processEvents();
        saved = Snapshot(window);
        ASSERT_TRUE(saved.dock.oGreySaturation.has_value());
        ASSERT_NE(*saved.dock.oGreySaturation, 0.0f);

        TavMainWindowTestAccess::m_sProjectPath(window) = project;
        ASSERT_TRUE(window.Document().saveProjectFile());
        SaveResult(window, before);

        // Closed as the program closes a document. The controls keep what
        // they hold until the next document, so a second one gives them other
        // values: only what the project restores brings the saved ones back.
        ASSERT_TRUE(window.Document().newProject());
        ASSERT_EQ(window.Document().ExposureSeries(), nullptr);
        TavMainWindowTestAccess::loadImage(window, picture, true);
        ASSERT_NO_FATAL_FAILURE(SetDockValues(window, 0.125f));
        ASSERT_NO_FATAL_FAILURE(SetOtherParticipants(window, 0.125f));
        QApplication::processEvents();
        {
            const SSnapshot other = Snapshot(window);
            ASSERT_NE(other.dockText, saved.dockText);
            ASSERT_NE(other.operatorText, saved.operatorText);
            ASSERT_NE(other.exposureText, saved.exposureText);
            ASSERT_NE(other.cropText, saved.cropText);
        }
        // The changed second document is discarded (the closing question
        // answered "Nein"), then the project is opened.
        ASSERT_TRUE(window.Document().newProject());
        window.Document().openProject(project);
        ASSERT_NE(window.Document().ExposureSeries(), nullptr);
        ASSERT_NO_FATAL_FAILURE(ExpectAsSaved(window, saved, before, dir.path() + "/after-same.tiff", "same window"));
        window.ReleaseDocument();
    }
    {
        TavMainWindow window(-1, QString(), "Linux");
        window.Document().openProject(project);
        ASSERT_NE(window.Document().ExposureSeries(), nullptr);
        ASSERT_NO_FATAL_FAILURE(ExpectAsSaved(window, saved, before, dir.path() + "/after-fresh.tiff", "fresh window"));
        window.ReleaseDocument();
    }
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join("|").toStdString();
}
