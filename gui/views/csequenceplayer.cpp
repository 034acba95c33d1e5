/*
 * Runs the sequence dialog: it builds the controls, advances a relative position from 0 to 1 by a
 * timer, and has the labels draw the matching images. m_PlayParam holds what the user sets plus
 * the position, and m_Metric is derived from that position. Control slots change the parameters
 * and call Update, which refreshes the metric, then the labels, then the widgets. Showing the
 * dialog resets and initialises this state and starts the timer; hiding it stops the timer. Image
 * data is fetched from the document's exposure series on demand and not kept here.
 */
#include "csequenceplayer.h"
#include "mp_log.h"

#include "MP_calc.h"
#include "cseplbottomcontrols.h"
#include "csepltopcontrols.h"
#include "csequenceimagelabel.h"
#include "csequencetimelinelabel.h"
#include "cviewicons.h"
#include "exposureseries/exposureseries.h"
#include "gui_kit.h"
#include "gui_slider.h"
#include "services/tavicons.h"
#include "document/tavdocument.h"
#include "tavslider.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Replaces the library's time source while set; null returns to it. It is shared by all players,
// and its unit must match that of fIMAGE_INTERVAL, which elapsed times are compared with.
double (*s_Clock)() = nullptr;

QPushButton *PlayerButton(QWidget *parent, int w, const QString &icon, const QString &toolTip, bool checkable)
{
    auto *button = new QPushButton(parent);
    button->setFixedSize(w, 34);
    button->setIcon(CViewIcons::Icon(icon));
    button->setIconSize(QSize(24, 24));
    button->setCheckable(checkable);
    button->setChecked(false);
    button->setToolTip(TavIcons::ToolTip(toolTip));
    return button;
}

} // namespace

void CSequencePlayer::SetClock(double (*clock)()) { s_Clock = clock; }

double CSequencePlayer::Now() { return s_Clock ? s_Clock() : MP_UI_GetActualTime(); }

CSequencePlayer::CSequencePlayer(QWidget *parent, TavDocument *document) : GUI::CDialog(parent), m_pDocument(document)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a screen the fallback leads to a dialog of 1024 x 640, 80 percent of each side.
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1280, 800);
    m_iWidth = int(0.8 * area.width());
    m_iHeight = int(0.8 * area.height());
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_iWidth, m_iHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Sequence Player"));
    setWindowOpacity(1.0);

    auto *main = new QVBoxLayout(this);
    GUI::AdjustLayout(main);
    main->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Only creates and connects the timer; it first runs when the dialog is shown.
    CreateTimer();

    m_pTopControls = new CSePlTopControls(this, this);
    main->addWidget(m_pTopControls);
    main->addSpacing(GUI::AdjustHeight(17));

    m_pImageLabel = new CSequenceImageLabel(this, this);
    m_pImageLabel->SetBorderSize(3);
    m_pImageLabel->setMouseTracking(true);
    m_pImageLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    main->addWidget(m_pImageLabel);

    auto *row = new QHBoxLayout();
    GUI::AdjustLayout(row);
    main->addLayout(row);
    row->addItem(new QSpacerItem(1, 34, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    m_pModeGroup = new QButtonGroup(this);
    m_pModeGroup->setExclusive(true);
    const char *icons[3] = {"SequenceFlipFlop", "SequenceForward", "SequenceBackward"};
    const QString tips[3] = {tr("tooltip Sequence Player Window Mode PingPong"),
                             tr("tooltip Sequence Player Window Mode Forward"),
                             tr("tooltip Sequence Player Window Mode Backward")};
    for (int i = 0; i < 3; ++i) {
        m_pModeButtons[i] = PlayerButton(this, 34, icons[i], tips[i], true);
        // The ids 0 to 2 index the mode table in OnModeChanged, so icons, tips and that table must
        // keep the same order.
        m_pModeGroup->addButton(m_pModeButtons[i], i);
        row->addWidget(m_pModeButtons[i], 0, Qt::AlignLeft);
    }
    // idPressed reports presses only, so UpdateControls can check a button from code without
    // coming back into OnModeChanged.
    connect(m_pModeGroup, &QButtonGroup::idPressed, this, &CSequencePlayer::OnModeChanged);
    row->addSpacing(GUI::AdjustWidth(34));
    m_pPlayButton = PlayerButton(this, 68, "SequencePlay", tr("tooltip Sequence Player Window Play Pause"), false);
    row->addWidget(m_pPlayButton, 0, Qt::AlignHCenter);
    connect(m_pPlayButton, &QPushButton::clicked, this, &CSequencePlayer::OnPlay);
    row->addSpacing(GUI::AdjustWidth(34));
    m_pSpeedSlider = new TavSlider(this, tr("Geschwindigkeit"), "-", "+", QString(), 0, 100, 1, 1, true,
                                   "stop:0 #3f3f3f, stop:1 #dfdfdf", true);
    m_pSpeedSlider->setFixedWidth(136);
    m_pSpeedSlider->SetValueVisible(false);
    m_pSpeedSlider->m_bSmoothUpdate = true;
    m_pSpeedSlider->setToolTip(TavIcons::ToolTip(tr("tooltip Sequence Player Window Speed")));
    row->addWidget(m_pSpeedSlider);
    // A direct connection runs the slot inside the slider's emit, so the new speed is in place
    // before the slider continues.
    connect(m_pSpeedSlider, &TavSlider::valueUpdated, this, &CSequencePlayer::OnSpeedUpdated, Qt::DirectConnection);
    row->addItem(new QSpacerItem(1, 34, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));

    m_pTimelineLabel = new CSequenceTimelineLabel(this, this);
    m_pTimelineLabel->SetBorderSize(3);
    m_pTimelineLabel->setFixedHeight(m_iHeight / 16);
    m_pTimelineLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    main->addWidget(m_pTimelineLabel);
    main->addSpacing(GUI::AdjustHeight(17));

    m_pBottomControls = new CSePlBottomControls(this, this);
    main->addWidget(m_pBottomControls);

    // These connections need both panels and both labels, so they come after all of them have been
    // created.
    connect(m_pTopControls, &CSePlTopControls::SigUpdate, this, &CSequencePlayer::OnUpdate);
    connect(m_pTopControls, &CSePlTopControls::SigUpdateTimeline, m_pTimelineLabel,
            &CSequenceTimelineLabel::OnUpdateTimeline);
    connect(m_pTimelineLabel, &CSequenceTimelineLabel::SigShowFileName, m_pImageLabel,
            &CSequenceImageLabel::OnShowFileName);
    connect(m_pTimelineLabel, &CSequenceTimelineLabel::SigSequencePosRel, this, &CSequencePlayer::OnSequencePosRel);
    // Sets the starting state without drawing; the series is only read once the dialog is shown.
    Clear();
}

CSequencePlayer::~CSequencePlayer() = default;

// ---------------------------------------------------------------- the series

CExposureSeries *CSequencePlayer::Series() const { return m_pDocument ? m_pDocument->ExposureSeries() : nullptr; }

int CSequencePlayer::ImageCount() const
{
    const CExposureSeries *series = Series();
    // No document or no series counts as zero images, which makes InitSequence return early.
    return series ? series->GetExposures().size() : 0;
}

int CSequencePlayer::PictureWidth() const
{
    const CExposureSeries *series = Series();
    // The first exposure's size stands for the whole series. Zero means there is none, and the
    // image label then skips rendering.
    return series && !series->GetExposures().isEmpty() ? int(series->GetExposures().first()->GetModeWidth()) : 0;
}

int CSequencePlayer::PictureHeight() const
{
    const CExposureSeries *series = Series();
    return series && !series->GetExposures().isEmpty() ? int(series->GetExposures().first()->GetModeHeight()) : 0;
}

unsigned short *CSequencePlayer::ImageBuffer(int index) const
{
    const CExposureSeries *series = Series();
    // The index goes to the series as it is; callers must check for null, as the image label does.
    return series ? series->GetExposureBuffer(index) : nullptr;
}

unsigned short *CSequencePlayer::AutoWeightBuffer(int index) const
{
    const CExposureSeries *series = Series();
    return series ? series->GetAWeightBuffer(index) : nullptr;
}

unsigned short *CSequencePlayer::ManualWeightBuffer(int index) const
{
    const CExposureSeries *series = Series();
    return series ? series->GetMWeightBuffer(index) : nullptr;
}

QString CSequencePlayer::ImageFileName(int index) const
{
    const CExposureSeries *series = Series();
    return series ? series->GetFileName(index) : QString();
}

// ---------------------------------------------------------------- state

void CSequencePlayer::Clear()
{
    // Clear also resets the play parameters, while Reset alone leaves them as they are.
    m_PlayParam.Reset();
    Reset();
}

void CSequencePlayer::Reset()
{
    m_bPlaying = false;
    m_fImageTime = 0.0f;
    // The metric has to be initialised again through InitSequence before images can be drawn.
    m_Metric.Reset();
}

bool CSequencePlayer::IsTimelineDragging() const { return m_pTimelineLabel && m_pTimelineLabel->IsDragging(); }

void CSequencePlayer::Update(bool updateControls, bool updateImage)
{
    // Comes first because the labels take their image pair and blend from m_Metric; in another
    // order they would show the previous position.
    m_Metric.Update(m_PlayParam.fPosRel);
    if (updateImage)
        m_pImageLabel->Update();
    m_pTimelineLabel->Update();
    if (updateControls)
        UpdateControls();
}

void CSequencePlayer::UpdateControls()
{
    const int mode = int(m_PlayParam.eMode);
    if (mode >= 0 && mode < 3) {
        m_pModeButtons[mode]->setChecked(true);
    } else {
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted while all three are cleared.
        m_pModeGroup->setExclusive(false);
        for (QPushButton *button : m_pModeButtons)
            button->setChecked(false);
        m_pModeGroup->setExclusive(true);
    }
    m_pSpeedSlider->SetValueF(m_PlayParam.SpeedToPercent(m_PlayParam.fSpeed));
    // Without the block, a changed state would emit toggled, and its handler would signal an
    // update that leads back into this method.
    m_pTopControls->m_pImageBlendButton->blockSignals(true);
    m_pTopControls->m_pImageBlendButton->setChecked(m_PlayParam.bImageBlend);
    m_pTopControls->m_pImageBlendButton->blockSignals(false);
    m_pTopControls->m_pWeightSlider->SetValueFloat(m_PlayParam.fWeightBlendRel, true);
    m_pBottomControls->m_pDefaultButton->setEnabled(!m_PlayParam.IsDefault());
}

void CSequencePlayer::InitSequence()
{
    const int n = ImageCount();
    // A single image cannot be played, so parameters and metric stay as Reset left them.
    if (n <= 1)
        return;
    m_PlayParam.Init(n);
    // Read after Init, so the slider's centre reflects the default speed that Init leaves in the
    // parameters.
    m_pSpeedSlider->SetCenterValueF(m_PlayParam.SpeedToPercent(m_PlayParam.fSpeedDefault));
    m_Metric.Init(n);
    Update(true, true);
    m_pTimelineLabel->OnUpdateTimeline();
}

void CSequencePlayer::CreateTimer()
{
    m_pTimer = new QTimer(this);
    m_pTimer->setSingleShot(false);
    connect(m_pTimer, &QTimer::timeout, this, &CSequencePlayer::OnTimer);
    m_dLastTime = 0.0;
}

void CSequencePlayer::StartTimer()
{
    // Sets the time base anew, otherwise the first tick would count all the time since the dialog
    // was last shown.
    m_dLastTime = Now();
    m_pTimer->start(int(SPlayParam::fREFRESH_INTERVAL));
}

void CSequencePlayer::StopTimer() { m_pTimer->stop(); }

// ---------------------------------------------------------------- slots

void CSequencePlayer::OnTimer()
{
    if (!isVisible())
        return;
    const double now = Now();
    const float dt = float(now - m_dLastTime);
    // Taken on each visible tick, playing or not, so a pause never builds up into one large step.
    m_dLastTime = now;
    SPlayParam &p = m_PlayParam;
    // During a drag the position belongs to OnSequencePosRel. m_bPlaying stays set, so playback
    // goes on from the dropped position.
    if (m_bPlaying && !IsTimelineDragging()) {
        // The step is speed times scale times elapsed time, signed by the direction. With speed 2,
        // scale 0.1 and 0.05 elapsed it is 0.01, so 0.995 moves to 1.005 and reaches the end
        // handling below.
        float pos = p.fSpeed * m_Metric.fPosScale * dt * p.fDirection + p.fPosRel;
        // Past the end, ping-pong turns round and the clamp below leaves 1.0; the other modes
        // restart at 0. The overshoot is dropped in both cases.
        if (pos > 1.0f) {
            if (p.eMode == SPlayParam::ePM_PINGPONG)
                p.fDirection = -1.0f;
            else
                pos = 0.0f;
        }
        // The mirrored case at the start: ping-pong turns forward again, the other modes jump to
        // 1.0.
        if (pos < 0.0f) {
            if (p.eMode == SPlayParam::ePM_PINGPONG)
                p.fDirection = 1.0f;
            else
                pos = 1.0f;
        }
        // The finite check is needed because clamp would let a NaN through, and it would then stay
        // in the position for good.
        p.fPosRel = std::isfinite(pos) ? std::clamp(pos, 0.0f, 1.0f) : 0.0f;
    }
    bool render = false;
    m_fImageTime += dt;
    if (m_fImageTime >= SPlayParam::fIMAGE_INTERVAL) {
        // Keeps the surplus, so the average image rate holds although ticks and image intervals do
        // not line up: 1.2 intervals leave 0.2. After a longer stall each tick still renders one
        // image at most and works off one interval.
        m_fImageTime = std::max(m_fImageTime - SPlayParam::fIMAGE_INTERVAL, 0.0f);
        render = true;
        ++m_iFramesRendered;
    }
    // The metric and the strip are refreshed on each tick, the image only when due, and the
    // controls not at all.
    Update(false, render);
}

void CSequencePlayer::OnPlay()
{
    m_bPlaying = !m_bPlaying;
    if (m_bPlaying)
        m_dLastTime = Now();
    Update(true, true);
}

void CSequencePlayer::OnModeChanged(int mode)
{
    static const SPlayParam::EPlayMode modes[3] = {SPlayParam::ePM_PINGPONG, SPlayParam::ePM_FORWARD,
                                                   SPlayParam::ePM_BACKWARD};
    // An unknown id leaves the mode alone; the update still brings the buttons back in line with
    // it.
    if (mode >= 0 && mode < 3)
        m_PlayParam.SetPlayMode(modes[mode]);
    Update(true, true);
}

void CSequencePlayer::OnSpeedUpdated()
{
    m_PlayParam.fSpeed = m_PlayParam.PercentToSpeed(m_pSpeedSlider->GetValueF());
    // Refreshing the controls writes the resulting percentage back to the slider and updates the
    // default button.
    Update(true, true);
}

void CSequencePlayer::OnDefault()
{
    m_PlayParam.SetDefault();
    // All controls are set from the restored parameters, and the default button disables itself
    // once they count as default.
    Update(true, true);
}

void CSequencePlayer::OnUpdate(bool updateControls)
{
    qCDebug(lcTrace, "CSequencePlayer::OnUpdate: %d", int(updateControls));
    Update(updateControls, true);
}

void CSequencePlayer::OnSequencePosRel(float position)
{
    // Ignored until the metric is valid. Nothing is drawn here; the next timer tick picks up the
    // new position, with the image following at its own rate.
    if (m_Metric.IsValid())
        m_PlayParam.fPosRel = std::isfinite(position) ? std::clamp(position, 0.0f, 1.0f) : 0.0f;
}

// Accepting hides the dialog, and hideEvent then stops the timer.
void CSequencePlayer::OnFinish() { accept(); }

void CSequencePlayer::showEvent(QShowEvent *event)
{
    // Reset must precede InitSequence, since it would wipe the metric that InitSequence sets up.
    // Playback therefore starts paused each time the dialog is shown.
    Reset();
    InitSequence();
    // InitSequence returns early for fewer than two images, so this call makes sure labels and
    // controls are refreshed in that case too.
    Update(true, true);
    StartTimer();
    setFocus();
    GUI::CDialog::showEvent(event);
}

void CSequencePlayer::hideEvent(QHideEvent *event)
{
    // No ticks are needed while hidden; showEvent starts the timer again with a new time base.
    StopTimer();
    GUI::CDialog::hideEvent(event);
}
