// The RAW adjustment panel: built from the group lists and tables, its
// activation by picture size, the value flow between controls and the
// record, group defaults, group selection and the custom controls.
#include "raw/crawmodulecheckbox.h"
#include "raw/crawmodulecolorpicker.h"
#include "raw/crawmodulecontrolspacer.h"
#include "raw/crawmodulegridcontrol.h"
#include "raw/crawmodulegroup.h"
#include "raw/crawmodulerotatepicker.h"
#include "raw/crawmoduleslider.h"
#include "raw/crawmodulespinbox.h"
#include "rawmodule_panel_fixture.h"
#include "mainwindow/tavmainwindow.h"

#include "exposureseries/exposureseries.h"
#include "gui_pushbutton.h"

#include <gtest/gtest.h>

#include <QShortcut>
#include <QSignalSpy>
#include "tavmainwindow_testaccess.h"

namespace {

using D = SRawModuleData;
using G = CRawModuleGroupData;
using M = CRawModuleContentManagement;

template <class T>
T *Find(CRawModuleControls *panel, G::EItem item)
{
    return static_cast<T *>(panel->FindControlPrivate(item));
}

} // namespace

TEST_F(RawPanelTest, BuildsTenGroupsWithTheirGapsAndEveryControl)
{
    Build();
    CRawModuleControls *p = Panel();
    ASSERT_EQ(p->m_vpGroups.size(), 10);
    ASSERT_EQ(p->m_vpGroupGaps.size(), 10);
    ASSERT_EQ(p->m_vpGroupDefaultButtons.size(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(p->m_vpGroups[i]->m_iGroup, i);
        EXPECT_EQ(p->m_vpGroupGaps[i]->height(), i == 0 ? 0 : (i == 9 ? 16 : 6)) << i;
        EXPECT_EQ(p->m_vpGroups[i]->width(), 404);
    }
    EXPECT_EQ(p->width(), 440);
    // The rotation slider and the three factor boxes come from the pickers.
    EXPECT_EQ(p->m_vpSliders.size(), 75);
    EXPECT_EQ(p->m_vpSpinBoxes.size(), 3);
    EXPECT_EQ(p->m_vpCheckBoxes.size(), 2);
    EXPECT_EQ(p->m_vpCustomControls.size(), 3);
    EXPECT_EQ(p->m_vpSpacers.size(), 23); // every spacer entry is followed by a control
    EXPECT_EQ(M::vAVAILABLE_ITEMS.size(), 83);
    EXPECT_EQ(M::vAVAILABLE_FLOAT_VALUES.size(), 78);
    EXPECT_EQ(M::vAVAILABLE_BOOL_VALUES.size(), 2);
    EXPECT_EQ(M::vAVAILABLE_GROUPS.size(), 10);
    // Each control of group 2 lies in that group; sliders carry the group's tooltip form.
    auto *cr = Find<CRawModuleSlider>(p, G::eITEM_COLORBALANCE_CR);
    ASSERT_NE(cr, nullptr);
    EXPECT_EQ(cr->m_iGroup, 2);
    EXPECT_EQ(cr->toolTip(), "<H3><p>tooltip Raw Adjust Window Farbbalance CyanRot</p></H3><p></p>");
    EXPECT_EQ(Find<CRawModuleCheckBox>(p, G::eITEM_DISTORTION_AUTOFIT)->text(), "Automatisch einpassen");
    EXPECT_EQ(Find<CRawModuleSlider>(p, G::eITEM_DISTORTION_ROTATE)->m_iGroup, 7);
    EXPECT_EQ(Find<CRawModuleSpinBox>(p, G::eITEM_WHITEBALANCE_GREEN)->m_iGroup, 0);
    // The default record is the described defaults.
    EXPECT_TRUE(p->m_DefaultData.GetValue(D::eDISTORTION_AUTOFIT));
    EXPECT_FLOAT_EQ(p->m_DefaultData.GetValue(D::eDENOISE_QUALITY), 2.0f / 9.0f);
}

TEST_F(RawPanelTest, IdsAreConsecutiveAndSpacersCollectTheirRun)
{
    Build();
    CRawModuleControls *p = Panel();
    // Group 1: "5 s15 6 s15 7 8 9 10 11 s15 12".
    const int s6 = Find<CRawModuleSlider>(p, G::eITEM_DENOISE_NOISE)->m_iId;
    const int s5 = Find<CRawModuleSlider>(p, G::eITEM_DENOISE_QUALITY)->m_iId;
    QVector<CRawModuleControlSpacer *> spacers;
    for (CRawModuleControlSpacer *s : p->m_vpSpacers)
        if (s->m_iGroup == 1)
            spacers << s;
    ASSERT_EQ(spacers.size(), 3);
    CRawModuleControlSpacer *first = spacers[0];
    CRawModuleControlSpacer *second = spacers[1];
    // A spacer is made when the control after it is placed, so it takes the
    // id after that control's.
    EXPECT_EQ(s6, s5 + 1);
    EXPECT_EQ(first->m_iId, s6 + 1);
    ASSERT_EQ(first->m_vControlIds.size(), 1);
    EXPECT_EQ(first->m_vControlIds[0], s6);
    ASSERT_EQ(second->m_vControlIds.size(), 5);
    EXPECT_EQ(second->m_vControlIds[0], second->m_iId - 1);
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(second->m_vControlIds[i], second->m_iId + i);
    EXPECT_EQ(first->height(), 15);
    // The lookup by id finds controls, not spacers.
    EXPECT_EQ(p->FindControlPrivate(s6), p->FindControlPrivate(G::eITEM_DENOISE_NOISE));
    EXPECT_EQ(p->FindControlPrivate(first->m_iId), nullptr);
    EXPECT_EQ(p->FindControlPrivate(-5), nullptr);
    EXPECT_EQ(p->FindControlPrivate(static_cast<G::EItem>(83)), nullptr);
}

TEST_F(RawPanelTest, WithoutAPictureOnlyControlsWithoutAMinimumSizeAreActive)
{
    Build();
    CRawModuleControls *p = Panel();
    for (CRawModuleSlider *s : p->m_vpSliders)
        EXPECT_EQ(s->m_bActive, s->GetDesc().m_iMinImageSize <= 0) << s->GetDesc().m_strCaption.toStdString();
    EXPECT_FALSE(M::sIsGroupActive(4)); // every detail control needs a picture
    EXPECT_TRUE(M::sIsGroupActive(1));  // the hot pixel slider does not
    EXPECT_TRUE(M::sIsValueActive(D::eDENOISE_HOTPIXEL));
    EXPECT_FALSE(M::sIsValueActive(D::eDENOISE_BANDING));
    // A spacer before a run with an inactive control is not needed.
    for (CRawModuleControlSpacer *s : p->m_vpSpacers)
        if (s->m_iGroup == 1 && s->m_vControlIds.size() == 5) {
            EXPECT_FALSE(s->m_bActive);
        }

    window->show();
    p->Update(true);
    EXPECT_FALSE(p->m_vpGroups[4]->isVisible());
    EXPECT_FALSE(p->m_vpGroupGaps[4]->isVisible());
    EXPECT_TRUE(p->m_vpGroups[1]->isVisible());
    // Opening a group never shows an inactive control.
    p->m_vpGroups[1]->Collapse(true);
    EXPECT_TRUE(Find<CRawModuleSlider>(p, G::eITEM_DENOISE_HOTPIXEL)->isVisible());
    EXPECT_FALSE(Find<CRawModuleSlider>(p, G::eITEM_DENOISE_BANDING)->isVisible());
}

TEST_F(RawPanelTest, PictureSizeDecidesAtTheMinimum)
{
    TavMainWindow main(-1, QString(), "Linux");
    CExposureSeries *saved = main.Document().ExposureSeries();
    CExposureSeries series(CExposureSeries::eBatchSeries);
    TavMainWindowTestAccess::m_pExposureSeries(main) = &series;
    Build();
    CRawModuleControls *p = Panel();
    const struct {
        unsigned w, h;
        bool banding, clarity, microdetail;
    } cases[] = {{499, 4000, false, false, true}, {4000, 500, true, true, true}, {40, 30, false, false, false}};
    for (const auto &c : cases) {
        series.m_uiWidth = c.w;
        series.m_uiHeight = c.h;
        p->Init();
        EXPECT_EQ(Find<CRawModuleSlider>(p, G::eITEM_DENOISE_BANDING)->m_bActive, c.banding) << c.w;
        EXPECT_EQ(Find<CRawModuleSlider>(p, G::eITEM_DETAIL_CLARITY)->m_bActive, c.clarity) << c.w;
        EXPECT_EQ(Find<CRawModuleSlider>(p, G::eITEM_DETAIL_MICRODETAIL)->m_bActive, c.microdetail) << c.w;
        EXPECT_EQ(M::sIsGroupActive(4), c.microdetail) << c.w;
        EXPECT_EQ(M::sIsValueActive(D::eDENOISE_BANDING), c.banding);
    }
    window.reset();
    TavMainWindowTestAccess::m_pExposureSeries(main) = saved;
}

TEST_F(RawPanelTest, ASliderReleaseWritesTheRecordOnceAndARefreshIsSilent)
{
    Build();
    CRawModuleControls *p = Panel();
    window->show();
    window->GetData().CopySettings(p->m_DefaultData);
    p->Update(true);
    QSignalSpy updates(p, &CRawModuleControls::SigUpdate);
    auto *gamma = Find<CRawModuleSlider>(p, G::eITEM_EXPOSE_GAMMA);
    gamma->SetValue(50, false); // -100..100: 50 is relative 0.75
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates[0][0].toUInt(), 7u);
    EXPECT_FLOAT_EQ(window->GetData().GetValue(D::eEXPOSE_GAMMA), 0.75f);
    // The window answers with a refresh, which emits nothing.
    EXPECT_TRUE(p->IsGroupModified(3));
    updates.clear();
    window->GetData().SetValue(D::eFX_SEPIA, 0.3f);
    p->Update(true);
    EXPECT_EQ(updates.count(), 0);
    EXPECT_EQ(Find<CRawModuleSlider>(p, G::eITEM_FX_SEPIA)->GetValueFloat(), 0.3f);
    EXPECT_TRUE(p->IsGroupModified(8));
    EXPECT_TRUE(p->m_vpGroupDefaultButtons[8]->isEnabled());
    EXPECT_FALSE(p->m_vpGroupDefaultButtons[2]->isEnabled());
    // A value between two slider steps is shown on the nearest step and
    // written back rounded by the next change of any control.
    window->GetData().SetValue(D::eFX_AURA, 0.333f);
    p->Update(true);
    Find<CRawModuleCheckBox>(p, G::eITEM_PANORAMA_MODE)->SetValue(true, false);
    EXPECT_FLOAT_EQ(window->GetData().GetValue(D::eFX_AURA), 0.33f);
    EXPECT_TRUE(window->GetData().GetValue(D::ePANORAMA_MODE));
    // A hidden panel does not refresh.
    window->hide();
    window->GetData().SetValue(D::eFX_SEPIA, 0.9f);
    p->Update(true);
    EXPECT_EQ(Find<CRawModuleSlider>(p, G::eITEM_FX_SEPIA)->GetValueFloat(), 0.3f);
}

TEST_F(RawPanelTest, GroupDefaultsAskAndResetOnlyTheirGroup)
{
    Build();
    CRawModuleControls *p = Panel();
    window->show();
    D &data = window->GetData();
    data.CopySettings(p->m_DefaultData);
    data.SetValue(D::eEXPOSE_CONTRAST, 0.9f);
    data.SetValue(D::eFX_SEPIA, 0.4f);
    p->Update(true);
    QSignalSpy updates(p, &CRawModuleControls::SigUpdate);
    host.answer = false;
    p->m_vpGroupDefaultButtons[3]->click();
    ASSERT_EQ(host.asked.size(), 1);
    EXPECT_EQ(host.asked[0].toStdString(),
              "Bereich zurücksetzen|Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt "
              "werden?|Ja|Nein");
    EXPECT_EQ(updates.count(), 0);
    EXPECT_FLOAT_EQ(data.GetValue(D::eEXPOSE_CONTRAST), 0.9f);

    host.answer = true;
    p->m_vpGroupDefaultButtons[3]->click();
    EXPECT_EQ(updates.count(), 1);
    EXPECT_FLOAT_EQ(data.GetValue(D::eEXPOSE_CONTRAST), 0.5f);
    EXPECT_FLOAT_EQ(data.GetValue(D::eFX_SEPIA), 0.4f); // another group
    p->Update(true);
    EXPECT_FALSE(p->IsGroupModified(3));
    EXPECT_FALSE(p->m_vpGroupDefaultButtons[3]->isEnabled());
    EXPECT_TRUE(p->IsGroupModified(8));
    // An id outside the groups asks nothing.
    p->OnGroupDefaults(10);
    EXPECT_EQ(host.asked.size(), 2);
}

TEST_F(RawPanelTest, SelectingOneGroupAndThenAllGroups)
{
    Build();
    CRawModuleControls *p = Panel();
    window->show();
    window->GetData().CopySettings(p->m_DefaultData);
    window->GetData().SetValue(D::eFX_GRAIN, 0.5f);
    p->Update(true);
    QSignalSpy updates(p, &CRawModuleControls::SigUpdate);
    p->OnGroupSelected(8);
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates[0][0].toUInt(), 4u);
    p->Update(true);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(p->m_vpGroups[i]->isVisible(), i == 8) << i;
        EXPECT_FALSE(p->m_vpGroupGaps[i]->isVisible());
    }
    EXPECT_TRUE(p->m_vpGroups[8]->IsOpened()); // forbidden to collapse: open
    // A group that is not active stays hidden even when selected.
    p->OnGroupSelected(4);
    p->Update(true);
    EXPECT_FALSE(p->m_vpGroups[4]->isVisible());
    // All groups: the active ones return, the modified one opens.
    p->OnGroupSelected(-1);
    p->Update(true);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(p->m_vpGroups[i]->isVisible(), i != 4) << i;
        if (i != 4) {
            EXPECT_EQ(p->m_vpGroups[i]->IsOpened(), i == 8) << i;
        }
    }
}

TEST_F(RawPanelTest, ColourPickerSetsPicksAndResets)
{
    Build();
    CRawModuleControls *p = Panel();
    window->show();
    window->GetData().CopySettings(p->m_DefaultData);
    p->SetResetValues();
    p->Update(true);
    auto *picker = Find<CRawModuleColorPicker>(p, G::eITEM_COLOR_PICKER);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->m_Color, QColor(255, 255, 255));
    EXPECT_FALSE(picker->m_pResetButton->isEnabled());

    QSignalSpy pickerUpdates(picker, &CRawModuleColorPicker::SigControlUpdate);
    emit p->SigSetColor(QColor(200, 100, 50));
    EXPECT_EQ(pickerUpdates.count(), 1);
    EXPECT_FLOAT_EQ(window->GetData().GetValue(D::eWHITEBALANCE_RED), 200.0f / 255.0f);
    EXPECT_FLOAT_EQ(window->GetData().GetValue(D::eWHITEBALANCE_BLUE), 50.0f / 255.0f);
    EXPECT_EQ(picker->m_Color, QColor(200, 100, 50)); // the refresh that followed
    EXPECT_TRUE(picker->m_pResetButton->isEnabled());
    // The same colour again still reports once.
    emit p->SigSetColor(QColor(200, 100, 50));
    EXPECT_EQ(pickerUpdates.count(), 2);

    picker->m_pResetButton->click();
    EXPECT_FLOAT_EQ(window->GetData().GetValue(D::eWHITEBALANCE_RED), 1.0f);
    EXPECT_FALSE(picker->m_pResetButton->isEnabled());

    // The pipette: the user's click starts a pick and enables Escape; the
    // panel's calls only bring the button in line.
    QSignalSpy picks(p, &CRawModuleControls::SigPickColor);
    picker->m_pPickButton->click();
    ASSERT_EQ(picks.count(), 1);
    EXPECT_TRUE(picks[0][0].toBool());
    EXPECT_TRUE(p->m_pAbortShortcut->isEnabled());
    p->OnPickColor(false); // the preview ends the pick
    EXPECT_FALSE(picker->m_pPickButton->isChecked());
    EXPECT_FALSE(p->m_pAbortShortcut->isEnabled());
    QSignalSpy own(picker, &CRawModuleColorPicker::SigPickColor);
    emit p->SigPickColor(true);
    EXPECT_TRUE(picker->m_pPickButton->isChecked());
    EXPECT_EQ(own.count(), 0);
}

TEST_F(RawPanelTest, RotatePickerAndGrid)
{
    const struct {
        int w, h, thickness;
    } screens[] = {{2560, 1440, 3}, {1920, 1200, 1}, {1440, 2560, 1}, {1921, 1081, 3}, {0, 0, 1}};
    for (const auto &s : screens)
        EXPECT_EQ(CRawModuleRotatePicker::LineThicknessFor(QSize(s.w, s.h)), s.thickness) << s.w << "x" << s.h;

    Build();
    CRawModuleControls *p = Panel();
    window->show();
    auto *rotate = Find<CRawModuleRotatePicker>(p, G::eITEM_ROTATE_PICKER);
    ASSERT_NE(rotate, nullptr);
    EXPECT_TRUE(p->IsRotateValidSpanEnabled());
    emit p->SigSetRotate(600); // displayed units, -1200..1200
    EXPECT_FLOAT_EQ(window->GetData().GetValue(D::eDISTORTION_ROTATE), 0.75f);
    emit p->SigSetRotate(5000); // clamped by the slider
    EXPECT_FLOAT_EQ(window->GetData().GetValue(D::eDISTORTION_ROTATE), 1.0f);
    rotate->m_pCircleButton->click(); // was checked by the refresh
    EXPECT_FALSE(p->IsRotateValidSpanEnabled());

    auto *grid = Find<CRawModuleGridControl>(p, G::eITEM_GRID_CONTROL);
    ASSERT_NE(grid, nullptr);
    EXPECT_FALSE(p->IsGridEnabled());
    grid->m_pGridButton->click();
    EXPECT_TRUE(grid->m_bGridEnabled);
    EXPECT_FALSE(p->IsGridEnabled()); // its group is closed
    p->m_vpGroups[7]->Collapse(true);
    EXPECT_TRUE(p->IsGridEnabled());
    EXPECT_FLOAT_EQ(p->GetGridSizeRel(), 0.5f);
    grid->m_pGridButton->click();
    p->Update(true);
    EXPECT_FALSE(grid->m_pSizeSlider->IsEnabled());
    EXPECT_FLOAT_EQ(grid->m_fGridSizeRel, 0.5f); // the value stays
    p->Init();                                   // a new opening switches the grid off and the circle on
    EXPECT_TRUE(p->IsRotateValidSpanEnabled());
    EXPECT_FALSE(grid->m_bGridEnabled);

    // The line width follows the default screen at each opening.
    QSize (*saved)() = CRawModuleRotatePicker::s_pScreenSize;
    CRawModuleRotatePicker::s_pScreenSize = [] { return QSize(2560, 1440); };
    p->Init();
    EXPECT_EQ(p->GetRotateLineThickness(), 3);
    CRawModuleRotatePicker::s_pScreenSize = [] { return QSize(1920, 1200); };
    p->Init();
    EXPECT_EQ(p->GetRotateLineThickness(), 1);
    CRawModuleRotatePicker::s_pScreenSize = saved;
}
