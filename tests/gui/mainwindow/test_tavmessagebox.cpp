#include <gtest/gtest.h>

#include "tavmessagebox.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

TEST(KitFoundations, MessageBoxWithoutYesButtonNeverMeansYes)
{
    TavMessageBox box(nullptr, QMessageBox::Information, "t", "x", "", "OK");
    EXPECT_EQ(box.buttons().size(), 1);
    QTimer::singleShot(0, [&box]() { box.buttons().first()->click(); });
    box.exec();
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
    struct Row
    {
        const char *yes, *no, *cancel;
        const char* pressed;
    };
    const Row rows[] = {
        {"Ja", "Nein", nullptr, "Nein"},
        {"Ja", "Nein", "Abbrechen", "Abbrechen"},
        {"", "OK", nullptr, "OK"},
        {"Ok", "", nullptr, "Ok"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.pressed);
        auto make = [&r](TavMessageBox& box) {
            if (r.cancel)
                box.setEscapeButton(box.addButton(r.cancel, QMessageBox::ActionRole));
        };
        // A real box, closed with Escape.
        TavMessageBox real(nullptr, QMessageBox::Question, "t", "x", r.yes, r.no);
        make(real);
        QTimer::singleShot(0, [&real]() { QTest::keyClick(&real, Qt::Key_Escape); });
        real.exec();
        ASSERT_NE(real.AnsweredButton(), nullptr);
        EXPECT_EQ(real.AnsweredButton()->text().toStdString(), r.pressed);

        // The same box answered by the hook.
        const TavMessageBox::AnswerHook previous =
            TavMessageBox::SetAnswerHook([](const TavMessageBox&) { return TavMessageBox::eAnswerRejected; });
        TavMessageBox hooked(nullptr, QMessageBox::Question, "t", "x", r.yes, r.no);
        make(hooked);
        hooked.exec();
        TavMessageBox::SetAnswerHook(previous);
        ASSERT_NE(hooked.AnsweredButton(), nullptr);
        EXPECT_EQ(hooked.AnsweredButton()->text().toStdString(), r.pressed);
        EXPECT_EQ(hooked.YesClicked(), real.YesClicked());
        EXPECT_FALSE(hooked.YesClicked() && std::string(r.pressed) != r.yes);
    }
}
