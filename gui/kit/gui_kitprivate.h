// Internal helpers shared by the kit's sources: the console log line, the
// tooltip frame, the style-code expansion and the image labels' geometry. Not part of the kit's interface.
// The rounding, clamping and interpolation rules come from the Helper maths.
#ifndef GUI_KITPRIVATE_H
#define GUI_KITPRIVATE_H

#include <QColor>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>

#include "helper/helper_types.h"

namespace GUI {
namespace Kit {

// One line on standard output.
void Log(const QString &line);

// The tooltip frame of this build.
QString TooltipFrame(const QString &text);

// The text with the current style's codes expanded; unchanged while no host
// is installed.
QString ExpandStyleCodes(const QString &text);

// A style code read as an opaque colour; false when it is no hexadecimal number.
bool StyleCodeColor(const QString &code, unsigned int *rgb);

// A mouse position as a fraction of the contents rectangle, clamped to [0, 1];
// (0, 0) for an empty rectangle.
QPointF RelativeMousePos(const QPoint &pos, const QRect &contents);

// The style's background colour, black when the style has none.
QColor StyleBackground();

} // namespace Kit
} // namespace GUI

#endif
