// Base of the kit's plain spin boxes: wheel input only with the keyboard
// focus, no context menu, values committed on Enter. A value field of fixed
// width is never narrower than its widest value text.
#ifndef GUI_SPINBOXBASE_H
#define GUI_SPINBOXBASE_H

#include <QAbstractSpinBox>
#include <QEvent>

#include <algorithm>

#include "gui_wheelfocusbase.h"

namespace GUI {

template <class T>
class CSpinBoxBase : public CWheelFocusBase<T> {
public:
    explicit CSpinBoxBase(QWidget *parent) : CWheelFocusBase<T>(parent)
    {
        this->setContextMenuPolicy(Qt::NoContextMenu);
        this->setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
        this->setKeyboardTracking(false);
        this->setFocusPolicy(Qt::StrongFocus);
    }

    // Fixes the width to `width`, or wider where the widest value text (the
    // range's ends with prefix and suffix, and the arrows when shown) needs
    // more in the box's font. The font often comes from a style sheet applied
    // later, so the width is fitted again when the box is polished or shown,
    // when its font or style changes, and by FitValueFieldWidth() after a
    // change of the range.
    void SetValueFieldWidth(int width)
    {
        m_iValueFieldWidth = width;
        FitValueFieldWidth();
    }
    void FitValueFieldWidth()
    {
        if (m_iValueFieldWidth > 0)
            this->setFixedWidth(std::max(m_iValueFieldWidth, this->sizeHint().width()));
    }

protected:
    bool event(QEvent *event) override
    {
        // After the base's own handling, which drops the cached size hint.
        const bool handled = T::event(event);
        switch (event->type()) {
        case QEvent::Polish:
        case QEvent::Show:
        case QEvent::FontChange:
        case QEvent::StyleChange: FitValueFieldWidth(); break;
        default: break;
        }
        return handled;
    }

private:
    int m_iValueFieldWidth = 0; // 0: the width is left to the caller
};

} // namespace GUI

#endif
