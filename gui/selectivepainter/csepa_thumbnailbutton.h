#ifndef CSEPA_THUMBNAILBUTTON_H
#define CSEPA_THUMBNAILBUTTON_H

#include <QIcon>
#include <QObject>
#include <QRect>
#include <QString>

class CSePa_TextureThumbnail;
class QMouseEvent;
class QPoint;
class QTimer;

// A small button painted into a corner of a texture thumbnail. It is no
// widget of its own: the thumbnail hands it the mouse events and lets it
// paint from its own paint event. A delayed button appears only after the
// mouse has rested on the thumbnail for half a second.
class CSePa_ThumbnailButton : public QObject {
    Q_OBJECT
public:
    enum EState { eNormal = 0, eHovered = 1, ePressed = 2 };
    static constexpr int kShowDelayMs = 500;

    CSePa_ThumbnailButton(CSePa_TextureThumbnail *owner, bool delayed);

    void SetSize(int size);
    void SetPosition(const QPoint &position);
    void SetEnable(bool enable);
    void SetVisible(bool visible);
    void SetIcon(const QIcon &icon) { m_Icon = icon; }
    void SetToolTip(const QString &text) { m_strToolTip = text; }
    bool IsHitting(const QPoint &position) const;
    void Repaint();
    void ShowToolTip(bool on);
    void HandleMousePosition(const QPoint &position);

    // Called by the owner thumbnail.
    void mousePressEvent(QMouseEvent *event);
    void mouseMoveEvent(QMouseEvent *event);
    void mouseReleaseEvent(QMouseEvent *event);
    void leaveEvent();
    void paintEvent();

    bool IsDelayed() const { return m_bDelayed; }
    bool IsEnabled() const { return m_bEnabled; }
    bool IsVisible() const { return m_bVisible; }
    // The show delay is running: the button is about to appear.
    bool IsWaiting() const;
    bool IsToolTipShown() const { return m_bToolTipShown; }
    int State() const { return m_iState; }
    const QRect &FrameRect() const { return m_FrameRect; }
    const QRect &IconRect() const { return m_IconRect; }
    const QString &ToolTipText() const { return m_strToolTip; }

signals:
    void SigPressed();

public slots:
    void OnShowTimer();

private:
    CSePa_TextureThumbnail *m_pOwner;
    bool m_bDelayed;
    bool m_bEnabled = false;
    bool m_bVisible = false;
    bool m_bToolTipShown = false;
    int m_iIconMargin = 0;
    QIcon m_Icon;
    QString m_strToolTip;
    QRect m_FrameRect{QPoint(0, 0), QPoint(-1, -1)};
    QRect m_IconRect{QPoint(0, 0), QPoint(-1, -1)};
    int m_iState = eNormal;
    QTimer *m_pShowTimer;
};

#endif
