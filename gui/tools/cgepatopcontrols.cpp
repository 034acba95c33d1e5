/*
 * Builds three sliders and carries their values to and from the geometry selected on the painter's
 * canvas. Index 0, 1 and 2 stand for exponent, sharpness and intensity in the text table, the
 * slider array and SyncSliderControls alike, so a change of order has to be made in all of them. A
 * slider signal first writes the sliders into the geometry and then goes out as this bar's own
 * signal. Without a painter, a canvas or a selection nothing is copied and the sliders are
 * disabled by Update.
 */
#include "cgepatopcontrols.h"

#include "cgeometrylabel.h"
#include "cgeometrypainter.h"
#include "gui_kit.h"
#include "tavslider.h"

#include <QHBoxLayout>
#include <QSpacerItem>

#include <algorithm>
#include <cmath>

CGePaTopControls::CGePaTopControls(CGeometryPainter *painter) : GUI::CGlobalSectionFrame(painter), m_pPainter(painter)
{
    auto *layout = new QHBoxLayout(this);
    GUI::AdjustLayout(layout);
    CreateControls(layout);
}

void CGePaTopControls::CreateControls(QHBoxLayout *layout)
{
    const int windowWidth = m_pPainter ? m_pPainter->width() : 0;
    // The gap is 2.6 percent of the painter's width but at least 20 pixels: a width of 1000 gives
    // 26, a width of 600 gives 16 and so 20. A null painter counts as width 0.
    const int gap = std::max(static_cast<int>(std::lround(0.026 * windowWidth)), 20);
    // This expanding spacer and its twin after the loop share the spare width, which keeps the
    // sliders in the middle.
    layout->addSpacerItem(new QSpacerItem(GUI::AdjustWidth(0), 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    struct SText {
        const char *name;
        const char *left;
        const char *right;
        const char *tooltip;
    };
    // QT_TR_NOOP merely marks the strings for the translation tools; the lookup happens in the tr
    // calls of the loop, which need exactly these source texts.
    const SText texts[3] = {
        {QT_TR_NOOP("Rundung"), QT_TR_NOOP("Raute"), QT_TR_NOOP("Rechteck"),
         QT_TR_NOOP("tooltip Geometry Window Exponent")},
        {QT_TR_NOOP("Schärfe"), QT_TR_NOOP("Weich"), QT_TR_NOOP("Scharf"),
         QT_TR_NOOP("tooltip Geometry Window Sharpness")},
        {QT_TR_NOOP("Stärke"), QT_TR_NOOP("Gering"), QT_TR_NOOP("Hoch"),
         QT_TR_NOOP("tooltip Geometry Window Intensity")},
    };
    for (int i = 0; i < 3; ++i) {
        auto *slider = new TavSlider(this, tr(texts[i].name), tr(texts[i].left), tr(texts[i].right), true);
        slider->SetStyleSheet("stop:0 #3f3f3f, stop:1 #dfdfdf");
        slider->setFixedWidth(200);
        slider->SetValueWidth(28);
        slider->SetCenterValueF(0.5f);
        slider->m_bSmoothUpdate = true;
        slider->setToolTip(GUI::TooltipFrame(tr(texts[i].tooltip)));
        layout->addWidget(slider, 0, Qt::AlignHCenter);
        // Two gaps for three sliders: none follows the last one.
        if (i < 2)
            layout->addSpacing(gap);
        connect(slider, &TavSlider::controlUpdated, this, &CGePaTopControls::OnSliderControlUpdated);
        connect(slider, &TavSlider::controlFinished, this, &CGePaTopControls::OnSliderControlFinished);
        m_ppSliders[i] = slider;
    }
    layout->addSpacerItem(new QSpacerItem(GUI::AdjustWidth(0), 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
}

void CGePaTopControls::Update()
{
    const bool selected = m_pPainter && m_pPainter->Canvas() && m_pPainter->Canvas()->IsGeometrySelected();
    for (TavSlider *s : m_ppSliders)
        s->SetEnabled(selected);
}

void CGePaTopControls::ResetsDialogControls()
{
    // This is the same 0.5 that CreateControls sets as the centre value.
    for (TavSlider *s : m_ppSliders)
        s->SetValueF(0.5f);
}

void CGePaTopControls::SyncSliderControls(bool toSliders)
{
    CGeometryLabel *canvas = m_pPainter ? m_pPainter->Canvas() : nullptr;
    if (!canvas || !canvas->IsGeometrySelected())
        return;
    // The whole record is copied, three fields are replaced and it is written back, so fields
    // without a slider keep their values.
    SGeometryData data = canvas->GetSelectedData();
    if (toSliders) {
        m_ppSliders[0]->SetValueF(data.Exponent);
        m_ppSliders[1]->SetValueF(data.Sharpness);
        m_ppSliders[2]->SetValueF(data.Intensity);
        return;
    }
    data.Exponent = m_ppSliders[0]->GetValueF();
    data.Sharpness = m_ppSliders[1]->GetValueF();
    data.Intensity = m_ppSliders[2]->GetValueF();
    canvas->SetSelectedData(data);
}

void CGePaTopControls::OnSliderControlUpdated()
{
    // The geometry is written before the signal goes out, so that receivers find the new values in
    // it.
    SyncSliderControls(false);
    emit SigUpdate();
}

void CGePaTopControls::OnSliderControlFinished()
{
    SyncSliderControls(false);
    emit SigUpdateGeometry();
}
