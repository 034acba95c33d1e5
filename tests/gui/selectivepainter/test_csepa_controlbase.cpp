// The frame of the selective painting panels: the switch that follows the
// painter and the centre, the scroll area that keeps its position across
// that switch, and the stack of per-type pages.
#include "sepa_window_fixture.h"

#include "selectivepainter/csepa_controlbase.h"
#include "selectivepainter/csepa_typecontrolstack.h"
#include "gui_globalsectionframe.h"
#include "mainwindow/tavmainwindow.h"
#include "mainwindow/tavstyle.h"

#include <QGroupBox>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>

namespace {

using P = CSePa_Painter;

struct SScrolledPanel {
    CSePa_ControlBase<CSePa_ScrollArea> *area;
    QWidget *content;
};

SScrolledPanel MakeScrolledPanel(CSelectivePainter *window)
{
    auto *area = new CSePa_ControlBase<CSePa_ScrollArea>(window);
    area->setWindowFlags(Qt::Window);
    auto *content = new QWidget;
    content->setFixedSize(100, 1000);
    area->setWidget(content);
    area->resize(140, 200);
    area->show();
    QApplication::processEvents();
    return {area, content};
}

} // namespace

// Pick-mask mode switches a panel off; the other painter modes leave it on.
TEST(SePaControlBase, PanelIsOffExactlyWhileThePainterPicksIntoTheMask)
{
    SSePaWindow f;
    ASSERT_TRUE(f.Open());
    auto *frame = new CSePa_ControlBase<GUI::CGlobalSectionFrame>(f.window.get());
    const struct {
        P::EMode mode;
        bool on;
    } cases[] = {{P::eModeAdd, true},  {P::eModePickMask, false}, {P::eModePick, true},
                 {P::eModeFill, true}, {P::eModePickMask, false}, {P::eModeNone, true}};
    for (const auto &c : cases) {
        f.Painter()->SetActive(c.mode, -1);
        frame->Update();
        EXPECT_EQ(frame->isEnabled(), c.on) << int(c.mode);
    }
}

// Switched off and on through the panel's Update, the scroll area comes back
// where the user left it; a change of the content's height in between makes
// the old position meaningless and it is dropped.
TEST(SePaControlBase, ScrollPositionIsKeptAcrossTheSwitchUnlessTheRangeChanged)
{
    SSePaWindow f;
    ASSERT_TRUE(f.Open());
    auto [area, content] = MakeScrolledPanel(f.window.get());
    QScrollBar *bar = area->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 500);

    bar->setValue(400);
    f.Painter()->SetActive(P::eModePickMask, -1);
    area->Update();
    EXPECT_FALSE(area->isEnabled());
    EXPECT_TRUE(area->IsVisibleRegionAvailable());
    bar->setValue(0); // something scrolls it meanwhile
    f.Listen();
    f.Painter()->SetActive(P::eModeAdd, -1);
    area->Update();
    std::string log = f.Log();
    EXPECT_TRUE(area->isEnabled());
    EXPECT_EQ(bar->value(), 400);
    EXPECT_NE(log.find("CSePa_ScrollArea::setEnabled(): 1"), std::string::npos);
    EXPECT_NE(log.find("-> Vertical scroll position restored."), std::string::npos);

    // A second Update in the same state switches nothing.
    f.Listen();
    area->Update();
    EXPECT_EQ(f.Log().find("setEnabled"), std::string::npos);

    // Off, the content grows, on: the position is forgotten.
    f.Painter()->SetActive(P::eModePickMask, -1);
    area->Update();
    content->setFixedSize(100, 1400);
    QApplication::processEvents();
    EXPECT_FALSE(area->IsVisibleRegionAvailable());
    bar->setValue(50);
    f.Painter()->SetActive(P::eModeAdd, -1);
    area->Update();
    EXPECT_TRUE(area->isEnabled());
    EXPECT_EQ(bar->value(), 50);
    delete area;
}

TEST(SePaScrollArea, StoredPositionOutsideTheRangeIsNotRestored)
{
    CSePa_ScrollArea area(nullptr);
    auto *content = new QWidget;
    content->setFixedSize(100, 600);
    area.setWidget(content);
    area.resize(140, 200);
    area.show();
    QApplication::processEvents();
    QScrollBar *bar = area.verticalScrollBar();
    EXPECT_FALSE(area.IsVisibleRegionAvailable());
    bar->setValue(bar->maximum());
    area.StoreVisibleRegion();
    EXPECT_TRUE(area.IsVisibleRegionAvailable());
    // The range shrinks without the signal reaching the area.
    {
        QSignalBlocker block(bar);
        bar->setRange(0, 10);
    }
    bar->setValue(3);
    area.RestoreVisibleRegion();
    EXPECT_EQ(bar->value(), 3);
    area.ClearVisibleRegion();
    EXPECT_FALSE(area.IsVisibleRegionAvailable());
}

// Page 0 is the empty page; the type index only takes effect when shown,
// and only the shown page claims height.
TEST(SePaTypeControlStack, PagesFollowTheStoredTypeWhenShown)
{
    QGroupBox box;
    auto *layout = new QVBoxLayout(&box);
    auto *stack = new CSePa_TypeControlStack(&box);
    layout->addWidget(stack);
    ASSERT_EQ(stack->count(), 1);
    EXPECT_EQ(stack->widget(0)->objectName(), "TypeControl");
    EXPECT_EQ(stack->widget(0)->sizePolicy().verticalPolicy(), QSizePolicy::Ignored);
    EXPECT_EQ(stack->CurrentTypeIndex(), -1);
    for (int t = 0; t < 4; ++t) {
        auto *page = new CSePa_TypeControlStack::CNestedTypeControl(&box);
        page->setObjectName("TypeControl");
        page->setMinimumHeight(20 + 10 * t);
        stack->addWidget(page);
    }

    stack->SetCurrentIndex(2);
    EXPECT_EQ(stack->currentIndex(), 0) << "storing the type shows nothing yet";
    stack->ShowCurrentIndex(true);
    EXPECT_EQ(stack->currentIndex(), 3);
    for (int i = 0; i < stack->count(); ++i)
        EXPECT_EQ(stack->widget(i)->sizePolicy().verticalPolicy(),
                  i == 3 ? QSizePolicy::Maximum : QSizePolicy::Ignored);

    stack->ShowCurrentIndex(false);
    EXPECT_EQ(stack->currentIndex(), 0);
    EXPECT_EQ(stack->widget(0)->sizePolicy().verticalPolicy(), QSizePolicy::Maximum);
    // Once more with the same target: nothing changes, not even the policies.
    stack->widget(3)->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    stack->ShowCurrentIndex(false);
    EXPECT_EQ(stack->widget(3)->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
}

// Only the 3D type reports the mouse entering and leaving its controls.
TEST(SePaTypeControlStack, EnterAndLeaveAreReportedForThe3DTypeOnly)
{
    CSePa_TypeControlStack stack(nullptr);
    QSignalSpy enter(&stack, &CSePa_TypeControlStack::SigEnter);
    QSignalSpy leave(&stack, &CSePa_TypeControlStack::SigLeave);
    for (int type : {-1, 0, 1, 2, 3}) {
        stack.SetCurrentIndex(type);
        QEnterEvent in(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QEvent out(QEvent::Leave);
        QApplication::sendEvent(&stack, &in);
        QApplication::sendEvent(&stack, &out);
    }
    EXPECT_EQ(enter.count(), 1);
    EXPECT_EQ(leave.count(), 1);
}

TEST(SePaTypeControlStack, PageGradientIsTheBoxRangeAtThePageHeightDarkened)
{
    const QColor top(200, 100, 50), bottom(100, 200, 150);
    // A page of no height at the top: both ends are the box's top colour.
    auto [s0, e0] = CSePa_TypeControlStack::sPageGradient(top, bottom, 0, 0, 100);
    EXPECT_EQ(s0, top.darker(115));
    EXPECT_EQ(e0, top.darker(115));
    // The lower half of the box.
    auto [s1, e1] = CSePa_TypeControlStack::sPageGradient(top, bottom, 50, 50, 100);
    EXPECT_EQ(s1, QColor(150, 150, 100).darker(115));
    EXPECT_EQ(e1, bottom.darker(115));
}

// A shown page takes the box's colours from the program's style at its own
// height, so it blends into the box around it.
TEST(SePaTypeControlStack, ShownPageCarriesTheBoxGradientAtItsHeight)
{
    TavMainWindow main;
    QGroupBox box;
    box.setFixedWidth(200);
    auto *layout = new QVBoxLayout(&box);
    auto *above = new QWidget(&box);
    above->setFixedHeight(60);
    layout->addWidget(above);
    auto *stack = new CSePa_TypeControlStack(&box);
    layout->addWidget(stack);
    auto *page = new CSePa_TypeControlStack::CNestedTypeControl(&box);
    page->setObjectName("TypeControl");
    page->setMinimumHeight(40);
    stack->addWidget(page);
    stack->SetCurrentIndex(0);
    stack->ShowCurrentIndex(true);
    box.show();
    QApplication::processEvents();

    const QColor top(main.Style().ReplaceStyleSheetCodes("#STYLE_BOXCOLOR+1"));
    const QColor bottom(main.Style().ReplaceStyleSheetCodes("#STYLE_BOXCOLOR"));
    ASSERT_TRUE(top.isValid() && bottom.isValid());
    const int y = page->mapTo(&box, QPoint(0, 0)).y();
    ASSERT_GT(y, 50);
    const auto [start, end] = CSePa_TypeControlStack::sPageGradient(top, bottom, y, page->height(), box.height());
    const QString expected = QString("#TypeControl { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
                                     "#%1, stop: 1 #%2); }")
                                 .arg(start.name().mid(1), end.name().mid(1));
    EXPECT_EQ(page->styleSheet(), expected);

    // Without a box the page keeps its own look.
    CSePa_TypeControlStack alone(nullptr);
    EXPECT_TRUE(alone.widget(0)->styleSheet().isEmpty());
}
