#include "filedownloader.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

FileDownloader::FileDownloader(QUrl url, QObject *parent, int timeoutMs, qint64 maxBytes)
    : QObject(parent), m_iMaxBytes(maxBytes > 0 ? maxBytes : kDefaultMaxBytes)
{
    connect(&m_WebCtrl, &QNetworkAccessManager::finished, this, &FileDownloader::fileDownloaded);
    if (!IsSupportedUrl(url)) {
        // Reported from the event loop, like every other outcome, so the
        // caller can connect to downloaded() after construction.
        const QString error = "Unsupported address: " + url.toString();
        QTimer::singleShot(0, this, [this, error] { Finish(false, error); });
        return;
    }
    const int timeout = timeoutMs > 0 ? timeoutMs : kDefaultTimeoutMs;
    QNetworkRequest request(url);
    // The transfer time-out ends a request that pauses this long; the
    // deadline below one that keeps trickling.
    request.setTransferTimeout(timeout);
    m_pReply = m_WebCtrl.get(request);
    // Qt's network thread reads on into its own buffer as fast as a server
    // sends, whatever this object has taken: the reply's buffer is kept
    // small, so the transfer waits for Receive and stops with the abort.
    m_pReply->setReadBufferSize(kReadChunkBytes);
    connect(m_pReply, &QNetworkReply::readyRead, this, &FileDownloader::Receive);
    connect(m_pReply, &QNetworkReply::metaDataChanged, this, [this] {
        const QVariant length = m_pReply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > m_iMaxBytes)
            Abort(QString("Reply too large: %1 bytes announced").arg(length.toLongLong()));
    });
    QTimer::singleShot(timeout, this, [this] { Abort("No complete reply in time"); });
}

void FileDownloader::Receive()
{
    if (m_bFinished || !m_pReply)
        return;
    m_DownloadedData += m_pReply->read(m_iMaxBytes + 1 - m_DownloadedData.size());
    if (m_DownloadedData.size() > m_iMaxBytes)
        Abort(QString("Reply larger than %1 bytes").arg(m_iMaxBytes));
}

void FileDownloader::Abort(const QString &error)
{
    if (m_bFinished)
        return;
    Finish(false, error);
    if (m_pReply)
        m_pReply->abort();
}

FileDownloader::~FileDownloader() = default;

bool FileDownloader::IsSupportedUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == "http" || scheme == "https");
}

QByteArray FileDownloader::downloadedData() const { return m_DownloadedData; }

void FileDownloader::fileDownloaded(QNetworkReply *pReply)
{
    const QVariant status = pReply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    m_iHttpStatus = status.isValid() ? status.toInt() : 0;
    bool ok = false;
    QString error;
    if (pReply->error() != QNetworkReply::NoError) {
        error = pReply->errorString();
    } else if (m_iHttpStatus < 200 || m_iHttpStatus > 299) {
        error = QString("HTTP status %1").arg(m_iHttpStatus);
    } else {
        Receive();
        ok = !m_bFinished;
    }
    if (pReply == m_pReply)
        m_pReply = nullptr;
    pReply->deleteLater();
    Finish(ok, error);
}

void FileDownloader::Finish(bool success, const QString &error)
{
    if (m_bFinished)
        return;
    m_bFinished = true;
    m_bSucceeded = success;
    m_sError = error;
    if (!success)
        m_DownloadedData.clear();
    emit downloaded();
}
