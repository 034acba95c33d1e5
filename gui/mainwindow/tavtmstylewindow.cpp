/*
 * Shows five picture buttons and keeps the index of the one clicked. Each showing clears the last
 * choice; a click stores the new index and closes the window, after which the caller reads
 * m_iSelectedStyle, where -1 means that nothing was picked.
 */
#include "tavtmstylewindow.h"

#include "services/tavicons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TavTMStyleWindow::TavTMStyleWindow(QWidget *parent) : TavInfoDialog(parent)
{
    setWindowTitle(tr("Select a TMStyle Preset"));
    auto *layout = new QVBoxLayout();
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainLayout->addLayout(layout);

    m_pQuestionLabel = new QLabel(tr("Welchen HDR-Stil bevorzugen Sie?"), this);
    m_pQuestionLabel->setStyleSheet("QLabel { font: bold 16px; }");
    m_pQuestionLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_pQuestionLabel);
    layout->addSpacing(10);

    const QString names[5] = {tr("TMStyle 1 Name"), tr("TMStyle 2 Name"), tr("TMStyle 3 Name"), tr("TMStyle 4 Name"),
                              tr("TMStyle 5 Name")};
    QHBoxLayout *row = nullptr;
    for (int i = 0; i < 5; ++i) {
        // A new row starts at indexes 0 and 3, giving three buttons above and two below; index 0
        // also makes sure that row is set before its first use.
        if (i == 0 || i == 3) {
            row = new QHBoxLayout();
            row->setAlignment(Qt::AlignHCenter);
            layout->addLayout(row);
        }
        auto *column = new QVBoxLayout();
        m_pNameLabels[i] = new QLabel(names[i], this);
        m_pNameLabels[i]->setStyleSheet("QLabel { font: bold 14px; }");
        m_pNameLabels[i]->setAlignment(Qt::AlignCenter);
        column->addWidget(m_pNameLabels[i]);
        m_pStyleButtons[i] = new QPushButton(this);
        m_pStyleButtons[i]->setFixedSize(370, 250);
        m_pStyleButtons[i]->setToolTip(TavIcons::ToolTip(tr("Tooltip TMStyleButtonPreset auswählen")));
        // The picture names count from one with two digits, so index 0 takes "TMStyle01".
        m_pStyleButtons[i]->setIcon(TavIcons::Icon(QString::asprintf("TMStyle%02d", i + 1)));
        m_pStyleButtons[i]->setIconSize(QSize(360, 240));
        connect(m_pStyleButtons[i], &QPushButton::clicked, this, &TavTMStyleWindow::tmstyleButtonClicked);
        column->addWidget(m_pStyleButtons[i], 0, Qt::AlignRight | Qt::AlignBottom);
        row->addLayout(column);
    }
}

void TavTMStyleWindow::showEvent(QShowEvent *event)
{
    // Without this reset, closing the window without a click would report the choice of the
    // previous showing.
    m_iSelectedStyle = -1;
    QDialog::showEvent(event);
}

void TavTMStyleWindow::tmstyleButtonClicked()
{
    // sender() is only set while a button's signal is being delivered. Called directly, the slot
    // matches no button, leaves the index alone and just closes the window.
    for (int i = 0; i < 5; ++i)
        if (sender() == m_pStyleButtons[i]) {
            m_iSelectedStyle = i;
            break;
        }
    close();
}

void TavTMStyleWindow::confirmClicked() { close(); }

void TavTMStyleWindow::done(int r) { QDialog::done(r); }
