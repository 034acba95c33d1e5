/*
 * Shows a grid of preset buttons and closes as soon as one is clicked, leaving its index in
 * m_iSelectedGradient. Showing the window resets the index to -1, which is what remains when it is
 * closed without a choice.
 */
#include "tavgradientwindow.h"

#include "services/tavicons.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TavGradientWindow::TavGradientWindow(QWidget *parent) : TavInfoDialog(parent)
{
    setWindowTitle(tr("Select a Gradient Preset"));
    auto *layout = new QVBoxLayout();
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainLayout->addLayout(layout);

    QHBoxLayout *row = nullptr;
    for (int i = 0; i < kCount; ++i) {
        // Starts a new row at 0, 8, 16 and so on; index 0 qualifies, so row is set before its
        // first use.
        if (i % 8 == 0) {
            row = new QHBoxLayout();
            layout->addLayout(row);
        }
        m_pGradientButtons[i] = new QPushButton(this);
        m_pGradientButtons[i]->setFixedSize(72, 72);
        m_pGradientButtons[i]->setToolTip(TavIcons::ToolTip(tr("Tooltip GradientButtonPreset auswählen")));
        // Icon names count from 1 with two digits: index 0 loads "Gradient01". The stored
        // selection stays zero-based.
        m_pGradientButtons[i]->setIcon(TavIcons::Icon(QString::asprintf("Gradient%02d", i + 1)));
        m_pGradientButtons[i]->setIconSize(QSize(64, 64));
        connect(m_pGradientButtons[i], &QPushButton::clicked, this, &TavGradientWindow::gradientButtonClicked);
        row->addWidget(m_pGradientButtons[i], 0, Qt::AlignRight | Qt::AlignBottom);
    }
    auto *last = new QHBoxLayout();
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(136, 34);
    m_pCloseButton->setToolTip(TavIcons::ToolTip(tr("Fenster schließen")));
    connect(m_pCloseButton, &QPushButton::clicked, this, &TavGradientWindow::confirmClicked);
    last->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);
    layout->addLayout(last);
}

void TavGradientWindow::showEvent(QShowEvent *event)
{
    m_iSelectedGradient = -1;
    QDialog::showEvent(event);
}

void TavGradientWindow::gradientButtonClicked()
{
    // All preset buttons share this slot, so sender() is compared with each to find the index.
    for (int i = 0; i < kCount; ++i)
        if (sender() == m_pGradientButtons[i]) {
            m_iSelectedGradient = i;
            break;
        }
    close();
}

void TavGradientWindow::confirmClicked() { close(); }

void TavGradientWindow::done(int r) { QDialog::done(r); }
