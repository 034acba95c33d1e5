// The download helper against a local server on 127.0.0.1.
#include "mainwindow/filedownloader.h"
#include "app_test_util.h"

#include <gtest/gtest.h>

#include <QHostAddress>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace {

// Answers every request with the given response; an empty response means
// the server accepts the connection and never answers.
class LocalServer : public QObject {
public:
    explicit LocalServer(QByteArray response) : m_response(std::move(response))
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = m_server.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    m_request += s->readAll();
                    if (!m_response.isEmpty() && m_request.contains("\r\n\r\n")) {
                        s->write(m_response);
                        s->disconnectFromHost();
                    }
                });
            }
        });
    }
    QUrl url(const QString &path = "/file.ini") const
    {
        return QUrl(QString("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }
    QByteArray m_request;

private:
    QTcpServer m_server;
    QByteArray m_response;
};

QByteArray HttpResponse(int status, const char *reason, const QByteArray &body)
{
    return QByteArray("HTTP/1.1 ") + QByteArray::number(status) + " " + reason +
           "\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\n\r\n" + body;
}

struct Outcome {
    int emitted = 0;
    bool succeeded = false;
    QByteArray data;
    int status = 0;
};

Outcome Fetch(const QUrl &url, int timeoutMs = 5000)
{
    FileDownloader d(url, nullptr, timeoutMs);
    EXPECT_TRUE(d.downloadedData().isEmpty());
    QSignalSpy spy(&d, &FileDownloader::downloaded);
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
        EXPECT_EQ(o.status, status);
        EXPECT_TRUE(o.data.isEmpty()) << status;
    }
}

TEST(FileDownloaderTest, SilentServerTimesOut)
{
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
        port = probe.serverPort();
    } // closed again: nobody listens there now
    const Outcome o = Fetch(QUrl(QString("http://127.0.0.1:%1/x").arg(port)));
    EXPECT_EQ(o.emitted, 1);
    EXPECT_FALSE(o.succeeded);
    EXPECT_TRUE(o.data.isEmpty());
}

TEST(FileDownloaderTest, OnlyHttpAndHttpsAreFetched)
{
    for (const char *url : {"file:///etc/hostname", "ftp://127.0.0.1/x", "data:text/plain,hello", "not a url"}) {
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
    for (const QByteArray &response : {HttpResponse(200, "OK", body), unannounced}) {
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
    FileDownloader d(server.url(), nullptr, 5000, body.size());
    QSignalSpy spy(&d, &FileDownloader::downloaded);
    WaitFor([&] { return spy.count() > 0; }, 10000);
    EXPECT_TRUE(d.succeeded());
    EXPECT_EQ(d.downloadedData(), body);
}

// A server on its own thread that answers without a length and sends as fast
// as the client takes the bytes, up to `limit`; `sent` counts what the client
// took before it closed the connection.
class FloodServer {
public:
    explicit FloodServer(qint64 limit) : m_limit(limit)
    {
        m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof(a);
        if (m_listen < 0 || ::bind(m_listen, reinterpret_cast<sockaddr *>(&a), sizeof(a)) != 0 ||
            ::listen(m_listen, 1) != 0 || ::getsockname(m_listen, reinterpret_cast<sockaddr *>(&a), &len) != 0)
            return;
        m_port = ntohs(a.sin_port);
        m_thread = std::thread([this] { Serve(); });
    }
    ~FloodServer()
    {
        m_stop = true;
        ::shutdown(m_listen, SHUT_RDWR);
        if (m_thread.joinable())
            m_thread.join();
        ::close(m_listen);
    }
    int port() const { return m_port; }
    std::atomic<qint64> sent{0};
    std::atomic<bool> done{false};

private:
    void Serve()
    {
        const int c = ::accept(m_listen, nullptr, nullptr);
        if (c >= 0) {
            QByteArray request;
            char buf[4096];
            while (!request.contains("\r\n\r\n")) {
                const ssize_t n = ::recv(c, buf, sizeof(buf), 0);
                if (n <= 0)
                    break;
                request.append(buf, int(n));
            }
            const char head[] = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
            bool ok = ::send(c, head, sizeof(head) - 1, MSG_NOSIGNAL) == ssize_t(sizeof(head) - 1);
            const std::vector<char> chunk(256 * 1024, 'x');
            while (ok && !m_stop && sent < m_limit) {
                const ssize_t n = ::send(c, chunk.data(), chunk.size(), MSG_NOSIGNAL);
                ok = n > 0;
                if (ok)
                    sent += n;
            }
            ::close(c);
        }
        done = true;
    }

    qint64 m_limit;
    int m_listen = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// The limit holds for what Qt buffers as well as for the bytes kept: a reply
// without a length from a fast server is taken in small pieces and ends once
// it passes the limit, instead of Qt reading all the server sends.
TEST(FileDownloaderTest, AFloodWithoutALengthEndsAtTheLimit)
{
    constexpr qint64 kLimit = 1 << 20, kFlood = qint64(256) << 20;
    FloodServer server(kFlood);
    ASSERT_NE(server.port(), 0);
    FileDownloader d(QUrl(QString("http://127.0.0.1:%1/flood").arg(server.port())), nullptr, 20000, kLimit);
    QSignalSpy spy(&d, &FileDownloader::downloaded);
    // Once the bytes flow, the main thread is busy for a while (as at the
    // program's start): Qt's network thread must not read on meanwhile.
    ASSERT_TRUE(WaitFor([&] { return server.sent.load() > 0; }, 10000));
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    ASSERT_TRUE(WaitFor([&] { return spy.count() > 0; }, 30000));
    EXPECT_FALSE(d.succeeded());
    EXPECT_TRUE(d.downloadedData().isEmpty());
    // The server stops once the connection is closed; what it got out is the
    // limit and what the sockets' buffers hold, far from the whole flood.
    ASSERT_TRUE(WaitFor([&] { return server.done.load(); }, 30000));
    EXPECT_LT(server.sent.load(), 64 * kLimit);
}

TEST(FileDownloaderTest, ATricklingServerMeetsTheOverallDeadline)
{
    // One byte every 50 ms never leaves the connection idle for the time-out.
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    std::vector<QTcpSocket *> clients;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        while (QTcpSocket *s = server.nextPendingConnection()) {
            s->write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n");
            clients.push_back(s);
        }
    });
    QTimer trickle;
    QObject::connect(&trickle, &QTimer::timeout, [&] {
        for (QTcpSocket *s : clients)
            s->write("x");
    });
    trickle.start(50);
    const Outcome o = Fetch(QUrl(QString("http://127.0.0.1:%1/slow").arg(server.serverPort())), 400);
    EXPECT_EQ(o.emitted, 1);
    EXPECT_FALSE(o.succeeded);
    EXPECT_TRUE(o.data.isEmpty());
}
