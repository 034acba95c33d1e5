/*
 * Renders both pictures into one buffer of the view's size and paints the divider over the result.
 * Update fetches the pictures, fits the divider's frame to them, has the library fill m_Buffer and
 * makes the pixmap, which paintEvent then shows. Divider changes go out as SigUpdate, and the
 * picture follows once the receiver calls Update.
 */
#include "ccomparelabel.h"

#include "cluminancelabel.h"
#include "gui_kit.h"
#include "mainwindow/tavmainwindowaccess.h"
#include "options/coptionssnapshot.h"
#include "services/tavpixmapcreator.h"

#include "MP_calc.h"

#include <QAction>
#include <QCheckBox>
#include <QMouseEvent>
#include <QPainter>

CCompareLabel::CCompareLabel(QWidget *parent, TavDocument *document, IMainWindowAccess *window)
    : GUI::CHandleLabel(parent), m_pDocument(document), m_pWindow(window)
{
    m_pDivider = new CCompareDivider();
    SetHandles({m_pDivider});
    // The divider tests for hovering on moves without a button, which Qt delivers only with mouse
    // tracking on.
    setMouseTracking(true);
    setMinimumSize(100, 100);
    // Without Ignored, the pixmap's size would count as the size hint and influence the layout.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    Reset();
}

CCompareLabel::~CCompareLabel() { delete m_pDivider; }

bool CCompareLabel::PostProcessingMode() const
{
    QAction *action = m_pWindow ? m_pWindow->Parts().pPostProcessingAction : nullptr;
    return action && action->isChecked();
}

unsigned short *CCompareLabel::GetLeftBuffer(int &width, int &height) const
{
    width = height = 0;
    if (m_pDocument == nullptr)
        return nullptr;
    // The HDR buffer changes sides: it is the left picture in post-processing mode and the right
    // one otherwise.
    return PostProcessingMode() ? m_pDocument->GetActualHDRBuffer(&width, &height)
                                : m_pDocument->GetActualMasterBuffer(&width, &height);
}

unsigned short *CCompareLabel::GetRightBuffer(int &width, int &height) const
{
    width = height = 0;
    if (m_pDocument == nullptr)
        return nullptr;
    return PostProcessingMode() ? m_pDocument->GetActualPPBuffer(&width, &height)
                                : m_pDocument->GetActualHDRBuffer(&width, &height);
}

bool CCompareLabel::GetLeftShowGamma() const
{
    // The options window's "HDR-Gamma in der Bildanzeige".
    const TavOptionsWindow *options = m_pWindow ? m_pWindow->Parts().pOptionsWindow : nullptr;
    return options && COptionsSnapshot::Current().bGammaView;
}

bool CCompareLabel::GetRightShowGamma() const { return PostProcessingMode() ? false : GetLeftShowGamma(); }

void CCompareLabel::Update(unsigned int uiMode, bool bFlipSide, bool bGrey, const CLuminanceLabel *pLuminance)
{
    int lw = 0, lh = 0, rw = 0, rh = 0;
    const unsigned short *left = GetLeftBuffer(lw, lh);
    const unsigned short *right = GetRightBuffer(rw, rh);
    // The library call takes a single picture size, so both must match. On a mismatch or a missing
    // picture the last frame and pixmap stay.
    if (left == nullptr || right == nullptr || lw != rw || lh != rh)
        return;
    const int vw = contentsRect().width(), vh = contentsRect().height();
    if (vw <= 0 || vh <= 0)
        return;
    float l = 0.0f, t = 0.0f, r = 0.0f, b = 0.0f;
    MP_UI_previewCompareViewCalcValues(vw, vh, lw, lh, &l, &t, &r, &b);
    const Helper::SRangedRectRel rel(l, t, r, b);
    Helper::SRangedRect<int> view;
    view.SetRange(Helper::SRange<int>(0, vw), Helper::SRange<int>(0, vh));
    view.Maximise();
    // The frame has to be set before GetDividerPointsRel, whose results are fractions of it.
    m_pDivider->SetImageFrame(Helper::CombineRects(view, rel));

    m_Buffer.tCreate(uint32_t(vw) * uint32_t(vh));
    if (m_Buffer.GetData() == nullptr)
        return;
    const auto points = GetDividerPointsRel();
    const float lo = pLuminance ? float(pLuminance->GetPosRel(0)) : CLuminanceLabel::pfHANDLE_DEFAULT_POS[0];
    const float hi = pLuminance ? float(pLuminance->GetPosRel(1)) : CLuminanceLabel::pfHANDLE_DEFAULT_POS[1];
    MP_UI_previewCompareViewLumMode(vw, vh, m_Buffer.GetData(), lw, lh, left, points.first.X(), points.first.Y(),
                                    points.second.X(), points.second.Y(), lo, hi, right, GetLeftShowGamma(),
                                    GetRightShowGamma(), bFlipSide, int(uiMode), !bGrey);
    // The QImage borrows m_Buffer without copying. One unsigned int per pixel gives the row length
    // of vw * 4 bytes.
    QImage image(reinterpret_cast<uchar *>(m_Buffer.GetData()), vw, vh, vw * 4, QImage::Format_ARGB32);
    TavPixmapCreator creator(&image);
    setPixmap(creator.m_Pixmap);
}


void CCompareLabel::paintEvent(QPaintEvent *)
{
    if (!HasPixmap())
        return;
    QPainter painter(this);
    // Source replaces what is below, alpha included; the antialiased divider needs normal blending
    // again afterwards.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QPixmap pm = pixmap();
    painter.drawPixmap(QPoint(0, 0), pm);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    m_pDivider->OnPaint(painter);
}
