// Small helpers of the widget-kit tests: counting signals, capturing the
// console log, and sending mouse and wheel events at exact positions.
#ifndef KIT_TEST_UTIL_H
#define KIT_TEST_UTIL_H

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QString>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <QWheelEvent>
#include <QWidget>

#include <functional>
#include <string>

namespace kittest {

inline void SendMouse(QWidget *w, QEvent::Type type, const QPoint &pos, Qt::MouseButton button,
                      Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

inline void Press(QWidget *w, const QPoint &pos)
{
    SendMouse(w, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
}
inline void Move(QWidget *w, const QPoint &pos) { SendMouse(w, QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton); }
inline void Release(QWidget *w, const QPoint &pos)
{
    SendMouse(w, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
}
inline void Click(QWidget *w, const QPoint &pos)
{
    Press(w, pos);
    Release(w, pos);
}
// The event sequence of a double-click: press, release, double-click, release.
inline void DoubleClick(QWidget *w, const QPoint &pos)
{
    Press(w, pos);
    Release(w, pos);
    SendMouse(w, QEvent::MouseButtonDblClick, pos, Qt::LeftButton, Qt::LeftButton);
    Release(w, pos);
}

// One notch of the wheel (120 = one step up, -120 down) as if it came from
// the window system, so that an ignored event travels on to the parents.
inline bool Wheel(QWidget *w, int delta, const QPoint &pos = QPoint(5, 5))
{
    QWheelEvent e(QPointF(pos), QPointF(w->mapToGlobal(pos)), QPoint(0, 0), QPoint(0, delta), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent would clear the spontaneous mark; notify keeps it.
    QSpontaneKeyEvent::setSpontaneous(&e);
    qApp->notify(w, &e);
    return e.isAccepted();
}

// Runs fn while standard output is captured and returns what was written.
inline std::string CaptureOut(const std::function<void()> &fn)
{
    testing::internal::CaptureStdout();
    fn();
    return testing::internal::GetCapturedStdout();
}

// True when the picture has more than one colour.
inline bool HasContent(const QImage &img)
{
    if (img.isNull() || img.width() == 0 || img.height() == 0)
        return false;
    const QRgb first = img.pixel(0, 0);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != first)
                return true;
    return false;
}

inline void ShowAndWait(QWidget *w)
{
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
}

} // namespace kittest

#endif
