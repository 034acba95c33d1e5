/*
 * Shows one exposure's picture and requests its calculation only while some part of the label is
 * visible. The source index and the selection state are read from the owning entry whenever they
 * are needed, so no copy here can go stale.
 */
#include "gui_style.h"
#include "crawmoduleexposurelabel.h"

#include "crawmoduleexposure.h"
#include "ikithost.h"

#include "helper/helper_types.h"

#include <QPainter>

Helper::CGrowingBuffer<unsigned short> CRawModuleExposureLabel::g_usImageBuffer;

CRawModuleExposureLabel::CRawModuleExposureLabel(CRawModuleExposure *entry, TavDocument *document)
    : CRawModuleLabel(entry, true, document), m_pEntry(entry)
{
    setFixedSize(160, 120);
}

void CRawModuleExposureLabel::Init()
{
    Exit();
    CRawModuleLabel::Init();
}

void CRawModuleExposureLabel::Exit() { setPixmap(QPixmap()); }

void CRawModuleExposureLabel::Update(bool bRecalculate, const SRawModuleData &data)
{
    if (bRecalculate)
        SetNeedsCalc(true);
    if (NeedsCalc()) {
        // A thumbnail scrolled out of view stays requested.
        if (!visibleRegion().isEmpty())
            StartCalc(m_pEntry->GetSourceIdx(), data);
    } else if (!bRecalculate) {
        repaint();
    }
}

void CRawModuleExposureLabel::paintEvent(QPaintEvent *event)
{
    {
        // The inner block ends this painter before the base class handler runs, since Qt allows
        // only one active painter on a widget.
        QPainter p(this);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        const QRect c = contentsRect();
        p.fillRect(c, BackgroundColor());
        const QPixmap pm = pixmap();
        if (!pm.isNull()) {
            p.setRenderHint(QPainter::SmoothPixmapTransform, true);
            const QSize s = Helper::MathAdjustAspect(c.size(), pm.size());
            // Centres the picture: a fitted size of 160 x 106 in a 160 x 120 area gives left 0 and
            // top 7.
            const int left = qMax(int(std::round((c.width() - s.width()) / 2.0)), 0);
            const int top = qMax(int(std::round((c.height() - s.height()) / 2.0)), 0);
            p.drawPixmap(QRect(left, top, s.width(), s.height()), pm);
        }
        if (m_pEntry->IsSelected())
            DrawSelectedFrame(p);
    }
    CRawModuleLabel::paintEvent(event);
}

void CRawModuleExposureLabel::DrawSelectedFrame(QPainter &painter)
{
    if (IKitHost::Current() == nullptr)
        return;
    bool ok = false;
    const unsigned rgb = GUI::CStyle::ReplaceStyleSheetCodes("STYLE_SELECTCOLOR").trimmed().remove('#').toUInt(&ok, 16);
    // Without a readable hexadecimal colour no frame is drawn.
    if (!ok)
        return;
    const QColor dark(0x2e, 0x2e, 0x2e), colour = QColor::fromRgb(rgb | 0xff000000u);
    const QRect c = contentsRect();
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < 4; ++i) {
        painter.setPen(QPen(i == 0 || i == 3 ? dark : colour, 1, Qt::SolidLine));
        // A one pixel pen makes drawRect cover one pixel more than the rectangle's size, hence the
        // extra -1. In a 160 x 120 area ring 0 is 159 x 119 and still ends on the last pixel.
        painter.drawRect(c.adjusted(i, i, -i - 1, -i - 1));
    }
}
