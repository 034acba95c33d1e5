/*
 * Holds the user's choices for the compare view and offers the buttons that change them. A press
 * or toggle reaches one of the On... slots, which stores the new value; the display, radar and
 * zoom slots then emit SigUpdate with flags telling the receiver what to refresh. Update works the
 * other way and copies the stored values back to the buttons with their signals blocked, so a
 * refresh cannot start another one. The fields are the truth and the buttons mirror them: after
 * changing a field directly, call Update.
 */
#include "csure_topcontrols.h"
#include "mp_log.h"
#include "gui_drawnpicture.h"

#include "cshortcuthelper.h"
#include "csrcomparewindow.h"
#include "csure_image.h"
#include "gui_kit.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QSpacerItem>

#include <cstdio>

namespace {

// The buttons' pictures where the desktop theme has none: the split and
// side-by-side layouts with the original grey and the result warm, the radar
// map and the magnifier with its two placements.
QIcon DrawnIcon(const QString &name)
{
    GUI::CDrawnPicture canvas(32);
    QPainter &p = canvas.Painter();
    const QColor original(150, 150, 150), result(230, 150, 60), line(30, 30, 30);
    p.setPen(QPen(line, 1.5));
    if (name.startsWith("SRCompare_DisplayType_")) {
        // The mode is the last digit of the icon name, so these names must end in the number of
        // their display mode.
        const int mode = name.right(1).toInt();
        const bool resultLeft = mode == 0 || mode == 2;
        if (mode < 2) {
            // The two halves share the edge at x = 16 (3 + 13), like the split view; the
            // side-by-side boxes below leave a gap from 14 to 18.
            p.setBrush(resultLeft ? result : original);
            p.drawRect(QRectF(3, 7, 13, 18));
            p.setBrush(resultLeft ? original : result);
            p.drawRect(QRectF(16, 7, 13, 18));
        } else {
            p.setBrush(resultLeft ? result : original);
            p.drawRect(QRectF(2, 9, 12, 14));
            p.setBrush(resultLeft ? original : result);
            p.drawRect(QRectF(18, 9, 12, 14));
        }
    } else if (name == "SRCompare_Radar") {
        // The grey box is the whole picture, the white outline the part in view.
        p.setBrush(original);
        p.drawRect(QRectF(4, 7, 24, 18));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, 2));
        p.drawRect(QRectF(9, 11, 10, 8));
    } else if (name == "SRCompare_Zoom") {
        p.setBrush(QColor(200, 220, 240));
        p.drawEllipse(QRectF(4, 4, 17, 17));
        p.setPen(QPen(line, 3.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(19, 19), QPointF(28, 28));
    } else {
        // Magnifier placements: on the mouse, or beside it.
        const bool beside = name.endsWith('2');
        p.setBrush(QColor(200, 220, 240));
        // On the mouse, dot and lens share the centre (16, 16); beside it, the dot moves to the
        // upper left, clear of the lens.
        p.drawEllipse(beside ? QRectF(12, 12, 17, 17) : QRectF(7, 7, 18, 18));
        p.setBrush(line);
        p.drawEllipse(beside ? QRectF(4, 4, 5, 5) : QRectF(13.5, 13.5, 5, 5));
    }
    return QIcon(canvas.Take());
}

// Makes a checkable button with a framed tooltip. The tooltip is a translation key that callers
// mark with QT_TR_NOOP, since tr gets it here as a variable.
QPushButton *MakeButton(QWidget *parent, int w, int h, const char *icon, const char *tooltip)
{
    auto *b = new QPushButton(parent);
    b->setFixedSize(w, h);
    b->setCheckable(true);
    b->setChecked(false);
    b->setEnabled(true);
    const QString name = QString::fromLatin1(icon);
    b->setIcon(QIcon::hasThemeIcon(name) ? QIcon::fromTheme(name) : DrawnIcon(name));
    // Leaves 4 pixels on each side and caps the icon at 32: a 50 x 34 button gets 32 x 26, a 24 x
    // 24 one gets 16 x 16.
    b->setIconSize(QSize(w - 8, h - 8).boundedTo(QSize(32, 32)));
    b->setToolTip(GUI::TooltipFrame(CSuRe_TopControls::tr(tooltip)));
    return b;
}

} // namespace

CSuRe_TopControls::CSuRe_TopControls(CSRCompareWindow *window) : GUI::CGlobalSectionFrame(window), m_pWindow(window)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    auto *layout = new QHBoxLayout(this);
    layout->addItem(new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));

    m_pDisplayGroup = new QButtonGroup(this);
    m_pDisplayGroup->setExclusive(true);
    // Listed in screen order, with the original-left mode first in each pair. The id is the
    // EDisplayMode value and also the index into m_pDisplay, so the rows may be reordered but
    // their ids may not change.
    const struct {
        int id;
        const char *icon;
        const char *tip;
    } modes[] = {{1, "SRCompare_DisplayType_1", QT_TR_NOOP("tooltip Super Resolution Compare Window Display Mode1")},
                 {0, "SRCompare_DisplayType_0", QT_TR_NOOP("tooltip Super Resolution Compare Window Display Mode0")},
                 {3, "SRCompare_DisplayType_3", QT_TR_NOOP("tooltip Super Resolution Compare Window Display Mode3")},
                 {2, "SRCompare_DisplayType_2", QT_TR_NOOP("tooltip Super Resolution Compare Window Display Mode2")}};
    for (int i = 0; i < 4; ++i) {
        // Separates the two split modes from the two side-by-side modes.
        if (i == 2)
            layout->addSpacing(10);
        QPushButton *b = MakeButton(this, 50, 34, modes[i].icon, modes[i].tip);
        m_pDisplay[modes[i].id] = b;
        m_pDisplayGroup->addButton(b, modes[i].id);
        layout->addWidget(b, 0);
    }
    // idPressed comes as the button goes down and is not sent by setChecked, so it reports user
    // choices and not the changes made by Update.
    connect(m_pDisplayGroup, &QButtonGroup::idPressed, this, &CSuRe_TopControls::OnDisplayModeChanged);
    layout->addSpacing(50);
    layout->addSpacing(10);

    m_pRadarButton =
        MakeButton(this, 34, 34, "SRCompare_Radar", QT_TR_NOOP("tooltip Super Resolution Compare Window Radar"));
    // Unlike idPressed, toggled also fires when code calls setChecked, which is why Update blocks
    // this button's signals.
    connect(m_pRadarButton, &QPushButton::toggled, this, &CSuRe_TopControls::OnRadarEnabled);
    layout->addWidget(m_pRadarButton, 0);
    layout->addSpacing(10);

    m_pZoomButton =
        MakeButton(this, 34, 34, "SRCompare_Zoom", QT_TR_NOOP("tooltip Super Resolution Compare Window Zoom"));
    connect(m_pZoomButton, &QPushButton::toggled, this, &CSuRe_TopControls::OnZoomEnabled);
    layout->addWidget(m_pZoomButton, 0);

    m_pZoomGroup = new QButtonGroup(this);
    m_pZoomGroup->setExclusive(true);
    // Button id 0 uses the icon ending in 1 and id 1 the one ending in 2; the id is what
    // m_iZoomMode stores.
    m_pZoomMode0 = MakeButton(this, 24, 24, "SRCompare_ZoomMode1",
                              QT_TR_NOOP("tooltip Super Resolution Compare Window Zoom Mode0"));
    m_pZoomMode1 = MakeButton(this, 24, 24, "SRCompare_ZoomMode2",
                              QT_TR_NOOP("tooltip Super Resolution Compare Window Zoom Mode1"));
    m_pZoomGroup->addButton(m_pZoomMode0, 0);
    m_pZoomGroup->addButton(m_pZoomMode1, 1);
    layout->addWidget(m_pZoomMode0, 0);
    layout->addWidget(m_pZoomMode1, 0);
    connect(m_pZoomGroup, &QButtonGroup::idPressed, this, &CSuRe_TopControls::OnZoomModeChanged);

    layout->addItem(new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    // Sets the fields but not the buttons; none is shown as checked until Update runs.
    Reset();
}

void CSuRe_TopControls::Init() { Reset(); }

// Restores the stored choices silently: no signal goes out and no button changes, so the caller
// has to follow with Update.
void CSuRe_TopControls::Reset()
{
    m_eDisplayMode = eSPLIT_ORIGINAL_LEFT;
    m_iInterpolation = 0;
    m_iZoomMode = 0;
    m_bRadarEnabled = true;
    m_bZoomEnabled = false;
}

int CSuRe_TopControls::GetDisplayModeType(EDisplayMode mode)
{
    return mode == eSIDE_ZOOMED_LEFT || mode == eSIDE_ORIGINAL_LEFT ? 1 : 0;
}

// Gives null for an id outside 0 to 3 instead of reading past the array.
QPushButton *CSuRe_TopControls::DisplayButton(int id) const { return id >= 0 && id < 4 ? m_pDisplay[id] : nullptr; }

// Brings the buttons in line with the fields; the flags are ignored and all buttons are refreshed.
void CSuRe_TopControls::Update(quint32)
{
    for (int id = 0; id < 4; ++id) {
        const QSignalBlocker block(m_pDisplay[id]);
        // The exclusive group refuses to uncheck its checked button, but checking the new one
        // releases the old, so the loop ends right in either direction.
        m_pDisplay[id]->setChecked(id == int(m_eDisplayMode));
    }
    {
        const QSignalBlocker block(m_pRadarButton);
        // The image sets m_bRadarAvailable, so it must be up to date before this runs. The checked
        // state is kept while the button is disabled, and the user's choice returns with the
        // radar.
        m_pRadarButton->setEnabled(m_pWindow && m_pWindow->Image() && m_pWindow->Image()->m_bRadarAvailable);
        m_pRadarButton->setChecked(m_bRadarEnabled);
    }
    {
        const QSignalBlocker block(m_pZoomButton);
        m_pZoomButton->setEnabled(true);
        m_pZoomButton->setChecked(m_bZoomEnabled);
        m_pZoomButton->show();
    }
    for (int id = 0; id < 2; ++id) {
        QPushButton *b = ZoomModeButton(id);
        const QSignalBlocker block(b);
        // The placement buttons can be used just while the magnifier is on.
        b->setEnabled(m_bZoomEnabled);
        b->setChecked(id == m_iZoomMode);
        b->show();
    }
}

void CSuRe_TopControls::CreateShortcuts(CShortcutHelper *helper)
{
    if (!helper)
        return;
    QShortcut *shortcut = helper->CreateShortcut(this, "toggleZoom", CShortcutHelper::eNONE);
    // Clicking the button, rather than setting the field, sends the shortcut through toggled and
    // OnZoomEnabled like a mouse click. The helper may return no shortcut.
    if (shortcut)
        connect(shortcut, &QShortcut::activated, m_pZoomButton, &QPushButton::click);
}

void CSuRe_TopControls::OnDisplayModeChanged(int iDisplayMode)
{
    qCDebug(lcTrace, "CSuRe_TopControls::%s() -> %d", "OnDisplayModeChanged", int(iDisplayMode));
    // The old type has to be taken before the mode is overwritten, as it decides the flags below.
    const int before = GetDisplayModeType();
    m_eDisplayMode = EDisplayMode(iDisplayMode);
    // The mode is already stored here, so a slot that reads m_eDisplayMode, as the captions'
    // OnSetInfo does, finds the new value.
    emit SigDisplayModeChanged();
    // Flag 0x02 is added when the layout type changes: going from mode 1 to 0 stays split and
    // sends 0x10, going from 1 to 3 sends 0x12.
    emit SigUpdate(GetDisplayModeType() == before ? 0x10 : 0x12);
}

void CSuRe_TopControls::OnRadarEnabled(bool bState)
{
    qCDebug(lcTrace, "CSuRe_TopControls::%s() -> %d", "OnRadarEnabled", int(bState));
    m_bRadarEnabled = bState;
    emit SigUpdate(0x10);
}

void CSuRe_TopControls::OnZoomEnabled(bool bState)
{
    qCDebug(lcTrace, "CSuRe_TopControls::%s() -> %d", "OnZoomEnabled", int(bState));
    m_bZoomEnabled = bState;
    // Switching on and switching off ask for different refreshes, so the two flag sets share no
    // bit.
    emit SigUpdate(bState ? 0xC0 : 0x01);
}

void CSuRe_TopControls::OnZoomModeChanged(int iZoomMode)
{
    qCDebug(lcTrace, "CSuRe_TopControls::%s() -> %d", "OnZoomModeChanged", int(iZoomMode));
    // The new placement shows with the next mouse move.
    if (iZoomMode == 0 || iZoomMode == 1)
        m_iZoomMode = iZoomMode;
}
