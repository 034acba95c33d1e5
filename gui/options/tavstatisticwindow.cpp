/*
 * Builds a modal dialog with a fixed-size text view and a close button. The view stays empty after
 * construction and is refilled from the usage counters just before each show, so the page never
 * opens with the text of an earlier one.
 */
#include "tavstatisticwindow.h"

#include "services/_qtextbrowser.h"
#include "statistic/tavstatistic.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TavStatisticWindow::TavStatisticWindow(QWidget *parent) : TavInfoDialog(parent)
{
    setWindowTitle(tr("Statistik"));
    setWindowModality(Qt::ApplicationModal);
    auto *content = new QVBoxLayout();
    m_pMainLayout->addLayout(content);
    m_pTextView = new _QTextBrowser(this);
    m_pTextView->setFixedSize(520, 600);
    m_pTextView->setOpenExternalLinks(false);
    content->addWidget(m_pTextView);
    auto *buttons = new QHBoxLayout();
    buttons->addStretch(1);
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    buttons->addWidget(m_pCloseButton);
    content->addLayout(buttons);
    connect(m_pCloseButton, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
}

void TavStatisticWindow::UpdateText()
{
    // UsageCounters can give null; the view is then cleared instead of keeping its old text.
    TavStatistic *statistic = UsageCounters();
    m_pTextView->setHtml(statistic ? statistic->CreateText() : QString());
}

void TavStatisticWindow::showEvent(QShowEvent *event)
{
    UpdateText();
    TavInfoDialog::showEvent(event);
}
