// A project saved from the real main window with a value off its default in
// every participant is byte for byte the file this program has always
// written (the fixture, with the scratch folder's path replaced by @DIR@),
// and opening it gives every control back its value.
#include "mainwindow/tavmainwindow.h"
#include "tavoperatordock_testaccess.h"
#include "document/tavdocument.h"

#include "tools/ccropwindow.h"
#include "document/cimagewriter.h"
#include "tools/cstencilpainter.h"
#include "series/tavexposuredockwidget.h"
#include "services/tavmessagebox.h"
#include "series/tavoperatordockwidget.h"
#include "postprocessing/dock/tavpostprocessingdockwidget.h"
#include "presets/tavpresetsdockwidget.h"
#include "services/tavprogressthread.h"
#include "tavslider.h"

#include "exposureseries/exposureseries.h"

#include "gui_combobox.h"

#if __has_include("spostprocessingdockproject.h")
#include "project/sprojectheader.h"
#endif

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>
#include "tavmainwindow_testaccess.h"
#include "../projectsnapshot.h"
#include "tavpostprocessingdock_testaccess.h"

namespace {

#ifdef MP_WRITE_PROJECTSTATE_FIXTURE
// In the writer build the fixture is written instead of compared, and this constant then also
// skips the comparison of records at the end of the test. The program's values are still set,
// saved, loaded and checked in both builds.
constexpr bool kWritesFixture = true;
#else
constexpr bool kWritesFixture = false;
#endif

using ProjectSnapshot::WritePicture;

// Gives an empty array both for a file that cannot be opened and for one that is empty. A caller
// must therefore rule out empty before comparing, or two missing files would count as equal.
QByteArray Bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Holds the progress options for the lifetime of the object. The setting is static, shared by the
// whole process, and the destructor puts fixed values back rather than the ones found, so two of
// these must not be nested.
struct Quiet {
    Quiet() { TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceNever); }
    ~Quiet() { TavProgressThread::SetOptionsSnapshot(false, TavProgressThread::kChoiceUnknown); }
};

// The arguments follow the order source, radius, opacity, destination: the two floats stand
// between the two pairs of coordinates, and a swapped pair would still compile.
SStencilData Stencil(double sx, double sy, float r, float o, double dx, double dy, bool best)
{
    SStencilData d;
    d.dSrcX = sx;
    d.dSrcY = sy;
    d.fRadius = r;
    d.fOpacity = o;
    d.dDstX = dx;
    d.dDstY = dy;
    d.bFindBestMatch = best;
    return d;
}

// The values set in every participant, all exactly representable as float
// so a reading gives them back unchanged.
void SetValues(TavMainWindow &w, bool second)
{
    // The second set lies an eighth away from the first: 0.25 becomes 0.375 and 0.75 becomes
    // 0.625. ExpectValues repeats the numbers of the first set as literals, and the fixture holds
    // them too, so a change here must be made in all three places.
    const float k = second ? 0.125f : 0.0f;
    TavPostProcessingDockWidget *pp = w.Parts().pPostProcessingDock;
    TavPostProcessingDockTestAccess::m_pGreyHueSlider(pp)->SetValueF(0.25f + k);
    TavPostProcessingDockTestAccess::m_pGreyIntensitySlider(pp)->SetValueF(0.75f - k);
    TavPostProcessingDockTestAccess::m_pSharpenGeneralFogSlider(pp)->SetValueF(0.375f + k);
    // These values are written straight into the dock's stored elements, not through a slider.
    // ExpectValues reads the same indices back, so an index has to change in both functions.
    TavPostProcessingDockTestAccess::m_pSharpenCat2RadiusValues(pp)[3] = 0.625f - k;
    TavPostProcessingDockTestAccess::m_pSharpenGeneralActiveValues(pp)[2] = !second;
    TavPostProcessingDockTestAccess::m_pSharpenPresetComboBoxValues(pp)[4] = second ? 1 : 2;
    TavPostProcessingDockTestAccess::m_pGrainAnalogRandomValue(pp) = 0.125f + k;
    TavPostProcessingDockTestAccess::m_pGrainFraktalRandomValue(pp) = 0.875f - k;
    TavPostProcessingDockTestAccess::m_fRadarActualX(pp) = 0.25f + k;
    TavPostProcessingDockTestAccess::m_iRadarMode(pp) = second ? 1 : 2;
    if (CStencilPainter *painter = pp->StencilPainter()) {
        // The first set offers two stencils and the second only one. Without clearing, stencil 1
        // of the first set could survive the second call, and the count checked after loading
        // would no longer show that the project brought it back.
        painter->Clear();
        painter->SetStencilData(0, Stencil(0.25, 0.5 + k, 0.03125f, 0.5f, 0.75, 0.125, second));
        if (!second)
            painter->SetStencilData(1, Stencil(0.5, 0.25, 0.015625f, 0.75f, 0.375, 0.625, true));
    }

    TavOperatorDockWidget *op = w.Parts().pOperatorDock;
    TavOperatorDockTestAccess::m_pSigmoidSlider(op)->SetValueF(0.25f + k);
    // Switches are on in the saved set and off in the second, so finding them on after loading
    // means that the load turned them on.
    TavOperatorDockTestAccess::m_pDepthmapInvertButton(op)->setChecked(!second);
    TavOperatorDockTestAccess::m_DeGhost(op).pGroupBox->setChecked(!second);
    TavOperatorDockTestAccess::m_DeGhost(op).pBlendSlider->SetValueF(0.625f - k);

    TavExposureDockWidget *ex = w.Parts().pExposureDock;
    // Index 2 exists only with at least three entries. ExpectValues has the same condition, so
    // with a shorter list the preset is neither set nor checked.
    if (ex->m_pWeightPresetComboBox->count() > 2)
        ex->m_pWeightPresetComboBox->setCurrentIndex(second ? 1 : 2);

    // Data() hands out a reference, so these assignments change the crop window's own data and not
    // a copy.
    SCropData &crop = w.Parts().pCropWindow->Data();
    crop.bCenterEnabled = !second;
    crop.fHelperRatio = 0.25f + k;
    crop.strText = second ? QStringLiteral("Zweiter") : QStringLiteral("Hafen");
}

// Checks for the first set of values, whatever was set since. Floats are compared exactly, without
// a tolerance, so a value that loses a single bit on its way through the file fails.
void ExpectValues(TavMainWindow &w, const std::vector<SStencilData> &stencils)
{
    TavPostProcessingDockWidget *pp = w.Parts().pPostProcessingDock;
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pGreyHueSlider(pp)->GetValueF(), 0.25f);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pGreyIntensitySlider(pp)->GetValueF(), 0.75f);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenCat2RadiusValues(pp)[3], 0.625f);
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pSharpenGeneralActiveValues(pp)[2]);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenPresetComboBoxValues(pp)[4], 2);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pGrainAnalogRandomValue(pp), 0.125f);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pGrainFraktalRandomValue(pp), 0.875f);
    if (CStencilPainter *painter = pp->StencilPainter()) {
        // A differing count leaves this function at once, which keeps the loop from asking the
        // painter for an index it does not have. The checks below are then skipped, while the
        // calling test goes on.
        ASSERT_EQ(painter->GetNumStencils(), stencils.size());
        for (unsigned i = 0; i < stencils.size(); ++i) {
            const SStencilData d = painter->GetStencilData(i);
            EXPECT_EQ(d.dSrcX, stencils[i].dSrcX) << i;
            EXPECT_EQ(d.dSrcY, stencils[i].dSrcY) << i;
            EXPECT_EQ(d.fRadius, stencils[i].fRadius) << i;
            EXPECT_EQ(d.fOpacity, stencils[i].fOpacity) << i;
            EXPECT_EQ(d.dDstX, stencils[i].dDstX) << i;
            EXPECT_EQ(d.dDstY, stencils[i].dDstY) << i;
            EXPECT_EQ(d.bFindBestMatch, stencils[i].bFindBestMatch) << i;
        }
    }
    TavOperatorDockWidget *op = w.Parts().pOperatorDock;
    EXPECT_EQ(TavOperatorDockTestAccess::m_pSigmoidSlider(op)->GetValueF(), 0.25f);
    EXPECT_TRUE(TavOperatorDockTestAccess::m_pDepthmapInvertButton(op)->isChecked());
    EXPECT_TRUE(TavOperatorDockTestAccess::m_DeGhost(op).pGroupBox->isChecked());
    EXPECT_EQ(TavOperatorDockTestAccess::m_DeGhost(op).pBlendSlider->GetValueF(), 0.625f);
    TavExposureDockWidget *ex = w.Parts().pExposureDock;
    if (ex->m_pWeightPresetComboBox->count() > 2) {
        EXPECT_EQ(ex->m_pWeightPresetComboBox->currentIndex(), 2);
    }
    const SCropData &crop = w.Parts().pCropWindow->Data();
    EXPECT_TRUE(crop.bCenterEnabled);
    EXPECT_EQ(crop.fHelperRatio, 0.25f);
    EXPECT_EQ(crop.strText, QStringLiteral("Hafen"));
}

} // namespace

TEST(ProjectFileBytes, SavedProjectIsTheFileThisProgramAlwaysWrote)
{
    // Every message box is answered with true through the hook, so none waits for a user. The hook
    // returned here is put back at the very end.
    const auto previousHook = TavMessageBox::SetAnswerHook([](const TavMessageBox &) { return true; });
    QTemporaryDir dir(QDir::homePath() + "/projectstateXXXXXX");
    ASSERT_TRUE(dir.isValid());
    const QString picture = WritePicture(dir.path(), 96, 64);
    const QString project = dir.path() + "/Hafen.torvaleProject";
    {
        // The window lives in an inner block so that it is destroyed while the answer hook is
        // still set and the scratch folder still exists.
        TavMainWindow window(-1, QString(), "Linux");
        Quiet quiet;
        TavMainWindowTestAccess::loadImage(window, picture, true);
        ASSERT_NE(window.Document().ExposureSeries(), nullptr);
        ASSERT_NE(window.Parts().pPostProcessingDock, nullptr);
        ASSERT_NE(window.Parts().pOperatorDock, nullptr);
        ASSERT_NE(window.Parts().pExposureDock, nullptr);
        SetValues(window, false);
        // The stencils as the painter holds them (it keeps only valid ones).
        std::vector<SStencilData> stencils;
        if (CStencilPainter *painter = window.Parts().pPostProcessingDock->StencilPainter())
            for (unsigned i = 0; i < painter->GetNumStencils(); ++i)
                stencils.push_back(painter->GetStencilData(i));
        // With no stencils the loop in ExpectValues would compare nothing and pass. This also
        // reports a dock without a painter, since the list then stays empty.
        EXPECT_FALSE(stencils.empty());
        window.Parts().pSaveProjectAction->setEnabled(true);
        // saveProjectFile takes no path, so the target is set on the window first; the bytes are
        // read back from the same place.
        TavMainWindowTestAccess::m_sProjectPath(window) = project;
        ASSERT_TRUE(window.Document().saveProjectFile());

        QByteArray saved = Bytes(project);
        ASSERT_FALSE(saved.isEmpty());
        // The folder's name ends in random characters and differs on each run. Only the copy in
        // memory is changed: the file on disk keeps the real path, and that is the one loaded
        // below.
        saved.replace(dir.path().toUtf8(), "@DIR@");
        const QString fixture = QStringLiteral(MP_PROJECTSTATE_FIXTURES) + "/Hafen.torvaleProject";
#ifdef MP_WRITE_PROJECTSTATE_FIXTURE
        // The fixture writer (its own target, never run by ctest) stores what
        // this program writes now; the test itself only ever compares.
        {
            QFile out(fixture);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            ASSERT_EQ(out.write(saved), saved.size());
            // QFile buffers its writes, so a full count from write() does not yet mean the data
            // reached the file; a failure can still show up in the flush.
            ASSERT_TRUE(out.flush());
        }
#else
        // Compares the whole file as bytes, so the order of the keys, the formatting of numbers
        // and the line ends count as much as the values.
        EXPECT_EQ(saved, Bytes(fixture));
#endif

        // Other values in every control, then every participant reads the
        // stored project: each control has its saved value back.
        SetValues(window, true);
        {
            // This is the project just saved, not the fixture. Each participant's LoadProject is
            // called directly, without openProject. The grey hue, for example, was saved as 0.25,
            // stands at 0.375 now and must read 0.25 again.
            QSettings settings(project, QSettings::IniFormat);
            const QString data = dir.path() + "/Hafen.torvaledata";
            window.Parts().pPostProcessingDock->LoadProject(settings, data);
            window.Parts().pOperatorDock->LoadProject(settings, data);
            window.Parts().pExposureDock->LoadProject(settings, data);
            // SetValues changes nothing in this dock; its loaded state is looked at only through
            // the filter buttons further down.
            window.Parts().pPresetsDock->LoadProject(settings, data);
            if (window.Parts().pCropWindow)
                window.Parts().pCropWindow->LoadProject(settings, data);
        }
        ExpectValues(window, stencils);
#if __has_include("spostprocessingdockproject.h")
        // The file written before the records existed reads into the records
        // the controls now hold.
        if (!kWritesFixture) {
            const QSettings stored(fixture, QSettings::IniFormat);
            QTemporaryDir scratch;
            // The records go to a scratch file of their own, so the saved project stays as it was.
            // Reading through the same QSettings object sees these writes at once, without a sync.
            QSettings now(scratch.filePath("now.ini"), QSettings::IniFormat);
            window.Parts().pPostProcessingDock->ToProjectState().Write(now);
            window.Parts().pOperatorDock->ToProjectState().Write(now);
            window.Parts().pExposureDock->ToProjectState().Write(now);
            window.Parts().pPresetsDock->ToProjectState().Write(now);
            EXPECT_TRUE(SPostProcessingDockProject::Read(stored) == SPostProcessingDockProject::Read(now));
            EXPECT_TRUE(SOperatorDockProject::Read(stored) == SOperatorDockProject::Read(now));
            EXPECT_TRUE(SExposureDockProject::Read(stored) == SExposureDockProject::Read(now));
            // The presets dock takes its selection and scroll positions when
            // its tiles are shown; its filter buttons at once.
            const SPresetsDockProject presetsStored = SPresetsDockProject::Read(stored);
            const SPresetsDockProject presetsNow = SPresetsDockProject::Read(now);
            for (int i = 0; i < SPresetsDockProject::kCategoryCount; ++i)
                EXPECT_EQ(presetsStored.abFilterButtons[i], presetsNow.abFilterButtons[i]) << i;
            // Two records without any stencils would also be equal, so the count shows that the
            // fixture really holds them.
            EXPECT_EQ(SPostProcessingDockProject::Read(stored).vecStencils.size(), stencils.size());
            // No header is written to the scratch settings, so its fields are checked against
            // fixed values instead. A newly written fixture has to carry the same ones.
            const SProjectHeader header = SProjectHeader::Read(stored);
            EXPECT_EQ(header.iVersion, 101);
            EXPECT_EQ(header.iSaveMode, 8);
            EXPECT_TRUE(header.bPostProcessing);
            EXPECT_FALSE(header.bIsActualProjectUndo);
        }
#endif
    }
    TavMessageBox::SetAnswerHook(previousHook);
}
