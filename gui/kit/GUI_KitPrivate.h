// Internal helpers shared by the kit's sources: the console log line, the
// tooltip frame and the style-code expansion. Not part of the kit's interface.
// The rounding, clamping and interpolation rules come from the Helper maths.
#ifndef GUI_KITPRIVATE_H
#define GUI_KITPRIVATE_H

#include <QString>

#include "helper/helper_types.h"

namespace GUI {
namespace Kit {

// One line on standard output.
void Log(const QString& line);

// The tooltip frame of this build.
QString TooltipFrame(const QString& text);

// The text with the current style's codes expanded; unchanged while there is
// no main window to ask.
QString ExpandStyleCodes(const QString& text);

// A style code read as an opaque colour; false when it is no hexadecimal number.
bool StyleCodeColor(const QString& code, unsigned int* rgb);

} // namespace Kit
} // namespace GUI

#endif
