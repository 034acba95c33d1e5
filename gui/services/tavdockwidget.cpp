/*
 * Builds the frame that derived docks share, a content widget in a scroll area, and marks a
 * highlighted dock through its title. The export buttons are a second, optional part:
 * InitializeExportButtons has to run before SetExportAreaByImportApplication picks which of them
 * show. Their clicks go to the main window found from the parent at construction, and without one
 * they send nothing.
 */
#include "gui_style.h"
#include "tavdockwidget.h"

#include "tavinfodockwidget.h"
#include "ikithost.h"
#include "mainwindow/tavmainwindowaccess.h"

#include "MP_calc.h"
#include "gui_kit.h"

#include <QIcon>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

TavDockWidget::TavDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags), m_sTitle(title), m_pMainWindow(TavMainWindowAccess::Of(parent))
{
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setFixedWidth(kDockWidth);
    m_pContentWidget = new QWidget();
    // 312 - 10 = 302 pixels. The horizontal scroll bar is switched off, so wider content could not
    // be scrolled into view with it.
    m_pContentWidget->setFixedWidth(width() - 10);
    m_pScrollArea = new QScrollArea();
    m_pScrollArea->setWidget(m_pContentWidget);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pContentLayout = new QVBoxLayout(m_pContentWidget);
    setWidget(m_pScrollArea);
    // Must stay false here: true would call the pure virtual GetInfoText while the derived class
    // is not yet constructed.
    SetHighlighted(false);
}

void TavDockWidget::SetHighlighted(bool highlighted)
{
    if (!highlighted) {
        setWindowTitle(m_sTitle);
        return;
    }
    setWindowTitle(">> " + m_sTitle + " <<");
    QString text;
    GetInfoText(text);
    // The info dock may not exist; then just the title shows the highlight.
    if (g_pInfoDockWidget)
        g_pInfoDockWidget->UpdateText(text);
}

// ------------------------------------------------------------ export buttons

void TavDockWidget::InitializeExportButtons(QVBoxLayout *layout, QIcon (*icon)(const QString &))
{
    auto make = [&](const char *picture, const QString &text, const QString &tooltip, int height,
                    void (TavDockWidget::*slot)()) {
        // The dock is the parent from the start, so a button has an owner even when there is no
        // layout.
        auto *b = new QPushButton(icon(QString::fromLatin1(picture)), QStringLiteral("  ") + text, this);
        b->setToolTip(GUI::TooltipFrame(tooltip));
        b->setFixedHeight(height);
        b->setFlat(true);
        if (layout)
            layout->addWidget(b);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    m_pExportLRButton = make("PluginSendTo", tr("Export -> Lightroom"), tr("tooltip Abschließen and Export to LR"), 46,
                             &TavDockWidget::exportLRButtonClicked);
    m_pExportPSButton =
        make("PluginSendTo", tr("Export -> Photoshop"), tr("tooltip Abschließen and Export to Photoshop"), 46,
             &TavDockWidget::exportPSButtonClicked);
    m_pExportPSEButton =
        make("PluginSendTo", tr("Export -> Photoshop Elements"),
             tr("tooltip Abschließen and Export to Photoshop Elements"), 46, &TavDockWidget::exportPSEButtonClicked);
    m_pExportCancelButton = make("PluginCancel", tr("Abbrechen"), tr("tooltip Export Abbrechen"), 36,
                                 &TavDockWidget::exportCancelButtonClicked);
    // Needs all four buttons, because the check in there looks at the first one only.
    SetExportAreaStyleSheets();
    for (QPushButton *b : {m_pExportLRButton, m_pExportPSButton, m_pExportPSEButton, m_pExportCancelButton})
        b->hide();
}

void TavDockWidget::SetExportAreaStyleSheets()
{
    if (IKitHost::Current() == nullptr || m_pExportLRButton == nullptr)
        return;
    GUI::CStyle::SetButtonStyleGreen(m_pExportLRButton);
    GUI::CStyle::SetButtonStyleGreen(m_pExportPSButton);
    GUI::CStyle::SetButtonStyleGreen(m_pExportPSEButton);
    GUI::CStyle::SetButtonStyleRed(m_pExportCancelButton);
}

void TavDockWidget::SetExportAreaByImportApplication(QString application, QString pluginType)
{
    // Whole names are compared, so "Photoshop Elements" does not show the Photoshop button as
    // well. An unknown application hides all three.
    m_pExportLRButton->setVisible(application == QLatin1String("Lightroom"));
    m_pExportPSButton->setVisible(application == QLatin1String("Photoshop"));
    m_pExportPSEButton->setVisible(application == QLatin1String("Photoshop Elements"));
    m_pExportCancelButton->setVisible(pluginType == QLatin1String("FILTER"));
}

// The three export clicks do the same; which button was pressed is not passed on.
void TavDockWidget::exportLRButtonClicked()
{
    if (m_pMainWindow)
        m_pMainWindow->SendToImportApplication();
}

void TavDockWidget::exportPSButtonClicked()
{
    if (m_pMainWindow)
        m_pMainWindow->SendToImportApplication();
}

void TavDockWidget::exportPSEButtonClicked()
{
    if (m_pMainWindow)
        m_pMainWindow->SendToImportApplication();
}

void TavDockWidget::exportCancelButtonClicked()
{
    // The plug-in run ends without a result and without the save question.
    MP_UI_SetAskForSaveProjectMode(0);
    // Comes after the mode is set, so that the exit already finds it.
    if (m_pMainWindow)
        m_pMainWindow->exit();
}
