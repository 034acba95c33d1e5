#include "tavoptionswindow.h"

#include "tavprogressthread.h"

#include "MP_calc.h"

#include <QCheckBox>
#include <QComboBox>

TavOptionsWindow* g_pOptionsWindow = nullptr;

TavOptionsWindow::TavOptionsWindow(QWidget* parent) : QDialog(parent)
{
    m_pAutoSafeBoxCheckBox = new QCheckBox(tr("Sicherheitsabfragen immer anzeigen"), this);
    m_pAutoSafeBoxCheckBox->setChecked(true);
    m_pProgressBarComboBox = new QComboBox(this);
    m_pProgressBarComboBox->addItem(tr("ProgressBar Nie"));
    m_pProgressBarComboBox->addItem(tr("ProgressBar nach 1/2 Sekunden"));
    m_pProgressBarComboBox->addItem(tr("ProgressBar nach 1 Sekunden"));
    m_pProgressBarComboBox->addItem(tr("ProgressBar Immer"));
    m_pProgressBarComboBox->setCurrentIndex(3);
    connect(m_pProgressBarComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [](int index) { TavProgressThread::SetOptionsSnapshot(true, index); });
    TavProgressThread::SetOptionsSnapshot(true, m_pProgressBarComboBox->currentIndex());
    g_pOptionsWindow = this;
}

TavOptionsWindow::~TavOptionsWindow()
{
    if (g_pOptionsWindow == this) {
        g_pOptionsWindow = nullptr;
        TavProgressThread::SetOptionsSnapshot(false, TavProgressThread::kChoiceAlways);
    }
}

void TavOptionsWindow::SetLuminanceRGBSliderValues(float r, float g, float b) { MP_UI_SetLuminanzConvRGB(r, g, b); }
