/*
 * Provides the sizing, signal wiring, drawing and timing that animated frame views share.
 * SetUpFrame() connects the area's mouse signals to the virtual slots, RestartFrameTimer() calls
 * the subclass's calcView() periodically, and ShowFrame() puts a finished image into the label.
 */
#include "gui_style.h"
#include "mp_log.h"
#include "tavframeviewdialog.h"

#include "tavcursor.h"
#include "tavframeviewscrollarea.h"
#include "ikithost.h"
#include "services/tavpixmapcreator.h"

#include "MP_calc.h"

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cstdio>

// Picks a period longer than the measured time: 20 gives 33.33. The limits are exclusive, so
// exactly 16 also gives 33.33, and 65 or more gives 100.
float TavFrameViewDialog::FramePeriod(float x)
{
    if (x < 16.0f)
        return 16.66f;
    if (x < 32.0f)
        return 33.33f;
    if (x < 49.0f)
        return 50.0f;
    if (x < 65.0f)
        return 66.66f;
    return 100.0f;
}

void TavFrameViewDialog::ViewSize(int *width, int *height)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    const QRect g = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    float f = 0.9f;
    // Shrinks in steps of 0.05 until the height fits: 1920 x 1080 takes 1728 x 864 at once, while
    // 3440 x 1440 needs a factor of 0.8, about 2752 x 1376. If no step fits, the last and smallest
    // size stands.
    for (int i = 0; i < 17; ++i, f -= 0.05f) {
        *width = int(f * float(g.width()));
        *height = int(f * float(g.width()) * 0.5f);
        if (*height < g.height())
            break;
    }
}

QRgb TavFrameViewDialog::StyleColour(const char *code, QRgb fallback, bool *ok)
{
    bool parsed = false;
    uint v = 0;
    if (IKitHost::Current())
        v = GUI::CStyle::ReplaceStyleSheetCodes(QString::fromLatin1(code)).toUInt(&parsed, 16);
    if (ok)
        *ok = parsed;
    // Keeps the low 24 bits and forces full opacity: "80ff0000" becomes 0xffff0000.
    return parsed ? (0xff000000u | (v & 0xffffffu)) : fallback;
}

float TavFrameViewDialog::Clamp(float v, float lo, float hi)
{
    if (v < lo)
        return lo;
    return std::min(v, hi);
}

void TavFrameViewDialog::SetUpFrame(TavFrameViewScrollArea *area, QLabel *label, int width, int height)
{
    area->setFixedSize(width, height);
    area->setAlignment(Qt::AlignCenter);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setCursor(TavCursor::OpenHand);
    area->setMouseTracking(true);
    // The label covers the viewport; its moves reach the area through it.
    area->viewport()->setMouseTracking(true);
    connect(area, &TavFrameViewScrollArea::doubleClick, this, &TavFrameViewDialog::doubleClick);
    connect(area, &TavFrameViewScrollArea::wheelZoom, this, &TavFrameViewDialog::wheelZoom);
    connect(area, &TavFrameViewScrollArea::cursorDrag, this, &TavFrameViewDialog::cursorDrag);
    connect(area, &TavFrameViewScrollArea::mousePressed, this, &TavFrameViewDialog::mousePressed);
    label->setFixedSize(width, height);
    label->setScaledContents(true);
    label->setMouseTracking(true);
    // The scroll area takes ownership of the label here.
    area->setWidget(label);
}

void TavFrameViewDialog::ShowFrame(const QImage &frame, QLabel *label)
{
    QImage owned = frame.copy();
    TavPixmapCreator creator(&owned);
    if (!creator.m_Pixmap.isNull() && label)
        label->setPixmap(creator.m_Pixmap);
}

float TavFrameViewDialog::RestartFrameTimer(QTimer **timer, float x)
{
    const float period = FramePeriod(x);
    if (MP_UI_GetShowExecuteKernelOutput())
        qCDebug(lcTrace, "Synctime %f to %f", double(x), double(period));
    // Deleting null is harmless, so the first call works if *timer starts as null.
    delete *timer;
    *timer = new QTimer(this);
    connect(*timer, &QTimer::timeout, this, &TavFrameViewDialog::calcView);
    (*timer)->start(int(period));
    // The timer itself runs on whole milliseconds, 16 for 16.66.
    return period;
}
