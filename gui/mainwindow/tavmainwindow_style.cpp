// The window's style menus: the preset, free-style and font-size entries
// change the style (TavStyle) and restyle the docks that keep sheets of their
// own; the frame colour entry and the about entry.
#include "tavmainwindow.h"
#include "tavstyle.h"

#include "views/tavimagepreview.h"
#include "services/tavinfodockwidget.h"
#include "series/tavexposuredockwidget.h"
#include "series/tavoperatordockwidget.h"
#include "postprocessing/dock/tavpostprocessingdockwidget.h"
#include "presets/tavpresetgroupbox.h"
#include "presets/tavpresetsdockwidget.h"
#include "tavaboutwindow.h"
#include "tavstyleselectwindow.h"

#include <QAction>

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
    m_pStyle->setStyleCodeMenuActTextIcon();
    m_pStyle->setStyleFontSizeMenuActTextIcon();
}

void TavMainWindow::styleSheetActClicked()
{
    const int oldCode = m_pStyle->StyleCodeFromFolderSettings();
    const int oldColour = m_pStyle->StyleColorFromFolderSettings();
    const bool oldBorder = m_pStyle->StyleBorderFromFolderSettings();
    const int oldStep = m_pStyle->StyleFontSizeFromFolderSettings();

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

    m_pStyle->StyleCodeToFolderSettings(code, colour, border, step);
    if (code == oldCode && colour == oldColour && border == oldBorder && step == oldStep) {
        // The entry's own check mark was toggled by the click: put it back.
        m_pStyle->setStyleCodeMenuActTextIcon();
        m_pStyle->setStyleFontSizeMenuActTextIcon();
        return;
    }

    m_pStyle->setStyleCodeMenuActTextIcon();
    m_pStyle->setStyleFontSizeMenuActTextIcon();
    m_pStyle->setStyleSheetFromCSS();
    if (m_pImagePreview && frameColorAct)
        m_pImagePreview->updateFrameColor(frameColorAct->isChecked());
    m_pStyle->SetStylesheetSendResultImageToMenu();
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

void TavMainWindow::frameColorClicked(bool bAmbient)
{
    if (frameColorAct)
        frameColorAct->setText(bAmbient ? tr("Rahmenfarbe: Ambient") : tr("Rahmenfarbe: Graukarte"));
}

void TavMainWindow::about()
{
    HandleStatisticValue("m_iAboutOpened", 1);
    if (m_pAboutWindow)
        TavAboutWindow::Run(m_pAboutWindow);
}
