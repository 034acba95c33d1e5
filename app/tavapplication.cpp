#include "tavapplication.h"
#include "mp_log.h"

#include "MP_calc.h"
#include "document/tavdocument.h"
#include "mainwindow/tavmainwindow.h"
#include "mainwindow/tavmainwindowaccess.h"

#include <QFileOpenEvent>
#include <QKeyEvent>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMessageBox>
#include <QSysInfo>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <typeinfo>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

// A message is a 4-byte big-endian length and that many bytes of UTF-8.
constexpr quint32 kMaxMessageBytes = 1u << 20;
constexpr int kConnectTimeoutMs = 1000;
// How long a later start waits for the running program to begin listening.
constexpr int kStartWaitMs = 5000;
// A connection that has not delivered its message after this long is
// closed: a start hands its message over at once, and a peer that connects
// and stays silent must not hold a connection for the program's lifetime.
int g_iIdleConnectionTimeoutMs = 10000;

// The connected peer runs as this user.
bool PeerIsSameUser(qintptr fd)
{
    if (fd < 0)
        return false;
    struct ucred cred;
    socklen_t len = sizeof(cred);
    if (getsockopt(int(fd), SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0)
        return false;
    return cred.uid == getuid();
}

// A real folder (not a link) owned by this user that nobody else may enter.
bool IsPrivateFolder(const QByteArray &path)
{
    struct stat st;
    if (lstat(path.constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == getuid() && (st.st_mode & 077) == 0;
}

} // namespace

TavApplication::RecoverySaver TavApplication::s_RecoverySaver;

TavApplication::TavApplication(int &argc, char **argv, const QString &appId) : QApplication(argc, argv)
{
    installEventFilter(this);
    SetupSingleInstance(appId);
    m_sOperatingSystem = tr("Betriebssystem") + ": " + QSysInfo::prettyProductName();
}

TavApplication::~TavApplication()
{
    if (m_pServer)
        m_pServer->close();
    if (m_iLockFd >= 0)
        ::close(m_iLockFd);
}

QString TavApplication::SingleInstanceFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    QByteArray folder;
    if (runtime.startsWith('/') && IsPrivateFolder(runtime))
        folder = runtime + "/quorvels";
    else
        folder = "/tmp/quorvels-" + QByteArray::number(qulonglong(getuid()));
    if (mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
        return QString();
    // An existing folder must be ours and closed to others: a folder another
    // user planted (or a link) would let them talk to us.
    if (!IsPrivateFolder(folder))
        return QString();
    return QString::fromLocal8Bit(folder);
}

void TavApplication::SetupSingleInstance(const QString &appId)
{
    const QString folder = SingleInstanceFolder();
    if (folder.isEmpty()) {
        qCWarning(lcStartup, "Unable to create single instance.");
        return;
    }
    m_sServerPath = folder + "/" + appId;

    // Who runs is decided by a lock that the running program holds for its
    // whole life: taking it is atomic, so two starts at the same moment
    // cannot both become the running program, and the system drops it when
    // the program ends, however it ends.
    const QByteArray lockPath = QFile::encodeName(m_sServerPath + ".lock");
    const int fd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        qCWarning(lcStartup, "Unable to create single instance.");
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            m_bIsRunning = true;
        else
            qCWarning(lcStartup, "Unable to create single instance.");
        return;
    }
    m_iLockFd = fd;

    // A socket file left by a run that ended without cleaning up is ours to
    // replace: nobody else holds the lock.
    QLocalServer::removeServer(m_sServerPath);
    m_pServer = new QLocalServer(this);
    m_pServer->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_pServer->listen(m_sServerPath)) {
        qCWarning(lcStartup, "Unable to create single instance.");
        delete m_pServer;
        m_pServer = nullptr;
        return;
    }
    connect(m_pServer, &QLocalServer::newConnection, this, &TavApplication::checkForMessage);

    // A later start tells its user where the hand-over went: it may be a
    // window on another display. The note lives in the private folder.
    QFile note(m_sServerPath + ".display");
    if (note.open(QIODevice::WriteOnly | QIODevice::Truncate))
        note.write(DisplayName().toUtf8());
}

QString TavApplication::DisplayName()
{
    const QString platform = QGuiApplication::platformName();
    QString display;
    if (platform == QLatin1String("xcb"))
        display = QString::fromLocal8Bit(qgetenv("DISPLAY"));
    else if (platform.startsWith(QLatin1String("wayland")))
        display = QString::fromLocal8Bit(qgetenv("WAYLAND_DISPLAY"));
    return display.isEmpty() ? platform : display;
}

QString TavApplication::RunningDisplay() const
{
    QFile note(m_sServerPath + ".display");
    if (m_sServerPath.isEmpty() || !note.open(QIODevice::ReadOnly))
        return QString();
    // A display name is short; anything longer is not ours.
    return QString::fromUtf8(note.read(256)).trimmed();
}

bool TavApplication::isRunning() { return m_bIsRunning; }

bool TavApplication::sendMessage(const QString &message)
{
    if (!m_bIsRunning)
        return false;
    // The running program may have taken the lock a moment ago and not be
    // listening yet: try again for a while.
    QLocalSocket socket;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        socket.connectToServer(m_sServerPath);
        if (socket.waitForConnected(kConnectTimeoutMs))
            break;
        socket.abort();
        if (waited.elapsed() > kStartWaitMs)
            return false;
        QThread::msleep(50);
    }
    if (!PeerIsSameUser(socket.socketDescriptor()))
        return false;
    QByteArray body = message.toUtf8();
    if (quint32(body.size()) > kMaxMessageBytes)
        body.truncate(int(kMaxMessageBytes));
    QByteArray frame(4, '\0');
    qToBigEndian<quint32>(quint32(body.size()), frame.data());
    frame += body;
    socket.write(frame);
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(kConnectTimeoutMs))
            return false;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kConnectTimeoutMs);
    return true;
}

void TavApplication::checkForMessage()
{
    if (!m_pServer)
        return;
    while (m_pServer->hasPendingConnections()) {
        QLocalSocket *socket = m_pServer->nextPendingConnection();
        if (!socket)
            break;
        if (!PeerIsSameUser(socket->socketDescriptor())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        m_PendingMessages.insert(socket, QByteArray());
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadFromClient(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            ReadFromClient(socket);
            m_PendingMessages.remove(socket);
            socket->deleteLater();
        });
        QTimer::singleShot(g_iIdleConnectionTimeoutMs, socket, [this, socket] {
            m_PendingMessages.remove(socket);
            socket->abort();
            socket->deleteLater();
        });
        ReadFromClient(socket);
    }
}

void TavApplication::SetIdleConnectionTimeout(int milliseconds)
{
    g_iIdleConnectionTimeoutMs = std::max(1, milliseconds);
}

void TavApplication::ReadFromClient(QLocalSocket *socket)
{
    auto it = m_PendingMessages.find(socket);
    if (it == m_PendingMessages.end())
        return;
    it->append(socket->readAll());
    if (it->size() < 4)
        return;
    const quint32 length = qFromBigEndian<quint32>(it->constData());
    if (length > kMaxMessageBytes) {
        m_PendingMessages.erase(it);
        socket->abort();
        return;
    }
    if (quint32(it->size()) < 4 + length)
        return;
    const QString message = QString::fromUtf8(it->constData() + 4, int(length));
    // One message per connection; a connection that ends early (a start that
    // only looked whether we run) delivers nothing.
    m_PendingMessages.erase(it);
    socket->disconnectFromServer();
    emit messageAvailable(message);
}

void TavApplication::SetMainWindow(TavMainWindow *window) { m_pMainWindow = window; }

bool TavApplication::event(QEvent *event)
{
    if (event->type() == QEvent::FileOpen) {
        const QString path = static_cast<QFileOpenEvent *>(event)->file();
        if (m_pMainWindow)
            m_pMainWindow->InterpretReceivedMessage(path, false);
        else
            m_sOpenFilePath = path;
        return true;
    }
    return QApplication::event(event);
}

bool TavApplication::IsLibraryBusy()
{
    return MP_UI_GetBlockUserMode() != 0 || MP_UI_GetAnimMode() == 1 || MP_UI_GetShowPreviewGenerationMode() > 0;
}

bool TavApplication::DropWhileBusy(QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            MP_UI_SetKeyPressedMode(1);
            return true;
        }
        return false;
    // Pointer, wheel, key-release, touch, tablet, drag-and-drop, context
    // menu and shortcut input: what the user does to the program.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::Enter:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::Gesture:
    case QEvent::GestureOverride:
    case QEvent::NativeGesture:
    case QEvent::InputMethod: return true;
    default: return false;
    }
}

bool TavApplication::eventFilter(QObject *object, QEvent *event)
{
    const bool base = QApplication::eventFilter(object, event);
    if (!IsLibraryBusy())
        return base;
    return DropWhileBusy(event) ? true : base;
}

void TavApplication::SetRecoverySaver(RecoverySaver saver) { s_RecoverySaver = std::move(saver); }

bool TavApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc &e) {
        HandleFatalError(receiver, event, e.what(), true);
    } catch (const std::exception &e) {
        HandleFatalError(receiver, event, e.what(), false);
    } catch (...) {
        HandleFatalError(receiver, event, "unknown exception", false);
    }
    return false;
}

void TavApplication::HandleFatalError(QObject *receiver, QEvent *event, const char *what, bool outOfMemory)
{
    m_iFatalExitCode = EXIT_FAILURE;
    qCCritical(lcStartup, "Fatal error: %s", what ? what : "");
    std::fflush(stderr);
    if (m_bInFatalError) {
        // A second failure while the first is being reported: just end.
        QCoreApplication::exit(m_iFatalExitCode);
        return;
    }
    m_bInFatalError = true;
    // The failed operation will not finish: release the input block it set,
    // so the message box can be acknowledged.
    MP_UI_SetBlockUserMode(0);
    MP_UI_SetAnimMode(0);
    MP_UI_SetShowPreviewGenerationMode(0);

    bool saved = false;
    try {
        if (s_RecoverySaver) {
            const QString folder = m_pMainWindow ? m_pMainWindow->Parts().sAppDataPath : QString();
            saved = s_RecoverySaver(folder + "Recover" + ".torvaleProject");
        } else if (m_pMainWindow) {
            saved = m_pMainWindow->Document().SaveProjectFromFilePath(m_pMainWindow->Parts().sAppDataPath + "Recover" +
                                                                      ".torvaleProject");
        }
    } catch (...) {
        saved = false;
    }

    const QString version = tr("Client Version") + ": " + "V2.23.02756" + " (64-Bit)";
    const QString savedText = tr("Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten "
                                 "regulären Programmstart automatisch geladen.");
    QString text = version + "\r\n" + m_sOperatingSystem + "\r\n\r\n";
    QString title;
    if (outOfMemory) {
        title = tr("Speicherfehler");
        text += tr("Ein schwerwiegender Speicherfehler ist aufgetreten") + "\r\n\r\n";
        if (saved)
            text += savedText + "\r\n\r\n";
        const char *eventType = event ? typeid(*event).name() : "";
        const char *receiverType = receiver ? typeid(*receiver).name() : "";
        const QByteArray name = receiver ? receiver->objectName().toLocal8Bit() : QByteArray();
        text += QString::asprintf("Error %s sending event %s to object %s (%s)", what ? what : "", eventType,
                                  name.constData(), receiverType);
    } else {
        title = tr("Schwerwiegender Fehler");
        text += tr("Ein schwerwiegender Fehler ist aufgetreten");
        if (saved)
            text += "\r\n\r\n" + savedText + "\r\n\r\n";
    }
    // The text may end with its own line ends; the line end after it is kept.
    qCWarning(lcStartup, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);

    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok);
    box.exec();

    // The program ends with a failure code; main's teardown still runs.
    QCoreApplication::exit(m_iFatalExitCode);
}
