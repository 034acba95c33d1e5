// Input blocking while the library is busy, and the private folder of the
// single-instance channel.
#include "MP_calc.h"
#include "app_test_util.h"
#include "tavapplication.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The application object's rule, installed on the test's application.
class BusyRule : public QObject {
public:
    // Returning true ends delivery before the target sees the event. The && matters: DropWhileBusy
    // is consulted only while the library is busy, so an idle Escape passes without being asked
    // about.
    bool eventFilter(QObject *, QEvent *e) override
    {
        return TavApplication::IsLibraryBusy() && TavApplication::DropWhileBusy(e);
    }
};

// The mode flags outlive a single test, so they are reset before and after each one. The
// key-pressed mode is reset too, because an Escape sent while busy leaves it at 1.
void ClearBusy()
{
    MP_UI_SetBlockUserMode(0);
    MP_UI_SetAnimMode(0);
    MP_UI_SetShowPreviewGenerationMode(0);
    MP_UI_SetKeyPressedMode(0);
}

// A filter installed on the application object sees events for the other objects of its thread
// too, so the test targets need no filter of their own.
class BusyFilterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ClearBusy();
        qApp->installEventFilter(&rule);
    }
    void TearDown() override
    {
        qApp->removeEventFilter(&rule);
        ClearBusy();
    }
    BusyRule rule;
};

// The event is built by a function because each delivery needs a fresh one. The caller owns the
// returned pointer.
struct EventCase {
    const char *name;
    std::function<QEvent *()> make;
    bool deliveredWhileBusy;
};

// Keyboard input is not treated uniformly: while busy, the press of A is delivered, but its
// release and the press of Escape are dropped.
std::vector<EventCase> EventCases()
{
    const QPointF p(5, 5);
    return {
        {"mouse press",
         [p] {
             return new QMouseEvent(QEvent::MouseButtonPress, p, p, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
         },
         false},
        {"mouse release",
         [p] {
             return new QMouseEvent(QEvent::MouseButtonRelease, p, p, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
         },
         false},
        {"double click",
         [p] {
             return new QMouseEvent(QEvent::MouseButtonDblClick, p, p, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
         },
         false},
        {"mouse move",
         [p] { return new QMouseEvent(QEvent::MouseMove, p, p, Qt::NoButton, Qt::NoButton, Qt::NoModifier); }, false},
        {"wheel",
         [p] {
             // The angle delta counts eighths of a degree, so 120 is 15 degrees, one notch of a
             // common wheel. The pixel delta is left empty.
             return new QWheelEvent(p, p, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                                    false);
         },
         false},
        {"key release", [] { return new QKeyEvent(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier); }, false},
        {"escape", [] { return new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier); }, false},
        {"key A", [] { return new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"); }, true},
        {"paint", [] { return new QPaintEvent(QRect(0, 0, 4, 4)); }, true},
        {"resize", [] { return new QResizeEvent(QSize(4, 4), QSize(2, 2)); }, true},
        {"move", [] { return new QMoveEvent(QPoint(1, 1), QPoint(0, 0)); }, true},
        {"close", [] { return new QEvent(QEvent::Close); }, true},
        {"leave", [] { return new QEvent(QEvent::Leave); }, true},
        {"timer", [] { return new QTimerEvent(12345); }, true},
        {"focus in", [] { return new QFocusEvent(QEvent::FocusIn); }, true},
    };
}

} // namespace

TEST_F(BusyFilterTest, WhileBusyOnlyUserInputIsDropped)
{
    // Each of the three busy states blocks the same way.
    const std::vector<std::function<void()>> busyStates = {
        [] { MP_UI_SetBlockUserMode(1); },
        [] { MP_UI_SetAnimMode(1); },
        [] { MP_UI_SetShowPreviewGenerationMode(2); },
    };
    for (size_t s = 0; s < busyStates.size(); ++s) {
        for (const EventCase &c : EventCases()) {
            // Clearing first leaves exactly one flag set. Otherwise the block flag from state 0
            // would still be on in states 1 and 2 and hide a flag that has no effect.
            ClearBusy();
            busyStates[s]();
            Recorder target;
            std::unique_ptr<QEvent> e(c.make());
            const QEvent::Type type = e->type();
            // sendEvent delivers synchronously, through the application's filters, and does not
            // take ownership, so the unique_ptr may delete the event. postEvent would take it over
            // and delete it a second time.
            QCoreApplication::sendEvent(&target, e.get());
            EXPECT_EQ(target.saw(type), c.deliveredWhileBusy) << c.name << " in busy state " << s;
        }
    }
}

TEST_F(BusyFilterTest, WhenIdleEverythingPasses)
{
    MP_UI_SetAnimMode(2); // only an animation flag of 1 counts as busy
    for (const EventCase &c : EventCases()) {
        Recorder target;
        std::unique_ptr<QEvent> e(c.make());
        const QEvent::Type type = e->type();
        QCoreApplication::sendEvent(&target, e.get());
        EXPECT_TRUE(target.saw(type)) << c.name;
    }
    // The list includes an Escape press. Sent while idle it reaches its target and leaves no
    // record.
    EXPECT_EQ(MP_UI_GetKeyPressedMode(), 0);
}

// The dropped key is not lost: the target never sees the press, yet the key-pressed mode goes from
// the 0 set in SetUp to 1.
TEST_F(BusyFilterTest, EscapeIsRecordedWhileBusy)
{
    MP_UI_SetBlockUserMode(1);
    Recorder target;
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &esc);
    EXPECT_EQ(MP_UI_GetKeyPressedMode(), 1);
    EXPECT_FALSE(target.saw(QEvent::KeyPress));
}

TEST_F(BusyFilterTest, TimersQueuedSignalsAndDeferredDeletesSurviveABusyPeriod)
{
    MP_UI_SetBlockUserMode(1);
    bool timerFired = false, queuedCalled = false;
    QTimer::singleShot(10, qApp, [&] { timerFired = true; });
    QMetaObject::invokeMethod(
        qApp, [&] { queuedCalled = true; }, Qt::QueuedConnection);
    QPointer<QObject> doomed = new QObject;
    // deleteLater only posts an event, so a filter that swallowed it would leak the object. The
    // QPointer turns null once the object is really destroyed.
    doomed->deleteLater();
    // A signal across a queued connection, as the progress messages travel.
    QTimer source;
    source.setSingleShot(true);
    bool slotRan = false;
    QObject receiver;
    QObject::connect(
        &source, &QTimer::timeout, &receiver, [&] { slotRan = true; }, Qt::QueuedConnection);
    source.start(5);

    // The lambdas write to locals by reference. The timers are due after 10 and 5 ms, so 3000 ms
    // is only the limit for a failing run.
    EXPECT_TRUE(WaitFor([&] { return timerFired && queuedCalled && slotRan; }, 3000));
    // Plain event processing may leave deferred deletes waiting for an outer event loop, so they
    // are sent explicitly by type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(doomed.isNull());
    // The flag is still set, which shows that the deliveries happened during the busy period and
    // not after it.
    EXPECT_EQ(MP_UI_GetBlockUserMode(), 1);
}

// ---------------------------------------------------------------------------
// The folder of the single-instance channel must be private to the user.

namespace {

// Points XDG_RUNTIME_DIR at a temporary folder. The variable belongs to the whole process, so the
// old value is put back afterwards.
class RuntimeFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_saved = qgetenv("XDG_RUNTIME_DIR");
        ASSERT_EQ(chmod(QFile::encodeName(m_runtime.path()).constData(), 0700), 0);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    }
    void TearDown() override
    {
        // A null array means the variable was not set at all, which differs from set but empty, so
        // it is removed again instead of being set to an empty value.
        if (m_saved.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", m_saved);
    }
    QByteArray channelFolder() const { return QFile::encodeName(m_runtime.path() + "/quorvels"); }

    QTemporaryDir m_runtime;
    QByteArray m_saved;
};

} // namespace

TEST_F(RuntimeFolderTest, CreatesAClosedFolderInTheRuntimeFolder)
{
    EXPECT_EQ(TavApplication::SingleInstanceFolder(), m_runtime.path() + "/quorvels");
    struct stat st;
    // lstat describes the entry itself, where stat would follow a link and report its target.
    ASSERT_EQ(lstat(channelFolder().constData(), &st), 0);
    // The mask strips the file type bits and keeps the permissions: 0700 gives the owner full
    // access and everyone else none.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, getuid());
    // A second call accepts the folder it made.
    EXPECT_EQ(TavApplication::SingleInstanceFolder(), m_runtime.path() + "/quorvels");
}

TEST_F(RuntimeFolderTest, RefusesAFolderOthersCanEnterOrALink)
{
    ASSERT_EQ(mkdir(channelFolder().constData(), 0700), 0);
    // chmod is not subject to the umask, so the mode is exactly 0755, which lets group and others
    // list and enter the folder. An empty path is the refusal.
    ASSERT_EQ(chmod(channelFolder().constData(), 0755), 0);
    EXPECT_TRUE(TavApplication::SingleInstanceFolder().isEmpty());

    // rmdir succeeds only on an empty folder, so this also checks that the refused call left
    // nothing inside.
    ASSERT_EQ(rmdir(channelFolder().constData()), 0);
    QTemporaryDir elsewhere;
    // The link's target is itself private and owned by the user, so the refusal can only come from
    // the entry being a link.
    ASSERT_EQ(chmod(QFile::encodeName(elsewhere.path()).constData(), 0700), 0);
    ASSERT_EQ(symlink(QFile::encodeName(elsewhere.path()).constData(), channelFolder().constData()), 0);
    EXPECT_TRUE(TavApplication::SingleInstanceFolder().isEmpty());
}

TEST_F(RuntimeFolderTest, OpenRuntimeFolderIsNotUsed)
{
    // With 0777 on the parent, other users could rename or replace the channel folder, however
    // strict its own mode is.
    ASSERT_EQ(chmod(QFile::encodeName(m_runtime.path()).constData(), 0777), 0);
    const QString folder = TavApplication::SingleInstanceFolder();
    // Only the location is checked: an empty result and a folder elsewhere both pass.
    EXPECT_FALSE(folder.startsWith(m_runtime.path())) << folder.toStdString();
    chmod(QFile::encodeName(m_runtime.path()).constData(), 0700);
}
