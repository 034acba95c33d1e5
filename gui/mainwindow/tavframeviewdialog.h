// Base of the animated frame views (variants browser, history viewer): a tool
// window that draws one frame picture into a fixed-size label inside a
// mouse-capturing scroll area and redraws it on a timer whose period is
// measured when the window opens. The frame's signals reach the slots below.
#ifndef TAVFRAMEVIEWDIALOG_H
#define TAVFRAMEVIEWDIALOG_H

#include "cshortcuthelper.h"
#include "services/tavinfodialog.h"

#include <QColor>
#include <QShortcut>

class QImage;
class QLabel;
class QTimer;
class TavFrameViewScrollArea;

class TavFrameViewDialog : public TavInfoDialog {
    Q_OBJECT
public:
    explicit TavFrameViewDialog(QWidget *parent) : TavInfoDialog(parent) {}

    // The timer period for a mean frame time x 1.5 (ms).
    static float FramePeriod(float x);

public slots:
    virtual void calcView() = 0;
    virtual void doubleClick() = 0;
    virtual void wheelZoom(qint32 iDelta) = 0;
    virtual void cursorDrag(qint32 iDeltaX, qint32 iDeltaY) = 0;
    virtual void mousePressed(qint32 iPosX, qint32 iPosY) = 0;

protected:
    // A shortcut of the window's category and the slot it starts.
    template <class T>
    struct SShortcutKey {
        const char *name;
        void (T::*slot)();
    };

    // The view's size: 2:1, at most nine tenths of the primary screen's
    // width and, where it can be, lower than the screen.
    static void ViewSize(int *width, int *height);
    // The colour of an expanded style code; `fallback` (and *ok false) when
    // it is no hexadecimal number or there is no main window.
    static QRgb StyleColour(const char *code, QRgb fallback, bool *ok = nullptr);
    // Below the lower bound: the lower bound; otherwise the smaller of value
    // and upper bound (an empty list, last index -1, clamps to -1).
    static float Clamp(float v, float lo, float hi);

    // The frame: area and label of the given fixed size, contents centred,
    // no scroll bars, the open-hand cursor, mouse tracking on; the area's
    // signals go to this window's slots of the same names.
    void SetUpFrame(TavFrameViewScrollArea *area, QLabel *label, int width, int height);
    // Shows a copy of `frame` in `label`: the frame lives in the library's
    // shared scratch buffer, which other operations reuse and reallocate, so
    // the pixmap must not share its pixels.
    static void ShowFrame(const QImage &frame, QLabel *label);
    // Replaces *timer by one that calls calcView() at the period chosen for
    // the measured x (a mean frame time x 1.5); returns that period.
    float RestartFrameTimer(QTimer **timer, float x);

    template <class T, int N>
    void CreateShortcutsFrom(CShortcutHelper *helper, const char *category, const SShortcutKey<T> (&keys)[N],
                             QShortcut *(&shortcuts)[N])
    {
        if (!helper)
            return;
        helper->SetCategory(category);
        for (int i = 0; i < N; ++i) {
            shortcuts[i] = helper->CreateShortcut(this, keys[i].name, CShortcutHelper::eNONE);
            if (shortcuts[i])
                connect(shortcuts[i], &QShortcut::activated, static_cast<T *>(this), keys[i].slot);
        }
    }
};

#endif
