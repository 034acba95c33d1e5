// Foundations of the widget kit: the GUI:: free functions (sizes, spacing,
// painting, text shortening and translation, yes/no questions).
#ifndef GUI_KIT_H
#define GUI_KIT_H

#include <QColor>
#include <QList>
#include <QString>
#include <Qt>

class QFont;
class QGridLayout;
class QHBoxLayout;
class QLine;
class QPainter;
class QPixmap;
class QPoint;
class QPointF;
class QRect;
class QVBoxLayout;
class QWidget;

namespace GUI {

bool IsActionButton(Qt::MouseButton button);
bool IsContextButton(Qt::MouseButton button);
bool IsActionButtonPressed(Qt::MouseButtons buttons);

// Sizes and spacing scaled for the interface font of this build.
int AdjustHeight(int h);
int AdjustWidth(int w);
void AdjustLayout(QGridLayout *layout);
void AdjustLayout(QHBoxLayout *layout);
void AdjustLayout(QVBoxLayout *layout);

bool IsPixmapValid(const QPixmap *pixmap);

QString SplitString(const QString &text, const QString &filler, int n);
QString TruncateString(const QString &text, const QString &filler, const QFont &font, int width);
QString TranslateString(const QString &context, const QString &text, const QString &separator, const QString &joiner);
QString CreateMemorySizeString(unsigned long bytes);

// A tooltip text in the frame of this build.
QString TooltipFrame(const QString &text);

// The groove of a colour slider: four steps of rising red, green and blue.
inline constexpr const char *kColourStepsGradient =
    "stop:0 #8f7f7f, stop:0.125 #7f8f7f, stop:0.249 #7f7f8f, stop:0.25 #af7f7f, stop:0.375 #7faf7f, "
    "stop:0.499 #7f7faf, stop:0.5 #cf7f7f, stop:0.625 #7fcf7f, stop:0.749 #7f7fcf, stop:0.75 #ef7f7f, "
    "stop:0.875 #7fef7f, stop:1 #7f7fef";

// The contrast ratio of two colours as the web accessibility guidelines
// define it: 1 (same luminance) to 21 (black on white).
double ContrastRatio(const QColor &a, const QColor &b);
// `preferred`, moved towards white on dark backgrounds (towards black on
// light ones) just far enough to reach `ratio` against every background.
QColor ReadableColour(const QColor &preferred, const QList<QColor> &backgrounds, double ratio = 4.5);

// The edge of the square cells of a grid of columns x rows that fills an
// area, each cell keeping `border` pixels on every side; 0 when no cell
// keeps a pixel (or the grid has no rows or columns).
int SquareCellEdge(int width, int height, int columns, int rows, int border);

// Asks a yes/no question; true for yes. Not asked (true) when ask is false, or
// when the question is suppressible and the options say not to ask.
bool SecurityQuery(QWidget *parent, const QString &title, const QString &text, const QString &yesText,
                   const QString &noText, bool ask, bool suppressible);

// Plain shapes.
void DrawArc(QPainter &painter, const QPoint &centre, int radius, int startDeg, int spanDeg);
void DrawEllipse(QPainter &painter, const QPoint &centre, int rx, int ry);
void DrawEllipse(QPainter &painter, const QPoint &centre, int radius);
void DrawCross(QPainter &painter, const QPointF &centre, float size);
void DrawCross2(QPainter &painter, const QPointF &centre, float size);
void DrawRectangle(QPainter &painter, const QRect &rect, const QColor &colour);
void DrawRectangle(QPainter &painter, const QRect &rect, const QColor &firstColour, const QColor &secondColour);
void DrawPolygon(QPainter &painter, const QPoint *points, unsigned int count);

// Shapes with a dark shadow one pixel right and down; width > 0 sets the
// shadow pen's width.
void DrawShadowedEllipse(QPainter &painter, const QPoint &centre, int radius, int width);
void DrawShadowedArc(QPainter &painter, const QPoint &centre, int radius, int startDeg, int spanDeg, int width);
void DrawShadowedArc(QPainter &painter, const QRect &rect, int startDeg, int spanDeg, int width);
void DrawShadowedLine(QPainter &painter, const QLine &line, int width);
void DrawShadowedText(QPainter &painter, int x, int y, const QString &text);
void DrawShadowedCross(QPainter &painter, const QPointF &centre, float size, int width);
void DrawShadowedCross2(QPainter &painter, const QPointF &centre, float size, int width);

} // namespace GUI

#endif
