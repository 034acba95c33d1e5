/*
 * Combines a horizontal slider, a number box and text labels into one control that keeps a single
 * integer value in three places: the control itself, the inner slider and the box. User input
 * enters through sliderUpdated() or spinboxUpdated(), is rounded and copied to all three by
 * ShowValueInt() with signals blocked, and is then reported by EmitValueUpdated() if it differs
 * from the last reported or set value. Values set by the program take the same rounding path but
 * are not reported. Radius sliders also rescale their range while painting, and fonts are applied
 * at the first show.
 */
#include "tavslider.h"

#include "gui_kitprivate.h"
#include "gui_spinbox.h"
#include "ikithost.h"
#include "MP_calc.h"
#include "helper/helper_types.h"

#include <QColor>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <climits>
#include <cmath>

namespace {

const char *const kSpinBoxSheet =
    "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";

// Shared by all sliders. Now() and Elapsed() both switch to it when it is set, so a start time and
// its difference come from the same clock; do not change it between the two.
double (*s_pfnClock)() = nullptr;

double Now() { return s_pfnClock ? s_pfnClock() : MP_UI_GetActualTime(); }

double Elapsed(double since) { return s_pfnClock ? s_pfnClock() - since : MP_UI_CalcTimeDifference(since); }

int ClampToInt(long long v) { return static_cast<int>(Helper::MathClamp<long long>(v, INT_MIN, INT_MAX)); }

// Truncation toward zero that never meets a value an int cannot hold.
long long TruncToLong(double v)
{
    // Converting a double outside the target's range is undefined in C++, so such values are
    // caught first. The halved limits leave room for callers to add a range minimum without
    // overflowing.
    if (!std::isfinite(v))
        return 0;
    if (v >= 9.0e18)
        return LLONG_MAX / 2;
    if (v <= -9.0e18)
        return LLONG_MIN / 2;
    return static_cast<long long>(v);
}

// A fraction limited to 0..1; anything not a number counts as 0.
float ClampFraction(float f)
{
    // Written as a negated comparison because every comparison with NaN is false; f < 0 would let
    // it through.
    if (!(f >= 0.0f))
        return 0.0f;
    return f > 1.0f ? 1.0f : f;
}

// Automatic single step from the span of the range.
int AutomaticStep(int minimum, int maximum)
{
    // The span is taken in 64 bits, since an int difference overflows for very wide ranges. About
    // a twentieth of the span is then raised or lowered to a round step: 0..100 gives 5.1, cut to
    // 5, and a step of 5; 0..1000 gives 50.1, cut to 50, and a step of 50.
    const float span = static_cast<float>(static_cast<long long>(maximum) - minimum);
    const long long n = TruncToLong(span / 20.0 + 0.1);
    if (n <= 1)
        return 1;
    if (n == 2)
        return 2;
    if (n <= 7)
        return 5;
    if (n <= 15)
        return 10;
    if (n <= 36)
        return 25;
    if (n <= 74)
        return 50;
    if (n <= 174)
        return 100;
    if (n <= 374)
        return 250;
    if (n <= 749)
        return 500;
    return 1000;
}

} // namespace

// ---------------------------------------------------------------- _QSlider

_QSlider::_QSlider(Qt::Orientation orientation, QWidget *parent) : QSlider(orientation, parent) {}

void _QSlider::mousePressEvent(QMouseEvent *event) { QSlider::mousePressEvent(event); }

void _QSlider::mouseReleaseEvent(QMouseEvent *event)
{
    // A click that did not grab the handle moves the value to the click.
    if (!isSliderDown() && width() > 0) {
        // The width is spread over the range plus one value beyond either end, which makes the
        // ends easy to hit. For 0..100 and a width of 200, x = 100 gives -1 + 102 * 0.5 = 50, x =
        // 0 gives -1 and x = 200 gives 101; setValue() cuts the last two to 0 and 100.
        const double span = static_cast<double>(static_cast<long long>(maximum()) - minimum() + 2);
        const double v = (static_cast<double>(minimum()) - 1.0) + span * event->position().x() / width();
        setValue(ClampToInt(TruncToLong(v)));
    }
    QSlider::mouseReleaseEvent(event);
}

void _QSlider::wheelEvent(QWheelEvent *event)
{
    if (hasFocus())
        QSlider::wheelEvent(event);
    else
        event->ignore();
}

void _QSlider::keyPressEvent(QKeyEvent *event)
{
    // Held keys repeat faster than a recalculation can follow.
    if (Elapsed(m_dLastKeyTime) >= m_dKeyDelay) {
        // The time is taken before the key is handled, so the time spent by receivers of the
        // change counts towards the delay.
        m_dLastKeyTime = Now();
        QSlider::keyPressEvent(event);
    } else {
        // Accepted although dropped, so that the key does not travel on to the parent widget.
        event->accept();
    }
}

// ---------------------------------------------------------------- TavSlider

TavSlider::TavSlider(QWidget *parent, const QString &name, const QString &leftText, const QString &rightText,
                     const QString &unit, int minimum, int maximum, int step, unsigned int divisor, bool smoothUpdate,
                     QString gradientStops, bool centred)
    : QAbstractSlider(parent)
{
    Construct(name, leftText, rightText, unit, minimum, maximum, step, divisor, gradientStops, true, centred);
    m_bSmoothUpdate = smoothUpdate;
}

TavSlider::TavSlider(QWidget *parent, const QString &name, const QString &leftText, const QString &rightText,
                     bool centred)
    : QAbstractSlider(parent)
{
    Construct(name, leftText, rightText, tr("%"), 0, 100, 5, 1, QString(), true, centred);
}

TavSlider::TavSlider(QWidget *parent, const QString &leftText, const QString &rightText) : QAbstractSlider(parent)
{
    // The placeholder name and unit stay hidden because the middle area is switched off; the
    // labels and the box still exist.
    Construct("UNDEFINED", leftText, rightText, "UNDEFINED", 0, 100, 5, 1, QString(), false, false);
}

TavSlider::~TavSlider() = default;

void TavSlider::SetClock(double (*clock)()) { s_pfnClock = clock; }

QString TavSlider::GrooveSheet(const QString &stops)
{
    return "QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, " + stops + "); }";
}

void TavSlider::Construct(const QString &name, const QString &leftText, const QString &rightText, const QString &unit,
                          int minimum, int maximum, int step, unsigned int divisor, QString gradientStops,
                          bool midAreaVisible, bool centred)
{
    // The range comes first: the automatic step, the centre value and the ranges of the inner
    // slider and box are all derived from it.
    setRange(minimum, maximum);
    m_bStyleSheetsApplied = false;
    m_dLastPressTime = 0.0;
    // Stands for "nothing reported yet", so that the next report passes the comparison in
    // EmitValueUpdated().
    m_iLastEmittedValue = INT_MAX;
    m_iBaseMinimum = minimum;
    m_iBaseMaximum = maximum;
    m_bIsRadius = false;
    m_iNamePixelSize = 10;
    m_iUnitPixelSize = 11;
    m_iLeftPixelSize = 9;
    m_iRightPixelSize = 9;

    // A step of 5 is a request for the automatic step, not a fixed one: on 0..100 it stays 5, on
    // 0..1000 it becomes 50. Other steps are taken as given.
    setSingleStep(step == 5 ? AutomaticStep(minimum, maximum) : step);
    setPageStep(0);

    SetCenterValueF(0.5f);
    // ShowValueInt() divides by this, so 0 becomes 1, which means no rounding.
    m_uiDivisor = divisor == 0 ? 1 : divisor;

    auto *layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignTop);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *top = new QHBoxLayout;
    top->setSpacing(0);
    top->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);

    m_pLeftLabel = new QLabel(leftText, this);
    top->addWidget(m_pLeftLabel, 0, Qt::AlignLeft | Qt::AlignBottom);
    if (centred)
        CreateMidAreaCentered(top, name, unit);
    else
        CreateMidArea(top, name, unit);
    // A blank's width between the value's unit and the right end, so that
    // the two never read as one word in a tight row.
    top->addSpacing(4);
    m_pRightLabel = new QLabel(rightText, this);
    top->addWidget(m_pRightLabel, 0, Qt::AlignRight | Qt::AlignBottom);

    if (!midAreaVisible)
        SetMidAreaVisible(false);

    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row);

    m_pSlider = new _QSlider(Qt::Horizontal, this);
    m_pSlider->setFixedHeight(14);
    m_pSlider->setRange(this->minimum(), this->maximum());
    m_pSlider->setSingleStep(singleStep());
    m_pSlider->setPageStep(pageStep());
    m_pSlider->setTracking(true);
    if (gradientStops.length() > 1)
        m_pSlider->setStyleSheet(GrooveSheet(gradientStops));
    row->addWidget(m_pSlider);

    // Slots run in the order they are connected. This one keeps the number following the handle
    // during a drag that sliderUpdated() does not yet report.
    connect(m_pSlider, &QSlider::valueChanged, this, &TavSlider::updateSpinBoxValue);
    connect(m_pSlider, &QSlider::valueChanged, this, &TavSlider::sliderUpdated);
    // Needed besides valueChanged: at the release the value often no longer changes, yet this is
    // where a drag without smooth updates is reported.
    connect(m_pSlider, &QSlider::sliderReleased, this, &TavSlider::sliderUpdated);
    connect(m_pSlider, &QSlider::sliderPressed, this, &TavSlider::sliderClicked);
}

GUI::CSpinBox *TavSlider::CreateSpinBox()
{
    auto *spin = new GUI::CSpinBox(this);
    spin->setButtonSymbols(QAbstractSpinBox::NoButtons);
    spin->setRange(minimum(), maximum());
    spin->SetValueFieldWidth(40);
    spin->setContextMenuPolicy(Qt::NoContextMenu);
    // Typing 120 is reported once, when the entry is finished, and not as 1, 12 and 120.
    spin->setKeyboardTracking(false);
    // Connected after setRange(), which can change the value: spinboxUpdated() reads m_pSpinBox,
    // and that is assigned only when this method has returned.
    connect(spin, qOverload<int>(&QSpinBox::valueChanged), this, &TavSlider::spinboxUpdated);
    return spin;
}

void TavSlider::CreateMidArea(QHBoxLayout *row, const QString &name, const QString &unit)
{
    m_pNameLabel = new QLabel(name, this);
    m_pNameLabel->setMinimumWidth(90);
    m_pNameLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(m_pNameLabel);
    row->addSpacing(2);
    m_pSpinBox = CreateSpinBox();
    row->addWidget(m_pSpinBox);
    row->addSpacing(2);
    m_pUnitLabel = new QLabel(unit, this);
    m_pUnitLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(m_pUnitLabel);
    m_sName = name;
    m_sUnit = unit;
}

void TavSlider::CreateMidAreaCentered(QHBoxLayout *row, const QString &name, const QString &unit)
{
    auto *mid = new QHBoxLayout;
    mid->addStretch(8);
    m_pNameLabel = new QLabel(name, this);
    m_pNameLabel->setAlignment(Qt::AlignVCenter);
    mid->addWidget(m_pNameLabel);
    // Kept as a member so that SetValueVisible() can shrink the gap together with the hidden
    // value; the other layout uses fixed spacing and no such items.
    m_pSpacerLeft = new QSpacerItem(4, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    mid->addSpacerItem(m_pSpacerLeft);
    m_pSpinBox = CreateSpinBox();
    m_pSpinBox->setAlignment(Qt::AlignVCenter);
    mid->addWidget(m_pSpinBox);
    m_pSpacerRight = new QSpacerItem(4, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    mid->addSpacerItem(m_pSpacerRight);
    m_pUnitLabel = new QLabel(unit, this);
    m_pUnitLabel->setAlignment(Qt::AlignVCenter);
    mid->addWidget(m_pUnitLabel);
    mid->addStretch(8);
    row->addLayout(mid);
    m_sName = name;
    m_sUnit = unit;
}

// ---------------------------------------------------------------- values

int TavSlider::GetValueInt() const { return value(); }

float TavSlider::GetValueF() const
{
    return static_cast<float>(static_cast<long long>(value()) - minimum()) /
           (static_cast<float>(maximum()) - static_cast<float>(minimum()));
}

float TavSlider::GetValueFloat() const
{
    // An empty range would make GetValueF() divide by zero; it counts as 0 here.
    if (maximum() <= minimum())
        return 0.0f;
    return Helper::MathClamp(GetValueF(), 0.0f, 1.0f);
}

void TavSlider::SetValueInt(int v)
{
    ShowValueInt(v);
    // A value the program sets is what the slider stands for now: only a move
    // away from it is the user's change. Remembering the value reported last
    // instead would swallow the move of a reset slider back to it (the same
    // gesture on the next photo), and the document would not count as changed.
    m_iLastEmittedValue = value();
}

void TavSlider::ShowValueInt(int v)
{
    // Nearest multiple of the divisor, halves going up, for negative values
    // as for positive ones (a floored modulus).
    const long long d = m_uiDivisor == 0 ? 1 : m_uiDivisor;
    // Adding half the divisor and removing the remainder rounds to a multiple. With divisor 10, 25
    // becomes 30 - 0 = 30. For -27 the sum is -22 and C++ gives the remainder -2, corrected to 8,
    // so the result is -30; -25 gives -20.
    const long long t = static_cast<long long>(v) + static_cast<long long>(m_uiDivisor / 2);
    long long m = t % d;
    if (m < 0)
        m += d;
    const int r = ClampToInt(t - m);

    {
        // Blocked in all three places, since the slider and box signals would lead straight back
        // into this method. Each setValue() also limits the rounded value to the range, so an end
        // of the range can show without being a multiple: 105 with divisor 10 rounds to 110 and is
        // cut back to 105.
        QSignalBlocker block(this);
        setValue(r);
    }
    if (m_pSpinBox) {
        QSignalBlocker block(m_pSpinBox);
        m_pSpinBox->setValue(r);
    }
    if (m_pSlider) {
        QSignalBlocker block(m_pSlider);
        m_pSlider->setValue(r);
    }
}

void TavSlider::SetValueF(float f)
{
    f = ClampFraction(f);
    // The extra 1 gives each value an equal share of the fraction before truncation. On 0..100,
    // 0.5 gives 50.5 and so 50, while 1.0 gives 101, which setValue() limits to 100.
    const float span = static_cast<float>(maximum()) - static_cast<float>(minimum()) + 1.0f;
    SetValueInt(ClampToInt(minimum() + TruncToLong(span * f)));
}

void TavSlider::SetValueFloat(float f)
{
    const float span = static_cast<float>(static_cast<long long>(maximum()) - minimum());
    // Unlike SetValueF(), this rounds over the plain span, and it limits the result instead of the
    // fraction: 1.5 on 0..100 ends at 100.
    const long long v = static_cast<long long>(minimum()) + Helper::MathRound(span * f);
    SetValueInt(ClampToInt(Helper::MathClamp<long long>(v, minimum(), maximum())));
}

void TavSlider::SetToCenterValue()
{
    SetValueInt(m_iCenterValue);
    // Overrides what SetValueInt() just remembered, so the next EmitValueUpdated() reports even
    // the centre itself. Nothing is emitted here.
    m_iLastEmittedValue = INT_MAX;
}

void TavSlider::SetResetToValueF(float f)
{
    SetValueF(f);
    if (m_pSlider)
        m_iLastEmittedValue = m_pSlider->value();
}

int TavSlider::GetCenterValueInt() const { return m_iCenterValue; }

float TavSlider::GetCenterValueF() const
{
    return static_cast<float>(static_cast<long long>(m_iCenterValue) - minimum()) /
           (static_cast<float>(maximum()) - static_cast<float>(minimum()));
}

float TavSlider::GetCenterValueFloat() const
{
    if (maximum() <= minimum())
        return 0.0f;
    return Helper::MathClamp(GetCenterValueF(), 0.0f, 1.0f);
}

// The centre is limited to the range but not rounded to the divisor. A centre of 50 with divisor
// 20 is kept as 50, yet SetToCenterValue() shows 60.
void TavSlider::SetCenterValueInt(int v) { m_iCenterValue = Helper::MathClamp(v, minimum(), maximum()); }

void TavSlider::SetCenterValueF(float f)
{
    f = ClampFraction(f);
    // No extra 1 here, so the same fraction can land elsewhere than in SetValueF(): on 0..255, 0.5
    // gives the centre 127 but the value 128.
    const float span = static_cast<float>(maximum()) - static_cast<float>(minimum());
    SetCenterValueInt(ClampToInt(minimum() + TruncToLong(span * f)));
}

void TavSlider::SetCenterValueFloat(float f)
{
    const float span = static_cast<float>(static_cast<long long>(maximum()) - minimum());
    const long long v = static_cast<long long>(minimum()) + Helper::MathRound(span * f);
    SetCenterValueInt(ClampToInt(Helper::MathClamp<long long>(v, minimum(), maximum())));
}

// ---------------------------------------------------------------- reporting

void TavSlider::EmitValueUpdated()
{
    // One gesture can arrive here twice, from the value change and from the release; the second
    // call finds the same value and stays silent.
    if (!m_pSlider || m_pSlider->value() == m_iLastEmittedValue)
        return;
    // Stored before the signal, so a receiver that causes another call with the same value does
    // not start a second report.
    m_iLastEmittedValue = m_pSlider->value();
    emit valueUpdated();
}

void TavSlider::updateSpinBoxValue(int v)
{
    if (!m_pSpinBox)
        return;
    // Without the block the box would call spinboxUpdated() and finish the change in the middle of
    // a drag.
    QSignalBlocker block(m_pSpinBox);
    m_pSpinBox->setValue(v);
}

void TavSlider::sliderUpdated()
{
    // While the handle is held without smooth updates, nothing happens here and only the number
    // moves. With smooth updates each move is rounded, reported and followed by controlUpdated().
    // Once the handle is up, controlFinished() follows even if the value is unchanged.
    const bool down = m_pSlider->isSliderDown();
    if (!down || m_bSmoothUpdate) {
        ShowValueInt(m_pSlider->value());
        EmitValueUpdated();
    }
    if (!down)
        emit controlFinished();
    else if (m_bSmoothUpdate)
        emit controlUpdated();
}

void TavSlider::spinboxUpdated()
{
    // Also writes the rounded number back into the box: 23 typed with divisor 10 becomes 20.
    ShowValueInt(m_pSpinBox->value());
    // Held until the end of the method, so receivers that set the box do not start this slot
    // again.
    QSignalBlocker block(m_pSpinBox);
    EmitValueUpdated();
    emit controlFinished();
}

void TavSlider::sliderClicked()
{
    if (!m_bDoubleClickReset)
        return;
    // The change is reported when the handle is released, and only when the
    // handle is released at another value than the slider stood for before
    // the press: a double press on a slider at its centre, or a quick second
    // drag that ends where it began, changes nothing and reports nothing.
    if (Elapsed(m_dLastPressTime) <= 200.0) {
        // SetToCenterValue() forgets the reference value, so it is saved around the call. With 30
        // before the press and a centre at 50, the release compares 50 with 30 and reports; with
        // 50 before the press it finds 50 and stays silent.
        const int standsFor = m_iLastEmittedValue;
        SetToCenterValue();
        m_iLastEmittedValue = standsFor;
    }
    m_dLastPressTime = Now();
}

// ---------------------------------------------------------------- events

void TavSlider::wheelEvent(QWheelEvent *event)
{
    if (hasFocus())
        QAbstractSlider::wheelEvent(event);
    else
        event->ignore();
}

void TavSlider::UpdateRadiusRange()
{
    // Computed from the base maximum, not the current one, so repeated changes of quality do not
    // add up. A base of 50 gives 100 at quality 1 and 50 at quality 0.5; the added 0.5 turns the
    // later truncation into rounding.
    const double scaled =
        static_cast<double>(static_cast<float>(m_iBaseMaximum) * MP_UI_GetCalculationQuality() * 2.0f + 0.5f);
    if (!std::isfinite(scaled))
        return;
    const int newMaximum = ClampToInt(TruncToLong(scaled));
    const int oldMaximum = maximum();
    // This runs at every paint of a radius slider, and a new range asks for another paint; the
    // early return ends that cycle.
    if (oldMaximum == newMaximum)
        return;

    GUI::Kit::Log(QString("SliderMax from %1 to %2").arg(oldMaximum).arg(newMaximum));
    // A new range can move the value in each of the three places. Unblocked, that would be
    // reported like a change by the user. A blocker accepts a null object.
    QSignalBlocker blockSelf(this);
    QSignalBlocker blockSlider(m_pSlider);
    QSignalBlocker blockSpin(m_pSpinBox);
    // Fraction and centre are read before setRange(), which replaces the bounds they refer to and
    // may cut the value.
    const float f = GetValueF();
    const int c = m_iCenterValue;
    setRange(m_iBaseMinimum, newMaximum);
    if (oldMaximum > 0) {
        const float ratio = static_cast<float>(newMaximum) / static_cast<float>(oldMaximum);
        // The centre's distance from the minimum grows with the maximum: 25 on 0..50 becomes 25 *
        // 2 + 0.5, cut to 50, on 0..100. An old maximum of 0 or less gives no usable ratio, and
        // the centre is left as it is.
        const float centre = static_cast<float>(static_cast<long long>(c) - m_iBaseMinimum) * ratio +
                             static_cast<float>(m_iBaseMinimum) + 0.5f;
        SetCenterValueInt(ClampToInt(TruncToLong(centre)));
    }
    // Must precede SetValueF(), or the inner slider and box would cut the new value at their old
    // maximum.
    m_pSlider->setRange(minimum(), maximum());
    if (m_pSpinBox) {
        m_pSpinBox->setRange(minimum(), maximum());
        m_pSpinBox->FitValueFieldWidth();
    }
    // Restores the relative position: 25 on 0..50 is 0.5 and becomes 50 on 0..100. It also makes
    // the new value the reference for reports, so rescaling does not count as a user's change.
    SetValueF(f);
}

void TavSlider::paintEvent(QPaintEvent *event)
{
    if (m_bIsRadius) {
        // The range is brought up to date before the radius is computed from it below. As this
        // happens at each paint, the radius slider painted last determines the caption and size.
        UpdateRadiusRange();
        if (IKitHost *host = IKitHost::Current())
            host->SetPreviewRadiusText(m_sName);
        const float span = static_cast<float>(maximum()) - static_cast<float>(minimum());
        MP_UI_SetActualRadiusSize(static_cast<float>(minimum()) + GetValueF() * span);
    }
    QAbstractSlider::paintEvent(event);
}

void TavSlider::showEvent(QShowEvent *event)
{
    if (!m_bStyleSheetsApplied) {
        // The sheets are applied once, and before the row is measured, because they set the fonts
        // that decide the text widths.
        m_bStyleSheetsApplied = true;
        SetConstantStyleSheets();
        FitTextRowToWidth();
    }
    QAbstractSlider::showEvent(event);
}

void TavSlider::FitTextRowToWidth()
{
    // The name's column width lines up the value boxes of a dock's sliders.
    // A slider kept narrower than its row of texts (the zoom slider in the
    // tool bar, in the longer languages) cannot give it: there the name
    // takes only the width of its text, so that no text of the row is cut
    // or covered by the value box.
    if (m_pNameLabel == nullptr || layout() == nullptr || maximumWidth() >= QWIDGETSIZE_MAX)
        return;
    // A style sheet's font takes effect when the widget is polished; measured earlier, the labels
    // would give the widths of their previous font.
    for (QLabel *label : {m_pLeftLabel, m_pNameLabel, m_pUnitLabel, m_pRightLabel})
        if (label)
            label->ensurePolished();
    // Drops the sizes the layout has cached from before the fonts changed.
    layout()->invalidate();
    if (layout()->minimumSize().width() > maximumWidth())
        m_pNameLabel->setMinimumWidth(0);
}

void TavSlider::SetConstantStyleSheets()
{
    if (!m_pSlider)
        return;
    const struct {
        QLabel *label;
        int size;
    } rows[] = {
        {m_pNameLabel, m_iNamePixelSize},
        {m_pUnitLabel, m_iUnitPixelSize},
        {m_pLeftLabel, m_iLeftPixelSize},
        {m_pRightLabel, m_iRightPixelSize},
    };
    for (const auto &r : rows)
        if (r.label && r.size > 0)
            r.label->setStyleSheet(QString::asprintf("font: %dpx;", r.size));
    // Through the font style, so that a slider disabled before its first show
    // keeps its number hidden.
    SetValueFontStyle();
}

// ---------------------------------------------------------------- appearance

void TavSlider::SetTextPixelSizes(int name, int unit, int left, int right)
{
    // The sizes are just stored; SetConstantStyleSheets(), run at the first show, puts them on the
    // labels. Zero or a negative size keeps the previous one.
    if (name > 0)
        m_iNamePixelSize = name;
    if (unit > 0)
        m_iUnitPixelSize = unit;
    if (left > 0)
        m_iLeftPixelSize = left;
    if (right > 0)
        m_iRightPixelSize = right;
}

void TavSlider::SetName(QString name)
{
    m_sName = name;
    if (m_pNameLabel)
        m_pNameLabel->setText(name);
}

void TavSlider::SetValueWidth(int width)
{
    if (m_pSpinBox)
        m_pSpinBox->SetValueFieldWidth(width);
}

void TavSlider::SetValueVisible(bool visible)
{
    if (m_pSpinBox && m_pUnitLabel) {
        m_pSpinBox->setVisible(visible);
        m_pUnitLabel->setVisible(visible);
    }
    if (m_pSpacerLeft && m_pSpacerRight) {
        const int w = visible ? 4 : 0;
        m_pSpacerLeft->changeSize(w, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        m_pSpacerRight->changeSize(w, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        // A spacer's new size takes effect only after its layout is invalidated.
        if (layout())
            layout()->invalidate();
    }
}

void TavSlider::SetMidAreaVisible(bool visible)
{
    if (m_pNameLabel)
        m_pNameLabel->setVisible(visible);
    SetValueVisible(visible);
}

void TavSlider::SetStyleSheet(QString stops)
{
    // Too short a text leaves the present groove as it is, so an empty one does not remove a
    // gradient.
    if (!m_pSlider || stops.length() <= 1)
        return;
    m_pSlider->setStyleSheet(GrooveSheet(stops));
}

void TavSlider::SetEnabled(bool enabled)
{
    {
        QSignalBlocker block(this);
        setEnabled(enabled);
    }
    // Follows the switch because it reads isEnabled(). Calling setEnabled() directly would leave
    // the number's visibility as it was.
    SetValueFontStyle();
}

void TavSlider::SetValueFontStyle()
{
    if (!m_pSpinBox)
        return;
    // The sheet is rebuilt from the base each time, since setStyleSheet() replaces the old one:
    // the hidden buttons must be stated again, and enabling drops the colour rule so the number
    // returns.
    QString sheet = kSpinBoxSheet;
    if (!isEnabled()) {
        // The number takes the box's background colour and so disappears.
        const QColor c = m_pSpinBox->palette().brush(m_pSpinBox->backgroundRole()).color();
        sheet += " ";
        sheet +=
            QString::asprintf("QSpinBox { color : rgba( %i, %i, %i, %i ); }", c.red(), c.green(), c.blue(), c.alpha());
    }
    m_pSpinBox->setStyleSheet(sheet);
}
