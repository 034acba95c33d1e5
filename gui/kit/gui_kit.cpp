/*
 * Holds the free functions that the kit's widgets share: layout and text fitting, the safety
 * question, colour contrast and painting. The painting helpers build on each other: DrawShadowed
 * runs a drawing callback twice, and the shadowed shapes pass it the plain ones or a direct
 * painter call. Helpers that change the pen or brush save and restore the painter, while the plain
 * arc, ellipse and cross draw with whatever pen is set.
 */
#include "gui_kit.h"
#include "gui_kitprivate.h"
#include "ikithost.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLine>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygon>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace GUI {

// ---- free functions ---------------------------------------------------------

bool IsActionButton(Qt::MouseButton button) { return button == Qt::LeftButton; }
bool IsContextButton(Qt::MouseButton button) { return button == Qt::RightButton; }
// Takes the mask of held buttons, which is what a move event offers, since its button() is
// NoButton.
bool IsActionButtonPressed(Qt::MouseButtons buttons) { return buttons.testFlag(Qt::LeftButton); }

int AdjustHeight(int h) { return Helper::MathRound(static_cast<float>(h) * 1.3f); }

// A width of 100 becomes 130 + 6 = 136.
int AdjustWidth(int w) { return Helper::MathRound(static_cast<float>(w) * 1.3f) + 6; }

void AdjustLayout(QGridLayout *layout)
{
    if (layout)
        layout->setSpacing(20);
}

void AdjustLayout(QHBoxLayout *layout)
{
    if (layout)
        layout->setSpacing(20);
}

void AdjustLayout(QVBoxLayout *layout)
{
    if (layout)
        layout->setSpacing(4);
}

bool IsPixmapValid(const QPixmap *pixmap) { return pixmap != nullptr && !pixmap->isNull(); }

// Keeps n characters of the text, half from each end, with the filler between them; an odd one
// goes to the right. With n = 5, "abcdefgh" gives "ab", the filler and "fgh". The filler is not
// counted in n, and an n of 1 or less yields an empty string unless the text is that short itself.
QString SplitString(const QString &text, const QString &filler, int n)
{
    if (n >= text.length())
        return text;
    if (n > 1)
        return text.left(n / 2) + filler + text.right(n - n / 2);
    return QString();
}

QString TruncateString(const QString &text, const QString &filler, const QFont &font, int width)
{
    QFontMetrics fm(font);
    // Two average characters are held back as a margin.
    int available = width - 2 * fm.averageCharWidth();
    if (available <= 0)
        return QString();
    // Starts with the whole text and drops one character at a time, so the first candidate that
    // fits is the longest. The search ends at the latest with an empty candidate, whose width is
    // 0.
    for (int n = text.length(); n >= 0; --n) {
        QString candidate = SplitString(text, filler, n);
        if (fm.horizontalAdvance(candidate) <= available)
            return candidate;
    }
    return QString();
}

QString TranslateString(const QString &context, const QString &text, const QString &separator, const QString &joiner)
{
    if (context.isEmpty() || text.isEmpty() || separator.isEmpty())
        return QString();
    const QByteArray ctx = context.toLatin1();
    // Empty parts are kept, so the result has as many joiners as the text had separators.
    const QStringList parts = text.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
    QString result;
    for (int i = 0; i < parts.size(); ++i) {
        if (i > 0)
            result += joiner;
        const QByteArray part = parts.at(i).toLatin1();
        result += QCoreApplication::translate(ctx.constData(), part.constData());
    }
    return result;
}

QString CreateMemorySizeString(unsigned long bytes)
{
    float value = static_cast<float>(bytes) / 1048576.0f;
    QString unit = "MB";
    // The unit changes at 1000 but the divisor is 1024, so 1000 MB becomes 0.977 and is shown as 1
    // GB; no value reaches four digits in MB.
    if (value >= 1000.0f) {
        value /= 1024.0f;
        unit = "GB";
    }
    value = Helper::MathRound(value, 1);
    return QString("%1 %2").arg(static_cast<double>(value)).arg(unit);
}

QString TooltipFrame(const QString &text) { return Kit::TooltipFrame(text); }

// True means go ahead. That is also the answer without any question when `ask` is false, or when
// the question is suppressible and the host does not insist on asking.
bool SecurityQuery(QWidget *parent, const QString &title, const QString &text, const QString &yesText,
                   const QString &noText, bool ask, bool suppressible)
{
    if (!ask)
        return true;
    // Without a host every question is asked (the option's default).
    IKitHost *host = IKitHost::Current();
    const bool alwaysAsk = !host || host->AlwaysAskSafetyQuestions();
    if (!alwaysAsk && suppressible) {
        Kit::Log("GUI::SecurityQuery() -> Security query suppressed.");
        return true;
    }
    if (host)
        return host->AskYesNo(parent, title, text, yesText, noText);
    // No program around the kit: a plain box of the same form, no the default.
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(title);
    box.setText(text);
    // An empty yesText adds no yes button, and the function then returns false whatever the user
    // does.
    QPushButton *yes = yesText.isEmpty() ? nullptr : box.addButton(yesText, QMessageBox::YesRole);
    box.setDefaultButton(box.addButton(noText, QMessageBox::NoRole));
    box.exec();
    // Compares with the yes button itself, so closing the box in another way counts as no.
    return yes != nullptr && box.clickedButton() == yes;
}

// ---- colours ----------------------------------------------------------------

namespace {
double RelativeLuminance(const QColor &c)
{
    // Undoes the sRGB curve, as the weights below apply to linear light. They add up to 1, so
    // black gives 0 and white 1.
    auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const QColor rgb = c.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}
} // namespace

// The order of the colours does not matter. Equal colours give 1, black and white 1.05 / 0.05 =
// 21.
double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

int SquareCellEdge(int width, int height, int columns, int rows, int border)
{
    if (columns < 1 || rows < 1 || width < 1 || height < 1)
        return 0;
    // The border is taken off both sides of a cell: 200 x 100 with 4 columns, 3 rows and a border
    // of 2 gives min(50, 33) - 4 = 29.
    const int edge = std::min(width / columns, height / rows) - 2 * border;
    return edge > 0 ? edge : 0;
}

// Blends the preferred colour towards black or white until it reaches `ratio` against every
// background.
QColor ReadableColour(const QColor &preferred, const QList<QColor> &backgrounds, double ratio)
{
    if (backgrounds.isEmpty())
        return preferred;
    double mean = 0.0;
    for (const QColor &b : backgrounds)
        mean += RelativeLuminance(b);
    mean /= backgrounds.size();
    // The luminance at which black and white stand out equally.
    const QColor target = mean < 0.179 ? QColor(Qt::white) : QColor(Qt::black);
    const QColor from = preferred.toRgb();
    QColor c = from;
    // Goes in steps of 2 percent from the unchanged colour, so the first hit is the one nearest to
    // the preferred colour. If no step satisfies all backgrounds, the last one is returned, which
    // is plain black or white.
    for (int step = 0; step <= 50; ++step) {
        const double t = step / 50.0;
        c = QColor::fromRgbF(float(from.redF() + (target.redF() - from.redF()) * t),
                             float(from.greenF() + (target.greenF() - from.greenF()) * t),
                             float(from.blueF() + (target.blueF() - from.blueF()) * t));
        bool readable = true;
        for (const QColor &b : backgrounds)
            readable = readable && ContrastRatio(c, b) >= ratio;
        if (readable)
            return c;
    }
    return c;
}

// ---- painting ---------------------------------------------------------------

void DrawArc(QPainter &painter, const QPoint &centre, int radius, int startDeg, int spanDeg)
{
    if (radius < 1)
        return;
    // The edge of 2 * radius + 1 leaves a middle pixel for the centre: radius 3 spans 7 pixels. Qt
    // takes angles in sixteenths of a degree.
    painter.drawArc(QRect(centre.x() - radius, centre.y() - radius, 2 * radius + 1, 2 * radius + 1), startDeg * 16,
                    spanDeg * 16);
}

void DrawEllipse(QPainter &painter, const QPoint &centre, int rx, int ry)
{
    if (rx < 1 || ry < 1)
        return;
    painter.drawEllipse(QRect(QPoint(centre.x() - rx, centre.y() - ry), QPoint(centre.x() + rx, centre.y() + ry)));
}

void DrawEllipse(QPainter &painter, const QPoint &centre, int radius) { DrawEllipse(painter, centre, radius, radius); }

// Rounds a centre to whole pixels. On false, for an infinite or NaN coordinate, x and y are left
// unset and must not be read.
static bool RoundedCentre(const QPointF &centre, float *x, float *y)
{
    if (!std::isfinite(centre.x()) || !std::isfinite(centre.y()))
        return false;
    *x = Helper::MathRound(static_cast<float>(centre.x()), 0);
    *y = Helper::MathRound(static_cast<float>(centre.y()), 0);
    return true;
}

// Draws a diagonal cross; `size` is its full extent. A centre of (20.4, 7.6) with size 10 rounds
// to (20, 8) and spans 15..25 by 3..13.
void DrawCross(QPainter &painter, const QPointF &centre, float size)
{
    float x, y;
    if (!RoundedCentre(centre, &x, &y))
        return;
    const float h = size * 0.5f;
    painter.drawLine(QLineF(x - h, y - h, x + h, y + h));
    painter.drawLine(QLineF(x + h, y - h, x - h, y + h));
}

// The upright form of DrawCross, with the same rounding and extent.
void DrawCross2(QPainter &painter, const QPointF &centre, float size)
{
    float x, y;
    if (!RoundedCentre(centre, &x, &y))
        return;
    const float h = size * 0.5f;
    painter.drawLine(QLineF(x - h, y, x + h, y));
    painter.drawLine(QLineF(x, y - h, x, y + h));
}

// The edges are inclusive, so a single pixel passes, while a default QRect, whose right is left -
// 1, does not.
static bool IsRectDrawable(const QRect &r) { return r.right() >= r.left() && r.bottom() >= r.top(); }

void DrawRectangle(QPainter &painter, const QRect &rect, const QColor &colour)
{
    if (!IsRectDrawable(rect))
        return;
    painter.save();
    painter.setPen(QPen(colour));
    painter.setBrush(Qt::NoBrush);
    // A pen of width 1 outlines one pixel beyond the rectangle's width, so the
    // drawn rectangle is one smaller to cover exactly the given pixels.
    painter.drawRect(QRect(rect.topLeft(), QPoint(rect.right() - 1, rect.bottom() - 1)));
    painter.restore();
}

void DrawRectangle(QPainter &painter, const QRect &rect, const QColor &firstColour, const QColor &secondColour)
{
    if (!IsRectDrawable(rect))
        return;
    painter.save();
    painter.setPen(QPen(secondColour));
    painter.drawLine(rect.bottomRight(), rect.topRight());
    painter.drawLine(rect.bottomRight(), rect.bottomLeft());
    // Drawn second, so the first colour wins the two corners that both pairs of lines share, top
    // right and bottom left.
    painter.setPen(QPen(firstColour));
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.restore();
}

void DrawPolygon(QPainter &painter, const QPoint *points, unsigned int count)
{
    if (count == 0 || !points)
        return;
    painter.save();
    QPolygon p;
    for (unsigned int i = 0; i < count; ++i)
        p << points[i];
    // The fill uses a copy moved by one pixel right and down, but a corner that would leave the
    // original shape stays where it was. For the square (0,0), (10,0), (10,10), (0,10) just the
    // first corner moves, to (1,1).
    QPolygon q = p.translated(1, 1);
    for (int i = 0; i < q.size(); ++i)
        if (!p.containsPoint(q.at(i), Qt::OddEvenFill))
            q[i] = p.at(i);
    // Kept because the fill needs the brush without a pen and the outline the pen without a brush.
    const QPen pen = painter.pen();
    const QBrush brush = painter.brush();
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawPolygon(q, Qt::OddEvenFill);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(p, Qt::OddEvenFill);
    painter.restore();
}

// Draws a shape twice: its shadow one pixel right and down in dark grey, then
// the shape itself with the painter's pen.
template <class F>
static void DrawShadowed(QPainter &painter, int width, F draw)
{
    painter.save();
    const QPen pen = painter.pen();
    QPen shadow = pen;
    shadow.setColor(QColor(0x2e, 0x2e, 0x2e));
    // The width applies to the shadow alone; 0 or less keeps the pen's own.
    if (width > 0)
        shadow.setWidth(width);
    painter.setPen(shadow);
    // The argument is the offset in pixels. The shadow goes first so that the shape covers it
    // where they overlap.
    draw(1);
    painter.setPen(pen);
    draw(0);
    painter.restore();
}

void DrawShadowedEllipse(QPainter &painter, const QPoint &centre, int radius, int width)
{
    DrawShadowed(painter, width, [&](int d) { DrawEllipse(painter, centre + QPoint(d, d), radius); });
}

void DrawShadowedArc(QPainter &painter, const QPoint &centre, int radius, int startDeg, int spanDeg, int width)
{
    DrawShadowed(painter, width, [&](int d) { DrawArc(painter, centre + QPoint(d, d), radius, startDeg, spanDeg); });
}

void DrawShadowedArc(QPainter &painter, const QRect &rect, int startDeg, int spanDeg, int width)
{
    DrawShadowed(painter, width, [&](int d) {
        painter.drawArc(QRectF(rect.x() + d, rect.y() + d, rect.width(), rect.height()), startDeg * 16, spanDeg * 16);
    });
}

void DrawShadowedLine(QPainter &painter, const QLine &line, int width)
{
    DrawShadowed(painter, width, [&](int d) { painter.drawLine(line.translated(d, d)); });
}

void DrawShadowedText(QPainter &painter, int x, int y, const QString &text)
{
    DrawShadowed(painter, 0, [&](int d) { painter.drawText(x + d, y + d, text); });
}

void DrawShadowedCross(QPainter &painter, const QPointF &centre, float size, int width)
{
    // The offset is added before DrawCross rounds the centre; a centre that is not finite draws
    // neither shadow nor cross.
    DrawShadowed(painter, width, [&](int d) { DrawCross(painter, centre + QPointF(d, d), size); });
}

void DrawShadowedCross2(QPainter &painter, const QPointF &centre, float size, int width)
{
    DrawShadowed(painter, width, [&](int d) { DrawCross2(painter, centre + QPointF(d, d), size); });
}

} // namespace GUI
