// The main window's style: the current style code, base colour, corner flag
// and font step, kept in "stylecode.ini" in the application data folder, and
// the expansion of the STYLE_ codes of every style sheet with them. The
// window owns one and gives it out through TavMainWindow::Style(); the window's
// menus and their slots call it.
#ifndef TAVSTYLE_H
#define TAVSTYLE_H

#include <QString>

class QPushButton;
class TavMainWindow;

class TavStyle {
    // The tests set up and read the style state through this.
    friend struct TavMainWindowTestAccess;

public:
    explicit TavStyle(TavMainWindow &window);

    static QString RGBToHexString(int r, int g, int b, float factor);
    QString ReplaceStyleSheetCodefromColor(QString sheet, int r, int g, int b, bool round, int groups);
    QString ReplaceStyleSheetCodes(QString sheet, int groups = 0x7fffffff);
    // The window's sheet from the style file, expanded with the current style.
    void setStyleSheetFromCSS();
    // Links in rich texts in a colour readable on the current style.
    void SetLinkColourForStyle();
    void SetStylesheetSendResultImageToMenu();
    void SetButtonStyleCancel(QPushButton *button);
    void SetButtonStyleRed(QPushButton *button);
    void SetButtonStyleApply(QPushButton *button);
    void SetButtonStyleGreen(QPushButton *button);
    static void SetButtonFontSize(QPushButton *button, int pointSize);

    // "stylecode.ini": the four values, or their defaults when it is missing.
    int StyleCodeFromFolderSettings();
    int StyleColorFromFolderSettings();
    bool StyleBorderFromFolderSettings();
    int StyleFontSizeFromFolderSettings();
    // Stores the four values and makes them the current style.
    void StyleCodeToFolderSettings(int code, int colour, bool border, int fontSize);
    // The current style becomes the stored one.
    void InitStyleState();

    // Titles the "Styles..." submenu and checks the entry of the style code.
    void setStyleCodeMenuActTextIcon();
    // Gives the "Fontsize..." submenu its icon and checks the current step.
    void setStyleFontSizeMenuActTextIcon();

    // The current preset code (0..6, 99 for a free style) and font step (0..2).
    int Code() const { return m_iStyleCode; }
    int FontSize() const { return m_iStyleFontSize; }

private:
    TavMainWindow &m_Window;
    int m_iStyleCode = 2;
    int m_iStyleColor = 0x5f5f5f;
    bool m_bStyleBorder = false;
    int m_iStyleFontSize = 1;
};

#endif
