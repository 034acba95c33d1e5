/*
 * Runs the modal window around the canvas and its two control bars and carries edits to the
 * picker. Show loads the picker's geometries into the canvas and runs the window; showEvent sets
 * the working size and starts the timer, and hideEvent undoes both. An edit ends in
 * OnUpdateGeometry, which copies the canvas into the picker, redraws and then calls
 * ForceValueUpdate, while OnUpdate just redraws. The pointer entering or leaving the window
 * switches both the display of the geometries and the shortcuts.
 */
#include "cgeometrypainter.h"
#include "mp_log.h"

#include "cgepabottomcontrols.h"
#include "cgepatopcontrols.h"
#include "cgeometrylabel.h"
#include "cshortcuthelper.h"
#include "gui_kit.h"
#include "tavpositionpicker.h"

#include "MP_calc.h"

#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QShortcut>
#include <QSignalMapper>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

CGeometryPainter *g_pGeometryPainter = nullptr;
std::function<int(CGeometryPainter *)> CGeometryPainter::s_RunHook;


CGeometryPainter::CGeometryPainter(QWidget *parent, TavDocument *document) : GUI::CDialog(parent), m_pDocument(document)
{
    g_pGeometryPainter = this;
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect geometry = screen ? screen->geometry() : QRect(0, 0, 1280, 1024);
    // The window takes 80 percent of the primary screen in each direction, so 1920 x 1080 gives
    // 1536 x 864. Without a screen the size is based on 1280 x 1024.
    m_WindowSize = QSize(static_cast<int>(static_cast<float>(geometry.width()) * 0.8f),
                         static_cast<int>(static_cast<float>(geometry.height()) * 0.8f));

    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_WindowSize);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Geometry Painter"));
    setWindowOpacity(1.0);

    auto *layout = new QVBoxLayout(this);
    GUI::AdjustLayout(layout);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    CreateTimer();
    CreateTitle(layout);
    layout->addSpacing(15);
    m_pTopControls = new CGePaTopControls(this);
    connect(m_pTopControls, &CGePaTopControls::SigUpdate, this, &CGeometryPainter::OnUpdate);
    connect(m_pTopControls, &CGePaTopControls::SigUpdateGeometry, this, &CGeometryPainter::OnUpdateGeometry);
    layout->addWidget(m_pTopControls);
    CreateImage(layout);
    m_pBottomControls = new CGePaBottomControls(this);
    connect(m_pBottomControls, &CGePaBottomControls::SigUpdate, this, &CGeometryPainter::OnUpdate);
    connect(m_pBottomControls, &CGePaBottomControls::SigUpdateGeometry, this, &CGeometryPainter::OnUpdateGeometry);
    layout->addWidget(m_pBottomControls);
    // Has to come last, because it calls into both control bars.
    ResetsDialogControls();
}

CGeometryPainter::~CGeometryPainter() = default;

void CGeometryPainter::CreateTimer()
{
    m_dLastTick = 0.0;
    m_pTimer = new QTimer(this);
    m_pTimer->setSingleShot(false);
    connect(m_pTimer, &QTimer::timeout, this, &CGeometryPainter::OnTimer);
}

void CGeometryPainter::StartTimer()
{
    // Stamping the start here keeps the time the window was hidden out of the first elapsed value.
    m_dLastTick = MP_UI_GetActualTime();
    m_pTimer->start(100);
}

void CGeometryPainter::StopTimer() { m_pTimer->stop(); }

void CGeometryPainter::CreateTitle(QVBoxLayout *layout)
{
    auto *row = new QHBoxLayout;
    GUI::AdjustLayout(row);
    m_pTitle = new QLabel(this);
    QFont font = m_pTitle->font();
    font.setPointSizeF(font.pointSizeF() * 1.5);
    font.setUnderline(true);
    m_pTitle->setFont(font);
    row->addWidget(m_pTitle, 0, Qt::AlignHCenter);
    layout->addLayout(row);
}

void CGeometryPainter::CreateImage(QVBoxLayout *layout)
{
    auto *row = new QHBoxLayout;
    m_pCanvas = new CGeometryLabel(this, m_pDocument);
    // Replaces the fixed policy from the canvas constructor; together with the stretch of 1 below,
    // the canvas takes the height the other rows leave over.
    m_pCanvas->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    connect(m_pCanvas, &CGeometryLabel::SigUpdate, this, &CGeometryPainter::OnUpdate);
    row->addWidget(m_pCanvas);
    layout->addLayout(row, 1);
}

// Returns false for a null picker, without opening the window, and for eCONTROLLED_CLOSED; other
// results count as true. The picker is not owned and m_pPicker is not cleared on return, so the
// picker must outlive any later call that uses it.
bool CGeometryPainter::Show(TavPositionPicker *picker, const QString &title)
{
    bool result = false;
    if (picker) {
        m_pPicker = picker;
        m_pTitle->setText(title);
        // Must happen before the window runs, since showEvent already draws the canvas.
        m_pCanvas->SetGeometries(picker);
        const int code = s_RunHook ? s_RunHook(this) : static_cast<int>(GUI::CDialog::Show());
        result = code != GUI::CDialog::eCONTROLLED_CLOSED;
    }
    qCDebug(lcTrace, "%s",
            result ? "CGeometryPainter::Show() -> Return value: 1" : "CGeometryPainter::Show() -> Return value: 0");
    return result;
}

bool CGeometryPainter::Refresh()
{
    if (!isVisible())
        return false;
    Update();
    return true;
}

// The canvas goes first, so the bars are refreshed after its frames and picture.
void CGeometryPainter::Update()
{
    m_pCanvas->Update();
    m_pTopControls->Update();
    m_pBottomControls->Update();
    update();
}

void CGeometryPainter::ResetsDialogControls()
{
    m_pTopControls->ResetsDialogControls();
    m_pBottomControls->ResetsDialogControls();
}

int CGeometryPainter::GetDisplayGeometries() const
{
    // The bottom bar is built after the canvas, so the pointer is still null for part of the
    // constructor.
    return m_pBottomControls ? m_pBottomControls->GetDisplayGeometries() : 0;
}

float CGeometryPainter::OverlayWeight() const { return m_pBottomControls ? m_pBottomControls->OverlayWeight() : 0.5f; }

void CGeometryPainter::OnUpdate() { Update(); }

// Order matters: the picker has to hold the new geometries before ForceValueUpdate is called.
// Before the first Show there is no picker and the edit stays on the canvas.
void CGeometryPainter::OnUpdateGeometry()
{
    qCDebug(lcTrace, "CGeometryPainter::OnUpdateGeometry");
    if (!m_pPicker)
        return;
    m_pCanvas->GetGeometries(m_pPicker);
    // The canvas and the bars show the edit at once, also while the filter
    // stack is not recomputed in real time.
    if (isVisible())
        Update();
    m_pPicker->ForceValueUpdate();
}

void CGeometryPainter::OnReset()
{
    if (!m_pPicker)
        return;
    if (!GUI::SecurityQuery(this, tr("Alle Geometrien löschen"), tr("Sollen alle Geometrien wirklich gelöscht werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    // The canvas is refilled from the picker's defaults, so both hold the same state before
    // OnUpdateGeometry writes it back.
    m_pPicker->ResetToDefaultValues(true);
    m_pCanvas->SetGeometries(m_pPicker);
    OnUpdateGeometry();
}

// The index is 4 * modifier + direction, as built in CreateShortcuts. Index 7 is 4 * 1 + 3, Shift
// with down, and moves by (0, 5). An index outside 0 to 11 moves by nothing but still writes the
// geometries back.
void CGeometryPainter::OnMoveGeometry(int iIdx)
{
    static const QPoint offsets[12] = {{-1, 0}, {1, 0}, {0, -1},  {0, 1},  {-5, 0},  {5, 0},
                                       {0, -5}, {0, 5}, {-10, 0}, {10, 0}, {0, -10}, {0, 10}};
    const QPoint offset = (iIdx >= 0 && iIdx < 12) ? offsets[iIdx] : QPoint(0, 0);
    m_pCanvas->MoveSelectedGeometry(offset);
    OnUpdateGeometry();
}

void CGeometryPainter::OnFinish() { accept(); }

// Advances the animation clock by the time really elapsed, not by the nominal 100 ms, so late
// ticks do not slow it down. It repaints the existing pixmap and does not recompute the preview.
void CGeometryPainter::OnTimer()
{
    if (!m_pPicker || !isVisible())
        return;
    const double elapsed = MP_UI_CalcTimeDifference(m_dLastTick);
    m_dLastTick = MP_UI_GetActualTime();
    m_pCanvas->OnTimer(static_cast<float>(elapsed));
    repaint();
}

void CGeometryPainter::OnSelectionChanged() { m_pTopControls->SyncSliderControls(true); }

// Creates twelve shortcuts, four directions with three modifiers, and leads them through one
// mapper to OnMoveGeometry. Ctrl with right has m = 2 and k = 1, so its id is 9 and its offset
// (10, 0).
void CGeometryPainter::CreateShortcuts(CShortcutHelper *helper)
{
    if (!helper)
        return;
    helper->SetCategory("GeometryPainter");
    auto *mapper = new QSignalMapper(this);
    const char *names[4] = {"moveLeft", "moveRight", "moveUp", "moveDown"};
    const CShortcutHelper::EModifier modifiers[3] = {CShortcutHelper::eNONE, CShortcutHelper::eSHIFT,
                                                     CShortcutHelper::eCTRL};
    for (int m = 0; m < 3; ++m)
        for (int k = 0; k < 4; ++k) {
            const int id = 4 * m + k;
            QShortcut *shortcut = helper->CreateShortcut(this, names[k], modifiers[m]);
            // A null result is stored as well, so users of the array have to test its entries.
            m_ppMoveShortcuts[id] = shortcut;
            if (!shortcut)
                continue;
            // One key press gives one step, since holding the key does not repeat it. Signals stay
            // blocked until the pointer enters the window.
            shortcut->setAutoRepeat(false);
            shortcut->blockSignals(true);
            connect(shortcut, &QShortcut::activated, mapper, qOverload<>(&QSignalMapper::map));
            mapper->setMapping(shortcut, id);
        }
    connect(mapper, &QSignalMapper::mappedInt, this, &CGeometryPainter::OnMoveGeometry);
    m_bShortcutsCreated = true;
    m_pBottomControls->CreateShortcuts(helper);
}

// Blocks the signals instead of disabling the shortcuts: they stay registered, but activated
// reaches no receiver.
void CGeometryPainter::EnableShortcuts(bool enable)
{
    if (m_bShortcutsCreated)
        for (QShortcut *s : m_ppMoveShortcuts)
            if (s)
                s->blockSignals(!enable);
    m_pBottomControls->EnableShortcuts(enable);
}

void CGeometryPainter::enterEvent(QEnterEvent *event)
{
    // Set before Update, because the canvas reads the flag there to decide whether geometries go
    // into the preview.
    m_bShowGeometries = true;
    EnableShortcuts(true);
    Update();
    QWidget::enterEvent(event);
}

// For a top-level window geometry() is in screen coordinates, as is QCursor::pos(), so the two can
// be compared directly. The title bar lies outside geometry().
void CGeometryPainter::leaveEvent(QEvent *event)
{
    // A pointer over one of the window's own pop-ups has not left it.
    if (!geometry().contains(QCursor::pos())) {
        m_bShowGeometries = false;
        EnableShortcuts(false);
        Update();
    }
    QWidget::leaveEvent(event);
}

// Remembers the size of the picture the window opens on, which must be done before Update. Opened
// on 1920 x 1080, the canvas stops refreshing once the result has another size, such as 960 x 540.
void CGeometryPainter::showEvent(QShowEvent *event)
{
    int w = 0, h = 0;
    m_pCanvas->ResultPicture(&w, &h);
    m_pCanvas->SetWorkingSize(QSize(w, h));
    StartTimer();
    Update();
    setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(event);
}

void CGeometryPainter::hideEvent(QHideEvent *event)
{
    // A zero size makes the canvas skip its updates while the window is hidden.
    m_pCanvas->SetWorkingSize(QSize(0, 0));
    StopTimer();
    QWidget::hideEvent(event);
}
