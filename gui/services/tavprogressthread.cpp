/*
 * Reports the progress of a long operation in a window that a delay can hold back. One object at a
 * time holds s_pInstance, and the static reporting functions reach it through that pointer.
 * Reports update categories and log under m_Mutex; they are kept in the object until
 * EnsureWindow() has built the window, and go there by queued signals afterwards. The object's own
 * thread waits out the delay in run() and then asks for the window. Quit() ends that thread, after
 * an error line only once "Fortfahren" is answered, and the destructor calls it before giving up
 * s_pInstance.
 */
#include "mp_log.h"
#include "tavprogressthread.h"

#include "MP_calc.h"
#include "tavprogresswindow.h"
#include "tavuserwait.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutexLocker>
#include <QPushButton>

#include <algorithm>
#include <iostream>

// Claimed in Init() and cleared in the destructor; an object that does not find it null never
// reports.
std::atomic<TavProgressThread *> TavProgressThread::s_pInstance{nullptr};
std::atomic<int> TavProgressThread::s_iChoice{TavProgressThread::kChoiceAlways};
std::atomic<bool> TavProgressThread::s_bHasOptions{false};
TavProgressThread::ContinueHook TavProgressThread::s_ContinueHook;
// Owns the window across operations; an object's m_pWindow only borrows it.
TavProgressWindow *TavProgressThread::s_pKeptWindow = nullptr;

namespace {

// Indexed by category id; GetCategoryWeight() gives ids from 35 on the weight 1.
const float kWeights[35] = {
    1.0f, 1.0f, 1.0f, 0.5f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, // 0-9
    1.0f, 1.0f, 0.5f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, // 10-19
    1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, // 20-29
    1.0f, 1.0f, 0.5f, 1.5f, 3.0f                                // 30-34
};

// Queued signals copy their arguments by type name, so both types must be known before the first
// such signal is emitted.
void RegisterTypes()
{
    qRegisterMetaType<SMessage>("SMessage");
    qRegisterMetaType<f32>("f32");
}

bool OnGuiThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// A progress display needs no more turns than this (GUI thread).
constexpr qint64 kTurnIntervalMs = 25;
// Started by the first turn and not restarted; g_iLastTurnMs is its reading at the end of the
// latest turn.
QElapsedTimer g_TurnClock;
qint64 g_iLastTurnMs = 0;

void NoteTurn()
{
    if (!g_TurnClock.isValid())
        g_TurnClock.start();
    g_iLastTurnMs = g_TurnClock.elapsed();
}

} // namespace

TavProgressThread::ContinueHook TavProgressThread::SetContinueHook(ContinueHook hook)
{
    ContinueHook previous = std::move(s_ContinueHook);
    s_ContinueHook = std::move(hook);
    return previous;
}

void TavProgressThread::SetOptionsSnapshot(bool hasOptionsWindow, int choice)
{
    s_bHasOptions.store(hasOptionsWindow);
    s_iChoice.store(choice);
}

// The choice counts only once an options window has been reported; until then the display is on.
bool TavProgressThread::IsProgressDisplayOff() { return s_bHasOptions.load() && s_iChoice.load() == kChoiceNever; }

float TavProgressThread::GetCategoryWeight(unsigned int id) { return id < 35 ? kWeights[id] : 1.0f; }

// Weighted mean of the opened categories, where each expected but unopened one counts as weight 1
// with no progress. With id 3 (weight 0.5) at 1.0, id 34 (weight 3) at 0.5 and 3 expected, this is
// 2.0 / 4.5, about 0.44.
float TavProgressThread::OverallProgress(const QVector<SCategory> &table, unsigned int expected)
{
    float weightSum = 0.0f;
    float weighted = 0.0f;
    for (const SCategory &c : table) {
        const float w = GetCategoryWeight(c.id);
        weightSum += w;
        weighted += w * c.progress;
    }
    for (unsigned int i = static_cast<unsigned int>(table.size()); i < expected; ++i)
        weightSum += 1.0f;
    // The lower bound avoids a division by zero when nothing is opened or expected.
    const float overall = weighted / std::max(0.001f, weightSum);
    return std::clamp(overall, 0.0f, 1.0f);
}

// Shared by successive operations; the QPointer turns null if the remembered window is destroyed.
QPointer<QWidget> &TavProgressThread::ActiveBefore()
{
    static QPointer<QWidget> window;
    return window;
}

TavProgressThread::TavProgressThread(unsigned int expectedCategories, unsigned int delayMs)
    : TavProgressThread(expectedCategories, tr("Fortschritt"), delayMs)
{
}

TavProgressThread::TavProgressThread(unsigned int expectedCategories, const QString &title, unsigned int delayMs)
    : QThread(nullptr)
{
    if (IsProgressDisplayOff()) {
        m_pWindow = nullptr;
        return;
    }
    Init(expectedCategories, title, delayMs);
}

void TavProgressThread::Init(unsigned int expectedCategories, const QString &title, unsigned int delayMs)
{
    if (IsProgressDisplayOff())
        return;
    TavProgressThread *expectedNull = nullptr;
    // The exchange succeeds only from null, so of two objects starting at once just one becomes
    // the reporting one.
    if (!s_pInstance.compare_exchange_strong(expectedNull, this))
        return; // another operation reports: this one stays inert

    m_uiExpected = expectedCategories;
    m_bCategoryLock = false;
    m_bQuit = false;
    m_bContinue = false;
    m_uiDelay = delayMs;
    // The user's choice overrides the caller's delay: a caller passing 0 still waits 500 ms under
    // kChoiceHalfSecond. Without options, or with kChoiceAlways, delayMs stands.
    if (!s_bHasOptions.load())
        m_uiDelay = delayMs;
    else if (s_iChoice.load() == kChoiceUnknown || s_iChoice.load() == kChoiceHalfSecond)
        m_uiDelay = 500;
    else if (s_iChoice.load() == kChoiceOneSecond)
        m_uiDelay = 1000;

    m_sTitle = title;
    m_PendingLines.clear();
    m_fPendingOverall = -1.0f;
    m_bTitleUpdatePending = false;
    m_bTitleHeld = false;
    m_uiHighestType = 0;
    m_LogLines.clear();
    m_sShownTitle = title;
    RegisterTypes();
    // Queued: the object's own thread asks, the GUI thread builds and shows.
    connect(this, &TavProgressThread::showWindow, this, &TavProgressThread::ShowWindowNow,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    // Built before the signals below, because EnsureWindow() is what connects repaintWindow to the
    // window.
    if (m_uiDelay == 0)
        EnsureWindow();

    if (m_uiDelay == 0) {
        emit showWindow();
        emit repaintWindow();
        TurnEventLoop();
    }
    // The object's thread only waits out the delay; without one the window
    // is already up, and the wait for "Fortfahren" needs no thread either.
    if (m_uiDelay > 0)
        start(QThread::InheritPriority);
}

TavProgressWindow *TavProgressThread::Window() { return EnsureWindow(); }

// Builds the window on the GUI thread and for the reporting object only. Elsewhere it returns
// m_pWindow as it is, which may be null, so callers must check.
TavProgressWindow *TavProgressThread::EnsureWindow()
{
    if (m_pWindow || !OnGuiThread() || IsProgressDisplayOff() || s_pInstance.load() != this)
        return m_pWindow;
    if (s_pKeptWindow != nullptr && !s_pKeptWindow->MatchesStyle()) {
        delete s_pKeptWindow;
        s_pKeptWindow = nullptr;
    }
    if (s_pKeptWindow == nullptr) {
        s_pKeptWindow = new TavProgressWindow();
        // A widget must go before the application object does.
        static bool s_bRoutineAdded = false;
        // The routine clears the flag too, so a later application object in the same process gets
        // its own clean-up.
        if (!s_bRoutineAdded) {
            s_bRoutineAdded = true;
            qAddPostRoutine([] {
                delete s_pKeptWindow;
                s_pKeptWindow = nullptr;
                s_bRoutineAdded = false;
            });
        }
    }
    TavProgressWindow *window = s_pKeptWindow;
    window->Reset(m_sTitle);
    // The window outlives this object; Qt drops these connections when the object is destroyed, so
    // the reused window does not stay tied to a finished operation.
    connect(this, &TavProgressThread::repaintWindow, window, qOverload<>(&QWidget::update), Qt::QueuedConnection);
    connect(this, &TavProgressThread::sendMessage, window, &TavProgressWindow::receiveMessage, Qt::QueuedConnection);
    connect(this, &TavProgressThread::updateWindowTitle, window, &TavProgressWindow::updateWindowTitle,
            Qt::QueuedConnection);
    connect(window->ContinueButton(), &QPushButton::clicked, this, &TavProgressThread::continueClicked,
            Qt::QueuedConnection);
    // What was reported before the window existed, in order; from now on the
    // reports reach the window through the signals.
    QMutexLocker locker(&m_Mutex);
    // The replay and the setting of m_pWindow share one lock with AddMessage(): a report from
    // another thread is either among the pending lines or sent by signal, neither lost nor shown
    // twice.
    for (const SMessage &line : m_PendingLines)
        window->receiveMessage(line, -1.0f);
    // The replayed lines carry no progress; the overall value and the highest type follow once, in
    // a message without text.
    SMessage last;
    last.type = m_uiHighestType;
    window->receiveMessage(last, m_fPendingOverall);
    if (m_bTitleUpdatePending)
        window->updateWindowTitle(m_sPendingTitleUpdate);
    m_PendingLines.clear();
    m_bTitleUpdatePending = false;
    m_pWindow = window;
    return m_pWindow;
}

void TavProgressThread::ShowWindowNow()
{
    // The request made by run() is met. Until now it made TurnDue() answer true, so a busy GUI
    // thread lets this call in at its next report.
    m_bShowRequested.store(false);
    TavProgressWindow *window = EnsureWindow();
    if (window == nullptr)
        return;
    bool needsContinue = false;
    {
        QMutexLocker locker(&m_Mutex);
        // Quit() may have asked for "Fortfahren" before there was a window. isVisibleTo() looks at
        // the button's own state even while the window is hidden, so a button already enabled is
        // left alone.
        needsContinue = m_bContinue && !window->ContinueButton()->isVisibleTo(window);
    }
    if (needsContinue)
        window->EnableContinueButton();
    // Nothing active yet: the activation an operation just before this one
    // gave back has not arrived, and it goes to the same window.
    QWidget *active = QApplication::activeWindow();
    if (active != nullptr && active != window)
        ActiveBefore() = active;
    // The window serves one operation after another: each comes up where a
    // new window would, over the program's window as it is now.
    if (window->isHidden())
        window->MoveToScreenPosition();
    window->show();
}

TavProgressThread::~TavProgressThread()
{
    if (s_pInstance.load() != this)
        return; // an inert object (or one created while reporting was off) owns nothing
    // Joins the thread first, as run() uses the members about to be destroyed. The time below is
    // taken afterwards and so leaves out any wait for "Fortfahren".
    Quit();
    const double t = MP_UI_GetActualTime();
    // The lines still queued belong to this operation's window, not to the
    // next operation's.
    DeliverQueued();
    s_pInstance.store(nullptr);
    if (m_pWindow) {
        TavProgressWindow *window = m_pWindow;
        // Hidden, not deleted: the next operation takes it over through s_pKeptWindow.
        window->hide();
        m_pWindow = nullptr;
        // The activation goes back where it was, unless the user or the
        // operation has made another window active meanwhile.
        if (OnGuiThread()) {
            QWidget *active = QApplication::activeWindow();
            QWidget *before = ActiveBefore();
            if (before && before->isVisible() && (active == nullptr || active == window))
                before->activateWindow();
        }
    }
    if (MP_UI_GetShowExecuteKernelOutput() != 0)
        qCDebug(lcTiming).noquote().nospace() << "ProgressBar->hide(): " << MP_UI_CalcTimeDifference(t) << " ms";
}

// The callers hold m_Mutex, and the pointer is good only until the next category is appended.
TavProgressThread::SCategory *TavProgressThread::GetCategory(unsigned int id)
{
    for (SCategory &c : m_Categories)
        if (c.id == id)
            return &c;
    return nullptr;
}

// Opening a category again keeps the progress it has reached.
void TavProgressThread::AddCategory(unsigned int id)
{
    if (!GetCategory(id))
        m_Categories.append(SCategory{id, 0.0f});
}

float TavProgressThread::CategoryProgress(unsigned int id)
{
    QMutexLocker lock(&m_Mutex);
    const SCategory *c = GetCategory(id);
    return c ? c->progress : -1.0f;
}

// With lock set, later calls open nothing more for this operation, so AddMessage() drops reports
// for categories that nested work tries to open.
void TavProgressThread::OpenCategory(unsigned int id, bool lock)
{
    if (IsProgressDisplayOff())
        return;
    TavProgressThread *p = s_pInstance.load();
    if (!p)
        return;
    QMutexLocker locker(&p->m_Mutex);
    if (p->m_bCategoryLock)
        return;
    p->AddCategory(id);
    p->m_bCategoryLock = lock;
}

void TavProgressThread::AddMessage(const SMessage &message)
{
    if (IsProgressDisplayOff())
        return;
    TavProgressThread *p = s_pInstance.load();
    if (!p)
        return;
    float overall = 0.0f;
    bool toWindow = false;
    {
        QMutexLocker locker(&p->m_Mutex);
        SCategory *c = p->GetCategory(message.category);
        if (!c)
            return; // a category the operation never opened
        // Progress never runs backwards: at 0.6 a report of 0.4 changes nothing, and a negative
        // value means the message carries no progress.
        if (message.progress >= 0.0f && message.progress >= c->progress)
            c->progress = message.progress;
        overall = OverallProgress(p->m_Categories, p->m_uiExpected);
        // A type above 1 is an error and makes Quit() ask for "Fortfahren", even if harmless lines
        // follow.
        p->m_uiHighestType = std::max(p->m_uiHighestType, message.type);
        if (!message.text.isEmpty())
            p->m_LogLines.append(message.text);
        toWindow = p->m_pWindow != nullptr;
        if (!toWindow) {
            if (!message.text.isEmpty())
                p->m_PendingLines.append(message);
            if (overall > 0.0f)
                p->m_fPendingOverall = overall;
        }
    }
    if (toWindow) {
        emit p->sendMessage(message, overall);
        emit p->repaintWindow();
    }
    // The GUI thread must run its event loop for the queued signals to reach the window. User
    // input is left waiting meanwhile, so a click cannot start something else in the middle of the
    // operation.
    if (!OnGuiThread())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    else if (p->TurnDue(message.type > 1 && !message.text.isEmpty()))
        p->TurnEventLoop();
}

// Limits the turns so that frequent reports do not slow the operation: after a turn at 100 ms, a
// report at 110 ms gets none and one at 125 ms does. Error lines, a pending show request and the
// very first report do not wait.
bool TavProgressThread::TurnDue(bool errorLine)
{
    if (errorLine || m_bShowRequested.load() || !g_TurnClock.isValid())
        return true;
    return g_TurnClock.elapsed() - g_iLastTurnMs >= kTurnIntervalMs;
}

void TavProgressThread::TurnEventLoop()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Noted after the events are handled, so a slow turn is not followed at once by another.
    NoteTurn();
}

// Delivers only the queued signal calls to the window, without running other events. Qt requires
// this on the receiver's own thread.
void TavProgressThread::DeliverQueued()
{
    if (m_pWindow != nullptr && OnGuiThread())
        QCoreApplication::sendPostedEvents(m_pWindow, QEvent::MetaCall);
}

void TavProgressThread::AddMessage(unsigned int category, const QString &text, unsigned int type, float progress)
{
    SMessage m;
    m.category = category;
    m.text = text;
    m.type = type;
    m.progress = progress;
    AddMessage(m);
}

void TavProgressThread::AddMessage(unsigned int category, float progress)
{
    AddMessage(category, QString(), 0, progress);
}

void TavProgressThread::AddMessage(unsigned int category, const QString &text, unsigned int type)
{
    AddMessage(category, text, type, -1.0f);
}

void TavProgressThread::SetTitle(const QString &title) { SetTitleOfActive(title, false); }

void TavProgressThread::HoldTitle(const QString &title) { SetTitleOfActive(title, true); }

// The first held title wins: later calls, holding or not, are ignored until the operation ends.
// m_sShownTitle joins both parts, "Fortschritt" and "Export" giving "Fortschritt Export", while
// the window is sent only the second.
void TavProgressThread::SetTitleOfActive(const QString &title, bool hold)
{
    if (IsProgressDisplayOff())
        return;
    if (TavProgressThread *p = s_pInstance.load()) {
        {
            QMutexLocker locker(&p->m_Mutex);
            if (p->m_bTitleHeld)
                return;
            p->m_bTitleHeld = hold;
            p->m_sShownTitle = p->m_sTitle + " " + title;
            if (p->m_pWindow == nullptr) {
                p->m_sPendingTitleUpdate = title;
                p->m_bTitleUpdatePending = true;
                return;
            }
        }
        emit p->updateWindowTitle(title);
        emit p->repaintWindow();
    }
}

// Ends the reporting early, but the object keeps s_pInstance until it is destroyed.
void TavProgressThread::ForcedQuit()
{
    if (IsProgressDisplayOff())
        return;
    if (TavProgressThread *p = s_pInstance.load())
        p->Quit();
}

// May run twice, from ForcedQuit() and then from the destructor. m_bQuit keeps the second call
// from asking about the same error again.
void TavProgressThread::Quit()
{
    if (s_pInstance.load() != this)
        return;
    bool waitForContinue = false;
    bool error = false;
    {
        QMutexLocker locker(&m_Mutex);
        error = m_uiHighestType > 1 && !m_bQuit;
    }
    // An error line waits for "Fortfahren": the window is needed now. Off
    // the GUI thread it is built when the object's thread asks to show it.
    TavProgressWindow *window = error ? EnsureWindow() : nullptr;
    // Every line reported comes before the notice that asks to continue.
    if (window)
        DeliverQueued();
    {
        QMutexLocker locker(&m_Mutex);
        // Both flags change under one lock. If run() saw m_bQuit without m_bContinue, it would
        // take the operation as finished and never ask for the window that has to show the error.
        m_bQuit = true;
        if (error) {
            if (window)
                window->EnableContinueButton();
            m_bContinue = true;
        }
        waitForContinue = m_bContinue;
        m_WaitCondition.wakeAll();
    }
    if (waitForContinue && ContinueAnsweredWithoutWaiting()) {
        continueClicked();
        waitForContinue = false;
    }
    // The click on the button comes in through this thread's event loop, so the wait is cut into
    // 50 ms pieces with all events, user input included, handled in between.
    if (waitForContinue && OnGuiThread()) {
        for (;;) {
            {
                QMutexLocker locker(&m_Mutex);
                if (!m_bContinue)
                    break;
                m_WaitCondition.wait(&m_Mutex, 50);
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
    } else if (waitForContinue) {
        // Another thread can simply sleep; wait() releases the mutex meanwhile, so
        // continueClicked() can clear the flag.
        QMutexLocker locker(&m_Mutex);
        while (m_bContinue)
            m_WaitCondition.wait(&m_Mutex, 250);
    }
    // Returns at once if the thread was never started, as with a delay of 0.
    wait();
}

bool TavProgressThread::ContinueAnsweredWithoutWaiting()
{
    QString title;
    QString log;
    {
        QMutexLocker locker(&m_Mutex);
        title = m_sShownTitle;
        log = m_LogLines.join('\n');
    }
    // Outside the lock: a hook may report, or look at the window.
    if (s_ContinueHook)
        return s_ContinueHook(title, log);
    return TavUserWait::EndUnanswered(QStringLiteral("Fortfahren: ") + title, log);
}

// Reached by the button's click, or directly from Quit() when the answer comes without waiting.
void TavProgressThread::continueClicked()
{
    QMutexLocker locker(&m_Mutex);
    m_bContinue = false;
    m_WaitCondition.wakeAll();
}

// Reads both flags together, so the caller must hold m_Mutex.
bool TavProgressThread::QuitWithoutContinue() { return m_bQuit && !m_bContinue; }

void TavProgressThread::run()
{
    if (s_pInstance.load() != this)
        return;
    {
        QMutexLocker locker(&m_Mutex);
        if (QuitWithoutContinue())
            return;
        // If Quit() came first, its wakeAll() is already past, and waiting here would last the
        // whole delay for nothing. An error within the delay wakes this wait early and the window
        // is asked for at once.
        if (!m_bQuit)
            m_WaitCondition.wait(&m_Mutex, m_uiDelay);
        if (QuitWithoutContinue())
            return; // ended within the delay: the window is never shown
    }
    // The delay has passed: the GUI thread builds the window if it has none
    // yet, and shows it.
    m_bShowRequested.store(true);
    emit showWindow();
    for (;;) {
        QMutexLocker locker(&m_Mutex);
        if (m_bQuit)
            break;
        m_WaitCondition.wait(&m_Mutex, 250);
    }
    // After an error the thread stays until "Fortfahren" is answered; only then can the wait() in
    // Quit() return.
    for (;;) {
        QMutexLocker locker(&m_Mutex);
        if (!m_bContinue)
            break;
        m_WaitCondition.wait(&m_Mutex, 250);
    }
}

// Entry point with C linkage. The global progress is stored even when the display is off.
extern "C" void TavProgress_AddLibraryMessage(int category, float progress)
{
    MP_UI_SetGlobalCalculationProgress(progress);
    // A negative category must stop here, as the cast below would turn -1 into a huge id.
    if (TavProgressThread::IsProgressDisplayOff() || category < 0)
        return;
    TavProgressThread::AddMessage(static_cast<unsigned int>(category), progress);
}
