/*
 * Builds the mask panel and turns its input into changes on the window's mask container. A type
 * button switches the page stack and refills the mask list. The list then announces the chosen
 * mask through SigSelected, and the other handlers work on whatever mask the container holds as
 * selected. Handlers that change a mask write the container's records or pixels first, then call
 * Recompute() and emit SigUpdate. Update() goes the other way and sets the widgets from the
 * container. The input handlers need a window with a mask container.
 */
#include "csepa_maskcontrols.h"
#include "mp_log.h"

#include "cshortcuthelper.h"
#include "gui_blendmodes.h"
#include "csepa_compositecontrols.h"
#include "csepa_image.h"
#include "csepa_imagecontainer.h"
#include "csepa_texturecontrols.h"
#include "csepa_typecontrolstack.h"
#include "gui_combobox.h"
#include "gui_kit.h"
#include "gui_pushbutton.h"
#include "gui_slider.h"
#include "services/tavicons.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPixmap>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalMapper>
#include <QVBoxLayout>

#include <cstdio>

using D = CSePa_MaskDescription;

// The position in this array is the type index used throughout the panel: it is the id of the type
// button, the page number in the stack and the result of CurrentTypeIdx(). Reordering it means
// reordering kTypeButtons as well.
const CSePa_MaskDescription::EType CSePa_MaskControls::s_pType[4] = {D::eTypeStandard, D::eTypeComposite,
                                                                     D::eTypeTexture, D::eType3D};

namespace {

// The Standard masks in the order the list shows them.
const unsigned int kStandardOrder[] = {0, 12, 13, 1, 2, 5, 3, 4, 7, 8, 9, 10, 11, 6};

// By slot. The library's slot 1 darkens and slot 2 brightens (stored
// projects rely on that), while the sub-types are named the other way round;
// the names shown follow what the slot does, so "Exposure +" brightens.
const char *const kStandardNames[14] = {
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_originalblend"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_expose_neg"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_expose_pos"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_colorize_pos"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_colorize_neg"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_hueshift"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_sharpen"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_blur"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_details_pos"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_details_neg"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_contrast_pos"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_contrast_neg"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_redeyes"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_beauty"),
};

// Both strings are kept untranslated: the icon is a name for TavIcons and the tooltip a key that
// goes through tr() when the button is built, by which time a translator can be installed.
struct STypeButton {
    const char *icon;
    const char *tooltip;
};
// Indexed like s_pType, so entry 2 is the button for Texture.
const STypeButton kTypeButtons[4] = {
    {"SP_ModeEffects",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Select Standard")},
    {"SP_ModeComposite",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Select Composite")},
    {"SP_ModeTexture", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Select Texture")},
    {"SP_Mode3D", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Select 3D")},
};

// The twelve buttons of the general rows, in EButton order.
const STypeButton kButtons[CSePa_MaskControls::eButtonCount] = {
    {"SP_ErodeSmall", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Erode Mask Light")},
    {"SP_ErodeLarge", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Erode Mask Strong")},
    {"SP_DilateSmall", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Dilate Mask Light")},
    {"SP_DilateLarge", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Dilate Mask Strong")},
    {"SP_SmoothLight", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Smooth Mask Light")},
    {"SP_SmoothStrong", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Smooth Mask Strong")},
    {"SP_MaskInvert", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Invert Mask")},
    {"SP_MaskClear", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Clear Mask")},
    {"SP_MaskCopy", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Copy Mask")},
    {"SP_MaskPaste", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Paste Mask")},
    {"SP_save_mask", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Save Mask")},
    {"SP_load_mask", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Load Mask")},
};

// The colour fills a 5 by 5 pixmap, which serves as the state marker in the mask list. A fully
// transparent fill still gives a real icon, so entries of inactive masks keep the same indent as
// those with the green marker.
QIcon FilledIcon(const QColor &colour)
{
    QPixmap pixmap(5, 5);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// The group box's own column, which the builders fill in turn.
QVBoxLayout *BoxLayout(QGroupBox *box) { return static_cast<QVBoxLayout *>(box->layout()); }

// Takes up the free width of a row and so pushes the buttons on either side apart. The row owns
// the spacer item.
void AddSpacer(QHBoxLayout *row)
{
    row->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
}

} // namespace

// The builders below rely on each other's results: the group box needs its column before any of
// them runs, and the stack pages come last.
CSePa_MaskControls::CSePa_MaskControls(CSelectivePainter *window) : CSePa_ControlBase<CSePa_ScrollArea>(window)
{
    m_InactiveIcon = FilledIcon(QColor(0, 0, 0, 0));
    m_ActiveIcon = FilledIcon(Qt::green);
    for (unsigned int s : kStandardOrder)
        m_StandardOrder.append(s);
    // Runs before any page has been built, which is why Reset() tests the page pointers.
    Reset();
    // -1 stands for "no type to start with". CreateTypeSelector() replaces it with the first type
    // that has enabled masks; if there is none, it stays -1 and InitTypeSelector() does nothing.
    m_iStartTypeIdx = -1;

    // The panel is 30 pixels wider than the group box inside it, which leaves room for the margins
    // and for the vertical scroll bar that is permanently shown.
    setFixedWidth(350);
    // The panel scrolls: on a low screen it gives up height (down to its
    // least) rather than the navigator above it, whose zoom slider would
    // otherwise be laid over the thumbnail.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);

    auto *content = new QWidget(this);
    auto *outer = new QVBoxLayout(content);
    // Ties the content widget to the size hint of its layout, so the scrolled area grows and
    // shrinks when another page or a hidden control changes the height needed.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    outer->addSpacing(14);
    auto *box = new QGroupBox(tr("Mask control"), content);
    box->setFixedWidth(320);
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    outer->addWidget(box);
    auto *layout = new QVBoxLayout(box);

    // Each builder appends to the box's column, so the order of these calls is the order from top
    // to bottom on screen.
    CreateTypeSelector(box);
    layout->addSpacing(10);
    CreateMaskSelector(box);
    CreateMaskControls(box);
    CreateGeneralControls(box);
    layout->addSpacing(10);
    CreateTypeControls(box);
    // Handed over once the layout is complete; from here on the scroll area owns the content.
    setWidget(content);
}

CSePa_MaskControls::~CSePa_MaskControls() = default;

// ---------------------------------------------------------------- building

GUI::CPushButton *CSePa_MaskControls::MakeButton(QWidget *parent, const char *icon, const char *tooltip)
{
    auto *button = new GUI::CPushButton(parent, false);
    button->setFixedSize(30, 30);
    // A null icon name leaves the button bare for callers that set an icon themselves, as the
    // activate button does.
    if (icon != nullptr)
        button->setIcon(TavIcons::Icon(QLatin1String(icon)));
    // The text arrives as a variable, which the translation tools cannot find in tr(). Callers
    // therefore mark their literals with QT_TR_NOOP or QT_TRANSLATE_NOOP.
    button->setToolTip(TavIcons::ToolTip(tr(tooltip)));
    return button;
}

// Works in two passes, because whether a button is visible depends on the total number of enabled
// types. The count is added to a member and not cleared here, so this must run once per panel.
void CSePa_MaskControls::CreateTypeSelector(QGroupBox *box)
{
    for (int i = 0; i < 4; ++i) {
        if (D::sNumEnabled(s_pType[i]) == 0)
            continue;
        ++m_iNumEnabledTypes;
        // Keeps the first hit: with Composite and Texture enabled but Standard not, the start
        // index becomes 1 and stays there when index 2 is reached.
        if (!IsTypeIdxValid(m_iStartTypeIdx))
            m_iStartTypeIdx = i;
    }
    auto *row = new QHBoxLayout;
    BoxLayout(box)->addLayout(row);
    m_pTypeGroup = new QButtonGroup(this);
    m_pTypeGroup->setExclusive(true);
    // idPressed comes from a press by the user and not from setChecked(), so code that checks a
    // button has to call OnTypeSelected() itself. The overload with one argument is the one that
    // does not force.
    connect(m_pTypeGroup, &QButtonGroup::idPressed, this, qOverload<int>(&CSePa_MaskControls::OnTypeSelected));
    for (int i = 0; i < 4; ++i) {
        auto *button = new QPushButton(box);
        button->setFixedSize(30, 30);
        button->setCheckable(true);
        button->setChecked(false);
        button->setIcon(TavIcons::Icon(QLatin1String(kTypeButtons[i].icon)));
        button->setToolTip(TavIcons::ToolTip(tr(kTypeButtons[i].tooltip)));
        // With a single enabled type there is nothing to choose, so no button is shown. With
        // Standard and Texture enabled, buttons 0 and 2 are visible and the others stay hidden but
        // still exist, so m_pTypeButtons has no gaps.
        button->setVisible(m_iNumEnabledTypes >= 2 && D::sNumEnabled(s_pType[i]) != 0);
        m_pTypeGroup->addButton(button, i);
        row->addWidget(button);
        m_pTypeButtons[i] = button;
    }
    row->addSpacerItem(new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
}

void CSePa_MaskControls::CreateMaskSelector(QGroupBox *box)
{
    auto *row = new QHBoxLayout;
    BoxLayout(box)->addLayout(row);
    m_pActivate = MakeButton(box, nullptr, QT_TR_NOOP("tooltip Selective Painter Window Activate Mask"));
    m_pActivate->setCheckable(true);
    m_pActivate->setChecked(false);
    m_pActivate->setIcon(TavIcons::Icon(QStringLiteral("SP_MaskInActive")));
    // clicked is emitted for user input but not when code sets the check state, so
    // UpdateControls() can set the button without coming back into OnActivate().
    connect(m_pActivate, &QPushButton::clicked, this, &CSePa_MaskControls::OnActivate);
    row->addWidget(m_pActivate, 0, Qt::AlignLeft);

    m_pSubTypeSelector = new GUI::CComboBox(box);
    m_pSubTypeSelector->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pSubTypeSelector->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pSubTypeSelector->setToolTip(TavIcons::ToolTip(tr("tooltip Selective Painter Window Subtype Selector")));
    // Connected ahead of SigStartPainting because Qt calls connections in the order they were
    // made. OnSubTypeSelected() emits SigStopPainting, so the other way round the stop would
    // follow the start and the new brush would be dropped again.
    connect(m_pSubTypeSelector, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CSePa_MaskControls::OnSubTypeSelected);
    // Choosing a mask ends the tool in use; a mask chosen by the user in the
    // list (the list's own filling is silent) takes up a brush for it, so
    // the first stroke paints.
    connect(m_pSubTypeSelector, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CSePa_MaskControls::SigStartPainting);
    row->addWidget(m_pSubTypeSelector);

    m_pRemove = MakeButton(box, "SP_RemoveMask", QT_TR_NOOP("tooltip Selective Painter Window Remove Mask"));
    connect(m_pRemove, &QPushButton::clicked, this, &CSePa_MaskControls::OnRemove);
    row->addWidget(m_pRemove, 0, Qt::AlignRight);
}

void CSePa_MaskControls::CreateMaskControls(QGroupBox *box)
{
    auto *column = new QVBoxLayout;
    BoxLayout(box)->addLayout(column);
    m_pIntensity = new GUI::CSlider(box, tr("Intensity"), tr("-"), tr("+"));
    m_pIntensity->SetStyleSheet(QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"));
    m_pIntensity->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    m_pIntensity->setToolTip(TavIcons::ToolTip(tr("tooltip Selective Painter Window Mask Intensity")));
    m_pIntensity->SetResetValueFloat(SSePa_MaskBufferParam::sDefaultIntensityRel());
    connect(m_pIntensity, &GUI::CSlider::SigValueChanged, this, &CSePa_MaskControls::OnIntensity);
    column->addWidget(m_pIntensity);

    m_pLayerFX = new GUI::CComboBox(box);
    m_pLayerFX->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pLayerFX->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pLayerFX->setToolTip(TavIcons::ToolTip(tr("tooltip Selective Painter Window Layer FX Selector")));
    GUI::FillBlendModeComboBox(m_pLayerFX);
    m_pLayerFX->setMaxVisibleItems(28);
    connect(m_pLayerFX, qOverload<int>(&QComboBox::currentIndexChanged), this, &CSePa_MaskControls::OnLayerFXSelected);
    column->addWidget(m_pLayerFX);
}

void CSePa_MaskControls::CreateGeneralControls(QGroupBox *box)
{
    QVBoxLayout *outer = BoxLayout(box);
    outer->addSpacing(10);
    auto *column = new QVBoxLayout;
    outer->addLayout(column);
    // The index ties three things together: the row in kButtons, the EButton value and the slot in
    // m_pButtons.
    for (int i = 0; i < eButtonCount; ++i)
        m_pButtons[i] = MakeButton(box, kButtons[i].icon, kButtons[i].tooltip);

    auto *row1 = new QHBoxLayout;
    m_pUndo = MakeButton(box, "SP_Undo", QT_TR_NOOP("tooltip Selective Painter Window Undo"));
    row1->addWidget(m_pUndo, 0, Qt::AlignLeft);
    AddSpacer(row1);
    row1->addWidget(m_pButtons[eButtonInvert], 0, Qt::AlignRight);
    row1->addWidget(m_pButtons[eButtonClear], 0, Qt::AlignRight);
    column->addLayout(row1);

    auto *row2 = new QHBoxLayout;
    for (int pair = 0; pair < 3; ++pair) {
        if (pair > 0)
            AddSpacer(row2);
        // Relies on the first six EButton values being light and strong pairs. Pair 1, for
        // example, places buttons 2 and 3, the two dilate buttons, next to each other.
        row2->addWidget(m_pButtons[2 * pair], 0, Qt::AlignRight);
        row2->addWidget(m_pButtons[2 * pair + 1], 0, Qt::AlignLeft);
    }
    column->addLayout(row2);

    auto *row3 = new QHBoxLayout;
    row3->addSpacing(38);
    row3->addWidget(m_pButtons[eButtonCopy], 0, Qt::AlignLeft);
    row3->addWidget(m_pButtons[eButtonPaste], 0, Qt::AlignLeft);
    AddSpacer(row3);
    row3->addWidget(m_pButtons[eButtonSave], 0, Qt::AlignRight);
    row3->addWidget(m_pButtons[eButtonLoad], 0, Qt::AlignRight);
    row3->addSpacing(38);
    column->addLayout(row3);

    m_pOperationMapper = new QSignalMapper(this);
    // The six operation buttons share one slot. The mapper passes on the button's EButton value,
    // from which OnOperation() works out both the operation and its strength. The range has to
    // stay contiguous for this loop and for the one in UpdateControls().
    for (int i = eButtonErodeLight; i <= eButtonSmoothStrong; ++i) {
        connect(m_pButtons[i], &QPushButton::clicked, m_pOperationMapper, qOverload<>(&QSignalMapper::map));
        m_pOperationMapper->setMapping(m_pButtons[i], i);
    }
    connect(m_pOperationMapper, &QSignalMapper::mappedInt, this, &CSePa_MaskControls::OnOperation);
    connect(m_pUndo, &QPushButton::clicked, this, &CSePa_MaskControls::OnUndo);
    connect(m_pButtons[eButtonInvert], &QPushButton::clicked, this, &CSePa_MaskControls::OnInvert);
    connect(m_pButtons[eButtonClear], &QPushButton::clicked, this, &CSePa_MaskControls::OnClear);
    connect(m_pButtons[eButtonCopy], &QPushButton::clicked, this, &CSePa_MaskControls::OnCopy);
    connect(m_pButtons[eButtonPaste], &QPushButton::clicked, this, &CSePa_MaskControls::OnPaste);
    connect(m_pButtons[eButtonSave], &QPushButton::clicked, this, &CSePa_MaskControls::OnSave);
    connect(m_pButtons[eButtonLoad], &QPushButton::clicked, this, &CSePa_MaskControls::OnLoad);
}

void CSePa_MaskControls::CreateTypeControls(QGroupBox *box)
{
    m_pTypeStack = new CSePa_TypeControlStack(box);
    m_pTypeStack->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    BoxLayout(box)->addWidget(m_pTypeStack);
    // Entering or leaving the type controls tells the canvas to show or hide something, so without
    // a window there is nothing to connect.
    if (m_pWindow != nullptr) {
        CSePa_Image *canvas = m_pWindow->CentralControls()->Image();
        connect(m_pTypeStack, &CSePa_TypeControlStack::SigEnter, canvas, &CSePa_Image::OnShowOnMaskControls);
        connect(m_pTypeStack, &CSePa_TypeControlStack::SigLeave, canvas, &CSePa_Image::OnHideOnMaskControls);
    }
    for (D::EType type : s_pType) {
        // A page is created for each type, also for one without controls, because page numbers
        // have to match the positions in s_pType.
        auto *page = new CSePa_TypeControlStack::CNestedTypeControl(box);
        page->setObjectName(QStringLiteral("TypeControl"));
        auto *layout = new QVBoxLayout(page);
        switch (type) {
        case D::eTypeStandard: CreateStandardControls(layout); break;
        case D::eTypeComposite: CreateCompositeControls(layout); break;
        case D::eTypeTexture: CreateTextureControls(layout); break;
        default: break;
        }
        // The Standard and 3D pages have no controls. Without this, the default margins would
        // still leave an empty strip below the buttons.
        if (layout->count() == 0)
            layout->setContentsMargins(0, 0, 0, 0);
        m_pTypeStack->addWidget(page);
    }
    // Only the shown page claims height.
    for (int i = 1; i < m_pTypeStack->count(); ++i)
        m_pTypeStack->widget(i)->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Ignored);
}

// Adds the row with the defaults button and returns the button through the pointer. Passing null
// means that the page has no such row; the Standard page does this and so remains empty.
void CSePa_MaskControls::CreateCommonControls(QVBoxLayout *layout, GUI::CPushButton **defaultsButton)
{
    if (defaultsButton == nullptr)
        return;
    // The gap separates the button from controls above it; on an empty page it would only push the
    // button down.
    if (layout->count() > 0)
        layout->addSpacing(20);
    auto *row = new QHBoxLayout;
    layout->addLayout(row);
    *defaultsButton =
        MakeButton(layout->parentWidget(), "SP_ToDefault", QT_TR_NOOP("tooltip Selective Painter Window Defaults"));
    connect(*defaultsButton, &QPushButton::clicked, this, &CSePa_MaskControls::Common_OnDefaults);
    row->addWidget(*defaultsButton, 0, Qt::AlignLeft);
}

void CSePa_MaskControls::CreateStandardControls(QVBoxLayout *layout) { CreateCommonControls(layout, nullptr); }

// The Composite and Texture pages carry their value controls below the
// defaults button that resets them.
void CSePa_MaskControls::CreateCompositeControls(QVBoxLayout *layout)
{
    m_pCompositePage = new CSePa_CompositeControls(m_pWindow, layout->parentWidget());
    layout->addWidget(m_pCompositePage);
    // The button belongs to the page. The pointer is kept here so that UpdateControls() can enable
    // it according to the selected mask's parameters.
    m_pCompositeDefaults = m_pCompositePage->DefaultsButton();
    // Passes the page's signal on as the panel's own, so listeners need to connect to the panel
    // alone.
    connect(m_pCompositePage, &CSePa_LayerControls::SigUpdate, this, &CSePa_MaskControls::SigUpdate);
}

void CSePa_MaskControls::CreateTextureControls(QVBoxLayout *layout)
{
    m_pTexturePage = new CSePa_TextureControls(m_pWindow, layout->parentWidget());
    layout->addWidget(m_pTexturePage);
    m_pTextureDefaults = m_pTexturePage->DefaultsButton();
    connect(m_pTexturePage, &CSePa_LayerControls::SigUpdate, this, &CSePa_MaskControls::SigUpdate);
    connect(m_pTexturePage, &CSePa_TextureControls::SigSelectTexture, this, &CSePa_MaskControls::SigSelectTexture);
}

void CSePa_MaskControls::CreateShortcuts(CShortcutHelper *helper)
{
    if (helper == nullptr)
        return;
    // The shortcut clicks the button instead of calling OnUndo(). A disabled button ignores
    // click(), so the shortcut obeys the same conditions as the mouse.
    if (QShortcut *undo = helper->CreateShortcut(this, QStringLiteral("undo"), CShortcutHelper::eNONE))
        connect(undo, &QShortcut::activated, m_pUndo, &QPushButton::click);
}

// ---------------------------------------------------------------- accessors

QPushButton *CSePa_MaskControls::TypeButton(int typeIdx) const
{
    return IsTypeIdxValid(typeIdx) ? m_pTypeButtons[typeIdx] : nullptr;
}

GUI::CPushButton *CSePa_MaskControls::Button(EButton button) const
{
    return (button >= 0 && button < eButtonCount) ? m_pButtons[button] : nullptr;
}

int CSePa_MaskControls::CurrentTypeIdx() const { return m_pTypeStack->CurrentTypeIndex(); }

CSePa_MaskContainer *CSePa_MaskControls::Masks() const
{
    return m_pWindow != nullptr ? m_pWindow->MaskContainer() : nullptr;
}

SSePa_MaskBufferParam &CSePa_MaskControls::SelectedBufferParam() const
{
    // Returns the live record inside the container, not a copy. The handlers write their values
    // straight through this reference.
    return *Masks()->GetSelectedMaskBufferParam();
}

// ---------------------------------------------------------------- types and masks

int CSePa_MaskControls::MapToSubTypeIdx(int typeIdx, unsigned int row) const
{
    // Translates a position in the full list of a type to its slot. For Standard, row 1 gives slot
    // 12 and row 3 gives slot 1, while row 14 is past the end and gives -1. The other types are
    // listed in slot order, so their row is returned unchanged and the caller has to keep it in
    // range.
    if (!IsTypeIdxValid(typeIdx))
        return -1;
    if (s_pType[typeIdx] == D::eTypeStandard)
        return row < unsigned(m_StandardOrder.size()) ? int(m_StandardOrder[int(row)]) : -1;
    return int(row);
}

QString CSePa_MaskControls::SubTypeName(int typeIdx, unsigned int subTypeIdx) const
{
    static const QString unknown = QStringLiteral("___UNKNOWN___");
    if (!IsTypeIdxValid(typeIdx))
        return unknown;
    const D::EType type = s_pType[typeIdx];
    // The slot is first turned into its sub-type, and the name is chosen from that. Anything that
    // does not fit the type ends up as the unknown marker, so an unexpected slot shows as odd text
    // and does not index outside the name table.
    const D::ESubType sub = D::sSubType(type, subTypeIdx);
    switch (type) {
    case D::eTypeStandard:
        return (sub >= D::eSubOriginalBlend && sub <= D::eSubBeauty) ? tr(kStandardNames[sub]) : unknown;
    case D::eTypeComposite:
    case D::eTypeTexture: {
        const int idx = D::sSubTypeIdx(type, sub);
        if (sub == D::eSubNone || idx < 0)
            return unknown;
        // Slots count from 0 and the names from 1, so the first composite mask puts 1 in place of
        // %1.
        return (type == D::eTypeComposite ? tr("mask_composite_%1") : tr("mask_texture_%1")).arg(idx + 1);
    }
    case D::eType3D:
        if (sub == D::eSubDepthMap)
            return tr("mask_3d_depth_map");
        if (sub == D::eSubTestMap)
            return QStringLiteral("mask_3d_test_map");
        return unknown;
    default: return unknown;
    }
}

void CSePa_MaskControls::showEvent(QShowEvent *event)
{
    // Goes back to the start type and its first mask whenever the panel is shown, so a type chosen
    // before it was hidden is not kept.
    InitTypeSelector();
    CSePa_ControlBase<CSePa_ScrollArea>::showEvent(event);
}

void CSePa_MaskControls::InitTypeSelector()
{
    if (!IsTypeIdxValid(m_iStartTypeIdx))
        return;
    // Checking the button in code does not trigger the group's idPressed signal, hence the direct
    // call that follows. It is forced because the stack may already be on this page, and the mask
    // list would then not be filled.
    m_pTypeButtons[m_iStartTypeIdx]->setChecked(true);
    OnTypeSelected(m_iStartTypeIdx, true);
}

// Used by the type buttons. Without force, pressing the button of the current type changes nothing
// and the chosen mask stays selected.
void CSePa_MaskControls::OnTypeSelected(int iTypeIdx) { OnTypeSelected(iTypeIdx, false); }

void CSePa_MaskControls::OnTypeSelected(int iTypeIdx, bool bForce)
{
    if (!IsTypeIdxValid(iTypeIdx) || (!bForce && iTypeIdx == m_pTypeStack->CurrentTypeIndex()))
        return;
    qCDebug(lcTrace, "CSePa_MaskControls::OnTypeSelected() -> %d - Forced: %s", iTypeIdx, bForce ? "Yes" : "No");
    // The stack has to switch first: InitSubTypeSelector() asks it for the current type and would
    // otherwise list the masks of the previous one.
    m_pTypeStack->SetCurrentIndex(iTypeIdx);
    InitSubTypeSelector();
    InitTypeControls();
    // Update() tests bit 0x10 to decide whether the image and texture parameters have to be read
    // again.
    emit SigUpdate(0x10);
}

void CSePa_MaskControls::InitSubTypeSelector()
{
    // Clearing and filling a combo box changes its current index several times. Blocking its
    // signals keeps those changes from selecting masks or starting a brush.
    const QSignalBlocker block(m_pSubTypeSelector);
    m_pSubTypeSelector->clear();
    const int typeIdx = CurrentTypeIdx();
    if (IsTypeIdxValid(typeIdx)) {
        const D::EType type = s_pType[typeIdx];
        const int rows = D::sMaxSubTypes(type);
        m_pSubTypeSelector->setMaxVisibleItems(rows);
        for (int r = 0; r < rows; ++r) {
            const int s = MapToSubTypeIdx(typeIdx, unsigned(r));
            if (s < 0 || !D::sIsEnabled(type, unsigned(s)))
                continue;
            // Disabled slots are left out and Standard is reordered, so a row number says nothing
            // about the slot. The slot is stored as item data, and code that needs it reads it
            // from there.
            m_pSubTypeSelector->addItem(QIcon(), SubTypeName(typeIdx, unsigned(s)), s);
        }
    }
    if (m_pSubTypeSelector->count() > 0) {
        m_pSubTypeSelector->setCurrentIndex(0);
        // The blocked combo box did not report its new index, so the first mask is selected by
        // hand. SigStartPainting is not sent this way. An empty list leaves the container's
        // selection as it was.
        OnSubTypeSelected(0);
    }
}

void CSePa_MaskControls::InitTypeControls()
{
    qCDebug(lcTrace, "CSePa_MaskControls::InitTypeControls() -> Num available layer FX: %d",
            m_pLayerFX->NumSelectableItems());
}

void CSePa_MaskControls::OnSubTypeSelected(int iCBIdx)
{
    const int typeIdx = CurrentTypeIdx();
    if (!IsTypeIdxValid(typeIdx) || iCBIdx < 0 || iCBIdx >= m_pSubTypeSelector->count())
        return;
    const D::EType type = s_pType[typeIdx];
    const unsigned int index = m_pSubTypeSelector->itemData(iCBIdx).toUInt();
    qCDebug(lcTrace, "OCSePa_MaskControls::OnSubTypeSelected() -> Type: %d   Index: %u", int(type), index);
    // The selection goes out before the stop signal, so with direct connections the new mask is
    // already selected when painting is ended.
    emit SigSelected(D(type, index));
    emit SigStopPainting();
}

void CSePa_MaskControls::UpdateTextureParam()
{
    // Starts from the reset state, so with no selection, another parameter type or a negative
    // texture index the panel is left without a texture.
    m_TextureParam.Reset();
    CSePa_MaskContainer *masks = Masks();
    if (masks == nullptr || !masks->IsMaskSelected())
        return;
    const SSePa_MaskParam &p = masks->GetSelectedMaskParam();
    if (p.m_eParamType == SSePa_ParamBase::eParamTypeTexture && p.iTXT_TextureIdx >= 0) {
        m_TextureParam.iTextureIdx = p.iTXT_TextureIdx;
        // Marks the texture icon as out of date, because the index it belongs to has just been
        // set.
        m_bTextureIconShown = false;
    }
}

void CSePa_MaskControls::TXT_OnSelect(int iTextureIdx)
{
    if (m_pTexturePage != nullptr)
        m_pTexturePage->TXT_OnSelect(iTextureIdx);
}

void CSePa_MaskControls::TXT_OnTextureClicked()
{
    if (CSePa_MaskContainer *masks = Masks())
        emit SigSelectTexture(masks->GetSelectedMaskParam().iTXT_TextureIdx);
}

void CSePa_MaskControls::ShowLayerMethodControls(bool show) { m_pLayerFX->setVisible(show); }

// ---------------------------------------------------------------- refresh

void CSePa_MaskControls::Update(quint32 uiUpdateFlags)
{
    CSePa_MaskContainer *masks = Masks();
    const int typeIdx = CurrentTypeIdx();
    if (IsTypeIdxValid(typeIdx)) {
        for (int i = 0; i < m_pSubTypeSelector->count(); ++i) {
            // The description is rebuilt from the current type and the slot in the item data,
            // since the row alone does not identify a mask.
            const D mask(s_pType[typeIdx], m_pSubTypeSelector->itemData(i).toUInt());
            if (mask.IsValid())
                m_pSubTypeSelector->setItemIcon(i,
                                                masks->GetBufferParam(mask)->bActive ? m_ActiveIcon : m_InactiveIcon);
        }
    }
    // The parameters of the pages are read again just for updates with this bit, such as a change
    // of type. The plain 0 and 1 sent after an edit skip this block.
    if (uiUpdateFlags & 0x10u) {
        UpdateTextureParam();
        if (m_pCompositePage != nullptr)
            m_pCompositePage->UpdateImageParam();
        if (m_pTexturePage != nullptr)
            m_pTexturePage->UpdateTextureParam();
    }
    UpdateControls();
    CSePa_ControlBase<CSePa_ScrollArea>::Update();
}

bool CSePa_MaskControls::AreControlsEnabled() const
{
    CSePa_MaskContainer *masks = Masks();
    // Asks the master's record, not the mask's own. The controls of a dependent mask therefore
    // follow whether its master is active.
    return masks != nullptr && masks->GetSelectedMaskMasterBufferParam()->bActive;
}

bool CSePa_MaskControls::IsMaskAvailable(const CSePa_MaskDescription &mask) const
{
    CSePa_MaskContainer *masks = Masks();
    if (masks == nullptr)
        return false;
    // A record with m_bFlag set is treated as a master, as in OnRemove(), and can be chosen at any
    // time. A dependent mask becomes available once its master is active, which is how the user is
    // led to activate the master first.
    return masks->GetBufferParam(mask)->m_bFlag || masks->GetMasterBufferParam(mask)->bActive;
}

void CSePa_MaskControls::UpdateSubTypeSelector()
{
    const int typeIdx = CurrentTypeIdx();
    if (!IsTypeIdxValid(typeIdx))
        return;
    // Greys out entries rather than removing them, so the rows stay in place while masks are
    // switched on and off.
    for (int i = 0; i < m_pSubTypeSelector->count(); ++i)
        m_pSubTypeSelector->EnableEntry(i,
                                        IsMaskAvailable(D(s_pType[typeIdx], m_pSubTypeSelector->itemData(i).toUInt())));
}

void CSePa_MaskControls::UpdateControls()
{
    CSePa_MaskContainer *masks = Masks();
    if (masks == nullptr)
        return;
    // The values needed are copied to locals before any widget is touched, so all widgets are set
    // from one state even if setting one of them should change the record.
    const SSePa_MaskBufferParam &b = SelectedBufferParam();
    const bool active = b.bActive;
    // A mask can be active and still blank. Eroding, clearing, copying or saving needs something
    // painted, while inverting is useful on a blank mask too. Active and blank therefore gives
    // invert enabled and clear disabled.
    const bool painted = active && b.bOccupied;
    const float intensity = b.fIntensityRel;
    const int layerFX = b.iLayerFX;

    m_pActivate->SetChecked(active, true);
    m_pActivate->setIcon(TavIcons::Icon(active ? QStringLiteral("SP_MaskActive") : QStringLiteral("SP_MaskInActive")));
    m_pIntensity->SetValueFloat(intensity, true);
    m_pRemove->setEnabled(active);
    UpdateSubTypeSelector();

    // Differs from `active` for a dependent mask: with its master active and itself not, the
    // slider and the layer FX list can be used while remove, undo and invert cannot.
    const bool enabled = AreControlsEnabled();
    m_pTypeStack->ShowCurrentIndex(enabled);
    m_pActivate->setEnabled(true);
    m_pIntensity->SetEnabled(enabled);
    m_pLayerFX->setEnabled(enabled);
    m_pLayerFX->SetCurrentIndexByData(layerFX, true);

    m_pUndo->setEnabled(active && masks->IsUndoAvailable());
    for (int i = eButtonErodeLight; i <= eButtonSmoothStrong; ++i)
        m_pButtons[i]->setEnabled(painted);
    m_pButtons[eButtonInvert]->setEnabled(active);
    m_pButtons[eButtonClear]->setEnabled(painted);
    m_pButtons[eButtonCopy]->setEnabled(painted);
    // Pasting and loading bring their own contents, so neither depends on the selected mask being
    // active or painted.
    m_pButtons[eButtonPaste]->setEnabled(masks->IsClipboardAvailable());
    m_pButtons[eButtonSave]->setEnabled(painted);
    m_pButtons[eButtonLoad]->setEnabled(true);

    const int typeIdx = CurrentTypeIdx();
    const D::EType type = IsTypeIdxValid(typeIdx) ? s_pType[typeIdx] : D::eTypeNone;
    m_pIntensity->setVisible(type != D::eType3D);
    ShowLayerMethodControls(type == D::eTypeComposite || type == D::eTypeTexture);
    const SSePa_MaskParam &p = masks->GetSelectedMaskParam();
    // A neutral record to compare with. The defaults button is offered when the mask's parameters
    // differ from it, and when an image or a texture is set for them to apply to.
    const SSePa_MaskParam defaults(SSePa_ParamBase::eParamNone, SSePa_ParamBase::kNoIndex);
    if (type == D::eTypeComposite && m_pCompositePage != nullptr)
        m_pCompositePage->UpdateControls(enabled);
    if (type == D::eTypeTexture && m_pTexturePage != nullptr)
        m_pTexturePage->UpdateControls(enabled);
    if (type == D::eTypeComposite && m_pCompositeDefaults != nullptr)
        m_pCompositeDefaults->setEnabled(enabled && !p.strCOM_ImagePath.isEmpty() && p.AreParamModified(defaults));
    if (type == D::eTypeTexture && m_pTextureDefaults != nullptr)
        m_pTextureDefaults->setEnabled(enabled && p.iTXT_TextureIdx >= 0 && p.AreParamModified(defaults));
}

void CSePa_MaskControls::Reset()
{
    // Clears what the panel and its pages remember. The container's masks and records are not
    // touched.
    m_bTextureIconShown = false;
    m_TextureParam.Reset();
    if (m_pCompositePage != nullptr)
        m_pCompositePage->Reset();
    if (m_pTexturePage != nullptr)
        m_pTexturePage->Reset();
}

// ---------------------------------------------------------------- user input

void CSePa_MaskControls::Recompute() { m_pWindow->Painter()->CalcResult(SSePa_Brush()); }

void CSePa_MaskControls::OnLayerFXSelected(int iCBIdx)
{
    if (!IsTypeIdxValid(CurrentTypeIdx()) || iCBIdx < 0 || iCBIdx >= m_pLayerFX->count())
        return;
    // The item data carries the blend mode's value, which is what the record stores.
    // UpdateControls() finds the entry again by that value, so the order of the list can change
    // without altering stored masks.
    const unsigned int fx = m_pLayerFX->itemData(iCBIdx).toUInt();
    qCDebug(lcTrace, "OCSePa_MaskControls::OnLayerFXSelected() -> Index: %d   FX: %u", iCBIdx, fx);
    SelectedBufferParam().iLayerFX = int(fx);
    Recompute();
    emit SigUpdate(1);
}

void CSePa_MaskControls::OnActivate()
{
    // By the time clicked arrives the button has already toggled, so its state is the new one.
    SelectedBufferParam().bActive = m_pActivate->isChecked();
    Recompute();
    emit SigUpdate(1);
}

void CSePa_MaskControls::OnIntensity()
{
    SelectedBufferParam().fIntensityRel = m_pIntensity->GetValueFloat();
    Recompute();
    emit SigUpdate(1);
}

void CSePa_MaskControls::OnRemove()
{
    CSePa_MaskContainer *masks = Masks();
    if (!masks->IsMaskSelected())
        return;
    SSePa_MaskBufferParam &b = SelectedBufferParam();
    // Remembered before b.Reset() below, so the choice of what to delete does not depend on what
    // the reset does to the flag. It also selects the question: for a master the user is told that
    // the settings go too.
    const bool master = b.m_bFlag;
    const QString question = master ? tr("Soll die Maske inklusive aller Einstellungen gelöscht werden?")
                                    : tr("Soll die untergeordnete Maske wirklich gelöscht werden?");
    if (!GUI::SecurityQuery(this, tr("Maske Löschen"), question, tr("Ja"), tr("Nein"), true, true))
        return;
    // Done while the selection and its records are still intact, since RemoveImage() finds the
    // image through the selected mask.
    RemoveImage();
    Reset();
    // Removing is final. No undo copy is taken, and an older one is dropped so that it cannot be
    // put back into the emptied mask.
    masks->ClearUndo();
    masks->ClearSelectedMask();
    b.Reset();
    // For a dependent mask the parameter record is left alone; just its pixels and its buffer
    // record are cleared.
    if (master)
        masks->GetSelectedMaskParam().Reset();
    Recompute();
    emit SigUpdate(1);
}

void CSePa_MaskControls::RemoveImage()
{
    CSePa_MaskContainer *masks = Masks();
    const D &selected = masks->GetSelectedMask();
    // Composite masks are the ones with an image of their own in the image container, under the
    // same sub-type index. For other types there is nothing to remove.
    if (!selected.IsValid() || selected.Type() != D::eTypeComposite)
        return;
    CSePa_ImageBuffer *image = m_pWindow->ImageContainer()->AccessCompositeImageBuffer(unsigned(selected.SubTypeIdx()));
    if (!image->HasPixels())
        return;
    m_pCompositePage->RemoveImage();
    image->Param().bOccupied = false;
}

void CSePa_MaskControls::OnUndo()
{
    // Handlers send 1 after a recompute and 0 when the result is unchanged and the widgets alone
    // need refreshing. A failed undo belongs to the second case.
    if (Masks()->CopyUndoToSelectedMask()) {
        Recompute();
        emit SigUpdate(1);
    } else {
        emit SigUpdate(0);
    }
}

void CSePa_MaskControls::OnOperation(int iIdx)
{
    switch (iIdx) {
    case eButtonErodeLight:
    // Light and strong share a call, and the comparison yields the strength: eButtonErodeLight
    // gives false and eButtonErodeStrong gives true.
    case eButtonErodeStrong: PerformOperation(CSePa_MaskContainer::eOpErode, iIdx == eButtonErodeStrong); break;
    case eButtonDilateLight:
    case eButtonDilateStrong: PerformOperation(CSePa_MaskContainer::eOpDilate, iIdx == eButtonDilateStrong); break;
    case eButtonSmoothLight:
    case eButtonSmoothStrong: PerformOperation(CSePa_MaskContainer::eOpSmooth, iIdx == eButtonSmoothStrong); break;
    default: break;
    }
}

void CSePa_MaskControls::PerformOperation(CSePa_MaskContainer::EMaskOperations operation, bool strong)
{
    CSePa_MaskContainer *masks = Masks();
    // Has to come before the operation, which overwrites the pixels that undo should bring back.
    masks->CopySelectedMaskToUndo();
    if (masks->PerformOnSelectedMask(operation, strong)) {
        Recompute();
        emit SigUpdate(1);
    }
}

void CSePa_MaskControls::OnInvert()
{
    CSePa_MaskContainer *masks = Masks();
    masks->CopySelectedMaskToUndo();
    masks->InvertSelectedMask();
    Recompute();
    emit SigUpdate(1);
}

void CSePa_MaskControls::OnClear()
{
    CSePa_MaskContainer *masks = Masks();
    // Unlike OnRemove(), clearing can be undone. It does not reset the buffer record or the
    // parameters from here, so settings such as the intensity are not reset.
    masks->CopySelectedMaskToUndo();
    masks->ClearSelectedMask();
    Recompute();
    emit SigUpdate(1);
}

void CSePa_MaskControls::OnCopy()
{
    Masks()->CopySelectedMaskToClipboard();
    // Copying leaves the masks as they were, so no recompute is needed. The update lets the paste
    // button notice that the clipboard is filled.
    emit SigUpdate(0);
}

void CSePa_MaskControls::OnPaste()
{
    CSePa_MaskContainer *masks = Masks();
    // Saves the contents that the paste is about to replace.
    masks->CopySelectedMaskToUndo();
    if (masks->CopyClipboardToSelectedMask()) {
        Recompute();
        emit SigUpdate(1);
    } else {
        emit SigUpdate(0);
    }
}

void CSePa_MaskControls::OnSave()
{
    Masks()->SaveSelectedMask();
    emit SigUpdate(0);
}

void CSePa_MaskControls::OnLoad()
{
    // The container takes the undo copy itself once the file was read, so
    // a cancelled or failed import leaves the previous undo step in place.
    if (Masks()->LoadToSelectedMask()) {
        Recompute();
        emit SigUpdate(1);
    } else {
        emit SigUpdate(0);
    }
}

void CSePa_MaskControls::Common_OnDefaults()
{
    qCDebug(lcTrace, "CSePa_MaskControls::Common_OnDefaults()");
    CSePa_MaskContainer *masks = Masks();
    if (!masks->IsMaskSelected())
        return;
    // Acts on the parameter record. Pixels, intensity and layer FX are held in the mask's buffer
    // and its own record, so no undo copy is taken here.
    masks->GetSelectedMaskParam().SetParamDefaults();
    Recompute();
    emit SigUpdate(1);
}
