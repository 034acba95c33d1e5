/*
 * Paints the preview pixmap stretched over the label and converts mouse positions back into
 * picture pixels for its signals. Painting reads the button and drag state that the surrounding
 * scroll area records, so a press or release there has to repaint this label for the navigator to
 * come and go. The magnifier depends on the picker's static pick mode: entering the label shows
 * it, moving refills it and leaving hides it.
 */
#include "_qpreviewlabel.h"

#include "_qscrollarea.h"
#include "exposure/exposure.h"
#include "services/tavpixmapcreator.h"
#include "tools/tavpositionpicker.h"

#include "MP_calc.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <new>
#include <vector>

_QPreviewLabel::_QPreviewLabel(_QScrollArea *parent) : QLabel(parent), m_pScrollArea(parent)
{
    m_pMagnifier = new QLabel(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint);
    // 105 is 7 cells of 15 screen pixels, matching the block that UpdateMagnifier enlarges.
    m_pMagnifier->setFixedSize(105, 105);
    m_pMagnifier->hide();
    // Without tracking, Qt reports moves only while a button is held, and the pixel readout and
    // magnifier would stand still.
    setMouseTracking(true);
}

_QPreviewLabel::~_QPreviewLabel() { delete m_pMagnifier; }

// The caller passes the last result back in as shown, so the navigator stays until release even if
// the pointer returns to its start. For a right-button drag, an offset of 3, 4 gives 25 and shows
// it; 2, 4 gives 20 and does not.
bool _QPreviewLabel::NavigatorWanted(bool pressed, bool largerThanView, bool shown, bool leftButton, int dragDistance)
{
    return pressed && largerThanView && (shown || leftButton || dragDistance > 24);
}

// A 500 pixel wide pixmap on a 1000 pixel label gives s = 0.5, so x = 301 becomes 150. The result
// is not limited to the picture.
QPoint _QPreviewLabel::PicturePixel(QPoint labelPos, int pixmapWidth, int labelWidth)
{
    if (labelWidth <= 0)
        return QPoint(0, 0);
    const float s = static_cast<float>(pixmapWidth) / static_cast<float>(labelWidth);
    return QPoint(static_cast<int>(static_cast<float>(labelPos.x()) * s),
                  static_cast<int>(static_cast<float>(labelPos.y()) * s));
}

QStringList _QPreviewLabel::GenerationOverlayLines(int mode, float g, float elapsedMs)
{
    QStringList lines;
    const QString percent = QString::asprintf(" ... %3.0f%%", static_cast<double>(g * 100.0f));
    if (mode == 1)
        lines << tr("Vorschaubilder werden erzeugt") + percent;
    else if (mode == 2)
        lines << tr("Galerie wird erstellt") + percent;
    else
        lines << QString();

    QString second;
    if (mode == 1)
        second = tr("Bitte einen Moment Geduld");
    else if (mode == 2)
        second = tr("ESC zum abbrechen");
    // One dot per side for each full tenth: at 0.35 the text gets three on either side.
    const int pairs = static_cast<int>(g * 10.0f);
    for (int i = 0; i < pairs; ++i)
        second = ". " + second + " .";
    lines << second;

    if (g > 0.0f && elapsedMs > 0.0f) {
        // Elapsed time times the work left over the work done, plus a tenth. 100000 ms at g = 0.5
        // gives 110 + 1 = 111, shown as 1 minute 51 seconds. The added second avoids a 0 at g = 1;
        // g = 0 would divide by zero and is excluded above.
        const int r = static_cast<int>(elapsedMs * 1.1f / 1000.0f * (1.0f - g) / g) + 1;
        const int m = r / 60;
        const int s = r % 60;
        QString rest;
        if (m >= 2)
            rest = QString::asprintf("%d", m) + " " + tr("Minuten") + " " + QString::number(s) + " " + tr("Sekunden");
        else if (m == 1)
            rest = "1 " + tr("Minute") + " " + QString::number(s) + " " + tr("Sekunden");
        else
            rest = QString::number(s) + " " + tr("Sekunden");
        lines << tr("verbleibende Berechnungszeit") + ": " + rest;
    }
    return lines;
}

// QLabel leaves mouse events unaccepted when it shows a plain pixmap, so they travel on to the
// scroll area, which tracks the dragging.
void _QPreviewLabel::mousePressEvent(QMouseEvent *event) { QLabel::mousePressEvent(event); }

void _QPreviewLabel::mouseReleaseEvent(QMouseEvent *event) { QLabel::mouseReleaseEvent(event); }

void _QPreviewLabel::mouseMoveEvent(QMouseEvent *event)
{
    const QPixmap pm = pixmap();
    if (pm.isNull() || width() <= 0) {
        QLabel::mouseMoveEvent(event);
        return;
    }
    QPoint pixel = PicturePixel(event->position().toPoint(), pm.width(), width());
    // The label's last row or column can round onto the pixel past the edge.
    pixel.setX(std::clamp(pixel.x(), 0, pm.width() - 1));
    pixel.setY(std::clamp(pixel.y(), 0, pm.height() - 1));
    // Copies the single pixel out first, so that the whole pixmap is not converted to an image on
    // every move.
    const QRgb rgb = pm.copy(pixel.x(), pixel.y(), 1, 1).toImage().pixel(0, 0);
    emit moveSignal(pixel, rgb);

    if (QApplication::overrideCursor() != nullptr && TavPositionPicker::s_ePickingMode == 4)
        UpdateMagnifier(pixel, event->globalPosition().toPoint());
    else
        m_pMagnifier->hide();
    QLabel::mouseMoveEvent(event);
}

void _QPreviewLabel::UpdateMagnifier(QPoint pixel, QPoint globalPos)
{
    const QPixmap pm = pixmap();
    // Lower bound first, so a picture narrower than 7 pixels starts at 3.
    int cx = std::max(pixel.x(), 3);
    // Near an edge the block stops moving: in a picture 100 wide, x = 99 gives cx = 96 and columns
    // 93 to 99, so the pixel under the mouse is no longer the middle cell.
    cx = std::min(cx, pm.width() - 4);
    int cy = std::max(pixel.y(), 3);
    cy = std::min(cy, pm.height() - 4);
    const QImage block = pm.copy(cx - 3, cy - 3, 7, 7).toImage().convertToFormat(QImage::Format_ARGB32);
    uint32_t *cells = new (std::nothrow) uint32_t[49];
    uint32_t *out = new (std::nothrow) uint32_t[105 * 105];
    if (cells && out) {
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 7; ++x)
                cells[y * 7 + x] = block.pixel(x, y);
        MP_UI_previewPixelGrid(105, 105, 7, 7, cells, out);
        // The image wraps out without copying it (420 = 105 * 4 bytes per row), so out must stay
        // allocated until image is gone at the end of this block.
        QImage image(reinterpret_cast<uchar *>(out), 105, 105, 420, QImage::Format_ARGB32);
        TavPixmapCreator creator(&image);
        m_pMagnifier->setPixmap(creator.m_Pixmap);
    }
    delete[] cells;
    delete[] out;
    m_pMagnifier->move(globalPos + QPoint(10, 10));
}

void _QPreviewLabel::wheelEvent(QWheelEvent *event)
{
    const QPixmap pm = pixmap();
    if (!pm.isNull() && width() > 0)
        emit wheelZoom(event->angleDelta().y(), PicturePixel(event->position().toPoint(), pm.width(), width()));
    // Not passed on: the wheel zooms and never scrolls the view.
    event->accept();
}

void _QPreviewLabel::enterEvent(QEnterEvent *event)
{
    m_bMouseInside = true;
    m_pMagnifier->setVisible(QApplication::overrideCursor() != nullptr && TavPositionPicker::s_ePickingMode == 4);
    QLabel::enterEvent(event);
}

void _QPreviewLabel::leaveEvent(QEvent *event)
{
    m_bMouseInside = false;
    emit leaveSignal();
    m_pMagnifier->hide();
    QLabel::leaveEvent(event);
}

void _QPreviewLabel::paintEvent(QPaintEvent *)
{
    const QPixmap pm = pixmap();
    if (pm.isNull())
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, MP_UI_GetDisplayQualityMode() == 1);
    painter.drawPixmap(QRect(0, 0, width(), height()), pm);

    const bool larger = m_pScrollArea && (width() > m_pScrollArea->width() || height() > m_pScrollArea->height());
    m_bNavigatorShown = m_pScrollArea && NavigatorWanted(m_pScrollArea->m_bPressed, larger, m_bNavigatorShown,
                                                         m_pScrollArea->m_bLeftButton, m_pScrollArea->m_iDragDistance);
    if (m_bNavigatorShown)
        PaintNavigator(painter, pm);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (MP_UI_GetShowPreviewGenerationMode() > 0)
        PaintGenerationOverlay(painter);
}

void _QPreviewLabel::PaintNavigator(QPainter &painter, const QPixmap &pm)
{
    const int Wa = m_pScrollArea->width(), Ha = m_pScrollArea->height();
    const int Wl = width(), Hl = height();
    const int Wp = pm.width(), Hp = pm.height();
    int nw = std::clamp(static_cast<int>(Wa * 0.3), 0, Wp);
    int nh = std::clamp(static_cast<int>(Ha * 0.3), 0, Hp);
    IExposure::GetScaledSize(nw, nh, static_cast<unsigned int>(Wp), static_cast<unsigned int>(Hp));
    if (nw <= 0 || nh <= 0)
        return;

    // Mapping from the parent pins the navigator to the view's lower left corner however far the
    // label is scrolled. A label narrower than the view may start at 40, giving 25 - 40 = -15; x
    // then falls back to 25 inside the label. A y too close to the label's end is pulled up
    // likewise.
    const QPoint q = mapFromParent(QPoint(25, Ha - nh - 25));
    const int x = q.x() >= 0 ? q.x() : 25;
    const int y = q.y() > Hl - nh - 22 ? Hl - nh - 25 : q.y();

    QPen pen(Qt::gray, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(pen);
    painter.drawRect(QRect(QPoint(x - 6, y - 6), QPoint(x + nw + 4, y + nh + 4)));
    pen.setColor(Qt::darkGray);
    painter.setPen(pen);
    painter.drawRect(QRect(QPoint(x - 5, y - 5), QPoint(x + nw + 4, y + nh + 4)));
    painter.fillRect(QRect(QPoint(x - 5, y - 5), QPoint(x + nw + 4, y + nh + 4)),
                     QColor(QRgb(MP_UI_GetBackgroundColor())).darker(300));

    // The fast step to twice the target size keeps the smooth halving cheap even for a large
    // pixmap.
    const QPixmap t = pm.scaled(2 * nw, 2 * nh, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                          .scaled(nw, nh, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(QRect(x, y, nw, nh), t);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.fillRect(QRect(QPoint(x, y), QPoint(x + nw - 1, y + nh - 1)), QColor(0, 0, 0, 128));

    // The view's rectangle in label coordinates, cut to the label. With a label 2000 wide, a view
    // of 1000 scrolled by 500 and nw = 300, it runs from 500 to 1500 and maps to 75 to 225 in the
    // thumbnail.
    QPoint tl = mapFromParent(QPoint(0, 0));
    tl.setX(std::max(tl.x(), 0));
    tl.setY(std::max(tl.y(), 0));
    QPoint br = mapFromParent(QPoint(Wa, Ha));
    br.setX(std::min(br.x(), Wl));
    br.setY(std::min(br.y(), Hl));
    const int sx0 = static_cast<int>(static_cast<float>(tl.x()) / Wl * nw);
    const int sy0 = static_cast<int>(static_cast<float>(tl.y()) / Hl * nh);
    const int sx1 = static_cast<int>(nw * static_cast<float>(br.x()) / Wl);
    const int sy1 = static_cast<int>(nh * static_cast<float>(br.y()) / Hl);

    painter.setPen(QPen(QColor(224, 224, 255, 255), 2));
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawPixmap(QRect(x + sx0, y + sy0, sx1 - sx0, sy1 - sy0), t, QRect(sx0, sy0, sx1 - sx0, sy1 - sy0));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawRect(QRect(QPoint(x + sx0, y + sy0), QPoint(x + sx1 - 1, y + sy1 - 1)));
}

void _QPreviewLabel::PaintGenerationOverlay(QPainter &painter)
{
    const int Wa = m_pScrollArea ? m_pScrollArea->width() : width();
    const int Ha = m_pScrollArea ? m_pScrollArea->height() : height();
    // When the label is shorter than the view, the text boxes grow by the difference, which lowers
    // the centred text by half of it. With a view of 600 and a label of 400 starting at 100, the
    // first box runs from -70 to 160, so its text stays on the label.
    const int e = std::max(0, Ha - height());
    const QStringList lines =
        GenerationOverlayLines(MP_UI_GetShowPreviewGenerationMode(), MP_UI_GetPreviewGenerationProgress(),
                               MP_UI_GetPreviewGenerationProgressTime());
    struct SLine {
        int size;
        int h;
        QColor colour;
    };
    const SLine look[3] = {{18, 30, Qt::white}, {12, 72, QColor(255, 255, 192)}, {11, 114, Qt::white}};
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int i = 0; i < lines.size() && i < 3; ++i) {
        painter.setFont(QFont("Arial", look[i].size));
        const QPoint shadow = mapFromParent(QPoint(2, 32));
        painter.setPen(QColor(0, 0, 0, 255));
        painter.drawText(QRect(shadow, QPoint(shadow.x() + Wa, shadow.y() + look[i].h + e)),
                         Qt::AlignHCenter | Qt::AlignVCenter, lines[i]);
        const QPoint p = mapFromParent(QPoint(0, 30));
        painter.setPen(look[i].colour);
        painter.drawText(QRect(p, QPoint(p.x() + Wa, p.y() + look[i].h + e)), Qt::AlignHCenter | Qt::AlignVCenter,
                         lines[i]);
    }
}
