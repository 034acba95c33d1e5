#include "csepa_paintcontrols.h"

#include "csepa_maskcontainer.h"
#include "csepa_paintparamset.h"
#include "gui_buttongroup.h"
#include "gui_pushbutton.h"
#include "gui_slider.h"
#include "tavicons.h"

#include "MP_calc.h"

#include <QHBoxLayout>
#include <QShortcut>

#include <cstdio>

namespace {

struct SEditButton
{
    int id;
    const char* icon;
    const char* tooltip;
    CSePa_Painter::EMode mode;
    quint32 flags;
};

const SEditButton kEdit[] = {
    {0, "SP_paint_add", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Add"),
     CSePa_Painter::eModeAdd, 4},
    {2, "SP_paint_sub",
     QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Subtract"),
     CSePa_Painter::eModeSubtract, 4},
};

} // namespace

CSePa_PaintControls::CSePa_PaintControls(CSelectivePainter* window)
    : CSePa_ControlBase<GUI::CGlobalSectionFrame>(window)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    auto* layout = new QHBoxLayout(this);
    m_pEscape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_pEscape->setContext(Qt::WindowShortcut);
    m_pEscape->setEnabled(false);
    connect(m_pEscape, &QShortcut::activated, this, &CSePa_PaintControls::OnStopPainting);
    layout->addStretch(1);

    m_pEditGroup = new GUI::CButtonGroup(true, this);
    connect(m_pEditGroup, &GUI::CButtonGroup::SigButtonPressed, this, &CSePa_PaintControls::OnEdit);
    for (const SEditButton& e : kEdit) {
        auto* b = new GUI::CPushButton(this, false);
        b->setFixedSize(30, 30);
        b->setIcon(TavIcons::Icon(QString::fromLatin1(e.icon)));
        b->setToolTip(TavIcons::ToolTip(tr(e.tooltip)));
        b->setCheckable(true);
        b->setChecked(false);
        m_pEditGroup->AddButton(b, e.id);
        layout->addWidget(b);
        (e.id == 0 ? m_pAdd : m_pSubtract) = b;
    }
    layout->addSpacing(30);
    m_pSize = new GUI::CSlider(this, tr("Size"), tr("-"), tr("+"), QStringLiteral("%"), 1, 100, -1);
    m_pSize->SetStyleSheet(QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"));
    m_pSize->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    m_pSize->setMinimumWidth(110);
    m_pSize->setMaximumWidth(220);
    m_pSize->SetResetValueFloat(0.0f);
    m_pSize->SetQuantisationEnabled(true);
    m_pSize->setToolTip(TavIcons::ToolTip(tr("tooltip Selective Painter Window Brush Size")));
    connect(m_pSize, &GUI::CSlider::SigValueChanged, this, &CSePa_PaintControls::OnBrushSize);
    layout->addWidget(m_pSize, 0, Qt::AlignVCenter);
    layout->addStretch(1);
    Clear();
}

CSePa_PaintControls::~CSePa_PaintControls() = default;

GUI::CPushButton* CSePa_PaintControls::EditButton(int id) const
{
    return id == 0 ? m_pAdd : id == 2 ? m_pSubtract : nullptr;
}

void CSePa_PaintControls::Init()
{
    const Helper::SImageMetric source = m_pWindow->GetSourceImage();
    const float f = source.IsValid()
                        ? MP_UI_MatchSPBrushSizeToReferenceSize(source.m_Size.width(), source.m_Size.height(), 1.0f)
                        : 0.5f;
    m_pWindow->PaintParams()->Init(f);
    m_pEditGroup->SetEnabledButtonById(-1, true);
}

void CSePa_PaintControls::Clear() { m_pWindow->PaintParams()->Clear(); }

CSePa_PaintParam& CSePa_PaintControls::GetPaintParam(const CSePa_MaskDescription& mask)
{
    return m_pWindow->PaintParams()->GetPaintParam(mask);
}

const CSePa_PaintParam& CSePa_PaintControls::GetPaintParam(const CSePa_MaskDescription& mask) const
{
    return m_pWindow->PaintParams()->GetPaintParam(mask);
}

void CSePa_PaintControls::Update()
{
    CSePa_ControlBase<GUI::CGlobalSectionFrame>::Update();
    CSePa_MaskContainer* masks = m_pWindow->MaskContainer();
    m_pEditGroup->SetEnabled(m_pWindow->CentralControls()->IsImageActive() && masks->IsMaskSelected());
    m_pSize->SetEnabled(masks->IsMaskSelected());
    if (masks->IsMaskSelected())
        m_pSize->SetValueFloat(GetPaintParam(masks->GetSelectedMask()).User().m_fBrushSizeRel, true);
}

void CSePa_PaintControls::OnEdit(int id)
{
    std::printf("CSePa_PaintControls::OnEdit() -> Button id: %d\n", id);
    CSePa_Painter::EMode mode = CSePa_Painter::eModeNone;
    quint32 flags = 0;
    for (const SEditButton& e : kEdit)
        if (e.id == id) {
            mode = e.mode;
            flags = e.flags;
        }
    m_pWindow->Painter()->SetActive(mode, -1);
    m_pEscape->setEnabled(m_pWindow->Painter()->IsActive());
    emit SigUpdate(flags);
}

void CSePa_PaintControls::OnBrushSize()
{
    std::printf("CSePa_PaintControls::OnBrushSize()\n");
    GetPaintParam(m_pWindow->MaskContainer()->GetSelectedMask()).SetBrushSizeRel(m_pSize->GetValueFloat());
    emit SigUpdate(36);
}

void CSePa_PaintControls::OnStopPainting()
{
    m_pEscape->setEnabled(false);
    m_pEditGroup->SetEnabledButtonById(-1, false);
    if (m_pWindow->Painter()->IsActive()) {
        m_pWindow->Painter()->SetActive(CSePa_Painter::eModeNone, -1);
        emit SigUpdate(0);
    }
}
