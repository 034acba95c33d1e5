#include "kit_test_util.h"

#include "gui_doublespinbox.h"
#include "gui_scrollarea.h"
#include "gui_spinbox.h"
#include "gui_spinboxext.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>

#include <functional>

using namespace kittest;

namespace {
// Wheel over a spin box in a scrolling panel, without and with focus.
template <class Box, class Value>
void CheckWheel(const std::function<Value(Box *)> &value)
{
    GUI::CScrollArea area(nullptr, false);
    auto *content = new QWidget;
    content->setFixedSize(200, 1500);
    auto *box = new Box(content);
    box->setGeometry(5, 5, 80, 24);
    auto *other = new QLineEdit(content);
    other->setGeometry(5, 40, 80, 24);
    area.setWidget(content);
    area.resize(220, 150);
    ShowAndWait(&area);
    area.activateWindow();
    other->setFocus();
    const Value before = value(box);
    Wheel(box, -120);
    EXPECT_EQ(value(box), before);
    EXPECT_GT(area.verticalScrollBar()->value(), 0);

    area.verticalScrollBar()->setValue(0);
    box->setFocus();
    EXPECT_EQ(box->focusPolicy(), Qt::WheelFocus);
    Wheel(box, 120);
    EXPECT_NE(value(box), before);
    EXPECT_EQ(area.verticalScrollBar()->value(), 0);
    other->setFocus();
    EXPECT_EQ(box->focusPolicy(), Qt::StrongFocus);
}

// The plain boxes start at 0 of 0..99; give them room to move down and up.
struct Ext : GUI::CSpinBoxExt {
    explicit Ext(QWidget *p) : GUI::CSpinBoxExt(p, 0, 100) {}
};
} // namespace

TEST(KitSpinBoxes, WheelOnlyWithFocus)
{
    CheckWheel<GUI::CSpinBox, int>([](GUI::CSpinBox *b) { return b->value(); });
    CheckWheel<GUI::CDoubleSpinBox, double>([](GUI::CDoubleSpinBox *b) { return b->value(); });
    CheckWheel<Ext, int>([](Ext *b) { return b->GetValue(); });
}

TEST(KitSpinBoxes, PlainBoxesCommitOnlyOnEnter)
{
    GUI::CSpinBox box(nullptr);
    EXPECT_EQ(box.contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_EQ(box.correctionMode(), QAbstractSpinBox::CorrectToPreviousValue);
    EXPECT_FALSE(box.keyboardTracking());
    EXPECT_EQ(box.focusPolicy(), Qt::StrongFocus);
}

namespace {
// Room the box's line edit leaves for the text: it keeps two pixels free on
// either side.
int TextRoom(QAbstractSpinBox *box) { return box->findChild<QLineEdit *>()->width() - 4; }
int Advance(QAbstractSpinBox *box, const QString &text)
{
    return QFontMetrics(box->findChild<QLineEdit *>()->font()).horizontalAdvance(text);
}
} // namespace

// A value field of fixed width used to cut its widest values ("1450(" for
// 14500, "100?" for 100 %): the width fits the widest value text in the font
// the program's style sheet gives the box, set after the width.
TEST(KitSpinBoxes, ValueFieldFitsItsWidestValueText)
{
    struct SCase {
        int minimum, maximum;
        QString suffix;
        bool arrows;
        int width;
        QString widest;
    };
    const SCase cases[] = {
        {1000, 14500, "", false, 40, "14500"},
        {-180, 180, "", false, 40, "-180"},
        {0, 100, "%", true, 55, "100%"},
        {0, 9, "", false, 60, "9"}, // wide enough already: the width stays as asked
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.widest.toStdString());
        QWidget panel;
        auto *layout = new QVBoxLayout(&panel);
        auto *box = new GUI::CDoubleSpinBox(&panel);
        layout->addWidget(box);
        box->setDecimals(0);
        box->setRange(c.minimum, c.maximum);
        box->setSuffix(c.suffix);
        box->setButtonSymbols(c.arrows ? QAbstractSpinBox::UpDownArrows : QAbstractSpinBox::NoButtons);
        box->SetValueFieldWidth(c.width);
        box->setValue(c.maximum);
        panel.setStyleSheet("QAbstractSpinBox { font: bold 13px; }");
        ShowAndWait(&panel);
        EXPECT_GE(box->width(), c.width);
        EXPECT_GE(TextRoom(box), Advance(box, c.widest)) << "width " << box->width();
        if (c.widest == "9") {
            EXPECT_EQ(box->width(), c.width);
        }

        // A larger font later (another font-size step of the style) widens it again.
        panel.setStyleSheet("QAbstractSpinBox { font: bold 20px; }");
        QApplication::processEvents();
        EXPECT_GE(TextRoom(box), Advance(box, c.widest)) << "width " << box->width();
    }

    // The integer box too, and after a change of its range.
    QWidget panel;
    auto *box = new GUI::CSpinBox(&panel);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    box->setRange(0, 100);
    box->SetValueFieldWidth(40);
    panel.setStyleSheet("QSpinBox { font: bold 13px; }");
    ShowAndWait(&panel);
    box->setRange(0, 1000000);
    box->FitValueFieldWidth();
    EXPECT_GE(TextRoom(box), Advance(box, "1000000"));
}
