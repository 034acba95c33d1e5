/*
 * Sends synthetic mouse and hover events to a TavExposureLabel and checks its signals, checked
 * state and style sheet. Each test builds its own LabelFixture, whose connected lambdas append to
 * one log string, so the order of signals in a gesture is checked by one string comparison.
 * Behaviour flags are set directly on the label's members before the events that depend on them.
 */
#include "kit_test_util.h"

#include "tavexposurelabel.h"
#include "bare_main_window.h"

#include <QDir>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <map>
#include <memory>
#include <string>

using namespace kittest;

namespace {

// A label with a log of its reports: 'c' clicked (with the state seen by the
// receiver, '+' checked or '-'), 'd' doubleClicked, 'e' entered, 'l' left.
struct LabelFixture {
    LabelFixture()
    {
        label = new TavExposureLabel(&window);
        QObject::connect(label, &TavExposureLabel::clicked, [this] {
            log += 'c';
            // The state is read while the signal is being delivered. A first press logs "c-"
            // although the label ends up checked, so the log also pins that clicked comes before
            // the toggle.
            log += label->m_bChecked ? '+' : '-';
        });
        QObject::connect(label, &TavExposureLabel::doubleClicked, [this] { log += 'd'; });
        QObject::connect(label, &TavExposureLabel::entered, [this] { log += 'e'; });
        QObject::connect(label, &TavExposureLabel::left, [this] { log += 'l'; });
    }
    void Click() { kittest::Click(label, QPoint(5, 5)); }
    void DoubleClick() { kittest::DoubleClick(label, QPoint(5, 5)); }
    void EnterLeave()
    {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        // sendEvent delivers synchronously, so the log is complete on return and no real pointer
        // movement is needed.
        QApplication::sendEvent(label, &enter);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(label, &leave);
    }

    CBareMainWindow mainWindow;
    QWidget window;
    TavExposureLabel *label;
    std::string log;
};

// Compared as exact text, so spacing and order of the properties count. The 4px is the width with
// m_iBorderWidth left untouched.
const char *const kChecked4 =
    "QLabel { border-radius: 1px; border-style: solid; border-width: 4px; border-color: #57af57; "
    "background: #282828; }";
const char *const kUnchecked =
    "QLabel { border-radius: 0px; border-style: solid; border-width: 1px; border-color: qlineargradient(x1: 0, "
    "y1: 0, x2: 1, y2: 1, stop: 0 #252525, stop: 1 #262626); background: #282828; }";

} // namespace

TEST(TavExposureLabel, NewLabel)
{
    LabelFixture f;
    EXPECT_EQ(f.label->size(), QSize(104, 60));
    EXPECT_EQ(f.label->frameShape(), QFrame::Box);
    EXPECT_EQ(f.label->alignment(), Qt::AlignCenter);
    EXPECT_EQ(f.label->styleSheet(), "");
    f.label->SetFixedSize(80, 50);
    EXPECT_EQ(f.label->size(), QSize(80, 50));
}

TEST(TavExposureLabel, PressesToggleUnlessKeptOrNotCheckable)
{
    struct {
        bool checkable, keep;
        const char *log;
        bool checked;
    } rows[] = {
        {true, false, "c-c+", false},  // press checks, second press unchecks
        {true, true, "c-c+", true},    // radio-like: stays checked
        {false, false, "c-c-", false}, // reports, never changes
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(testing::Message() << r.checkable << r.keep);
        LabelFixture f;
        f.label->m_bCheckable = r.checkable;
        f.label->m_bKeepChecked = r.keep;
        f.Click();
        // A label that is not checkable keeps its empty sheet; it does not get the unchecked one.
        if (r.checkable)
            EXPECT_EQ(f.label->styleSheet(), kChecked4);
        else
            EXPECT_EQ(f.label->styleSheet(), "");
        f.Click();
        EXPECT_EQ(f.log, r.log);
        EXPECT_EQ(f.label->m_bChecked, r.checked);
        if (r.checkable)
            EXPECT_EQ(f.label->styleSheet(), r.checked ? kChecked4 : kUnchecked);
        else
            EXPECT_EQ(f.label->styleSheet(), "");
    }
}

TEST(TavExposureLabel, FrameWidthFollowsBorderWidth)
{
    LabelFixture f;
    f.label->m_iBorderWidth = 3;
    f.label->SetChecked(true);
    EXPECT_TRUE(f.label->styleSheet().contains("border-width: 5px;"));
    f.label->UpdateStyle(false);
    // The unchecked frame stays 1px even though m_iBorderWidth is 3 here.
    EXPECT_EQ(f.label->styleSheet(), kUnchecked);
    EXPECT_TRUE(f.label->m_bChecked); // UpdateStyle leaves the state alone
}

TEST(TavExposureLabel, IgnoredClicksStillReportDoubleClickAndHover)
{
    LabelFixture f;
    f.label->m_bIgnoreClicks = true;
    f.Click();
    f.DoubleClick();
    f.EnterLeave();
    // The single click adds nothing and the double click adds only 'd'; 'e' and 'l' come from the
    // hover events.
    EXPECT_EQ(f.log, "del");
    EXPECT_FALSE(f.label->m_bChecked);
}

TEST(TavExposureLabel, DoubleClickActsAsASecondPress)
{
    LabelFixture f;
    f.DoubleClick();
    // The first press checks the label, the second unchecks it, and only then doubleClicked
    // follows, so a double click leaves the state where it began.
    EXPECT_EQ(f.log, "c-c+d");
    EXPECT_FALSE(f.label->m_bChecked);
    EXPECT_EQ(f.label->styleSheet(), kUnchecked);
}
