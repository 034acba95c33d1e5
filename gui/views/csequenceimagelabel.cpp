/*
 * Renders the two images around the current sequence position into one blended picture and paints
 * it centred in the label, with an optional file name on top. Update does the rendering and relies
 * on the player having refreshed m_Metric first, because the image pair and blend factor come from
 * there. paintEvent only draws the stored pixmap into m_ImageRect. The name is switched on and off
 * by the pointer entering and leaving, and by whoever calls OnShowFileName.
 */
#include "csequenceimagelabel.h"

#include "MP_calc.h"
#include "csequenceplayer.h"
#include "helper/helper_types.h"

#include <QFont>
#include <QPainter>

#include <cmath>

CSequenceImageLabel::CSequenceImageLabel(CSequencePlayer *player, QWidget *parent) : CSequenceLabel(player, parent) {}

void CSequenceImageLabel::Update()
{
    // Cleared first, so that a label without usable area leaves an empty rectangle, for which
    // DrawPicture paints only the border.
    m_ImageRect = QRectF();
    const QRectF safe = fSafeContentsRect();
    // Written as negated comparisons so that a NaN size is rejected too.
    if (!(safe.width() > 0.0) || !(safe.height() > 0.0))
        return;
    const int pw = m_pPlayer->PictureWidth(), ph = m_pPlayer->PictureHeight();
    QSizeF size = safe.size();
    // Without a known picture size the rectangle simply fills the safe area.
    if (pw > 0 && ph > 0)
        size = Helper::MathAdjustAspect(size, QSizeF(pw, ph));
    QRectF rect(QPointF(0, 0), size);
    rect.moveCenter(safe.center());
    m_ImageRect = rect;
    const int w = int(std::lround(rect.width())), h = int(std::lround(rect.height()));
    if (w <= 0 || h <= 0)
        return;
    m_Buffer.tCreate(uint32_t(w) * uint32_t(h));

    const SSequenceMetric &metric = m_pPlayer->m_Metric;
    if (!metric.IsValid() || pw <= 0 || ph <= 0 || !m_Buffer.GetData())
        return;
    const int a = int(metric.uiImageIdx), b = int(metric.uiNextImageIdx);
    unsigned short *frameA = m_pPlayer->ImageBuffer(a);
    unsigned short *aWeightA = m_pPlayer->AutoWeightBuffer(a);
    unsigned short *mWeightA = m_pPlayer->ManualWeightBuffer(a);
    unsigned short *frameB = m_pPlayer->ImageBuffer(b);
    unsigned short *aWeightB = m_pPlayer->AutoWeightBuffer(b);
    unsigned short *mWeightB = m_pPlayer->ManualWeightBuffer(b);
    // All six buffers are required. On this early return the old pixmap remains and is drawn into
    // the new m_ImageRect.
    if (!frameA || !aWeightA || !mWeightA || !frameB || !aWeightB || !mWeightB)
        return;
    const SPlayParam &param = m_pPlayer->m_PlayParam;
    // Here a nonzero result means no new picture, the reverse of the luminance bar's call. Manual
    // weights are held as unsigned short but passed as signed values. The blend switch is only a
    // flag, so the call is also made with blending off.
    if (MP_UI_previewSequenceBlend(pw, ph, frameA, aWeightA, reinterpret_cast<const short *>(mWeightA), frameB,
                                   metric.fImageBlend, param.fWeightBlendRel, aWeightB,
                                   reinterpret_cast<const short *>(mWeightB), w, h, m_Buffer.GetData(), 1,
                                   param.bImageBlend ? 1 : 0) != 0)
        return;
    ShowBuffer(w, h);
}

QString CSequenceImageLabel::FileNameText() const
{
    const SSequenceMetric &metric = m_pPlayer->m_Metric;
    if (!metric.IsValid())
        return QString();
    // The name follows the image with the larger share: a blend of 0.3 names the first, 0.5 or
    // more the next.
    return m_pPlayer->ImageFileName(int(metric.fImageBlend < 0.5f ? metric.uiImageIdx : metric.uiNextImageIdx));
}

void CSequenceImageLabel::OnShowFileName(bool show)
{
    // Pointer events and the timeline's signal both arrive here, so repeats are dropped to avoid
    // needless repaints.
    if (show == m_bShowFileName)
        return;
    m_bShowFileName = show;
    repaint();
}

void CSequenceImageLabel::enterEvent(QEnterEvent *event)
{
    OnShowFileName(true);
    GUI::CBaseLabel::enterEvent(event);
}

void CSequenceImageLabel::leaveEvent(QEvent *event)
{
    OnShowFileName(false);
    GUI::CBaseLabel::leaveEvent(event);
}

void CSequenceImageLabel::paintEvent(QPaintEvent *)
{
    const QPixmap pm = pixmap();
    if (pm.isNull())
        return;
    QPainter painter(this);
    DrawPicture(painter, pm, m_ImageRect);
    if (!m_bShowFileName)
        return;
    const QRectF contents = fContentsRect();
    if (!contents.isValid())
        return;
    const QString text = FileNameText();
    if (text.isEmpty())
        return;
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    QFont font("Arial");
    font.setPointSize(16);
    painter.setFont(font);
    const QRectF box = contents.adjusted(16, 16, -16, -16);
    painter.setPen(QColor(0x2E, 0x2E, 0x2E));
    // A dark copy one pixel to the lower right goes first, which keeps the white text readable on
    // bright pictures.
    painter.drawText(box.translated(1, 1), Qt::AlignHCenter | Qt::AlignBottom, text);
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignHCenter | Qt::AlignBottom, text);
}
