/*
 * Joins the rotation slider with a pick button and a circle switch, and passes what happens in
 * them on as signals. A click on the pick button emits SigPickRotate; the angle found comes back
 * through OnSetRotate, which moves the slider and reports the change. Init sets the state and
 * Update shows it on the circle button.
 */
#include "crawmodulerotatepicker.h"
#include "mp_log.h"

#include "crawmodule.h"
#include "crawmodulecontrols.h"
#include "crawmoduleslider.h"

#include "gui_pushbutton.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QScreen>
#include <QSignalBlocker>

#include <cstdio>

CRawModuleRotatePicker::CRawModuleRotatePicker(CRawModuleControls *controls, int iGroup,
                                               const SRawModuleCustomControlDesc &desc)
    : CRawModuleCustomControl(controls, iGroup, desc), m_pControls(controls)
{
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pPickButton =
        RawModuleIconButton(this, "RAWhorizon", tr("tooltip Raw Adjust Window Verzeichnung Drehung Picker"), true);
    layout->addWidget(m_pPickButton, 0, Qt::AlignLeft);
    connect(m_pPickButton, &QPushButton::toggled, this, &CRawModuleRotatePicker::OnPickRotate);
    layout->addWidget(RawModuleBlank(this, 15, 0), 0, Qt::AlignLeft);
    // The row is still built when no slider is created; RotationSlider may therefore return null.
    if (CRawModuleSlider *slider = controls->CreateSlider(CRawModuleGroupData::eITEM_DISTORTION_ROTATE, iGroup)) {
        layout->addWidget(slider);
        connect(slider, &GUI::CSlider::SigValueChanged, this, &CRawModuleRotatePicker::OnControlUpdated);
    }
    layout->addWidget(RawModuleBlank(this, 15, 0), 0, Qt::AlignRight);
    m_pCircleButton = RawModuleIconButton(
        this, "RAWShowAngle", tr("tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle"), true);
    layout->addWidget(m_pCircleButton, 0, Qt::AlignRight);
    connect(m_pCircleButton, &QPushButton::toggled, this, &CRawModuleRotatePicker::OnRotateCircle);
}

namespace {
QSize PrimaryScreenSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize();
}
} // namespace

// A replaceable function pointer, so the line width can be worked out for a screen that is not
// there.
QSize (*CRawModuleRotatePicker::s_pScreenSize)() = &PrimaryScreenSize;

// Both sides must exceed the limit: 2560x1440 gives 3, while 1920x1080 and 3440x1080 give 1. An
// empty QSize, used when no screen is known, also gives 1.
int CRawModuleRotatePicker::LineThicknessFor(const QSize &screen)
{
    return screen.width() > 1920 && screen.height() > 1080 ? 3 : 1;
}

void CRawModuleRotatePicker::Init()
{
    m_bValidSpanEnabled = true;
    m_iLineThickness = LineThicknessFor(s_pScreenSize ? s_pScreenSize() : QSize());
}

void CRawModuleRotatePicker::Update()
{
    if (m_pCircleButton->isChecked() != m_bValidSpanEnabled) {
        // Keeps setChecked from running OnRotateCircle, which would send SigUpdate during a
        // refresh.
        const QSignalBlocker block(m_pCircleButton);
        m_pCircleButton->setChecked(m_bValidSpanEnabled);
    }
}

// The cast is unchecked, so this item id must belong to a CRawModuleSlider.
CRawModuleSlider *CRawModuleRotatePicker::RotationSlider() const
{
    return static_cast<CRawModuleSlider *>(
        m_pControls->FindControlPrivate(CRawModuleGroupData::eITEM_DISTORTION_ROTATE));
}

void CRawModuleRotatePicker::OnPickRotate(bool bState)
{
    // For a user's click the states already agree; this matters for calls from elsewhere.
    if (m_pPickButton->isChecked() != bState) {
        const QSignalBlocker block(m_pPickButton);
        m_pPickButton->setChecked(bState);
    }
    // Only the user's own click starts or ends a pick; the panel's calls
    // just bring the button in line.
    if (sender() == m_pPickButton)
        emit SigPickRotate(bState);
}

void CRawModuleRotatePicker::OnSetRotate(int iRotate)
{
    if (CRawModuleSlider *slider = RotationSlider())
        slider->SetValue(iRotate, true);
    // Reported even when no slider was found.
    OnControlUpdated();
}

void CRawModuleRotatePicker::OnRotateCircle(bool bState)
{
    qCDebug(lcTrace, "CRawModuleRotatePicker::OnRotateCircle: %d", bState ? 1 : 0);
    m_bValidSpanEnabled = bState;
    emit SigUpdate(CRawModule::UpdateControlPanel);
}

void CRawModuleRotatePicker::OnControlUpdated() { emit SigControlUpdate(); }
