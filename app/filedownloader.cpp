/*
 * Fetches one http or https address with a single GET and emits downloaded() once for success and
 * failure alike. The constructor sends the request, fileDownloaded() judges the reply, and
 * Finish() stores the result; a rejected address reaches Finish() without any request. Both paths
 * need a running event loop.
 */
#include "filedownloader.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

FileDownloader::FileDownloader(QUrl url, QObject* parent, int timeoutMs) : QObject(parent)
{
    connect(&m_WebCtrl, &QNetworkAccessManager::finished, this, &FileDownloader::fileDownloaded);
    if (!IsSupportedUrl(url)) {
        // Reported from the event loop, like every other outcome, so the
        // caller can connect to downloaded() after construction.
        const QString error = "Unsupported address: " + url.toString();
        QTimer::singleShot(0, this, [this, error] { Finish(false, error); });
        return;
    }
    QNetworkRequest request(url);
    // Zero or a negative value selects the default, since Qt takes a transfer timeout of 0 as
    // none.
    request.setTransferTimeout(timeoutMs > 0 ? timeoutMs : kDefaultTimeoutMs);
    m_WebCtrl.get(request);
}

FileDownloader::~FileDownloader() = default;

bool FileDownloader::IsSupportedUrl(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == "http" || scheme == "https");
}

QByteArray FileDownloader::downloadedData() const
{
    return m_DownloadedData;
}

void FileDownloader::fileDownloaded(QNetworkReply* pReply)
{
    const QVariant status = pReply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    m_iHttpStatus = status.isValid() ? status.toInt() : 0;
    bool ok = false;
    QString error;
    // Tested before the status: without an HTTP response the status is 0, and the message would
    // read "HTTP status 0" instead of the network error.
    if (pReply->error() != QNetworkReply::NoError) {
        error = pReply->errorString();
    } else if (m_iHttpStatus < 200 || m_iHttpStatus > 299) {
        error = QString("HTTP status %1").arg(m_iHttpStatus);
    } else {
        m_DownloadedData = pReply->readAll();
        ok = true;
    }
    pReply->deleteLater();
    Finish(ok, error);
}

void FileDownloader::Finish(bool success, const QString& error)
{
    // The first outcome stands; later calls change nothing and emit nothing.
    if (m_bFinished)
        return;
    m_bFinished = true;
    m_bSucceeded = success;
    m_sError = error;
    if (!success)
        m_DownloadedData.clear();
    // Emitted last, so connected slots already see the final state.
    emit downloaded();
}
