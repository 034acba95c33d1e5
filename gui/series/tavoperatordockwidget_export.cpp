// The export area at the top of the operator dock: in plug-in mode the
// button of the host that started the program sends the result back, and
// in filter mode a cancel button ends the program without saving.
#include "tavoperatordockwidget.h"

#include "tavicons.h"
#include "tavmainwindow.h"

#include "MP_calc.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton* ExportButton(QWidget* dock, QVBoxLayout* layout, const QString& icon, const QString& text,
                          const QString& tooltip, int height)
{
    auto* button = new QPushButton(dock);
    layout->addWidget(button);
    button->setIcon(TavIcons::Icon(icon));
    button->setText("  " + text);
    button->setToolTip(TavIcons::ToolTip(tooltip));
    button->setFlat(true);
    button->setFixedHeight(height);
    return button;
}

} // namespace

void TavOperatorDockWidget::InitializeExportArea()
{
    QVBoxLayout* layout = ContentLayout();
    m_pExportLRButton = ExportButton(this, layout, "PluginSendTo", tr("Export -> Lightroom"),
                                     tr("tooltip Abschließen and Export to LR"), 46);
    m_pExportPSButton = ExportButton(this, layout, "PluginSendTo", tr("Export -> Photoshop"),
                                     tr("tooltip Abschließen and Export to Photoshop"), 46);
    m_pExportPSEButton = ExportButton(this, layout, "PluginSendTo", tr("Export -> Photoshop Elements"),
                                      tr("tooltip Abschließen and Export to Photoshop Elements"), 46);
    m_pExportCancelButton =
        ExportButton(this, layout, "PluginCancel", tr("Abbrechen"), tr("tooltip Export Abbrechen"), 36);
    SetDynamicStylesheets();
    connect(m_pExportLRButton, &QPushButton::clicked, this, &TavOperatorDockWidget::exportLRButtonClicked);
    connect(m_pExportPSButton, &QPushButton::clicked, this, &TavOperatorDockWidget::exportPSButtonClicked);
    connect(m_pExportPSEButton, &QPushButton::clicked, this, &TavOperatorDockWidget::exportPSEButtonClicked);
    connect(m_pExportCancelButton, &QPushButton::clicked, this, &TavOperatorDockWidget::exportCancelButtonClicked);
    for (QPushButton* b : {m_pExportLRButton, m_pExportPSButton, m_pExportPSEButton, m_pExportCancelButton})
        b->hide();
}

void TavOperatorDockWidget::SetExportAreaByImportApplication(QString application, QString mode)
{
    m_pExportLRButton->setVisible(application == QLatin1String("Lightroom"));
    m_pExportPSButton->setVisible(application == QLatin1String("Photoshop"));
    m_pExportPSEButton->setVisible(application == QLatin1String("Photoshop Elements"));
    m_pExportCancelButton->setVisible(mode == QLatin1String("FILTER"));
}

void TavOperatorDockWidget::SetDynamicStylesheets()
{
    if (g_pTavMainWindow == nullptr)
        return;
    g_pTavMainWindow->SetButtonStyleGreen(m_pExportLRButton);
    g_pTavMainWindow->SetButtonStyleGreen(m_pExportPSButton);
    g_pTavMainWindow->SetButtonStyleGreen(m_pExportPSEButton);
    g_pTavMainWindow->SetButtonStyleRed(m_pExportCancelButton);
}

void TavOperatorDockWidget::exportLRButtonClicked()
{
    if (g_pTavMainWindow)
        g_pTavMainWindow->SendToImportApplication();
}

void TavOperatorDockWidget::exportPSButtonClicked()
{
    if (g_pTavMainWindow)
        g_pTavMainWindow->SendToImportApplication();
}

void TavOperatorDockWidget::exportPSEButtonClicked()
{
    if (g_pTavMainWindow)
        g_pTavMainWindow->SendToImportApplication();
}

void TavOperatorDockWidget::exportCancelButtonClicked()
{
    MP_UI_SetAskForSaveProjectMode(0);
    if (g_pTavMainWindow)
        g_pTavMainWindow->exit();
}
