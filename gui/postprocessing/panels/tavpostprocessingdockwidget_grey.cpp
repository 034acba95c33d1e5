// The grey-conversion panel "Grauwandlung": a colour filter for the black
// and white conversion, a hue and an intensity set with two sliders or one
// of eight filter buttons. The panel is hidden; its two values travel with
// the current stack, every preset tile and the project.
#include "postprocessing/dock/tavpostprocessingdockwidget.h"

#include "tavpanelicons.h"

#include "presets/tavpresetsdockwidget.h"
#include "tavslider.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Keeps a hue and an intensity in two sliders and passes the pair on to the preset tiles and the
// current stack. A filter button only moves the sliders to the values of its table row; clicks and
// slider moves then meet in GreyScaleChanged, which reads both sliders again and refreshes image
// and previews. InitializeGreyConversion must have run before that, because the sliders are used
// there unchecked.
struct SGreyFilter {
    const char *icon;
    const char *tooltip;
    float hue;
    float intensity;
};

// Reset first, then white .. violet; hue and intensity as slider fractions.
const SGreyFilter kGreyFilters[TavPostProcessingDockWidget::kGreyFilterButtons] = {
    {"FarbfilterToDefault", QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Tooltip Farbfilter Reset"), 0.5f, 0.0f},
    {"Farbfilter_weiss", QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Tooltip Farbfilter weiss"), 0.5f, 0.0f},
    {"Farbfilter_rot", QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Tooltip Farbfilter rot"), 0.0f, 1.0f / 3},
    {"Farbfilter_orange", QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Tooltip Farbfilter orange"), 1.0f / 12,
     1.0f / 3},
    {"Farbfilter_gelb", QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Tooltip Farbfilter gelb"), 1.0f / 6,
     1.0f / 3},
    {"Farbfilter_grun", QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Tooltip Farbfilter grun"), 1.0f / 3,
     1.0f / 3},
    {"Farbfilter_cyan", QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Tooltip Farbfilter cyan"), 0.5f, 1.0f / 3},
    {"Farbfilter_blau", QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Tooltip Farbfilter blau"), 2.0f / 3,
     1.0f / 3},
    {"Farbfilter_violett", QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Tooltip Farbfilter violett"), 5.0f / 6,
     1.0f / 3},
};

// The colour stops follow the hue circle in sixths from red back to red, matching the hue
// fractions in kGreyFilters: yellow at 1/6, green at 1/3, cyan at 0.5, blue at 2/3.
const char *const kGradientHue = "stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, "
                                 "stop:0.66 #0000ff, stop:0.83 #ff00ff, stop:1.0 #ff0000";
const char *const kGradientIntensity = "stop:0 #7f7f7f, stop:1 #ffffff";

} // namespace

void TavPostProcessingDockWidget::InitializeGreyConversion()
{
    m_pGreyGroupBox = new QGroupBox(tr("Grauwandlung"), this);
    m_pGreyGroupBox->setMinimumWidth(285);
    m_pGreyGroupBox->setMaximumWidth(285);
    m_pContentLayout->addWidget(m_pGreyGroupBox);
    auto *panel = new QVBoxLayout(m_pGreyGroupBox);

    auto *row = new QHBoxLayout;
    panel->addLayout(row);
    // Button i belongs to table row i. farbfilterButtonClicked relies on this shared index to find
    // the values of the clicked button, so the order here and in kGreyFilters must stay the same.
    for (int i = 0; i < kGreyFilterButtons; ++i) {
        auto *b = new QPushButton(this);
        row->addWidget(b);
        b->setIcon(TavPanelIcons::Icon(QString::fromLatin1(kGreyFilters[i].icon)));
        b->setToolTip(ToolTip(tr(kGreyFilters[i].tooltip)));
        b->setFixedSize(18, 18);
        b->setCheckable(false);
        connect(b, &QPushButton::clicked, this, &TavPostProcessingDockWidget::farbfilterButtonClicked);
        m_apGreyFilterButtons[i] = b;
    }
    // Row 0 is the reset entry. It starts disabled because the sliders below start at the same
    // neutral values, 0.5 and 0.
    m_pGreyResetButton = m_apGreyFilterButtons[0];
    m_pGreyResetButton->setEnabled(false);

    auto makeSlider = [&](const QString &caption, const QString &low, const QString &high, const QString &unit,
                          int maximum, const char *gradient, const QString &tooltip, float value) {
        auto *s = new TavSlider(this, caption, low, high, unit, 0, maximum, 10, 1, false, QString(), false);
        panel->addWidget(s);
        s->setToolTip(ToolTip(tooltip));
        s->SetStyleSheet(QString::fromLatin1(gradient));
        // The start value also becomes the slider's centre value, so both sliders are centred on
        // their neutral setting.
        s->SetCenterValueF(value);
        s->SetValueF(value);
        // If no inner slider of this type is found, the cast gives null and the key delay is left
        // as it is.
        if (auto *inner = dynamic_cast<_QSlider *>(s->findChild<QSlider *>()))
            inner->m_dKeyDelay = 400.0;
        return s;
    };
    m_pGreyHueSlider = makeSlider(tr("Farbton"), tr("-180°"), tr("180°"), QStringLiteral("°"), 360, kGradientHue,
                                  tr("tooltip Greyscale Farbton Slider"), 0.5f);
    m_pGreyIntensitySlider = makeSlider(tr("Intensität"), tr("schwach"), tr("stark"), QStringLiteral("%"), 300,
                                        kGradientIntensity, tr("tooltip Greyscale Intensity Slider"), 0.0f);
    // Connected only once both sliders exist and hold their start values. GreyScaleChanged reads
    // both, so a signal during construction could reach a slider that is not made yet.
    connect(m_pGreyHueSlider, &TavSlider::valueUpdated, this,
            &TavPostProcessingDockWidget::greyScaleColorSliderChanged);
    connect(m_pGreyIntensitySlider, &TavSlider::valueUpdated, this,
            &TavPostProcessingDockWidget::greyScaleIntensitySliderChanged);
    m_pGreyGroupBox->hide();
}

// Finds the table row through sender(), which is set only while a signal is being delivered.
// Orange, for example, sets hue 1/12, which is 30 on the 0 to 360 slider, and intensity 1/3, which
// is 100 on the 0 to 300 slider. If no button matches, the sliders stay and only the refresh runs.
void TavPostProcessingDockWidget::farbfilterButtonClicked()
{
    for (int i = 0; i < kGreyFilterButtons; ++i) {
        if (sender() == m_apGreyFilterButtons[i]) {
            m_pGreyHueSlider->SetValueF(kGreyFilters[i].hue);
            m_pGreyIntensitySlider->SetValueF(kGreyFilters[i].intensity);
            break;
        }
    }
    GreyScaleChanged();
}

void TavPostProcessingDockWidget::greyScaleColorSliderChanged() { GreyScaleChanged(); }

void TavPostProcessingDockWidget::greyScaleIntensitySliderChanged() { GreyScaleChanged(); }

// Enables the reset button as soon as either slider leaves neutral, even if only the hue moved
// while the intensity is 0.
void TavPostProcessingDockWidget::SetGreyScaleResetEnabled()
{
    if (!m_pGreyResetButton)
        return;
    // The tolerance absorbs float rounding yet is smaller than one slider step: 1/360 is about
    // 0.0028 for the hue and 1/300 about 0.0033 for the intensity, so a single step already counts
    // as a change.
    const bool neutral = std::fabs(m_pGreyHueSlider->GetValueF() - 0.5f) < 0.001f &&
                         std::fabs(m_pGreyIntensitySlider->GetValueF()) < 0.001f;
    m_pGreyResetButton->setEnabled(!neutral);
}

// The order matters: the tiles and the current stack get the new pair first, running previews are
// stopped before the image is updated, and the previews start again last, so that they are made
// with the new values. Without a current stack only the tiles receive the pair.
void TavPostProcessingDockWidget::GreyScaleChanged()
{
    SetGreyScaleResetEnabled();
    const float hue = m_pGreyHueSlider->GetValueF(), intensity = m_pGreyIntensitySlider->GetValueF();
    if (g_pTavPresetsDockWidget)
        g_pTavPresetsDockWidget->SetAllGreyScale(hue, intensity);
    if (m_pCurrentPostProcessing) {
        m_pCurrentPostProcessing->SetGreyScaleColor(hue);
        m_pCurrentPostProcessing->SetGreyScaleSaturation(intensity);
    }
    if (g_pTavPresetsDockWidget)
        g_pTavPresetsDockWidget->StopAllPreviews();
    UpdatePostProcessing(true, true);
    if (g_pTavPresetsDockWidget)
        g_pTavPresetsDockWidget->CreateAllPreviews(true);
}
