// The magnifier's picture label: a press of any mouse button (a double
// click's second press included) reports a click.
#ifndef _QRADARLABEL_H
#define _QRADARLABEL_H

#include <QLabel>

class _QRadarLabel : public QLabel {
    Q_OBJECT
public:
    explicit _QRadarLabel(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

#endif
