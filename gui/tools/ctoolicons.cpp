/*
 * Finds a button's picture in three steps, each tried only when the one before gives nothing: the
 * theme's icon under the given name, the theme's icon under the name ThemeNames maps it to, and a
 * picture that Drawn paints. Any name therefore gets some picture, since Drawn ends in a default
 * shape.
 */
#include "ctoolicons.h"
#include "gui_drawnpicture.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>

namespace {

const QHash<QString, QString> &ThemeNames()
{
    // Built on the first call and kept; two keys may share a theme name, as both edit-copy entries
    // do.
    static const QHash<QString, QString> names = {
        {"Pipette", "color-picker"},
        {"PositionPicker", "crosshairs"},
        {"Spline_toClipboard", "edit-copy"},
        {"Spline_fromClipboard", "edit-paste"},
        {"Spline_save", "document-save"},
        {"Spline_load", "document-open"},
        {"GeometryEdit", "draw-ellipse"},
        {"GeometryAddPositive", "list-add"},
        {"GeometryAddNegative", "list-remove"},
        {"GeometryInvert", "object-flip-horizontal"},
        {"GeometryDuplicate", "edit-copy"},
        {"GeometrySingleDelete", "edit-delete"},
        {"GeometryInvertAll", "edit-select-invert"},
        {"GeometryShowNone", "view-hidden"},
        {"GeometryShowSingle", "draw-circle"},
        {"GeometryShowAll", "view-visible"},
        {"GeometrySelectNext", "go-next"},
        {"GeometrySelectPrevious", "go-previous"},
    };
    return names;
}

// A light stroke that reads on the dark styles and on the light one alike.
QPixmap Drawn(const QString &name)
{
    GUI::CDrawnPicture canvas(24);
    QPainter &p = canvas.Painter();
    p.setPen(QPen(QColor(200, 200, 200), 2.0));
    p.setBrush(Qt::NoBrush);
    // Matched by suffix, so GeometryAddPositive gets a plus, and GeometryAddNegative and
    // GeometrySingleDelete the same minus. The figures are laid out around (12, 12), the middle of
    // 24.
    if (name.endsWith(QLatin1String("Positive"))) {
        p.drawLine(QPointF(6, 12), QPointF(18, 12));
        p.drawLine(QPointF(12, 6), QPointF(12, 18));
    } else if (name.endsWith(QLatin1String("Negative")) || name.endsWith(QLatin1String("Delete"))) {
        p.drawLine(QPointF(6, 12), QPointF(18, 12));
    } else if (name.endsWith(QLatin1String("Next"))) {
        p.drawPolyline(QPolygonF({QPointF(9, 6), QPointF(15, 12), QPointF(9, 18)}));
    } else if (name.endsWith(QLatin1String("Previous"))) {
        p.drawPolyline(QPolygonF({QPointF(15, 6), QPointF(9, 12), QPointF(15, 18)}));
    } else if (name == QLatin1String("PositionPicker")) {
        p.drawEllipse(QPointF(12, 12), 6, 6);
        p.drawLine(QPointF(12, 2), QPointF(12, 22));
        p.drawLine(QPointF(2, 12), QPointF(22, 12));
    } else if (name == QLatin1String("Pipette")) {
        p.drawLine(QPointF(5, 19), QPointF(15, 9));
        p.drawEllipse(QPointF(17, 7), 3, 3);
    } else {
        // Names without a figure of their own, such as Spline_save or GeometryInvert, share this
        // ellipse.
        p.drawEllipse(QPointF(12, 12), 7, 5);
    }
    return canvas.Take();
}

} // namespace

QIcon CToolIcons::Icon(const QString &name)
{
    if (QIcon::hasThemeIcon(name))
        return QIcon::fromTheme(name);
    // An unlisted name gives an empty string here and goes on to the drawing.
    const QString theme = ThemeNames().value(name);
    if (!theme.isEmpty() && QIcon::hasThemeIcon(theme))
        return QIcon::fromTheme(theme);
    return QIcon(Drawn(name));
}
