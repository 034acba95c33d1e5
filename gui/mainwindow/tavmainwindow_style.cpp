// Style codes: every style sheet of the program is written with STYLE_
// codes, and this expansion turns them into the colours, radii and font sizes
// of the current style, derived from one base colour by fixed factors.
#include "tavmainwindow.h"
#include "postprocessing/inifile.h"

#include "MP_calc.h"
#include "gui_kit.h"
#include "tavicons.h"
#include "tavimagepreview.h"
#include "tavinfodockwidget.h"
#include "tavexposuredockwidget.h"
#include "tavoperatordockwidget.h"
#include "tavpostprocessingdockwidget.h"
#include "tavpresetgroupbox.h"
#include "tavpresetsdockwidget.h"
#include "tavaboutwindow.h"
#include "tavstyleselectwindow.h"

#include <QAction>
#include <QApplication>
#include <QPalette>
#include <QStyle>

#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QSettings>

#include <cstdio>

namespace {

struct SBase
{
    int r, g, b;
};

const SBase kPresetBases[7] = {{88, 85, 101},  {100, 97, 75}, {101, 101, 101}, {191, 191, 191},
                               {79, 79, 100},  {100, 69, 69}, {100, 84, 70}};

struct SCode
{
    const char* code;
    float dark;
    float light;
};

// Within a group a suffixed code always comes before the bare code it starts with.
const SCode kBackground[] = {{"STYLE_BACKGROUND+9", 1.0f, 0.89f}, {"STYLE_BACKGROUND+6", 0.8f, 0.86f},
                             {"STYLE_BACKGROUND+5", 0.65f, 0.85f}, {"STYLE_BACKGROUND+4", 0.6f, 0.84f},
                             {"STYLE_BACKGROUND+3", 0.55f, 0.83f}, {"STYLE_BACKGROUND+2", 0.5f, 0.82f},
                             {"STYLE_BACKGROUND+1", 0.45f, 0.81f}, {"STYLE_BACKGROUND", 0.4f, 0.8f}};
const SCode kBorder[] = {{"STYLE_BORDERCOLOR+3", 0.38f, 0.73f}, {"STYLE_BORDERCOLOR+2", 0.37f, 0.72f},
                         {"STYLE_BORDERCOLOR+1", 0.36f, 0.71f}, {"STYLE_BORDERCOLOR", 0.25f, 0.7f}};
const SCode kBox[] = {{"STYLE_BOXCOLOR+1", 0.51f, 0.91f}, {"STYLE_BOXCOLOR-1", 0.49f, 0.89f},
                      {"STYLE_BOXCOLOR", 0.5f, 0.9f}};
const SCode kText[] = {{"STYLE_TEXTCOLOR-9", 1.55f, 0.31f}, {"STYLE_TEXTCOLOR-8", 1.6f, 0.32f},
                       {"STYLE_TEXTCOLOR-4", 1.8f, 0.36f},  {"STYLE_TEXTCOLOR-1", 1.95f, 0.39f},
                       {"STYLE_TEXTCOLOR+1", 2.05f, 0.41f}, {"STYLE_TEXTCOLOR+2", 2.1f, 0.42f},
                       {"STYLE_TEXTCOLOR", 2.0f, 0.4f}};
const SCode kMain[] = {{"STYLE_MAINCOLOR-2", 0.78f, 0.98f}, {"STYLE_MAINCOLOR-1", 0.79f, 0.99f},
                       {"STYLE_MAINCOLOR+1", 0.81f, 1.01f}, {"STYLE_MAINCOLOR+2", 0.82f, 1.02f},
                       {"STYLE_MAINCOLOR+3", 0.83f, 1.03f}, {"STYLE_MAINCOLOR+5", 0.93f, 1.15f},
                       {"STYLE_MAINCOLOR", 0.8f, 1.0f}};

template <size_t N>
void ReplaceGroup(QString& sheet, const SCode (&codes)[N], int r, int g, int b, bool light)
{
    for (const SCode& c : codes)
        sheet.replace(QLatin1String(c.code),
                      TavMainWindow::RGBToHexString(r, g, b, light ? c.light : c.dark));
}

// Scaled without clamping, packed as 0xRRGGBB (the library's own colours).
int ScaledColour(int r, int g, int b, float factor)
{
    const int sr = static_cast<int>(static_cast<float>(r) * factor);
    const int sg = static_cast<int>(static_cast<float>(g) * factor);
    const int sb = static_cast<int>(static_cast<float>(b) * factor);
    return (sr << 16) + (sg << 8) + sb;
}

const char* const kButtonSheet =
    "QPushButton { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 %1, stop: 1 %2); border: 1px "
    "solid qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #1f1f1f, stop: 1 #3f3f3f); border-radius: "
    "STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; }"
    "QPushButton:disabled { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+4, "
    "stop: 1 #STYLE_BACKGROUND+5); border: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; color: "
    "#STYLE_TEXTCOLOR-4; }"
    "QPushButton:hover { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR, stop: 1 "
    "#STYLE_MAINCOLOR+1); border: 1px solid #STYLE_MAINCOLOR+3; border-radius: STYLE_BORDERRADIUS-1; color: "
    "#STYLE_TEXTCOLOR+1; }"
    "QPushButton:hover:checked { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_MAINCOLOR+1, stop: 1 #STYLE_MAINCOLOR+3); border: 1px solid #STYLE_MAINCOLOR+3; border-radius: "
    "STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; }"
    "QPushButton:checked { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR, stop: "
    "1 #STYLE_MAINCOLOR+1); border: 1px solid #STYLE_MAINCOLOR; border-radius: STYLE_BORDERRADIUS-1; color: "
    "#STYLE_TEXTCOLOR+1; }"
    "QPushButton:pressed { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR-2, "
    "stop: 1 #STYLE_MAINCOLOR-1); border: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; color: "
    "#STYLE_TEXTCOLOR+1; }";

} // namespace

QString TavMainWindow::RGBToHexString(int r, int g, int b, float factor)
{
    auto channel = [factor](int c) {
        const float scaled = static_cast<float>(c) * factor;
        const int t = static_cast<int>(scaled);
        return t < 0 ? 0 : (t > 255 ? 255 : t);
    };
    const int packed = (channel(r) << 16) + (channel(g) << 8) + channel(b);
    return QString::number(packed, 16).rightJustified(6, QLatin1Char('0'));
}

QString TavMainWindow::ReplaceStyleSheetCodefromColor(QString sheet, int r, int g, int b, bool round, int groups)
{
    const int m = (r + g + b) / 3;
    const bool light = m > 127;
    if (groups & 0x1)
        ReplaceGroup(sheet, kBackground, r, g, b, light);
    if (groups & 0x2)
        ReplaceGroup(sheet, kBorder, r, g, b, light);
    if (groups & 0x8000000) {
        MP_UI_SetButtonBackgroundColor(ScaledColour(r, g, b, light ? 0.83f : 0.55f));
        MP_UI_SetButtonHoverColor(light ? ScaledColour(r, g, b, 1.0f) : ScaledColour(r, g, b, 0.8f));
        MP_UI_SetBackgroundColor(ScaledColour(r, g, b, light ? 0.8f : 0.4f));
        MP_UI_SetLineColor(light ? 0x5f5f5f : 0xafafaf);
    }
    if (groups & 0x4)
        ReplaceGroup(sheet, kBox, r, g, b, light);
    if (groups & 0x40)
        sheet.replace(QLatin1String("STYLE_PROBARTEXTCOL"), light ? QLatin1String("212121") : QLatin1String("f1e7df"));
    if (groups & 0x10)
        ReplaceGroup(sheet, kText, m, m, m, light);
    if (groups & 0x80)
        sheet.replace(QLatin1String("STYLE_SELECTCOLOR"), light ? QLatin1String("7fff7f") : QLatin1String("57af57"));
    if (groups & 0x20)
        ReplaceGroup(sheet, kMain, r, g, b, light);
    if (groups & 0x8) {
        sheet.replace(QLatin1String("STYLE_BORDERRADIUS-3"), round ? QLatin1String("4px") : QLatin1String("0px"));
        sheet.replace(QLatin1String("STYLE_BORDERRADIUS-2"), round ? QLatin1String("5px") : QLatin1String("0px"));
        sheet.replace(QLatin1String("STYLE_BORDERRADIUS-1"), round ? QLatin1String("5px") : QLatin1String("1px"));
        sheet.replace(QLatin1String("STYLE_BORDERRADIUS+1"), QLatin1String("6px"));
        sheet.replace(QLatin1String("STYLE_BORDERRADIUS"), round ? QLatin1String("6px") : QLatin1String("1px"));
    }
    return sheet;
}

QString TavMainWindow::ReplaceStyleSheetCodes(QString sheet, int)
{
    SBase base = kPresetBases[6];
    bool round = false;
    if (m_iStyleCode >= 0 && m_iStyleCode <= 6) {
        base = kPresetBases[m_iStyleCode];
    } else if (m_iStyleCode == 99) {
        base = {(m_iStyleColor >> 16) & 0xff, (m_iStyleColor >> 8) & 0xff, m_iStyleColor & 0xff};
        round = m_bStyleBorder;
    }
    sheet = ReplaceStyleSheetCodefromColor(sheet, base.r, base.g, base.b, round, 0x7fffffff);
    static const char* const kFontCodes[4] = {"STYLE_FONTSIZEMENU", "STYLE_FONTSIZETOOLTIP",
                                              "STYLE_FONTSIZEHEADLINE", "STYLE_FONTSIZESPINBOX"};
    static const char* const kFontSizes[3][4] = {
        {"11px", "10px", "10px", "11px"}, {"14px", "11px", "12px", "12px"}, {"16px", "12px", "14px", "13px"}};
    if (m_iStyleFontSize >= 0 && m_iStyleFontSize <= 2)
        for (int i = 0; i < 4; ++i)
            sheet.replace(QLatin1String(kFontCodes[i]), QLatin1String(kFontSizes[m_iStyleFontSize][i]));
    return sheet;
}

void TavMainWindow::setStyleSheetFromCSS()
{
    QFile file(":/styles/style_flat.css");
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString sheet = QString::fromUtf8(file.readAll());
    file.close();
    setStyleSheet(ReplaceStyleSheetCodes(sheet, 0x7fffffff));
    SetLinkColourForStyle();
}

void TavMainWindow::SetLinkColourForStyle()
{
    // A rich text takes its link colour from the application's palette when it
    // is set, whatever the style sheet paints behind it: the standard link
    // colour, made readable on the backgrounds the style gives text views.
    QList<QColor> backgrounds;
    for (const char* code : {"#STYLE_BACKGROUND", "#STYLE_BACKGROUND+2", "#STYLE_BACKGROUND+6",
                             "#STYLE_BACKGROUND+9"})
        backgrounds << QColor(ReplaceStyleSheetCodes(QLatin1String(code)));
    const QColor standard = QApplication::style()->standardPalette().color(QPalette::Link);
    const QColor link = GUI::ReadableColour(standard, backgrounds);
    QPalette palette = QApplication::palette();
    if (palette.color(QPalette::Link) == link && palette.color(QPalette::LinkVisited) == link)
        return;
    palette.setColor(QPalette::Link, link);
    palette.setColor(QPalette::LinkVisited, link);
    QApplication::setPalette(palette);
}

void TavMainWindow::SetStylesheetSendResultImageToMenu()
{
    if (!m_pSendResultImageToMenu)
        return;
    m_pSendResultImageToMenu->setStyleSheet(ReplaceStyleSheetCodes(
        "QMenu { background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_BACKGROUND+3, stop: 1 "
        "#STYLE_BACKGROUND+2); font: bold 11px; border: 1px solid #STYLE_BORDERCOLOR; color: #STYLE_TEXTCOLOR; } "
        "QMenu::item { spacing: 25px; padding: 8px 40px 8px 40px; border: 1px solid transparent; color: "
        "#STYLE_TEXTCOLOR; } QMenu::item:selected { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: "
        "0 #STYLE_MAINCOLOR-1, stop: 1 #STYLE_MAINCOLOR); color: #STYLE_TEXTCOLOR; }",
        0x7fffffff));
}

void TavMainWindow::SetButtonStyleCancel(QPushButton* button)
{
    if (button)
        button->setStyleSheet(ReplaceStyleSheetCodes(QString(kButtonSheet).arg("#8f6f6f", "#7f5f5f")));
}

void TavMainWindow::SetButtonStyleRed(QPushButton* button)
{
    SetButtonStyleCancel(button);
}

void TavMainWindow::SetButtonStyleApply(QPushButton* button)
{
    if (button)
        button->setStyleSheet(ReplaceStyleSheetCodes(QString(kButtonSheet).arg("#6f8f6f", "#5f7f5f")));
}

void TavMainWindow::SetButtonStyleGreen(QPushButton* button)
{
    SetButtonStyleApply(button);
}

namespace {
QString StyleIniPath(const QString& appDataPath)
{
    return appDataPath + "stylecode.ini";
}
} // namespace

int TavMainWindow::StyleCodeFromFolderSettings()
{
    int v = 2;
    if (QFile::exists(StyleIniPath(m_sAppDataPath)))
        v = QSettings(StyleIniPath(m_sAppDataPath), QSettings::IniFormat).value("stylecode", 0).toInt();
    std::printf("StyleCodeFromFolderSettings: %d\n", v);
    return v;
}

int TavMainWindow::StyleColorFromFolderSettings()
{
    int v = 0x5f5f5f;
    if (QFile::exists(StyleIniPath(m_sAppDataPath)))
        v = QSettings(StyleIniPath(m_sAppDataPath), QSettings::IniFormat).value("stylecolor", 0).toInt();
    std::printf("StyleColorFromFolderSettings: %x\n", static_cast<unsigned>(v));
    return v;
}

bool TavMainWindow::StyleBorderFromFolderSettings()
{
    bool v = false;
    if (QFile::exists(StyleIniPath(m_sAppDataPath)))
        v = QSettings(StyleIniPath(m_sAppDataPath), QSettings::IniFormat).value("styleborder", false).toBool();
    std::printf("StyleBorderFromFolderSettings: %d\n", v ? 1 : 0);
    return v;
}

int TavMainWindow::StyleFontSizeFromFolderSettings()
{
    int v = 1;
    if (QFile::exists(StyleIniPath(m_sAppDataPath)))
        v = QSettings(StyleIniPath(m_sAppDataPath), QSettings::IniFormat).value("stylefontsize", 0).toInt();
    std::printf("StyleFontSizeFromFolderSettings: %d\n", v);
    return v;
}

void TavMainWindow::StyleCodeToFolderSettings(int code, int colour, bool border, int fontSize)
{
    const QString path = StyleIniPath(m_sAppDataPath);
    if (!IniFile::Write(path,
                        {{QStringLiteral("stylecode"), code},
                         {QStringLiteral("stylecolor"), colour},
                         {QStringLiteral("styleborder"), border},
                         {QStringLiteral("stylefontsize"), fontSize}},
                        true))
        std::printf("Cannot write %s\n", qPrintable(path));
    m_iStyleCode = code;
    m_iStyleColor = colour;
    m_bStyleBorder = border;
    m_iStyleFontSize = fontSize;
}

namespace {
// What choosing a preset entry stores: its code, the colour and the corner
// flag with which the style select window opens next time.
struct SPresetEntry
{
    int code;
    int colour;
    bool border;
};
const SPresetEntry kPresetEntries[7] = {{0, 0x635f67, true},  {1, 0x67675f, false}, {2, 0x676767, true},
                                        {3, 0xbfbfbf, false}, {4, 0x5f5f67, true},  {5, 0x6f5f5f, false},
                                        {6, 0x6f675f, true}};
} // namespace

void TavMainWindow::connectStyleActions()
{
    // The actions are connected where they are created; here the submenus
    // get their titles and check marks.
    setStyleCodeMenuActTextIcon();
    setStyleFontSizeMenuActTextIcon();
}

void TavMainWindow::styleSheetActClicked()
{
    const int oldCode = StyleCodeFromFolderSettings();
    const int oldColour = StyleColorFromFolderSettings();
    const bool oldBorder = StyleBorderFromFolderSettings();
    const int oldStep = StyleFontSizeFromFolderSettings();

    int code = oldCode, colour = oldColour, step = oldStep;
    // A font-size entry keeps the stored corner flag: starting from "round"
    // would turn the free style's corners round on every font-size change.
    bool border = oldBorder;
    QObject* from = sender();
    for (int i = 0; i < 7; ++i)
        if (from && from == styleSheetActs[i]) {
            code = kPresetEntries[i].code;
            colour = kPresetEntries[i].colour;
            border = kPresetEntries[i].border;
        }
    if (from && from == styleSheetFreeAct && m_pStyleSelectWindow) {
        m_pStyleSelectWindow->SetData(oldColour, oldBorder);
        TavStyleSelectWindow::Run(m_pStyleSelectWindow);
        colour = m_pStyleSelectWindow->m_iColor;
        border = m_pStyleSelectWindow->m_bBorder;
        if (colour != oldColour || border != oldBorder)
            code = 99;
    }
    for (int i = 0; i < 3; ++i)
        if (from && from == fontSizeActs[i])
            step = i;

    StyleCodeToFolderSettings(code, colour, border, step);
    if (code == oldCode && colour == oldColour && border == oldBorder && step == oldStep) {
        // The entry's own check mark was toggled by the click: put it back.
        setStyleCodeMenuActTextIcon();
        setStyleFontSizeMenuActTextIcon();
        return;
    }

    setStyleCodeMenuActTextIcon();
    setStyleFontSizeMenuActTextIcon();
    setStyleSheetFromCSS();
    if (m_pImagePreview && frameColorAct)
        m_pImagePreview->updateFrameColor(frameColorAct->isChecked());
    SetStylesheetSendResultImageToMenu();
    if (m_pTavOperatorDock) {
        m_pTavOperatorDock->SetOperatorStackedWidgetStylesheet();
        m_pTavOperatorDock->SetDynamicStylesheets();
    }
    if (m_pExposureSeriesDock)
        m_pExposureSeriesDock->ClearAllWeightColors();
    if (m_pPresetsDockWidget) {
        if (m_pPresetsDockWidget->isVisible() && m_pCurrentPostProcessing) {
            if (TavPresetGroupBox* tile = m_pPresetsDockWidget->GetSelectedPresetGroupBox()) {
                m_pPresetsDockWidget->labelClicked(tile);
                tile->SetLabelHighlight(true);
                tile->update();
            }
        }
    }
    if (m_pPostProcessingDockWidget) {
        m_pPostProcessingDockWidget->SetDynamicStyleSheets();
        if (m_pPostProcessingDockWidget->isVisible())
            m_pPostProcessingDockWidget->update();
    }
    if (m_pInfoDockWidgetStart)
        m_pInfoDockWidgetStart->UpdateText(m_sStartScreenText);
    if (m_pImagePreview && m_pExposureSeries)
        m_pImagePreview->OnSwapImage(false);
}

void TavMainWindow::setStyleCodeMenuActTextIcon()
{
    QAction* current = nullptr;
    if (m_iStyleCode >= 0 && m_iStyleCode <= 6)
        current = styleSheetActs[m_iStyleCode];
    else if (m_iStyleCode == 99)
        current = styleSheetFreeAct;
    if (current && m_pStyleMenu) {
        const QString name = m_iStyleCode == 99 ? QString("StyleSheetFree") : QString("StyleSheet%1").arg(m_iStyleCode + 1);
        m_pStyleMenu->setTitle(tr("Styles...") + " (" + current->text() + ")");
        m_pStyleMenu->setIcon(TavIcons::Icon(name));
    }
    for (int i = 0; i < 7; ++i)
        if (styleSheetActs[i])
            styleSheetActs[i]->setChecked(m_iStyleCode == i);
    if (styleSheetFreeAct)
        styleSheetFreeAct->setChecked(m_iStyleCode == 99);
}

void TavMainWindow::setStyleFontSizeMenuActTextIcon()
{
    if (m_pFontMenu && m_iStyleFontSize >= 0 && m_iStyleFontSize <= 2)
        m_pFontMenu->setIcon(TavIcons::Icon(QString("FontSize%1").arg(m_iStyleFontSize + 1)));
    for (int i = 0; i < 3; ++i)
        if (fontSizeActs[i])
            fontSizeActs[i]->setChecked(m_iStyleFontSize == i);
}

void TavMainWindow::frameColorClicked(bool bAmbient)
{
    if (frameColorAct)
        frameColorAct->setText(bAmbient ? tr("Rahmenfarbe: Ambient") : tr("Rahmenfarbe: Graukarte"));
}

void TavMainWindow::SetButtonFontSize(QPushButton* button, int pointSize)
{
    if (!button)
        return;
    QFont font = button->font();
    font.setPointSize(pointSize);
    button->setFont(font);
}

void TavMainWindow::about()
{
    HandleStatisticValue("m_iAboutOpened", 1);
    if (m_pAboutWindow)
        TavAboutWindow::Run(m_pAboutWindow);
}
