/*
 * Shows either an empty page or the page of the remembered mask type, and tints nested pages to
 * match the gradient of their group box. Page 0 is the empty one made by the constructor, so type
 * n sits on page n + 1 and pages have to be added in type order. A nested page works out its
 * background again when it is resized or shown. Mouse enter and leave are signalled for one type
 * only.
 */
#include "gui_style.h"
#include "csepa_typecontrolstack.h"

#include "ikithost.h"

#include <QEnterEvent>
#include <QGroupBox>
#include <QVBoxLayout>

#include <cmath>

namespace {

const int kTypeThreeD = 3;

// Linear blend rounded to the nearest integer: from 100 to 200 at 0.25 gives 125.
int Mix(int a, int b, float t) { return int(std::lround(float(a) + (float(b) - float(a)) * t)); }

QColor Mix(const QColor &a, const QColor &b, float t)
{
    return QColor(Mix(a.red(), b.red(), t), Mix(a.green(), b.green(), t), Mix(a.blue(), b.blue(), t),
                  Mix(a.alpha(), b.alpha(), t));
}

// A style code expanded by the main window and read as 0xRRGGBB.
bool StyleColour(const char *code, QColor &colour)
{
    if (IKitHost::Current() == nullptr)
        return false;
    bool ok = false;
    const uint rgb = GUI::CStyle::ReplaceStyleSheetCodes(QLatin1String(code)).trimmed().toUInt(&ok, 16);
    if (ok)
        colour = QColor::fromRgb(QRgb(0xff000000u | rgb));
    return ok;
}

} // namespace

CSePa_TypeControlStack::CNestedTypeControl::CNestedTypeControl(QGroupBox *box) : QWidget(box), m_pBox(box) {}

QPair<QColor, QColor> CSePa_TypeControlStack::sPageGradient(const QColor &top, const QColor &bottom, int y, int h,
                                                            int boxHeight)
{
    // boxHeight must not be 0. In a box 400 high, a page at y 100 with height 200 spans the
    // fractions 0.25 to 0.75 of the box's gradient.
    const float t0 = float(y) / float(boxHeight);
    const float t1 = float(y + h) / float(boxHeight);
    return {Mix(top, bottom, t0).darker(115), Mix(top, bottom, t1).darker(115)};
}

void CSePa_TypeControlStack::CNestedTypeControl::SetBackground()
{
    if (m_pBox == nullptr)
        return;
    // The box is sized first so that the height and offset read below belong to its current
    // layout.
    m_pBox->adjustSize();
    // mapTo needs the box to be an ancestor, which does not hold while the page sits in a stack
    // outside the box.
    if (!m_pBox->isAncestorOf(this))
        return;
    const int boxHeight = m_pBox->height();
    if (boxHeight <= 0)
        return;
    const int y = mapTo(m_pBox, QPoint(0, 0)).y();
    QColor top, bottom;
    if (!StyleColour("STYLE_BOXCOLOR+1", top) || !StyleColour("STYLE_BOXCOLOR", bottom))
        return;
    const auto [start, end] = sPageGradient(top, bottom, y, height(), boxHeight);
    // The selector matches by object name, so a page takes the gradient only if it is named
    // TypeControl.
    QString sheet = QStringLiteral("#TypeControl { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
                                   "stop: 0 #ColorStart, stop: 1 #ColorEnd); }");
    sheet.replace(QLatin1String("ColorStart"),
                  GUI::CStyle::RGBToHexString(start.red(), start.green(), start.blue(), 1));
    sheet.replace(QLatin1String("ColorEnd"), GUI::CStyle::RGBToHexString(end.red(), end.green(), end.blue(), 1));
    // Setting a style sheet restyles the widget, so an unchanged one is skipped on repeated resize
    // and show events.
    if (styleSheet() != sheet)
        setStyleSheet(sheet);
}

void CSePa_TypeControlStack::CNestedTypeControl::resizeEvent(QResizeEvent *event)
{
    SetBackground();
    QWidget::resizeEvent(event);
}

void CSePa_TypeControlStack::CNestedTypeControl::showEvent(QShowEvent *event)
{
    SetBackground();
    QWidget::showEvent(event);
}

CSePa_TypeControlStack::CSePa_TypeControlStack(QWidget *parent) : QStackedWidget(parent)
{
    // This page has no box, so SetBackground returns at once for it.
    auto *empty = new CNestedTypeControl(nullptr);
    empty->setObjectName(QStringLiteral("TypeControl"));
    empty->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Ignored);
    auto *layout = new QVBoxLayout(empty);
    layout->setContentsMargins(0, 0, 0, 0);
    addWidget(empty);
}

// Differs only in case from QStackedWidget::setCurrentIndex, which would switch the page at once.
void CSePa_TypeControlStack::SetCurrentIndex(int typeIndex) { m_iCurrentIndex = typeIndex; }

void CSePa_TypeControlStack::ShowCurrentIndex(bool show)
{
    // Type 3 maps to page 4, and the initial -1 maps to the empty page. A type without a page
    // leaves the stack as it is.
    const int target = show ? m_iCurrentIndex + 1 : 0;
    if (target == currentIndex() || target < 0 || target >= count())
        return;
    setCurrentIndex(target);
    // The stack's size hint follows its largest page, but a page with an Ignored vertical policy
    // counts with no height, so the stack can shrink to the page shown.
    for (int i = 0; i < count(); ++i)
        widget(i)->setSizePolicy(QSizePolicy::MinimumExpanding,
                                 i == target ? QSizePolicy::Maximum : QSizePolicy::Ignored);
    adjustSize();
}

void CSePa_TypeControlStack::enterEvent(QEnterEvent *event)
{
    // Tests the remembered type and not the page on show, so the signal also comes while the empty
    // page is up.
    if (m_iCurrentIndex == kTypeThreeD)
        emit SigEnter();
    QStackedWidget::enterEvent(event);
}

void CSePa_TypeControlStack::leaveEvent(QEvent *event)
{
    if (m_iCurrentIndex == kTypeThreeD)
        emit SigLeave();
    QStackedWidget::leaveEvent(event);
}
