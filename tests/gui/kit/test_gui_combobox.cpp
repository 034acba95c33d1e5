#include "kit_test_util.h"

#include "gui_combobox.h"
#include "gui_scrollarea.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QLabel>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QToolButton>
#include <QVBoxLayout>

using namespace kittest;

namespace {
// A combo box inside a scroll area that can scroll.
struct ScrolledCombo {
    ScrolledCombo()
    {
        auto *content = new QWidget;
        content->setFixedSize(200, 1200);
        combo = new GUI::CComboBox(content);
        combo->setGeometry(10, 10, 150, 24);
        for (int i = 0; i < 5; ++i)
            combo->addItem(QString("item %1").arg(i), i);
        combo->setCurrentIndex(2);
        other = new QLineEdit(content);
        other->setGeometry(10, 50, 150, 24);
        area.setWidget(content);
        area.resize(220, 150);
    }
    GUI::CScrollArea area{nullptr, false};
    GUI::CComboBox *combo;
    QLineEdit *other;
};
} // namespace

TEST(KitComboBox, WheelOnlyWithFocusOtherwiseThePanelScrolls)
{
    ScrolledCombo s;
    ShowAndWait(&s.area);
    s.area.activateWindow();
    s.other->setFocus();
    std::string out = CaptureOut([&] { Wheel(s.combo, -120); });
    EXPECT_EQ(s.combo->currentIndex(), 2);
    EXPECT_GT(s.area.verticalScrollBar()->value(), 0);
    EXPECT_NE(out.find("GUI::CComboBox::wheelEvent -> Ignored."), std::string::npos);
    EXPECT_EQ(s.combo->focusPolicy(), Qt::StrongFocus);

    s.area.verticalScrollBar()->setValue(0);
    QTest::mouseClick(s.combo, Qt::LeftButton); // opens the list and gives the focus
    s.combo->hidePopup();
    ASSERT_TRUE(s.combo->hasFocus());
    const int before = s.area.verticalScrollBar()->value();
    out = CaptureOut([&] { Wheel(s.combo, -120); });
    EXPECT_EQ(s.combo->currentIndex(), 3);
    EXPECT_EQ(s.area.verticalScrollBar()->value(), before);
    EXPECT_NE(out.find("GUI::CComboBox::wheelEvent -> Proceed."), std::string::npos);
}

TEST(KitComboBox, OpeningHighlightsTheCurrentEntryAndClosingReportsOnce)
{
    ScrolledCombo s;
    ShowAndWait(&s.area);
    QSignalSpy highlighted(s.combo, &QComboBox::highlighted);
    QSignalSpy closed(s.combo, &GUI::CComboBox::SigListClosed);
    s.combo->showPopup();
    ASSERT_GE(highlighted.count(), 1);
    EXPECT_EQ(highlighted.at(0).at(0).toInt(), 2);
    s.combo->hidePopup();
    s.combo->hidePopup();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(s.combo->currentIndex(), 2);
}

TEST(KitComboBox, IndexByDataAndSelectableEntries)
{
    GUI::CComboBox box(nullptr);
    box.addItem("heading"); // no data
    box.addItem("a", QString("A"));
    box.addItem("b", QString("B"));
    box.addItem("c", 7);
    EXPECT_EQ(box.NumSelectableItems(), 3);

    QSignalSpy changed(&box, qOverload<int>(&QComboBox::currentIndexChanged));
    box.SetCurrentIndexByData(QString("b"), false); // case-sensitive: no match
    box.SetCurrentIndexByData(QString("X"), false);
    EXPECT_EQ(box.currentIndex(), 0);
    EXPECT_EQ(changed.count(), 0);
    box.SetCurrentIndexByData(QString("B"), true);
    EXPECT_EQ(box.currentIndex(), 2);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(box.signalsBlocked());
    box.SetCurrentIndexByData(7, false);
    EXPECT_EQ(box.currentIndex(), 3);
    EXPECT_EQ(changed.count(), 1);

    auto *model = qobject_cast<QStandardItemModel *>(box.model());
    ASSERT_NE(model, nullptr);
    box.EnableEntry(1, false);
    EXPECT_FALSE(model->item(1)->isSelectable());
    box.EnableEntry(1, true);
    EXPECT_TRUE(model->item(1)->isSelectable());
    box.EnableEntry(9, false);  // ignored
    box.EnableEntry(-1, false); // ignored
}
