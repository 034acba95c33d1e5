/*
 * Builds the dock's controls and turns their state into the parameters of one render call. The
 * buttons change a few members or a child label and then run Update, which hands the state to the
 * two labels and sets which controls are enabled. Dragging the divider or a luminance threshold
 * ends in Update too, through the labels' SigUpdate. A changed document is rendered only while the
 * dock is visible and an editing dock is open; showEvent catches up on what was missed. The
 * constructor has to create the controls before Reset, which uses them.
 */
#include "ccomparedockwidget.h"
#include "gui_drawnpicture.h"

#include "ccomparelabel.h"
#include "mainwindow/tavmainwindowaccess.h"
#include "cluminancelabel.h"
#include "gui_kit.h"
#include "document/tavdocument.h"
#include "mp_log.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

const char *const kOrientationIcons[4] = {"CompareVertikal", "CompareHorizontal", "CompareDiagonal1",
                                          "CompareDiagonal2"};
const char *const kOrientationIconsFlipped[4] = {"CompareVertikalFlipped", "CompareHorizontalFlipped",
                                                 "CompareDiagonal1Flipped", "CompareDiagonal2Flipped"};
const char *const kLuminanceModeIcons[3] = {"CompareLuminanceSelect1", "CompareLuminanceSelect2",
                                            "CompareLuminanceSelect3"};

// The program's own pictures for the dock's buttons, used where the icon
// theme has none: a split square (dark "before", light "after"), the swap
// arrows and luminance ramps with the marked range.
QPixmap DrawnIcon(const QString &name)
{
    GUI::CDrawnPicture canvas(24);
    QPainter &p = canvas.Painter();
    const QRectF box(2.5, 2.5, 19, 19);
    const QColor dark(70, 70, 78), light(200, 200, 210), line(255, 255, 255);
    if (name.startsWith("CompareVertikal") || name.startsWith("CompareHorizontal") ||
        name.startsWith("CompareDiagonal")) {
        const bool flipped = name.endsWith("Flipped");
        // The polygon covers the side where CCompareDivider has position 0: left, bottom, upper
        // left or lower left.
        QPolygonF first;
        QLineF split;
        if (name.startsWith("CompareVertikal")) {
            first << box.topLeft() << QPointF(12, 2.5) << QPointF(12, 21.5) << box.bottomLeft();
            split = QLineF(12, 2.5, 12, 21.5);
        } else if (name.startsWith("CompareHorizontal")) {
            first << QPointF(2.5, 12) << QPointF(21.5, 12) << box.bottomRight() << box.bottomLeft();
            split = QLineF(2.5, 12, 21.5, 12);
        } else if (name.startsWith("CompareDiagonal1")) {
            first << box.topLeft() << box.topRight() << box.bottomLeft();
            split = QLineF(box.topRight(), box.bottomLeft());
        } else {
            first << box.topLeft() << box.bottomRight() << box.bottomLeft();
            split = QLineF(box.topLeft(), box.bottomRight());
        }
        p.fillRect(box, flipped ? dark : light);
        p.setPen(Qt::NoPen);
        p.setBrush(flipped ? light : dark);
        p.drawPolygon(first);
        p.setPen(QPen(line, 2));
        p.drawLine(split);
        p.setPen(QPen(QColor(150, 150, 160), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(box);
    } else if (name == "CompareBufferFlip") {
        p.setPen(QPen(light, 2));
        p.drawLine(QPointF(4, 8), QPointF(20, 8));
        p.drawLine(QPointF(15, 4), QPointF(20, 8));
        p.drawLine(QPointF(4, 16), QPointF(20, 16));
        p.drawLine(QPointF(4, 16), QPointF(9, 20));
    } else if (name.startsWith("CompareLuminance")) {
        QLinearGradient ramp(box.topLeft(), box.topRight());
        ramp.setColorAt(0, Qt::black);
        ramp.setColorAt(1, Qt::white);
        const QRectF bar(2.5, 6.5, 19, 11);
        p.fillRect(bar, ramp);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 60, 60));
        // The digit picks the marker: two narrow bands, the span between them, or both outer ends.
        // A name without a digit, such as CompareLuminanceSelectOnOff, keeps the plain ramp.
        if (name.endsWith("1")) {
            p.drawRect(QRectF(6, 6.5, 2, 11));
            p.drawRect(QRectF(16, 6.5, 2, 11));
        } else if (name.endsWith("2")) {
            p.drawRect(QRectF(7, 10, 10, 4));
        } else if (name.endsWith("3")) {
            p.drawRect(QRectF(2.5, 10, 4, 4));
            p.drawRect(QRectF(17.5, 10, 4, 4));
        }
        p.setPen(QPen(QColor(150, 150, 160), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(bar);
    }
    return canvas.Take();
}

// The fallback is drawn on each call, even when the theme has the icon.
QIcon CompareIcon(const QString &name) { return QIcon::fromTheme(name, QIcon(DrawnIcon(name))); }

// The tags make Qt treat the tip as rich text, which wraps long lines.
QString ToolTip(const QString &text) { return "<H3><p>" + text + "</p></H3><p></p>"; }

// The layout that receives the item owns it. One at each end of a row takes up spare width and
// keeps the controls in the middle.
QSpacerItem *Spacer()
{
    return new QSpacerItem(GUI::AdjustWidth(0), 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
}

QPushButton *Button(QWidget *parent, bool checkable, const QString &toolTip)
{
    auto *button = new QPushButton(parent);
    button->setFixedSize(30, 30);
    button->setIconSize(QSize(24, 24));
    button->setCheckable(checkable);
    button->setChecked(false);
    button->setToolTip(ToolTip(toolTip));
    return button;
}

} // namespace

CCompareDockWidget::CCompareDockWidget(QWidget *parent, TavDocument *document, Qt::WindowFlags flags)
    : QDockWidget(parent, flags), m_pDocument(document)
{
    m_strTitle = tr("Compare Window");
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setContentsMargins(0, 0, 0, 0);
    SetFixedSize();

    auto *inner = new QWidget(this);
    // The Create functions take widget() as the parent of their controls, so the inner widget has
    // to be set before they run.
    setWidget(inner);
    inner->adjustSize();
    auto *layout = new QVBoxLayout(inner);
    GUI::AdjustLayout(layout);
    CreateUpperControls(layout);
    CreateImage(layout);
    CreateLowerControls(layout);
    Reset();
    if (document) {
        // Content opened over the old one (a picture, a project, an undo
        // point) starts with the view's own settings.
        connect(document, &TavDocument::documentOpened, this, [this] {
            // Reset also clears the divider's frame, which only the next render sets again, so the
            // refresh has to come second.
            Reset();
            RefreshWhileEditing();
        });
        connect(document, &TavDocument::resultChanged, this, &CCompareDockWidget::RefreshWhileEditing);
    }
}

CCompareDockWidget::~CCompareDockWidget() = default;

void CCompareDockWidget::CreateUpperControls(QVBoxLayout *layout)
{
    auto *row = new QHBoxLayout();
    GUI::AdjustLayout(row);
    layout->addLayout(row);
    layout->addSpacing(3);
    row->addItem(Spacer());
    m_pOrientationGroup = new QButtonGroup(this);
    m_pOrientationGroup->setExclusive(true);
    const QString tips[4] = {tr("tooltip Compare Window Vertikal"), tr("tooltip Compare Window Horizontal"),
                             tr("tooltip Compare Window Diagonal1"), tr("tooltip Compare Window Diagonal2")};
    for (int i = 0; i < 4; ++i) {
        m_apOrientationButtons[i] = Button(widget(), true, tips[i]);
        // The id is the button's index, which OnOrientationChanged uses to look up its own table;
        // the order of buttons, tips, icons and that table must agree.
        m_pOrientationGroup->addButton(m_apOrientationButtons[i], i);
        row->addWidget(m_apOrientationButtons[i], 0, Qt::AlignHCenter);
    }
    // idPressed comes from a press, not from setChecked, so Reset has to set the orientation
    // itself. It also comes for the button that is already checked, and the line is then
    // recentred.
    connect(m_pOrientationGroup, &QButtonGroup::idPressed, this, &CCompareDockWidget::OnOrientationChanged);
    row->addSpacing(GUI::AdjustWidth(10));
    m_pFlipButton = Button(widget(), true, tr("tooltip Compare Window Buffer Flip"));
    m_pFlipButton->setIcon(CompareIcon("CompareBufferFlip"));
    row->addWidget(m_pFlipButton, 0, Qt::AlignCenter);
    connect(m_pFlipButton, &QPushButton::toggled, this, &CCompareDockWidget::OnFlipSide);
    row->addItem(Spacer());
}

void CCompareDockWidget::CreateImage(QVBoxLayout *layout)
{
    m_pCompareLabel = new CCompareLabel(widget(), m_pDocument, TavMainWindowAccess::Of(parent()));
    layout->addWidget(m_pCompareLabel, 0);
    // Moving the divider changes which pixels come from which picture, so the whole view is
    // rendered again and not just the line.
    connect(m_pCompareLabel, &CCompareLabel::SigUpdate, this, &CCompareDockWidget::OnUpdate);
}

void CCompareDockWidget::CreateLowerControls(QVBoxLayout *layout)
{
    auto *row = new QHBoxLayout();
    GUI::AdjustLayout(row);
    layout->addLayout(row);
    row->addItem(Spacer());
    m_pLuminanceToggle = Button(widget(), true, tr("tooltip Compare Window Luminance Toggle"));
    m_pLuminanceToggle->setIcon(CompareIcon("CompareLuminanceSelectOnOff"));
    row->addWidget(m_pLuminanceToggle, 0, Qt::AlignRight);
    connect(m_pLuminanceToggle, &QPushButton::toggled, this, &CCompareDockWidget::OnLuminanceEnable);
    // Not checkable, since it has three states: each press steps to the next mode, and the icon
    // shows the current one.
    m_pLuminanceModeButton = Button(widget(), false, tr("tooltip Compare Window Luminance Mode"));
    row->addWidget(m_pLuminanceModeButton, 0, Qt::AlignRight);
    connect(m_pLuminanceModeButton, &QPushButton::pressed, this, &CCompareDockWidget::OnLuminanceMode);
    m_pLuminanceLabel = new CLuminanceLabel(widget());
    m_pLuminanceLabel->setFixedHeight(29);
    m_pLuminanceLabel->setMinimumWidth(30);
    m_pLuminanceLabel->setMaximumWidth(600);
    m_pLuminanceLabel->setToolTip(ToolTip(tr("tooltip Compare Window Luminance Thresholds")));
    row->addWidget(m_pLuminanceLabel, 1, Qt::AlignBottom);
    connect(m_pLuminanceLabel, &CLuminanceLabel::SigUpdate, this, &CCompareDockWidget::OnUpdate);
    row->addItem(Spacer());
}

// Puts the controls and the state behind them back to their defaults but renders nothing; the view
// changes with the next Update.
void CCompareDockWidget::Reset()
{
    m_pCompareLabel->Reset();
    m_pLuminanceLabel->Reset();
    m_apOrientationButtons[0]->setChecked(true);
    // The label's Reset leaves the divider at eNone and position 0, so this has to follow it to
    // give a line in the middle again.
    m_pCompareLabel->SetOrientation(CCompareDivider::eVertical);
    {
        // Unchecking a checked button would emit toggled, and OnFlipSide or OnLuminanceEnable
        // would render with half of the state still old. With the signals blocked, the members
        // have to be set by hand below.
        const QSignalBlocker flip(m_pFlipButton);
        const QSignalBlocker lum(m_pLuminanceToggle);
        m_pFlipButton->setChecked(false);
        m_pLuminanceToggle->setChecked(false);
    }
    m_bFlipSide = false;
    m_bLuminanceEnabled = false;
    m_bGrey = false;
    m_uiLuminanceMode = 0;
    // The icons are picked from m_bFlipSide and m_uiLuminanceMode, so they come after both are
    // set.
    SetOrientationModeIcon();
    SetLuminanceModeIcon();
}

// A hidden dock skips the rendering and returns false; showEvent renders the current state when it
// appears.
bool CCompareDockWidget::Refresh()
{
    if (!isVisible())
        return false;
    Update();
    return true;
}

bool CCompareDockWidget::RefreshWhileEditing()
{
    // The function is tested before the call because an empty std::function throws. Refresh stands
    // last, so nothing is rendered while no editing dock is open.
    if (!m_EditingOpen || !m_EditingOpen() || !Refresh())
        return false;
    qCDebug(lcTrace, "m_pCompareDock->Refresh()");
    return true;
}

// The order matters: the compare label reads the thresholds from the luminance label, so that one
// is updated first, and EnableControls asks for the divider's frame, which the compare label's
// Update sets. repaint() then paints at once instead of waiting for the event loop.
void CCompareDockWidget::Update()
{
    const unsigned int mode = RenderMode();
    UpdateTitle();
    m_pLuminanceLabel->Update(mode);
    m_pCompareLabel->Update(mode, m_bFlipSide, m_bGrey, m_pLuminanceLabel);
    EnableControls();
    repaint();
}

void CCompareDockWidget::SetFixedSize()
{
    setMinimumSize(312, 312);
    setMaximumSize(312, 312);
}

void CCompareDockWidget::SetDynamicSize()
{
    setMinimumSize(312, 312);
    // 16777215 is Qt's QWIDGETSIZE_MAX, which means no upper limit.
    setMaximumSize(16777215, 16777215);
}

// A docked window is held at 312 by 312, and only a floating one can be resized. adjust matters
// only while floating.
void CCompareDockWidget::SetDefaultSizing(bool adjust)
{
    if (isFloating()) {
        SetDynamicSize();
        if (adjust)
            adjustSize();
    } else {
        SetFixedSize();
    }
}

void CCompareDockWidget::UpdateTitle() { setWindowTitle(m_strTitle); }

// The orientation and flip buttons need a picture on view, while the mode button and the threshold
// bar depend only on the luminance switch. The switch itself stays enabled, as it is the way to
// turn them on.
void CCompareDockWidget::EnableControls()
{
    const bool available = m_pCompareLabel->IsCompareAvailable();
    for (QPushButton *button : m_apOrientationButtons)
        button->setEnabled(available);
    m_pFlipButton->setEnabled(available);
    m_pLuminanceModeButton->setEnabled(m_bLuminanceEnabled);
    m_pLuminanceLabel->setEnabled(m_bLuminanceEnabled);
    m_pLuminanceToggle->setEnabled(true);
}

void CCompareDockWidget::SetOrientationModeIcon()
{
    for (int i = 0; i < 4; ++i) {
        m_strOrientationIcons[i] = m_bFlipSide ? kOrientationIconsFlipped[i] : kOrientationIcons[i];
        m_apOrientationButtons[i]->setIcon(CompareIcon(m_strOrientationIcons[i]));
    }
}

void CCompareDockWidget::SetLuminanceModeIcon()
{
    m_strLuminanceModeIcon = kLuminanceModeIcons[m_uiLuminanceMode % 3];
    m_pLuminanceModeButton->setIcon(CompareIcon(m_strLuminanceModeIcon));
}

void CCompareDockWidget::OnUpdate() { Update(); }

void CCompareDockWidget::OnOrientationChanged(int iOrientationId)
{
    static const CCompareDivider::EOrientation orientations[4] = {
        CCompareDivider::eVertical, CCompareDivider::eHorizontal, CCompareDivider::eDiagonal1,
        CCompareDivider::eDiagonal2};
    // An id outside the table keeps the current orientation, but the view is still rendered.
    if (iOrientationId >= 0 && iOrientationId < 4)
        m_pCompareLabel->SetOrientation(orientations[iOrientationId]);
    Update();
}

void CCompareDockWidget::OnFlipSide(bool bChecked)
{
    // The member has to change first, since the icon choice and the rendering both read it.
    m_bFlipSide = bChecked;
    SetOrientationModeIcon();
    Update();
}

void CCompareDockWidget::OnLuminanceEnable(bool bChecked)
{
    m_bLuminanceEnabled = bChecked;
    Update();
}

void CCompareDockWidget::OnLuminanceMode()
{
    // Steps 0, 1, 2 and back to 0, which RenderMode passes on as 1, 2 and 3 while the luminance
    // view is on.
    m_uiLuminanceMode = (m_uiLuminanceMode + 1) % 3;
    SetLuminanceModeIcon();
    Update();
}

void CCompareDockWidget::resizeEvent(QResizeEvent *event)
{
    // The picture is rendered at the size of its label and not scaled when painted, so a new size
    // needs a new rendering.
    Update();
    QDockWidget::resizeEvent(event);
}

void CCompareDockWidget::closeEvent(QCloseEvent *event)
{
    // Sent before the base class handles the event, so the dock is still visible when directly
    // connected slots run.
    emit SigClosed();
    QDockWidget::closeEvent(event);
}

void CCompareDockWidget::showEvent(QShowEvent *event)
{
    // The dock may have been docked or floated since it was last shown, so the size limits are set
    // before the picture is rendered.
    SetDefaultSizing(false);
    Update();
    QDockWidget::showEvent(event);
}
