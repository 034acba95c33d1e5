// Input blocking while the library is busy, and the application-wide input
// capture of the position picker.
#include "MP_calc.h"
#include "app_test_util.h"
#include "globalstate/globalstate.h"
#include "tavapplication.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QTimer>
#include <QWheelEvent>

#include <memory>
#include <vector>

namespace {

// Logs the type of each event that reaches the object. Filters on the application run before
// event(), so a type missing from seen was dropped by a filter.
class Recorder : public QObject
{
public:
    bool event(QEvent* e) override
    {
        seen.push_back(e->type());
        return QObject::event(e);
    }
    bool saw(QEvent::Type t) const { return std::find(seen.begin(), seen.end(), t) != seen.end(); }
    std::vector<QEvent::Type> seen;
};

// The application object's rule, installed on the test's application.
class BusyRule : public QObject
{
public:
    // The state is tested first, so DropWhileBusy, which also records Escape, runs only during a
    // busy period.
    bool eventFilter(QObject*, QEvent* e) override
    {
        return TavApplication::IsLibraryBusy() && TavApplication::DropWhileBusy(e);
    }
};

// Resets the flags that these tests set in the library. They outlive a test, so a value left
// behind would change the next one's outcome.
void ClearBusy()
{
    MP_UI_SetBlockUserMode(0);
    MP_UI_SetAnimMode(0);
    MP_UI_SetShowPreviewGenerationMode(0);
    MP_UI_SetKeyPressedMode(0);
}

// Installs the rule on the shared application for one test at a time. Flags are cleared on both
// sides, so no busy state passes from one test to another.
class BusyFilterTest : public ::testing::Test
{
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

// One row of the table: make builds a new event on each call, and the caller owns it.
struct EventCase {
    const char* name;
    std::function<QEvent*()> make;
    bool deliveredWhileBusy;
};

// Pointer input, key releases and Escape are expected to be dropped; other key presses and the
// remaining events are expected to arrive. A press of A therefore passes while its release does
// not.
std::vector<EventCase> EventCases()
{
    // Captured by value, because the lambdas are called after this function has returned.
    const QPointF p(5, 5);
    return {
        {"mouse press", [p] { return new QMouseEvent(QEvent::MouseButtonPress, p, p, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier); }, false},
        {"mouse release", [p] { return new QMouseEvent(QEvent::MouseButtonRelease, p, p, Qt::LeftButton, Qt::NoButton, Qt::NoModifier); }, false},
        {"double click", [p] { return new QMouseEvent(QEvent::MouseButtonDblClick, p, p, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier); }, false},
        {"mouse move", [p] { return new QMouseEvent(QEvent::MouseMove, p, p, Qt::NoButton, Qt::NoButton, Qt::NoModifier); }, false},
        {"wheel", [p] { return new QWheelEvent(p, p, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false); }, false},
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
        for (const EventCase& c : EventCases()) {
            // Clearing first leaves a single busy flag active, so each state has to block on its
            // own.
            ClearBusy();
            busyStates[s]();
            // A new recorder per event matters because Escape and A share the type KeyPress: an
            // old entry would hide a wrong result.
            Recorder target;
            std::unique_ptr<QEvent> e(c.make());
            const QEvent::Type type = e->type();
            // sendEvent delivers synchronously through the application's filters and does not take
            // ownership, so the unique_ptr frees the event.
            QCoreApplication::sendEvent(&target, e.get());
            EXPECT_EQ(target.saw(type), c.deliveredWhileBusy) << c.name << " in busy state " << s;
        }
    }
}

TEST_F(BusyFilterTest, WhenIdleEverythingPasses)
{
    MP_UI_SetAnimMode(2); // only an animation flag of 1 counts as busy
    for (const EventCase& c : EventCases()) {
        Recorder target;
        std::unique_ptr<QEvent> e(c.make());
        const QEvent::Type type = e->type();
        QCoreApplication::sendEvent(&target, e.get());
        EXPECT_TRUE(target.saw(type)) << c.name;
    }
    // The table includes Escape, so this also shows that an idle Escape leaves no record.
    EXPECT_EQ(MP_UI_GetKeyPressedMode(), 0);
}

TEST_F(BusyFilterTest, EscapeIsRecordedWhileBusy)
{
    MP_UI_SetBlockUserMode(1);
    Recorder target;
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &esc);
    // Escape has two effects while busy: the library's key flag is set, and the key press stays
    // away from the target.
    EXPECT_EQ(MP_UI_GetKeyPressedMode(), 1);
    EXPECT_FALSE(target.saw(QEvent::KeyPress));
}

// The filter sits on the whole application, so it also sees timer events, queued calls and
// deferred deletions; losing one of them would leave a flag unset or the object alive.
TEST_F(BusyFilterTest, TimersQueuedSignalsAndDeferredDeletesSurviveABusyPeriod)
{
    MP_UI_SetBlockUserMode(1);
    bool timerFired = false, queuedCalled = false;
    QTimer::singleShot(10, qApp, [&] { timerFired = true; });
    QMetaObject::invokeMethod(qApp, [&] { queuedCalled = true; }, Qt::QueuedConnection);
    QPointer<QObject> doomed = new QObject;
    doomed->deleteLater();
    // A signal across a queued connection, as the progress messages travel.
    QTimer source;
    source.setSingleShot(true);
    bool slotRan = false;
    QObject receiver;
    QObject::connect(&source, &QTimer::timeout, &receiver, [&] { slotRan = true; }, Qt::QueuedConnection);
    source.start(5);

    EXPECT_TRUE(WaitFor([&] { return timerFired && queuedCalled && slotRan; }, 3000));
    // Requesting this type by name delivers the pending deletion here instead of waiting for
    // control to return to an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(doomed.isNull());
    EXPECT_EQ(MP_UI_GetBlockUserMode(), 1);
}

// ---------------------------------------------------------------------------
// Input capture

namespace {

// Test receiver that logs its calls. Returning true from eventFilter ends the capture, which
// happens when the event type equals endOn; the default None matches none of the events sent here.
struct FakeReceiver : IGlobalStateReceiver {
    void eventActivate() override { ++activated; }
    void eventDeactivate() override
    {
        ++deactivated;
        // Taken at the moment of the call, to prove the order: true if the target has logged
        // nothing yet, or if no target is set.
        deactivatedBeforeTargetSaw = !target || target->seen.empty();
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        filtered.push_back(e->type());
        return endOn == e->type();
    }
    int activated = 0, deactivated = 0;
    std::vector<QEvent::Type> filtered;
    QEvent::Type endOn = QEvent::None;
    Recorder* target = nullptr;
    bool deactivatedBeforeTargetSaw = false;
};

void SendMouse(QObject* to, QEvent::Type type)
{
    const QPointF p(3, 3);
    QMouseEvent e(type, p, p, Qt::LeftButton, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(to, &e);
}

} // namespace

TEST(GlobalStateTest, CaptureSwallowsButtonsAndPassesMoves)
{
    Recorder target;
    FakeReceiver receiver;
    receiver.target = &target;
    CGlobalState::Activate(&receiver);
    EXPECT_EQ(receiver.activated, 1);

    SendMouse(&target, QEvent::MouseMove);
    SendMouse(&target, QEvent::MouseButtonPress);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &key);

    EXPECT_TRUE(target.saw(QEvent::MouseMove));
    EXPECT_FALSE(target.saw(QEvent::MouseButtonPress));
    EXPECT_FALSE(target.saw(QEvent::KeyPress));
    // The move is absent: it goes to the target without being offered to the receiver.
    EXPECT_EQ(receiver.filtered, (std::vector<QEvent::Type>{QEvent::MouseButtonPress, QEvent::KeyPress}));
    EXPECT_TRUE(CGlobalState::Instance()->IsCapturing());
    CGlobalState::DeleteInstance();
    // Deleting the instance during a capture does not notify the receiver.
    EXPECT_EQ(receiver.deactivated, 0);
}

TEST(GlobalStateTest, ReceiverEndingTheCaptureLetsThatEventThrough)
{
    Recorder target;
    FakeReceiver receiver;
    receiver.endOn = QEvent::MouseButtonRelease;
    CGlobalState::Activate(&receiver);
    receiver.target = &target;
    SendMouse(&target, QEvent::MouseButtonRelease);
    // The event that ends the capture is both shown to the receiver and delivered, and the
    // receiver is deactivated first.
    EXPECT_TRUE(target.saw(QEvent::MouseButtonRelease));
    EXPECT_EQ(receiver.deactivated, 1);
    EXPECT_TRUE(receiver.deactivatedBeforeTargetSaw);
    // Idle now: later presses are not captured, and the object stays.
    SendMouse(&target, QEvent::MouseButtonPress);
    EXPECT_TRUE(target.saw(QEvent::MouseButtonPress));
    ASSERT_NE(CGlobalState::Instance(), nullptr);
    EXPECT_FALSE(CGlobalState::Instance()->IsCapturing());
    CGlobalState::DeleteInstance();
    EXPECT_EQ(CGlobalState::Instance(), nullptr);
}

TEST(GlobalStateTest, ActivateTwiceLeavesOneCapture)
{
    CGlobalState::DeleteInstance(); // nothing to delete: harmless
    Recorder target;
    FakeReceiver first, second;
    CGlobalState::Activate(&first);
    CGlobalState::Activate(&second);
    SendMouse(&target, QEvent::MouseButtonPress);
    EXPECT_EQ(first.activated, 1);
    EXPECT_EQ(second.activated, 1);
    // The second activation replaces the first receiver without calling its eventDeactivate.
    EXPECT_EQ(first.deactivated + second.deactivated, 0);
    EXPECT_TRUE(first.filtered.empty());
    EXPECT_EQ(second.filtered.size(), 1u); // one installed filter, one call
    CGlobalState::DeleteInstance();
    // A new capture after deletion works normally.
    CGlobalState::Activate(&first);
    SendMouse(&target, QEvent::MouseButtonPress);
    EXPECT_EQ(first.filtered.size(), 1u);
    CGlobalState::DeleteInstance();
}
