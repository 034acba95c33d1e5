#include "ccroplabel.h"

#include "ccropselection.h"
#include "ccropwindow.h"
#include "cshortcuthelper.h"
#include "gui_kit.h"
#include "scropdata.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>

#include <algorithm>

CCropLabel::CCropLabel(CCropWindow *window) : GUI::CHandleLabel(window), m_pCropWindow(window), m_pSelection(nullptr)
{
    m_RRectImage.Clr();
    m_pSelection = new CCropSelection(this);
    SetHandles({m_pSelection});
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_MouseTracking, true);
    Reset();
}

CCropLabel::~CCropLabel() { delete m_pSelection; }

const SCropData &CCropLabel::GetCropData() const { return m_pCropWindow->Data(); }

const CAspectRatio &CCropLabel::AspectRatio() const { return m_pCropWindow->Data().AspectRatio; }

int CCropLabel::HandleSize() const { return m_pCropWindow->m_iHandleSize; }

bool CCropLabel::IsMouseInRange(const QMouseEvent *) const { return true; }

bool CCropLabel::HasSelection() const { return m_pSelection->HasSelection(); }

bool CCropLabel::HasDefaultSelection() const { return m_pSelection->HasDefaultSelection(); }

void CCropLabel::Update() { m_pSelection->Update(); }

void CCropLabel::Reset()
{
    m_pSelection->Reset();
    m_RRectImage.Clr();
}

void CCropLabel::SetImageFrameRel(const Helper::SRangedRectRel &rel)
{
    const int b = BorderSize();
    Helper::SRangedRect<int> area;
    area.SetRange(Helper::SRange<int>(b, width() - b), Helper::SRange<int>(b, height() - b));
    area.Maximise();
    m_RRectImage = Helper::CombineRects(area, rel);
    m_pSelection->SetFrame(m_RRectImage);
}

CCropLabel::SCaptionLayout CCropLabel::CaptionLayout(const Helper::SRangedRect<int> &rect, const SCropData &data,
                                                     const QPaintDevice *device)
{
    SCaptionLayout layout;
    const int W = rect.Width(), H = rect.Height();
    int divisor = 0;
    switch (data.eTextSize) {
    case SCropData::eTXT_SMALL: divisor = 40; break;
    case SCropData::eTXT_NORMAL: divisor = 30; break;
    case SCropData::eTXT_LARGE: divisor = 20; break;
    }
    if (W <= 0 || H <= 0 || divisor == 0 || device == nullptr)
        return layout;
    layout.bValid = true;
    layout.fPointSize = std::max(float(std::min(W, H)) / float(divisor), 0.01f);
    layout.iMargin = std::max(H / 20, 1);
    const int textWidth = std::min(W, device->width());
    const int textHeight = std::min(H - 2 * layout.iMargin, device->height());
    layout.iFlags = Qt::AlignHCenter | (data.bIsBottom ? Qt::AlignBottom : Qt::AlignTop);
    layout.TextRect = QRect(rect.Left(), rect.Top() + layout.iMargin, textWidth, textHeight);
    return layout;
}

void CCropLabel::DrawText(QPainter &painter, const Helper::SRangedRect<int> &rect, const SCropData &data,
                          bool bBackground) const
{
    QPaintDevice *device = painter.device();
    const SCaptionLayout layout = CaptionLayout(rect, data, device);
    if (!layout.bValid)
        return;
    painter.save();
    const float size = layout.fPointSize;
    QFont font(data.strFontName);
    font.setPointSizeF(double(size));
    painter.setFont(font);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (bBackground && !data.strText.isEmpty() && data.bHasBackground) {
        const QRect br = QFontMetrics(font, device).boundingRect(layout.TextRect, layout.iFlags, data.strText);
        const QRect box(QPoint(std::max(br.left() - Helper::MathRound(0.35f * size), rect.Left()),
                               std::max(br.top() - Helper::MathRound(0.2f * size), rect.Top())),
                        QPoint(std::min(br.right() + Helper::MathRound(0.25f * size), rect.Right()),
                               std::min(br.bottom() + Helper::MathRound(0.15f * size), rect.Bottom())));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QBrush(QColor(64, 64, 64, 128), Qt::SolidPattern));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.drawRect(box);
    }
    painter.setPen(QColor(255, 255, 255, 255));
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawText(layout.TextRect, layout.iFlags, data.strText);
    painter.restore();
}

void CCropLabel::CreateShortcuts(CShortcutHelper *helper)
{
    if (helper == nullptr)
        return;
    helper->SetCategory("CropWindow");
    static const char *const names[4] = {"moveLeft", "moveRight", "moveUp", "moveDown"};
    for (int m = 0; m <= 2; ++m)
        for (int j = 0; j < 4; ++j) {
            QShortcut *sc = helper->CreateShortcut(this, names[j], CShortcutHelper::EModifier(m));
            if (sc == nullptr)
                continue;
            sc->setAutoRepeat(false);
            const int idx = 4 * m + j;
            connect(sc, &QShortcut::activated, this, [this, idx] { OnMoveSelection(idx); });
        }
}

void CCropLabel::OnMoveSelection(int iIdx)
{
    if (!HasPixmap())
        return;
    static const QPoint deltas[12] = {QPoint(-1, 0),  QPoint(1, 0),  QPoint(0, -1),  QPoint(0, 1),
                                      QPoint(-5, 0),  QPoint(5, 0),  QPoint(0, -5),  QPoint(0, 5),
                                      QPoint(-10, 0), QPoint(10, 0), QPoint(0, -10), QPoint(0, 10)};
    m_pSelection->OnMoveSelection(iIdx >= 0 && iIdx < 12 ? deltas[iIdx] : QPoint(0, 0));
    emit SigUpdate(0);
}


void CCropLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (HasPixmap() && m_pSelection->IsHitting(event->position().toPoint())) {
        m_pSelection->Reset();
        emit SigUpdate(3);
    }
    GUI::CHandleLabel::mouseDoubleClickEvent(event);
}


void CCropLabel::paintEvent(QPaintEvent *)
{
    if (!HasPixmap())
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const int b = BorderSize();
    painter.drawPixmap(QPoint(b, b), pixmap());
    if (m_pCropWindow->m_eMode == CCropWindow::eMODE_RESULT_IMAGE)
        DrawText(painter, Helper::CombineRects(m_RRectImage, m_pSelection->GetRel()), m_pCropWindow->Data(), true);
    m_pSelection->OnPaint(painter);
}
