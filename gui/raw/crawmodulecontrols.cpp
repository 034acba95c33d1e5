/*
 * Builds the panel from the group and description tables and moves values between its widgets and
 * the record held by g_pRawModule. An edit reaches OnControlUpdated(), which writes differing
 * values to the record and emits SigUpdate; Update() carries the record back into the widgets and
 * refreshes the groups. Changes to which groups are shown or opened are kept as pending flags that
 * Update() consumes. Requests for picking, grid and rotation are relayed between the custom
 * controls and the panel's own signals.
 */
#include "crawmodulecontrols.h"
#include "mp_log.h"

#include "crawmodule.h"
#include "crawmodulecheckbox.h"
#include "crawmodulecolorpicker.h"
#include "crawmodulecontentmanagement.h"
#include "crawmodulecontrolspacer.h"
#include "crawmodulegridcontrol.h"
#include "crawmodulegroup.h"
#include "crawmodulerotatepicker.h"
#include "crawmoduleslider.h"
#include "crawmodulespinbox.h"
#include "crawmodulevaluecontainer.h"
#include "document/tavdocument.h"

#include "MP_calc.h"
#include "exposureseries/exposureseries.h"
#include "gui_kit.h"
#include "gui_pushbutton.h"
#include "helper/helper_types.h"

#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalMapper>
#include <QVBoxLayout>

#include <cstdio>

namespace {

// 0x01 | 0x02 | 0x04 gives 0x07: a changed value concerns the preview, the exposure strip and the
// panel itself.
const quint32 kUpdateAll = CRawModule::UpdatePreview | CRawModule::UpdateExposureStrip | CRawModule::UpdateControlPanel;

// QColor built from a QRgb ignores the alpha byte, so the mark is opaque whatever that byte holds.
QColor ModifiedColour() { return QColor(QRgb(MP_UI_GetSliderIsChangedColor())); }

// The spin box position of a relative value, as the slider maps it.
int SpinBoxPosition(const SRawModuleValueFloatDesc &desc, float relative) { return desc.GetDisplayValue(relative); }

} // namespace

QString RawModuleTooltip(const QString &text) { return "<H3><p>" + text + "</p></H3><p></p>"; }

QWidget *RawModuleBlank(QWidget *parent, int width, int height)
{
    auto *blank = new QWidget(parent);
    blank->setFixedSize(width, height);
    return blank;
}

GUI::CPushButton *RawModuleIconButton(QWidget *parent, const QString &icon, const QString &tooltip, bool checkable)
{
    auto *b = new GUI::CPushButton(parent, false);
    b->setFixedSize(22, 22);
    b->setFlat(true);
    b->setCheckable(checkable);
    b->setChecked(false);
    b->setIcon(RawModuleIcon(icon));
    b->setToolTip(RawModuleTooltip(tooltip));
    return b;
}

// The icon theme has precedence and the drawn resource is the fallback. For "Pipette" without a
// file name the fallback is ":/icons/Pipette.svg" or, if that does not exist,
// ":/icons/pipette.svg"; both are needed because resource paths are case-sensitive.
QIcon RawModuleIcon(const QString &themeName, const QString &file)
{
    QString drawn = ":/icons/" + (file.isEmpty() ? themeName : file) + ".svg";
    if (!QFile::exists(drawn))
        drawn = ":/icons/" + (file.isEmpty() ? themeName : file).toLower() + ".svg";
    return QIcon::fromTheme(themeName, QIcon(drawn));
}

CRawModuleControls::CRawModuleControls(QWidget *parent, TavDocument *document)
    : GUI::CScrollArea(parent, true), m_pDocument(document)
{
    setFixedWidth(440);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);

    auto *inner = new QWidget;
    auto *layout = new QVBoxLayout(inner);
    layout->setSpacing(0);
    // Ties the inner widget to the layout's size hint, so it grows and shrinks as groups open,
    // close or hide, and the scroll range follows.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_pAbortShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Window context catches Escape wherever the focus is. The shortcut therefore starts disabled;
    // enabled all the time, it would take the key from the dialog.
    m_pAbortShortcut->setContext(Qt::WindowShortcut);
    m_pAbortShortcut->setEnabled(false);
    connect(m_pAbortShortcut, &QShortcut::activated, this, &CRawModuleControls::OnAbort);

    // The order matters: items need their groups, the default buttons go below the items, and
    // Init() can activate just those controls that have already been created and registered.
    SetUpDefaultData();
    CreateGroups(layout);
    CreateGroupItems();
    CreateGroupDefaultButtons();
    // The scroll area becomes the owner of the inner widget, whose layout has to be set before
    // this call.
    setWidget(inner);
    Init();
}

// ---------------------------------------------------------------- building

void CRawModuleControls::SetUpDefaultData()
{
    // The window must have set g_pRawModule and created its value container before it creates this
    // panel. Without them m_DefaultData stays as constructed, and the slider, spin box and check
    // box functions find no descriptions.
    if (g_pRawModule == nullptr || g_pRawModule->GetValueContainer() == nullptr)
        return;
    m_DefaultData = g_pRawModule->GetValueContainer()->GetDefaultData();
}

// The loop index serves as group id, as position in m_vpGroups and as position of the gap.
// GroupOf() relies on id and position being equal, EnableGroup() on group and gap sharing a
// position.
void CRawModuleControls::CreateGroups(QBoxLayout *layout)
{
    for (int i = 0; i < CRawModuleGroupData::eGROUP_COUNT; ++i) {
        auto *group = new CRawModuleGroup(this);
        group->setFixedWidth(404);
        group->setStyleSheet("QGroupBox { padding-top: 0px; }");
        group->SetHeader(CRawModuleGroupData::sGetGroupName(i));
        group->m_iGroup = i;
        m_vpGroups.append(group);
        connect(group, &TavCollapsible::collapse, this, &CRawModuleControls::OnCollapseGroup);

        // No gap above the first group, 16 pixels above index 9, 6 above the others. The gaps are
        // widgets of their own so that they can be hidden along with their groups.
        QWidget *gap = RawModuleBlank(this, 0, i == 0 ? 0 : (i == 9 ? 16 : 6));
        m_vpGroupGaps.append(gap);
        layout->addWidget(gap);
        layout->addWidget(group);
    }
}

void CRawModuleControls::CreateGroupItems()
{
    const CRawModuleGroupData *groups = g_pRawModule ? g_pRawModule->GetGroupData() : nullptr;
    if (groups == nullptr)
        return;
    for (int g = 0; g < groups->GetGroupCount(); ++g) {
        // Stops a spacer left pending at the end of one group from appearing at the top of the
        // next.
        m_iPendingSpacerHeight = -1;
        m_pCurrentSpacer = nullptr;
        for (const CRawModuleGroupData::SItem &entry : groups->GetItemList(g)) {
            if (entry.m_eItem == CRawModuleGroupData::eITEM_SPACER) {
                // The height is just remembered here. The spacer is built when a later item really
                // yields a control, so a spacer in front of items without a control leaves no
                // empty space. Of two spacers in a row, the later height counts.
                m_iPendingSpacerHeight = entry.m_iSpacerHeight;
                continue;
            }
            // The table does not say what kind of control an item has. Each call looks the item up
            // among its own kind and does nothing when it is not found there.
            CreateSliderItem(entry.m_eItem, g);
            CreateSpinBoxItem(entry.m_eItem, g);
            CreateCheckBoxItem(entry.m_eItem, g);
            CreateCustomItem(entry.m_eItem, g);
        }
    }
    m_pCurrentSpacer = nullptr;
}

// Takes the group index as a position and gives null outside the range. The functions that place
// widgets use the result unchecked, so their callers must have tested the index.
CRawModuleGroup *CRawModuleControls::GroupOf(int iGroup) const
{
    return Helper::MathIsIndexValid(iGroup, int(m_vpGroups.size())) ? m_vpGroups[iGroup] : nullptr;
}

// Builds a pending spacer once. With the entries spacer, A, B, the control of A creates it and
// clears the pending height; the control of B finds nothing pending and joins the same spacer
// through m_pCurrentSpacer. A height of 0 or less creates none.
void CRawModuleControls::CreateSpacerItem(int iGroup)
{
    if (m_iPendingSpacerHeight <= 0)
        return;
    auto *spacer = new CRawModuleControlSpacer(this, iGroup, SRawModuleSpacerDesc());
    spacer->setFixedSize(0, m_iPendingSpacerHeight);
    GroupOf(iGroup)->AddWidget(spacer, true, true);
    m_vpSpacers.append(spacer);
    m_pCurrentSpacer = spacer;
    m_iPendingSpacerHeight = -1;
}

// Must run before the control itself is added to the group, because a pending spacer is added here
// and has to lie above the control.
void CRawModuleControls::ConnectControlWithSpacer(CRawModuleControlBase *control, int iGroup)
{
    CreateSpacerItem(iGroup);
    if (m_pCurrentSpacer)
        m_pCurrentSpacer->AddControl(control->m_iId);
}

// Returns a slider that is registered but not yet laid out, or null when the window, its value
// container or a description for the item is missing.
CRawModuleSlider *CRawModuleControls::CreateSlider(CRawModuleGroupData::EItem eItem, int iGroup)
{
    const CRawModuleValueContainer *values = g_pRawModule ? g_pRawModule->GetValueContainer() : nullptr;
    const SRawModuleSliderDesc *desc = values ? values->GetSliderDescs().FindDesc(eItem) : nullptr;
    if (desc == nullptr)
        return nullptr;
    auto *slider = new CRawModuleSlider(this, iGroup, *desc);
    slider->SetStyleSheet(desc->m_strGradient);
    slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    slider->SetValueFloat(0.0f, true);
    slider->SetResetValueFloat(0.0f);
    slider->SetNeutralValueEnabled(true);
    // Neutral and reset value are different things. The neutral value is the description's default
    // and decides whether the group is marked as modified; the reset value starts at 0 and is
    // replaced by the record's value in SetResetValues().
    slider->SetNeutralValueFloat(desc->GetDefaultRel());
    slider->SetModifiedColor(ModifiedColour());
    slider->setToolTip(RawModuleTooltip(desc->m_strTooltip));
    m_vpSliders.append(slider);
    CRawModuleContentManagement::sSetValueAvailable(desc->m_eValue);
    CRawModuleContentManagement::sSetItemAvailable(eItem);
    return slider;
}

// Also called by the colour picker, which places the box in its own row. The box still enters
// m_vpSpinBoxes, so it takes part in activation, updates and group defaults like one placed
// directly in a group.
CRawModuleSpinBox *CRawModuleControls::CreateSpinBox(CRawModuleGroupData::EItem eItem, int iGroup)
{
    const CRawModuleValueContainer *values = g_pRawModule ? g_pRawModule->GetValueContainer() : nullptr;
    const SRawModuleSpinBoxDesc *desc = values ? values->GetSpinBoxDescs().FindDesc(eItem) : nullptr;
    if (desc == nullptr)
        return nullptr;
    auto *spin = new CRawModuleSpinBox(this, iGroup, *desc);
    spin->setFixedWidth(40);
    spin->SetNeutralValueEnabled(true);
    spin->SetNeutralValue(desc->m_iDefault);
    spin->SetModifiedColor(ModifiedColour());
    spin->SetValue(desc->m_iMin, true);
    spin->SetStyleSheet(desc->m_strStyleSheet + "QSpinBox::up-button { width: 0px; height: 0px; } "
                                                "QSpinBox::down-button { width: 0px; height: 0px; }");
    spin->setToolTip(RawModuleTooltip(desc->m_strTooltip));
    m_vpSpinBoxes.append(spin);
    CRawModuleContentManagement::sSetValueAvailable(desc->m_eValue);
    CRawModuleContentManagement::sSetItemAvailable(eItem);
    return spin;
}

CRawModuleCheckBox *CRawModuleControls::CreateCheckBox(CRawModuleGroupData::EItem eItem, int iGroup)
{
    const CRawModuleValueContainer *values = g_pRawModule ? g_pRawModule->GetValueContainer() : nullptr;
    const SRawModuleCheckBoxDesc *desc = values ? values->GetCheckBoxDescs().FindDesc(eItem) : nullptr;
    if (desc == nullptr)
        return nullptr;
    auto *check = new CRawModuleCheckBox(this, iGroup, *desc);
    check->SetNeutralValueEnabled(true);
    check->SetNeutralValue(desc->m_bDefault);
    check->SetModifiedColor(ModifiedColour());
    check->setToolTip(RawModuleTooltip(desc->m_strTooltip));
    m_vpCheckBoxes.append(check);
    CRawModuleContentManagement::sSetValueAvailable(desc->m_eValue);
    CRawModuleContentManagement::sSetItemAvailable(eItem);
    return check;
}

// Accepts null, so the result of a Create function can be handed on untested. The signal is
// connected last: values set while the control was being created cannot reach OnControlUpdated()
// and be written into the record.
template <class Control, class Signal>
void CRawModuleControls::PlaceItem(Control *control, int iGroup, Signal finished)
{
    if (control == nullptr)
        return;
    ConnectControlWithSpacer(control, iGroup);
    GroupOf(iGroup)->AddWidget(control, true, true);
    connect(control, finished, this, &CRawModuleControls::OnControlUpdated);
}

void CRawModuleControls::CreateSliderItem(CRawModuleGroupData::EItem eItem, int iGroup)
{
    // The group is tested before the slider is created; otherwise a slider without a place in the
    // layout would already stand in the lists.
    if (GroupOf(iGroup))
        PlaceItem(CreateSlider(eItem, iGroup), iGroup, &GUI::CSlider::SigControlFinished);
}

void CRawModuleControls::CreateSpinBoxItem(CRawModuleGroupData::EItem eItem, int iGroup)
{
    if (GroupOf(iGroup))
        PlaceItem(CreateSpinBox(eItem, iGroup), iGroup, &GUI::CSpinBoxExt::SigValueChanged);
}

void CRawModuleControls::CreateCheckBoxItem(CRawModuleGroupData::EItem eItem, int iGroup)
{
    if (GroupOf(iGroup))
        PlaceItem(CreateCheckBox(eItem, iGroup), iGroup, &GUI::CCheckBox::SigValueChanged);
}

// Knows three items and returns for the others before anything is registered, so it can be called
// for every entry of the table.
void CRawModuleControls::CreateCustomItem(CRawModuleGroupData::EItem eItem, int iGroup)
{
    if (GroupOf(iGroup) == nullptr)
        return;
    const SRawModuleCustomControlDesc desc(eItem);
    CRawModuleCustomControl *control = nullptr;
    if (eItem == CRawModuleGroupData::eITEM_COLOR_PICKER) {
        auto *picker = new CRawModuleColorPicker(this, iGroup, desc);
        connect(picker, &CRawModuleColorPicker::SigControlUpdate, this, &CRawModuleControls::OnControlUpdated);
        connect(picker, &CRawModuleColorPicker::SigPickColor, this, &CRawModuleControls::OnPickColor);
        connect(this, &CRawModuleControls::SigSetColor, picker, &CRawModuleColorPicker::OnSetColor);
        // SigPickColor is connected in both directions. The circle ends in the picker, which
        // passes on the toggles of its own button and not those that come from the panel.
        connect(this, &CRawModuleControls::SigPickColor, picker, &CRawModuleColorPicker::OnPickColor);
        control = picker;
    } else if (eItem == CRawModuleGroupData::eITEM_GRID_CONTROL) {
        auto *grid = new CRawModuleGridControl(this, iGroup, desc);
        // The grid's settings are read from the control by the getters further down, so its signal
        // passes update flags straight on and starts no comparison with the record.
        connect(grid, &CRawModuleGridControl::SigUpdate, this, &CRawModuleControls::OnUpdate);
        control = grid;
    } else if (eItem == CRawModuleGroupData::eITEM_ROTATE_PICKER) {
        auto *rotate = new CRawModuleRotatePicker(this, iGroup, desc);
        connect(rotate, &CRawModuleRotatePicker::SigControlUpdate, this, &CRawModuleControls::OnControlUpdated);
        connect(rotate, &CRawModuleRotatePicker::SigPickRotate, this, &CRawModuleControls::OnPickRotate);
        connect(rotate, &CRawModuleRotatePicker::SigUpdate, this, &CRawModuleControls::OnUpdate);
        connect(this, &CRawModuleControls::SigSetRotate, rotate, &CRawModuleRotatePicker::OnSetRotate);
        connect(this, &CRawModuleControls::SigPickRotate, rotate, &CRawModuleRotatePicker::OnPickRotate);
        control = rotate;
    } else {
        return;
    }
    m_vpCustomControls.append(control);
    CRawModuleContentManagement::sSetItemAvailable(eItem);
    ConnectControlWithSpacer(control, iGroup);
    GroupOf(iGroup)->AddWidget(control, true, true);
}

// Runs after the items so that the button row ends up below them. Buttons are appended in group
// order, which lets EnableGroupDefaultButtons() match them to groups by index.
void CRawModuleControls::CreateGroupDefaultButtons()
{
    for (CRawModuleGroup *group : m_vpGroups) {
        group->AddWidget(RawModuleBlank(nullptr, 0, GUI::AdjustHeight(26)), true, true);
        auto *row = new QHBoxLayout;
        group->InsertLayout(row, true);
        // A click does not tell which group it belongs to. The mapper adds the id, so the button
        // of group 4 leads to OnGroupDefaults(4).
        auto *mapper = new QSignalMapper(this);
        connect(mapper, &QSignalMapper::mappedInt, this, &CRawModuleControls::OnGroupDefaults);
        auto *button = new GUI::CPushButton(this, false);
        button->setFlat(true);
        button->setFixedSize(30, 30);
        button->setIcon(RawModuleIcon("RAWToDefault"));
        button->setToolTip(RawModuleTooltip(tr("tooltip Raw Adjust Window Group Defaults")));
        row->addWidget(button, 0, Qt::AlignLeft);
        m_vpGroupDefaultButtons.append(button);
        group->AddWidgetToHideList(button);
        mapper->setMapping(button, group->m_iGroup);
        connect(button, &QPushButton::clicked, mapper, qOverload<>(&QSignalMapper::map));
    }
}

// ---------------------------------------------------------------- activation

bool CRawModuleControls::IsValueUsable(int iMinImageSize) const
{
    // A limit of 0 or less means that the value needs no particular size. Otherwise the shorter
    // side decides: a picture of 4000 x 3000 meets a limit of 3000 but not one of 3001. Without a
    // document or series, a value with a limit is not usable.
    if (iMinImageSize <= 0)
        return true;
    const CExposureSeries *series = m_pDocument ? m_pDocument->ExposureSeries() : nullptr;
    if (series == nullptr)
        return false;
    return int(qMin(series->m_uiWidth, series->m_uiHeight)) >= iMinImageSize;
}

// SetValuesActive() has to precede ActivateControls(), which copies its result into the controls.
// Visibility of the groups is not changed here; the pending flag leaves that to the next Update()
// that runs.
void CRawModuleControls::Init()
{
    m_bOpenModifiedGroups = false;
    m_bEnableGroupPending = true;
    m_iSelectedGroup = -1;
    SetValuesActive();
    InitControls();
    ActivateControls();
    for (CRawModuleGroup *group : m_vpGroups)
        group->Collapse(false);
}

namespace {

// Activates the item, its group and its value together. A group thus becomes active with the first
// usable control in it and stays inactive when none qualifies. The value goes through the
// description, so one template serves all kinds of control.
template <class Control>
void ActivateIfUsable(const CRawModuleControls &controls, const Control *control)
{
    const auto &desc = control->GetDesc();
    if (!CRawModuleContentManagement::sIsItemAvailable(desc.m_eItem) || !controls.IsValueUsable(desc.m_iMinImageSize))
        return;
    CRawModuleContentManagement::sSetItemActive(desc.m_eItem);
    CRawModuleContentManagement::sSetGroupActive(control->m_iGroup);
    desc.SetValueActive();
}

// Sets the flag alone and shows or hides nothing. The flag takes effect at the next setVisible(),
// so it has to be current before the groups are shown.
template <class Control>
void TakeActivity(Control *control)
{
    control->m_bActive = CRawModuleContentManagement::sIsItemActive(control->GetDesc().m_eItem);
}

} // namespace

// The active lists gain entries and lose none during a round, so they are emptied first. Otherwise
// a value that suited a larger picture would remain active for a smaller one.
void CRawModuleControls::SetValuesActive()
{
    CRawModuleContentManagement::sDeactivateContent();
    for (const CRawModuleSlider *c : m_vpSliders)
        ActivateIfUsable(*this, c);
    for (const CRawModuleSpinBox *c : m_vpSpinBoxes)
        ActivateIfUsable(*this, c);
    for (const CRawModuleCheckBox *c : m_vpCheckBoxes)
        ActivateIfUsable(*this, c);
    for (const CRawModuleCustomControl *c : m_vpCustomControls)
        ActivateIfUsable(*this, c);
    CRawModuleContentManagement::sDBG_ContentStatus();
}

void CRawModuleControls::InitControls()
{
    for (CRawModuleCustomControl *c : m_vpCustomControls)
        c->Init();
}

void CRawModuleControls::ActivateControls()
{
    for (CRawModuleSlider *c : m_vpSliders)
        TakeActivity(c);
    for (CRawModuleSpinBox *c : m_vpSpinBoxes)
        TakeActivity(c);
    for (CRawModuleCheckBox *c : m_vpCheckBoxes)
        TakeActivity(c);
    for (CRawModuleCustomControl *c : m_vpCustomControls)
        TakeActivity(c);
    qCDebug(lcTrace, "%s",
            qPrintable("CRawModuleControls::EnableControls() -> Number of control spacers: " +
                       QString::number(m_vpSpacers.size())));
    // Spacers come last, when the controls assigned to them have their new active flag.
    for (CRawModuleControlSpacer *s : m_vpSpacers)
        s->SetActive();
}

// ---------------------------------------------------------------- values

bool CRawModuleControls::SetValue(SRawModuleData::EValueFloat eValue, float fValue)
{
    if (g_pRawModule == nullptr)
        return false;
    SRawModuleData &data = g_pRawModule->GetData();
    // Compared with a tolerance, so that tiny float differences from converting a slider position
    // do not count as an edit. The result tells the caller whether the record was written.
    if (Helper::MathIsEqualFlt(data.GetValue(eValue), fValue))
        return false;
    data.SetValue(eValue, fValue);
    return true;
}

bool CRawModuleControls::SetValue(SRawModuleData::EValueBool eValue, bool bValue)
{
    if (g_pRawModule == nullptr)
        return false;
    SRawModuleData &data = g_pRawModule->GetData();
    if (data.GetValue(eValue) == bValue)
        return false;
    data.SetValue(eValue, bValue);
    return true;
}

void CRawModuleControls::OnControlUpdated()
{
    qCDebug(lcTrace, "CRawModuleControls::OnControlUpdated");
    QVector<CRawModuleGroupData::EItem> handled;
    bool changed = false;
    const auto Take = [&](CRawModuleGroupData::EItem item, bool wrote) {
        if (wrote) {
            handled.append(item);
            changed = true;
        }
    };
    for (CRawModuleSlider *s : m_vpSliders) {
        if (!handled.contains(s->GetDesc().m_eItem))
            Take(s->GetDesc().m_eItem, SetValue(s->GetDesc().m_eValue, s->GetValueFloat()));
    }
    for (CRawModuleSpinBox *s : m_vpSpinBoxes) {
        // The box holds a display number, while the record holds relative values, hence the
        // conversion; Update() goes the other way through SpinBoxPosition().
        if (!handled.contains(s->GetDesc().m_eItem))
            Take(s->GetDesc().m_eItem, SetValue(s->GetDesc().m_eValue, s->GetDesc().GetRelativeValue(s->GetValue())));
    }
    for (CRawModuleCheckBox *c : m_vpCheckBoxes) {
        if (!handled.contains(c->GetDesc().m_eItem))
            Take(c->GetDesc().m_eItem, SetValue(c->GetDesc().m_eValue, c->GetValue()));
    }
    // One request covers all the writes of this call, and none goes out when the record already
    // matched.
    if (changed)
        emit SigUpdate(kUpdateAll);
}

void CRawModuleControls::Update(bool bUpdate)
{
    // While the panel is hidden nothing is consumed: the pending group flags stay set and take
    // effect at the first update after it becomes visible.
    if (!bUpdate || !isVisible() || g_pRawModule == nullptr)
        return;
    const SRawModuleData &data = g_pRawModule->GetData();
    for (CRawModuleSlider *s : m_vpSliders)
        s->SetValueFloat(data.GetValue(s->GetDesc().m_eValue), true);
    for (CRawModuleSpinBox *s : m_vpSpinBoxes)
        s->SetValue(SpinBoxPosition(s->GetDesc(), data.GetValue(s->GetDesc().m_eValue)), true);
    for (CRawModuleCheckBox *c : m_vpCheckBoxes)
        c->SetValue(data.GetValue(c->GetDesc().m_eValue), true);
    // Custom controls follow the others because the colour picker derives its swatch and reset
    // button from the spin boxes set just above.
    for (CRawModuleCustomControl *c : m_vpCustomControls)
        c->Update();
    EnableGroup();
    // The marks must be fresh before the next two calls, which both read them through
    // IsGroupModified().
    MarkModifiedGroups();
    OpenModifiedGroups();
    EnableGroupDefaultButtons();
}

// Makes the record's present values the ones that a later reset returns to. It covers the sliders
// and spin boxes of all groups, so the record has to be complete before the call.
void CRawModuleControls::SetResetValues()
{
    if (g_pRawModule == nullptr)
        return;
    const SRawModuleData &data = g_pRawModule->GetData();
    for (CRawModuleSlider *s : m_vpSliders)
        s->SetResetValueFloat(data.GetValue(s->GetDesc().m_eValue));
    for (CRawModuleSpinBox *s : m_vpSpinBoxes)
        s->SetResetValue(SpinBoxPosition(s->GetDesc(), data.GetValue(s->GetDesc().m_eValue)));
}

// ---------------------------------------------------------------- groups

int CRawModuleControls::GetGroupIdx(int iId) const
{
    // Turns a group id into a position. The id -1, which stands for no selection, matches no group
    // and gives -1, which EnableGroup() takes as the view of all groups.
    for (int i = 0; i < m_vpGroups.size(); ++i) {
        if (m_vpGroups[i]->m_iGroup == iId)
            return i;
    }
    return -1;
}

// Works once per request, so ordinary value updates leave the visibility of the groups alone. With
// a selected group, that group alone is shown, without gaps and without collapsing; if it is
// inactive, no group is visible. Without a selection, the active groups appear with their gaps and
// can be collapsed.
void CRawModuleControls::EnableGroup()
{
    if (!m_bEnableGroupPending)
        return;
    m_bEnableGroupPending = false;
    const int selected = GetGroupIdx(m_iSelectedGroup);
    if (Helper::MathIsIndexValid(selected, int(m_vpGroups.size()))) {
        for (int i = 0; i < m_vpGroups.size(); ++i) {
            m_vpGroupGaps[i]->hide();
            m_vpGroups[i]->setVisible(i == selected &&
                                      CRawModuleContentManagement::sIsGroupActive(m_vpGroups[i]->m_iGroup));
            m_vpGroups[i]->EnableCollapse(false);
        }
        return;
    }
    for (int i = 0; i < m_vpGroups.size(); ++i) {
        const bool active = CRawModuleContentManagement::sIsGroupActive(m_vpGroups[i]->m_iGroup);
        m_vpGroupGaps[i]->setVisible(active);
        m_vpGroups[i]->setVisible(active);
        m_vpGroups[i]->EnableCollapse(active);
    }
}

// Clears the marks first and then sets them again from the controls. One control away from its
// neutral value marks the whole group, and neutral controls visited later do not undo that.
void CRawModuleControls::MarkModifiedGroups()
{
    for (CRawModuleGroup *g : m_vpGroups)
        g->SetModified(false);
    const auto Mark = [this](int group, bool neutral) {
        if (!neutral && GroupOf(group))
            GroupOf(group)->SetModified(true);
    };
    for (CRawModuleSlider *s : m_vpSliders)
        Mark(s->m_iGroup, s->HasNeutralValue());
    for (CRawModuleSpinBox *s : m_vpSpinBoxes)
        Mark(s->m_iGroup, s->HasNeutralValue());
    for (CRawModuleCheckBox *c : m_vpCheckBoxes)
        Mark(c->m_iGroup, c->HasNeutralValue());
}

bool CRawModuleControls::IsGroupModified(int iGroup) const
{
    // A group id that is not found counts as unmodified.
    const int i = GetGroupIdx(iGroup);
    return i >= 0 && m_vpGroups[i]->IsModified();
}

// Acts once per request: the flag is cleared at the end, so later value changes do not open or
// close groups while the user works in them. Unmodified groups get the same false as in Init().
void CRawModuleControls::OpenModifiedGroups()
{
    if (!m_bOpenModifiedGroups)
        return;
    for (CRawModuleGroup *g : m_vpGroups)
        g->Collapse(IsGroupModified(g->m_iGroup));
    m_bOpenModifiedGroups = false;
}

void CRawModuleControls::EnableGroupDefaultButtons()
{
    // Buttons and groups are matched by index, so nothing is touched unless both lists have the
    // same length.
    if (m_vpGroupDefaultButtons.size() != m_vpGroups.size())
        return;
    for (int i = 0; i < m_vpGroups.size(); ++i) {
        // Qt moves the focus to the next widget when a focused one is disabled; giving it up first
        // prevents that jump.
        m_vpGroupDefaultButtons[i]->clearFocus();
        m_vpGroupDefaultButtons[i]->setEnabled(IsGroupModified(m_vpGroups[i]->m_iGroup));
    }
}

// Writes the defaults straight into the record, not into the widgets; these follow when the
// emitted request leads to Update(). The defaults are the copy taken when the panel was built.
// Refusing the question leaves the record as it is.
void CRawModuleControls::OnGroupDefaults(int iGroup)
{
    qCDebug(lcTrace, "%s", qPrintable("CRawModuleControls::OnGroupDefaults: " + QString::number(iGroup)));
    if (!Helper::MathIsIndexValid(iGroup, int(CRawModuleGroupData::eGROUP_COUNT)) || g_pRawModule == nullptr)
        return;
    if (!GUI::SecurityQuery(this, tr("Bereich zurücksetzen"),
                            tr("Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    SRawModuleData &data = g_pRawModule->GetData();
    // Goes by group alone and ignores the active flag, so values whose controls are hidden for
    // this picture are set back as well.
    for (CRawModuleSlider *s : m_vpSliders)
        if (s->m_iGroup == iGroup)
            data.SetValue(s->GetDesc().m_eValue, m_DefaultData.GetValue(s->GetDesc().m_eValue));
    for (CRawModuleSpinBox *s : m_vpSpinBoxes)
        if (s->m_iGroup == iGroup)
            data.SetValue(s->GetDesc().m_eValue, m_DefaultData.GetValue(s->GetDesc().m_eValue));
    for (CRawModuleCheckBox *c : m_vpCheckBoxes)
        if (c->m_iGroup == iGroup)
            data.SetValue(c->GetDesc().m_eValue, m_DefaultData.GetValue(c->GetDesc().m_eValue));
    // Comes before the request, so that the refresh already compares with the new reset values,
    // for example when the colour picker enables its reset button.
    SetResetValues();
    emit SigUpdate(kUpdateAll);
}

// An index outside the group range, such as -1, selects the view of all groups, and the modified
// ones are then opened too. The work is left to Update(); asking for the control panel alone
// avoids calculating a new preview for a mere change of view.
void CRawModuleControls::OnGroupSelected(int iSelectedGroup)
{
    if (!m_vpGroups.isEmpty() && !Helper::MathIsIndexValid(iSelectedGroup, int(CRawModuleGroupData::eGROUP_COUNT)))
        m_bOpenModifiedGroups = true;
    m_bEnableGroupPending = true;
    m_iSelectedGroup = iSelectedGroup;
    emit SigUpdate(CRawModule::UpdateControlPanel);
}

// ---------------------------------------------------------------- grid, rotation, picking

namespace {

// The item vouches for the type: the cast holds as long as T is the class that CreateCustomItem()
// builds for that item.
template <class T>
T *FindCustom(const QVarLengthArray<CRawModuleCustomControl *, 256> &controls, CRawModuleGroupData::EItem item)
{
    for (CRawModuleCustomControl *c : controls) {
        if (c->GetDesc().m_eItem == item)
            return static_cast<T *>(c);
    }
    return nullptr;
}

} // namespace

// The grid counts as enabled while its group is in view. With a group selected, that must be the
// grid's own group; in the view of all groups, the grid's group must be open. The grid's own
// switch has to be on in both cases.
bool CRawModuleControls::IsGridEnabled() const
{
    const auto *grid = FindCustom<CRawModuleGridControl>(m_vpCustomControls, CRawModuleGroupData::eITEM_GRID_CONTROL);
    if (grid == nullptr)
        return false;
    if (Helper::MathIsIndexValid(m_iSelectedGroup, int(CRawModuleGroupData::eGROUP_COUNT)))
        return grid->m_bGridEnabled && grid->m_iGroup == m_iSelectedGroup;
    const CRawModuleGroup *group = GroupOf(grid->m_iGroup);
    return grid->m_bGridEnabled && group != nullptr && group->IsOpened();
}

float CRawModuleControls::GetGridSizeRel() const
{
    const auto *grid = FindCustom<CRawModuleGridControl>(m_vpCustomControls, CRawModuleGroupData::eITEM_GRID_CONTROL);
    return grid ? grid->m_fGridSizeRel : 0.0f;
}

float CRawModuleControls::GetGridOpacityRel() const
{
    const auto *grid = FindCustom<CRawModuleGridControl>(m_vpCustomControls, CRawModuleGroupData::eITEM_GRID_CONTROL);
    return grid ? grid->m_fGridOpacityRel : 0.0f;
}

bool CRawModuleControls::IsRotateValidSpanEnabled() const
{
    const auto *r = FindCustom<CRawModuleRotatePicker>(m_vpCustomControls, CRawModuleGroupData::eITEM_ROTATE_PICKER);
    // Without a rotate picker the span counts as enabled; the line thickness below falls back to 1
    // in the same way.
    return r ? r->m_bValidSpanEnabled : true;
}

int CRawModuleControls::GetRotateLineThickness() const
{
    const auto *r = FindCustom<CRawModuleRotatePicker>(m_vpCustomControls, CRawModuleGroupData::eITEM_ROTATE_PICKER);
    return r ? r->m_iLineThickness : 1;
}

// Opening or closing a group can change the result of IsGridEnabled(). A request is sent only if
// that differs from what the preview has drawn, and its flags are 0 because neither preview, strip
// nor panel needs a new calculation.
void CRawModuleControls::OnCollapseGroup()
{
    if (g_pRawModule && IsGridEnabled() != g_pRawModule->IsGridDrawn()) {
        qCDebug(lcTrace, "CRawModuleControls::OnCollapseGroup -> Redraw grid.");
        emit SigUpdate(0);
    }
}

void CRawModuleControls::OnUpdate(quint32 uiUpdateFlags) { emit SigUpdate(uiUpdateFlags); }
// The colour travels on to the picker, which fills its three boxes and reports back through
// SigControlUpdate; the record is written there, not here.
void CRawModuleControls::OnSetColor(QColor Color) { emit SigSetColor(Color); }
void CRawModuleControls::OnSetRotate(int iRotate) { emit SigSetRotate(iRotate); }

// Reached from the picker's button. The shortcut follows the state before the signal goes out, so
// Escape is already available when picking starts.
void CRawModuleControls::OnPickColor(bool bState)
{
    m_pAbortShortcut->setEnabled(bState);
    emit SigPickColor(bState);
}

void CRawModuleControls::OnPickRotate(bool bState)
{
    m_pAbortShortcut->setEnabled(bState);
    emit SigPickRotate(bState);
}

void CRawModuleControls::OnAbort()
{
    // The preview's mode decides which picker is ended. Without a window the mode is 0, which
    // matches neither, so nothing is emitted.
    const int mode = g_pRawModule ? g_pRawModule->GetPreviewMode() : 0;
    if (mode == CRawModule::ePreviewPickColor)
        emit SigPickColor(false);
    else if (mode == CRawModule::ePreviewPickRotate)
        emit SigPickRotate(false);
}

// ---------------------------------------------------------------- lookups

namespace {

// Returning the pointer converts it to the common base class, which is not the first base of a
// control. A caller that needs the concrete type must cast back with static_cast, so that the
// address is adjusted.
template <class List, class Pred>
CRawModuleControlBase *FirstOf(const List &list, Pred pred)
{
    for (auto *c : list) {
        if (pred(*c))
            return c;
    }
    return nullptr;
}

} // namespace

// An item may have more than one control. The order of the searches then decides: a slider is
// found before a spin box for the same item.
CRawModuleControlBase *CRawModuleControls::FindControlPrivate(CRawModuleGroupData::EItem eItem) const
{
    const auto byItem = [eItem](const auto &c) { return c.GetDesc().m_eItem == eItem; };
    if (CRawModuleControlBase *c = FirstOf(m_vpSliders, byItem))
        return c;
    if (CRawModuleControlBase *c = FirstOf(m_vpSpinBoxes, byItem))
        return c;
    if (CRawModuleControlBase *c = FirstOf(m_vpCheckBoxes, byItem))
        return c;
    return FirstOf(m_vpCustomControls, byItem);
}

// Ids are unique within the process, so at most one control matches and the order of the lists has
// no influence on the result.
CRawModuleControlBase *CRawModuleControls::FindControlPrivate(int iId) const
{
    const auto byId = [iId](const auto &c) { return c.m_iId == iId; };
    if (CRawModuleControlBase *c = FirstOf(m_vpSliders, byId))
        return c;
    if (CRawModuleControlBase *c = FirstOf(m_vpSpinBoxes, byId))
        return c;
    if (CRawModuleControlBase *c = FirstOf(m_vpCheckBoxes, byId))
        return c;
    return FirstOf(m_vpCustomControls, byId);
}
