#include "gui_kitprivate.h"
#include "ikithost.h"

#include "MP_calc.h"

#include <QColor>
#include <QPoint>
#include <QPointF>
#include <QRect>

#include <cstdio>

namespace GUI {

namespace Kit {

void Log(const QString &line)
{
    // The kit sees only the library's header: its lines reach the program's
    // log through the library's sink.
    const QByteArray b = line.toLocal8Bit() + '\n';
    MP_LogWriteText(MP_LOG_TRACE, MP_LOG_DEBUG, b.constData());
}

QString TooltipFrame(const QString &text) { return "<H3><p>" + text + "</p></H3><p></p>"; }

QString ExpandStyleCodes(const QString &text)
{
    IKitHost *host = IKitHost::Current();
    return host ? host->ExpandStyleCodes(text) : text;
}

bool StyleCodeColor(const QString &code, unsigned int *rgb)
{
    bool ok = false;
    unsigned int v = ExpandStyleCodes(code).toUInt(&ok, 16);
    if (ok && rgb)
        *rgb = v;
    return ok;
}

QPointF RelativeMousePos(const QPoint &pos, const QRect &contents)
{
    const int w = contents.width(), h = contents.height();
    if (w <= 0 || h <= 0)
        return QPointF(0.0, 0.0);
    const float x = Helper::MathClamp(static_cast<float>(pos.x()) / static_cast<float>(w), 0.0f, 1.0f);
    const float y = Helper::MathClamp(static_cast<float>(pos.y()) / static_cast<float>(h), 0.0f, 1.0f);
    return QPointF(x, y);
}

QColor StyleBackground()
{
    unsigned int rgb = 0;
    if (Kit::StyleCodeColor("STYLE_BACKGROUND", &rgb))
        return QColor::fromRgb(rgb | 0xff000000u);
    return QColor(Qt::black);
}

} // namespace Kit

} // namespace GUI
