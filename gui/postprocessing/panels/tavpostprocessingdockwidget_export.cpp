// The export buttons of a run that a host application's plug-in started:
// send the result back to Lightroom, Photoshop or Photoshop Elements, or
// cancel the run. Only the button of the calling host shows, and the cancel
// button only for a filter plug-in.
#include "tavpostprocessingdockwidget.h"

#include "MP_calc.h"
#include "tavpanelicons.h"
#include "tavmainwindow.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Builds four buttons into the dock's title bar and forwards their clicks to the main window.
// InitializeExportArea creates them hidden and has to run first, because
// SetExportAreaByImportApplication uses the button pointers unchecked to choose which ones appear.
// The three send buttons end in the same SendToImportApplication call, so they differ only in text
// and in when they show.
void ApplyStyle(QPushButton* b, bool green)
{
    if (!b || !g_pTavMainWindow)
        return;
    if (green)
        g_pTavMainWindow->SetButtonStyleGreen(b);
    else
        g_pTavMainWindow->SetButtonStyleRed(b);
}

} // namespace

void TavPostProcessingDockWidget::InitializeExportArea()
{
    // Without a title bar widget, or with one whose layout is not a QVBoxLayout, column is null.
    // The buttons are then still created as children of the dock, but no layout places them.
    auto* column = qobject_cast<QVBoxLayout*>(titleBarWidget() ? titleBarWidget()->layout() : nullptr);
    auto make = [&](const char* icon, const QString& text, const QString& tooltip, int height,
                    void (TavPostProcessingDockWidget::*slot)()) {
        auto* b = new QPushButton(TavPanelIcons::DockIcon(QString::fromLatin1(icon)), QStringLiteral("  ") + text, this);
        b->setToolTip(ToolTip(tooltip));
        b->setFixedHeight(height);
        b->setFlat(true);
        if (column)
            column->addWidget(b);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    using D = TavPostProcessingDockWidget;
    m_pExportLRButton = make("PluginSendTo", tr("Export -> Lightroom"), tr("tooltip Abschließen and Export to LR"), 46,
                             &D::exportLRButtonClicked);
    m_pExportPSButton = make("PluginSendTo", tr("Export -> Photoshop"),
                             tr("tooltip Abschließen and Export to Photoshop"), 46, &D::exportPSButtonClicked);
    m_pExportPSEButton = make("PluginSendTo", tr("Export -> Photoshop Elements"),
                              tr("tooltip Abschließen and Export to Photoshop Elements"), 46,
                              &D::exportPSEButtonClicked);
    m_pExportCancelButton = make("PluginCancel", tr("Abbrechen"), tr("tooltip Export Abbrechen"), 36,
                                 &D::exportCancelButtonClicked);
    SetExportAreaStyleSheets();
    // An explicit hide() keeps the buttons hidden when the dock itself is shown later.
    m_pExportLRButton->hide();
    m_pExportPSButton->hide();
    m_pExportPSEButton->hide();
    m_pExportCancelButton->hide();
}

void TavPostProcessingDockWidget::SetExportAreaStyleSheets()
{
    ApplyStyle(m_pExportLRButton, true);
    ApplyStyle(m_pExportPSButton, true);
    ApplyStyle(m_pExportPSEButton, true);
    ApplyStyle(m_pExportCancelButton, false);
}

// Compares whole strings, case-sensitively, so "Photoshop Elements" does not also show the
// Photoshop button. With "Photoshop Elements" and "FILTER" the Elements and cancel buttons show;
// an empty or unknown application hides all three send buttons.
void TavPostProcessingDockWidget::SetExportAreaByImportApplication(QString application, QString pluginType)
{
    m_pExportLRButton->setVisible(application == QLatin1String("Lightroom"));
    m_pExportPSButton->setVisible(application == QLatin1String("Photoshop"));
    m_pExportPSEButton->setVisible(application == QLatin1String("Photoshop Elements"));
    m_pExportCancelButton->setVisible(pluginType == QLatin1String("FILTER"));
}

void TavPostProcessingDockWidget::exportLRButtonClicked()
{
    if (g_pTavMainWindow)
        g_pTavMainWindow->SendToImportApplication();
}

void TavPostProcessingDockWidget::exportPSButtonClicked()
{
    if (g_pTavMainWindow)
        g_pTavMainWindow->SendToImportApplication();
}

void TavPostProcessingDockWidget::exportPSEButtonClicked()
{
    if (g_pTavMainWindow)
        g_pTavMainWindow->SendToImportApplication();
}

void TavPostProcessingDockWidget::exportCancelButtonClicked()
{
    // The plug-in run ends without a result and without the save question.
    MP_UI_SetAskForSaveProjectMode(0);
    // The mode is set before this call, since exit() would otherwise still run with the previous
    // setting.
    if (g_pTavMainWindow)
        g_pTavMainWindow->exit();
}
