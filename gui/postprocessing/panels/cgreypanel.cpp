// The grey-conversion panel "Grauwandlung": a colour filter for the black
// and white conversion, a hue and an intensity set with two sliders or one
// of eight filter buttons. The panel is hidden; its two values travel with
// the current stack, every preset tile and the project.
#include "cgreypanel.h"

#include "postprocessing/postprocessing.h"
#include "ipanelhost.h"
#include "panelprojectfields.h"
#include "gui_kit.h"

#include "tavpanelicons.h"

#include "presets/tavpresetsdockwidget.h"
#include "tavslider.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

namespace {

// One entry per filter button. The position in the table is the button's index, which the build
// loop and the click handler both rely on.
struct SGreyFilter {
    const char *icon;
    // The untranslated source text. QT_TRANSLATE_NOOP just marks it for the translation tools; it
    // is translated when the button is built, with the same context name.
    const char *tooltip;
    // A fraction of the 0..360 hue slider: orange, 1/12, is 30, and blue, 2/3, is 240.
    float hue;
    // A fraction of the 0..300 % intensity slider, so 1/3 is 100 %.
    float intensity;
};

// Reset first, then white .. violet; hue and intensity as slider fractions.
const SGreyFilter kGreyFilters[CGreyPanel::kGreyFilterButtons] = {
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

// The colours stand at about the sixths at which the filter table has its hues, so a filter button
// puts the slider on its own colour. Red is at both ends because the hue is a circle.
const char *const kGradientHue = "stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, "
                                 "stop:0.66 #0000ff, stop:0.83 #ff00ff, stop:1.0 #ff0000";
const char *const kGradientIntensity = "stop:0 #7f7f7f, stop:1 #ffffff";

} // namespace

CGreyPanel::CGreyPanel(IPanelHost *host) : QObject(host->PanelParent()), m_pHost(host), m_pDock(host->PanelParent()) {}

// Builds the buttons and sliders and leaves the panel hidden. The sliders start at the neutral
// pair, hue 0.5 and intensity 0, the same that the reset button sets.
void CGreyPanel::InitializeGreyConversion()
{
    m_pGreyGroupBox =
        new QGroupBox(QCoreApplication::translate("TavPostProcessingDockWidget", "Grauwandlung"), m_pDock);
    m_pGreyGroupBox->setMinimumWidth(285);
    m_pGreyGroupBox->setMaximumWidth(285);
    m_pHost->PanelLayout()->addWidget(m_pGreyGroupBox);
    auto *panel = new QVBoxLayout(m_pGreyGroupBox);

    auto *row = new QHBoxLayout;
    panel->addLayout(row);
    for (int i = 0; i < kGreyFilterButtons; ++i) {
        auto *b = new QPushButton(m_pDock);
        row->addWidget(b);
        b->setIcon(TavPanelIcons::Icon(QString::fromLatin1(kGreyFilters[i].icon)));
        b->setToolTip(
            GUI::TooltipFrame(QCoreApplication::translate("TavPostProcessingDockWidget", kGreyFilters[i].tooltip)));
        b->setFixedSize(18, 18);
        b->setCheckable(false);
        connect(b, &QPushButton::clicked, this, &CGreyPanel::farbfilterButtonClicked);
        m_apGreyFilterButtons[i] = b;
    }
    // The reset button is entry 0 of the row under a second name, not a further widget. It starts
    // disabled because the sliders start neutral.
    m_pGreyResetButton = m_apGreyFilterButtons[0];
    m_pGreyResetButton->setEnabled(false);

    auto makeSlider = [&](const QString &caption, const QString &low, const QString &high, const QString &unit,
                          int maximum, const char *gradient, const QString &tooltip, float value) {
        auto *s = new TavSlider(m_pDock, caption, low, high, unit, 0, maximum, 10, 1, false, QString(), false);
        panel->addWidget(s);
        s->setToolTip(GUI::TooltipFrame(tooltip));
        s->SetStyleSheet(QString::fromLatin1(gradient));
        // Centre and start value are the same number, so each slider begins at its own neutral
        // point.
        s->SetCenterValueF(value);
        s->SetValueF(value);
        if (auto *inner = dynamic_cast<_QSlider *>(s->findChild<QSlider *>()))
            inner->m_dKeyDelay = 400.0;
        return s;
    };
    m_pGreyHueSlider = makeSlider(
        QCoreApplication::translate("TavPostProcessingDockWidget", "Farbton"),
        QCoreApplication::translate("TavPostProcessingDockWidget", "-180°"),
        QCoreApplication::translate("TavPostProcessingDockWidget", "180°"), QStringLiteral("°"), 360, kGradientHue,
        QCoreApplication::translate("TavPostProcessingDockWidget", "tooltip Greyscale Farbton Slider"), 0.5f);
    m_pGreyIntensitySlider = makeSlider(
        QCoreApplication::translate("TavPostProcessingDockWidget", "Intensität"),
        QCoreApplication::translate("TavPostProcessingDockWidget", "schwach"),
        QCoreApplication::translate("TavPostProcessingDockWidget", "stark"), QStringLiteral("%"), 300,
        kGradientIntensity,
        QCoreApplication::translate("TavPostProcessingDockWidget", "tooltip Greyscale Intensity Slider"), 0.0f);
    // Both connections wait until both sliders exist. GreyScaleChanged reads the two together, so
    // a signal from the hue slider alone would meet a null intensity slider.
    connect(m_pGreyHueSlider, &TavSlider::valueUpdated, this, &CGreyPanel::greyScaleColorSliderChanged);
    connect(m_pGreyIntensitySlider, &TavSlider::valueUpdated, this, &CGreyPanel::greyScaleIntensitySliderChanged);
    // The layouts have made the buttons and sliders children of the group box, so hiding the box
    // hides them too.
    m_pGreyGroupBox->hide();
}

// Finds the clicked button by its address and takes hue and intensity from the table entry with
// the same index. The orange button, for example, sets 1/12 and 1/3, that is 30 and 100 %.
void CGreyPanel::farbfilterButtonClicked()
{
    for (int i = 0; i < kGreyFilterButtons; ++i) {
        if (sender() == m_apGreyFilterButtons[i]) {
            m_pGreyHueSlider->SetValueF(kGreyFilters[i].hue);
            m_pGreyIntensitySlider->SetValueF(kGreyFilters[i].intensity);
            break;
        }
    }
    // Called after both sliders are set, so that the complete pair is passed on.
    GreyScaleChanged();
}

void CGreyPanel::greyScaleColorSliderChanged() { GreyScaleChanged(); }

void CGreyPanel::greyScaleIntensitySliderChanged() { GreyScaleChanged(); }

// The reset is available unless both values are neutral; a moved hue counts even at intensity 0.
// The tolerance of 0.001 is finer than one unit of either slider, 1/360 or 1/300. The white filter
// has the neutral values, so it disables the reset as well.
void CGreyPanel::SetGreyScaleResetEnabled()
{
    if (!m_pGreyResetButton)
        return;
    const bool neutral = std::fabs(m_pGreyHueSlider->GetValueF() - 0.5f) < 0.001f &&
                         std::fabs(m_pGreyIntensitySlider->GetValueF()) < 0.001f;
    m_pGreyResetButton->setEnabled(!neutral);
}

// Passes the slider pair on to the preset tiles and the current stack, then renews the picture and
// the previews. Either receiver may be absent: without a current stack the tiles still get the
// values, and the other way round.
void CGreyPanel::GreyScaleChanged()
{
    SetGreyScaleResetEnabled();
    const float hue = m_pGreyHueSlider->GetValueF(), intensity = m_pGreyIntensitySlider->GetValueF();
    if (g_pTavPresetsDockWidget)
        g_pTavPresetsDockWidget->SetAllGreyScale(hue, intensity);
    if (CPostProcessing *stack = m_pHost->CurrentPostProcessing()) {
        stack->SetGreyScaleColor(hue);
        stack->SetGreyScaleSaturation(intensity);
    }
    // The previews are stopped before the update and created again after it, so that they are made
    // with the new values.
    if (g_pTavPresetsDockWidget)
        g_pTavPresetsDockWidget->StopAllPreviews();
    m_pHost->UpdatePostProcessing(true, true);
    if (g_pTavPresetsDockWidget)
        g_pTavPresetsDockWidget->CreateAllPreviews(true);
}

// ------------------------------------------------ the project record and a stack

void CGreyPanel::ApplyToStack(CPostProcessing &stack) const
{
    // The sliders are built together, so one check covers both. Before that the stack keeps its
    // own values.
    if (!m_pGreyHueSlider)
        return;
    stack.SetGreyScaleColor(m_pGreyHueSlider->GetValueF());
    stack.SetGreyScaleSaturation(m_pGreyIntensitySlider->GetValueF());
}

// The panel's side of the record's fields; a member of the panel, so its
// table may name the private controls.
struct CGreyPanel::SProjectFields {
    static const PanelProjectFields::SControlRow<CGreyPanel> kControls[];
};

// The two rows are what the project stores of this panel; the reset button's state isn't saved,
// since it follows from the sliders.
const PanelProjectFields::SControlRow<CGreyPanel> CGreyPanel::SProjectFields::kControls[] = {
    MP_PANEL_ROW(CGreyPanel, oGreyHue, m_pGreyHueSlider, nullptr, nullptr),
    MP_PANEL_ROW(CGreyPanel, oGreySaturation, m_pGreyIntensitySlider, nullptr, nullptr),
};

void CGreyPanel::ToProjectState(SPostProcessingDockProject &r) const
{
    PanelProjectFields::FillRecord(SProjectFields::kControls, *this, r);
}

void CGreyPanel::ApplyProjectState(const SPostProcessingDockProject &r)
{
    // Grey conversion: both values or the neutral filter.
    if (m_pGreyHueSlider) {
        // Both sliders stay silent to the end of this block. Otherwise a slider signal could run
        // GreyScaleChanged between the two assignments, with the new hue beside the old intensity,
        // and start a run and new previews while loading.
        const QSignalBlocker blockHue(m_pGreyHueSlider), blockIntensity(m_pGreyIntensitySlider);
        // A record with just one of the two values counts as having none, so a stored hue is never
        // combined with an intensity left over from before.
        if (r.oGreyHue && r.oGreySaturation) {
            PanelProjectFields::ApplyRecord(SProjectFields::kControls, *this, r);
        } else {
            m_pGreyHueSlider->SetValueF(0.5f);
            m_pGreyIntensitySlider->SetValueF(0.0f);
        }
        // With the signals blocked no handler runs, so the reset button and the preset tiles are
        // brought up to date by hand. The current stack isn't touched here; ApplyToStack carries
        // the values to a stack.
        SetGreyScaleResetEnabled();
        if (g_pTavPresetsDockWidget)
            g_pTavPresetsDockWidget->SetAllGreyScale(m_pGreyHueSlider->GetValueF(),
                                                     m_pGreyIntensitySlider->GetValueF());
    }
}
