// The dock's share of a saved project (group "PostProcessingDock") and the
// magnifier section's open state in "collapsibles.ini". The project's keys
// are read and written by SPostProcessingDockProject; here the controls fill
// that record and take it back.
//
// Setting a button with setChecked or a slider with SetValueF runs none of
// their handlers; the follow-up calls after each group refresh the panels.
// Only the catalogue's category filter buttons are clicked, because the
// filtering is their click handling.
#include "tavpostprocessingdockwidget.h"
#include "helper/helper_regularfile.h"
#include "postprocessing/panels/cfilmtypepanel.h"
#include "postprocessing/panels/cgrainpanel.h"
#include "postprocessing/panels/cgreypanel.h"
#include "postprocessing/panels/coptimizerpanel.h"
#include "postprocessing/panels/cpainterspanel.h"
#include "postprocessing/panels/clighteffectpanel.h"
#include "postprocessing/panels/cradarpanel.h"
#include "postprocessing/panels/csharpenpanel.h"
#include "postprocessing/panels/cstructurepanel.h"
#include "postprocessing/panels/panelprojectfields.h"
#include "mp_log.h"
#include "postprocessing/inifile.h"

#include "MP_calc.h"
#include "tools/cstencilpainter.h"
#include "gui_combobox.h"
#include "tavcollapsible.h"
#include "mainwindow/tavmainwindowaccess.h"
#include "presets/tavpresetsdockwidget.h"
#include "tavslider.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>

#include <algorithm>
#include <cstddef>
#include <cmath>
#include <cstdio>

namespace {

// The slash makes this a group for QSettings: Key("Radar") gives "PostProcessingDock/Radar", the
// entry Radar in the section PostProcessingDock.
const char *const kGroup = "PostProcessingDock/";

QString Key(const char *name) { return QString::fromLatin1(kGroup) + QString::fromLatin1(name); }

} // namespace

CStencilPainter *TavPostProcessingDockWidget::StencilPainter() const
{
    // A painter set for the project goes before the one of the main window. The result is null if
    // neither exists, so callers have to check it.
    if (m_pProjectStencilPainter)
        return m_pProjectStencilPainter;
    return MainWindow() ? MainWindow()->Parts().pStencilPainter : nullptr;
}

// --- collapsibles.ini ----------------------------------------------------------

void TavPostProcessingDockWidget::CollapsiblesToSettings()
{
    // Without the section or a user folder nothing is written; the reading side has the same
    // condition.
    if (!m_pRadar->Collapsible() || m_strInitialUserPath.isEmpty())
        return;
    // A failed write is only logged. The section keeps its state for this session.
    if (!IniFile::Write(CollapsiblesFile(), {{Key("Radar"), m_pRadar->Collapsible()->IsOpened()}}, true))
        qCWarning(lcGui, "Cannot write %s", qPrintable(CollapsiblesFile()));
}

void TavPostProcessingDockWidget::CollapsiblesFromSettings()
{
    if (!m_pRadar->Collapsible() || m_strInitialUserPath.isEmpty())
        return;
    const QSettings ini(Helper::SettingsPath(CollapsiblesFile()), QSettings::IniFormat);
    // An absent key leaves the section as it stands; it is not read as closed.
    if (ini.contains(Key("Radar")))
        m_pRadar->Collapsible()->Collapse(ini.value(Key("Radar"), QVariant()).toBool());
}

// --- project -------------------------------------------------------------------

namespace {

using D = TavPostProcessingDockWidget;
using R = SPostProcessingDockProject;

// The record has its own counts, separate from those of the panels. If one side is changed alone,
// the build stops here, before an array could be filled or read past its end.
static_assert(R::kSharpenCategories == CSharpenPanel::kSharpenCategories, "one count of sharpen categories");
static_assert(R::kStructureTypes == CStructurePanel::kStructureTypes, "one count of structure types");
static_assert(R::kOptimizerRows == COptimizerPanel::kOptimizerRows, "one count of optimizer rows");
static_assert(R::kMaxStencils == CStencilPainter::kMaxStencils, "the stencil count is bounded by the painter");

using PanelProjectFields::ApplyButton;
using PanelProjectFields::ButtonState;

} // namespace

// The controls' side of the record's fields; a member of the dock, so its
// tables may name the private controls.
struct TavPostProcessingDockWidget::SProjectFields {
    static QPushButton *const D::*const kFilterButtons[R::kFilterButtons];
};

// The position in this table is the position in aoFilterButtons, for saving as well as loading.
// Index 2, for example, is the exposure button. Changing the order on this side alone would give
// each moved button the stored state of another.
QPushButton *const D::*const D::SProjectFields::kFilterButtons[R::kFilterButtons] = {
    &D::m_pFilterEnhanceButton,  &D::m_pFilterGeometryButton, &D::m_pFilterExposureButton,
    &D::m_pFilterColorizeButton, &D::m_pFilterSmoothButton,   &D::m_pFilterArtisticButton,
};

void TavPostProcessingDockWidget::SaveProject(QSettings &s, const QString &dataFolder) const
{
    (void)dataFolder;
    // Saving and loading both go through the record: the controls fill it and it writes the keys,
    // or it reads the keys and ApplyProjectState hands it to the controls.
    ToProjectState().Write(s);
}

void TavPostProcessingDockWidget::LoadProject(QSettings &s, const QString &dataFolder)
{
    (void)dataFolder;
    ApplyProjectState(SPostProcessingDockProject::Read(s));
}

SPostProcessingDockProject TavPostProcessingDockWidget::ToProjectState() const
{
    R r;
    // A section that does not exist is recorded as closed.
    r.bToneMappingOpen = m_pTonemappingCollapsible && m_pTonemappingCollapsible->IsOpened();
    r.bFilterOpen = m_pFilterCollapsible && m_pFilterCollapsible->IsOpened();
    m_pRadar->ToProjectState(r);

    // The table holds pointers to members, so each one needs this dock to become a button.
    for (int i = 0; i < R::kFilterButtons; ++i)
        r.aoFilterButtons[i] = ButtonState(this->*SProjectFields::kFilterButtons[i]);
    r.oMaskButton = ButtonState(m_pFilterMaskButton);
    r.oPanoramaButton = ButtonState(m_pFilterPanoramaButton);
    r.bPanoramaMode = m_pPanoramaModeCheckBox && m_pPanoramaModeCheckBox->isChecked();
    r.oRadiusDisplay = ButtonState(m_pRadiusDisplayButton);

    m_pGrey->ToProjectState(r);
    m_pFilmType->ToProjectState(r);
    m_pLightEffect->ToProjectState(r);

    const CStencilPainter *painter = StencilPainter();
    // Without a painter the count is 0 and the record's stencil list stays empty.
    const unsigned n = painter ? painter->GetNumStencils() : 0u;
    for (unsigned i = 0; i < n; ++i)
        r.vecStencils.push_back(painter->GetStencilData(i));

    m_pSharpen->ToProjectState(r);

    m_pGrain->ToProjectState(r);

    m_pStructure->ToProjectState(r);

    m_pOptimizer->ToProjectState(r);

    m_pPainters->ToProjectState(r);

    return r;
}

void TavPostProcessingDockWidget::ApplyProjectState(const SPostProcessingDockProject &r)
{
    // 1. Sections.
    if (m_pTonemappingCollapsible)
        m_pTonemappingCollapsible->Collapse(r.bToneMappingOpen);
    if (m_pFilterCollapsible)
        m_pFilterCollapsible->Collapse(r.bFilterOpen);

    // 2. Category filter buttons. The fresh state has Enhance .. Mask checked,
    // so one click turns a stored false off; an absent key counts as false.
    for (int i = 0; i < R::kFilterButtons; ++i) {
        // A click toggles, so the result depends on the button being checked beforehand: a stored
        // false turns a checked button off, but would turn an unchecked one on. A stored true
        // needs no click.
        QPushButton *b = this->*SProjectFields::kFilterButtons[i];
        if (b && !r.aoFilterButtons[i].value_or(false))
            b->click();
    }
    // Unlike the six buttons above, an absent key leaves the mask button alone. Only a stored
    // false clicks it.
    if (m_pFilterMaskButton && r.oMaskButton && !*r.oMaskButton)
        m_pFilterMaskButton->click();
    if (m_pFilterPanoramaButton) {
        // Unchecked first without running its handler, so that the click below surely ends in the
        // checked state and does the filtering on the way.
        m_pFilterPanoramaButton->setChecked(false);
        if (r.oPanoramaButton.value_or(false))
            m_pFilterPanoramaButton->click();
    }

    // 3. Panorama and radius-display modes.
    if (m_pPanoramaModeCheckBox) {
        m_pPanoramaModeCheckBox->setChecked(false);
        if (r.bPanoramaMode)
            m_pPanoramaModeCheckBox->setChecked(true);
        // The library is told the mode directly, whether or not the box changed, because setting
        // the box runs no handler. The value is read from the box after it has its final state.
        MP_UI_SetPanoramaMode(m_pPanoramaModeCheckBox->isChecked() ? 1 : 0);
    }
    if (m_pRadiusDisplayButton) {
        m_pRadiusDisplayButton->setChecked(false);
        if (r.oRadiusDisplay.value_or(false))
            m_pRadiusDisplayButton->setChecked(true);
        // As with the panorama mode: the button is brought to its stored state, then the library
        // gets that state as 1 or 0.
        MP_UI_SetRadiusDisplayMode(m_pRadiusDisplayButton->isChecked() ? 1 : 0);
    }

    m_pGrey->ApplyProjectState(r);

    m_pFilmType->ApplyProjectState(r);

    m_pLightEffect->ApplyProjectState(r);

    // Modes.
    ApplyButton(r.oExpertMode, m_pExpertModeButton);
    ApplyButton(r.oFinishMode, m_pFinishModeButton);
    // Must follow both buttons, since it arranges the dock by the modes they stand for.
    SetupDockWidgetByMode();

    // Stencils (bounded by the reader).
    if (CStencilPainter *painter = StencilPainter()) {
        // Cleared first, so that a project with fewer stencils does not keep some of the previous
        // ones. A project without stencils leaves the painter empty.
        painter->Clear();
        // The second bound keeps the index below the painter's limit even if a record was filled
        // by something other than the reader.
        for (std::size_t i = 0; i < r.vecStencils.size() && i < CStencilPainter::kMaxStencils; ++i)
            painter->SetStencilData(static_cast<unsigned>(i), r.vecStencils[i]);
    }

    m_pSharpen->ApplyProjectState(r);

    m_pGrain->ApplyProjectState(r);

    m_pStructure->ApplyProjectState(r);

    m_pPainters->ApplyProjectState(r);
}
