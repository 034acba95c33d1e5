// The application-wide input capture of the position picker.
#include "app_test_util.h"
#include "globalstate/globalstate.h"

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

// Stands in for the object that owns a capture and records the calls it gets. The value returned
// by eventFilter decides whether the capture goes on: false keeps it running, true ends it. With
// endOn left at QEvent::None none of the events sent here match, so the capture stays on.
struct FakeReceiver : IGlobalStateReceiver {
    void eventActivate() override { ++activated; }
    void eventDeactivate() override
    {
        ++deactivated;
        // Read at the moment of deactivation, because afterwards the target's list already holds
        // the event and the order can no longer be told. Without a target the flag is simply true,
        // so a test that checks it must set target first.
        deactivatedBeforeTargetSaw = !target || target->seen.empty();
    }
    bool eventFilter(QObject *, QEvent *e) override
    {
        filtered.push_back(e->type());
        return endOn == e->type();
    }
    int activated = 0, deactivated = 0;
    std::vector<QEvent::Type> filtered;
    QEvent::Type endOn = QEvent::None;
    Recorder *target = nullptr;
    bool deactivatedBeforeTargetSaw = false;
};

void SendMouse(QObject *to, QEvent::Type type)
{
    const QPointF p(3, 3);
    // A move reports no held buttons, which makes it a plain hover and not a drag.
    QMouseEvent e(type, p, p, Qt::LeftButton, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  Qt::NoModifier);
    // sendEvent delivers before it returns, so the event can live on the stack and the
    // expectations can follow at once.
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
    // The move is not in the list: it reaches the target without the receiver being asked. The
    // other two are swallowed although the receiver returned false for them.
    EXPECT_EQ(receiver.filtered, (std::vector<QEvent::Type>{QEvent::MouseButtonPress, QEvent::KeyPress}));
    EXPECT_TRUE(CGlobalState::Instance()->IsCapturing());
    CGlobalState::DeleteInstance();
    // Deleting the instance during a capture drops the receiver without calling eventDeactivate.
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
    // The second Activate replaces the first receiver silently; neither of them is told of a
    // deactivation.
    EXPECT_EQ(first.deactivated + second.deactivated, 0);
    EXPECT_TRUE(first.filtered.empty());
    EXPECT_EQ(second.filtered.size(), 1u); // one installed filter, one call
    CGlobalState::DeleteInstance();
    // A new capture after deletion works normally.
    CGlobalState::Activate(&first);
    SendMouse(&target, QEvent::MouseButtonPress);
    // The list of first was still empty before this press, so the single entry comes from the new
    // capture.
    EXPECT_EQ(first.filtered.size(), 1u);
    CGlobalState::DeleteInstance();
}
