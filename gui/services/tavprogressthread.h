// Progress reporting of long operations. An operation creates one object for
// its duration (normally on the stack), announces how many categories it will
// open, and reports fractions and log lines through the static functions,
// which may be called from any thread. The object combines the categories'
// fractions by fixed weights, shows the progress window after the delay the
// options choose, lets the GUI thread process pending non-input events while
// it reports, and waits for "Fortfahren" at the end when an error line was
// shown. With a delay, the object's own thread waits it out and asks the
// window to show itself (without one the window is up at once and no thread
// runs); no widget is touched outside the GUI thread. With a delay the window is built
// only when it is wanted (the delay has passed, an error needs "Fortfahren",
// or a caller asks for it): most operations end within the delay, and a live
// preview should not pay for a window it never shows. The lines reported
// before it exists are kept and written into it when it is built. The window
// itself is built once and kept hidden between operations; each operation
// takes it empty, under its own title. On the GUI thread a report turns the
// event loop only as often as a progress display needs (about every 25 ms),
// and at once for an error line or a window waiting to be shown; the end of
// an operation hands every queued line to the window before it is hidden.
#ifndef TAVPROGRESSTHREAD_H
#define TAVPROGRESSTHREAD_H

#include "smessage.h"

#include <QMutex>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVector>
#include <QWaitCondition>

#include <atomic>
#include <functional>

class TavProgressWindow;

class TavProgressThread : public QThread {
    Q_OBJECT
public:
    struct SCategory {
        unsigned int id;
        float progress;
    };

    // The options' progress-bar choice, snapshotted on the GUI thread when
    // the options window changes it (worker threads never read the widget).
    enum EProgressChoice {
        kChoiceUnknown = -1, // the options window has no choice: 500 ms
        kChoiceNever = 0,    // "ProgressBar Nie": reporting is off
        kChoiceHalfSecond = 1,
        kChoiceOneSecond = 2,
        kChoiceAlways = 3 // "ProgressBar Immer": the caller's delay
    };
    // hasOptionsWindow false: no options window yet (reporting on, caller's delay).
    static void SetOptionsSnapshot(bool hasOptionsWindow, int choice);
    static bool IsProgressDisplayOff();

    TavProgressThread(unsigned int expectedCategories, unsigned int delayMs);
    TavProgressThread(unsigned int expectedCategories, const QString &title, unsigned int delayMs);
    ~TavProgressThread() override;

    void Init(unsigned int expectedCategories, const QString &title, unsigned int delayMs);

    static void OpenCategory(unsigned int id, bool lock);
    static void AddMessage(const SMessage &message);
    static void AddMessage(unsigned int category, const QString &text, unsigned int type, float progress);
    static void AddMessage(unsigned int category, float progress);
    static void AddMessage(unsigned int category, const QString &text, unsigned int type);
    static void SetTitle(const QString &title);
    // Sets the title as SetTitle does and keeps it for the rest of the active
    // operation: a job that runs other work inside itself (a save or the 1:1
    // view re-running the merge and the filter stack) stays named after
    // itself, whatever the inner work would title the window. Ignored, like
    // SetTitle, while an outer job holds its own title.
    static void HoldTitle(const QString &title);
    static void ForcedQuit();
    static float GetCategoryWeight(unsigned int id);

    // Overall fraction of a category table (opening order), in single
    // precision: weighted mean where every expected but unopened category
    // counts with weight 1 and fraction 0; clamped to 0..1.
    static float OverallProgress(const QVector<SCategory> &table, unsigned int expected);

    // The wait for "Fortfahren" after an error line, answered without the
    // button: a test that expects the wait installs a hook, which gets the
    // window's title and the log's lines. True continues at once; false
    // waits for the button as for the user. Without a hook the wait goes to
    // TavUserWait before it starts. Returns the previous hook.
    using ContinueHook = std::function<bool(const QString &title, const QString &log)>;
    static ContinueHook SetContinueHook(ContinueHook hook);

    SCategory *GetCategory(unsigned int id);
    void AddCategory(unsigned int id);
    void Quit();

    // The active object, or null; and its window (tests look at both). On
    // the GUI thread the active object builds its window when asked for it;
    // elsewhere, and for an inert object, the window made so far (or null).
    static TavProgressThread *Instance() { return s_pInstance.load(); }
    TavProgressWindow *Window();
    float CategoryProgress(unsigned int id);
    // The show delay after the options' override.
    unsigned int ShowDelay() const { return m_uiDelay; }

signals:
    void showWindow();
    void repaintWindow();
    void sendMessage(SMessage message, f32 overallProgress);
    void updateWindowTitle(QString title);

public slots:
    void continueClicked();

protected:
    void run() override;

private slots:
    void ShowWindowNow();

private:
    static void SetTitleOfActive(const QString &title, bool hold);
    bool QuitWithoutContinue();
    // Asks the continue hook (or TavUserWait) whether the wait for
    // "Fortfahren" ends without the button.
    bool ContinueAnsweredWithoutWaiting();
    // Takes the kept window on the GUI thread (once per operation; built
    // first if there is none) and writes the lines kept so far into it;
    // null off the GUI thread or for an inert object.
    TavProgressWindow *EnsureWindow();
    // On the GUI thread: whether a report turns the event loop now.
    bool TurnDue(bool errorLine);
    void TurnEventLoop();
    // On the GUI thread: the lines and titles queued to the window, now.
    void DeliverQueued();

    QVector<SCategory> m_Categories;
    unsigned int m_uiExpected = 0;
    bool m_bCategoryLock = false;
    QMutex m_Mutex;
    bool m_bQuit = false;
    bool m_bContinue = false;
    unsigned int m_uiDelay = 0;
    QWaitCondition m_WaitCondition;
    TavProgressWindow *m_pWindow = nullptr;
    // The window that was active when the progress window came up (GUI
    // thread only): it is active again once the progress window goes, or its
    // menu shortcuts would wait for a click into it.
    static QPointer<QWidget> &ActiveBefore();
    // The object's thread asked the GUI thread to show the window.
    std::atomic<bool> m_bShowRequested{false};
    // Until the window exists (under m_Mutex): its title, the lines with
    // text, the last overall fraction, and a title update.
    QString m_sTitle;
    QVector<SMessage> m_PendingLines;
    f32 m_fPendingOverall = -1.0f;
    QString m_sPendingTitleUpdate;
    bool m_bTitleUpdatePending = false;
    // The title is held by the job (under m_Mutex): SetTitle changes nothing.
    bool m_bTitleHeld = false;
    // The most severe message kind reported (under m_Mutex).
    unsigned int m_uiHighestType = 0;
    // Every line with text and the latest title update (under m_Mutex): what
    // the window shows, readable on any thread for the continue hook.
    QStringList m_LogLines;
    QString m_sShownTitle;

    static std::atomic<TavProgressThread *> s_pInstance;
    // The one window, kept between operations (GUI thread only).
    static TavProgressWindow *s_pKeptWindow;
    static std::atomic<int> s_iChoice;
    static std::atomic<bool> s_bHasOptions;
    static ContinueHook s_ContinueHook;
};

// The library's progress entry: stores the fraction in the library, then
// reports it under the category (negative categories only store).
extern "C" void TavProgress_AddLibraryMessage(int category, float progress);

#endif
