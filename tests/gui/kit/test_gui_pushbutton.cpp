/*
 * Covers the button's modified border, its silent check, its tooltip switch and its wheel
 * forwarding. The first two need no visible widget; the tooltip and wheel tests show one and send
 * it events directly.
 */
#include "kit_test_util.h"

#include "gui_pushbutton.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>

using namespace kittest;

TEST(KitPushButton, ModifiedMarkingAndSilentCheck)
{
    QWidget parent;
    GUI::CPushButton b("x", &parent, false);
    EXPECT_FALSE(b.isDefault());
    EXPECT_FALSE(b.autoDefault());
    b.SetModified(false);
    EXPECT_EQ(b.styleSheet(), QString());
    b.SetModified(true);
    EXPECT_EQ(b.styleSheet(), QString("QPushButton { border: 2px solid #ff0000; }"));
    b.SetModifiedColor(Qt::green);
    b.SetModified(true);
    EXPECT_EQ(b.styleSheet(), QString("QPushButton { border: 2px solid #00ff00; }"));
    b.SetModified(false);
    EXPECT_EQ(b.styleSheet(), QString());

    b.setCheckable(true);
    QSignalSpy toggled(&b, &QPushButton::toggled);
    b.SetChecked(true, true);
    EXPECT_TRUE(b.isChecked());
    // A silent check changes the state without the toggled signal, and signal blocking must be off
    // again afterwards, or the next call could not raise the count to 1.
    EXPECT_EQ(toggled.count(), 0);
    EXPECT_FALSE(b.signalsBlocked());
    b.SetChecked(false, false);
    EXPECT_EQ(toggled.count(), 1);
}

TEST(KitPushButton, TooltipSwitchOffSwallowsTheRequest)
{
    GUI::CPushButton b("x", nullptr, false);
    b.setToolTip("help");
    ShowAndWait(&b);
    b.SetTooltipEnabled(false);
    QHelpEvent e(QEvent::ToolTip, QPoint(2, 2), b.mapToGlobal(QPoint(2, 2)));
    // Events start out accepted, so the flag is cleared first; only then does isAccepted() prove
    // that the button consumed the request.
    e.ignore();
    EXPECT_TRUE(QApplication::sendEvent(&b, &e));
    EXPECT_TRUE(e.isAccepted());
    EXPECT_FALSE(QToolTip::isVisible());
}

TEST(KitPushButton, DisabledButtonPassesTheWheelOnWhenAsked)
{
    QScrollArea area;
    auto *content = new QWidget;
    content->setFixedSize(100, 1000);
    auto *b = new GUI::CPushButton("x", content, true);
    b->setGeometry(0, 0, 80, 30);
    // Being disabled, the button has no use for the wheel, so the turn must end up scrolling the
    // area around it.
    b->setEnabled(false);
    area.setWidget(content);
    area.resize(120, 100);
    ShowAndWait(&area);
    Wheel(b, -120);
    EXPECT_GT(area.verticalScrollBar()->value(), 0);
}
