/*
 * Moves a virtual camera through the document's result and paints what it sees. The mouse, wheel
 * and automatic slots set only speeds, a zoom target or a flag, and the reset also places the
 * camera; calcView does the moving and drawing, so input shows with the next timer tick. showEvent
 * draws one frame, derives the timer interval from what that frame cost and starts the timer,
 * which done removes. The same interval scales each camera step, so motion keeps about the same
 * pace on slow and fast machines. The two inversion flags outlast the viewer in an ini file.
 */
#include "tavpanoramaview.h"
#include "helper/helper_regularfile.h"
#include "mp_log.h"
#include "postprocessing/inifile.h"

#include "MP_calc.h"
#include "appdata.h"
#include "cviewicons.h"
#include "panoviewqlabel.h"
#include "panoviewqscrollarea.h"
#include "mainwindow/tavcursor.h"
#include "services/tavicons.h"
#include "document/tavdocument.h"
#include "services/tavpixmapcreator.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Looking straight up or down, in radians; calcView stops the pitch here so the camera cannot tip
// over backwards.
const float kHalfPi = 1.5707963f;

QPushButton *TextButton(QWidget *parent, const QString &text, const QString &toolTip)
{
    auto *button = new QPushButton(text, parent);
    button->setFixedSize(106, 34);
    button->setToolTip(TavIcons::ToolTip(toolTip));
    return button;
}

QPushButton *IconButton(QWidget *parent, const QString &icon, const QString &toolTip)
{
    auto *button = new QPushButton(parent);
    button->setIcon(CViewIcons::Icon(icon));
    button->setIconSize(QSize(24, 24));
    button->setFixedSize(34, 34);
    button->setToolTip(TavIcons::ToolTip(toolTip));
    // The inversion slots read the new state with isChecked(), so the button itself has to hold it
    // after a click.
    button->setCheckable(true);
    button->setChecked(false);
    return button;
}

} // namespace

// Takes the largest factor whose height lies below the screen height. For 2560 x 1080 the factor
// 0.9 gives 2304 x 1152 and 0.85 gives 2176 x 1088, both too high; 0.8 gives 2048 x 1024 and ends
// the search. If none fits, the values for 0.1 remain.
void TavPanoramaView::CalcViewSize(int screenWidth, int screenHeight, int *width, int *height)
{
    // f = 0.9, 0.85, ... 0.1, each computed afresh: repeated subtraction of
    // 0.05 drifts below the intended factor and loses a 32-pixel step.
    int w = 0, h = 0;
    for (int i = 0; i < 17; ++i) {
        const double f = double(18 - i) / 20.0;
        w = int(f * screenWidth) / 32 * 32;
        h = int(f * screenWidth * 0.5) / 32 * 32;
        if (h < screenHeight)
            break;
    }
    *width = w > 0 ? w : 0;
    *height = h > 0 ? h : 0;
}

QString TavPanoramaView::SettingsPath() { return Platform::AppDataFolder() + "panorama.ini"; }

TavPanoramaView::TavPanoramaView(QWidget *parent, TavDocument *document) : TavInfoDialog(parent), m_pDocument(document)
{
    m_fFrameTime = 1.0f;
    m_bMouseVertikalInvert = false;
    m_bMouseHorizontalInvert = false;

    // Without a primary screen an assumed 1280 x 800 area keeps the view size above zero.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1280, 800);
    CalcViewSize(area.width(), area.height(), &m_iViewWidth, &m_iViewHeight);
    setWindowTitle(tr("Panorama Viewer"));

    auto *column = new QVBoxLayout();
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainLayout->addLayout(column);

    m_pScrollArea = new panoviewQScrollArea(this);
    m_pScrollArea->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_pScrollArea->setCursor(TavCursor::DragDirection);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // No frame: the whole view is picture.
    m_pScrollArea->setFrameShape(QFrame::NoFrame);
    m_pScrollArea->setFixedSize(m_iViewWidth, m_iViewHeight);
    m_pScrollArea->setMouseTracking(true);
    column->addWidget(m_pScrollArea);
    connect(m_pScrollArea, &panoviewQScrollArea::wheelZoom, this, &TavPanoramaView::wheelZoom);
    connect(m_pScrollArea, &panoviewQScrollArea::cursorDrag, this, &TavPanoramaView::cursorDrag);

    m_pViewLabel = new panoviewQLabel(m_pScrollArea);
    m_pViewLabel->setMouseTracking(false);
    m_pScrollArea->setWidget(m_pViewLabel);
    m_pViewLabel->setScaledContents(true);
    m_pViewLabel->setFixedSize(m_iViewWidth, m_iViewHeight);

    auto *row = new QHBoxLayout();
    column->addLayout(row);
    m_pResetButton = TextButton(this, tr("Panorama Reset"), tr("tooltip Panoramaview reset"));
    row->addWidget(m_pResetButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    connect(m_pResetButton, &QPushButton::clicked, this, &TavPanoramaView::resetClicked);
    m_pVertikalInvertButton = IconButton(this, "MouseInvertVertikal", tr("tooltip Panoramaview MouseVertikalInvert"));
    row->addWidget(m_pVertikalInvertButton, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(m_pVertikalInvertButton, &QPushButton::clicked, this, &TavPanoramaView::mouseVertikalInvertClicked);
    m_pHorizontalInvertButton =
        IconButton(this, "MouseInvertHorizontal", tr("tooltip Panoramaview MouseHorizontalInvert"));
    row->addWidget(m_pHorizontalInvertButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    connect(m_pHorizontalInvertButton, &QPushButton::clicked, this, &TavPanoramaView::mouseHorizontalInvertClicked);
    m_pAutoButton = TextButton(this, tr("Panorama Automatic"), tr("tooltip Panoramaview automatic"));
    m_pAutoButton->setCheckable(true);
    m_pAutoButton->setChecked(false);
    row->addWidget(m_pAutoButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    connect(m_pAutoButton, &QPushButton::clicked, this, &TavPanoramaView::autoClicked);
    m_pExitButton = TextButton(this, tr("Panorama Exit"), tr("tooltip Panoramaview verlassen"));
    row->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(m_pExitButton, &QPushButton::clicked, this, &TavPanoramaView::exitClicked);

    // Runs after the buttons exist and gives the camera its start values; the inversion flags wait
    // for showEvent.
    resetClicked();
    m_iAutoStep = 0;
}

TavPanoramaView::~TavPanoramaView() = default;

unsigned short *TavPanoramaView::ResultPicture(int *width, int *height)
{
    // calcView skips drawing on a null picture or a zero size, so a viewer without a document
    // stays blank.
    if (!m_pDocument) {
        *width = *height = 0;
        return nullptr;
    }
    return m_pDocument->GetActualResultBuffer(width, height);
}

// ---------------------------------------------------------------- settings

void TavPanoramaView::MouseInvertToSettings()
{
    // A failed write is only logged; the flags in memory still apply to this viewer.
    if (!IniFile::Write(SettingsPath(),
                        {{QStringLiteral("mousevertikalinvert"), m_bMouseVertikalInvert},
                         {QStringLiteral("mousehorizontalinvert"), m_bMouseHorizontalInvert}},
                        true))
        qCWarning(lcGui, "TavPanoramaView: cannot write %s", SettingsPath().toLocal8Bit().constData());
}

void TavPanoramaView::MouseInvertFromSettings()
{
    // Without a file the present flags stay, whereas a key missing from an existing file reads as
    // false.
    if (!QFileInfo::exists(SettingsPath()))
        return;
    QSettings settings(Helper::SettingsPath(SettingsPath()), QSettings::IniFormat);
    m_bMouseVertikalInvert = settings.value("mousevertikalinvert", false).toBool();
    m_bMouseHorizontalInvert = settings.value("mousehorizontalinvert", false).toBool();
    // setChecked() does not emit clicked(), so loading the flags does not write the file again.
    m_pVertikalInvertButton->setChecked(m_bMouseVertikalInvert);
    m_pHorizontalInvertButton->setChecked(m_bMouseHorizontalInvert);
}

// ---------------------------------------------------------------- slots

void TavPanoramaView::resetClicked()
{
    // Forces a frame even if the camera is at rest. The zoom starts at 1.3 and eases to 1.0, and
    // the small yaw speed lets the picture drift until the damping in calcView has used it up.
    m_bForceCalc = true;
    m_fYaw = -1.57f;
    m_fPitch = 0.0f;
    m_fYawSpeed = 0.003f;
    m_fPitchSpeed = 0.0f;
    m_fZoom = 1.3f;
    m_fZoomTarget = 1.0f;
    m_bAutomatic = false;
    if (m_pAutoButton)
        m_pAutoButton->setChecked(false);
}

void TavPanoramaView::autoClicked()
{
    if (m_pAutoButton->isChecked()) {
        m_bAutomatic = true;
        // The tour computes its angles directly, so leftover speeds would only take effect when it
        // ends; at zero, the camera stays where the tour leaves it.
        m_fYawSpeed = m_fPitchSpeed = 0.0f;
        m_fZoomTarget = 1.0f;
    } else {
        m_bAutomatic = false;
    }
}

void TavPanoramaView::exitClicked() { close(); }

void TavPanoramaView::mouseVertikalInvertClicked()
{
    m_bMouseVertikalInvert = m_pVertikalInvertButton->isChecked();
    MouseInvertToSettings();
}

void TavPanoramaView::mouseHorizontalInvertClicked()
{
    m_bMouseHorizontalInvert = m_pHorizontalInvertButton->isChecked();
    MouseInvertToSettings();
}

void TavPanoramaView::cursorDrag(qint32 iDeltaX, qint32 iDeltaY)
{
    // Zooming in slows the turn, because a narrow view magnifies each movement: at zoom 4 a drag
    // gives half the speed it gives at zoom 1.
    const float s = std::sqrt(m_fZoom);
    // A drag sets the speed rather than adding to it. At zoom 1 a delta of 150 gives 2 x 150 /
    // 15000 = 0.02; inverting only flips the divisor's sign.
    m_fYawSpeed = 2.0f * (float(iDeltaX) / (m_bMouseHorizontalInvert ? -15000.0f : 15000.0f)) / s;
    m_fPitchSpeed = 2.0f * (float(iDeltaY) / (m_bMouseVertikalInvert ? 7500.0f : -7500.0f)) / s;
    m_bAutomatic = false;
    m_pAutoButton->setChecked(false);
}

void TavPanoramaView::wheelZoom(qint32 iDelta)
{
    // The step multiplies the present zoom, not the pending target: at zoom 1 a delta of 120 asks
    // for 1.48 and -120 for 0.52. The negated comparison also turns a NaN into 0.5.
    float target = (float(iDelta) * 0.004f + 1.0f) * m_fZoom;
    if (!(target >= 0.5f))
        target = 0.5f;
    if (target > 5.0f)
        target = 5.0f;
    m_fZoomTarget = target;
    m_bAutomatic = false;
    m_pAutoButton->setChecked(false);
}

void TavPanoramaView::calcView()
{
    const int w = m_iViewWidth, h = m_iViewHeight;
    const double t0 = MP_UI_GetActualTime();
    auto *target = static_cast<uint32_t *>(MP_UpdateBuffer(std::size_t(w) * std::size_t(h) * 4));
    const float z0 = m_fZoom;
    // At rest the tick ends here without rendering. The damping and the easing only approach their
    // goals, so these thresholds are what lets the view come to rest.
    if (std::fabs(z0 - m_fZoomTarget) < 0.01f && std::fabs(m_fYawSpeed) < 0.0001f &&
        std::fabs(m_fPitchSpeed) < 0.0001f && !m_bForceCalc && !m_bAutomatic)
        return;
    const float F = m_fFrameTime;
    // Speeds are radians per 30 units of frame time, so a longer interval takes a proportionally
    // larger step.
    m_fYaw += m_fYawSpeed * F / 30.0f;
    m_fPitch += m_fPitchSpeed * F / 30.0f;
    if (m_fPitch <= -kHalfPi) {
        m_fPitch = -kHalfPi;
        m_fPitchSpeed = 0.0f;
    } else if (m_fPitch >= kHalfPi) {
        m_fPitch = kHalfPi;
        m_fPitchSpeed = 0.0f;
    }
    // Yaw and pitch follow sums of slow waves over the step counter, with the pitch staying within
    // 0.24 of the horizon. The counter is not reset when the tour stops, so the next one continues
    // along the same path.
    if (m_bAutomatic) {
        m_iAutoStep += 4;
        const double a = double(m_iAutoStep) * 1.3;
        m_fYaw = float(M_PI * std::sin(a * 0.000473 * F / 30.0) + M_PI * 0.7721 * std::cos(a * 0.000179 * F / 30.0));
        const double b = double(m_iAutoStep) * 1.2;
        m_fPitch = float(0.12 * std::cos(b * 0.0037 * F / 30.0) + 0.12 * std::sin(b * 0.0017 * F / 30.0));
    } else {
        // With a frame time of 30 the speeds lose 5 percent per tick; shorter frames lose
        // proportionally less.
        const float d = 1.0f - 0.05f * F / 30.0f;
        m_fYawSpeed *= d;
        m_fPitchSpeed *= d;
    }
    // Closes a tenth of the remaining gap per 30 units of frame time: from 1.3 towards 1.0 the
    // first such step gives 1.27.
    m_fZoom = z0 + (m_fZoomTarget - z0) * 0.1f * F / 30.0f;

    int pw = 0, ph = 0;
    unsigned short *picture = ResultPicture(&pw, &ph);
    if (target && picture && pw > 0 && ph > 0 && w > 0 && h > 0) {
        MP_MT_CalcPanoramaView(w, h, w, pw, ph, picture, m_fYaw, m_fPitch, m_fZoom, target);
        // The frame is drawn into the library's shared update buffer, which
        // the next user (the history viewer, say) frees or reuses: the pixmap
        // keeps a copy of its own, never a view of that buffer.
        QImage image = QImage(reinterpret_cast<uchar *>(target), w, h, 4 * w, QImage::Format_RGB32).copy();
        TavPixmapCreator creator(&image);
        m_pViewLabel->setPixmap(creator.m_Pixmap);
        ++m_iFramesRendered;
    }
    m_pViewLabel->m_fCalcTime = float(MP_UI_CalcTimeDifference(t0));
    m_bForceCalc = false;
}

void TavPanoramaView::showEvent(QShowEvent *event)
{
    // This first frame is drawn before the timer exists, because its measured cost sets the
    // interval.
    m_bForceCalc = true;
    calcView();
    // Half as much again as the render time plus one leaves the event loop room between frames: a
    // cost of 10 gives an interval of 16.
    m_fFrameTime = m_pViewLabel->m_fCalcTime * 1.5f + 1.0f;
    // A show event can arrive more than once; replacing the timer keeps a single one driving
    // calcView.
    delete m_pTimer;
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &TavPanoramaView::calcView);
    m_pTimer->start(int(m_fFrameTime));
    MouseInvertFromSettings();
    QDialog::showEvent(event);
}

void TavPanoramaView::done(int r)
{
    // Stops the ticks before the dialog is hidden, so a closed viewer renders nothing. The null
    // pointer lets showEvent delete and recreate the timer without harm.
    delete m_pTimer;
    m_pTimer = nullptr;
    QDialog::done(r);
}
