#include "tavinfodialog.h"

#include <QHBoxLayout>

TavInfoDialog::TavInfoDialog(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setWindowOpacity(1.0);
    m_pMainLayout = new QHBoxLayout(this);
    m_pMainLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pMainLayout->setSizeConstraint(QLayout::SetFixedSize);
}

TavInfoDialog::~TavInfoDialog() = default;

// The help area does not exist yet; the stand-in keeps only the dialog's work.
void TavInfoDialog::showInfo(bool) {}

void TavInfoDialog::done(int result)
{
    QDialog::done(result);
}

void TavInfoDialog::infoButtonClicked() {}

void TavInfoDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
}
