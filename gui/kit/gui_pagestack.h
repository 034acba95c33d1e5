// A stack of pages of which one is shown: the operator pages of the docks,
// thousands of controls in all.
//
// Each time a modal window opens or closes (the progress window does so for
// every open, merge and save), Qt tells every widget of the blocked window
// that it is blocked or unblocked, one event per widget. Only the shown page
// can be under the pointer or hold a press, so only it hears of it; the
// hidden pages keep no state of their own about it. That keeps the cost of a
// progress window to the controls on screen.
#ifndef GUI_PAGESTACK_H
#define GUI_PAGESTACK_H

#include <QCoreApplication>
#include <QEvent>
#include <QStackedWidget>

namespace GUI {

class CPageStack : public QStackedWidget {
public:
    explicit CPageStack(QWidget *parent = nullptr) : QStackedWidget(parent) {}

protected:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::WindowBlocked || e->type() == QEvent::WindowUnblocked) {
            if (QWidget *page = currentWidget(); page && !page->isWindow())
                QCoreApplication::sendEvent(page, e);
            return true;
        }
        return QStackedWidget::event(e);
    }
};

} // namespace GUI

#endif
