// A picture label with things drawn on it that the pointer grabs and drags:
// the compare view's divider, the luminance bar's handles, the crop
// selection, the geometry painter's shapes. The label hands every pointer
// event to its handles and then says that they may have changed.
#ifndef GUI_HANDLELABEL_H
#define GUI_HANDLELABEL_H

#include "gui_baselabel.h"
#include "ipointerhandle.h"

#include <QEvent>

#include <utility>
#include <vector>

class QMouseEvent;

namespace GUI {

// While the label shows a pixmap, a press, move, release or leave reaches
// every handle in the order given, then HandlesChanged runs with the event's
// type; the event goes on to QLabel in every case.
class CHandleLabel : public CBaseLabel {
    Q_OBJECT
public:
    explicit CHandleLabel(QWidget *parent);

protected:
    // The handles stay owned by the label that names them.
    void SetHandles(std::vector<IPointerHandle *> handles) { m_Handles = std::move(handles); }
    // What a move does to the handles; a label that drags a grabbed handle
    // itself replaces it.
    virtual void MoveHandles(const QMouseEvent *event);
    // Tells the label's owner what the handles did (a signal of the label).
    virtual void HandlesChanged(QEvent::Type type) = 0;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    // Hands the event to every handle through `on` and reports the change,
    // while there is a pixmap.
    template <class E>
    void Pass(void (IPointerHandle::*on)(const E *), const E *event);

    std::vector<IPointerHandle *> m_Handles;
};

} // namespace GUI

#endif
