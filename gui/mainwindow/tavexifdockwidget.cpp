/*
 * Shows the metadata tables of one exposure in collapsible sections and opens the master
 * exposure's position in a web map. UpdateExif() keeps a pointer to the exposure's data, fills the
 * browsers and hides sections without a table; resizeContent() then derives the heights from that
 * same data, and runs again when a section reports a collapse. ResetExif() drops the pointer when
 * the document closes, after which resizeContent() does nothing. The map button does not use the
 * stored pointer: it asks the document for its master exposure at each click.
 */
#include "tavexifdockwidget.h"

#include "tavcollapsible.h"
#include "services/tavicons.h"
#include "tavmainwindowaccess.h"

#include "exposure/exposure.h"
#include "exposureseries/exposureseries.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

TavExifDockwidget::TavExifDockwidget(const QString &title, QWidget *parent, TavDocument *document,
                                     Qt::WindowFlags flags)
    : TavClosableDockWidget(title, parent, flags), m_pDocument(document)
{
    setMinimumSize(312, 312);
    // The base class fixed the width at 312. Raising the maximum to Qt's widget size limit makes
    // the dock resizable again, with 312 left as the lower bound.
    setMaximumSize(16777215, 16777215);
    m_pContentLayout->setContentsMargins(1, 1, 1, 1);
    m_pContentLayout->setSpacing(1);
    m_pContentLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    for (int i = 0; i < kSections; ++i) {
        m_pSections[i] = new TavCollapsible(this);
        m_pSections[i]->setStyleSheet("padding-top: 0px;");
        m_pContentLayout->addWidget(m_pSections[i]);
        m_pBrowsers[i] = new QTextBrowser(this);
        m_pBrowsers[i]->setStyleSheet("padding-top: 6px;");
        // Tag names such as "ComponentsConfiguration" are wider than their
        // column: the column widens rather than the name breaking mid-word.
        m_pBrowsers[i]->setWordWrapMode(QTextOption::WordWrap);
        m_pBrowsers[i]->setContextMenuPolicy(Qt::NoContextMenu);
        m_pBrowsers[i]->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
        m_pBrowsers[i]->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
        m_pSections[i]->AddWidget(m_pBrowsers[i], true, true);
        m_pSections[i]->Collapse(i < 2);
        // Connected only after the initial Collapse(), so setting up a section does not reach
        // resizeContent().
        connect(m_pSections[i], &TavCollapsible::collapse, this, &TavExifDockwidget::resizeContent);
    }

    auto *gap = new QLabel(this);
    gap->setFixedHeight(10);
    m_pContentLayout->addWidget(gap);
    m_pGPSButton = new QPushButton(tr("GPS auf Google Maps öffnen"), this);
    m_pGPSButton->setToolTip(TavIcons::ToolTip(tr("tooltip GPS auf Google Maps öffnen")));
    m_pGPSButton->setFixedHeight(30);
    connect(m_pGPSButton, &QPushButton::clicked, this, &TavExifDockwidget::gpsButtonClicked);
    m_pContentLayout->addWidget(m_pGPSButton);

    ShowDefaultCategories();
    if (document == nullptr)
        return;
    // The dock shows data the series owns: it lets go before the old content
    // goes, and shows the master picture's data once new content is the
    // document.
    connect(document, &TavDocument::documentClosed, this, &TavExifDockwidget::ResetExif);
    // m_pDocument needs no null check in the lambda, because the connection is made only for a
    // non-null document.
    connect(document, &TavDocument::documentOpened, this, [this] {
        if (m_pDocument->ExposureSeries())
            UpdateExif(m_pDocument->ExposureSeries()->GetMaster());
    });
}

void TavExifDockwidget::ShowDefaultCategories()
{
    for (int i = 0; i < kSections; ++i) {
        // Blocking keeps the state changes from running resizeContent() once per section. The
        // earlier blocking state is restored instead of a plain false, so a caller's own block
        // survives. Heights are therefore not recalculated here but at the next resizeContent().
        const bool blocked = m_pSections[i]->blockSignals(true);
        m_pSections[i]->Collapse(i < 2);
        m_pSections[i]->blockSignals(blocked);
    }
}

void TavExifDockwidget::UpdateExif(CExposure *exposure)
{
    // A null exposure leaves the previous display as it is; clearing is the job of ResetExif().
    if (!exposure)
        return;
    setWindowTitle(m_sTitle + ": " + exposure->m_sFilePath);
    m_pExif = exposure->GetExif();
    // The maps are keyed from 1 while the arrays start at 0: table 1 goes to m_pSections[0], table
    // 8 to m_pSections[7]. Without any data all sections are hidden.
    for (int n = 1; n <= kSections; ++n) {
        TavCollapsible *section = m_pSections[n - 1];
        if (m_pExif && m_pExif->mapTitles.contains(n)) {
            section->SetHeader(m_pExif->mapTitles.value(n));
            m_pBrowsers[n - 1]->setHtml(m_pExif->mapTables.value(n));
            section->show();
        } else {
            section->hide();
        }
    }
    // Has to come last, since it skips hidden sections and reads the new m_pExif.
    resizeContent();
}

void TavExifDockwidget::ResetExif()
{
    // Cleared first, so a resizeContent() set off by the steps below returns at its guard.
    m_pExif = nullptr;
    setWindowTitle(m_sTitle);
    for (int n = 0; n < kSections; ++n) {
        m_pBrowsers[n]->clear();
        m_pSections[n]->hide();
    }
    if (m_pGPSButton)
        m_pGPSButton->hide();
}

void TavExifDockwidget::resizeContent()
{
    if (!m_pExif)
        return;
    int sum = 0;
    for (int n = 1; n <= kSections; ++n) {
        TavCollapsible *section = m_pSections[n - 1];
        // isHidden() is true only for a section that was hidden itself, so the sum is also right
        // while the whole dock is not on screen.
        if (section->isHidden())
            continue;
        if (section->IsOpened()) {
            // The height is estimated from the number of bare "<tr>" tags: 10 rows give 17 * 10 +
            // 67 = 237. A row tag with attributes would not be counted.
            const int rows = m_pExif->mapTables.value(n).count("<tr>", Qt::CaseInsensitive);
            section->setFixedHeight(17 * rows + 67);
        } else {
            section->setFixedHeight(50);
        }
        section->setFixedWidth(580);
        sum += section->height();
    }
    // Sections 580 wide give a content width of 600 and a maximum dock width of 620. The 50 added
    // to the height makes room for the gap label (10) and the map button (30) below the sections.
    m_pContentWidget->setFixedWidth(m_pSections[0]->width() + 20);
    m_pContentWidget->setFixedHeight(sum + 50);
    setMaximumWidth(m_pContentWidget->width() + 20);
}

CExposure *TavExifDockwidget::MasterExposure() const
{
    if (!m_pDocument || !m_pDocument->ExposureSeries())
        return nullptr;
    return m_pDocument->ExposureSeries()->GetMaster();
}

void TavExifDockwidget::showEvent(QShowEvent *event)
{
    CExposure *master = MasterExposure();
    // Only the latitude value decides whether the button shows; gpsButtonClicked() checks both
    // coordinates itself.
    m_pGPSButton->setVisible(master && !master->GetGPSNSvalue().isEmpty());
    QWidget::showEvent(event);
    resizeContent();
    if (isVisible()) {
        // Must follow resizeContent(), which raises the maximum width. A docked window is pinned
        // to 312 again, a floating one may be widened up to its content.
        if (!isFloating()) {
            setFixedWidth(312);
        } else {
            setMinimumWidth(312);
            setMaximumWidth(m_pContentWidget->width() + 20);
        }
    }
}

namespace {
// Puts a minus before the value when the reference starts with the given letter, in either case:
// "12.5" with "S" becomes "-12.5". A value that already has a minus keeps just that one, and an
// empty value stays empty so callers can detect a missing position.
QString Signed(const QString &value, const QString &ref, QChar negative)
{
    if (value.isEmpty())
        return value;
    if (ref.trimmed().startsWith(negative, Qt::CaseInsensitive) && !value.startsWith('-'))
        return "-" + value;
    return value;
}
} // namespace

QString TavExifDockwidget::SignedLatitude(const CExposure *exposure)
{
    return exposure ? Signed(exposure->GetGPSNSvalue(), exposure->m_sGPSLatitudeRef, 'S') : QString();
}

QString TavExifDockwidget::SignedLongitude(const CExposure *exposure)
{
    return exposure ? Signed(exposure->GetGPSWEvalue(), exposure->m_sGPSLongitudeRef, 'W') : QString();
}

QUrl TavExifDockwidget::MapUrl(const QString &latitude, const QString &longitude)
{
    // Each placeholder occurs twice and arg() fills both places: "-12.5" and "30.1" end in
    // "mlat=-12.5&mlon=30.1#map=17/-12.5/30.1".
    return QUrl(QString("https://www.openstreetmap.org/?mlat=%1&mlon=%2#map=17/%1/%2").arg(latitude, longitude));
}

void TavExifDockwidget::gpsButtonClicked()
{
    CExposure *master = MasterExposure();
    if (!master)
        return;
    const QString latitude = SignedLatitude(master);
    const QString longitude = SignedLongitude(master);
    if (latitude.isEmpty() || longitude.isEmpty())
        return;
    const QUrl url = MapUrl(latitude, longitude);
    // A set hook receives the URL in place of the desktop's browser.
    if (TavMainWindowAccess::OpenUrlHook())
        TavMainWindowAccess::OpenUrlHook()(url);
    else
        QDesktopServices::openUrl(url);
}
