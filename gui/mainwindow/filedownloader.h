#pragma once
// FileDownloader: fetches one resource by HTTP GET and keeps its bytes.
// Only http and https addresses are fetched; a request that fails (network
// error, a status outside 2xx, a body larger than the size limit, or no
// complete answer within the time-out, which bounds the whole request and not
// only the pauses in it) delivers no bytes and reports the failure.
#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkReply;

class FileDownloader : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultTimeoutMs = 30000;
    // The pages and small settings files fetched here are far below this.
    static constexpr qint64 kDefaultMaxBytes = 8 * 1024 * 1024;
    // What Qt may hold of the reply before Receive takes it.
    static constexpr qint64 kReadChunkBytes = 64 * 1024;

    explicit FileDownloader(QUrl url, QObject *parent = nullptr, int timeoutMs = kDefaultTimeoutMs,
                            qint64 maxBytes = kDefaultMaxBytes);
    ~FileDownloader() override;

    // The bytes of a successful reply; empty before downloaded() and after a
    // failed request.
    QByteArray downloadedData() const;
    // True once downloaded() was emitted for a successful reply.
    bool succeeded() const { return m_bSucceeded; }
    QString errorString() const { return m_sError; }
    // The HTTP status of the reply (0 when none arrived).
    int httpStatus() const { return m_iHttpStatus; }

    static bool IsSupportedUrl(const QUrl &url);

signals:
    // Emitted once when the request has ended, successfully or not.
    void downloaded();

private slots:
    void fileDownloaded(QNetworkReply *pReply);

private:
    void Finish(bool success, const QString &error);
    // Takes what has arrived; ends the request once it passes the limit.
    void Receive();
    void Abort(const QString &error);

    QNetworkAccessManager m_WebCtrl;
    QNetworkReply *m_pReply = nullptr;
    qint64 m_iMaxBytes = kDefaultMaxBytes;
    QByteArray m_DownloadedData;
    bool m_bSucceeded = false;
    bool m_bFinished = false;
    int m_iHttpStatus = 0;
    QString m_sError;
};
