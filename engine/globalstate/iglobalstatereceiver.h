#pragma once
// Interface of a widget that can own the application-wide input capture of
// CGlobalState (the position picker of the operator panels).
class QObject;
class QEvent;

class IGlobalStateReceiver {
public:
    virtual void eventActivate() {}
    virtual void eventDeactivate() {}
    // true ends the capture (the event then reaches its target); false
    // consumes the event and keeps the capture.
    virtual bool eventFilter(QObject *watched, QEvent *event) = 0;
};
