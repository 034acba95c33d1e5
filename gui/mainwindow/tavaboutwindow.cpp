/*
 * Builds a fixed stack of three read-only text boxes in the constructor, the first filled from
 * VersionText() and the other two from translated texts. The homepage address comes from the main
 * window's parts record at construction, so a later change there does not reach an open box.
 * Closing by the button or by CloseControlled() ends in done() through QDialog's reject path.
 */
#include "tavaboutwindow.h"

#include "services/tavicons.h"
#include "tavmainwindowaccess.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>


QString TavAboutWindow::VersionText(const QString &homepageUrl)
{
    // The five values go in with one arg() call, so a percent sign inside a translated name is not
    // taken for a further placeholder.
    QString text = QString("<H4>%1 %2 -%3 %4%5 - ")
                       .arg(QCoreApplication::translate("Program", "VERSION_NAME TORVALE"),
                            QCoreApplication::translate("Program", "TORVALE VERSION_PRAVISEL"), QString(),
                            QString("V2.23.02756"), QString());
    text += tr("About Legal Text");
    // Runs after the legal text is appended, because the placeholder may stand in that translated
    // part.
    text.replace("CODE_HOMEPAGEURL", homepageUrl);
    return text;
}

TavAboutWindow::TavAboutWindow(QWidget *parent) : TavInfoDialog(parent)
{
    setWindowIcon(TavIcons::Icon("About"));
    setWindowTitle(tr("Über Torvale Quorvels"));
    auto *layout = new QVBoxLayout();
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainLayout->addLayout(layout);

    // Without a main window the address stays empty and the placeholder is replaced by nothing.
    const QString homepage = MainWindow() ? MainWindow()->Parts().sHomepageUrl : QString();
    const QString titles[3] = {tr("About Groupbox Version"), tr("About Groupbox Credits"),
                               tr("About Groupbox License")};
    const int heights[3] = {80, 120, 80};
    const QString texts[3] = {VersionText(homepage), tr("About credits Liste"), tr("About License Liste")};
    for (int i = 0; i < 3; ++i) {
        auto *group = new QGroupBox(titles[i], this);
        group->setFixedWidth(520);
        auto *groupLayout = new QVBoxLayout(group);
        m_pBrowsers[i] = new QTextBrowser(group);
        m_pBrowsers[i]->setReadOnly(true);
        m_pBrowsers[i]->setContextMenuPolicy(Qt::NoContextMenu);
        m_pBrowsers[i]->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
        // Links open in the system's browser; otherwise the text box would try to load the target
        // in place of its own text.
        m_pBrowsers[i]->setOpenExternalLinks(true);
        m_pBrowsers[i]->setFixedHeight(heights[i]);
        m_pBrowsers[i]->setHtml(texts[i]);
        groupLayout->addWidget(m_pBrowsers[i]);
        layout->addWidget(group);
    }

    auto *row = new QHBoxLayout();
    m_pOkButton = new QPushButton(tr("OK"), this);
    m_pOkButton->setFixedSize(106, 34);
    m_pOkButton->setToolTip(TavIcons::ToolTip(tr("About verlassen")));
    connect(m_pOkButton, &QPushButton::clicked, this, &TavAboutWindow::confirmClicked);
    row->addWidget(m_pOkButton, 0, Qt::AlignRight | Qt::AlignBottom);
    layout->addLayout(row);
}

void TavAboutWindow::showEvent(QShowEvent *event) { QDialog::showEvent(event); }

void TavAboutWindow::confirmClicked() { close(); }

void TavAboutWindow::done(int r) { QDialog::done(r); }
