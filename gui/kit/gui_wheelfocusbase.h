// Mixin for the kit's value fields (spin boxes, the inner slider): the wheel
// changes the value only while the field has the keyboard focus, otherwise it
// scrolls the enclosing panel; with the focus the field takes wheel focus.
#ifndef GUI_WHEELFOCUSBASE_H
#define GUI_WHEELFOCUSBASE_H

#include <QFocusEvent>
#include <QWheelEvent>

namespace GUI {

template <class T>
class CWheelFocusBase : public T {
public:
    using T::T;

protected:
    void wheelEvent(QWheelEvent *event) override
    {
        if (this->hasFocus())
            T::wheelEvent(event);
        else
            event->ignore();
    }
    void focusInEvent(QFocusEvent *event) override
    {
        this->setFocusPolicy(Qt::WheelFocus);
        T::focusInEvent(event);
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        this->setFocusPolicy(Qt::StrongFocus);
        T::focusOutEvent(event);
    }
};

} // namespace GUI

#endif
