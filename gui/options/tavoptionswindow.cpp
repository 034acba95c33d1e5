#include "tavoptionswindow.h"

#include <QCheckBox>

TavOptionsWindow* g_pOptionsWindow = nullptr;

TavOptionsWindow::TavOptionsWindow(QWidget* parent) : QDialog(parent)
{
    m_pAutoSafeBoxCheckBox = new QCheckBox(tr("Sicherheitsabfragen immer anzeigen"), this);
    m_pAutoSafeBoxCheckBox->setChecked(true);
    g_pOptionsWindow = this;
}

TavOptionsWindow::~TavOptionsWindow()
{
    if (g_pOptionsWindow == this)
        g_pOptionsWindow = nullptr;
}
