/*
 * Passes drawing and size requests on to the wrapped icon, but asks it for its normal form when
 * the disabled one is wanted and fades the result. Direct painting fades through the painter's
 * opacity, the two pixmap methods through Faded. Size queries are mapped from disabled to normal
 * as well, so they match the picture that gets drawn.
 */
#include "cfadeddisabledicon.h"

#include <QPainter>

// The returned QIcon owns the new engine.
QIcon CFadedDisabledIcon::Wrap(const QIcon &icon) { return icon.isNull() ? icon : QIcon(new CFadedDisabledIcon(icon)); }

QPixmap CFadedDisabledIcon::Faded(const QPixmap &normal)
{
    if (normal.isNull())
        return normal;
    QPixmap faded(normal.size());
    // Set before painting, so on a 2x screen a 64 pixel picture is drawn at 32 units and fills the
    // copy exactly.
    faded.setDevicePixelRatio(normal.devicePixelRatio());
    faded.fill(Qt::transparent);
    QPainter painter(&faded);
    painter.setOpacity(kDisabledOpacity);
    painter.drawPixmap(0, 0, normal);
    return faded;
}

void CFadedDisabledIcon::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    if (mode != QIcon::Disabled) {
        m_Icon.paint(painter, rect, Qt::AlignCenter, mode, state);
        return;
    }
    painter->save();
    // Multiplied, so a painter already at 0.5 draws at 0.175.
    painter->setOpacity(painter->opacity() * kDisabledOpacity);
    m_Icon.paint(painter, rect, Qt::AlignCenter, QIcon::Normal, state);
    painter->restore();
}

QSize CFadedDisabledIcon::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return m_Icon.actualSize(size, mode == QIcon::Disabled ? QIcon::Normal : mode, state);
}

QPixmap CFadedDisabledIcon::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    if (mode != QIcon::Disabled)
        return m_Icon.pixmap(size, mode, state);
    return Faded(m_Icon.pixmap(size, QIcon::Normal, state));
}

QPixmap CFadedDisabledIcon::scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale)
{
    if (mode != QIcon::Disabled)
        return m_Icon.pixmap(size, scale, mode, state);
    return Faded(m_Icon.pixmap(size, scale, QIcon::Normal, state));
}

QString CFadedDisabledIcon::key() const { return QStringLiteral("CFadedDisabledIcon"); }

QIconEngine *CFadedDisabledIcon::clone() const { return new CFadedDisabledIcon(m_Icon); }

QList<QSize> CFadedDisabledIcon::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    return m_Icon.availableSizes(mode == QIcon::Disabled ? QIcon::Normal : mode, state);
}

QString CFadedDisabledIcon::iconName() { return m_Icon.name(); }

bool CFadedDisabledIcon::isNull() { return m_Icon.isNull(); }
