// An icon that draws its disabled form as its normal picture, faded. The
// style's own disabled form is made from the palette's window colour, which
// leaves light theme pictures light on the program's dark style sheet: a
// command that cannot run would look as if it could.
#ifndef CFADEDDISABLEDICON_H
#define CFADEDDISABLEDICON_H

#include <QIcon>
#include <QIconEngine>

class CFadedDisabledIcon : public QIconEngine {
public:
    // The opacity of the disabled form.
    static constexpr qreal kDisabledOpacity = 0.35;

    // The icon with a faded disabled form; a null icon stays null.
    static QIcon Wrap(const QIcon &icon);

    explicit CFadedDisabledIcon(const QIcon &icon) : m_Icon(icon) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QString key() const override;
    QIconEngine *clone() const override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString iconName() override;
    bool isNull() override;

private:
    static QPixmap Faded(const QPixmap &normal);
    QIcon m_Icon;
};

#endif
