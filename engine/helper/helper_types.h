/*
 * Supplies rounding, clamping, interpolation and geometry helpers, and on top of them values,
 * points and rectangles that carry their own allowed range. MathRound and MathClamp are the base:
 * the int interpolation, the quantising and the ranged types all go through them. A ranged value
 * is clamped again whenever its value or its range is set, so the range has to be set before the
 * value. Ranged points and rectangles are built from ranged values, the relative forms fix the
 * range to 0..1, and CombineRects turns a relative rectangle back into pixels.
 */
#pragma once
// Small value types and arithmetic templates shared by the tool windows,
// sliders, crop and geometry tools and the selective painter. Header only:
// no shared state, no heap.
#include <QColor>
#include <QMetaType>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>

#include <cmath>
#include <cstddef>
#include <limits>
#include <type_traits>

namespace Helper {

// ---------------------------------------------------------------- rounding
// Halves go away from zero. Non-finite values give 0 and huge values
// saturate, so a value read from a file never reaches an undefined cast.
inline int MathRound(float x)
{
    // Catches NaN as well as both infinities, whose cast to int would be undefined.
    if (!std::isfinite(x))
        return 0;
    // The cast below cuts towards zero, so half a unit is added away from zero first: 2.5 becomes
    // 3.0 and gives 3, -2.5 becomes -3.0 and gives -3.
    const float r = x >= 0.0f ? x + 0.5f : x - 0.5f;
    // The largest float below 2^31. The int maximum itself has no exact float, so the test is made
    // against this neighbour; the int minimum is a power of two and is exact.
    if (r >= 2147483520.0f)
        return std::numeric_limits<int>::max();
    if (r <= -2147483648.0f)
        return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

inline float MathRound(float x, unsigned int n)
{
    // A float holds no more than about nine significant digits, so further decimals leave the
    // value as it is.
    if (n > 8)
        return x;
    if (n == 0)
        return static_cast<float>(MathRound(x));
    // Scales, rounds and scales back: 1.256 with n = 2 becomes 125.6, then 126.1, is cut to 126
    // and gives 1.26.
    const float c = std::pow(10.0f, static_cast<float>(n));
    return x >= 0.0f ? std::trunc(x * c + 0.5f) / c : std::trunc(x * c - 0.5f) / c;
}

// ---------------------------------------------------------------- clamps
// Accepts the bounds in either order.
template <typename T>
inline T MathClamp(const T &v, const T &a, const T &b)
{
    // With v = 12, a = 10 and b = 0 the second branch is taken and gives 10, the same as for
    // bounds 0 and 10. Reversed ranges further down depend on this.
    if (a <= b)
        return v < a ? a : (v > b ? b : v);
    return v < b ? b : (v > a ? a : v);
}

inline QPoint MathClamp(const QPoint &v, const QPoint &a, const QPoint &b)
{
    // Each axis is clamped on its own, so the corners a and b may be swapped on one axis and not
    // on the other.
    return QPoint(MathClamp(v.x(), a.x(), b.x()), MathClamp(v.y(), a.y(), b.y()));
}

inline QPointF MathClamp(const QPointF &v, const QPointF &a, const QPointF &b)
{
    return QPointF(MathClamp(v.x(), a.x(), b.x()), MathClamp(v.y(), a.y(), b.y()));
}

// ---------------------------------------------------------------- sizes, points, rectangles
class CSize {
public:
    CSize() = default;
    CSize(int w, int h) : m_iWidth(w), m_iHeight(h) {}
    // Not explicit, and paired with operator QSize below, so both types can be passed where the
    // other is expected.
    CSize(const QSize &s) : m_iWidth(s.width()), m_iHeight(s.height()) {}
    int width() const { return m_iWidth; }
    int height() const { return m_iHeight; }
    void setWidth(int w) { m_iWidth = w; }
    void setHeight(int h) { m_iHeight = h; }
    // Negative sizes count as empty too. A default CSize is 0 x 0, unlike a default QSize, which
    // is -1 x -1.
    bool isEmpty() const { return m_iWidth < 1 || m_iHeight < 1; }
    operator QSize() const { return QSize(m_iWidth, m_iHeight); }
    bool operator==(const CSize &o) const { return m_iWidth == o.m_iWidth && m_iHeight == o.m_iHeight; }
    bool operator!=(const CSize &o) const { return !(*this == o); }

private:
    int m_iWidth = 0;
    int m_iHeight = 0;
};

class CSizeF {
public:
    CSizeF() = default;
    CSizeF(double w, double h) : m_dWidth(w), m_dHeight(h) {}
    CSizeF(const QSizeF &s) : m_dWidth(s.width()), m_dHeight(s.height()) {}
    double width() const { return m_dWidth; }
    double height() const { return m_dHeight; }
    void setWidth(double w) { m_dWidth = w; }
    void setHeight(double h) { m_dHeight = h; }
    operator QSizeF() const { return QSizeF(m_dWidth, m_dHeight); }
    // Rounds or cuts towards zero: a width of 10.6 gives 11 when rounded and 10 when not.
    CSize ToCSize(bool rounded) const
    {
        if (rounded)
            return CSize(MathRound(static_cast<float>(m_dWidth)), MathRound(static_cast<float>(m_dHeight)));
        return CSize(TruncToInt(m_dWidth), TruncToInt(m_dHeight));
    }

private:
    static int TruncToInt(double v)
    {
        // The same guards as in MathRound, with the exact int limits, since a double can hold
        // them.
        if (!std::isfinite(v))
            return 0;
        if (v >= 2147483647.0)
            return std::numeric_limits<int>::max();
        if (v <= -2147483648.0)
            return std::numeric_limits<int>::min();
        return static_cast<int>(v);
    }
    double m_dWidth = 0.0;
    double m_dHeight = 0.0;
};

class CPoint : public QPoint {
public:
    using QPoint::QPoint;
    CPoint() = default;
    // Lets the result of QPoint's operators, which is a plain QPoint, be assigned to a CPoint.
    CPoint(const QPoint &p) : QPoint(p) {}
};

// An int rectangle with inclusive corners, as QRect.
class CRect : public QRect {
public:
    using QRect::QRect;
    CRect() = default;
    CRect(const QRect &r) : QRect(r) {}

    // Moves each edge into r separately; the size is not kept. An x span of -5..20 in 0..9 becomes
    // 0..9, while a span of 20..30 lying wholly outside collapses to 9..9, which is still one
    // pixel wide and not empty.
    void Clamp(const QRect &r)
    {
        setLeft(MathClamp(left(), r.left(), r.right()));
        setRight(MathClamp(right(), r.left(), r.right()));
        setTop(MathClamp(top(), r.top(), r.bottom()));
        setBottom(MathClamp(bottom(), r.top(), r.bottom()));
    }
    bool IsGreaterOrEqual(const CSize &s) const
    {
        // An empty rectangle holds no size at all, not even 0 x 0, which the comparison below
        // would accept for a default rectangle.
        if (right() < left() || bottom() < top())
            return false;
        return right() - left() + 1 >= s.width() && bottom() - top() + 1 >= s.height();
    }
    // Strict on both axes: 10 x 10 is not greater than 10 x 5, because the widths are equal.
    bool IsGreater(const CSize &s) const
    {
        if (right() < left() || bottom() < top())
            return false;
        return right() - left() + 1 > s.width() && bottom() - top() + 1 > s.height();
    }
};

class CRectF : public QRectF {
public:
    using QRectF::QRectF;
    CRectF() : QRectF(0.0, 0.0, 0.0, 0.0) {}
    CRectF(const QRectF &r) : QRectF(r) {}
};

// ---------------------------------------------------------------- min, max, misc
template <typename T>
inline T MathMin(const T &a, const T &b)
{
    // Only operator< is needed of T, and a wins when both are equal.
    return b < a ? b : a;
}
template <typename T>
inline T MathMax(const T &a, const T &b)
{
    return a < b ? b : a;
}
// Works per axis, so the result may be neither operand: 10 x 50 and 30 x 20 give 10 x 20. These
// overloads exist because QSize and QPoint have no operator< for the template.
inline QSize MathMin(const QSize &a, const QSize &b) { return a.boundedTo(b); }
inline QPoint MathMax(const QPoint &a, const QPoint &b) { return QPoint(MathMax(a.x(), b.x()), MathMax(a.y(), b.y())); }
inline CSize MathMax(const CSize &a, const CSize &b)
{
    return CSize(MathMax(a.width(), b.width()), MathMax(a.height(), b.height()));
}
template <typename T>
inline T MathMax(const T &a, const T &b, const T &c)
{
    return MathMax(MathMax(a, b), c);
}

inline int MathAbs(const int &v) { return v < 0 ? -v : v; }
inline float MathAbs(const float &v) { return std::fabs(v); }

// Integer division cuts towards zero: 3 and 4 give 3, -3 and -4 give -3.
inline int MathMean(const int &a, const int &b) { return (a + b) / 2; }
inline float MathMean(const float &a, const float &b) { return (a + b) * 0.5f; }

// t outside [0, 1] saturates at the operands.
inline float MathLerp(const float &a, const float &b, const float &t) { return MathClamp(a + (b - a) * t, a, b); }
// Declared without a body: only the types specialised below can be interpolated.
template <typename T>
inline T MathLerp(const T &a, const T &b, const float &t);
// Reached by an explicit MathLerp<float>; a plain call with three floats picks the ordinary
// function above.
template <>
inline float MathLerp<float>(const float &a, const float &b, const float &t)
{
    return MathClamp(a + (b - a) * t, a, b);
}
template <>
inline int MathLerp<int>(const int &a, const int &b, const float &t)
{
    // Computed in float and rounded at the end: from 10 to 20 with t = 0.25 gives 12.5 and so 13.
    // With t = 1.5 the 25 is clamped back to 20, and the clamp also takes a > b.
    const float r = static_cast<float>(a) + static_cast<float>(b - a) * t;
    return MathClamp(MathRound(r), a, b);
}
template <>
inline unsigned short MathLerp<unsigned short>(const unsigned short &a, const unsigned short &b, const float &t)
{
    // Goes through int so that b - a may be negative. The result lies between the operands, so the
    // cast back loses nothing.
    return static_cast<unsigned short>(MathLerp<int>(int(a), int(b), t));
}
template <>
inline QColor MathLerp<QColor>(const QColor &a, const QColor &b, const float &t)
{
    // Interpolates the 8-bit channels, alpha included, and gives an RGB colour whatever model the
    // operands were in.
    return QColor(MathLerp<int>(a.red(), b.red(), t), MathLerp<int>(a.green(), b.green(), t),
                  MathLerp<int>(a.blue(), b.blue(), t), MathLerp<int>(a.alpha(), b.alpha(), t));
}

// The reverse of MathLerp: where v lies between a and b, as 0..1. For 10, 20 and 15 it gives 0.5;
// values outside saturate.
template <typename T>
inline float MathPos(const T &a, const T &b, const T &v)
{
    // An empty or reversed range gives 0 and never reaches the division.
    if (b - a <= 0)
        return 0.0f;
    return MathClamp(static_cast<float>(v - a) / static_cast<float>(b - a), 0.0f, 1.0f);
}

inline int MathQuantise(const int &v, const int &step)
{
    if (step <= 0)
        return v;
    // Goes to the nearest multiple of step: with step 5, 7 is 1.4 steps and gives 5, while 8 is
    // 1.6 steps and gives 10.
    return MathRound(static_cast<float>(v) / static_cast<float>(step)) * step;
}

// Ten times the single-precision epsilon.
inline bool MathIsEqualFlt(const float &a, const float &b) { return std::fabs(a - b) < 1.1920929e-06f; }

inline bool MathIsInRange(const int &v, const int &lo, const int &hi) { return lo <= v && v <= hi; }
// With n = 0 the range is 0..-1, so no index is valid for an empty list.
inline bool MathIsIndexValid(const int &i, const int &n) { return MathIsInRange(i, 0, n - 1); }
inline bool MathIsIndexValid(const QPoint &p, const QSize &s)
{
    return MathIsIndexValid(p.x(), s.width()) && MathIsIndexValid(p.y(), s.height());
}

// One step only.
inline float MathNormalizeAngleDeg(const float &a)
{
    // -90 gives 270, but -400 gives -40, still below 0: callers must pass an angle at most one
    // turn away from 0..360.
    if (a < 0.0f)
        return a + 360.0f;
    if (a >= 360.0f)
        return a - 360.0f;
    return a;
}

// Direction from p to q in degrees, counter-clockwise, y growing downwards.
inline float MathAngle(const QPointF &p, const QPointF &q)
{
    // Negated because y grows downwards: a point straight above p has a smaller y and must come
    // out as 90 degrees.
    const float dy = -static_cast<float>(q.y() - p.y());
    const float dx = static_cast<float>(q.x() - p.x());
    // atan2 gives -180..180 degrees once converted, so the single step of MathNormalizeAngleDeg is
    // enough.
    return MathNormalizeAngleDeg(std::atan2(dy, dx) * 57.2957763671875f);
}

inline float MathDist(const QPointF &p, const QPointF &q)
{
    const float dx = static_cast<float>(q.x() - p.x());
    const float dy = static_cast<float>(q.y() - p.y());
    return std::sqrt(dx * dx + dy * dy);
}
inline int MathDist(const QColor &a, const QColor &b)
{
    // Sum of the channel differences without alpha: 0 for equal colours, 765 between black and
    // white.
    return MathAbs(a.red() - b.red()) + MathAbs(a.green() - b.green()) + MathAbs(a.blue() - b.blue());
}

// Wrap-around into [lo, hi]; with an empty period a plain clamp.
inline int MathLoop(const int &v, const int &lo, const int &hi)
{
    // Both ends belong to the period, so 0..9 has 10 values.
    const int n = hi - lo + 1;
    int d = 0;
    if (n > 0 && !(lo <= v && v <= hi)) {
        // d is the whole number of periods that brings v back. In 0..9, v = -1 gives ceil(0.1) *
        // 10 = 10 and ends at 9; v = 25 gives floor(-1.6) * 10 = -20 and ends at 5.
        if (v < lo)
            d = static_cast<int>(std::ceil(static_cast<float>(lo - v) / static_cast<float>(n))) * n;
        else
            d = static_cast<int>(std::floor(static_cast<float>(hi - v) / static_cast<float>(n))) * n;
    }
    // Does the whole work when the period is empty, and otherwise catches float rounding in the
    // period count for large values.
    return MathClamp(v + d, lo, hi);
}

// There and back: a at t = 0, b at t = 0.5, a again at t = 1.
inline int MathCycle(const int &a, const int &b, const float &t)
{
    const float tc = MathClamp(t, 0.0f, 1.0f);
    // A triangle wave: t = 0.25 and t = 0.75 both give 0.5, so from 0 to 100 both give 50.
    const float f = tc <= 0.5f ? 2.0f * tc : 1.0f - 2.0f * (tc - 0.5f);
    return MathLerp<int>(a, b, f);
}
inline QColor MathCycle(const QColor &a, const QColor &b, const float &t)
{
    return QColor(MathCycle(a.red(), b.red(), t), MathCycle(a.green(), b.green(), t), MathCycle(a.blue(), b.blue(), t),
                  MathCycle(a.alpha(), b.alpha(), t));
}

// Phase of a periodic animation: elapsed a, period b, offset c.
inline float MathLimitToMax(const float &a, const float &b, const float &c)
{
    // Written as a negation so that a NaN in a or b also gives 0.
    if (!(a > 0.0f && b > 0.0f))
        return 0.0f;
    float r = a / b;
    // Only a positive offset makes the phase wrap. With a = 3 and b = 2, c = 0 gives 1.5, clamped
    // to 1, so the animation stays at its end; c = 0.25 gives 1.75 and wraps to 0.75.
    if (c > 0.0f)
        r = (a / b + c) - std::floor(a / b + c);
    return MathClamp(r, 0.0f, 1.0f);
}

inline float MathLogB(const float &base, const float &v)
{
    // Values below 1 would have a negative logarithm and give 0 instead, so the result is never
    // negative. For base 2, 8 gives 3.
    if (base > 1.0f && v >= 1.0f)
        return std::log(v) / std::log(base);
    return 0.0f;
}

// Shrinks one dimension of s to the aspect ratio of ref; never grows.
inline QSizeF MathAdjustAspect(const QSizeF &s, const QSizeF &ref)
{
    // An empty size on either side has no ratio, and s comes back unchanged.
    if (s.width() <= 0 || s.height() <= 0 || ref.width() <= 0 || ref.height() <= 0)
        return s;
    const float r = static_cast<float>(s.width() / s.height());
    const float k = static_cast<float>(ref.width() / ref.height());
    QSizeF out = s;
    // Too wide for the ratio, so the width gives way: 400 x 200 for a square ref becomes 200 x
    // 200. In the other branch 100 x 200 for a ratio of 2 becomes 100 x 50.
    if (r > k)
        out.setWidth(k * s.height());
    else if (k > r)
        out.setHeight(s.width() / k);
    return out;
}
inline QSize MathAdjustAspect(const QSize &s, const QSize &ref)
{
    // toSize rounds both dimensions to the nearest int.
    return MathAdjustAspect(QSizeF(s), QSizeF(ref)).toSize();
}

inline QColor MathNormalizeColorMax(const QColor &col)
{
    QColor out = col;
    // Colours held in another model, and invalid ones, are returned untouched.
    if (col.spec() != QColor::Rgb)
        return out;
    const float m =
        MathMax(static_cast<float>(col.redF()), static_cast<float>(col.greenF()), static_cast<float>(col.blueF()));
    // Black has no largest channel to scale by, and k would be infinite.
    if (m <= 0.0f)
        return out;
    const float k = 1.0f / m;
    // One factor for all three channels keeps their proportions: 0.2, 0.4, 0.1 has k = 2.5 and
    // becomes 0.5, 1.0, 0.25. The clamp holds back a rounding error above 1; alpha is kept.
    out.setRgbF(MathClamp(static_cast<float>(col.redF()) * k, 0.0f, 1.0f),
                MathClamp(static_cast<float>(col.greenF()) * k, 0.0f, 1.0f),
                MathClamp(static_cast<float>(col.blueF()) * k, 0.0f, 1.0f), col.alphaF());
    return out;
}

// n counts elements, not bytes, and each one is assigned, so T may be a class type.
template <typename T>
inline void MemFill(T *p, std::size_t n, const T &v)
{
    if (!p)
        return;
    for (std::size_t i = 0; i < n; ++i)
        p[i] = v;
}
// Takes the array by reference so that its length is deduced; a plain pointer does not match and
// has to use MemFill.
template <typename T, std::size_t N>
inline void ArrFill(T (&a)[N], const T &v)
{
    MemFill(a, N, v);
}
template <typename T, std::size_t N, std::size_t M>
inline void ArrFill(T (&a)[N][M], const T &v)
{
    for (std::size_t i = 0; i < N; ++i)
        MemFill(a[i], M, v);
}
template <typename T>
inline void Swap(T &a, T &b)
{
    T t = a;
    a = b;
    b = t;
}

// ---------------------------------------------------------------- ranges
template <typename T>
class SRange {
public:
    SRange() = default;
    // The two bounds are stored as given and not put in order. MathClamp accepts them reversed, so
    // a ranged value still works with such a range.
    SRange(const T &min, const T &max) : m_Min(min), m_Max(max) {}
    const T &Min() const { return m_Min; }
    const T &Max() const { return m_Max; }
    void Set(const T &min, const T &max)
    {
        m_Min = min;
        m_Max = max;
    }
    void Set(const SRange &r) { *this = r; }
    void Clr() { Set(T(0), T(0)); }

private:
    T m_Min = T(0);
    T m_Max = T(0);
};

template <typename T>
class SRange2DT {
public:
    SRange2DT() = default;
    SRange2DT(const SRange<T> &x, const SRange<T> &y) : m_X(x), m_Y(y) {}
    const SRange<T> &X() const { return m_X; }
    const SRange<T> &Y() const { return m_Y; }
    void Set(const SRange<T> &x, const SRange<T> &y)
    {
        m_X = x;
        m_Y = y;
    }
    void Clr()
    {
        m_X.Clr();
        m_Y.Clr();
    }

private:
    SRange<T> m_X;
    SRange<T> m_Y;
};
using SRange2D = SRange2DT<int>;

// A value that always lies inside its range.
template <typename T>
class SRangedValue {
public:
    // The default range is 0..0: until SetRange is called, every value that is set becomes 0.
    SRangedValue() = default;
    SRangedValue(const T &v, const SRange<T> &r) : m_Value(v), m_Range(r) { Normalise(); }
    const T &Get() const { return m_Value; }
    operator T() const { return m_Value; }
    const SRange<T> &GetRange() const { return m_Range; }
    void Set(const T &v)
    {
        m_Value = v;
        Normalise();
    }
    // Assigning a plain value keeps the range, whereas assigning another SRangedValue copies its
    // range along with the value.
    SRangedValue &operator=(const T &v)
    {
        Set(v);
        return *this;
    }
    // Goes to the value nearest 0 that the range allows, so a range of 5..10 gives 5. The range
    // stays.
    void Clr() { Set(T(0)); }
    // Narrowing changes the value for good: 50 in 0..100 becomes 10 under 0..10 and stays 10 when
    // the range is widened again.
    void SetRange(const SRange<T> &r)
    {
        m_Range = r;
        Normalise();
    }
    void Normalise() { m_Value = MathClamp(m_Value, m_Range.Min(), m_Range.Max()); }

private:
    T m_Value = T(0);
    SRange<T> m_Range;
};

template <typename T>
class SRangedPoint {
public:
    SRangedPoint() = default;
    T X() const { return m_X.Get(); }
    T Y() const { return m_Y.Get(); }
    void SetX(const T &x) { m_X.Set(x); }
    void SetY(const T &y) { m_Y.Set(y); }
    void Set(const T &x, const T &y)
    {
        SetX(x);
        SetY(y);
    }
    void Clr() { Set(T(0), T(0)); }
    void SetXRange(const SRange<T> &r) { m_X.SetRange(r); }
    void SetYRange(const SRange<T> &r) { m_Y.SetRange(r); }
    const SRange<T> &GetXRange() const { return m_X.GetRange(); }
    const SRange<T> &GetYRange() const { return m_Y.GetRange(); }
    void SetRange(const SRange2DT<T> &r)
    {
        SetXRange(r.X());
        SetYRange(r.Y());
    }
    // Takes both x bounds first and then both y bounds, not two corners.
    void SetRange(const T &xmin, const T &xmax, const T &ymin, const T &ymax)
    {
        SetXRange(SRange<T>(xmin, xmax));
        SetYRange(SRange<T>(ymin, ymax));
    }
    // Compares the coordinates only; two points with different ranges can be equal.
    bool operator==(const SRangedPoint &o) const { return X() == o.X() && Y() == o.Y(); }
    bool operator!=(const SRangedPoint &o) const { return !(*this == o); }
    // Offered for int points only. The extra parameter U delays the check until the conversion is
    // used, so SRangedPoint<float> still compiles.
    template <typename U = T, typename = typename std::enable_if<std::is_same<U, int>::value>::type>
    operator QPoint() const
    {
        return QPoint(X(), Y());
    }

private:
    SRangedValue<T> m_X;
    SRangedValue<T> m_Y;
};

template <typename T>
class SRangedRect {
public:
    // Both corners hold their own copy of the ranges. Nothing keeps left below right: a reversed
    // rectangle is stored as it is and has width 0.
    SRangedRect() = default;
    T Left() const { return m_TL.X(); }
    T Top() const { return m_TL.Y(); }
    T Right() const { return m_BR.X(); }
    T Bottom() const { return m_BR.Y(); }
    void SetLeft(const T &v) { m_TL.SetX(v); }
    void SetTop(const T &v) { m_TL.SetY(v); }
    void SetRight(const T &v) { m_BR.SetX(v); }
    void SetBottom(const T &v) { m_BR.SetY(v); }
    void Set(const T &l, const T &t, const T &r, const T &b)
    {
        SetLeft(l);
        SetTop(t);
        SetRight(r);
        SetBottom(b);
    }
    void Clr() { Set(T(0), T(0), T(0), T(0)); }
    // Has to write both corners, because GetXRange answers from the top-left one for the whole
    // rectangle.
    void SetXRange(const SRange<T> &r)
    {
        m_TL.SetXRange(r);
        m_BR.SetXRange(r);
    }
    void SetYRange(const SRange<T> &r)
    {
        m_TL.SetYRange(r);
        m_BR.SetYRange(r);
    }
    void SetRange(const SRange<T> &x, const SRange<T> &y)
    {
        SetXRange(x);
        SetYRange(y);
    }
    const SRange<T> &GetXRange() const { return m_TL.GetXRange(); }
    const SRange<T> &GetYRange() const { return m_TL.GetYRange(); }
    SRange2DT<T> GetRange() const { return SRange2DT<T>(GetXRange(), GetYRange()); }
    const SRangedPoint<T> &TopLeft() const { return m_TL; }
    const SRangedPoint<T> &BottomRight() const { return m_BR; }

    // Right and bottom count as outside here (no +1).
    T Width() const { return MathMax(Right() - Left(), T(0)); }
    T Height() const { return MathMax(Bottom() - Top(), T(0)); }
    // True for reversed edges as well, since Width and Height never go below 0.
    bool IsEmpty() const { return Width() == T(0) || Height() == T(0); }
    // Spreads the rectangle over its whole range; with the default range of 0..0 it stays empty.
    void Maximise()
    {
        SetLeft(m_TL.GetXRange().Min());
        SetTop(m_TL.GetYRange().Min());
        SetRight(m_BR.GetXRange().Max());
        SetBottom(m_BR.GetYRange().Max());
    }
    // Makes the present edges the new limits. No edge moves by this, but from now on the rectangle
    // can only shrink or move its edges within its present area.
    void InheritRange()
    {
        const SRange<T> x(Left(), Right());
        const SRange<T> y(Top(), Bottom());
        SetXRange(x);
        SetYRange(y);
    }
    void CopyRange(const SRangedRect &o)
    {
        // Copies, not references: the setters below would otherwise change the source while
        // reading it when o is this same object. Only the ranges are taken over, and the edges are
        // clamped into them.
        const SRange<T> x = o.GetXRange();
        const SRange<T> y = o.GetYRange();
        SetXRange(x);
        SetYRange(y);
    }
    bool operator==(const SRangedRect &o) const { return m_TL == o.m_TL && m_BR == o.m_BR; }
    bool operator!=(const SRangedRect &o) const { return !(*this == o); }
    // QRect counts its bottom-right corner as inside: one pixel wider and higher.
    template <typename U = T, typename = typename std::enable_if<std::is_same<U, int>::value>::type>
    operator QRect() const
    {
        return QRect(QPoint(Left(), Top()), QPoint(Right(), Bottom()));
    }

private:
    SRangedPoint<T> m_TL;
    SRangedPoint<T> m_BR;
};

// Relative forms: every axis fixed to [0, 1].
class SRangedValueRel {
public:
    SRangedValueRel() : m_Value(0.0f, SRange<float>(0.0f, 1.0f)) {}
    // Not explicit, so a plain float converts, clamped on the way: 1.5 is held as 1.
    SRangedValueRel(float v) : m_Value(v, SRange<float>(0.0f, 1.0f)) {}
    SRangedValueRel &operator=(float v)
    {
        m_Value.Set(v);
        return *this;
    }
    float Get() const { return m_Value.Get(); }
    operator float() const { return m_Value.Get(); }
    void Set(float v) { m_Value.Set(v); }
    void Clr() { m_Value.Clr(); }

private:
    SRangedValue<float> m_Value;
};

class SRangedPointRel {
public:
    // Without this the point would keep the default range of 0..0 and could hold nothing but 0.
    SRangedPointRel() { m_Point.SetRange(0.0f, 1.0f, 0.0f, 1.0f); }
    // Runs the default constructor first, so the 0..1 range is in place before the values are set.
    SRangedPointRel(float x, float y) : SRangedPointRel() { m_Point.Set(x, y); }
    float X() const { return m_Point.X(); }
    float Y() const { return m_Point.Y(); }
    void SetX(float x) { m_Point.SetX(x); }
    void SetY(float y) { m_Point.SetY(y); }
    void Set(float x, float y) { m_Point.Set(x, y); }
    void Clr() { m_Point.Clr(); }
    bool operator==(const SRangedPointRel &o) const { return m_Point == o.m_Point; }

private:
    SRangedPoint<float> m_Point;
};

class SRangedRectRel {
public:
    SRangedRectRel() { m_Rect.SetRange(SRange<float>(0.0f, 1.0f), SRange<float>(0.0f, 1.0f)); }
    // Delegates for the same reason as SRangedPointRel: range first, then the edges.
    SRangedRectRel(float l, float t, float r, float b) : SRangedRectRel() { m_Rect.Set(l, t, r, b); }
    float Left() const { return m_Rect.Left(); }
    float Top() const { return m_Rect.Top(); }
    float Right() const { return m_Rect.Right(); }
    float Bottom() const { return m_Rect.Bottom(); }
    void SetLeft(float v) { m_Rect.SetLeft(v); }
    void SetTop(float v) { m_Rect.SetTop(v); }
    void SetRight(float v) { m_Rect.SetRight(v); }
    void SetBottom(float v) { m_Rect.SetBottom(v); }
    void Set(float l, float t, float r, float b) { m_Rect.Set(l, t, r, b); }
    void Clr() { m_Rect.Clr(); }
    bool operator==(const SRangedRectRel &o) const { return m_Rect == o.m_Rect; }
    bool operator!=(const SRangedRectRel &o) const { return !(*this == o); }

private:
    SRangedRect<float> m_Rect;
};

// Turns a relative rectangle back into pixels of rect, within rect's ranges.
template <typename T>
inline SRangedRect<T> CombineRects(const SRangedRect<T> &rect, const SRangedRectRel &rel);
template <>
inline SRangedRect<int> CombineRects<int>(const SRangedRect<int> &rect, const SRangedRectRel &rel)
{
    SRangedRect<int> out;
    // Must come before the edges are set, as a new rectangle would clamp them all to 0.
    out.CopyRange(rect);
    const float w = static_cast<float>(rect.Width());
    const float h = static_cast<float>(rect.Height());
    // Each edge is a share of the size counted from rect's left or top. With left 10 and right 110
    // the width is 100, so 0.25 and 0.5 become 35 and 60. Edges are rounded one by one, so two
    // relative rectangles sharing an edge also share it in pixels.
    out.SetLeft(MathRound(rel.Left() * w) + rect.Left());
    out.SetTop(MathRound(rel.Top() * h) + rect.Top());
    out.SetRight(MathRound(rel.Right() * w) + rect.Left());
    out.SetBottom(MathRound(rel.Bottom() * h) + rect.Top());
    return out;
}

} // namespace Helper

// Lets a CRectF travel in a QVariant. The macro has to stand outside the namespace, with the full
// type name.
Q_DECLARE_METATYPE(Helper::CRectF)
