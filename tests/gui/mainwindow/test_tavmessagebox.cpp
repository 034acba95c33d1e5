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
