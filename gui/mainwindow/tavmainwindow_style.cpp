// Style codes: every style sheet of the program is written with STYLE_
// codes, and this expansion turns them into the colours, radii and font sizes
// of the current style, derived from one base colour by fixed factors.
#include "tavmainwindow.h"
#include "mp_log.h"
#include "postprocessing/inifile.h"

#include "MP_calc.h"
#include "gui_kit.h"
#include "gui_style.h"
#include "tavicons.h"
#include "views/tavimagepreview.h"
#include "tavinfodockwidget.h"
#include "series/tavexposuredockwidget.h"
#include "series/tavoperatordockwidget.h"
#include "postprocessing/dock/tavpostprocessingdockwidget.h"
#include "presets/tavpresetgroupbox.h"
#include "presets/tavpresetsdockwidget.h"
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

QString TavMainWindow::RGBToHexString(int r, int g, int b, float factor)
{
    return GUI::CStyle::RGBToHexString(r, g, b, factor);
}

QString TavMainWindow::ReplaceStyleSheetCodefromColor(QString sheet, int r, int g, int b, bool round, int groups)
{
    return GUI::CStyle::ReplaceStyleSheetCodefromColor(sheet, r, g, b, round, groups);
}

QString TavMainWindow::ReplaceStyleSheetCodes(QString sheet, int)
{
    GUI::CStyle::SState state;
    state.code = m_iStyleCode;
    state.colour = m_iStyleColor;
    state.border = m_bStyleBorder;
    state.fontSize = m_iStyleFontSize;
    return GUI::CStyle::ReplaceStyleSheetCodes(sheet, state);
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
    for (const char *code : {"#STYLE_BACKGROUND", "#STYLE_BACKGROUND+2", "#STYLE_BACKGROUND+6", "#STYLE_BACKGROUND+9"})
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

void TavMainWindow::SetButtonStyleCancel(QPushButton *button)
{
    if (button)
        button->setStyleSheet(ReplaceStyleSheetCodes(GUI::CStyle::CancelButtonSheet()));
}

void TavMainWindow::SetButtonStyleRed(QPushButton *button) { SetButtonStyleCancel(button); }

void TavMainWindow::SetButtonStyleApply(QPushButton *button)
{
    if (button)
        button->setStyleSheet(ReplaceStyleSheetCodes(GUI::CStyle::ApplyButtonSheet()));
}

void TavMainWindow::SetButtonStyleGreen(QPushButton *button) { SetButtonStyleApply(button); }

namespace {
QString StyleIniPath(const QString &appDataPath) { return appDataPath + "stylecode.ini"; }
} // namespace

int TavMainWindow::StyleCodeFromFolderSettings()
{
    int v = 2;
    if (QFile::exists(StyleIniPath(m_sAppDataPath)))
        v = QSettings(StyleIniPath(m_sAppDataPath), QSettings::IniFormat).value("stylecode", 0).toInt();
    qCDebug(lcTrace, "StyleCodeFromFolderSettings: %d\n", v);
    return v;
}

int TavMainWindow::StyleColorFromFolderSettings()
{
    int v = 0x5f5f5f;
    if (QFile::exists(StyleIniPath(m_sAppDataPath)))
        v = QSettings(StyleIniPath(m_sAppDataPath), QSettings::IniFormat).value("stylecolor", 0).toInt();
    qCDebug(lcTrace, "StyleColorFromFolderSettings: %x\n", static_cast<unsigned>(v));
    return v;
}

bool TavMainWindow::StyleBorderFromFolderSettings()
{
    bool v = false;
    if (QFile::exists(StyleIniPath(m_sAppDataPath)))
        v = QSettings(StyleIniPath(m_sAppDataPath), QSettings::IniFormat).value("styleborder", false).toBool();
    qCDebug(lcTrace, "StyleBorderFromFolderSettings: %d\n", v ? 1 : 0);
    return v;
}

int TavMainWindow::StyleFontSizeFromFolderSettings()
{
    int v = 1;
    if (QFile::exists(StyleIniPath(m_sAppDataPath)))
        v = QSettings(StyleIniPath(m_sAppDataPath), QSettings::IniFormat).value("stylefontsize", 0).toInt();
    qCDebug(lcTrace, "StyleFontSizeFromFolderSettings: %d\n", v);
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
        qCWarning(lcGui, "Cannot write %s\n", qPrintable(path));
    m_iStyleCode = code;
    m_iStyleColor = colour;
    m_bStyleBorder = border;
    m_iStyleFontSize = fontSize;
}

namespace {
// What choosing a preset entry stores: its code, the colour and the corner
// flag with which the style select window opens next time.
struct SPresetEntry {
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
    QObject *from = sender();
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
        if (m_pPresetsDockWidget->isVisible() && m_pDocument->CurrentPostProcessing()) {
            if (TavPresetGroupBox *tile = m_pPresetsDockWidget->GetSelectedPresetGroupBox()) {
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
    if (m_pImagePreview && m_pDocument->ExposureSeries())
        m_pImagePreview->OnSwapImage(false);
}

void TavMainWindow::setStyleCodeMenuActTextIcon()
{
    QAction *current = nullptr;
    if (m_iStyleCode >= 0 && m_iStyleCode <= 6)
        current = styleSheetActs[m_iStyleCode];
    else if (m_iStyleCode == 99)
        current = styleSheetFreeAct;
    if (current && m_pStyleMenu) {
        const QString name =
            m_iStyleCode == 99 ? QString("StyleSheetFree") : QString("StyleSheet%1").arg(m_iStyleCode + 1);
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

void TavMainWindow::SetButtonFontSize(QPushButton *button, int pointSize)
{
    GUI::CStyle::SetButtonFontSize(button, pointSize);
}

void TavMainWindow::about()
{
    HandleStatisticValue("m_iAboutOpened", 1);
    if (m_pAboutWindow)
        TavAboutWindow::Run(m_pAboutWindow);
}
