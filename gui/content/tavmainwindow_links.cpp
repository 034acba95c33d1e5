// The vendor's web pages, the manual, the news of the logo button, the update
// information and the welcome window.
#include "mainwindow/tavmainwindow.h"
#include "helper/helper_regularfile.h"
#include "mp_log.h"

#include "MP_calc.h"
#include "mainwindow/filedownloader.h"
#include "installation.h"
#include "options/options.h"
#include "services/tavmessagebox.h"
#include "tavwelcomewindow.h"

#include <QDesktopServices>
#include <QFile>
#include <QSettings>
#include <QUrl>

#include <cstdio>

// When set, it opens the manual in place of QDesktopServices. It gets the plain local path, not a
// URL, and its result decides whether help() reports a failure.
std::function<bool(const QString &)> TavMainWindow::s_OpenFileWithViewer;

namespace {
// Downloaded texts are shown, never interpreted; a runaway reply is cut.
const int kMaxShownText = 4000;

QString DownloadedText(QObject *sender)
{
    // qobject_cast gives null for a null sender as well as for an object of another type, so a
    // direct call of one of the download slots ends like a failed download: with an empty text.
    auto *downloader = qobject_cast<FileDownloader *>(sender);
    if (!downloader || !downloader->succeeded())
        return QString();
    return QString::fromUtf8(downloader->downloadedData());
}

void ShowPlainBox(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    TavMessageBox box(parent, icon, title, text, QString(), TavMainWindow::tr("Ok"));
    // The default, Qt::AutoText, would render a text that looks like HTML as rich text; here its
    // tags appear as characters.
    box.setTextFormat(Qt::PlainText);
    box.setStyleSheet("QPushButton {min-width:50px; min-height: 20px}");
    box.exec();
}
} // namespace

void TavMainWindow::LoadAllLinkIniInformation()
{
    m_sHomepageUrl = tr("HomepageURL TORVALE PRAVISEL");
    // A link without a scheme ("www.example.org") is a relative address that
    // no browser opens: a bare host name is a web address.
    if (!m_sHomepageUrl.isEmpty() && QUrl(m_sHomepageUrl).scheme().isEmpty())
        m_sHomepageUrl.prepend(QStringLiteral("https://"));
    const QString path = Platform::InstallationFolder() + "/settings/link_torvale.ini";
    // Cleared before the file is looked at, so a second call without a file or caption leaves no
    // suffix from the first. A caption "Studio" gives " - Studio".
    m_sCaptionText.clear();
    if (QFile::exists(path)) {
        QSettings settings(Helper::SettingsPath(path), QSettings::IniFormat);
        const QString caption = settings.value("captiontext").toString();
        if (!caption.isEmpty())
            m_sCaptionText = " - " + caption;
    }
}

bool TavMainWindow::OpenUrlInBrowser(const QString &address)
{
    if (address.trimmed().isEmpty()) {
        qCWarning(lcGui, "No web address to open");
        return false;
    }
    // The addresses are held without a scheme.
    const QUrl url = QUrl::fromUserInput(address.trimmed());
    // fromUserInput turns an absolute file path into a file URL, which is valid but has no host;
    // the host test keeps such an address from being opened.
    if (!url.isValid() || url.host().isEmpty()) {
        qCWarning(lcGui, "Not a web address: %s", qPrintable(address));
        return false;
    }
    return s_OpenUrl ? s_OpenUrl(url) : QDesktopServices::openUrl(url);
}

void TavMainWindow::homepage()
{
    OpenUrlInBrowser(m_sHomepageUrl.isEmpty() ? tr("HomepageURL TORVALE PRAVISEL") : m_sHomepageUrl);
}

void TavMainWindow::orderpage() { OpenUrlInBrowser(tr("OrderURL TORVALE PRAVISEL")); }

void TavMainWindow::OpenHomepage() { homepage(); }

QString TavMainWindow::ManualPath(const QString &locale)
{
    return Platform::InstallationFolder() + "/help/manual_" + locale + ".pdf";
}

void TavMainWindow::help()
{
    const QString locale = COptions::getInstance()->m_sLocale;
    QString path = ManualPath(locale);
    // A language without its own manual gets the English one. If that is missing too, the box
    // names the path for the user's language, not the fallback's.
    if (!QFile::exists(path))
        path = ManualPath("en_GB");
    if (!QFile::exists(path)) {
        ShowPlainBox(this, QMessageBox::Information, tr("Handbuch"),
                     tr("Das Handbuch ist in dieser Installation nicht vorhanden.") + "\n" + ManualPath(locale));
        return;
    }
    const bool opened =
        s_OpenFileWithViewer ? s_OpenFileWithViewer(path) : QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    if (!opened)
        ShowPlainBox(this, QMessageBox::Warning, tr("Handbuch"),
                     tr("Das Handbuch konnte nicht geöffnet werden.") + "\n" + path);
}

void TavMainWindow::kestrowLogo()
{
    // Without news, or with nothing but white space, the button leads to the home page instead.
    // The cut applies to the display only: of 10000 characters 4000 are shown, while the member
    // keeps them all.
    if (!m_sNewsText.trimmed().isEmpty()) {
        ShowPlainBox(this, QMessageBox::Information, tr("Neuigkeiten"), m_sNewsText.left(kMaxShownText));
        return;
    }
    homepage();
}

void TavMainWindow::updateCheckOnMenu()
{
    QString text = tr("Installierte Version: %1").arg("V2.23.02756") + "\n\n";
    if (m_sVersionText.trimmed().isEmpty())
        text += tr("Es liegen keine Versionsinformationen vor.");
    else
        text += tr("Verfügbare Versionen:") + "\n" + m_sVersionText.left(kMaxShownText);
    ShowPlainBox(this, QMessageBox::Information, tr("Updateprüfung"), text);
}

// A failed download stores an empty text over earlier news, after which kestrowLogo() opens the
// home page.
void TavMainWindow::getDownloadedStatText() { m_sNewsText = DownloadedText(sender()); }

void TavMainWindow::getDownloadedText()
{
    // The reply itself is not read or stored; the time since m_dInitEndTime only selects which
    // trace line is written.
    if (MP_UI_CalcTimeDifference(m_dInitEndTime) > 2000.0)
        qCDebug(lcTrace, "StatText skipped (2000ms elapsed)");
    else
        qCDebug(lcTrace, "---------- downloaded stat/*.txt ------------");
}

// After a failure the text is empty, and updateCheckOnMenu() then says that no version information
// is there.
void TavMainWindow::getDownloadedVersionText() { m_sVersionText = DownloadedText(sender()); }

void TavMainWindow::getDownloadedWelcomeText()
{
    const QString text = DownloadedText(sender());
    // Unlike the news and version slots, this one keeps the earlier text when the download failed
    // or brought only white space.
    if (text.trimmed().isEmpty())
        return;
    m_sWelcomeText = text;
    if (m_pWelcomeWindow)
        m_pWelcomeWindow->SetText(text);
}

void TavMainWindow::showWelcomeWindow()
{
    // Without a window the flag stays unset, so a later call can still show it.
    if (m_iWelcomeShown == 1 || !m_pWelcomeWindow)
        return;
    // Set before the tick is asked for: a window held back by the user's choice counts as shown,
    // and ticking the box later in the run does not bring it up.
    m_iWelcomeShown = 1;
    // The user unticked "Fenster immer anzeigen": not shown at start.
    if (!m_pWelcomeWindow->ShowsAtStart())
        return;
    m_pWelcomeWindow->setWindowModality(Qt::NonModal);
    m_pWelcomeWindow->show();
}
