// The download helper against a local server on 127.0.0.1.
#include "filedownloader.h"
#include "app_test_util.h"

#include <gtest/gtest.h>

#include <QHostAddress>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>
#include <vector>

namespace {

// Answers every request with the given response; an empty response means
// the server accepts the connection and never answers.
class LocalServer : public QObject
{
public:
    explicit LocalServer(QByteArray response) : m_response(std::move(response))
    {
        // Port 0 lets the system pick a free port, which url() then reads back; parallel test runs
        // do not collide.
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = m_server.nextPendingConnection()) {
                // The socket is also the context object, so the connection ends with it and the
                // lambda cannot run on a deleted socket.
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    m_request += s->readAll();
                    // A request may arrive in pieces, so they are collected until the blank line
                    // that ends the header. m_request is not cleared afterwards; the tests make a
                    // new server for each fetch.
                    if (!m_response.isEmpty() && m_request.contains("\r\n\r\n")) {
                        s->write(m_response);
                        // Closes only after the pending bytes are sent, so the response is not cut
                        // short.
                        s->disconnectFromHost();
                    }
                });
            }
        });
    }
    QUrl url(const QString& path = "/file.ini") const
    {
        return QUrl(QString("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }
    QByteArray m_request;

private:
    QTcpServer m_server;
    QByteArray m_response;
};

QByteArray HttpResponse(int status, const char* reason, const QByteArray& body)
{
    return QByteArray("HTTP/1.1 ") + QByteArray::number(status) + " " + reason +
           "\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

struct Outcome {
    // A count rather than a flag, so that a second signal for the same download is noticed.
    int emitted = 0;
    bool succeeded = false;
    QByteArray data;
    int status = 0;
};

Outcome Fetch(const QUrl& url, int timeoutMs = 5000)
{
    // The constructor starts the download; there is no separate call. The spy is attached
    // afterwards, so even a refused address must report from the event loop and not from within
    // the constructor.
    FileDownloader d(url, nullptr, timeoutMs);
    EXPECT_TRUE(d.downloadedData().isEmpty());
    QSignalSpy spy(&d, &FileDownloader::downloaded);
    // The extra 5 s leave the downloader's own time-out to strike first; a count of 0 then means
    // that it never reported.
    WaitFor([&] { return spy.count() > 0; }, timeoutMs + 5000);
    // Nothing more arrives later.
    WaitFor([] { return false; }, 100);
    return Outcome{int(spy.count()), d.succeeded(), d.downloadedData(), d.httpStatus()};
}

} // namespace

TEST(FileDownloaderTest, SuccessfulReplyDeliversItsBytes)
{
    LocalServer server(HttpResponse(200, "OK", "[General]\nVersion=2.23\n"));
    const Outcome o = Fetch(server.url());
    EXPECT_EQ(o.emitted, 1);
    EXPECT_TRUE(o.succeeded);
    EXPECT_EQ(o.status, 200);
    EXPECT_EQ(o.data, "[General]\nVersion=2.23\n");
    EXPECT_TRUE(server.m_request.startsWith("GET /file.ini HTTP/1.1"));
}

TEST(FileDownloaderTest, ErrorStatusIsAFailureNotAFile)
{
    for (int status : {404, 500}) {
        LocalServer server(HttpResponse(status, "Error", "<html>error page</html>"));
        const Outcome o = Fetch(server.url());
        EXPECT_EQ(o.emitted, 1) << status;
        EXPECT_FALSE(o.succeeded) << status;
        // The status is still handed on after a failure, while the error page's body is not.
        EXPECT_EQ(o.status, status);
        EXPECT_TRUE(o.data.isEmpty()) << status;
    }
}

TEST(FileDownloaderTest, SilentServerTimesOut)
{
    // The braces matter: with round brackets the line would declare a function instead of a
    // server.
    LocalServer server{QByteArray()};
    QElapsedTimer t;
    t.start();
    const Outcome o = Fetch(server.url(), 300);
    EXPECT_EQ(o.emitted, 1);
    EXPECT_FALSE(o.succeeded);
    EXPECT_TRUE(o.data.isEmpty());
}

TEST(FileDownloaderTest, UnreachableServerIsAFailure)
{
    quint16 port;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        // A port that was free a moment ago, so the connection is refused at once instead of
        // running into the time-out.
        port = probe.serverPort();
    } // closed again: nobody listens there now
    const Outcome o = Fetch(QUrl(QString("http://127.0.0.1:%1/x").arg(port)));
    EXPECT_EQ(o.emitted, 1);
    EXPECT_FALSE(o.succeeded);
    EXPECT_TRUE(o.data.isEmpty());
}

TEST(FileDownloaderTest, OnlyHttpAndHttpsAreFetched)
{
    // Qt's network classes can read file: and data: addresses themselves, so the refusal has to
    // come from the downloader. Each refusal still gives exactly one signal, so a caller waiting
    // for it does not hang.
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/x", "data:text/plain,hello", "not a url"}) {
        const Outcome o = Fetch(QUrl(url));
        EXPECT_EQ(o.emitted, 1) << url;
        EXPECT_FALSE(o.succeeded) << url;
        EXPECT_TRUE(o.data.isEmpty()) << url;
    }
    EXPECT_TRUE(FileDownloader::IsSupportedUrl(QUrl("https://example.org/v.ini")));
}

TEST(FileDownloaderTest, BodiesPastTheSizeLimitAreRefused)
{
    const QByteArray body(5000, 'x');
    // Announced in the header, and sent without a length until the server
    // closes the connection.
    const QByteArray unannounced = QByteArray("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n") + body;
    // With a limit of 1000 bytes, the first response can be refused from its Content-Length of
    // 5000. The second states no length and can only be caught by counting the bytes as they
    // arrive.
    for (const QByteArray& response : {HttpResponse(200, "OK", body), unannounced}) {
        LocalServer server(response);
        FileDownloader d(server.url(), nullptr, 5000, 1000);
        QSignalSpy spy(&d, &FileDownloader::downloaded);
        WaitFor([&] { return spy.count() > 0; }, 10000);
        EXPECT_EQ(spy.count(), 1);
        EXPECT_FALSE(d.succeeded());
        EXPECT_TRUE(d.downloadedData().isEmpty());
    }
    // At the limit it is still a file.
    LocalServer server(HttpResponse(200, "OK", body));
    // The limit equals the body's 5000 bytes, which fixes it as inclusive.
    FileDownloader d(server.url(), nullptr, 5000, body.size());
    QSignalSpy spy(&d, &FileDownloader::downloaded);
    WaitFor([&] { return spy.count() > 0; }, 10000);
    EXPECT_TRUE(d.succeeded());
    EXPECT_EQ(d.downloadedData(), body);
}

TEST(FileDownloaderTest, ATricklingServerMeetsTheOverallDeadline)
{
    // One byte every 50 ms never leaves the connection idle for the time-out.
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    // The sockets belong to the server, which is declared first and so outlives the timer that
    // writes to them.
    std::vector<QTcpSocket*> clients;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* s = server.nextPendingConnection()) {
            // At one byte every 50 ms the promised 100000 bytes would take 5000 s, so the download
            // cannot complete within the test.
            s->write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n");
            clients.push_back(s);
        }
    });
    QTimer trickle;
    QObject::connect(&trickle, &QTimer::timeout, [&] {
        for (QTcpSocket* s : clients)
            s->write("x");
    });
    trickle.start(50);
    // The gaps of 50 ms are far below the 400 ms allowed, so an idle time-out would not strike.
    // About eight bytes arrive before the deadline, and they must not be delivered as data.
    const Outcome o = Fetch(QUrl(QString("http://127.0.0.1:%1/slow").arg(server.serverPort())), 400);
    EXPECT_EQ(o.emitted, 1);
    EXPECT_FALSE(o.succeeded);
    EXPECT_TRUE(o.data.isEmpty());
}
