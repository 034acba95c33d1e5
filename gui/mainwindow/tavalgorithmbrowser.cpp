/*
 * Draws a grid of pictures into one frame buffer, again and again from a timer, and lets the user
 * zoom, pan and pick. Input handlers change only the target zoom and position; calcView() moves
 * the shown values towards them, lays out the grid, finds the picture under the pointer and shows
 * the frame. Layout results such as the maximum zoom, the margins and the hovered index stay in
 * members, where the handlers use them until the next frame. Pictures, names and the count have to
 * be in place before the window is shown, since showEvent() already draws. done() stops the timer
 * on the way out.
 */
#include "tavalgorithmbrowser.h"

#include "algorithmviewqlabel.h"
#include "algorithmviewqscrollarea.h"
#include "services/tavicons.h"

#include "MP_calc.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>


namespace {

// One step of a grid table: counts above the previous row's last and up to this one use this grid.
struct SGridRow {
    int last; // the largest count of the row
    int columns, rows;
};

// Rows must stay sorted by their count, as the first match wins, and columns times rows must not
// fall below it. Seven pictures take the row for 8, a 4 x 2 grid with one empty cell.
const SGridRow kLandscape[] = {{1, 1, 1},     {2, 2, 1},     {4, 2, 2},     {6, 3, 2},     {8, 4, 2},     {12, 4, 3},
                               {15, 5, 3},    {18, 6, 3},    {20, 5, 4},    {24, 6, 4},    {30, 6, 5},    {35, 7, 5},
                               {40, 8, 5},    {45, 9, 5},    {48, 8, 6},    {54, 9, 6},    {60, 10, 6},   {66, 11, 6},
                               {72, 12, 6},   {84, 12, 7},   {98, 14, 7},   {105, 15, 7},  {120, 15, 8},  {128, 16, 8},
                               {136, 17, 8},  {144, 18, 8},  {162, 18, 9},  {171, 19, 9},  {180, 20, 9},  {210, 21, 10},
                               {220, 22, 10}, {242, 22, 11}, {253, 23, 11}, {300, 25, 12}, {312, 26, 12}, {338, 26, 13},
                               {351, 27, 13}, {378, 27, 14}, {392, 28, 14}, {450, 30, 15}, {512, 32, 16}};

// Narrow pictures get more columns for the same count: nine make 5 x 2 here but 4 x 3 in the
// landscape table. The last grid has 546 cells for at most 512 pictures.
const SGridRow kPortrait[] = {{1, 1, 1},     {2, 2, 1},     {3, 3, 1},     {4, 4, 1},     {8, 4, 2},    {10, 5, 2},
                              {12, 6, 2},    {14, 7, 2},    {21, 7, 3},    {24, 8, 3},    {27, 9, 3},   {30, 10, 3},
                              {40, 10, 4},   {48, 12, 4},   {56, 14, 4},   {60, 15, 4},   {75, 15, 5},  {80, 16, 5},
                              {90, 18, 5},   {120, 20, 6},  {175, 25, 7},  {200, 25, 8},  {270, 30, 9}, {315, 35, 9},
                              {350, 35, 10}, {400, 40, 10}, {440, 40, 11}, {480, 40, 12}, {512, 42, 13}};

template <size_t N>
void Lookup(const SGridRow (&table)[N], int n, int *columns, int *rows)
{
    // A count of zero lands in the first row and gives 1 x 1; a count beyond the table falls
    // through to the largest grid.
    for (const SGridRow &r : table)
        if (n <= r.last) {
            *columns = r.columns;
            *rows = r.rows;
            return;
        }
    *columns = table[N - 1].columns;
    *rows = table[N - 1].rows;
}

} // namespace

void TavAlgorithmBrowser::GridFor(int n, bool portrait, int *columns, int *rows)
{
    if (portrait)
        Lookup(kPortrait, n, columns, rows);
    else
        Lookup(kLandscape, n, columns, rows);
}

TavAlgorithmBrowser::TavAlgorithmBrowser(QWidget *parent) : TavFrameViewDialog(parent)
{
    ViewSize(&m_iViewWidth, &m_iViewHeight);

    setWindowTitle(tr("Varianten-Browser"));
    auto *layout = new QVBoxLayout();
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainLayout->addLayout(layout);

    m_pViewArea = new algorithmviewQScrollArea(this);
    m_pViewLabel = new algorithmviewQLabel();
    SetUpFrame(m_pViewArea, m_pViewLabel, m_iViewWidth, m_iViewHeight);
    connect(m_pViewArea, &algorithmviewQScrollArea::mouseReferenceReleased, this,
            &TavAlgorithmBrowser::mouseReferenceReleased);
    layout->addWidget(m_pViewArea);

    auto *row = new QHBoxLayout();
    m_pExitButton = new QPushButton(tr("Browser schließen"), this);
    m_pExitButton->setFixedSize(136, 34);
    m_pExitButton->setToolTip(TavIcons::ToolTip(tr("tooltip VariantenBrowser schließen")));
    connect(m_pExitButton, &QPushButton::clicked, this, &TavAlgorithmBrowser::exitClicked);
    row->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);
    layout->addLayout(row);
}

void TavAlgorithmBrowser::SetImageBufferPointer(unsigned char *buffer, int index, int width, int height)
{
    // A rejected call leaves the slot as it was, so a null buffer does not clear an earlier
    // picture.
    if (!buffer || index < 0 || index >= kMaxImages)
        return;
    // Only the pointer is kept, so the caller's pixels must stay valid as long as frames are
    // drawn. The picture count is a separate member that this call does not raise.
    m_pImageBuffers[index] = buffer;
    m_iImageWidths[index] = width;
    m_iImageHeights[index] = height;
    // A new picture starts at a twentieth of its size and grows in calcView().
    m_fGrow[index] = 0.05f;
}

void TavAlgorithmBrowser::CloseControlled()
{
    // Tells a close by the program (-2) from a user who left without picking (-1). It must be set
    // before reject(), which ends the modal run.
    m_iSelectedIndex = -2;
    reject();
}

void TavAlgorithmBrowser::CreateShortcuts(CShortcutHelper *helper)
{
    // The order and number of entries match the slots of m_pShortcuts.
    const SShortcutKey<TavAlgorithmBrowser> keys[9] = {
        {"zoomIn", &TavAlgorithmBrowser::shortcutZoomIn},     {"zoomOut", &TavAlgorithmBrowser::shortcutZoomOut},
        {"moveLeft", &TavAlgorithmBrowser::shortcutMoveLeft}, {"moveRight", &TavAlgorithmBrowser::shortcutMoveRight},
        {"moveUp", &TavAlgorithmBrowser::shortcutMoveUp},     {"moveDown", &TavAlgorithmBrowser::shortcutMoveDown},
        {"toStart", &TavAlgorithmBrowser::shortcutToStart},   {"toCenter", &TavAlgorithmBrowser::shortcutToCenter},
        {"select", &TavAlgorithmBrowser::shortcutSelect}};
    CreateShortcutsFrom(helper, "TavAlgorithmBrowser", keys, m_pShortcuts);
}

void TavAlgorithmBrowser::showEvent(QShowEvent *event)
{
    // Choice and view start afresh on each showing, with shown and target values equal so that
    // nothing glides at first. The growth of the pictures is not reset here.
    m_iHoveredIndex = -1;
    m_iSelectedIndex = -1;
    m_fMaxZoom = 2.2f;
    m_fTargetZoom = m_fZoom = 1.0f;
    m_fTargetX = m_fX = 0.5f;
    m_fTargetY = m_fY = 0.5f;
    // This first frame is not timed, which keeps one-time costs out of the average.
    calcView();
    double sum = 0.0;
    for (int i = 0; i < 5; ++i) {
        const double t0 = MP_UI_GetActualTime();
        calcView();
        sum += MP_UI_CalcTimeDifference(t0);
    }
    // The timer gets one and a half times the mean drawing time, leaving room for other events:
    // five frames adding up to 40 give 8, and so 12.
    m_fFramePeriod = RestartFrameTimer(&m_pViewTimer, float(sum / 5.0 * 1.5));
    QDialog::showEvent(event);
}

void TavAlgorithmBrowser::done(int r)
{
    // No frame may be drawn once the dialog has ended, as the callers may then free the pictures.
    // The null lets the next showing start a new timer.
    delete m_pViewTimer;
    m_pViewTimer = nullptr;
    QDialog::done(r);
}

void TavAlgorithmBrowser::calcView()
{
    const float P = m_fFramePeriod;
    const int W = m_iViewWidth, H = m_iViewHeight;
    const int N = std::min(m_iImageCount, int(kMaxImages));
    // Each frame covers a share of the remaining way that grows with the frame period, so slow and
    // fast machines glide at about the same speed. With a period of 10 it is 10 percent for the
    // zoom and 16 percent for the position.
    m_fZoom += (m_fTargetZoom - m_fZoom) * P * 0.01f;
    m_fX += (m_fTargetX - m_fX) * P * 0.016f;
    m_fY += (m_fTargetY - m_fY) * P * 0.016f;

    if (W <= 0 || H <= 0)
        return;
    void *buffer = MP_UpdateBuffer(size_t(W) * size_t(H) * 4);
    if (!buffer)
        return;
    // The image only wraps the buffer and does not own it.
    QImage frame(static_cast<uchar *>(buffer), W, H, W * 4, QImage::Format_RGB32);
    bool styled = false;
    const QRgb border = StyleColour("STYLE_BORDERCOLOR", qRgb(46, 46, 46), &styled);
    // The style's background is used only if the border lookup set the flag; otherwise both fall
    // back to the same grey.
    const QRgb background = styled ? StyleColour("STYLE_BACKGROUND+1", qRgb(46, 46, 46)) : qRgb(46, 46, 46);
    frame.fill(background);

    bool portrait = false;
    // The first filled slot decides the orientation for the whole grid; a square picture counts as
    // landscape.
    for (int n = 0; n < N; ++n)
        if (m_pImageBuffers[n]) {
            portrait = m_iImageWidths[n] < m_iImageHeights[n];
            break;
        }
    GridFor(N, portrait, &m_iColumns, &m_iRows);
    const int cols = std::max(1, m_iColumns), rows = std::max(1, m_iRows);
    // Half a cell as a share of the grid. ClampTargets() keeps the view centre this far from the
    // edges, so at most an outer cell's centre reaches the middle: 4 columns give 0.125 to 0.875.
    m_fMarginX = 0.5f / float(cols);
    m_fMarginY = 0.5f / float(rows);

    const QPoint mouse = m_pViewArea ? m_pViewArea->m_PointerPos : QPoint(-1, -1);
    int hovered = -1;
    // Until a picture is drawn, an empty cell is outlined at the cell's size.
    int lastW = int(float(W / cols) * 0.95f * m_fZoom), lastH = int(float(H / rows) * 0.95f * m_fZoom);
    QPainter painter(&frame);
    for (int n = 0; n < cols * rows; ++n) {
        const int column = n % cols, row = n / cols;
        // The grid point 1 - m_fX sits in the middle of the view, so a larger m_fX shifts the
        // pictures to the right. At zoom 1 and 0.5, the first of 4 columns in a view 1000 wide is
        // centred at 125.
        const float cx = float(W) * (0.5f + m_fZoom * ((float(column) + 0.5f) / float(cols) - (1.0f - m_fX)));
        const float cy = float(H) * (0.5f + m_fZoom * ((float(row) + 0.5f) / float(rows) - (1.0f - m_fY)));
        if (n < N && m_pImageBuffers[n] && m_iImageWidths[n] > 0 && m_iImageHeights[n] > 0) {
            const float pw = float(m_iImageWidths[n]), ph = float(m_iImageHeights[n]);
            const float s = std::min(float(W / cols) / pw, float(H / rows) / ph);
            // The zoom at which a picture reaches its own pixel size; the clamp below stops it
            // growing past that. A 2000 x 1500 picture in a 500 x 375 cell has s = 0.25 and a
            // limit of about 4.2. The last picture handled sets the value that stays.
            m_fMaxZoom = 1.0f / s / 0.95f;
            const float g = Clamp(s * 0.95f * m_fZoom, 0.0f, 1.0f);
            // Earlier pictures grow faster, which makes the grid fill from the top left. With 32
            // pictures and a period of 10 the first gains 0.03 a frame and the last 0.015.
            m_fGrow[n] = Clamp(m_fGrow[n] + std::pow(float(N - n) / float(N), 0.2f) * P * 0.003f, 0.05f, 1.0f);
            const int w = int(pw * m_fGrow[n] * g), h = int(ph * m_fGrow[n] * g);
            const int left = int(cx - float(w) / 2.0f), top = int(cy - float(h) / 2.0f);
            // Tested before drawing, so the highlight belongs to the same frame as the pointer
            // position.
            if (mouse.x() >= left && mouse.x() < int(cx + float(w) / 2.0f) && mouse.y() >= top &&
                mouse.y() < int(cy + float(h) / 2.0f))
                hovered = n;
            const QRect rect(left, top, w, h);
            if (w <= 0 || h <= 0 || !rect.intersects(QRect(0, 0, W, H)))
                continue;
            // Empty cells that follow are outlined at this size and so match the pictures, even
            // while these still grow.
            lastW = w;
            lastH = h;
            // The row length is given because QImage would otherwise expect rows padded to four
            // bytes, while these are packed.
            const QImage picture(m_pImageBuffers[n], m_iImageWidths[n], m_iImageHeights[n], m_iImageWidths[n] * 3,
                                 QImage::Format_RGB888);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.setOpacity(1.0);
            painter.drawImage(rect, picture);
            const bool isHovered = n == hovered;
            if (isHovered) {
                painter.setOpacity(0.75);
                painter.setPen(QPen(Qt::white, 2));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(rect.adjusted(-1, -1, 1, 1));
                painter.setOpacity(1.0);
            }
            // The caption grows with view and picture: a view of 1200 and a picture 700 wide give
            // 5 + 10 = 15 points. Hovering enlarges it only from a width of 910 on.
            const int addend = isHovered ? std::min(14, w / 70) : std::min(12, w / 70);
            const int grey = isHovered ? 255 : 176;
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter.setRenderHint(QPainter::TextAntialiasing, false);
            QFont font("Arial");
            font.setPointSize(std::max(1, W / 240 + addend));
            painter.setFont(font);
            // The box is centred slightly below the picture's top edge and may be wider than the
            // picture, so long names are not cut at its sides.
            const QRect box(int(cx) - int(0.4f * float(W)), int(cy - 0.45f * float(h)) - int(0.05f * float(H)),
                            int(0.8f * float(W)), int(0.1f * float(H)));
            const QString name = n < m_Names.size() ? m_Names.at(n) : QString();
            // A dark copy two pixels off serves as a shadow, keeping the name readable on bright
            // pictures.
            painter.setPen(QColor(16, 16, 16));
            painter.drawText(box.translated(2, 2), Qt::AlignCenter, name);
            painter.setPen(QColor(grey, grey, grey));
            painter.drawText(box, Qt::AlignCenter, name);
        } else {
            const QRect rect(int(cx - float(lastW) / 2.0f), int(cy - float(lastH) / 2.0f), lastW, lastH);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter.setOpacity(0.1);
            painter.fillRect(rect, Qt::black);
            painter.setOpacity(1.0);
            painter.setPen(QColor(border));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(rect);
        }
    }
    // The painter must let go of the frame before it is shown.
    painter.end();
    m_iHoveredIndex = hovered;
    ShowFrame(frame, m_pViewLabel);
}

void TavAlgorithmBrowser::exitClicked() { close(); }

void TavAlgorithmBrowser::doubleClick()
{
    // Takes the picture found by the latest frame. Over an empty spot the index is -1 and the
    // browser stays open.
    m_iSelectedIndex = m_iHoveredIndex;
    if (m_iSelectedIndex >= 0)
        close();
}

void TavAlgorithmBrowser::shortcutSelect() { doubleClick(); }

void TavAlgorithmBrowser::wheelZoom(qint32 iDelta)
{
    m_fTargetZoom = Clamp(m_fTargetZoom + float(iDelta) * m_fFramePeriod * 0.0001f, 1.0f, m_fMaxZoom);
}

void TavAlgorithmBrowser::ClampTargets()
{
    m_fTargetX = Clamp(m_fTargetX, m_fMarginX, 1.0f - m_fMarginX);
    m_fTargetY = Clamp(m_fTargetY, m_fMarginY, 1.0f - m_fMarginY);
}

void TavAlgorithmBrowser::cursorDrag(qint32 iDeltaX, qint32 iDeltaY)
{
    // Dividing by view size and zoom makes the grid move by as many pixels as the delta: 100 in a
    // view 1000 wide at zoom 2 change the target by 0.05.
    if (m_iViewWidth > 0 && m_fZoom > 0.0f)
        m_fTargetX -= float(iDeltaX) / float(m_iViewWidth) / m_fZoom;
    if (m_iViewHeight > 0 && m_fZoom > 0.0f)
        m_fTargetY -= float(iDeltaY) / float(m_iViewHeight) / m_fZoom;
    ClampTargets();
}

void TavAlgorithmBrowser::mousePressed(qint32, qint32) {}

void TavAlgorithmBrowser::mouseReferenceReleased(qint32, qint32) {}

void TavAlgorithmBrowser::shortcutZoomIn()
{
    // Two steps span the whole zoom range, or four with more than 150 pictures. With a limit of
    // 2.2 a step is 0.6 or 0.3.
    const float step = (m_fMaxZoom - 1.0f) * (m_iImageCount > 150 ? 0.25f : 0.5f);
    m_fTargetZoom = Clamp(m_fTargetZoom + step, 1.0f, m_fMaxZoom);
}

void TavAlgorithmBrowser::shortcutZoomOut()
{
    const float step = (m_fMaxZoom - 1.0f) * (m_iImageCount > 150 ? 0.25f : 0.5f);
    m_fTargetZoom = Clamp(m_fTargetZoom - step, 1.0f, m_fMaxZoom);
}

void TavAlgorithmBrowser::shortcutMoveLeft()
{
    // Moving left raises the target, since the grid shifts right to bring the column on the left
    // into the middle. With 4 columns two steps from 0.5 go to 0.75 and then stop at 0.875.
    m_fTargetX += 1.0f / float(std::max(1, m_iColumns));
    ClampTargets();
}

void TavAlgorithmBrowser::shortcutMoveRight()
{
    m_fTargetX -= 1.0f / float(std::max(1, m_iColumns));
    ClampTargets();
}

void TavAlgorithmBrowser::shortcutMoveUp()
{
    m_fTargetY += 1.0f / float(std::max(1, m_iRows));
    ClampTargets();
}

void TavAlgorithmBrowser::shortcutMoveDown()
{
    m_fTargetY -= 1.0f / float(std::max(1, m_iRows));
    ClampTargets();
}

void TavAlgorithmBrowser::shortcutToStart()
{
    m_fTargetZoom = 1.0f;
    m_fTargetX = 0.5f;
    m_fTargetY = 0.5f;
}

void TavAlgorithmBrowser::shortcutToCenter()
{
    // Unlike shortcutToStart(), this keeps the zoom.
    m_fTargetX = 0.5f;
    m_fTargetY = 0.5f;
}
