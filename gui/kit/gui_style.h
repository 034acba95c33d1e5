// The style codes of the program's style sheets (STYLE_BACKGROUND,
// STYLE_TEXTCOLOR+1, STYLE_BORDERRADIUS, STYLE_FONTSIZEMENU, ...) and the
// coloured button sheets built from them. The expansion is pure: it takes the
// style's base colour, corner flag and font step. The widgets of the GUI
// areas expand with the current style through the kit host (the main window
// installs itself), so they need no window of their own program.
#ifndef GUI_STYLE_H
#define GUI_STYLE_H

#include <QString>

class QPushButton;

namespace GUI {

class CStyle {
public:
    // The style a window shows: a preset code 0..6, or 99 with its own base
    // colour (0xRRGGBB) and corner flag; the font step 0..2.
    struct SState {
        int code = 2;
        int colour = 0x5f5f5f;
        bool border = false;
        int fontSize = 1;
    };

    // The colour scaled by factor, each channel clamped to 0..255, as six hex digits.
    static QString RGBToHexString(int r, int g, int b, float factor);
    // The codes of the groups (bit mask) expanded from the base colour; bit
    // 0x8000000 also sets the library's own drawing colours.
    static QString ReplaceStyleSheetCodefromColor(QString sheet, int r, int g, int b, bool round, int groups);
    // Every code expanded for the style.
    static QString ReplaceStyleSheetCodes(QString sheet, const SState &state);
    // Every code expanded with the current style (through the kit host);
    // without a host the text stays as it is.
    static QString ReplaceStyleSheetCodes(const QString &sheet);

    // The sheets of the red (cancel) and green (apply) buttons, still with codes.
    static QString CancelButtonSheet();
    static QString ApplyButtonSheet();
    // The buttons styled with the current style (through the kit host).
    static void SetButtonStyleCancel(QPushButton *button);
    static void SetButtonStyleRed(QPushButton *button);
    static void SetButtonStyleApply(QPushButton *button);
    static void SetButtonStyleGreen(QPushButton *button);
    static void SetButtonFontSize(QPushButton *button, int pointSize);
};

} // namespace GUI

#endif
