// The colour-tone panel "Farbtonungen": eight two-colour toning presets and
// sliders for opacity, saturation and hue. The panel is built hidden and no
// processing step reads it; its getters give the toning colours.
#include "gui_style.h"
#include "ccolortonespanel.h"

#include "ipanelhost.h"
#include "gui_kit.h"

#include "ikithost.h"
#include "tavpanelicons.h"
#include "presets/tavpresetsdockwidget.h"
#include "tavslider.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// One toning preset as fractions of the slider ranges: a hue of 0.65 stands for 234 on the 0 to
// 360 slider.
struct STonePreset {
    float opacity;
    float saturation;
    float hue;
};

// Reset first, then tones 1 to 8; slider fractions.
const STonePreset kTonePresets[CColorTonesPanel::kColorToneButtons + 1] = {
    {0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.0556f}, {0.75f, 0.75f, 0.65f}, {0.5f, 0.4f, 0.3f}, {0.5f, 0.6f, 0.5f},
    {0.4f, 0.6f, 0.4f}, {0.6f, 0.4f, 0.75f},   {0.5f, 0.4f, 0.16f},   {0.5f, 0.35f, 0.0f}};

// Only marked for translation here; InitializeColorTones() translates each text when it sets the
// tooltip. The order is that of the buttons, so entry 0 belongs to tone 1.
const char *const kToneTooltips[CColorTonesPanel::kColorToneButtons] = {
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Tooltip Colortones 1"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Tooltip Colortones 2"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Tooltip Colortones 3"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Tooltip Colortones 4"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Tooltip Colortones 5"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Tooltip Colortones 6"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Tooltip Colortones 7"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Tooltip Colortones 8"),
};

const char *const kGradientGrey = "stop:0.0 #3f3f3f, stop:1.0 #bfbfbf";
const char *const kGradientHue = "stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, "
                                 "stop:0.66 #0000ff, stop:0.83 #ff00ff, stop:1.0 #ff00ff";

// The six hue corners red, yellow, green, cyan, blue, magenta.
const float kHueCorners[6][3] = {{1.0f, 0.1f, 0.1f}, {1.0f, 1.0f, 0.1f}, {0.1f, 1.0f, 0.1f},
                                 {0.1f, 1.0f, 1.0f}, {0.1f, 0.1f, 1.0f}, {1.0f, 0.1f, 1.0f}};

// Blends linearly between two neighbouring hue corners, with 0 to 1 covering the whole circle. For
// a = 0.65, h is 3.9, so corner 3 (cyan) and corner 4 (blue) mix with f = 0.9 and give (0.1, 0.19,
// 1.0).
void HueColour(float a, float rgb[3])
{
    // The angle is a slider fraction, but keep the corner index inside the
    // table whatever arrives.
    if (!std::isfinite(a))
        a = 0.0f;
    const float h = 6.0f * a;
    const float fl = std::floor(h);
    // The second modulo brings negative angles into 0 to 5: a = -0.1 gives floor -1 and corner 5.
    // An angle of exactly 1 gives 6, wraps to corner 0 and is red again.
    const int i = ((static_cast<int>(fl) % 6) + 6) % 6;
    const int j = (i + 1) % 6;
    const float f = h - fl;
    for (int c = 0; c < 3; ++c)
        rgb[c] = kHueCorners[i][c] * (1.0f - f) + kHueCorners[j][c] * f;
}

} // namespace

// The dock becomes the QObject parent and so deletes the panel. No control exists until
// InitializeColorTones() has run.
CColorTonesPanel::CColorTonesPanel(IPanelHost *host)
    : QObject(host->PanelParent()), m_pHost(host), m_pDock(host->PanelParent())
{
}

void CColorTonesPanel::InitializeColorTones()
{
    // All three sliders start at 0 and hidden; UpdateColorTonesArea() shows them once a tone is
    // chosen.
    auto makeSlider = [&](const QString &caption, const QString &low, const QString &high, const QString &unit,
                          int maximum, const char *gradient, const QString &tooltip) {
        auto *s = new TavSlider(m_pDock, caption, low, high, unit, 0, maximum, 10, 1, false,
                                QString::fromLatin1(gradient), false);
        s->setToolTip(GUI::TooltipFrame(tooltip));
        s->SetValueF(0.0f);
        // If the inner slider is missing or of another class, the cast yields null and its key
        // delay stays as it is.
        if (auto *inner = dynamic_cast<_QSlider *>(s->findChild<QSlider *>()))
            inner->m_dKeyDelay = 400.0;
        s->hide();
        // Connected last, so that setting the start value cannot reach ColorTonesChanged() while
        // the other controls are still missing.
        connect(s, &TavSlider::valueUpdated, this, &CColorTonesPanel::ColorTonesChanged);
        return s;
    };
    m_pColorTonesIntensitySlider = makeSlider(
        QCoreApplication::translate("TavPostProcessingDockWidget", "Deckkraft"),
        QCoreApplication::translate("TavPostProcessingDockWidget", "gering"),
        QCoreApplication::translate("TavPostProcessingDockWidget", "hoch"), QStringLiteral("%"), 100, kGradientGrey,
        QCoreApplication::translate("TavPostProcessingDockWidget", "tooltip ColorTones Deckkraft Slider"));
    m_pColorTonesSaturationSlider = makeSlider(
        QCoreApplication::translate("TavPostProcessingDockWidget", "Sättigung"),
        QCoreApplication::translate("TavPostProcessingDockWidget", "gering"),
        QCoreApplication::translate("TavPostProcessingDockWidget", "hoch"), QStringLiteral("%"), 100, kGradientGrey,
        QCoreApplication::translate("TavPostProcessingDockWidget", "tooltip ColorTones Saturation Slider"));
    m_pColorTonesAngleSlider = makeSlider(
        QCoreApplication::translate("TavPostProcessingDockWidget", "Farbton"),
        QCoreApplication::translate("TavPostProcessingDockWidget", "-180°"),
        QCoreApplication::translate("TavPostProcessingDockWidget", "180°"), QStringLiteral("°"), 360, kGradientHue,
        QCoreApplication::translate("TavPostProcessingDockWidget", "tooltip ColorTones Angle Slider"));

    m_pColorTonesGroupBox =
        new QGroupBox(QCoreApplication::translate("TavPostProcessingDockWidget", "Farbtonungen"), m_pDock);
    m_pColorTonesGroupBox->setMinimumWidth(285);
    m_pColorTonesGroupBox->setMaximumWidth(285);
    m_pColorTonesGroupBox->setToolTip(
        GUI::TooltipFrame(QCoreApplication::translate("TavPostProcessingDockWidget", "tooltip Farbtonungen Groupbox")));
    m_pHost->PanelLayout()->addWidget(m_pColorTonesGroupBox);
    auto *panel = new QVBoxLayout(m_pColorTonesGroupBox);

    auto *row = new QHBoxLayout;
    panel->addLayout(row);
    m_pColorTonesResetButton = new QPushButton(m_pDock);
    m_pColorTonesResetButton->setIcon(TavPanelIcons::Icon(QStringLiteral("FarbfilterToDefault")));
    m_pColorTonesResetButton->setFixedSize(18, 18);
    m_pColorTonesResetButton->setCheckable(false);
    m_pColorTonesResetButton->setEnabled(false);
    m_pColorTonesResetButton->setToolTip(
        GUI::TooltipFrame(QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip ColorTones Reset")));
    // The reset button and the eight tone buttons share one handler, which tells them apart by the
    // sender.
    connect(m_pColorTonesResetButton, &QPushButton::clicked, this, &CColorTonesPanel::colortonesButtonClicked);
    row->addWidget(m_pColorTonesResetButton);
    for (int i = 0; i < kColorToneButtons; ++i) {
        auto *b = new QPushButton(m_pDock);
        b->setIcon(TavPanelIcons::Icon(QStringLiteral("Farbtonung%1").arg(i + 1)));
        b->setFixedSize(18, 18);
        b->setCheckable(true);
        b->setChecked(false);
        b->setToolTip(GUI::TooltipFrame(QCoreApplication::translate("TavPostProcessingDockWidget", kToneTooltips[i])));
        connect(b, &QPushButton::clicked, this, &CColorTonesPanel::colortonesButtonClicked);
        row->addWidget(b);
        m_apColorTonesButtons[i] = b;
    }

    panel->addWidget(m_pColorTonesAngleSlider);
    panel->addWidget(m_pColorTonesSaturationSlider);
    panel->addWidget(m_pColorTonesIntensitySlider);
    m_pColorTonesGroupBox->hide();
}

// Loads the preset of the clicked button into the sliders and keeps at most one tone button
// checked. A second click on the active tone does not switch it off: it is checked again and its
// preset values are restored. Only the reset button, preset 0, leaves all tones unchecked.
void CColorTonesPanel::colortonesButtonClicked()
{
    int preset = -1;
    if (sender() == m_pColorTonesResetButton)
        preset = 0;
    for (int i = 0; i < kColorToneButtons; ++i) {
        if (sender() == m_apColorTonesButtons[i])
            preset = i + 1;
        // Qt has already toggled the clicked button, so all are cleared first and the chosen one
        // is checked again below. setChecked() emits no clicked(), so this handler does not call
        // itself.
        m_apColorTonesButtons[i]->setChecked(false);
    }
    if (preset >= 0) {
        // Table row 0 is the reset, so tone button 2 (array index 1) loads row 2: opacity 0.75,
        // saturation 0.75, hue 0.65.
        m_pColorTonesIntensitySlider->SetValueF(kTonePresets[preset].opacity);
        m_pColorTonesSaturationSlider->SetValueF(kTonePresets[preset].saturation);
        m_pColorTonesAngleSlider->SetValueF(kTonePresets[preset].hue);
        if (preset > 0)
            m_apColorTonesButtons[preset - 1]->setChecked(true);
    }
    // A double press on a slider returns to the preset. The centre is taken
    // as a slider position: going through the fraction truncates some
    // positions one step low (hue 234 would return to 233).
    for (TavSlider *s : {m_pColorTonesIntensitySlider, m_pColorTonesSaturationSlider, m_pColorTonesAngleSlider})
        s->SetCenterValueInt(s->GetValueInt());
    // Has to follow the changes to the checked states, because the visibility of the sliders and
    // the state of the reset button are derived from them.
    ColorTonesChanged();
}

// Common end of slider moves and button clicks. Running previews are stopped before the main
// recalculation and created again after it; the presets dock is a global that may be null.
void CColorTonesPanel::ColorTonesChanged()
{
    UpdateColorTonesArea();
    if (g_pTavPresetsDockWidget)
        g_pTavPresetsDockWidget->StopAllPreviews();
    m_pHost->UpdatePostProcessing(true, true);
    if (g_pTavPresetsDockWidget)
        g_pTavPresetsDockWidget->CreateAllPreviews(true);
}

// With no tone active the sliders are hidden and the reset button is disabled, as there is nothing
// to reset.
void CColorTonesPanel::UpdateColorTonesArea()
{
    const bool toned = GetColorTonesMode() != 0;
    for (TavSlider *s : {m_pColorTonesAngleSlider, m_pColorTonesSaturationSlider, m_pColorTonesIntensitySlider})
        s->setVisible(toned);
    m_pColorTonesResetButton->setEnabled(toned);
    SetColorTonesSaturationSliderStylesheet();
}

// Paints the saturation slider with the current hue, from its palest form on the left to its
// strongest on the right. For hue 0 the first colour is (1.0, 0.1, 0.1), which gives about (149,
// 146, 146) at the left end and (252, 24, 24) at the right.
void CColorTonesPanel::SetColorTonesSaturationSliderStylesheet()
{
    float r = 0.0f, g = 0.0f, b = 0.0f;
    GetColorTonesColors(&r, &g, &b, nullptr, nullptr, nullptr);
    float s[3], u[3];
    SaturateColorTones(r, g, b, 1.0f, &s[0], &s[1], &s[2]);
    SaturateColorTones(r, g, b, 0.0f, &u[0], &u[1], &u[2]);
    auto hex = [](const float c[3]) {
        // SaturateColorTones() divides by at least the largest channel, so each value lies in 0 to
        // 1 and the product in 0 to 255.
        return GUI::CStyle::RGBToHexString(static_cast<int>(c[0] * 255.0f), static_cast<int>(c[1] * 255.0f),
                                           static_cast<int>(c[2] * 255.0f), 1.0f);
    };
    m_pColorTonesSaturationSlider->SetStyleSheet(QStringLiteral("stop:0.0 #") + hex(u) +
                                                 QStringLiteral(", stop:1.0 #") + hex(s));
}

// The mode is not stored but read from the buttons: 0 for no tone, otherwise the button index plus
// 1. The null test allows a call before the controls exist, which then returns 0.
int CColorTonesPanel::GetColorTonesMode() const
{
    int mode = 0;
    for (int i = 0; i < kColorToneButtons; ++i)
        if (m_apColorTonesButtons[i] && m_apColorTonesButtons[i]->isChecked())
            mode = i + 1;
    return mode;
}

// This getter and the next two return slider fractions and need the sliders, so
// InitializeColorTones() must have run.
float CColorTonesPanel::GetColorTonesAngle() const { return m_pColorTonesAngleSlider->GetValueF(); }

float CColorTonesPanel::GetColorTonesSaturation() const { return m_pColorTonesSaturationSlider->GetValueF(); }

float CColorTonesPanel::GetColorTonesIntensity() const { return m_pColorTonesIntensitySlider->GetValueF(); }

// Computes the two toning colours from the hue slider alone; saturation and opacity do not enter.
// Each output pointer may be null if the caller does not need that channel.
void CColorTonesPanel::GetColorTonesColors(float *r1, float *g1, float *b1, float *r2, float *g2, float *b2) const
{
    const float a = GetColorTonesAngle();
    float first[3], second[3];
    HueColour(a, first);
    // Half a turn further, wrapped back: a = 0.65 gives 1.15, then 0.15, an orange of (1.0, 0.91,
    // 0.1). A sum of exactly 1 stays, since HueColour() maps it to red just like 0.
    float a2 = a + 0.5f;
    if (a2 > 1.0f)
        a2 -= 1.0f;
    HueColour(a2, second); // the complementary hue
    if (r1)
        *r1 = first[0];
    if (g1)
        *g1 = first[1];
    if (b1)
        *b1 = first[2];
    if (r2)
        *r2 = second[0];
    if (g2)
        *g2 = second[1];
    if (b2)
        *b2 = second[2];
}

// Raises the channels to a power and scales the result to unit length. A small exponent pulls the
// channels together towards grey, a larger one spreads them apart. The channels must not be
// negative, because pow() gives NaN for a negative base with a fractional exponent.
void CColorTonesPanel::SaturateColorTones(float r, float g, float b, float power, float *outR, float *outG, float *outB)
{
    // The small offset keeps the exponent above zero at power 0. With an exponent of 0 every
    // channel would become 1 and the hue would be lost entirely.
    const float e = power + 0.01f;
    const float pr = std::pow(r, e), pg = std::pow(g, e), pb = std::pow(b, e);
    // The length floor keeps black from dividing by zero.
    const float length = std::max(std::sqrt(pr * pr + pg * pg + pb * pb), 0.001f);
    if (outR)
        *outR = pr / length;
    if (outG)
        *outG = pg / length;
    if (outB)
        *outB = pb / length;
}
