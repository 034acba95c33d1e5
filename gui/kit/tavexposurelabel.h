// A clickable thumbnail label of fixed size that can be checked; a checked
// label is drawn with a frame in the selection colour.
#ifndef TAVEXPOSURELABEL_H
#define TAVEXPOSURELABEL_H

#include <QLabel>

class TavExposureLabel : public QLabel {
    Q_OBJECT
public:
    explicit TavExposureLabel(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    void SetChecked(bool state);
    void UpdateStyle(bool checked);
    void SetFixedSize(int width, int height);

    bool m_bChecked = false;
    bool m_bCheckable = true;
    bool m_bKeepChecked = false;  // a press on a checked label leaves it checked
    bool m_bIgnoreClicks = false; // a press neither reports nor changes the state
    int m_iBorderWidth = 2;       // the checked frame is this plus 2 pixels

signals:
    void clicked();
    void doubleClicked();
    void entered();
    void left();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
};

#endif
