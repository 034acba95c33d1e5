// The zoom that every zoomable canvas shares: the picture is fitted into the
// view at factor 1 and magnified in wheel steps of 1.1 up to the factor that
// shows ten screen pixels per picture pixel, around a centre in
// picture-relative units. A canvas derives from it beside its label base for
// the zoom state, the constants and the arithmetic that is the same
// everywhere; how it lays the zoomed picture out, rounds it and maps the
// slider is its own and stays with it.
#ifndef GUI_CANVASZOOM_H
#define GUI_CANVASZOOM_H

#include "helper/helper_types.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <algorithm>

namespace GUI {

class CCanvasZoom {
public:
    static constexpr float fZOOM_DELTA = 1.1f;      // one wheel step or zoom key
    static constexpr float fZOOM_FACTOR_MIN = 1.0f; // the fitted picture
    static constexpr float fZOOM_SIZE_MAX = 10.0f;  // screen pixels per picture pixel at the largest factor

    // The factor one wheel step multiplies by: out for a negative delta,
    // in otherwise.
    static constexpr float WheelStep(int delta) { return delta < 0 ? 1.0f / fZOOM_DELTA : fZOOM_DELTA; }

    // The factor at which one picture pixel covers `size` screen pixels on
    // the axis that needs more (not limited below).
    static float SizeToFactor(float size, const QSizeF &picture, const QSizeF &view)
    {
        return std::max(size * float(picture.width()) / float(view.width()),
                        size * float(picture.height()) / float(view.height()));
    }

    // The largest factor, never below the fitted picture. Both sizes must be
    // non-empty; each canvas has its own answer when they are not.
    static float FactorMax(const QSizeF &picture, const QSizeF &view)
    {
        return std::max(SizeToFactor(fZOOM_SIZE_MAX, picture, view), fZOOM_FACTOR_MIN);
    }

    // How many wheel steps a factor lies above the fitted picture; 0 below it.
    static float Steps(float factor) { return Helper::MathLogB(fZOOM_DELTA, factor); }

    // The view over the fitted picture per axis (1 on the axis the picture
    // fills): a mouse move over the view moves the centre by this much over
    // the factor.
    static QPointF FitRatio(const QSizeF &view, const QSizeF &fitted)
    {
        return QPointF(view.width() / fitted.width(), view.height() / fitted.height());
    }

    // The centre after a drag from `from` to `to` (view-relative): the picture
    // follows the mouse.
    static QPointF DraggedCentre(const QPointF &centre, const QPointF &from, const QPointF &to, const QPointF &fitRatio,
                                 float factor)
    {
        return QPointF(centre.x() - (to.x() - from.x()) * fitRatio.x() / factor,
                       centre.y() - (to.y() - from.y()) * fitRatio.y() / factor);
    }

    // The part of the picture the view shows, in picture-relative units,
    // from the view and the zoomed picture's area on the canvas: on an axis
    // where the picture is smaller than the view, all of it. Empty when
    // either rectangle is.
    static QRectF VisibleRel(const QRectF &view, const QRectF &area)
    {
        if (view.isEmpty() || area.isEmpty())
            return QRectF();
        double x, w, y, h;
        const double dx = area.x() - view.x(), dy = area.y() - view.y();
        if (dx >= 0) {
            x = 0;
            w = (view.width() - 2 * dx) / area.width();
        } else {
            x = -dx / area.width();
            w = view.width() / area.width();
        }
        if (dy >= 0) {
            y = 0;
            h = (view.height() - 2 * dy) / area.height();
        } else {
            y = -dy / area.height();
            h = view.height() / area.height();
        }
        return QRectF(x, y, w, h);
    }

protected:
    // The fitted picture, centred.
    void ResetCanvasZoom()
    {
        m_fZoomFactor = fZOOM_FACTOR_MIN;
        m_Centre = QPointF(0.5, 0.5);
        m_FitRatio = QPointF(1.0, 1.0);
    }
    // Moves the centre for a drag from `from` to `to` (view-relative).
    void PanCentre(const QPointF &from, const QPointF &to)
    {
        m_Centre = DraggedCentre(m_Centre, from, to, m_FitRatio, m_fZoomFactor);
    }

    float m_fZoomFactor = fZOOM_FACTOR_MIN;
    QPointF m_Centre{0.5, 0.5};
    QPointF m_FitRatio{1.0, 1.0}; // FitRatio() of the current layout
};

} // namespace GUI

#endif
