// One thing drawn on a picture label that follows the pointer: the compare
// view's divider, a luminance threshold handle, the crop selection, a
// geometry of the geometry painter. GUI::CHandleLabel hands them its events.
#ifndef IPOINTERHANDLE_H
#define IPOINTERHANDLE_H

class QEvent;
class QMouseEvent;

namespace GUI {

class IPointerHandle {
public:
    virtual ~IPointerHandle() = default;
    virtual void OnMousePressEvent(const QMouseEvent *event) = 0;
    virtual void OnMouseMoveEvent(const QMouseEvent *event) = 0;
    virtual void OnMouseReleaseEvent(const QMouseEvent *event) = 0;
    virtual void OnLeaveEvent(const QEvent *event) = 0;
};

} // namespace GUI

#endif
