#include "tavinfodockwidget.h"

#include "installation.h"

#include <QMainWindow>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

TavInfoDockWidget *g_pInfoDockWidget = nullptr;

TavInfoDockWidget::TavInfoDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : TavClosableDockWidget(title, parent, flags)
{
    setAllowedAreas(Qt::AllDockWidgetAreas);
    m_pBrowser = new QTextBrowser(this);
    m_pContentLayout->addWidget(m_pBrowser);
    m_pBrowser->setReadOnly(true);
    // The browser itself would take an address without a scheme for a file
    // beside the text and show an empty page: links go to the main window.
    m_pBrowser->setOpenLinks(false);
    m_pBrowser->setOpenExternalLinks(false);
    connect(m_pBrowser, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) {
        if (url.isRelative() && url.path().isEmpty() && url.hasFragment())
            m_pBrowser->scrollToAnchor(url.fragment());
        else
            emit linkClicked(url);
    });
    m_pBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    // Pictures in the texts ("images/...") are named relative to the
    // installation, whatever folder the program was started from.
    m_pBrowser->setSearchPaths({Platform::InstallationFolder()});
}

void TavInfoDockWidget::UpdateText(const QString &text)
{
    // The text is set again whenever a dock is used (every slider move):
    // the same text in the same style is not laid out and drawn anew.
    if (text == m_sText && m_iTextPaletteKey == m_pBrowser->palette().cacheKey() && !m_pBrowser->document()->isEmpty())
        return;
    m_sText = text;
    m_pBrowser->setHtml(text);
    m_iTextPaletteKey = m_pBrowser->palette().cacheKey();
}

void TavInfoDockWidget::EnableFixedSize(bool fixed)
{
    m_bFixedSize = fixed;
    if (fixed) {
        ApplySizeRules();
        return;
    }
    setMinimumSize(1, 1);
    setMaximumSize(16777215, 16777215);
}

void TavInfoDockWidget::ApplySizeRules()
{
    if (!m_bFixedSize || !isVisible())
        return;
    if (isFloating()) {
        setMinimumWidth(312);
        setMaximumWidth(16777215);
        setMinimumHeight(200);
        setMaximumHeight(16777215);
        return;
    }
    auto *mainWindow = qobject_cast<QMainWindow *>(parentWidget());
    const Qt::DockWidgetArea area = mainWindow ? mainWindow->dockWidgetArea(this) : Qt::LeftDockWidgetArea;
    if (area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea) {
        setMinimumWidth(1);
        setMaximumWidth(16777215);
        setFixedHeight(193);
    } else {
        setFixedWidth(312);
        setMinimumHeight(200);
        setMaximumHeight(16777215);
    }
}

void TavInfoDockWidget::CentreAndHideScrollBars()
{
    QScrollBar *v = m_pBrowser->verticalScrollBar();
    QScrollBar *h = m_pBrowser->horizontalScrollBar();
    v->setValue(v->maximum() / 2);
    h->setValue(h->maximum() / 2);
    m_pBrowser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pBrowser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TavInfoDockWidget::paintEvent(QPaintEvent *event) { QDockWidget::paintEvent(event); }

void TavInfoDockWidget::resizeEvent(QResizeEvent *event)
{
    if (m_bTitleScreen) {
        m_pContentWidget->setFixedSize(std::max(1, width() - 10), std::max(1, height() - 10));
        m_pBrowser->setFixedSize(m_pContentWidget->width(), m_pContentWidget->height() + 2);
        CentreAndHideScrollBars();
    } else {
        m_pContentWidget->setFixedSize(std::max(1, width() - 10), std::max(1, height() - 30));
        m_pBrowser->setFixedSize(std::max(1, m_pContentWidget->width() - 10), m_pContentWidget->height());
    }
    QWidget::resizeEvent(event);
}


void TavInfoDockWidget::showEvent(QShowEvent *event)
{
    if (m_bTitleScreen)
        CentreAndHideScrollBars();
    ApplySizeRules();
    QWidget::showEvent(event);
}
