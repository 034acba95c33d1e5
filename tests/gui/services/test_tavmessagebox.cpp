#include <gtest/gtest.h>

#include "services/tavmessagebox.h"
#include "services/tavuserwait.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

TEST(KitFoundations, MessageBoxWithoutYesButtonNeverMeansYes)
{
    TavMessageBox box(nullptr, QMessageBox::Information, "t", "x", "", "OK");
    EXPECT_EQ(box.buttons().size(), 1);
    // The real modal box: the timer below is the user who answers it.
    const TavUserWait::Hook previous = TavUserWait::SetUnansweredHook({});
    QTimer::singleShot(0, [&box]() { box.buttons().first()->click(); });
    box.exec();
    TavUserWait::SetUnansweredHook(previous);
    EXPECT_FALSE(box.YesClicked());
}

// A box with only its yes text ("Ok") shows that one button, not an empty
// second one beside it, and Escape or Return answer with it.
TEST(KitFoundations, MessageBoxWithOneAnswerHasOneButtonWithItsText)
{
    TavMessageBox box(nullptr, QMessageBox::Warning, "t", "x", "Ok", QString());
    ASSERT_EQ(box.buttons().size(), 1);
    EXPECT_EQ(box.buttons().first()->text(), QString("Ok"));
    EXPECT_EQ(box.defaultButton(), box.buttons().first());
    EXPECT_EQ(box.escapeButton(), box.buttons().first());
}

// The hook's "rejected" answer is what Escape does to a real box: the box's
// escape button is pressed. A yes/no box thus answers no; a box with a
// cancel button as its escape button answers with that one.
TEST(KitFoundations, RejectedHookAnswerPressesWhatEscapePresses)
{
    struct Row {
        const char *yes, *no, *cancel;
        const char *pressed;
    };
    const Row rows[] = {
        {"Ja", "Nein", nullptr, "Nein"},
        {"Ja", "Nein", "Abbrechen", "Abbrechen"},
        {"", "OK", nullptr, "OK"},
        {"Ok", "", nullptr, "Ok"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.pressed);
        auto make = [&r](TavMessageBox &box) {
            if (r.cancel)
                box.setEscapeButton(box.addButton(r.cancel, QMessageBox::ActionRole));
        };
        // A real box, closed with Escape by the timer.
        TavMessageBox real(nullptr, QMessageBox::Question, "t", "x", r.yes, r.no);
        make(real);
        const TavUserWait::Hook unanswered = TavUserWait::SetUnansweredHook({});
        QTimer::singleShot(0, [&real]() { QTest::keyClick(&real, Qt::Key_Escape); });
        real.exec();
        TavUserWait::SetUnansweredHook(unanswered);
        ASSERT_NE(real.AnsweredButton(), nullptr);
        EXPECT_EQ(real.AnsweredButton()->text().toStdString(), r.pressed);

        // The same box answered by the hook.
        const TavMessageBox::AnswerHook previous =
            TavMessageBox::SetAnswerHook([](const TavMessageBox &) { return TavMessageBox::eAnswerRejected; });
        TavMessageBox hooked(nullptr, QMessageBox::Question, "t", "x", r.yes, r.no);
        make(hooked);
        hooked.exec();
        TavMessageBox::SetAnswerHook(previous);
        ASSERT_NE(hooked.AnsweredButton(), nullptr);
        EXPECT_EQ(hooked.AnsweredButton()->text().toStdString(), r.pressed);
        EXPECT_EQ(hooked.YesClicked(), real.YesClicked());
        EXPECT_FALSE(hooked.YesClicked() && std::string(r.pressed) != r.yes);

        // The same box that nobody answers, ended by TavUserWait with its
        // title and text, as Escape would end it.
        QStringList asked;
        const TavUserWait::Hook before =
            TavUserWait::SetUnansweredHook([&asked](const QString &what, const QString &text) {
                asked << what + "|" + text;
                return true;
            });
        TavMessageBox ended(nullptr, QMessageBox::Question, "t", "x", r.yes, r.no);
        make(ended);
        ended.exec();
        TavUserWait::SetUnansweredHook(before);
        EXPECT_EQ(asked, QStringList{"t|x"});
        ASSERT_NE(ended.AnsweredButton(), nullptr);
        EXPECT_EQ(ended.AnsweredButton()->text().toStdString(), r.pressed);
    }
}
