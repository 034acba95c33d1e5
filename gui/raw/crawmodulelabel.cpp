/*
 * Carries a picture label through one calculation: a request starts the spinner timers,
 * StartCalc() prepares source and result memory, a worker thread fills the result, and the finish
 * handler turns it into a pixmap. The static thread pointer doubles as a program-wide lock, since
 * a start is refused while it is set. The window's controls are disabled for the same span and
 * must be enabled again on each way out. The request and running flags have to be cleared before
 * the result can be shown.
 */
#include "crawmodulelabel.h"

#include "crawmodule.h"
#include "crawmodulecalcthread.h"
#include "document/tavdocument.h"
#include "services/tavpixmapcreator.h"

#include "MP_calc.h"
#include "exposure/exposure.h"
#include "exposureseries/exposureseries.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdint>
#include <limits>

// Set by StartCalcThread() and cleared by OnCalcFinished() or the destructor. The thread's parent
// tells which label owns the run.
CRawModuleCalcThread *CRawModuleLabel::g_pCalcThread = nullptr;
Helper::CGrowingBuffer<unsigned int> CRawModuleLabel::g_uiBitmapBuffer;

namespace {

// The spinner's dot circle and dot radius.
constexpr int kSmallRadius = 24, kSmallDot = 3, kLargeRadius = 40, kLargeDot = 5;

} // namespace

CExposureSeries *CRawModuleLabel::Series() const { return m_pDocument ? m_pDocument->ExposureSeries() : nullptr; }

CRawModuleLabel::CRawModuleLabel(QWidget *parent, bool bSmall, TavDocument *document)
    : GUI::CBaseLabel(parent), m_bSmall(bSmall), m_DelayTimer(this), m_ProgressTimer(this), m_pDocument(document)
{
    Init();
    // The delay before the spinner shows: none in this build, so a request
    // shows it on the first tick.
    m_DelayTimer.setSingleShot(true);
    // This timer has no slot; OnProgressTimeout() merely asks whether it is still active. With 500
    // here, the ticks at about 100 to 400 ms would leave the spinner hidden.
    m_DelayTimer.setInterval(0);
    m_ProgressTimer.setSingleShot(true);
    m_ProgressTimer.setInterval(100);
    connect(&m_ProgressTimer, &QTimer::timeout, this, &CRawModuleLabel::OnProgressTimeout);
}

CRawModuleLabel::~CRawModuleLabel()
{
    // A label that goes while its thread runs waits for it; the thread is
    // its child and writes into the label's buffers.
    if (g_pCalcThread && g_pCalcThread->parent() == this) {
        g_pCalcThread->wait();
        delete g_pCalcThread;
        g_pCalcThread = nullptr;
        // OnCalcFinished() can no longer run for a destroyed label, so the controls that
        // StartCalcThread() disabled are released here.
        if (g_pRawModule)
            g_pRawModule->EnableControls();
    }
}

void CRawModuleLabel::Init()
{
    m_bNeedsCalc = false;
    m_bCalculating = false;
    m_bSpinnerVisible = false;
    m_iSpinnerStep = 0;
    m_Source.Clr();
    m_Result.Clr();
    m_strFailure.clear();
    setToolTip(QString());
}

// Clearing the request does not stop the progress timer: its next tick finds the flag false and
// does not rearm.
void CRawModuleLabel::SetNeedsCalc(bool bNeedsCalc)
{
    m_bNeedsCalc = bNeedsCalc;
    m_bSpinnerVisible = false;
    if (bNeedsCalc) {
        m_iSpinnerStep = 0;
        m_DelayTimer.start();
        m_ProgressTimer.start();
    }
}

void CRawModuleLabel::StopWaiting()
{
    // Nothing can be calculated for this label now: no spinner that turns
    // for ever, and no timer ticking behind it.
    m_ProgressTimer.stop();
    m_DelayTimer.stop();
    if (m_bSpinnerVisible) {
        m_bSpinnerVisible = false;
        update();
    }
}

bool CRawModuleLabel::GrowCalcBuffer(Helper::CGrowingBuffer<unsigned short> &buffer, unsigned int w, unsigned int h)
{
    // The product is formed in 64 bits so that the limit check sees the true count. 40000 x 40000
    // x 3 gives 4,800,000,000 and is refused; in 32 bits it would wrap to 505,032,704 and pass.
    const std::uint64_t count = std::uint64_t(w) * h * 3u;
    if (count == 0 || count > std::numeric_limits<std::uint32_t>::max())
        return false;
    if (buffer.GetData() == nullptr || buffer.GetCount() < count)
        buffer.tCreate(std::uint32_t(count));
    return buffer.GetData() != nullptr;
}

CRawModuleLabel::EStart CRawModuleLabel::StartCalc(unsigned int uiIdx, const SRawModuleData &data)
{
    // This check comes before the buffers are touched, because growing one now could free memory
    // the running thread is writing to.
    if (g_pCalcThread)
        return eBUSY;
    CExposureSeries *series = Series();
    if (series == nullptr || uiIdx >= unsigned(series->GetExposures().size()) ||
        series->GetExposures()[int(uiIdx)] == nullptr) {
        StopWaiting();
        return eNO_PICTURE;
    }
    CExposure *exposure = series->GetExposures()[int(uiIdx)];
    Helper::CGrowingBuffer<unsigned short> &buffer = GetCalcBuffer();
    if (m_bSmall) {
        const unsigned pw = exposure->m_uiPreviewWidth, ph = exposure->m_uiPreviewHeight;
        unsigned tw = 0, th = 0;
        CExposureSeries::CalcRAWAdjustMinimumSize(pw, ph, &tw, &th);
        if (exposure->m_pusPreviewBuffer == nullptr || !GrowCalcBuffer(buffer, tw, th)) {
            StopWaiting();
            return eNO_PICTURE;
        }
        MP_MT_zoomPreviewPicture(exposure->m_pusPreviewBuffer, buffer.GetData(), float(tw), float(th), float(tw),
                                 float(pw), float(ph), 0.0f, 0.0f, float(pw), float(ph));
        m_Source = SRawModuleImageParam(buffer.GetData(), QSize(int(tw), int(th)));
        // Source and result are the same memory for a thumbnail, so the thread works in place on
        // the scaled copy and the exposure's preview stays unchanged.
        m_Result = m_Source;
    } else {
        const unsigned w = exposure->m_uiWidth, h = exposure->m_uiHeight;
        if (!GrowCalcBuffer(buffer, w, h)) {
            StopWaiting();
            return eNO_PICTURE;
        }
        // The source points straight at the exposure's pixels without a copy, so the exposure must
        // outlive the calculation and any later ShowSourceImage().
        m_Source = SRawModuleImageParam(exposure->m_pusBuffer, QSize(int(w), int(h)));
        m_Result = SRawModuleImageParam(buffer.GetData(), QSize(int(w), int(h)));
    }
    return StartCalcThread(SRawModuleCalcThreadParam(m_Source, m_Result, data));
}

CRawModuleLabel::EStart CRawModuleLabel::StartCalcThread(const SRawModuleCalcThreadParam &param)
{
    if (g_pCalcThread)
        return eBUSY;
    // Controls are disabled before anything is created, so a refusal leaves nothing to undo.
    if (g_pRawModule == nullptr || !g_pRawModule->DisableControls(nullptr))
        return eBUSY;
    m_bCalculating = true;
    MP_UI_ResetGlobalCalculationProgress();
    g_pCalcThread = new CRawModuleCalcThread(this, param, Series());
    // Connected before the start, so that even a very short run cannot finish unnoticed.
    connect(g_pCalcThread, &QThread::finished, this, &CRawModuleLabel::OnCalcFinished);
    g_pCalcThread->start(QThread::InheritPriority);
    return eSTARTED;
}

void CRawModuleLabel::OnCalcFinished()
{
    CRawModuleCalcThread *thread = g_pCalcThread;
    if (thread == nullptr || thread->parent() != this)
        return;
    // finished() is sent from inside the thread before it has fully ended:
    // it is joined before it goes.
    thread->wait();
    const CRawModuleCalcThread::EOutcome outcome = thread->GetOutcome();
    const int failure = thread->GetFailure();
    delete thread;
    g_pCalcThread = nullptr;
    // Both flags must be down before ShowCalcImage(), which returns without drawing while either
    // is set.
    SetNeedsCalc(false);
    m_bCalculating = false;
    switch (outcome) {
    case CRawModuleCalcThread::eDONE: m_strFailure.clear(); break;
    case CRawModuleCalcThread::eSTEP_FAILED:
        m_strFailure = tr("Ein Schritt der Berechnung ist fehlgeschlagen (Fehler %1).").arg(failure);
        break;
    case CRawModuleCalcThread::eNO_SERIES:
        m_strFailure = tr("Die Vorschau wurde nicht berechnet: Es ist kein Bild geladen.");
        break;
    default: m_strFailure = tr("Die Vorschau wurde nicht berechnet: Das Bild ist leer oder ungültig."); break;
    }
    setToolTip(m_strFailure);
    // A failed step still shows the result, with the failure text painted over it.
    if (outcome == CRawModuleCalcThread::eDONE || outcome == CRawModuleCalcThread::eSTEP_FAILED)
        ShowCalcImage();
    else
        update(); // the last good picture stays, with the reason over it
    // A thumbnail's pictures live in the buffer all thumbnails share; the
    // next thumbnail may reallocate it, so they are never shown again from
    // there: the pixmap is the thumbnail's own copy.
    if (m_bSmall) {
        m_Source.Clr();
        m_Result.Clr();
    }
    if (g_pRawModule)
        g_pRawModule->EnableControls();
    // Sent last: a directly connected receiver may start the next calculation, as the thread
    // pointer is already null and the controls are enabled.
    emit SigUpdate(CRawModule::UpdateControlPanel);
}

void CRawModuleLabel::ShowImageBuffer(const SRawModuleImageParam &param)
{
    if (!param.IsValid())
        return;
    const int w = param.m_Size.width(), h = param.m_Size.height();
    const std::uint64_t count = std::uint64_t(w) * std::uint64_t(h);
    // Keeps the byte count within 32 bits and the row length w * 4 within an int. 32768 x 32768
    // pixels is one more than the 1,073,741,823 allowed.
    if (count > std::numeric_limits<std::uint32_t>::max() / 4u || w > std::numeric_limits<int>::max() / 4)
        return;
    if (g_uiBitmapBuffer.GetData() == nullptr || g_uiBitmapBuffer.GetCount() < count)
        g_uiBitmapBuffer.tCreate(std::uint32_t(count));
    if (g_uiBitmapBuffer.GetData() == nullptr)
        return;
    MP_UI_ConvertRGB48toARGB8888(w, h, param.m_pusBuffer, g_uiBitmapBuffer.GetData());
    // The QImage wraps the shared bitmap without copying it, so the pixmap has to be made before
    // another label converts its picture.
    QImage image(reinterpret_cast<const uchar *>(g_uiBitmapBuffer.GetData()), w, h, w * 4, QImage::Format_ARGB32);
    TavPixmapCreator creator(&image);
    setPixmap(creator.m_Pixmap);
    SpecialUpdate(param);
}

void CRawModuleLabel::ShowCalcImage()
{
    if (m_bNeedsCalc || m_bCalculating)
        return;
    ShowImageBuffer(m_Result);
}

void CRawModuleLabel::ShowSourceImage() { ShowImageBuffer(m_Source); }

void CRawModuleLabel::OnProgressTimeout()
{
    if (!m_bNeedsCalc)
        return;
    if (!m_DelayTimer.isActive()) {
        m_bSpinnerVisible = true;
        // Adding 15 modulo 16 steps back by one without going negative: 0, 15, 14. Angles grow
        // anticlockwise in paintEvent(), so the white dot runs clockwise, one turn in about 1.6
        // seconds.
        m_iSpinnerStep = (m_iSpinnerStep + 15) % 16;
    }
    m_ProgressTimer.start();
    repaint();
}

void CRawModuleLabel::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    if (!m_strFailure.isEmpty() && !m_bSmall)
        DrawFailure(painter);
    if (!m_bSpinnerVisible)
        return;
    const int R = m_bSmall ? kSmallRadius : kLargeRadius;
    const int r = m_bSmall ? kSmallDot : kLargeDot;
    const QRect c = contentsRect();
    // The spinner is left out where it would be cut off: the large one needs 40 + 5 = 45 pixels
    // each way, so a side of 89 is too short and 90 fits.
    if (qMin(c.width(), c.height()) / 2 < R + r)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPointF centre(c.x() + c.width() / 2, c.y() + c.height() / 2);
    painter.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
    for (int i = 0; i < 16; ++i) {
        const double a = qDegreesToRadians(i * 22.5);
        const QPointF p(centre.x() + R * std::cos(a), centre.y() - R * std::sin(a));
        painter.setBrush(i == m_iSpinnerStep ? Qt::white : Qt::black);
        painter.drawEllipse(p, r, r);
    }
    if (m_bCalculating && !m_bSmall && R > 10)
        DrawInnerProgress(painter, R - 10);
}

void CRawModuleLabel::DrawInnerProgress(QPainter &painter, int iRadius)
{
    const QRect c = contentsRect();
    const int cx = c.x() + c.width() / 2, cy = c.y() + c.height() / 2;
    const int a = iRadius, b = a - 6;
    const QRect outer(cx - a, cy - a, 2 * a + 2, 2 * a + 2);
    const QRect inner(cx - b, cy - b, 2 * b + 2, 2 * b + 2);
    painter.save();
    QPainterPath ring;
    ring.addRect(outer);
    QPainterPath hole;
    hole.addEllipse(inner);
    // Clipping out the hole lets the full disc and pie below paint just a ring, with the picture
    // still visible in the middle.
    painter.setClipPath(ring.subtracted(hole));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(outer);
    // Progress is a fraction: 0.25 gives 90 degrees. drawPie() counts in sixteenths of a degree,
    // so the pie starts at twelve o'clock and the negative span runs clockwise.
    const int d = int(MP_UI_GetGlobalCalculationProgress() * 360.0f);
    if (d > 1) {
        painter.setBrush(Qt::white);
        painter.drawPie(outer, 90 * 16, -d * 16);
    }
    // The clip goes before the outlines, or it would cut away part of their 2-pixel pen.
    painter.setClipping(false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x50, 0x50, 0x50), 2));
    painter.drawEllipse(outer);
    painter.drawEllipse(inner);
    painter.restore();
}

void CRawModuleLabel::DrawFailure(QPainter &painter)
{
    const QRect c = contentsRect().adjusted(8, 8, -8, -8);
    if (c.width() <= 0 || c.height() <= 0)
        return;
    painter.save();
    // Measured with the same flags as the drawText() below, so the box fits the wrapped text. Its
    // 8-pixel side padding uses up the inset taken from the contents above.
    const QRect box = painter.boundingRect(c, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap, m_strFailure)
                          .adjusted(-8, -4, 8, 4);
    painter.fillRect(box, QColor(0x2e, 0x2e, 0x2e, 220));
    painter.setPen(Qt::white);
    painter.drawText(c, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap, m_strFailure);
    painter.restore();
}
