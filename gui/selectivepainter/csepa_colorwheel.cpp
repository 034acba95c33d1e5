/*
 * Keeps the number and colour of the current request and hosts the chart that answers it. Init
 * only stores the two values; the chart reads the colour when it is shown or rebuilt. A pick comes
 * back from the label through OnColorSelect, which adds the stored number and then asks to be
 * closed. The label's size is derived from this widget on each resize and show.
 */
#include "csepa_colorwheel.h"

#include "services/tavicons.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

CSePa_ColorWheel::CSePa_ColorWheel(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_Color.setRgb(0, 0, 0, 0);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    CreateMainControls(layout);
    CreateBottomControls(layout);
}

// Deletes the label while this object's members still exist, since the label keeps a pointer back
// to this wheel. Deleting a child also removes it from its parent, so QWidget does not delete it
// again.
CSePa_ColorWheel::~CSePa_ColorWheel()
{
    delete m_pLabel;
    m_pLabel = nullptr;
}

void CSePa_ColorWheel::CreateMainControls(QVBoxLayout *layout)
{
    layout->addStretch(1);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    m_pLabel = new CSePa_ColorWheelLabel(this);
    row->addWidget(m_pLabel, 0, Qt::AlignHCenter);
    connect(m_pLabel, &CSePa_ColorWheelLabel::SigColorSelect, this, &CSePa_ColorWheel::OnColorSelect);
    layout->addLayout(row);
    layout->addStretch(1);
}

void CSePa_ColorWheel::CreateBottomControls(QVBoxLayout *layout)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    m_pGrating = new QPushButton(this);
    m_pGrating->setFixedSize(34, 34);
    m_pGrating->setIcon(TavIcons::Icon(QStringLiteral("SP_3D_ColorCircle")));
    m_pGrating->setToolTip(TavIcons::ToolTip(tr("tooltip Selective Painter Window Color Wheel Grating")));
    m_pGrating->setCheckable(true);
    m_pGrating->setChecked(false);
    connect(m_pGrating, &QPushButton::clicked, this, &CSePa_ColorWheel::OnGrating);
    row->addWidget(m_pGrating, 0, Qt::AlignLeft);
    m_pClose = new QPushButton(tr("Schließen"), this);
    m_pClose->setFixedSize(212, 34);
    m_pClose->setToolTip(TavIcons::ToolTip(tr("tooltip Selective Painter Window Close Color Wheel")));
    connect(m_pClose, &QPushButton::clicked, this, &CSePa_ColorWheel::OnClose);
    row->addWidget(m_pClose, 0, Qt::AlignRight);
    layout->addLayout(row);
}

void CSePa_ColorWheel::Init(int id, const QColor &colour)
{
    m_iId = id;
    m_Color = colour;
}

void CSePa_ColorWheel::EnableMode(CSePa_ColorWheelLabel::EMode mode) { m_pLabel->EnableMode(mode); }

// Sizes the label as a square from the shorter side: an area of 800 by 600 gives floor(0.75 * 600)
// = 450. A changed size reaches the label's resizeEvent, which redraws the charts.
void CSePa_ColorWheel::AdjustImageSize()
{
    const int side = int(std::floor(fIMAGE_SCALE * float(std::min(width(), height()))));
    m_pLabel->setFixedSize(side, side);
}

void CSePa_ColorWheel::OnGrating()
{
    // Qt toggles a checkable button before it emits clicked, so isChecked() is already the new
    // state.
    EnableMode(m_pGrating->isChecked() ? CSePa_ColorWheelLabel::WheelGrating : CSePa_ColorWheelLabel::WheelContinuous);
}

void CSePa_ColorWheel::OnColorSelect(QColor colour)
{
    // The colour goes out before the close request, so directly connected receivers get it while
    // the wheel is still open.
    emit SigColorSelect(m_iId, colour);
    emit SigClose();
}

void CSePa_ColorWheel::OnClose() { emit SigClose(); }

void CSePa_ColorWheel::resizeEvent(QResizeEvent *event)
{
    AdjustImageSize();
    QWidget::resizeEvent(event);
}

void CSePa_ColorWheel::showEvent(QShowEvent *event)
{
    AdjustImageSize();
    QWidget::showEvent(event);
}
