/*
 * Shows a picture in a scroll area, with tool bar controls for zoom and view modes, a save button
 * and a status bar. The zoom lives in the slider and the position in the hidden scroll bars;
 * resizeLabel reads both and sizes the label, which stretches the pixmap. Zoom handlers therefore
 * set the slider first and call resizeLabel afterwards. The fit button's check state decides
 * whether a resized view is fitted again. Picture commands and saving are passed to the host, and
 * 1:1 and fit clicks go to the document when both host and document exist.
 */
#include "gui_style.h"
#include "mp_log.h"
#include "tavimagepreview.h"
#include "gui_drawnpicture.h"

#include "_qpreviewlabel.h"
#include "_qscrollarea.h"
#include "services/tavicons.h"
#include "iimagepreviewhost.h"
#include "document/tavdocument.h"
#include "tavslider.h"
#include "tavtimelinedockwidget.h"

#include "exposureseries/exposureseries.h"
#include "options/options.h"

#include "MP_calc.h"
#include "helper/helper_services.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPainter>
#include <QSignalBlocker>
#include <QPainterPath>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>

// Both globals are set by the constructor, so the view built last is the one they refer to. The
// destructor clears them.
TavImagePreview *g_pTavImagePreview = nullptr;
QLabel *g_pPreviewImage = nullptr;

namespace {

const char *const kTransparent = "QWidget { background: transparent; }";

// The program's own pictures for the view controls, used where the icon
// theme has none.
QPixmap DrawnViewIcon(const QString &name)
{
    // The canvas is 28 pixels wide and high, the same as the icon size AddToolButton sets, and the
    // coordinates below are written for that square.
    GUI::CDrawnPicture canvas(28);
    QPainter &p = canvas.Painter();
    const QColor ink(215, 215, 225), dim(120, 120, 130), accent(120, 200, 255);
    p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QFont font = p.font();
    font.setBold(true);
    if (name == "Zoom1to1") {
        font.setPixelSize(12);
        p.setFont(font);
        p.drawText(QRect(0, 0, 28, 28), Qt::AlignCenter, "1:1");
        p.drawRect(QRectF(3, 5, 22, 18));
    } else if (name == "ZoomFit2Screen") {
        p.drawRect(QRectF(3, 5, 22, 18));
        p.setPen(QPen(accent, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(7, 9), QPointF(11, 13));
        p.drawLine(QPointF(21, 9), QPointF(17, 13));
        p.drawLine(QPointF(7, 19), QPointF(11, 15));
        p.drawLine(QPointF(21, 19), QPointF(17, 15));
    } else if (name == "DisplayQuality") {
        p.drawRect(QRectF(3, 5, 22, 18));
        p.setPen(QPen(accent, 2));
        QPainterPath wave;
        wave.moveTo(6, 18);
        wave.cubicTo(11, 4, 17, 24, 22, 10);
        p.drawPath(wave);
    } else if (name == "BorderPixel") {
        p.drawRect(QRectF(3, 5, 22, 18));
        p.fillRect(QRectF(6, 8, 6, 6), QColor(255, 70, 70));
        p.fillRect(QRectF(16, 14, 6, 6), QColor(70, 110, 255));
    } else if (name.startsWith("PreviewMode")) {
        // One branch draws both states of the eye: the "_off" name gets the dim colour for outline
        // and pupil.
        const bool on = !name.endsWith("_off");
        p.setPen(QPen(on ? ink : dim, 2));
        p.drawEllipse(QRectF(4, 8, 20, 12));
        p.setBrush(on ? accent : dim);
        p.drawEllipse(QRectF(11, 11, 6, 6));
    } else if (name == "Geometrie") {
        // More functions: three dots.
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QRectF(4.5 + i * 8, 11.5, 5, 5));
    } else if (name == "ImageCrop") {
        p.drawLine(QPointF(8, 3), QPointF(8, 20));
        p.drawLine(QPointF(8, 20), QPointF(25, 20));
        p.drawLine(QPointF(3, 8), QPointF(20, 8));
        p.drawLine(QPointF(20, 8), QPointF(20, 25));
    } else if (name == "Mirror" || name == "Flip") {
        // Flip reuses the Mirror triangles. The turn maps a point (x, y) to (28 - y, x), so the
        // gap between them at x = 14 becomes a horizontal one at y = 14.
        if (name == "Flip") {
            p.translate(28, 0);
            p.rotate(90);
        }
        p.setBrush(dim);
        p.drawPolygon(QPolygonF({QPointF(12, 5), QPointF(12, 23), QPointF(3, 23)}));
        p.setBrush(accent);
        p.drawPolygon(QPolygonF({QPointF(16, 5), QPointF(16, 23), QPointF(25, 23)}));
    } else if (name == "RotateLeft" || name == "RotateRight") {
        // RotateRight is the RotateLeft drawing mirrored: x becomes 28 - x, which reverses the
        // direction of the arrow as well.
        if (name == "RotateRight") {
            p.translate(28, 0);
            p.scale(-1, 1);
        }
        // QPainter counts angles in sixteenths of a degree, anticlockwise from three o'clock. The
        // arc starts at the top and runs 270 degrees to the left and round; the arrowhead sits at
        // its start.
        p.drawArc(QRectF(5, 6, 18, 18), 90 * 16, 270 * 16);
        p.setBrush(ink);
        p.drawPolygon(QPolygonF({QPointF(14, 2), QPointF(14, 10), QPointF(9, 6)}));
    } else {
        return TavIcons::Icon(name).pixmap(28, 28);
    }
    return canvas.Take();
}

QIcon ViewIcon(const QString &name) { return QIcon::fromTheme(name, QIcon(DrawnViewIcon(name))); }

QString ToolTip(const QString &text) { return "<H3><p>" + text + "</p></H3><p></p>"; }

QWidget *Spacer(QWidget *parent)
{
    auto *spacer = new QWidget(parent);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    spacer->setStyleSheet(kTransparent);
    return spacer;
}

bool PreviewFlag() { return COptions::getInstance()->m_bPreviewMode; }

} // namespace

TavImagePreview::TavImagePreview(QWidget *parent, TavDocument *document)
    : TavImagePreview(parent, document, nullptr, nullptr)
{
}

TavImagePreview::TavImagePreview(QWidget *parent, TavDocument *document, QToolBar *toolBar, QToolBar *,
                                 IImagePreviewHost *host)
    : QWidget(parent), m_pDocument(document), m_pHost(host)
{
    g_pTavImagePreview = this;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 4, 2, 2);
    layout->setSpacing(0);

    // Without a tool bar from the caller, a hidden one owned by this view takes the controls. They
    // must exist in either case, because the zoom and button methods use many of them without a
    // null test.
    if (toolBar == nullptr) {
        toolBar = new QToolBar(this);
        toolBar->hide();
    }
    toolBar->addWidget(Spacer(toolBar));

    m_pPreviewModeButton = AddToolButton(toolBar, "PreviewMode", tr("Vorschaumodus an/aus"), &m_pPreviewModeAction);
    // The check state is set before previewModeToggled is connected, so that slot does not run for
    // it. The matching icon is chosen by SetButtonIconsByState once the tool bar is filled.
    m_pPreviewModeButton->setCheckable(true);
    m_pPreviewModeButton->setChecked(PreviewFlag());
    if (m_pHost)
        m_pHost->ConnectPreviewModeButton(m_pPreviewModeButton);
    connect(m_pPreviewModeButton, &QPushButton::toggled, this, &TavImagePreview::previewModeToggled);

    toolBar->addSeparator();
    m_pDisplayQualityButton =
        AddToolButton(toolBar, "DisplayQuality", tr("Tooltip DisplayQuality"), &m_pDisplayQualityAction);
    m_pDisplayQualityButton->setCheckable(true);
    m_pDisplayQualityButton->setChecked(true);
    // The button reports through clicked, which setChecked does not emit, so the mode that belongs
    // to the checked state has to be set here by hand.
    MP_UI_SetDisplayQualityMode(1);
    connect(m_pDisplayQualityButton, &QPushButton::clicked, this, &TavImagePreview::updateDisplayQuality);

    toolBar->addSeparator();
    m_pBorderPixelButton = AddToolButton(toolBar, "BorderPixel", tr("Grenzpixel anzeigen"), &m_pBorderPixelAction);
    m_pBorderPixelButton->setCheckable(true);
    m_pBorderPixelButton->setChecked(false);
    m_pBorderPixelButton->hide();
    // A widget in a QToolBar is shown and hidden through its action; hiding the button alone would
    // not be enough. AddToolButton has just filled the action pointer, so it can be used here
    // without a test.
    m_pBorderPixelAction->setVisible(false);
    connect(m_pBorderPixelButton, &QPushButton::clicked, this, &TavImagePreview::updateShowLimits);

    toolBar->addSeparator();
    m_pZoom1to1Button = AddToolButton(toolBar, "Zoom1to1", tr("Originalgröße"), nullptr);
    // The main window decides whether 1:1 needs the full-size result first.
    connect(m_pZoom1to1Button, &QPushButton::clicked, this, [this] {
        if (m_pHost && m_pDocument)
            m_pDocument->ActualSizeRequested();
        else
            actualSizeClicked();
    });

    m_pZoomSlider =
        new TavSlider(toolBar, tr("Zoomfaktor"), tr("kleiner"), tr("größer"), "%", 5, 1000, 5, 1, false, " ", false);
    toolBar->addWidget(m_pZoomSlider);
    m_pZoomSlider->setFixedWidth(220);
    // The centre value 100 is the 1:1 zoom: actualSizeClicked reads it back from the slider, and
    // Clear returns to it.
    m_pZoomSlider->SetCenterValueInt(100);
    m_pZoomSlider->SetValueInt(100);
    m_pZoomSlider->m_bSmoothUpdate = true;
    m_pZoomSlider->m_bDoubleClickReset = false;
    // sliderValueUpdated uses the fit button and the scroll area, both created further down.
    // Connecting after the start value is set keeps the handler from running before they exist; do
    // not change the slider's value between here and there.
    connect(m_pZoomSlider, &TavSlider::valueUpdated, this, &TavImagePreview::sliderValueUpdated);

    m_pFitToScreenButton = AddToolButton(toolBar, "ZoomFit2Screen", tr("passende Größe"), nullptr);
    m_pFitToScreenButton->setCheckable(true);
    m_pFitToScreenButton->setChecked(false);
    connect(m_pFitToScreenButton, &QPushButton::clicked, this, [this] {
        if (m_pHost && m_pDocument)
            m_pDocument->FitRequested();
        else
            fitToScreenClicked();
    });

    toolBar->addSeparator();
    m_pAdditionalButton = AddToolButton(toolBar, "Geometrie", tr("Zusatzfunktionen ein-/ausblenden"), nullptr);
    m_pAdditionalButton->setCheckable(true);
    // Starts checked on purpose for the setChecked(false) at the end of the tool bar setup, which
    // needs a real change to emit toggled.
    m_pAdditionalButton->setChecked(true);

    m_pAdditionalPlaceholder = new QWidget(toolBar);
    // 200 is the width of the five additional buttons at 40 pixels each.
    m_pAdditionalPlaceholder->setFixedWidth(200);
    m_pAdditionalPlaceholder->setStyleSheet(kTransparent);
    m_pAdditionalPlaceholderAction = toolBar->addWidget(m_pAdditionalPlaceholder);
    m_pAdditionalPlaceholderAction->setVisible(true);
    connect(m_pAdditionalButton, &QPushButton::toggled, this, &TavImagePreview::additionalButtonToggled);

    m_pCropButton = AddToolButton(toolBar, "ImageCrop", tr("Belichtungsreihe zuschneiden"), &m_pAdditionalActions[0]);
    connect(m_pCropButton, &QPushButton::clicked, this, [this] {
        if (m_pHost)
            m_pHost->PictureCommand(IImagePreviewHost::ECommand::eCrop);
    });
    toolBar->addSeparator();
    m_pMirrorButton =
        AddToolButton(toolBar, "Mirror", tr("horizontal spiegeln COLOR SILVER"), &m_pAdditionalActions[1]);
    connect(m_pMirrorButton, &QPushButton::clicked, this, &TavImagePreview::updateMirror);
    m_pFlipButton = AddToolButton(toolBar, "Flip", tr("vertikal spiegeln COLOR SILVER"), &m_pAdditionalActions[2]);
    connect(m_pFlipButton, &QPushButton::clicked, this, &TavImagePreview::updateFlip);
    m_pRotateLeftButton =
        AddToolButton(toolBar, "RotateLeft", tr("90 Grad nach links drehen COLOR SILVER"), &m_pAdditionalActions[3]);
    connect(m_pRotateLeftButton, &QPushButton::clicked, this, &TavImagePreview::updateRotateLeft);
    m_pRotateRightButton =
        AddToolButton(toolBar, "RotateRight", tr("90 Grad nach rechts drehen COLOR SILVER"), &m_pAdditionalActions[4]);
    connect(m_pRotateRightButton, &QPushButton::clicked, this, &TavImagePreview::updateRotateRight);
    // The actions follow the button's toggled signal directly, while additionalButtonToggled gives
    // the placeholder the opposite visibility. One change of the check state therefore swaps the
    // two.
    for (QAction *action : m_pAdditionalActions)
        connect(m_pAdditionalButton, &QPushButton::toggled, action, &QAction::setVisible);

    toolBar->addWidget(Spacer(toolBar));

    // This change from checked to unchecked emits toggled, which hides the five actions and leaves
    // the placeholder visible. It has to come after the connections above, or the actions would
    // stay visible.
    m_pAdditionalButton->setChecked(false);
    SetButtonIconsByState();

    // The picture.
    auto *pictureRow = new QHBoxLayout();
    pictureRow->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(pictureRow);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pScrollArea = new _QScrollArea(this);
    pictureRow->addWidget(m_pScrollArea);
    m_pScrollArea->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_pScrollArea->setCursor(Qt::OpenHandCursor);
    // The bars are not drawn but keep their range and value. They are the view's only record of
    // the scroll position, and dragging, MoveToPosition and resizeLabel all work on them.
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_pScrollArea, &_QScrollArea::cursorDrag, this, &TavImagePreview::cursorDrag);
    connect(m_pScrollArea, &_QScrollArea::sizeUpdated, this, &TavImagePreview::fitToScreenResize);
    connect(m_pScrollArea, &_QScrollArea::doubleClick, this, &TavImagePreview::doubleClick);
    connect(m_pScrollArea, &_QScrollArea::SigSwapImage, this, &TavImagePreview::OnSwapImage);
    m_pPreviewLabel = new _QPreviewLabel(m_pScrollArea);
    m_pScrollArea->setWidget(m_pPreviewLabel);
    // The label stretches its pixmap to its own size, so zooming only means resizing the label;
    // the pixmap itself is not scaled anew in this class.
    m_pPreviewLabel->setScaledContents(true);
    g_pPreviewImage = m_pPreviewLabel;
    connect(m_pPreviewLabel, &_QPreviewLabel::wheelZoom, this, &TavImagePreview::wheelZoom);

    // The save button.
    auto *saveRow = new QWidget(this);
    auto *saveLayout = new QHBoxLayout(saveRow);
    saveLayout->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    saveLayout->setContentsMargins(0, 4, 0, 4);
    m_pSaveButton = new QPushButton(tr("SPEICHERN"), saveRow);
    m_pSaveButton->setFixedSize(250, 40);
    m_pSaveButton->setCheckable(false);
    QFont font = m_pSaveButton->font();
    font.setPixelSize(15);
    m_pSaveButton->setFont(font);
    if (m_pHost)
        GUI::CStyle::SetButtonStyleGreen(m_pSaveButton);
    saveLayout->addWidget(m_pSaveButton);
    layout->addWidget(saveRow);
    connect(m_pSaveButton, &QPushButton::clicked, this, &TavImagePreview::saveResultImage);

    // The status bar.
    auto *statusRow = new QWidget(this);
    auto *statusLayout = new QHBoxLayout(statusRow);
    statusLayout->setContentsMargins(0, 0, 0, 0);
    auto *left = new QHBoxLayout();
    left->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    left->setContentsMargins(0, 0, 0, 0);
    auto *right = new QHBoxLayout();
    right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    right->setContentsMargins(0, 0, 0, 0);
    statusLayout->addLayout(left);
    statusLayout->addLayout(right);
    auto *indent = new QLabel(statusRow);
    indent->setFixedWidth(4);
    left->addWidget(indent);
    auto makeLabel = [statusRow](Qt::Alignment alignment) {
        auto *label = new QLabel(statusRow);
        label->setAlignment(alignment);
        return label;
    };
    m_pStatusFileLabel = makeLabel(Qt::AlignLeft | Qt::AlignVCenter);
    m_pStatusCameraLabel = makeLabel(Qt::AlignLeft | Qt::AlignVCenter);
    m_pStatusFileLabel->setMinimumWidth(20);
    m_pStatusCameraLabel->setMinimumWidth(20);
    left->addWidget(m_pStatusFileLabel);
    left->addWidget(m_pStatusCameraLabel);
    m_pStatusPositionTitleLabel = makeLabel(Qt::AlignRight | Qt::AlignVCenter);
    m_pStatusPositionTitleLabel->setMinimumWidth(20);
    m_pStatusPositionLabel = makeLabel(Qt::AlignRight | Qt::AlignVCenter);
    m_pStatusPositionLabel->setMinimumWidth(70);
    right->addWidget(m_pStatusPositionTitleLabel);
    right->addWidget(m_pStatusPositionLabel);
    // The loop goes over the addresses of the members so that it can create each label and store
    // it. The first three show numbers, the last is a plain colour swatch.
    for (QLabel **label : {&m_pStatusRedLabel, &m_pStatusGreenLabel, &m_pStatusBlueLabel, &m_pStatusColorLabel}) {
        *label = makeLabel(Qt::AlignRight);
        (*label)->setFixedSize(25, 20);
        right->addWidget(*label);
    }
    layout->addWidget(statusRow);
    connect(m_pPreviewLabel, &_QPreviewLabel::moveSignal, this, &TavImagePreview::updateStatusBar);
    connect(m_pPreviewLabel, &_QPreviewLabel::leaveSignal, this, &TavImagePreview::clearStatusBar);
}

TavImagePreview::~TavImagePreview()
{
    // Each global is compared first: if a newer view has taken it over, destroying this one must
    // leave the newer pointer in place.
    if (g_pTavImagePreview == this)
        g_pTavImagePreview = nullptr;
    if (g_pPreviewImage == m_pPreviewLabel)
        g_pPreviewImage = nullptr;
}

// The button belongs to the tool bar. The action that wraps it there is handed out through the
// last argument, which may be null; callers that want to hide the button later need that action.
QPushButton *TavImagePreview::AddToolButton(QToolBar *toolBar, const QString &icon, const QString &toolTip,
                                            QAction **action)
{
    auto *button = new QPushButton(toolBar);
    button->setFixedSize(40, 40);
    button->setIcon(ViewIcon(icon));
    button->setIconSize(QSize(28, 28));
    button->setToolTip(ToolTip(toolTip));
    QAction *a = toolBar->addWidget(button);
    if (action)
        *action = a;
    return button;
}

// ---- showing a picture

void TavImagePreview::SetPixmap(const QPixmap &pixmap) { SetPixmap(pixmap, QSize()); }

// Shows a pixmap that stands for a picture of pictureSize; an empty size means the pixmap's own.
// Zoom is relative to pictureSize, so a small preview takes the same room as the full picture:
// 400x300 pixels standing for 4000x3000 at 25 percent give a label of 1000x750.
void TavImagePreview::SetPixmap(const QPixmap &pixmap, QSize pictureSize)
{
    // Size and scroll values are read before the pixmap is exchanged, since resizeLabel(false)
    // below moves the bars to the centre. They are put back only if the label ends up at its old
    // size; otherwise the new picture stays centred.
    const QSize oldSize = m_pPreviewLabel->size();
    const int oldX = m_pScrollArea->horizontalScrollBar()->value();
    const int oldY = m_pScrollArea->verticalScrollBar()->value();
    m_PixmapSize = pixmap.size();
    m_PictureSize = pictureSize.isEmpty() ? m_PixmapSize : pictureSize;
    m_pPreviewLabel->setPixmap(pixmap);
    // The ambient colour is copied with each picture, before updateFrameColor builds its sheet
    // from it, so the frame follows the current background colour.
    std::copy(IExposure::sm_pbBackgroundColor, IExposure::sm_pbBackgroundColor + 3, m_AmbientColor);
    updateFrameColor(m_bAmbient);
    resizeLabel(false);
    // A result recomputed at the same zoom does not make the view jump.
    if (m_pPreviewLabel->size() == oldSize) {
        m_pScrollArea->horizontalScrollBar()->setValue(oldX);
        m_pScrollArea->verticalScrollBar()->setValue(oldY);
    }
    // A new picture counts as no histogram. A caller showing one must call SetIsHistogram(true)
    // after SetPixmap, or the mark is lost here.
    m_bIsHistogram = false;
}

QPixmap TavImagePreview::GetPixmap() const { return m_pPreviewLabel->pixmap(); }

void TavImagePreview::Clear()
{
    m_pPreviewLabel->clear();
    m_pPreviewLabel->adjustSize();
    m_pZoomSlider->SetToCenterValue();
    m_pFitToScreenButton->setChecked(false);
    clearStatusBar();
}

void TavImagePreview::OnSwapImage(bool bSource)
{
    if (m_pDocument == nullptr)
        return;
    // No picture size is passed, so the image's own pixels count as 100 percent. If source and
    // result have the same size, SetPixmap keeps the scroll position and the two can be compared
    // in place.
    SetPixmap(bSource ? m_pDocument->GetSourceImage() : m_pDocument->GetResultImage());
}

int TavImagePreview::GetZoom() const { return m_pZoomSlider->GetValueInt(); }

// ---- zoom

int TavImagePreview::ZoomInValue(int v)
{
    // Gives the next multiple of 25 strictly above v: 110 and 100 both lead to 125, and a negative
    // value counts as 0 and gives 25.
    const unsigned int u = static_cast<unsigned int>(std::max(v, 0));
    return static_cast<int>((u / 25) * 25 + 25);
}

int TavImagePreview::ZoomOutValue(int v)
{
    // Gives the next multiple of 25 below v: 110 leads to 100, and 100, already a multiple, to 75.
    // No lower limit is applied here: 25 gives 0.
    const int down = (std::max(v, 0) / 25) * 25;
    return down == v ? down - 25 : down;
}

int TavImagePreview::WheelZoomValue(int v, qint32 delta)
{
    // Only the sign of the delta matters, not its amount: one call is one step of about ten
    // percent. From 100 the wheel leads to 110 or to 90, and a delta of 0 leaves the zoom alone.
    const double d = delta / 120.0;
    if (d < 0) {
        int n = static_cast<int>(static_cast<float>(v) * 0.9090909f);
        if (n == v)
            --n;
        return n;
    }
    if (d > 0) {
        int n = static_cast<int>(static_cast<float>(v) * 1.101f);
        // Truncation would hold small values in place: 5 * 1.101 is 5.505 and falls back to 5.
        // Adding 1 makes sure that each step up changes the zoom.
        if (n == v)
            ++n;
        return n;
    }
    return v;
}

int TavImagePreview::FitZoomValue(QSize area, QSize pixmap)
{
    const float W = static_cast<float>(area.width()), H = static_cast<float>(area.height());
    const float w = static_cast<float>(pixmap.width()), h = static_cast<float>(pixmap.height());
    if (W <= 0.0f || H <= 0.0f || w <= 0.0f || h <= 0.0f)
        return 100;
    // The side that is tighter sets the factor. An area of 800x600 and a picture of 4000x2000
    // compare as 1.33 < 2, so the width decides: 800 / 4000 = 0.2.
    const float factor = W / H < w / h ? W / w : H / h;
    // 99 instead of 100 leaves a narrow margin, so the fitted picture stays smaller than the area.
    // The factor 0.2 gives 19.8, cut to 19.
    return static_cast<int>(factor * 99.0f);
}

QSize TavImagePreview::PhotoSize(unsigned w, unsigned h, float loadScale)
{
    // The negated test also catches a NaN, which fails every comparison. An unusable scale counts
    // as 1, so the given size is taken as it is.
    if (!(loadScale > 0.0f) || !std::isfinite(loadScale))
        loadScale = 1.0f;
    // Dividing by the load scale gives back the size before loading: 1000 at 0.25 becomes 4000.
    // The lower bound of 1 keeps the QSize from being empty, which SetPixmap would take as "use
    // the pixmap's size".
    const auto side = [loadScale](unsigned v) {
        return static_cast<int>(std::clamp(std::lround(static_cast<double>(v) / loadScale), 1L, 1L << 30));
    };
    return QSize(side(w), side(h));
}

// setChecked emits toggled but not clicked, so the fit handler does not run. Zooming by hand must
// uncheck the button, or the next resize of the view would fit the picture again and undo the
// chosen zoom.
void TavImagePreview::UncheckFit() { m_pFitToScreenButton->setChecked(false); }

void TavImagePreview::zoomInClicked()
{
    m_pZoomSlider->SetValueInt(ZoomInValue(m_pZoomSlider->GetValueInt()));
    UncheckFit();
    resizeLabel(true);
}

void TavImagePreview::zoomOutClicked()
{
    m_pZoomSlider->SetValueInt(ZoomOutValue(m_pZoomSlider->GetValueInt()));
    UncheckFit();
    resizeLabel(true);
}

void TavImagePreview::actualSizeClicked()
{
    m_pZoomSlider->SetValueInt(m_pZoomSlider->GetCenterValueInt());
    UncheckFit();
    resizeLabel(true);
}

void TavImagePreview::sliderValueUpdated()
{
    UncheckFit();
    resizeLabel(true);
}

// The position does not steer the zoom, which keeps the scroll bars' shares as the slider does; it
// is passed on for the radar point alone.
void TavImagePreview::wheelZoom(qint32 iDelta, QPoint iPos)
{
    m_pZoomSlider->SetValueInt(WheelZoomValue(m_pZoomSlider->GetValueInt(), iDelta));
    UncheckFit();
    resizeLabel(true);
    UpdateRadar(iPos);
}

// Turns a picture pixel into a position relative to the series and emits it. Nothing is emitted
// without a host that takes the point, without a series, or while the size in use is zero.
void TavImagePreview::UpdateRadar(QPoint pixel)
{
    if (m_pHost == nullptr || !m_pHost->TakesRadarPoint() || g_pExposureSeries == nullptr)
        return;
    const bool preview = PreviewFlag();
    // The pixel counts in the picture on show, so the divisor is the preview size in preview mode
    // and the full size otherwise.
    const float w = static_cast<float>(preview ? g_pExposureSeries->m_uiPreviewWidth : g_pExposureSeries->m_uiWidth);
    const float h = static_cast<float>(preview ? g_pExposureSeries->m_uiPreviewHeight : g_pExposureSeries->m_uiHeight);
    if (w <= 0.0f || h <= 0.0f)
        return;
    // Adding 0.5 aims at the middle of the pixel: x = 63 in a width of 128 gives 63.5 / 128, about
    // 0.496.
    const float fx = (static_cast<float>(pixel.x()) + 0.5f) / w;
    const float fy = (static_cast<float>(pixel.y()) + 0.5f) / h;
    emit radarPointed(fx, fy);
}

// Fits once and leaves the check state as it is. The size used is that of the picture, not of the
// pixmap, because the zoom refers to it.
void TavImagePreview::fitToScreenClicked()
{
    m_pZoomSlider->SetValueInt(FitZoomValue(m_pScrollArea->size(), m_PictureSize));
    resizeLabel(false);
}

void TavImagePreview::FitToScreen()
{
    // Checking the button by code does not emit clicked, so the fitting is done here explicitly;
    // the check then makes later resizes fit again.
    fitToScreenClicked();
    m_pFitToScreenButton->setChecked(true);
}

void TavImagePreview::fitToScreenResize()
{
    if (m_pFitToScreenButton->isChecked())
        fitToScreenClicked();
}

void TavImagePreview::doubleClick()
{
    // click() runs the same handlers as the user's click, so the way through the document is kept
    // when there is a host. The double click thus alternates between fit and 1:1.
    if (m_pFitToScreenButton->isChecked())
        m_pZoom1to1Button->click();
    else
        m_pFitToScreenButton->click();
}

void TavImagePreview::resizeLabel() { resizeLabel(true); }

// Applies the slider's zoom to the label, then places the scroll bars: at the same share of their
// range as before, or in the middle if bKeepScrollBarPos is false.
void TavImagePreview::resizeLabel(bool bKeepScrollBarPos)
{
    QScrollBar *bars[2] = {m_pScrollArea->horizontalScrollBar(), m_pScrollArea->verticalScrollBar()};
    float f[2] = {0.5f, 0.5f};
    // The shares must be read before the label is resized, since that changes the bars' ranges. A
    // bar at 150 of 600 has the share 0.25 and goes to 350 if its new maximum is 1400. A bar
    // without range counts as centred, so zooming in from a fully visible picture opens at its
    // middle.
    if (bKeepScrollBarPos)
        for (int i = 0; i < 2; ++i)
            f[i] = bars[i]->maximum() >= 1 ? static_cast<float>(bars[i]->value()) / bars[i]->maximum() : 0.5f;
    const float zoom = static_cast<float>(m_pZoomSlider->GetValueInt()) / 100.0f;
    m_pPreviewLabel->resize(static_cast<int>(static_cast<float>(m_PictureSize.width()) * zoom),
                            static_cast<int>(static_cast<float>(m_PictureSize.height()) * zoom));
    for (int i = 0; i < 2; ++i)
        bars[i]->setValue(static_cast<int>(static_cast<float>(bars[i]->maximum()) * f[i]));
}

// ---- position

void TavImagePreview::cursorDrag(qint32 iDeltaX, qint32 iDeltaY, quint32 uiScrollStartX, quint32 uiScrollStartY)
{
    QScrollBar *h = m_pScrollArea->horizontalScrollBar();
    QScrollBar *v = m_pScrollArea->verticalScrollBar();
    const float maxX = static_cast<float>(h->maximum());
    const float maxY = static_cast<float>(v->maximum());
    // The value is the start position plus the whole delta, not a step from the bar's present
    // value, so rounding does not add up during a drag. The test keeps a bar without range from
    // dividing by zero.
    h->setValue(maxX > 0.0f ? static_cast<int>(static_cast<float>(uiScrollStartX) + (iDeltaX / maxX) * maxX) : 0);
    v->setValue(maxY > 0.0f ? static_cast<int>(static_cast<float>(uiScrollStartY) + (iDeltaY / maxY) * maxY) : 0);
    // The navigator follows the drag.
    m_pPreviewLabel->update();
}

// Scrolls so that the relative picture position (x, y), each from 0 to 1, comes to the middle of
// the view. GetPosition is the inverse, apart from positions too near an edge to be centred.
void TavImagePreview::MoveToPosition(float x, float y)
{
    const struct {
        QScrollBar *bar;
        float area;
        float pos;
    } axes[2] = {{m_pScrollArea->horizontalScrollBar(), static_cast<float>(m_pScrollArea->width()), x},
                 {m_pScrollArea->verticalScrollBar(), static_cast<float>(m_pScrollArea->height()), y}};
    for (const auto &a : axes) {
        const float M = static_cast<float>(a.bar->maximum());
        if (M <= 0.0f) {
            a.bar->setValue(0);
            continue;
        }
        // The picture is area + M long, of which area is visible. With area = 500, M = 500 and pos
        // = 0.75 the fraction is 0.5 + 0.25 * 2 = 1, so the bar goes to 500 and the view's middle
        // lies at 750 of 1000. The clamp stops positions nearer the edge, such as 0.9, at the end
        // of the bar.
        const float fraction = std::clamp(0.5f + (a.pos - 0.5f) * (a.area + M) / M, 0.0f, 1.0f);
        a.bar->setValue(static_cast<int>(fraction * M));
    }
}

void TavImagePreview::GetPosition(float *x, float *y) const
{
    auto axis = [](const QScrollBar *bar, float area) {
        const float M = static_cast<float>(bar->maximum());
        if (M < 1.0f)
            return 0.5f;
        // The view's middle divided by the picture's length: (250 + 500) / 1000 = 0.75 for a view
        // of 500 at scroll value 500. An axis without scroll range reports 0.5, and a null pointer
        // skips its axis.
        return (area * 0.5f + static_cast<float>(bar->value())) / (M + area);
    };
    if (x)
        *x = axis(m_pScrollArea->horizontalScrollBar(), static_cast<float>(m_pScrollArea->width()));
    if (y)
        *y = axis(m_pScrollArea->verticalScrollBar(), static_cast<float>(m_pScrollArea->height()));
}

void TavImagePreview::CenterImageToScreen()
{
    MoveToPosition(0.5f, 0.5f);
    resizeLabel(false);
}

// Keeps one position, overwritten by the next call. The scroll values are stored as they are, not
// as shares, so they match only the same picture size and zoom.
void TavImagePreview::RememberImagePosition()
{
    m_bRememberedFit = m_pFitToScreenButton->isChecked();
    m_fRememberedZoom = m_pZoomSlider->GetValueF();
    m_fRememberedScrollX = static_cast<float>(m_pScrollArea->horizontalScrollBar()->value());
    m_fRememberedScrollY = static_cast<float>(m_pScrollArea->verticalScrollBar()->value());
}

void TavImagePreview::RecoverImagePosition()
{
    // A fitted picture stays fitted: the view may have changed its size
    // meanwhile (a dock that appeared), and the old factor would cut it off.
    if (m_bRememberedFit) {
        FitToScreen();
        return;
    }
    // The zoom has to come back before the scroll values: resizing the label changes the bars'
    // ranges and moves them, which would overwrite values set earlier. sliderValueUpdated also
    // unchecks the fit button.
    m_pZoomSlider->SetValueF(m_fRememberedZoom);
    sliderValueUpdated();
    m_pScrollArea->horizontalScrollBar()->setValue(static_cast<int>(m_fRememberedScrollX));
    m_pScrollArea->verticalScrollBar()->setValue(static_cast<int>(m_fRememberedScrollY));
}

void TavImagePreview::SetIsHistogram(bool isHistogram)
{
    // Fits only when the view changes between histogram and picture; repeated calls with the same
    // value keep the user's zoom.
    if (isHistogram != m_bIsHistogram)
        fitToScreenClicked();
    m_bIsHistogram = isHistogram;
}

// ---- buttons

void TavImagePreview::SetInitialButtonState()
{
    m_pPreviewModeButton->setVisible(true);
    if (m_pPreviewModeAction)
        m_pPreviewModeAction->setVisible(true);
    {
        // The blocker keeps toggled from reaching the host and this view while the button merely
        // takes over the option's value. The icon normally follows that signal, so it is set by
        // hand right after.
        const QSignalBlocker block(m_pPreviewModeButton);
        m_pPreviewModeButton->setChecked(PreviewFlag());
    }
    SetButtonIconsByState();
    m_pFitToScreenButton->setChecked(false);
    m_pDisplayQualityButton->setChecked(true);
    m_pDisplayQualityButton->setVisible(true);
    if (m_pDisplayQualityAction)
        m_pDisplayQualityAction->setVisible(true);
    // Set explicitly, because updateDisplayQuality hangs on clicked and the setChecked above does
    // not call it.
    MP_UI_SetDisplayQualityMode(1);
    DisableShowLimits();
}

void TavImagePreview::SetPreviewButtonVisible(bool)
{
    // Hidden whatever the argument; SetInitialButtonState shows it again.
    m_pPreviewModeButton->setVisible(false);
    if (m_pPreviewModeAction)
        m_pPreviewModeAction->setVisible(false);
}

void TavImagePreview::EnableShowLimits()
{
    m_pBorderPixelButton->setVisible(true);
    if (m_pBorderPixelAction)
        m_pBorderPixelAction->setVisible(true);
}

void TavImagePreview::DisableShowLimits()
{
    // Unchecking by code does not run updateShowLimits, so the mode is cleared separately and
    // showLimitsClicked is not emitted.
    m_pBorderPixelButton->setChecked(false);
    MP_UI_SetLimitPixelMode(0);
    m_pBorderPixelButton->setVisible(false);
    if (m_pBorderPixelAction)
        m_pBorderPixelAction->setVisible(false);
}

void TavImagePreview::SetRefreshButtonEnabled(bool enabled)
{
    // A cancelled calculation leaves the refresh enabled and asks to ignore
    // the next enabling.
    if (!enabled || !m_bNextRefreshIgnore)
        m_bRefreshEnabled = enabled;
    // The document is marked as changed on each enabling, even on one whose effect on
    // m_bRefreshEnabled is ignored. The ignore mark lasts for one call, whichever value that call
    // has.
    if (enabled && m_pDocument)
        m_pDocument->MarkChanged();
    m_bNextRefreshIgnore = false;
}

void TavImagePreview::updateFrameColor(bool bAmbient)
{
    QString sheet = bAmbient ? QString("QScrollArea { border: 2px inset #STYLE_BORDERCOLOR; background-color: "
                                       "rgb(%1, %2, %3); }")
                                   .arg(m_AmbientColor[0])
                                   .arg(m_AmbientColor[1])
                                   .arg(m_AmbientColor[2])
                             : QString("QScrollArea { border: 2px inset #STYLE_BORDERCOLOR; background-color: "
                                       "#STYLE_BACKGROUND; }");
    // The codes are replaced before the comparison below, so the sheet is compared in the form in
    // which it was set.
    if (m_pHost)
        sheet = GUI::CStyle::ReplaceStyleSheetCodes(sheet);
    // Every new result comes through here, mostly with the frame colour it
    // had: setting the same sheet again would polish the whole view anew.
    if (m_pScrollArea->styleSheet() != sheet)
        m_pScrollArea->setStyleSheet(sheet);
    // Remembered so that SetPixmap can rebuild the frame with a new ambient colour without knowing
    // the choice.
    m_bAmbient = bAmbient;
}

void TavImagePreview::updateDisplayQuality()
{
    MP_UI_SetDisplayQualityMode(m_pDisplayQualityButton->isChecked() ? 1 : 0);
    m_pPreviewLabel->update();
}

void TavImagePreview::updateShowLimits()
{
    const bool checked = m_pBorderPixelButton->isChecked();
    // The mode is set before showLimitsClicked is emitted, so receivers already find the new
    // state. The statistic counts switching on, not off.
    MP_UI_SetLimitPixelMode(checked ? 1 : 0);
    if (checked && m_pHost)
        Helper::MainWindowOrDefault().HandleStatisticValue("m_iBorderPixelViewed", 1);
    emit showLimitsClicked();
}

void TavImagePreview::updateMirror()
{
    // Neither this nor the other three commands changes the picture here. The host gets the
    // command, and without a host the click has no effect.
    if (m_pHost)
        m_pHost->PictureCommand(IImagePreviewHost::ECommand::eMirror);
}

void TavImagePreview::updateFlip()
{
    if (m_pHost)
        m_pHost->PictureCommand(IImagePreviewHost::ECommand::eFlip);
}

void TavImagePreview::updateRotateLeft()
{
    if (m_pHost)
        m_pHost->PictureCommand(IImagePreviewHost::ECommand::eRotateLeft);
}

void TavImagePreview::updateRotateRight()
{
    if (m_pHost)
        m_pHost->PictureCommand(IImagePreviewHost::ECommand::eRotateRight);
}

// ---- what others read and do of the view

QLabel *TavImagePreview::PictureLabel() const { return m_pPreviewLabel; }

bool TavImagePreview::IsPreviewModeButton(const QObject *object) const
{
    // The null test matters when the button itself is null: without it, a null object would pass
    // for the button.
    return object != nullptr && object == m_pPreviewModeButton;
}

bool TavImagePreview::IsPreviewModeButtonVisible() const
{
    return m_pPreviewModeButton && m_pPreviewModeButton->isVisible();
}

void TavImagePreview::ClickPreviewModeButton()
{
    if (m_pPreviewModeButton)
        m_pPreviewModeButton->click();
}

bool TavImagePreview::TogglePreviewModeButton()
{
    if (m_pPreviewModeButton == nullptr || !m_pPreviewModeButton->isCheckable())
        return false;
    // Unlike click(), toggle() also works on a disabled button and emits toggled without clicked.
    // The return value tells the caller whether there was a button to switch.
    m_pPreviewModeButton->toggle();
    return true;
}

bool TavImagePreview::IsAdditionalGroupShown() const { return m_pAdditionalButton && m_pAdditionalButton->isChecked(); }

void TavImagePreview::SetAdditionalGroupShown(bool shown)
{
    // The change goes through toggled, which swaps the five buttons and the placeholder; setting
    // the state it already has emits nothing.
    if (m_pAdditionalButton)
        m_pAdditionalButton->setChecked(shown);
}

void TavImagePreview::additionalButtonToggled(bool bChecked)
{
    // The placeholder keeps the tool bar's width while the five are hidden.
    m_pAdditionalPlaceholderAction->setVisible(!bChecked);
}

void TavImagePreview::previewModeToggled(bool) { SetButtonIconsByState(); }

void TavImagePreview::SetButtonIconsByState()
{
    if (m_pPreviewModeButton)
        m_pPreviewModeButton->setIcon(ViewIcon(m_pPreviewModeButton->isChecked() ? "PreviewMode" : "PreviewMode_off"));
}

// ---- the document's view

void TavImagePreview::ShowPhoto(const QPixmap &pixmap, unsigned width, unsigned height, float loadScale)
{
    // The size stands for the photo before it was scaled for loading, so the zoom stays relative
    // to the original even if the pixmap has fewer pixels.
    SetPixmap(pixmap, PhotoSize(width, height, loadScale));
}

void TavImagePreview::ShowPreviewMode(bool previewMode)
{
    if (m_pPreviewModeButton == nullptr)
        return;
    {
        // The mode comes from outside here, so the button only shows it. Without the blocker,
        // toggled would report it back as if the user had switched.
        const QSignalBlocker block(m_pPreviewModeButton);
        m_pPreviewModeButton->setChecked(previewMode);
    }
    SetButtonIconsByState();
}

QSize TavImagePreview::ViewDeviceSize() const
{
    if (m_pScrollArea == nullptr)
        return QSize();
    // Widget sizes are in logical pixels. At a ratio of 1.5 a view of 800x600 gives 1200x900
    // device pixels; fractions are cut off.
    const qreal ratio = devicePixelRatioF();
    const QSize view = m_pScrollArea->size();
    return QSize(int(view.width() * ratio), int(view.height() * ratio));
}

bool TavImagePreview::IsFitChecked() const { return m_pFitToScreenButton && m_pFitToScreenButton->isChecked(); }

void TavImagePreview::SetFitChecked(bool checked)
{
    // Changes the state only and does not fit at once; the next resize of the view acts on it.
    if (m_pFitToScreenButton)
        m_pFitToScreenButton->setChecked(checked);
}

void TavImagePreview::saveResultImage()
{
    if (m_pHost)
        m_pHost->SaveResultFromPreview();
}

// ---- status bar

void TavImagePreview::updateStatusBar(QPoint pos, QRgb rgb)
{
    const CExposureSeries *series = g_pExposureSeries;
    if (series == nullptr)
        return;
    // W and H are the full size shown to the user, while w and h are the size that pos counts in,
    // which is the preview's in preview mode.
    const int W = static_cast<int>(series->m_uiWidth), H = static_cast<int>(series->m_uiHeight);
    const bool preview = PreviewFlag();
    const float w = static_cast<float>(preview ? series->m_uiPreviewWidth : series->m_uiWidth);
    const float h = static_cast<float>(preview ? series->m_uiPreviewHeight : series->m_uiHeight);
    // A series may have no master. The path and model are then empty, and the ISO value of -1
    // leaves its text out below.
    const CExposure *master = series->GetMaster();
    const QString path = master ? master->m_sFilePath : QString();
    const int iso = master ? master->m_iISOSpeedRatings : -1;
    const QString model = master ? master->m_sCameraModel : QString();

    m_pStatusFileLabel->setText(
        path + QString(" - %1x%2 ").arg(W).arg(H) + tr("Pixel") +
        QString::asprintf(" (%.2f ", static_cast<double>(static_cast<float>(W) * static_cast<float>(H) / 1000000.0f)) +
        tr("Abkürzung Megapixel") + ")");
    QString camera;
    if (iso >= 0)
        camera += " - " + tr("ISO") + QString(" %1").arg(iso);
    if (!model.isEmpty())
        camera += " - " + model;
    m_pStatusCameraLabel->setText(camera);
    m_pStatusPositionTitleLabel->setText(tr("Position"));

    // A document without a size has no position to show.
    if (w > 0.0f && h > 0.0f) {
        // The position is made relative and scaled up to the full size, so a preview shows
        // full-size coordinates: x = 127 in a preview 512 wide gives 127.5 / 512, which is 1020 in
        // a width of 4096 when k is 1.
        const float fx = (static_cast<float>(pos.x()) + 0.5f) / w;
        const float fy = (static_cast<float>(pos.y()) + 0.5f) / h;
        const float k = static_cast<float>(MP_UI_GetImageSizeMode());
        m_pStatusPositionLabel->setText(QString("(%1,%2)")
                                            .arg(static_cast<int>(k * static_cast<float>(W) * fx))
                                            .arg(static_cast<int>(k * static_cast<float>(H) * fy)) +
                                        " -");
    } else {
        m_pStatusPositionLabel->clear();
    }
    m_pStatusRedLabel->setText(QString("%1").arg(qRed(rgb)));
    m_pStatusRedLabel->setStyleSheet("QLabel { color: #ff3f3f; }");
    m_pStatusGreenLabel->setText(QString("%1").arg(qGreen(rgb)));
    m_pStatusGreenLabel->setStyleSheet("QLabel { color: #3fff3f; }");
    m_pStatusBlueLabel->setText(QString("%1").arg(qBlue(rgb)));
    m_pStatusBlueLabel->setStyleSheet("QLabel { color: #4f4fff; }");
    m_pStatusColorLabel->setStyleSheet(
        QString("QLabel { background: rgb(%1, %2, %3); border: 1px solid; border-color: #6f6f7f; }")
            .arg(qRed(rgb))
            .arg(qGreen(rgb))
            .arg(qBlue(rgb)));
    // The radar follows the mouse through the same signal as the status bar, and UpdateRadar makes
    // its own checks on host and size.
    UpdateRadar(pos);
}

void TavImagePreview::clearStatusBar()
{
    for (QLabel *label : {m_pStatusFileLabel, m_pStatusCameraLabel, m_pStatusPositionTitleLabel, m_pStatusPositionLabel,
                          m_pStatusRedLabel, m_pStatusGreenLabel, m_pStatusBlueLabel})
        label->setText(QString());
    // The swatch has no text; its colour is in the style sheet, so clearing that empties it.
    m_pStatusColorLabel->setStyleSheet(QString());
}
