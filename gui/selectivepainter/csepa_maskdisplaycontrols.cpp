/*
 * Builds the panel for the mask overlay's colour and opacity and keeps the chosen values. User
 * input arrives in the slots, which store the value and emit SigUpdate; Update later writes the
 * state back into the slider. A colour change also goes straight to the window's mask container,
 * which draws the overlay. The opacity has two sources, the slider value and an override switched
 * by shortcuts, and GetMaskOpacity decides between them.
 */
#include "gui_style.h"
#include "mp_log.h"
#include "csepa_maskdisplaycontrols.h"

#include "cselectivepainter.h"
#include "cshortcuthelper.h"
#include "csepa_maskcontainer.h"
#include "gui_kit.h"
#include "gui_slider.h"
#include "services/tavicons.h"
#include "ikithost.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>

namespace {

struct SMaskColor {
    const char *icon;
    int r, g, b;
};

// The row number is also the button id and the colour index, so reordering the rows changes what a
// stored index means, and kDefaultColor has to follow.
const SMaskColor kColor[CSePa_MaskDisplayControls::kColors] = {
    {"Farbfilter_weiss", 255, 255, 255}, {"Farbfilter_rot", 255, 32, 32},      {"Farbfilter_orange", 255, 165, 32},
    {"Farbfilter_gelb", 224, 224, 32},   {"Farbfilter_grun", 32, 192, 32},     {"Farbfilter_cyan", 48, 224, 224},
    {"Farbfilter_blau", 64, 64, 255},    {"Farbfilter_violett", 192, 32, 192},
};

constexpr int kDefaultColor = 3; // yellow

// Stands at both ends of the colour row, so that spare width is shared and the buttons stay
// centred.
QSpacerItem *SideSpacer()
{
    return new QSpacerItem(GUI::AdjustWidth(0), 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
}

} // namespace

CSePa_MaskDisplayControls::CSePa_MaskDisplayControls(CSelectivePainter *window)
    : CSePa_ControlBase<GUI::CGlobalSectionFrame>(window)
{
    setFixedWidth(350);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    auto *layout = new QVBoxLayout(this);

    m_pOpacity = new GUI::CSlider(this, tr("Mask opacity"), tr("-"), tr("+"));
    m_pOpacity->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    m_pOpacity->setFixedWidth(324);
    m_pOpacity->setToolTip(TavIcons::ToolTip(tr("tooltip Selective Painter Window Mask Opacity")));
    m_pOpacity->SetResetValueFloat(0.5f);
    m_pOpacity->SetSmoothUpdate(true);
    layout->addWidget(m_pOpacity, 0, Qt::AlignHCenter);
    connect(m_pOpacity, &GUI::CSlider::SigValueChanged, this, &CSePa_MaskDisplayControls::OnMaskOpacity);

    CreateMaskColorControls(layout);

    // Needs the colour buttons from the call above, since it checks one of them, and the window's
    // mask container, which must exist before this panel is built.
    Clear();
    SetMaskOpacitySliderStyle();
}

CSePa_MaskDisplayControls::~CSePa_MaskDisplayControls() = default;

// The parent must be a QVBoxLayout, because the cast below is not checked at run time.
void CSePa_MaskDisplayControls::CreateMaskColorControls(QLayout *parent)
{
    auto *box = static_cast<QVBoxLayout *>(parent);
    box->addSpacing(4);
    auto *row = new QHBoxLayout;
    box->addLayout(row);
    m_pColorGroup = new QButtonGroup(this);
    m_pColorGroup->setExclusive(true);
    // Reacts to presses; setChecked does not raise this signal. Clear therefore passes the default
    // colour to the mask container itself.
    connect(m_pColorGroup, &QButtonGroup::idPressed, this, &CSePa_MaskDisplayControls::OnMaskColorChanged);
    row->addSpacerItem(SideSpacer());
    const QString tooltip = TavIcons::ToolTip(tr("tooltip Selective Painter Window Mask Color"));
    for (int i = 0; i < kColors; ++i) {
        auto *b = new QPushButton(this);
        b->setFixedSize(20, 20);
        b->setIcon(TavIcons::Icon(QString::fromLatin1(kColor[i].icon)));
        b->setCheckable(true);
        b->setChecked(false);
        b->setToolTip(tooltip);
        m_pColorGroup->addButton(b, i);
        row->addWidget(b, 0, Qt::AlignHCenter);
        m_pColor[i] = b;
    }
    row->addSpacerItem(SideSpacer());
}

QPushButton *CSePa_MaskDisplayControls::ColorButton(int index) const
{
    return index >= 0 && index < kColors ? m_pColor[index] : nullptr;
}

void CSePa_MaskDisplayControls::Clear()
{
    m_fMaskOpacity = 0.5f;
    m_fOpacityOverwrite = 0.0f;
    m_bOpacityOverwrite = false;
    m_iColorIdx = kDefaultColor;
    m_pColor[kDefaultColor]->setChecked(true);
    // The mask container draws the overlay image in this colour.
    m_pWindow->MaskContainer()->SetMaskColor(GetMaskColor());
}

void CSePa_MaskDisplayControls::Update(quint32)
{
    // The slider shows its own opacity even during an override, so nothing has to be restored when
    // the override ends.
    m_pOpacity->SetValueFloat(m_fMaskOpacity, true);
    m_pOpacity->SetEnabled(!m_bOpacityOverwrite);
}

QColor CSePa_MaskDisplayControls::sMaskColor(int index)
{
    if (index < 0 || index >= kColors)
        return QColor(255, 255, 255);
    return QColor(kColor[index].r, kColor[index].g, kColor[index].b);
}

QColor CSePa_MaskDisplayControls::GetMaskColor() const { return sMaskColor(m_iColorIdx); }

float CSePa_MaskDisplayControls::GetMaskOpacity() const
{
    return m_bOpacityOverwrite ? m_fOpacityOverwrite : m_fMaskOpacity;
}

// Only the word ColorEnd is replaced; the # in front of it belongs to the template. The gradient
// runs from dark grey to a colour derived from the mask colour.
QString CSePa_MaskDisplayControls::sOpacitySliderStops(const QColor &color)
{
    return QStringLiteral("stop:0 #3f3f3f, stop:1 #ColorEnd")
        .replace(QStringLiteral("ColorEnd"),
                 GUI::CStyle::RGBToHexString(color.red(), color.green(), color.blue(), 0.75f));
}

void CSePa_MaskDisplayControls::SetMaskOpacitySliderStyle()
{
    m_pOpacity->SetStyleSheet(sOpacitySliderStops(GetMaskColor()));
}

// Both shortcuts share one configured name: the plain key forces the overlay transparent, the same
// key with Shift forces it opaque. Without a helper, or where it returns no shortcut, nothing is
// connected.
void CSePa_MaskDisplayControls::CreateShortcuts(CShortcutHelper *helper)
{
    if (!helper)
        return;
    const QString name = QStringLiteral("toggleMaskOpacity");
    if (QShortcut *s = helper->CreateShortcut(this, name, CShortcutHelper::eNONE))
        connect(s, &QShortcut::activated, this, &CSePa_MaskDisplayControls::OnOpacityOverwriteMin);
    if (QShortcut *s = helper->CreateShortcut(this, name, CShortcutHelper::eSHIFT))
        connect(s, &QShortcut::activated, this, &CSePa_MaskDisplayControls::OnOpacityOverwriteMax);
}

// Asking for the value already in force ends the override; another value replaces it. With 0 in
// force, 0 again returns to the slider, while 1 keeps the override on and makes the overlay
// opaque. The small tolerance avoids an exact float comparison.
void CSePa_MaskDisplayControls::ToggleMaskOpacityOverwrite(float value)
{
    if (m_bOpacityOverwrite && std::fabs(m_fOpacityOverwrite - value) <= 1.1920929e-6f) {
        m_bOpacityOverwrite = false;
    } else {
        m_bOpacityOverwrite = true;
        m_fOpacityOverwrite = value;
    }
    emit SigUpdate(0);
}

void CSePa_MaskDisplayControls::OnMaskOpacity()
{
    m_fMaskOpacity = m_pOpacity->GetValueFloat();
    emit SigUpdate(0);
}

void CSePa_MaskDisplayControls::OnOpacityOverwriteMin()
{
    qCDebug(lcTrace, "CSePa_MaskDisplayControls::OnOpacityOverwriteMin(): ");
    ToggleMaskOpacityOverwrite(fMASK_OPACITY_OVERWRITE_MIN);
}

void CSePa_MaskDisplayControls::OnOpacityOverwriteMax()
{
    qCDebug(lcTrace, "CSePa_MaskDisplayControls::OnOpacityOverwriteMax(): ");
    ToggleMaskOpacityOverwrite(fMASK_OPACITY_OVERWRITE_MAX);
}

void CSePa_MaskDisplayControls::OnMaskColorChanged(int index)
{
    if (index == m_iColorIdx)
        return;
    m_iColorIdx = index;
    SetMaskOpacitySliderStyle();
    CSePa_MaskContainer *masks = m_pWindow->MaskContainer();
    // The container needs the new colour before it refreshes the image, and both steps come before
    // SigUpdate so that its receivers find the new state.
    masks->SetMaskColor(GetMaskColor());
    masks->RefreshSelectedMaskImage();
    emit SigUpdate(0);
}
