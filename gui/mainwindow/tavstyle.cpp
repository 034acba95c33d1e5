// Style codes: every style sheet of the program is written with STYLE_
// codes, and this expansion turns them into the colours, radii and font sizes
// of the current style, derived from one base colour by fixed factors.
#include "tavstyle.h"
#include "helper/helper_regularfile.h"
#include "mp_log.h"
#include "postprocessing/inifile.h"

#include "gui_kit.h"
#include "gui_style.h"
#include "services/tavicons.h"
#include "tavmainwindow.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QSettings>
#include <QStyle>

TavStyle::TavStyle(TavMainWindow &window) : m_Window(window) {}

QString TavStyle::RGBToHexString(int r, int g, int b, float factor)
{
    return GUI::CStyle::RGBToHexString(r, g, b, factor);
}

QString TavStyle::ReplaceStyleSheetCodefromColor(QString sheet, int r, int g, int b, bool round, int groups)
{
    return GUI::CStyle::ReplaceStyleSheetCodefromColor(sheet, r, g, b, round, groups);
}

// Passes the four style members on as one state, so the result reflects the style at the moment of
// the call. A sheet already set on a widget keeps its old colours and must be expanded and set
// again after the style changes. The second argument is unnamed and has no effect on the result.
QString TavStyle::ReplaceStyleSheetCodes(QString sheet, int)
{
    GUI::CStyle::SState state;
    state.code = m_iStyleCode;
    state.colour = m_iStyleColor;
    state.border = m_bStyleBorder;
    state.fontSize = m_iStyleFontSize;
    return GUI::CStyle::ReplaceStyleSheetCodes(sheet, state);
}

// Reads the sheet from the program's resources, expands it and sets it on the window. If the
// resource cannot be opened it returns early, and both the window's sheet and the link colour stay
// as they were. Call it after the style members have changed, as nothing here watches them.
void TavStyle::setStyleSheetFromCSS()
{
    QFile file(":/styles/style_flat.css");
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString sheet = QString::fromUtf8(file.readAll());
    file.close();
    m_Window.setStyleSheet(ReplaceStyleSheetCodes(sheet, 0x7fffffff));
    SetLinkColourForStyle();
}

void TavStyle::SetLinkColourForStyle()
{
    // A rich text takes its link colour from the application's palette when it
    // is set, whatever the style sheet paints behind it: the standard link
    // colour, made readable on the backgrounds the style gives text views.
    QList<QColor> backgrounds;
    // The background codes go through the same expansion as the sheets, so these colours follow
    // the current style; each result must be a colour string that QColor can parse.
    for (const char *code : {"#STYLE_BACKGROUND", "#STYLE_BACKGROUND+2", "#STYLE_BACKGROUND+6", "#STYLE_BACKGROUND+9"})
        backgrounds << QColor(ReplaceStyleSheetCodes(QLatin1String(code)));
    // Starts from the style's standard palette rather than the application's, because the latter
    // may already hold a link colour adjusted by an earlier call, and the adjustments would then
    // build on each other.
    const QColor standard = QApplication::style()->standardPalette().color(QPalette::Link);
    const QColor link = GUI::ReadableColour(standard, backgrounds);
    QPalette palette = QApplication::palette();
    // Setting the application palette notifies the widgets of a change, so it is skipped when both
    // link roles already have the colour.
    if (palette.color(QPalette::Link) == link && palette.color(QPalette::LinkVisited) == link)
        return;
    palette.setColor(QPalette::Link, link);
    palette.setColor(QPalette::LinkVisited, link);
    QApplication::setPalette(palette);
}

// The menu gets a sheet of its own, expanded here once, so this has to run again after a style
// change. Without the menu it does nothing.
void TavStyle::SetStylesheetSendResultImageToMenu()
{
    if (!m_Window.m_pSendResultImageToMenu)
        return;
    m_Window.m_pSendResultImageToMenu->setStyleSheet(ReplaceStyleSheetCodes(
        "QMenu { background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_BACKGROUND+3, stop: 1 "
        "#STYLE_BACKGROUND+2); font: bold 11px; border: 1px solid #STYLE_BORDERCOLOR; color: #STYLE_TEXTCOLOR; } "
        "QMenu::item { spacing: 25px; padding: 8px 40px 8px 40px; border: 1px solid transparent; color: "
        "#STYLE_TEXTCOLOR; } QMenu::item:selected { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: "
        "0 #STYLE_MAINCOLOR-1, stop: 1 #STYLE_MAINCOLOR); color: #STYLE_TEXTCOLOR; }",
        0x7fffffff));
}

// A null button is ignored. The colours are fixed at the time of the call, so a button that
// outlives a style change needs another call.
void TavStyle::SetButtonStyleCancel(QPushButton *button)
{
    if (button)
        button->setStyleSheet(ReplaceStyleSheetCodes(GUI::CStyle::CancelButtonSheet()));
}

void TavStyle::SetButtonStyleRed(QPushButton *button) { SetButtonStyleCancel(button); }

void TavStyle::SetButtonStyleApply(QPushButton *button)
{
    if (button)
        button->setStyleSheet(ReplaceStyleSheetCodes(GUI::CStyle::ApplyButtonSheet()));
}

void TavStyle::SetButtonStyleGreen(QPushButton *button) { SetButtonStyleApply(button); }

void TavStyle::SetButtonFontSize(QPushButton *button, int pointSize)
{
    GUI::CStyle::SetButtonFontSize(button, pointSize);
}

namespace {
// The file name is appended directly, so the folder path must already end in a separator: "/data/"
// gives "/data/stylecode.ini".
QString StyleIniPath(const QString &appDataPath) { return appDataPath + "stylecode.ini"; }
} // namespace

// Without the file the answer is 2, the same as the member's initial value. When the file exists
// but has no such key, or its text is not a number, the answer is 0. The members are not touched;
// InitStyleState() stores the result.
int TavStyle::StyleCodeFromFolderSettings()
{
    int v = 2;
    if (QFile::exists(StyleIniPath(m_Window.m_sAppDataPath)))
        v = QSettings(Helper::SettingsPath(StyleIniPath(m_Window.m_sAppDataPath)), QSettings::IniFormat)
                .value("stylecode", 0)
                .toInt();
    qCDebug(lcTrace, "StyleCodeFromFolderSettings: %d", v);
    return v;
}

int TavStyle::StyleColorFromFolderSettings()
{
    // The colour is packed as 0xRRGGBB, so this default is a grey with 95 in each channel. It
    // applies only when the file is missing; a file without the key gives 0, which is black.
    int v = 0x5f5f5f;
    if (QFile::exists(StyleIniPath(m_Window.m_sAppDataPath)))
        v = QSettings(Helper::SettingsPath(StyleIniPath(m_Window.m_sAppDataPath)), QSettings::IniFormat)
                .value("stylecolor", 0)
                .toInt();
    qCDebug(lcTrace, "StyleColorFromFolderSettings: %x", static_cast<unsigned>(v));
    return v;
}

bool TavStyle::StyleBorderFromFolderSettings()
{
    bool v = false;
    if (QFile::exists(StyleIniPath(m_Window.m_sAppDataPath)))
        v = QSettings(Helper::SettingsPath(StyleIniPath(m_Window.m_sAppDataPath)), QSettings::IniFormat)
                .value("styleborder", false)
                .toBool();
    qCDebug(lcTrace, "StyleBorderFromFolderSettings: %d", v ? 1 : 0);
    return v;
}

int TavStyle::StyleFontSizeFromFolderSettings()
{
    int v = 1;
    if (QFile::exists(StyleIniPath(m_Window.m_sAppDataPath)))
        v = QSettings(Helper::SettingsPath(StyleIniPath(m_Window.m_sAppDataPath)), QSettings::IniFormat)
                .value("stylefontsize", 0)
                .toInt();
    qCDebug(lcTrace, "StyleFontSizeFromFolderSettings: %d", v);
    return v;
}

// Writes the file first and then takes over the values whether or not the write succeeded. After a
// failed write, which is only logged, the style still holds for this run, but the next
// InitStyleState() reads whatever the file contains. No widget is restyled here.
void TavStyle::StyleCodeToFolderSettings(int code, int colour, bool border, int fontSize)
{
    const QString path = StyleIniPath(m_Window.m_sAppDataPath);
    if (!IniFile::Write(path,
                        {{QStringLiteral("stylecode"), code},
                         {QStringLiteral("stylecolor"), colour},
                         {QStringLiteral("styleborder"), border},
                         {QStringLiteral("stylefontsize"), fontSize}},
                        true))
        qCWarning(lcGui, "Cannot write %s", qPrintable(path));
    m_iStyleCode = code;
    m_iStyleColor = colour;
    m_bStyleBorder = border;
    m_iStyleFontSize = fontSize;
}

// Fills only the members, overwriting any style not yet stored. The look changes when the sheets
// are next expanded, for example by setStyleSheetFromCSS().
void TavStyle::InitStyleState()
{
    m_iStyleCode = StyleCodeFromFolderSettings();
    m_iStyleColor = StyleColorFromFolderSettings();
    m_bStyleBorder = StyleBorderFromFolderSettings();
    m_iStyleFontSize = StyleFontSizeFromFolderSettings();
}

void TavStyle::setStyleCodeMenuActTextIcon()
{
    QAction *current = nullptr;
    // Codes 0 to 6 index the preset actions directly and 99 means the free style. Any other code
    // leaves current null, so the submenu keeps its title and icon. The range check also guards
    // the array access.
    if (m_iStyleCode >= 0 && m_iStyleCode <= 6)
        current = m_Window.styleSheetActs[m_iStyleCode];
    else if (m_iStyleCode == 99)
        current = m_Window.styleSheetFreeAct;
    if (current && m_Window.m_pStyleMenu) {
        // Icon names count from one while codes count from zero: code 2 takes "StyleSheet3".
        const QString name =
            m_iStyleCode == 99 ? QString("StyleSheetFree") : QString("StyleSheet%1").arg(m_iStyleCode + 1);
        m_Window.m_pStyleMenu->setTitle(TavMainWindow::tr("Styles...") + " (" + current->text() + ")");
        m_Window.m_pStyleMenu->setIcon(TavIcons::Icon(name));
    }
    // Every action is set explicitly, so the mark of the previous style goes away; a code outside
    // the known ones leaves them all unchecked.
    for (int i = 0; i < 7; ++i)
        if (m_Window.styleSheetActs[i])
            m_Window.styleSheetActs[i]->setChecked(m_iStyleCode == i);
    if (m_Window.styleSheetFreeAct)
        m_Window.styleSheetFreeAct->setChecked(m_iStyleCode == 99);
}

void TavStyle::setStyleFontSizeMenuActTextIcon()
{
    // Step 1 takes the icon "FontSize2". A step outside 0..2 keeps the old icon, and the loop
    // below then unchecks all the entries.
    if (m_Window.m_pFontMenu && m_iStyleFontSize >= 0 && m_iStyleFontSize <= 2)
        m_Window.m_pFontMenu->setIcon(TavIcons::Icon(QString("FontSize%1").arg(m_iStyleFontSize + 1)));
    for (int i = 0; i < 3; ++i)
        if (m_Window.fontSizeActs[i])
            m_Window.fontSizeActs[i]->setChecked(m_iStyleFontSize == i);
}
