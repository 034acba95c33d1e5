#include "kit_test_util.h"

#include "gui_contextmenupushbutton.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>

using namespace kittest;

TEST(KitContextMenuButton, ReportsRightClicksWithItsId)
{
    QWidget parent;
    GUI::CContextMenuPushButton b(&parent);
    QSignalSpy spy(&b, &GUI::CContextMenuPushButton::SigContextMenu);
    auto rightClick = [&b]() {
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(3, 4), QPoint(103, 204));
        QApplication::sendEvent(&b, &e);
    };
    rightClick(); // id -1
    EXPECT_EQ(spy.count(), 0);
    b.SetContextMenuId(4);
    rightClick();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 4);
    EXPECT_EQ(spy.at(0).at(1).toPoint(), QPoint(103, 204));
    b.SetCheckedOnly(true);
    b.setCheckable(true);
    rightClick(); // unchecked
    EXPECT_EQ(spy.count(), 1);
    b.setChecked(true);
    rightClick();
    EXPECT_EQ(spy.count(), 2);
    b.setEnabled(false);
    rightClick();
    EXPECT_EQ(spy.count(), 2);
}
