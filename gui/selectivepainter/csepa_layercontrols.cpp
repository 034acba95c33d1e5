/*
 * Supplies the shared workings of the mask panel's pages: it builds sliders and the defaults
 * button and passes edits to the selected mask's record. A change takes one path: the record is
 * written through Param(), Recalculate() computes the result, and SigUpdate tells the listeners.
 * DefaultsButton() is null until the page has called CreateCommonControls().
 */
#include "csepa_layercontrols.h"
#include "mp_log.h"

#include "cselectivepainter.h"
#include "csepa_maskcontainer.h"
#include "csepa_painter.h"
#include "gui_pushbutton.h"
#include "gui_slider.h"
#include "ssepa_brush.h"
#include "ssepa_maskparam.h"
#include "services/tavicons.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cstdio>

CSePa_LayerControls::CSePa_LayerControls(CSelectivePainter *window, QWidget *parent)
    : QWidget(parent), m_pWindow(window)
{
}

QString CSePa_LayerControls::Tip(const char *key)
{
    return TavIcons::ToolTip(QCoreApplication::translate("CSePa_LayerControls", key));
}

// Connects no signal: the page has to route the slider's changes to WriteSlider() itself. The
// texts in desc are looked up at run time, so they must be marked for translation where they are
// written.
GUI::CSlider *CSePa_LayerControls::CreateSlider(QVBoxLayout *layout, const SSliderDesc &desc)
{
    auto *slider = new GUI::CSlider(this, QCoreApplication::translate("CSePa_LayerControls", desc.name),
                                    QCoreApplication::translate("CSePa_LayerControls", "-"),
                                    QCoreApplication::translate("CSePa_LayerControls", "+"));
    slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    slider->SetResetValueFloat(desc.resetRel());
    slider->SetStyleSheet(QString::fromLatin1(desc.stops));
    slider->setToolTip(Tip(desc.tooltip));
    layout->addWidget(slider);
    return slider;
}

void CSePa_LayerControls::CreateCommonControls(QVBoxLayout *layout)
{
    if (layout->count() > 0)
        layout->addSpacing(20);
    auto *row = new QHBoxLayout;
    m_pDefaults = new GUI::CPushButton(this, true);
    m_pDefaults->setFixedSize(30, 30);
    m_pDefaults->setIcon(TavIcons::Icon(QStringLiteral("SP_ToDefault")));
    m_pDefaults->setToolTip(Tip(QT_TRANSLATE_NOOP("CSePa_LayerControls", "tooltip Selective Painter Window Defaults")));
    row->addWidget(m_pDefaults, 0, Qt::AlignLeft);
    layout->addLayout(row);
    connect(m_pDefaults, &QPushButton::clicked, this, &CSePa_LayerControls::Common_OnDefaults);
}

SSePa_MaskParam &CSePa_LayerControls::Param() const { return m_pWindow->MaskContainer()->GetSelectedMaskParam(); }

bool CSePa_LayerControls::IsMaskSelected() const { return m_pWindow->MaskContainer()->IsMaskSelected(); }

bool CSePa_LayerControls::AreParamModified() const
{
    // Built once and reused, as only its initial values matter for the comparison.
    static const SSePa_MaskParam fresh(SSePa_ParamBase::eParamNone, SSePa_ParamBase::kNoIndex);
    return Param().AreParamModified(fresh);
}

void CSePa_LayerControls::Recalculate(quint32 flags)
{
    // The result is computed before the signal, so that listeners redraw from the new picture.
    m_pWindow->Painter()->CalcResult(SSePa_Brush());
    emit SigUpdate(flags);
}

// The member pointer lets one method serve every slider. With no mask selected the value lands in
// the container's fallback record and no mask changes.
void CSePa_LayerControls::WriteSlider(GUI::CSlider *slider, float SSePa_MaskParam::*field)
{
    Param().*field = slider->GetValueFloat();
    Recalculate(1);
}

void CSePa_LayerControls::Common_OnDefaults()
{
    qCDebug(lcTrace, "CSePa_MaskControls::Common_OnDefaults()");
    if (!IsMaskSelected())
        return;
    Param().SetParamDefaults();
    Recalculate(1);
}
