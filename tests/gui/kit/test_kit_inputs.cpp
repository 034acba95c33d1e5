/*
 * Tests the input widgets and containers of the kit: combo box, line edit, section frames, scroll
 * area and hide capsules. Wheel, key and mouse events are sent to shown widgets, and the outcome
 * is read from indexes, scroll positions, style sheets, signal counts and captured log text. Focus
 * decides several results, so the tests set it explicitly before they send an event. ScrolledCombo
 * supplies the panel for the combo box tests that need one.
 */
#include "kit_test_util.h"

#include "GUI_ComboBox.h"
#include "GUI_HideCapsule.h"
#include "GUI_LineEdit.h"
#include "GUI_ScrollAera.h"
#include "GUI_SectionFrame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QToolButton>
#include <QVBoxLayout>

using namespace kittest;

namespace {
// A combo box inside a scroll area that can scroll.
struct ScrolledCombo
{
    ScrolledCombo()
    {
        auto* content = new QWidget;
        // 1200 high inside an area 150 high, so a wheel event that reaches the area has somewhere
        // to scroll.
        content->setFixedSize(200, 1200);
        combo = new GUI::CComboBox(content);
        combo->setGeometry(10, 10, 150, 24);
        for (int i = 0; i < 5; ++i)
            combo->addItem(QString("item %1").arg(i), i);
        // Entry 2 of 0 to 4 leaves room in both directions, so a wheel step that is taken shows as
        // a changed index.
        combo->setCurrentIndex(2);
        other = new QLineEdit(content);
        other->setGeometry(10, 50, 150, 24);
        area.setWidget(content);
        area.resize(220, 150);
    }
    // Built before the constructor body runs. It takes over the content widget through setWidget,
    // and with it the combo and the line edit, so the two plain pointers below need no delete.
    GUI::CScrollArea area{nullptr, false};
    GUI::CComboBox* combo;
    QLineEdit* other;
};
} // namespace

TEST(KitComboBox, WheelOnlyWithFocusOtherwiseThePanelScrolls)
{
    ScrolledCombo s;
    ShowAndWait(&s.area);
    s.area.activateWindow();
    // Puts the focus on the neighbour, so the combo box is certain not to have it for the first
    // wheel step.
    s.other->setFocus();
    std::string out = CaptureOut([&] { Wheel(s.combo, -120); });
    EXPECT_EQ(s.combo->currentIndex(), 2);
    EXPECT_GT(s.area.verticalScrollBar()->value(), 0);
    EXPECT_NE(out.find("GUI::CComboBox::wheelEvent -> Ignored."), std::string::npos);
    EXPECT_EQ(s.combo->focusPolicy(), Qt::StrongFocus);

    // Back to the top, so the second half does not start from the scroll position left by the
    // first.
    s.area.verticalScrollBar()->setValue(0);
    QTest::mouseClick(s.combo, Qt::LeftButton);  // opens the list and gives the focus
    s.combo->hidePopup();
    ASSERT_TRUE(s.combo->hasFocus());
    // Read after the click, so any scrolling the click itself caused is not blamed on the wheel
    // step.
    const int before = s.area.verticalScrollBar()->value();
    out = CaptureOut([&] { Wheel(s.combo, -120); });
    // One step down moves the selection from 2 to 3, and the panel must stay where it was.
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
    // Opening may highlight more than once; what counts is that the first report names the current
    // entry.
    ASSERT_GE(highlighted.count(), 1);
    EXPECT_EQ(highlighted.at(0).at(0).toInt(), 2);
    s.combo->hidePopup();
    // The list is closed by now, so this second call must not add another SigListClosed.
    s.combo->hidePopup();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(s.combo->currentIndex(), 2);
}

TEST(KitComboBox, IndexByDataAndSelectableEntries)
{
    GUI::CComboBox box(nullptr);
    box.addItem("heading");  // no data
    box.addItem("a", QString("A"));
    box.addItem("b", QString("B"));
    box.addItem("c", 7);
    // Four entries, but the heading carries no data and is not counted.
    EXPECT_EQ(box.NumSelectableItems(), 3);

    QSignalSpy changed(&box, qOverload<int>(&QComboBox::currentIndexChanged));
    // The second entry added with data shows "b" but holds "B". The lookup compares the data, so
    // the shown text does not help.
    box.SetCurrentIndexByData(QString("b"), false);  // case-sensitive: no match
    box.SetCurrentIndexByData(QString("X"), false);
    EXPECT_EQ(box.currentIndex(), 0);
    EXPECT_EQ(changed.count(), 0);
    // True selects without currentIndexChanged; the later call with false raises the count to 1.
    box.SetCurrentIndexByData(QString("B"), true);
    EXPECT_EQ(box.currentIndex(), 2);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(box.signalsBlocked());
    box.SetCurrentIndexByData(7, false);
    EXPECT_EQ(box.currentIndex(), 3);
    EXPECT_EQ(changed.count(), 1);

    auto* model = qobject_cast<QStandardItemModel*>(box.model());
    ASSERT_NE(model, nullptr);
    box.EnableEntry(1, false);
    EXPECT_FALSE(model->item(1)->isSelectable());
    box.EnableEntry(1, true);
    EXPECT_TRUE(model->item(1)->isSelectable());
    // Valid rows are 0 to 3, so 9 and -1 lie just outside on either side and have no item behind
    // them.
    box.EnableEntry(9, false);   // ignored
    box.EnableEntry(-1, false);  // ignored
}

TEST(KitLineEdit, PaddingAndChildSizesFollowTheHeight)
{
    GUI::QLineEditExt edit(GUI::QLineEditExt::eCLEAR_BUTTON, "LineeditSearch", nullptr);
    edit.setFixedSize(200, 22);
    ShowAndWait(&edit);
    // At a height of 22 the icon and the clear button are 20 x 20, and the padding keeps 28 px on
    // the left and 24 px on the right clear of text.
    EXPECT_EQ(edit.styleSheet(), QString("QLineEdit {padding-left: 28px;padding-right: 24px;}"));
    auto* icon = edit.findChild<QLabel*>();
    auto* clear = edit.findChild<QToolButton*>();
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(icon->size(), QSize(20, 20));
    EXPECT_EQ(clear->size(), QSize(20, 20));
    EXPECT_EQ(clear->toolTip(), QString("<H3><p>tooltip LineEdit Clear Button</p></H3><p></p>"));

    // Neither flag nor icon name: no padding is set and no tool button is created.
    GUI::QLineEditExt plain(GUI::QLineEditExt::EFlags(0), "", nullptr);
    plain.setFixedSize(100, 22);
    ShowAndWait(&plain);
    EXPECT_EQ(plain.styleSheet(), QString());
    EXPECT_EQ(plain.findChild<QToolButton*>(), nullptr);
}

TEST(KitLineEdit, ClearButtonAppearsWithTextAndEmptiesIt)
{
    GUI::QLineEditExt edit(GUI::QLineEditExt::eCLEAR_BUTTON, "", nullptr);
    edit.resize(200, 22);
    ShowAndWait(&edit);
    auto* clear = edit.findChild<QToolButton*>();
    ASSERT_NE(clear, nullptr);
    EXPECT_FALSE(clear->isVisible());
    EXPECT_FALSE(clear->isEnabled());
    QTest::keyClicks(&edit, "abc");
    EXPECT_TRUE(clear->isVisible());
    EXPECT_TRUE(clear->isEnabled());
    // QToolButton ignores click() while disabled, so this step relies on the enabled state checked
    // just above.
    clear->click();
    EXPECT_EQ(edit.text(), QString());
    EXPECT_FALSE(clear->isVisible());
}

TEST(KitLineEdit, EditingFinishedByKeysButNotByLosingFocus)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new GUI::QLineEditExt(GUI::QLineEditExt::eCLEAR_BUTTON, "", &window);
    auto* other = new QLineEdit(&window);
    layout->addWidget(edit);
    layout->addWidget(other);
    ShowAndWait(&window);
    window.activateWindow();
    QSignalSpy finished(edit, &GUI::QLineEditExt::SigEditingFinished);

    edit->setFocus();
    QTest::keyClicks(edit, "x");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(finished.count(), 1);

    edit->setFocus();
    QTest::keyClicks(edit, "y");
    // Same typing as before but no finishing key, so the total stays at 1.
    other->setFocus();  // losing the focus reports nothing
    EXPECT_EQ(finished.count(), 1);

    edit->setFocus();
    QTest::keyClicks(edit, "z");
    // Tab finishes the edit as Return does. It moves the focus as well, yet the total rises by
    // exactly one.
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(finished.count(), 2);
}

TEST(KitFrames, SectionFramesAndScrollArea)
{
    GUI::CGlobalSectionFrame global(nullptr);
    EXPECT_EQ(global.objectName(), QString("GlobalFrame"));
    GUI::CLocalSectionFrame local(nullptr);
    EXPECT_EQ(local.objectName(), QString("LocalFrame"));
    EXPECT_EQ(local.frameStyle(), 54);
    ShowAndWait(&local);
    EXPECT_EQ(local.styleSheet(),
              QString("#LocalFrame { border: 1px solid; border-color: #STYLE_BORDERCOLOR; }"));
    GUI::CScrollArea bordered(nullptr, true), plain(nullptr, false);
    EXPECT_TRUE(bordered.styleSheet().startsWith("QScrollArea { border: 1px solid;"));
    EXPECT_EQ(plain.styleSheet(), QString());
}

TEST(KitHideCapsule, PlaceholderKeepsThePlaceAndOnlyTheShownObjectIsActive)
{
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* capsule = new GUI::CPushButtonHideCapsule(&window);
    layout->addWidget(capsule);
    QPushButton* b[3];
    for (int i = 0; i < 3; ++i) {
        b[i] = new QPushButton(QString::number(i));
        // Widths of 60, 70 and 80 tell the buttons apart, so the placeholder's size shows which
        // one it was taken from.
        b[i]->setFixedSize(60 + 10 * i, 24);
        EXPECT_EQ(capsule->AddObject(b[i]), i);
    }
    EXPECT_EQ(capsule->AddObject(b[1]), 1);  // already there
    EXPECT_EQ(capsule->AddObject(nullptr), -1);
    // Three buttons plus the placeholder. The placeholder is page 0, so page numbers are one
    // higher than the object indexes AddObject returns: object 1 is page 2.
    EXPECT_EQ(capsule->count(), 4);
    ShowAndWait(&window);

    capsule->ShowObject(-1);
    EXPECT_EQ(capsule->currentIndex(), 0);
    EXPECT_EQ(capsule->currentWidget()->size(), QSize(60, 24));  // the first object's size
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(capsule->IsObjectActive(i));

    capsule->ShowObject(1);
    EXPECT_EQ(capsule->currentWidget(), b[1]);
    EXPECT_TRUE(capsule->IsObjectActive(1));
    EXPECT_FALSE(capsule->IsObjectActive(0));
    EXPECT_FALSE(capsule->IsObjectActive(2));

    // An index beyond the last object behaves like -1: the placeholder comes back and the object
    // shown before becomes inactive.
    capsule->ShowObject(9);
    EXPECT_EQ(capsule->currentIndex(), 0);
    EXPECT_FALSE(capsule->IsObjectActive(1));
}

TEST(KitHideCapsule, SliderCapsuleAndLookupByIndex)
{
    GUI::CSliderHideCapsule capsule(nullptr);
    auto* s0 = new GUI::CSlider(nullptr, "a", "", "");
    auto* s1 = new GUI::CSlider(nullptr, "b", "", "", "%", 0, 10, -1);
    EXPECT_EQ(capsule.AddObject(s0), 0);
    EXPECT_EQ(capsule.AddObject(s1), 1);
    capsule.ShowObject(0);
    EXPECT_TRUE(s0->IsEnabled());
    EXPECT_FALSE(s1->IsEnabled());
    EXPECT_EQ(capsule.GetObject(1), s1);
    // Out-of-range lookups write a message, so they run inside the capture, which also keeps the
    // text for the check below.
    std::string out = CaptureOut([&] {
        EXPECT_EQ(capsule.GetObject(2), nullptr);
        EXPECT_EQ(capsule.GetObject(-1), nullptr);
    });
    EXPECT_NE(out.find("GUI::CHideCapsuleBase::GetObject() -> Index out of range!"), std::string::npos);
    EXPECT_FALSE(capsule.IsObjectActive(5));
}
