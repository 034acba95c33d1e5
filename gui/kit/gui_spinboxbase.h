// Base of the kit's plain spin boxes: wheel input only with the keyboard
// focus, no context menu, values committed on Enter.
#ifndef GUI_SPINBOXBASE_H
#define GUI_SPINBOXBASE_H

#include <QAbstractSpinBox>
#include <QFocusEvent>
#include <QWheelEvent>

namespace GUI {

template <class T>
class CSpinBoxBase : public T
{
public:
    explicit CSpinBoxBase(QWidget* parent) : T(parent)
    {
        this->setContextMenuPolicy(Qt::NoContextMenu);
        this->setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
        this->setKeyboardTracking(false);
        this->setFocusPolicy(Qt::StrongFocus);
    }

protected:
    // Without the focus the wheel scrolls the enclosing panel instead.
    void wheelEvent(QWheelEvent* event) override
    {
        if (this->hasFocus())
            T::wheelEvent(event);
        else
            event->ignore();
    }
    void focusInEvent(QFocusEvent* event) override
    {
        this->setFocusPolicy(Qt::WheelFocus);
        T::focusInEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        this->setFocusPolicy(Qt::StrongFocus);
        T::focusOutEvent(event);
    }
};

} // namespace GUI

#endif
