/*
 * Nests a content widget with its vertical layout in a scroll area, which subclasses then fill.
 * SetHighlighted() switches the title and hands the subclass's GetInfoText() text to the info
 * dock, if there is one.
 */
#include "tavdockwidget.h"

#include "tavinfodockwidget.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

TavDockWidget::TavDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags), m_sTitle(title)
{
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setFixedWidth(312);
    m_pContentWidget = new QWidget();
    // width() is already the fixed 312 here, so the content becomes 302 wide.
    m_pContentWidget->setFixedWidth(width() - 10);
    m_pScrollArea = new QScrollArea();
    m_pScrollArea->setWidget(m_pContentWidget);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pContentLayout = new QVBoxLayout(m_pContentWidget);
    setWidget(m_pScrollArea);
    m_pExtraLayout = new QVBoxLayout();
    m_pExtraLayout->setSpacing(6);
    // Passing false returns before GetInfoText(), which is pure virtual and must not be called
    // while the base is still being constructed.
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
    if (g_pInfoDockWidget)
        g_pInfoDockWidget->UpdateText(text);
}
