// The value controls: the active flag that keeps a control hidden, ids in
// creation order, and the spacer that shows only before an active run.
#include "raw/crawmodulecheckbox.h"
#include "raw/crawmodulecontrolspacer.h"
#include "raw/crawmoduleslider.h"
#include "raw/crawmodulespinbox.h"
#include "raw/crawmodulevaluecontainer.h"
#include "rawmodule_panel_fixture.h"

#include <gtest/gtest.h>

namespace {
using G = CRawModuleGroupData;
}

// The ids are compared with each other and not with fixed numbers, since the count runs on across
// control types and controls made before this test may have used some up.
TEST(RawModuleControl, StaysHiddenUntilActiveAndTakesTheNextIds)
{
    const CRawModuleValueContainer values;
    QWidget parent;
    // A Qt child counts as visible only while its parent is. With a hidden parent the checks for a
    // hidden control would pass for the wrong reason and the later EXPECT_TRUE would fail.
    parent.show();
    auto *slider = new CRawModuleSlider(&parent, 3, values.GetSliderDescs().GetDesc(0));
    auto *spin = new CRawModuleSpinBox(&parent, 0, values.GetSpinBoxDescs().GetDesc(0));
    auto *check = new CRawModuleCheckBox(&parent, 7, values.GetCheckBoxDescs().GetDesc(0));
    auto *spacer = new CRawModuleControlSpacer(nullptr, 7, SRawModuleSpacerDesc());
    EXPECT_EQ(spin->m_iId, slider->m_iId + 1);
    EXPECT_EQ(check->m_iId, spin->m_iId + 1);
    EXPECT_EQ(spacer->m_iId, check->m_iId + 1);
    EXPECT_EQ(slider->m_iGroup, 3);
    EXPECT_EQ(check->text(), "Automatisch einpassen");
    EXPECT_EQ(check->GetDesc().m_eItem, G::eITEM_DISTORTION_AUTOFIT);
    EXPECT_EQ(spacer->GetDesc().m_eItem, G::eITEM_SPACER);

    testing::internal::CaptureStdout();
    // The calls go through QWidget pointers, so they also prove that the override is reached by Qt
    // code that knows only the base class.
    for (QWidget *w : std::initializer_list<QWidget *>{slider, spin, check}) {
        w->setVisible(true);
        EXPECT_FALSE(w->isVisible());
    }
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("CRawModuleControl::setVisible() -> Hide control " + std::to_string(slider->m_iId) +
                       " since it's not active."),
              std::string::npos);
    // Setting the flag shows nothing by itself; it only lets the next setVisible() through.
    slider->m_bActive = true;
    slider->setVisible(true);
    EXPECT_TRUE(slider->isVisible());
    slider->setVisible(false);
    EXPECT_FALSE(slider->isVisible());
    // The spacer was made without a parent, so nothing else deletes it.
    delete spacer;
}

TEST_F(RawPanelTest, SpacerIsActiveOnlyBeforeAnActiveRun)
{
    Build();
    CRawModuleControls *p = Panel();
    // The spacers are locals with the panel as parent. They leave scope before the fixture is torn
    // down, so the panel does not delete them a second time.
    CRawModuleControlSpacer empty(p, 2, SRawModuleSpacerDesc());
    empty.SetActive();
    EXPECT_TRUE(empty.m_bActive);
    CRawModuleControlSpacer unknown(p, 2, SRawModuleSpacerDesc());
    // Ids that match no control are passed over and do not count as inactive.
    unknown.AddControl(-7);
    unknown.AddControl(1000000);
    unknown.SetActive();
    EXPECT_TRUE(unknown.m_bActive);

    CRawModuleControlSpacer run(p, 2, SRawModuleSpacerDesc());
    CRawModuleControlBase *controls[3] = {p->FindControlPrivate(G::eITEM_COLORBALANCE_CR),
                                          p->FindControlPrivate(G::eITEM_COLORBALANCE_MG),
                                          p->FindControlPrivate(G::eITEM_COLORBALANCE_YB)};
    for (CRawModuleControlBase *c : controls)
        run.AddControl(c->m_iId);
    run.SetActive();
    EXPECT_TRUE(run.m_bActive);
    // One inactive control in the middle of the run is enough to switch the spacer off.
    controls[1]->m_bActive = false;
    testing::internal::CaptureStdout();
    run.SetActive();
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(run.m_bActive);
    EXPECT_NE(log.find("CRawModuleControlSpacer::SetActive -> Spacer " + std::to_string(run.m_iId) + " is not needed."),
              std::string::npos)
        << log;
}
