#include "tavwelcomewindow.h"

#include "installation.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

TavWelcomeWindow::TavWelcomeWindow(const QString &text, const QString &appDataPath, QWidget *parent)
    : TavInfoDialog(parent), m_sText(text), m_sAppDataPath(appDataPath)
{
    setWindowTitle(tr("Willkommen"));
    auto *column = new QVBoxLayout();
    m_pBrowser = new QTextBrowser(this);
    // The page may come from a download: its links are not followed.
    m_pBrowser->setOpenLinks(false);
    m_pBrowser->setOpenExternalLinks(false);
    m_pBrowser->setSearchPaths({Platform::InstallationFolder()});
    m_pBrowser->setHtml(m_sText);
    m_pBrowser->setMinimumSize(560, 380);
    column->addWidget(m_pBrowser);
    auto *close = new QPushButton(tr("Schließen"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto *row = new QHBoxLayout();
    row->addStretch();
    row->addWidget(close);
    column->addLayout(row);
    m_pMainLayout->addLayout(column);
}

void TavWelcomeWindow::SetText(const QString &text)
{
    m_sText = text;
    if (m_pBrowser)
        m_pBrowser->setHtml(text);
}
