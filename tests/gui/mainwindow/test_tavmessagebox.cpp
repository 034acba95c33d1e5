#include <gtest/gtest.h>

#include "tavmessagebox.h"

#include <QPushButton>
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
