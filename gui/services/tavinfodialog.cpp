/*
 * Gives a tool window its fixed-size frame and, once CreateInfoArea() has been called, a help
 * column on the right. showEvent() takes the column's open or closed state from the main window's
 * action and its text from the info dock, infoButtonClicked() switches it while the window is
 * open, and done() hands the state back. The checked state of the info button is what these
 * methods share. Without the help area the button stays null and those steps are skipped.
 */
#include "tavinfodialog.h"

#include "_qtextbrowser.h"
#include "tavicons.h"
#include "tavinfodockwidget.h"
#include "mainwindow/tavmainwindowaccess.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

TavInfoDialog::TavInfoDialog(QWidget *parent) : QDialog(parent), m_pMainWindow(TavMainWindowAccess::Of(parent))
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setWindowOpacity(1.0);
    m_pMainLayout = new QHBoxLayout(this);
    m_pMainLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The layout holds the dialog at its size hint, so showing or hiding the help text widens or
    // shrinks the window.
    m_pMainLayout->setSizeConstraint(QLayout::SetFixedSize);
}

TavInfoDialog::~TavInfoDialog() = default;

void TavInfoDialog::CreateInfoArea()
{
    auto *separator = new QWidget(this);
    separator->setFixedWidth(2);
    separator->setStyleSheet("border: 2px solid black;");
    m_pMainLayout->addWidget(separator);

    m_pInfoLayout = new QVBoxLayout();
    m_pInfoLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pMainLayout->addLayout(m_pInfoLayout);

    m_pInfoButton = new QPushButton(this);
    m_pInfoButton->setIcon(TavIcons::Icon("help"));
    m_pInfoButton->setFixedSize(34, 34);
    m_pInfoButton->setCheckable(true);
    m_pInfoButton->setToolTip(TavIcons::ToolTip(tr("Informationen")));
    connect(m_pInfoButton, &QPushButton::clicked, this, &TavInfoDialog::infoButtonClicked);
    m_pInfoLayout->addWidget(m_pInfoButton);
    m_pInfoButton->hide();

    m_pInfoBrowser = new _QTextBrowser(this);
    m_pInfoBrowser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pInfoBrowser->setFixedWidth(300);
    m_pInfoBrowser->setOpenExternalLinks(true);
    m_pInfoLayout->addWidget(m_pInfoBrowser);

    // The slot is looked up by name at run time, so the parent's class must declare
    // showInfoClickedExternal(bool) for the connection to exist.
    if (parentWidget())
        connect(this, SIGNAL(showInfo(bool)), parentWidget(), SLOT(showInfoClickedExternal(bool)));
}

void TavInfoDialog::Resize(bool centre)
{
    adjustSize();
    if (!centre)
        return;
    adjustSize();
    QWidget *main = parentWidget() ? parentWidget()->window() : nullptr;
    if (!main)
        return;
    const QRect g = main->geometry();
    QRect frame = frameGeometry();
    // The frame is centred with its title bar, as move() places the frame too. A main window from
    // x 100 to 899 gives the centre x 499.
    frame.moveCenter(QPoint((g.left() + g.right()) / 2, (g.top() + g.bottom()) / 2));
    move(frame.topLeft());
}

void TavInfoDialog::infoButtonClicked()
{
    if (!m_pInfoButton)
        return;
    m_pInfoBrowser->setVisible(m_pInfoButton->isChecked());
    emit showInfo(m_pInfoButton->isChecked());
    Resize(false);
}

void TavInfoDialog::showEvent(QShowEvent *event)
{
    if (m_pInfoButton && m_pInfoBrowser) {
        QAction *showInfo = m_pMainWindow ? m_pMainWindow->Parts().pShowInfoAction : nullptr;
        const bool info = showInfo && showInfo->isChecked();
        // setChecked() does not emit clicked(), so infoButtonClicked() does not run here and the
        // browser's visibility is set below.
        m_pInfoButton->setChecked(info);
        if (g_pInfoDockWidget)
            m_pInfoBrowser->setHtml(g_pInfoDockWidget->Text());
        m_pInfoBrowser->setVisible(info);
        if (g_pInfoDockWidget)
            g_pInfoDockWidget->hide();
        Resize(true);
    }
    QDialog::showEvent(event);
}

void TavInfoDialog::done(int r)
{
    if (m_pInfoButton && m_pMainWindow)
        m_pMainWindow->SetShowInfoActChecked(m_pInfoButton->isChecked());
    QDialog::done(r);
}
