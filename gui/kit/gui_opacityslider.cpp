#include "gui_opacityslider.h"
#include "gui_kitprivate.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QWheelEvent>

namespace GUI {

COpacitySlider::COpacitySlider(int minimum, int maximum, QWidget *parent)
    : CRangedValueBase<COpacityBase<QSlider>>(parent), m_bQuantisation(false), m_bSwallowPress(false),
      m_bGrooveClick(false), m_iHoveredControl(QStyle::SC_None)
{
    setOrientation(Qt::Horizontal);
    InitRange(minimum, maximum);
    setSingleStep(1);
    setPageStep(0);
    m_pKeyTimer = new QTimer(this);
    m_pKeyTimer->setSingleShot(true);
    SetInputDelay(100);
    connect(this, &QSlider::valueChanged, this, &COpacitySlider::ValueChanged);
    connect(this, &QSlider::sliderReleased, this, &COpacitySlider::SliderReleased);
}

void COpacitySlider::SetQuantisationEnabled(bool enabled) { m_bQuantisation = enabled; }

void COpacitySlider::SetStyleSheet(const QString &stops)
{
    if (stops.isEmpty())
        m_sBaseStyleSheet.clear();
    else
        m_sBaseStyleSheet = "QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, "
                            "x2:1, y2:0, " +
                            stops + "); }";
    if (isVisible())
        UpdateStyleSheet();
}

void COpacitySlider::SetInputDelay(int ms) { m_pKeyTimer->setInterval(Helper::MathClamp(ms, 0, 1000)); }

QString COpacitySlider::GetModifiedStyle() const
{
    QString modified = "QSlider::handle:horizontal { background: COLOR_TAG0; }"
                       "QSlider::handle:horizontal:hover { background: COLOR_TAG1; }";
    modified.replace("COLOR_TAG0", m_ModifiedColor.name());
    modified.replace("COLOR_TAG1", m_ModifiedColor.lighter(130).name());
    return modified;
}

void COpacitySlider::ValueChanged()
{
    UpdateStyleSheet();
    EmitSigValueChanged(false);
}

void COpacitySlider::SliderReleased()
{
    UpdateStyleSheet();
    emit SigSliderReleased();
}

void COpacitySlider::SingleStepMinus()
{
    if (!isEnabled())
        return;
    Kit::Log("GUI::COpacitySlider::SingleStepMinus()");
    const long long n = static_cast<long long>(value()) - singleStep();
    SetValue(static_cast<int>(Helper::MathClamp<long long>(n, minimum(), maximum())), false);
}

void COpacitySlider::SingleStepPlus()
{
    if (!isEnabled())
        return;
    Kit::Log(QString("GUI::COpacitySlider::SingleStepPlus() -> Quantisation: ") +
             (m_bQuantisation ? "Enabled" : "Disabled"));
    const long long step = singleStep();
    long long n = static_cast<long long>(value()) + step;
    // From the minimum the first step lands on the step grid (-5 + 10 gives 0).
    if (m_bQuantisation && step != 0 && value() == minimum() && n % step != 0) {
        Kit::Log("GUI::COpacitySlider::SingleStepPlus() -> New value has been quantised.");
        n = step * (n / step);
    }
    SetValue(static_cast<int>(Helper::MathClamp<long long>(n, minimum(), maximum())), false);
}

bool COpacitySlider::IsOnHandle(const QPoint &pos) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this).contains(pos);
}

void COpacitySlider::UpdateHover(const QPoint &pos)
{
    const int hovered = IsOnHandle(pos) ? QStyle::SC_SliderHandle : QStyle::SC_None;
    if (hovered != m_iHoveredControl) {
        m_iHoveredControl = hovered;
        repaint();
    }
}

bool COpacitySlider::event(QEvent *e)
{
    switch (e->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove: UpdateHover(static_cast<QHoverEvent *>(e)->position().toPoint()); break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(e)->key();
        if (key == Qt::Key_Left) {
            SingleStepMinus();
            e->accept();
            return true;
        }
        if (key == Qt::Key_Right) {
            SingleStepPlus();
            e->accept();
            return true;
        }
        break;
    }
    default: break;
    }
    return QSlider::event(e);
}

void COpacitySlider::mousePressEvent(QMouseEvent *event)
{
    m_bGrooveClick = false;
    if (m_bSwallowPress) {
        event->ignore();
        return;
    }
    QSlider::mousePressEvent(event);
}

void COpacitySlider::mouseReleaseEvent(QMouseEvent *event)
{
    // A click on the groove moves the handle to the click position (no style
    // of this platform does it by itself with a page step of 0).
    const QPoint pos = event->position().toPoint();
    if (!m_bSwallowPress && !IsOnHandle(pos)) {
        QStyleOptionSlider option;
        initStyleOption(&option);
        const QRect g = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
        const QRect h = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
        const int s0 = g.left();
        const int s1 = std::max(g.right() - h.width(), s0);
        // A handle as wide as the groove leaves no travel: the value stays.
        if (s1 > s0) {
            const int p = Helper::MathClamp(pos.x() - ((h.left() + h.right()) / 2 - h.left()), s0, s1);
            const float span = static_cast<float>(static_cast<long long>(maximum()) - minimum());
            const int v =
                minimum() + Helper::MathRound(span * static_cast<float>(p - s0) / static_cast<float>(s1 - s0));
            SetValue(v, false);
            UpdateHover(pos);
            m_bGrooveClick = true;
        }
    }
    m_bSwallowPress = false;
    QSlider::mouseReleaseEvent(event);
}

void COpacitySlider::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (IsOnHandle(pos) && !m_bGrooveClick) {
        setValue(m_iResetValue);
        UpdateHover(pos);
        m_bSwallowPress = true;
    }
    QSlider::mouseDoubleClickEvent(event);
}

void COpacitySlider::keyPressEvent(QKeyEvent *event)
{
    // At most one key press per input delay; the rest are swallowed.
    if (m_pKeyTimer->isActive()) {
        event->accept();
        return;
    }
    QSlider::keyPressEvent(event);
    m_pKeyTimer->start();
}

void COpacitySlider::paintEvent(QPaintEvent *)
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    option.activeSubControls = static_cast<QStyle::SubControl>(m_iHoveredControl);
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}

void COpacitySlider::showEvent(QShowEvent *event)
{
    UpdateStyleSheet();
    QSlider::showEvent(event);
}

} // namespace GUI
