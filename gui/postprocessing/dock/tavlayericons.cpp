/*
 * Turns a layer index into a name and the name into an icon. Name decides which indexes exist.
 * Icon prefers the theme's icon of that name, otherwise has Draw paint one from the bits of the
 * index, and keeps the result by index.
 */
#include "tavlayericons.h"
#include "gui_drawnpicture.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>

namespace {

// Two stacked sheets: the lower one grey, the upper one in the colour of the
// mode; a cross on an empty sheet for "no blend parameter"; a dot in the
// corner for the selective forms.
QIcon Draw(unsigned index)
{
    GUI::CDrawnPicture canvas(16);
    QPainter &p = canvas.Painter();
    const QPen outline(QColor(40, 40, 40), 1.0);
    p.setPen(outline);
    // Must come before the index is split: 0xffff also has bit 0x80 set and would otherwise be
    // drawn as a selective form.
    if (index == TavLayerIcons::kImpossible) {
        p.setBrush(QColor(200, 200, 200, 90));
        p.drawRect(QRectF(2.5, 2.5, 11, 11));
        p.setPen(QPen(QColor(170, 40, 40), 1.6));
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
        return QIcon(canvas.Take());
    }
    static const QColor top[5] = {QColor(150, 150, 150), QColor(250, 235, 150), QColor(225, 60, 60),
                                  QColor(60, 190, 60), QColor(70, 110, 235)};
    // The low seven bits choose the colour and bit 0x80 adds the dot: 130 is 0x82, so kind 2, the
    // red sheet, with a dot.
    const unsigned kind = index & 0x7f;
    p.setBrush(QColor(110, 110, 110));
    p.drawRect(QRectF(1.5, 5.5, 9, 9));
    // A kind beyond the table takes colour 1 instead of reading past its end. Icon does not get
    // here with one, since Name accepts only kinds 0 to 4.
    QColor c = top[kind < 5 ? kind : 1];
    // Every kind but normal lets the lower sheet shine through a little.
    if (kind != 0)
        c.setAlpha(220);
    p.setBrush(c);
    p.drawRect(QRectF(5.5, 1.5, 9, 9));
    if (index & 0x80) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 140, 40));
        p.drawEllipse(QRectF(10, 10, 6, 6));
    }
    return QIcon(canvas.Take());
}

} // namespace

QString TavLayerIcons::Name(unsigned index)
{
    switch (index) {
    case kImpossible: return QStringLiteral("Layer_xx_impossible");
    case 0: return QStringLiteral("Layer_00_normal");
    case 1: return QStringLiteral("Layer_01_lighten");
    case 2: return QStringLiteral("Layer_02_lighten");
    case 3: return QStringLiteral("Layer_03_lighten");
    case 4: return QStringLiteral("Layer_04_lighten");
    case 128: return QStringLiteral("Layer_00_normal+selective");
    case 129: return QStringLiteral("Layer_01_lighten+selective");
    case 130: return QStringLiteral("Layer_02_lighten+selective");
    case 131: return QStringLiteral("Layer_03_lighten+selective");
    case 132: return QStringLiteral("Layer_04_lighten+selective");
    default: return QString();
    }
}

QIcon TavLayerIcons::Icon(unsigned index)
{
    // Unknown indexes leave here, before the cache, and so add no entries to it.
    const QString name = Name(index);
    if (name.isEmpty())
        return QIcon();
    static QHash<unsigned, QIcon> cache;
    auto it = cache.find(index);
    if (it != cache.end())
        return *it;
    // The choice between theme and drawing is made once per index; a theme set later does not
    // replace a picture already drawn.
    QIcon icon = QIcon::hasThemeIcon(name) ? QIcon::fromTheme(name) : Draw(index);
    cache.insert(index, icon);
    return icon;
}
