#pragma once
// TavApplication: the program's application object. Takes file-open events,
// drops user input while the image library is busy, ends the program with a
// message (after saving a recovery project) when an event handler throws,
// and keeps the single-instance channel through which a later start hands
// its command line to the running program.
#include <QApplication>
#include <QByteArray>
#include <QHash>
#include <QPointer>
#include <QString>

#include <functional>

class QLocalServer;
class TavMainWindow;
class QLocalSocket;

class TavApplication : public QApplication {
    Q_OBJECT
public:
    TavApplication(int &argc, char **argv, const QString &appId);
    ~TavApplication() override;

    bool isRunning();
    // How long a connection to the single-instance channel may stay without
    // delivering its message before it is closed (10 s by default).
    static void SetIdleConnectionTimeout(int milliseconds);
    bool sendMessage(const QString &message);
    // The display this program shows its window on ("DISPLAY" under X11,
    // "WAYLAND_DISPLAY" under Wayland, else the platform's name).
    static QString DisplayName();
    // The display of the running program, as it noted beside its channel
    // (empty when unknown).
    QString RunningDisplay() const;

    // The library is calculating, animating or generating previews.
    static bool IsLibraryBusy();
    // The input rule while the library is busy: true drops the event. Only
    // user input is dropped (Escape is recorded first); timers, queued
    // signals, socket notifications and window housekeeping always pass.
    static bool DropWhileBusy(QEvent *event);

    // The program's main window: a file-open event goes to it, and the crash
    // handler saves its document into its application data folder. Until
    // one is set (or after it is gone) a file-open event is kept for later.
    void SetMainWindow(TavMainWindow *window);

    // Where the crash handler saves the recovery project. Without a saver
    // the main window saves it (when one exists and has something to save).
    using RecoverySaver = std::function<bool(const QString &path)>;
    static void SetRecoverySaver(RecoverySaver saver);

    // The folder of the single-instance socket: private to this user
    // (owned by the user, no access for group or others). Empty when no
    // such folder can be had.
    static QString SingleInstanceFolder();

    // Set once an event handler has thrown; main then ends with this code.
    bool HasFatalError() const { return m_iFatalExitCode != 0; }
    int FatalExitCode() const { return m_iFatalExitCode; }

    QString m_sOpenFilePath;
    bool m_bIsRunning = false;
    QString m_sOperatingSystem;

signals:
    void messageAvailable(QString message);

public slots:
    void checkForMessage();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *object, QEvent *event) override;
    bool notify(QObject *receiver, QEvent *event) override;

private:
    QPointer<TavMainWindow> m_pMainWindow;

    void SetupSingleInstance(const QString &appId);
    void ReadFromClient(QLocalSocket *socket);
    void HandleFatalError(QObject *receiver, QEvent *event, const char *what, bool outOfMemory);

    QLocalServer *m_pServer = nullptr;
    QString m_sServerPath;
    int m_iLockFd = -1; // held while this is the running program
    QHash<QLocalSocket *, QByteArray> m_PendingMessages;
    int m_iFatalExitCode = 0;
    bool m_bInFatalError = false;

    static RecoverySaver s_RecoverySaver;
};
