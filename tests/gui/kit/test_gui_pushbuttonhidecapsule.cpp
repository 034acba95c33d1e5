/*
 * Exercises a stack that shows one of several buttons, or a placeholder in their place. Object
 * indexes start at 0 and are separate from the stack's own pages, where page 0 is the placeholder.
 */
#include "kit_test_util.h"

#include "gui_pushbuttonhidecapsule.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QToolButton>
#include <QVBoxLayout>

using namespace kittest;

TEST(KitHideCapsule, PlaceholderKeepsThePlaceAndOnlyTheShownObjectIsActive)
{
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *capsule = new GUI::CPushButtonHideCapsule(&window);
    layout->addWidget(capsule);
    QPushButton *b[3];
    for (int i = 0; i < 3; ++i) {
        b[i] = new QPushButton(QString::number(i));
        // The widths 60, 70 and 80 differ, so the placeholder's size tells which button it was
        // taken from.
        b[i]->setFixedSize(60 + 10 * i, 24);
        EXPECT_EQ(capsule->AddObject(b[i]), i);
    }
    EXPECT_EQ(capsule->AddObject(b[1]), 1); // already there
    EXPECT_EQ(capsule->AddObject(nullptr), -1);
    // Three buttons and the placeholder make four pages; the duplicate and the null pointer added
    // none.
    EXPECT_EQ(capsule->count(), 4);
    ShowAndWait(&window);

    capsule->ShowObject(-1);
    EXPECT_EQ(capsule->currentIndex(), 0);
    EXPECT_EQ(capsule->currentWidget()->size(), QSize(60, 24)); // the first object's size
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(capsule->IsObjectActive(i));

    capsule->ShowObject(1);
    EXPECT_EQ(capsule->currentWidget(), b[1]);
    EXPECT_TRUE(capsule->IsObjectActive(1));
    EXPECT_FALSE(capsule->IsObjectActive(0));
    EXPECT_FALSE(capsule->IsObjectActive(2));

    // An index past the end falls back to the placeholder, just as -1 does, and deactivates the
    // button shown before.
    capsule->ShowObject(9);
    EXPECT_EQ(capsule->currentIndex(), 0);
    EXPECT_FALSE(capsule->IsObjectActive(1));
}
