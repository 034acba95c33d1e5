/*
 * Builds the tool bar of the painter window: edit tools, brush and pick modes, and the parameter
 * sliders, largely from the constant tables below. Choosing a tool runs through OnEdit and
 * SetPainterActive into the window's painter. Mode buttons and sliders write into the paint
 * parameters of the selected mask, and the slots then emit SigUpdate. In the other direction,
 * Update loads those parameters into the widgets and EnableControls picks the ones that suit the
 * active tool. The lock flag and the Escape shortcut follow the painter's activation.
 */
#include "csepa_paintcontrols.h"
#include "mp_log.h"

#include "cselectivepainter.h"
#include "cshortcuthelper.h"
#include "csepa_centralcontrols.h"
#include "csepa_maskcontainer.h"
#include "csepa_paintparamset.h"
#include "gui_buttongroup.h"
#include "gui_pushbutton.h"
#include "gui_pushbuttonhidecapsule.h"
#include "gui_slider.h"
#include "gui_sliderhidecapsule.h"
#include "services/tavicons.h"

#include "MP_calc.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QSpacerItem>

#include <cstdio>

namespace {

// One edit tool: OnEdit passes the mode to the painter and sends the flags with SigUpdate.
struct SEditButton {
    const char *icon;
    const char *tooltip;
    CSePa_Painter::EMode mode;
    quint32 flags;
};

// Indexed by button id.
const SEditButton kEdit[CSePa_PaintControls::kEditButtons] = {
    {"SP_paint_add", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Add"),
     CSePa_Painter::eModeAdd, 4},
    {"SP_paint_add_clip",
     QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Add Clip"),
     CSePa_Painter::eModeAddClip, 4},
    {"SP_paint_sub", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Subtract"),
     CSePa_Painter::eModeSubtract, 4},
    {"SP_paint_sub_clip",
     QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Subtract Clip"),
     CSePa_Painter::eModeSubtractClip, 4},
    {"SP_paint_smooth", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Smooth"),
     CSePa_Painter::eModeSmooth, 4},
    {"SP_create_mask", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Pick"),
     CSePa_Painter::eModePick, 8},
    {"SP_fill_mask", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Fill"),
     CSePa_Painter::eModeFill, 0},
};

// Icon and tooltip of a mode button. The tooltip is the untranslated key; ModeButton translates it
// when the widget is built.
struct SModeButton {
    const char *icon;
    const char *tooltip;
};

// Pair i of the mode capsules: brush-mode button i and pick-mode button i.
const SModeButton kBrushMode[2] = {
    {"SP_mode_fill", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Brush Mode Fill")},
    {"SP_mode_raycast",
     QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Brush Mode Raycast")},
};
// The row number is the button id that OnPickMode receives: 0 picks by colour, 1 by luminance.
// Update uses the same numbering to check the right button.
const SModeButton kPickMode[2] = {
    {"SP_create_fromcolor",
     QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Pick Mode Color")},
    {"SP_create_fromluminance",
     QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Pick Mode Luminanz")},
};

// Everything that differs between the sliders. The member pointers let CreateSlider, Update and
// OnSlider handle them all with the same code, so a slider's behaviour is changed in its table
// row.
struct SSliderDesc {
    // Index of the capsule that holds the slider. Size and Toleranz both name capsule 0: they
    // share one place, and EnableControls shows the one that fits the tool.
    int capsule;
    const char *caption;
    // Lower end of the range, whose upper end is 100. Size starts at 1, so the brush size cannot
    // be set to 0 % here; the others start at 0.
    int minimum;
    bool quantised;
    const char *tooltip;
    void (CSePa_PaintControls::*slot)();
    // Setter that OnSlider calls with the slider's value.
    void (CSePa_PaintParam::*set)(float);
    // The user value that Update shows in the slider.
    float CSePa_PaintParam::SUserParam::*value;
    // The default that Update installs as the slider's reset value.
    float SSePa_PaintParamDefaults::*reset;
    const char *trace;
};

// Indexed by CSePa_PaintControls::ESlider.
const SSliderDesc kSlider[CSePa_PaintControls::eSliderCount] = {
    {0, QT_TRANSLATE_NOOP("CSePa_PaintControls", "Size"), 1, true,
     QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Brush Size"),
     &CSePa_PaintControls::OnBrushSize, &CSePa_PaintParam::SetBrushSizeRel,
     &CSePa_PaintParam::SUserParam::m_fBrushSizeRel, &SSePa_PaintParamDefaults::m_fBrushSizeRel,
     "CSePa_PaintControls::OnBrushSize()"},
    {0, QT_TRANSLATE_NOOP("CSePa_PaintControls", "Toleranz"), 0, false,
     QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Pick Tolerance"),
     &CSePa_PaintControls::OnTolerance, &CSePa_PaintParam::SetToleranceRel,
     &CSePa_PaintParam::SUserParam::m_fToleranceRel, &SSePa_PaintParamDefaults::m_fToleranceRel,
     "CSePa_PaintControls::OnTolerance()"},
    {1, QT_TRANSLATE_NOOP("CSePa_PaintControls", "Opacity"), 0, false,
     QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Brush Opacity"),
     &CSePa_PaintControls::OnOpacity, &CSePa_PaintParam::SetOpacityRel, &CSePa_PaintParam::SUserParam::m_fOpacityRel,
     &SSePa_PaintParamDefaults::m_fOpacityRel, "CSePa_PaintControls::OnOpacity()"},
    {2, QT_TRANSLATE_NOOP("CSePa_PaintControls", "Edgedetect"), 0, false,
     QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Brush Edgedetect"),
     &CSePa_PaintControls::OnEdgeDetect, &CSePa_PaintParam::SetEdgeDetectRel,
     &CSePa_PaintParam::SUserParam::m_fEdgeDetectRel, &SSePa_PaintParamDefaults::m_fEdgeDetectRel,
     "CSePa_PaintControls::OnEdgeDetect()"},
    {3, QT_TRANSLATE_NOOP("CSePa_PaintControls", "Softness"), 0, false,
     QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Brush Softness"),
     &CSePa_PaintControls::OnSoftness, &CSePa_PaintParam::SetSoftnessRel, &CSePa_PaintParam::SUserParam::m_fSoftnessRel,
     &SSePa_PaintParamDefaults::m_fSoftnessRel, "CSePa_PaintControls::OnSoftness()"},
};

// What a configured key of the panel does.
enum EShortcutTarget { eClickEdit, eClickBrushMode, eStepPlus, eStepMinus };

// Ties a configured key name to a widget. The target decides how the id is read: as a button id
// for the click targets, as an ESlider for the step targets.
struct SShortcut {
    const char *name;
    EShortcutTarget target;
    int id; // edit button id, brush-mode id or slider
};

// The ids of the edit entries must match the rows of kEdit; paintModePick, for example, relies on
// row 5 being the pick tool. The brush size has two pairs of names, A and B, so that two sets of
// keys can step the same slider.
const SShortcut kShortcuts[] = {
    {"paintModeAdd", eClickEdit, 0},
    {"paintModeAddClip", eClickEdit, 1},
    {"paintModeSubtract", eClickEdit, 2},
    {"paintModeSubtractClip", eClickEdit, 3},
    {"paintModeSmooth", eClickEdit, 4},
    {"paintModePick", eClickEdit, 5},
    {"paintModeFill", eClickEdit, 6},
    {"brushModeFill", eClickBrushMode, 0},
    {"brushModeRaycast", eClickBrushMode, 1},
    {"brushSizeMinusA", eStepMinus, CSePa_PaintControls::eSliderSize},
    {"brushSizePlusA", eStepPlus, CSePa_PaintControls::eSliderSize},
    {"brushSizeMinusB", eStepMinus, CSePa_PaintControls::eSliderSize},
    {"brushSizePlusB", eStepPlus, CSePa_PaintControls::eSliderSize},
    {"brushOpacityMinus", eStepMinus, CSePa_PaintControls::eSliderOpacity},
    {"brushOpacityPlus", eStepPlus, CSePa_PaintControls::eSliderOpacity},
    {"brushEdgeDetectMinus", eStepMinus, CSePa_PaintControls::eSliderEdgeDetect},
    {"brushEdgeDetectPlus", eStepPlus, CSePa_PaintControls::eSliderEdgeDetect},
    {"brushSoftnessMinus", eStepMinus, CSePa_PaintControls::eSliderSoftness},
    {"brushSoftnessPlus", eStepPlus, CSePa_PaintControls::eSliderSoftness},
};

// One at each end of the panel keeps the groups between them centred.
QSpacerItem *ExpandingSpacer() { return new QSpacerItem(10, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed); }

// Adds a horizontal row to the parent, which must be a box layout because the cast is unchecked. A
// negative spacing leaves the layout's default in place; 0 or more sets it.
QHBoxLayout *Row(QLayout *parent, int spacing)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    if (spacing >= 0)
        row->setSpacing(spacing);
    static_cast<QBoxLayout *>(parent)->addLayout(row, 1);
    return row;
}

QPushButton *ModeButton(QWidget *parent, const SModeButton &desc)
{
    auto *b = new QPushButton(parent);
    b->setFixedSize(30, 30);
    b->setIcon(TavIcons::Icon(QString::fromLatin1(desc.icon)));
    // The table strings are marked for the CSePa_PaintControls context, so this free function has
    // to use that class's tr to find their translations.
    b->setToolTip(TavIcons::ToolTip(CSePa_PaintControls::tr(desc.tooltip)));
    b->setCheckable(true);
    b->setChecked(false);
    return b;
}

} // namespace

// The window must already provide its paint parameters, because Clear at the end resets them, and
// its final width, because the gaps are chosen from it once and are not adjusted later.
CSePa_PaintControls::CSePa_PaintControls(CSelectivePainter *window)
    : GUI::CGlobalSectionFrame(window), m_pWindow(window)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    auto *layout = new QHBoxLayout(this);

    // Works anywhere in the window, not just when this panel has the focus. It stays disabled
    // until a tool is active, so that Escape remains free for other uses in the window.
    m_pEscape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_pEscape->setContext(Qt::WindowShortcut);
    m_pEscape->setEnabled(false);
    connect(m_pEscape, &QShortcut::activated, this, &CSePa_PaintControls::OnStopPainting);

    // The window is 90 % of the screen wide; on narrow ones the groups sit
    // closer together.
    const int gap = m_pWindow->width() < 1500 ? 0 : 30;
    layout->addSpacerItem(ExpandingSpacer());
    CreateEditButtons(layout);
    layout->addSpacing(gap);
    CreateModeButtons(layout);
    layout->addSpacing(gap);
    CreateSlider(layout);
    layout->addSpacerItem(ExpandingSpacer());

    Clear();
}

CSePa_PaintControls::~CSePa_PaintControls() = default;

// The button id is the row in kEdit, and OnEdit uses it to look the tool up again. The extra
// spacers produce the groups 0-1, 2-3, 4 and 5-6.
void CSePa_PaintControls::CreateEditButtons(QLayout *parent)
{
    QHBoxLayout *row = Row(parent, -1);
    m_pEditGroup = new GUI::CButtonGroup(true, this);
    connect(m_pEditGroup, &GUI::CButtonGroup::SigButtonPressed, this, &CSePa_PaintControls::OnEdit);
    for (int id = 0; id < kEditButtons; ++id) {
        auto *b = new GUI::CPushButton(this, false);
        b->setFixedSize(30, 30);
        b->setIcon(TavIcons::Icon(QString::fromLatin1(kEdit[id].icon)));
        b->setToolTip(TavIcons::ToolTip(tr(kEdit[id].tooltip)));
        b->setCheckable(true);
        b->setChecked(false);
        m_pEditGroup->AddButton(b, id);
        row->addWidget(b);
        m_pEdit[id] = b;
        // Add, subtract, smooth and the mask tools form groups of their own.
        if (id == 1 || id == 3 || id == 4)
            row->addSpacerItem(new QSpacerItem(10, 1, QSizePolicy::Maximum, QSizePolicy::Fixed));
    }
}

// Each of the two capsules holds one brush-mode and one pick-mode button, so both pairs share the
// same place on screen. The button groups run across the capsules: brush button 0 in the first and
// brush button 1 in the second exclude each other.
void CSePa_PaintControls::CreateModeButtons(QLayout *parent)
{
    QHBoxLayout *row = Row(parent, 2);
    m_pBrushModeGroup = new QButtonGroup(this);
    m_pBrushModeGroup->setExclusive(true);
    connect(m_pBrushModeGroup, &QButtonGroup::idPressed, this, &CSePa_PaintControls::OnBrushMode);
    m_pPickModeGroup = new QButtonGroup(this);
    m_pPickModeGroup->setExclusive(true);
    connect(m_pPickModeGroup, &QButtonGroup::idPressed, this, &CSePa_PaintControls::OnPickMode);
    for (int i = 0; i < 2; ++i) {
        m_pModeCapsule[i] = new GUI::CPushButtonHideCapsule(this);
        row->addWidget(m_pModeCapsule[i], 0, Qt::AlignVCenter);
        QPushButton *brush = ModeButton(m_pModeCapsule[i], kBrushMode[i]);
        QPushButton *pick = ModeButton(m_pModeCapsule[i], kPickMode[i]);
        // Both capsules hold the pair in the same order.
        m_iBrushModeIdx = m_pModeCapsule[i]->AddObject(brush);
        m_iPickModeIdx = m_pModeCapsule[i]->AddObject(pick);
        m_pBrushModeGroup->addButton(brush, i);
        m_pPickModeGroup->addButton(pick, i);
    }
}

// Creates the capsules first, since the sliders are built as their children and two of them go
// into the same one. The index from AddObject is kept in m_iSliderIdx, as Slider and
// EnableControls need it to address a slider within its capsule.
void CSePa_PaintControls::CreateSlider(QLayout *parent)
{
    QHBoxLayout *row = Row(parent, 2);
    const int gap = m_pWindow->width() < 1500 ? 10 : 20;
    for (int c = 0; c < kSliderCapsules; ++c) {
        if (c > 0)
            row->addSpacing(gap);
        m_pSliderCapsule[c] = new GUI::CSliderHideCapsule(this);
        row->addWidget(m_pSliderCapsule[c], 0, Qt::AlignVCenter);
    }
    for (int s = 0; s < eSliderCount; ++s) {
        const SSliderDesc &d = kSlider[s];
        GUI::CSliderHideCapsule *capsule = m_pSliderCapsule[d.capsule];
        auto *slider =
            new GUI::CSlider(capsule, tr(d.caption), tr("-"), tr("+"), QStringLiteral("%"), d.minimum, 100, -1);
        slider->SetStyleSheet(QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"));
        slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
        slider->setMinimumWidth(110);
        slider->setMaximumWidth(220);
        // Only a starting value: Update replaces it with the default from the selected mask's
        // parameters.
        slider->SetResetValueFloat(0.0f);
        slider->SetQuantisationEnabled(d.quantised);
        slider->setToolTip(TavIcons::ToolTip(tr(d.tooltip)));
        // The slot comes from the table as a member pointer, so one connect statement serves all
        // sliders.
        connect(slider, &GUI::CSlider::SigValueChanged, this, d.slot);
        m_iSliderIdx[s] = capsule->AddObject(slider);
    }
}

// ---------------------------------------------------------------- access

GUI::CPushButton *CSePa_PaintControls::EditButton(int id) const
{
    return id >= 0 && id < kEditButtons ? m_pEdit[id] : nullptr;
}

// The id selects the capsule and m_iBrushModeIdx the object inside it. Other ids give nullptr.
QPushButton *CSePa_PaintControls::BrushModeButton(int id) const
{
    return id == 0 || id == 1 ? m_pModeCapsule[id]->GetObject(m_iBrushModeIdx) : nullptr;
}

QPushButton *CSePa_PaintControls::PickModeButton(int id) const
{
    return id == 0 || id == 1 ? m_pModeCapsule[id]->GetObject(m_iPickModeIdx) : nullptr;
}

// Looks up in two steps: the table names the capsule, m_iSliderIdx the object inside it. The
// tolerance slider is thus found in capsule 0, next to the size slider. A value outside the enum's
// range gives nullptr.
GUI::CSlider *CSePa_PaintControls::Slider(ESlider slider) const
{
    if (slider < 0 || slider >= eSliderCount)
        return nullptr;
    return m_pSliderCapsule[kSlider[slider].capsule]->GetObject(m_iSliderIdx[slider]);
}

GUI::CSliderHideCapsule *CSePa_PaintControls::SliderCapsule(int capsule) const
{
    return capsule >= 0 && capsule < kSliderCapsules ? m_pSliderCapsule[capsule] : nullptr;
}

GUI::CPushButtonHideCapsule *CSePa_PaintControls::ModeCapsule(int capsule) const
{
    return capsule == 0 || capsule == 1 ? m_pModeCapsule[capsule] : nullptr;
}

bool CSePa_PaintControls::IsEscapeEnabled() const { return m_pEscape->isEnabled(); }

CSePa_PaintParam &CSePa_PaintControls::GetPaintParam(const CSePa_MaskDescription &mask)
{
    return m_pWindow->PaintParams()->GetPaintParam(mask);
}

const CSePa_PaintParam &CSePa_PaintControls::GetPaintParam(const CSePa_MaskDescription &mask) const
{
    return m_pWindow->PaintParams()->GetPaintParam(mask);
}

// Looks the selection up on every call, so a slot writes to the mask selected at that moment.
// Fetch the reference anew rather than keeping it across a change of selection.
CSePa_PaintParam &CSePa_PaintControls::SelectedParam()
{
    return GetPaintParam(m_pWindow->MaskContainer()->GetSelectedMask());
}

// ---------------------------------------------------------------- life cycle

void CSePa_PaintControls::Init()
{
    m_bLocked = false;
    const Helper::SImageMetric source = m_pWindow->GetSourceImage();
    // The starting brush size depends on the dimensions of the source image; without a valid image
    // 0.5 is used instead.
    const float f = source.IsValid()
                        ? MP_UI_MatchSPBrushSizeToReferenceSize(source.m_Size.width(), source.m_Size.height(), 1.0f)
                        : 0.5f;
    m_pWindow->PaintParams()->Init(f);
    // The id -1 belongs to no button and stands for no tool.
    m_pEditGroup->SetEnabledButtonById(-1, true);
}

// Resets the lock and the stored parameters but leaves the widgets alone; they show the new values
// after the next Update.
void CSePa_PaintControls::Clear()
{
    m_bLocked = false;
    m_pWindow->PaintParams()->Clear();
}

void CSePa_PaintControls::Update()
{
    const CSePa_PaintParam &p = SelectedParam();
    const CSePa_PaintParam::SUserParam &user = p.User();
    for (int s = 0; s < eSliderCount; ++s)
        if (GUI::CSlider *slider = Slider(ESlider(s))) {
            // The second argument sets the value without the slider's signal. Otherwise showing a
            // mask's parameters would run OnSlider, which writes them back and emits another
            // SigUpdate.
            slider->SetValueFloat(user.*kSlider[s].value, true);
            slider->SetResetValueFloat(user.m_Defaults.*kSlider[s].reset);
        }
    // setChecked does not raise idPressed, so OnBrushMode is not run by this refresh. The same
    // holds for the pick buttons below.
    if (QAbstractButton *b = m_pBrushModeGroup->button(user.m_bRayCastEnabled ? 1 : 0))
        b->setChecked(true);
    if (QAbstractButton *b = m_pPickModeGroup->button(user.m_bPickLuminanceEnabled ? 1 : 0))
        b->setChecked(true);
    EnableControls();
}

// Chooses the visible controls from the painter's mode. All three tool kinds require an active
// image; without one, every capsule is given -1, meaning no object.
void CSePa_PaintControls::EnableControls()
{
    const CSePa_Painter *painter = m_pWindow->Painter();
    const bool image = m_pWindow->CentralControls()->IsImageActive();
    const bool draw = image && painter->IsDrawMode();
    const bool pick = image && painter->IsPickMode();
    const bool fill = image && painter->IsFillMode();

    // A locked painter blocks the choice of another tool, as does the lack of an image or of a
    // selected mask.
    m_pEditGroup->SetEnabled(!m_bLocked && image && m_pWindow->MaskContainer()->IsMaskSelected());

    // Both capsules get the same index, which works because each holds its brush button and pick
    // button in the same order. Fill and no tool give -1.
    const int mode = draw ? m_iBrushModeIdx : pick ? m_iPickModeIdx : -1;
    for (GUI::CPushButtonHideCapsule *capsule : m_pModeCapsule)
        capsule->ShowObject(mode);

    // A draw tool shows size, opacity, edge detection and softness. Pick shows just the tolerance,
    // in the place of the size, and fill just the opacity.
    m_pSliderCapsule[0]->ShowObject(draw ? m_iSliderIdx[eSliderSize] : pick ? m_iSliderIdx[eSliderTolerance] : -1);
    m_pSliderCapsule[1]->ShowObject(draw || fill ? m_iSliderIdx[eSliderOpacity] : -1);
    m_pSliderCapsule[2]->ShowObject(draw ? m_iSliderIdx[eSliderEdgeDetect] : -1);
    m_pSliderCapsule[3]->ShowObject(draw ? m_iSliderIdx[eSliderSoftness] : -1);
}

// Activates the painter for two combinations: locked with a real index, or unlocked with index -1,
// as OnEdit calls it. For a mismatched pair, such as lock with -1, the painter is not called, the
// lock is lifted and Escape is switched off.
void CSePa_PaintControls::SetPainterActive(CSePa_Painter::EMode mode, int index, bool lock)
{
    m_bLocked = false;
    CSePa_Painter *painter = m_pWindow->Painter();
    if ((lock && index != -1) || (!lock && index == -1)) {
        m_bLocked = lock;
        painter->SetActive(mode, index);
        // Asked after SetActive, so that Escape follows what the painter really did and not what
        // was requested.
        m_pEscape->setEnabled(painter->IsActive());
    } else {
        m_pEscape->setEnabled(false);
    }
}

// Goes through the table and connects each key to its widget. The widgets exist once the
// constructor has run, and a null helper means no shortcuts at all.
void CSePa_PaintControls::CreateShortcuts(CShortcutHelper *helper)
{
    if (!helper)
        return;
    for (const SShortcut &s : kShortcuts) {
        QObject *target = nullptr;
        if (s.target == eClickEdit)
            target = EditButton(s.id);
        else if (s.target == eClickBrushMode)
            target = m_pModeCapsule[s.id]->GetObject(m_iBrushModeIdx);
        else
            target = Slider(ESlider(s.id));
        // Without a widget there is nothing to trigger, so the helper is not asked for a shortcut.
        if (!target)
            continue;
        QShortcut *shortcut = helper->CreateShortcut(this, QString::fromLatin1(s.name), CShortcutHelper::eNONE);
        if (!shortcut)
            continue;
        // Buttons are clicked rather than their slots called, so a disabled
        // button ignores its key; likewise a hidden slider does not step.
        if (s.target == eClickEdit || s.target == eClickBrushMode)
            connect(shortcut, &QShortcut::activated, static_cast<QAbstractButton *>(target), &QAbstractButton::click);
        else if (s.target == eStepPlus)
            connect(shortcut, &QShortcut::activated, static_cast<GUI::CSlider *>(target),
                    &GUI::CSlider::SingleStepPlus);
        else
            connect(shortcut, &QShortcut::activated, static_cast<GUI::CSlider *>(target),
                    &GUI::CSlider::SingleStepMinus);
    }
}

// ---------------------------------------------------------------- slots

void CSePa_PaintControls::OnEdit(int id)
{
    qCDebug(lcTrace, "CSePa_PaintControls::OnEdit() -> Button id: %d", id);
    // An id outside the table, such as the -1 used for no tool, keeps these values and so passes
    // eModeNone to the painter, with no update flags.
    CSePa_Painter::EMode mode = CSePa_Painter::eModeNone;
    quint32 flags = 0;
    if (id >= 0 && id < kEditButtons) {
        mode = kEdit[id].mode;
        flags = kEdit[id].flags;
    }
    // The painter changes first, so that the receivers of SigUpdate already see the new mode.
    SetPainterActive(mode, -1, false);
    emit SigUpdate(flags);
}

void CSePa_PaintControls::OnBrushMode(int id)
{
    qCDebug(lcTrace, "CSePa_PaintControls::OnBrushMode() -> Button id: %d", id);
    // Id 1 is the raycast button and id 0 the fill button, in the order of kBrushMode.
    SelectedParam().SetRayCastEnabled(id == 1);
    emit SigUpdate(4);
}

void CSePa_PaintControls::OnPickMode(int id)
{
    qCDebug(lcTrace, "CSePa_PaintControls::OnPickMode() -> Button id: %d", id);
    SelectedParam().SetPickLuminanceEnabled(id == 1);
    emit SigUpdate(0);
}

// The common body of the slider slots. The argument must be a valid slider, because the table is
// read for the trace before Slider checks the range.
void CSePa_PaintControls::OnSlider(ESlider s)
{
    qCDebug(lcTrace, "%s", kSlider[s].trace);
    if (GUI::CSlider *slider = Slider(s)) {
        (SelectedParam().*kSlider[s].set)(slider->GetValueFloat());
        // 36 is 32 + 4, so it includes the flag 4 that OnBrushMode and the brush tools in kEdit
        // send.
        emit SigUpdate(36);
    }
}

// These thin slots take no argument, which gives them the one signature that the slot pointer in
// kSlider can hold.
void CSePa_PaintControls::OnBrushSize() { OnSlider(eSliderSize); }
void CSePa_PaintControls::OnTolerance() { OnSlider(eSliderTolerance); }
void CSePa_PaintControls::OnOpacity() { OnSlider(eSliderOpacity); }
void CSePa_PaintControls::OnEdgeDetect() { OnSlider(eSliderEdgeDetect); }
void CSePa_PaintControls::OnSoftness() { OnSlider(eSliderSoftness); }

void CSePa_PaintControls::OnStartPainting()
{
    // Does not start while a locked painter is at work, nor without an active image and a selected
    // mask: the same three conditions under which EnableControls turns the edit buttons off.
    if (m_bLocked || !m_pWindow->CentralControls()->IsImageActive() || !m_pWindow->MaskContainer()->IsMaskSelected())
        return;
    m_pEditGroup->SetEnabledButtonById(0, false); // the add brush, through OnEdit
}

// Ends painting on Escape. The lock is lifted here as well, so the key also releases a painter
// that was started with a lock.
void CSePa_PaintControls::OnStopPainting()
{
    qCDebug(lcTrace, "CSePa_PaintControls::OnStopPainting()");
    m_bLocked = false;
    m_pEscape->setEnabled(false);
    // Uses the same call as OnStartPainting but with no button, which OnEdit turns into eModeNone
    // for the painter.
    m_pEditGroup->SetEnabledButtonById(-1, false);
}
