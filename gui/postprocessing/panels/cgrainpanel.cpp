// The grain panel "Filmkorn" of the post-processing dock: natural (analog)
// grain with shape, ISO, size and tonal range, and fractal grain with ISO and
// quality. The panel only holds state; the processing reads it on every run.
#include "cgrainpanel.h"

#include "panelprojectfields.h"
#include "ipanelhost.h"
#include "gui_kit.h"

#include "tavpanelicons.h"

#include "MP_calc.h"
#include "tavslider.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Twenty flat bands, each about 0.05 wide: a colour stands at both ends of its band and the next
// one starts 0.002 later, so an edge looks like a step and not like a blend. The greys lie lighter
// and darker than #7f7f7f by turns and stray further from it towards the right. Both ISO sliders
// use this string.
const char *const kGradientISO =
    "stop:0 #7f7f7f, stop:0.049 #7f7f7f, stop:0.051 #7b7b7b, stop:0.099 #7b7b7b, stop:0.101 #848484, stop:0.149 "
    "#848484, stop:0.151 #777777, stop:0.199 #777777, stop:0.201 #888888, stop:0.249 #888888, stop:0.251 #737373, "
    "stop:0.299 #737373, stop:0.301 #8c8c8c, stop:0.349 #8c8c8c, stop:0.351 #6f6f6f, stop:0.399 #6f6f6f, stop:0.401 "
    "#909090, stop:0.449 #909090, stop:0.451 #6b6b6b, stop:0.499 #6b6b6b, stop:0.501 #949494, stop:0.549 #949494, "
    "stop:0.551 #676767, stop:0.599 #676767, stop:0.601 #989898, stop:0.649 #989898, stop:0.651 #636363, stop:0.699 "
    "#636363, stop:0.701 #9c9c9c, stop:0.749 #9c9c9c, stop:0.751 #5f5f5f, stop:0.799 #5f5f5f, stop:0.801 #a0a0a0, "
    "stop:0.849 #a0a0a0, stop:0.851 #5b5b5b, stop:0.899 #5b5b5b, stop:0.901 #a4a4a4, stop:0.949 #a4a4a4, stop:0.951 "
    "#575757, stop:0.999 #575757";
// Dark and light stops by turns. The gaps widen from 0.05 at the left to 0.18 at the right while
// the contrast falls, so the pattern looks coarser towards large sizes.
const char *const kGradientSize =
    "stop:0 #4f4f4f, stop:0.05 #afafaf, stop:0.11 #535353, stop:0.18 #ababab, stop:0.26 #575757, stop:0.35 #a7a7a7, "
    "stop:0.45 #5b5b5b, stop:0.56 #a3a3a3, stop:0.68 #5f5f5f, stop:0.82 #9f9f9f, stop:1 #5b5b5b";
const char *const kGradientQuality = "stop:0.0 #3f3f3f, stop:1.0 #bfbfbf";

// Reset rule of the grain panel: strictly more than 0.001 away from the centre.
bool Moved(const TavSlider *s) { return std::fabs(s->GetValueF() - s->GetCenterValueF()) > 0.001f; }

} // namespace

// The host must not be null, as it is asked for the dock twice here. With the dock as QObject
// parent, Qt deletes the panel together with it; the host is just a borrowed pointer. No control
// exists until InitializeGrainEngine has run.
CGrainPanel::CGrainPanel(IPanelHost *host) : QObject(host->PanelParent()), m_pHost(host), m_pDock(host->PanelParent())
{
}

// Builds one slider of the range 0..maximum, while centre is a fraction of that range: 0.05 with a
// maximum of 100 means a size of 5 %. The centre is the start value and also the value the resets
// go back to.
TavSlider *CGrainPanel::MakeGrainSlider(QVBoxLayout *layout, const QString &caption, const QString &unit, int maximum,
                                        const QString &gradient, float centre, const QString &tooltip,
                                        void (CGrainPanel::*slot)())
{
    auto *s = new TavSlider(m_pDock, caption, QCoreApplication::translate("TavPostProcessingDockWidget", "-"),
                            QCoreApplication::translate("TavPostProcessingDockWidget", "+"), unit, 0, maximum, 10, 1,
                            false, QString(), false);
    layout->addWidget(s);
    s->setToolTip(GUI::TooltipFrame(tooltip));
    s->SetStyleSheet(gradient);
    // The centre has to be set before SetToCenterValue, which moves the slider to it.
    s->SetCenterValueF(centre);
    s->SetToCenterValue();
    // findChild returns the base type QSlider, but m_dKeyDelay belongs to _QSlider. The cast
    // yields null for another type or when no inner slider is found, and the setting is then
    // skipped.
    if (auto *inner = dynamic_cast<_QSlider *>(s->findChild<QSlider *>()))
        inner->m_dKeyDelay = 400.0;
    // Connected after the start value is set. The slots lead to GrainAreaUpdate, which reads
    // controls of both grains, and while the panel is being built some of those pointers are still
    // null.
    connect(s, &TavSlider::valueUpdated, this, slot);
    return s;
}

// Builds the controls from top to bottom and then puts them into their default state. It has to
// run before the reset methods, which use the controls without a null check; GrainAreaUpdate and
// FillSnapshot return early as long as the group box is null. A second call would add a second
// group box and overwrite the pointers to the first.
void CGrainPanel::InitializeGrainEngine()
{
    m_pGrainGroupBox = new QGroupBox(QCoreApplication::translate("TavPostProcessingDockWidget", "Filmkorn"), m_pDock);
    m_pGrainGroupBox->setMinimumWidth(285);
    m_pGrainGroupBox->setMaximumWidth(285);
    m_pHost->PanelLayout()->addWidget(m_pGrainGroupBox);
    m_pGrainGroupBox->setToolTip(
        GUI::TooltipFrame(QCoreApplication::translate("TavPostProcessingDockWidget", "tooltip Natural Grain Engine")));
    auto *panel = new QVBoxLayout(m_pGrainGroupBox);

    auto makeReset = [this](QHBoxLayout *row, const QString &tip, void (CGrainPanel::*slot)()) {
        // The dock is the parent just at creation. The row belongs to the group box's layout, so
        // addWidget makes the button a child of the group box, as Qt does for widgets in a layout.
        auto *b = new QPushButton(m_pDock);
        row->addWidget(b);
        b->setIcon(TavPanelIcons::Icon(QStringLiteral("FarbfilterToDefault")));
        b->setFixedSize(18, 18);
        b->setCheckable(false);
        // Nothing differs from the defaults yet; later on GrainAreaUpdate decides whether there is
        // something to reset.
        b->setEnabled(false);
        b->setToolTip(GUI::TooltipFrame(tip));
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    auto makeSwitch = [this](QHBoxLayout *row, const QString &text, const QString &tip, const char *icon,
                             void (CGrainPanel::*slot)()) {
        auto *b = new QPushButton("  " + text, m_pDock);
        row->addWidget(b);
        b->setToolTip(GUI::TooltipFrame(tip));
        b->setIcon(TavPanelIcons::Icon(QString::fromLatin1(icon)));
        b->setFixedHeight(24);
        b->setCheckable(true);
        b->setChecked(false);
        // Qt emits clicked for a click but not for setChecked. A reset or a loaded project can
        // therefore change the switch without running this handler, and has to update the panel
        // itself.
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    auto makeRandom = [this](QHBoxLayout *row, void (CGrainPanel::*slot)()) {
        auto *b = new QPushButton(m_pDock);
        row->addWidget(b);
        b->setToolTip(GUI::TooltipFrame(
            QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip AnalogGrain Random")));
        b->setIcon(TavPanelIcons::Icon(QStringLiteral("GrainRandom")));
        b->setFixedSize(24, 24);
        // The button carries no state of its own; what a click changes is the random value kept in
        // a float member.
        b->setCheckable(false);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    auto makeChoice = [this](QHBoxLayout *row, const QString &icon, const QString &tip, int height, bool checked,
                             void (CGrainPanel::*slot)()) {
        auto *b = new QPushButton(m_pDock);
        row->addWidget(b);
        b->setIcon(TavPanelIcons::Icon(icon));
        b->setToolTip(GUI::TooltipFrame(tip));
        b->setFlat(true);
        // Checkable, but not joined in a Qt button group: Qt would let several of a row be
        // pressed, or none. GrainExclusiveChoice restores the single choice after a click.
        b->setCheckable(true);
        b->setChecked(checked);
        b->setFixedHeight(height);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };

    // Natural grain.
    auto *analogRow = new QHBoxLayout;
    panel->addLayout(analogRow);
    m_pGrainAnalogResetButton =
        makeReset(analogRow, QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip AnalogGrain Reset"),
                  &CGrainPanel::GrainAnalogResetButtonClicked);
    m_pGrainAnalogButton =
        makeSwitch(analogRow, QCoreApplication::translate("TavPostProcessingDockWidget", "Natürliches Filmkorn"),
                   QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip AnalogGrain"), "InfoArea_Grain",
                   &CGrainPanel::GrainAnalogButtonClicked);
    m_pGrainAnalogRandomValue = 0.5f;
    m_pGrainAnalogRandomButton = makeRandom(analogRow, &CGrainPanel::GrainAnalogRandomButtonClicked);

    m_pGrainAnalogFormLabel = new QLabel(QCoreApplication::translate("TavPostProcessingDockWidget", "Form"), m_pDock);
    // The label is in no layout, so if it were shown it would lie in the dock's top left corner,
    // over other controls. GrainAreaUpdate hides it again for the same reason.
    m_pGrainAnalogFormLabel->hide();
    auto *shapeRow = new QHBoxLayout;
    panel->addLayout(shapeRow);
    // Buttons 0..5 get the icons GrainForm1..GrainForm6. Shape 0 is the default: it starts pressed
    // and is one pixel higher than the others.
    for (int i = 0; i < 6; ++i)
        m_apGrainAnalogFormButtons[i] =
            makeChoice(shapeRow, QStringLiteral("GrainForm%1").arg(i + 1),
                       QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip AnalogGrain Formbutton"),
                       i == 0 ? 25 : 24, i == 0, &CGrainPanel::GrainAnalogFormButtonClicked);

    // The centre 0.015625 is 100 / 6400, so the natural grain starts at ISO 100.
    m_pGrainAnalogISOSlider = MakeGrainSlider(
        panel, QCoreApplication::translate("TavPostProcessingDockWidget", "ISO"), " ", 6400, kGradientISO, 0.015625f,
        QCoreApplication::translate("TavPostProcessingDockWidget", "tooltip AnalogGrain Iso Slider"),
        &CGrainPanel::GrainAnalogISOSliderChanged);
    m_pGrainAnalogSizeSlider = MakeGrainSlider(
        panel, QCoreApplication::translate("TavPostProcessingDockWidget", "Größe"), "%", 100, kGradientSize, 0.05f,
        QCoreApplication::translate("TavPostProcessingDockWidget", "tooltip AnalogGrain Size Slider"),
        &CGrainPanel::GrainAnalogSizeSliderChanged);

    m_pGrainAnalogMaskLabel =
        new QLabel(QCoreApplication::translate("TavPostProcessingDockWidget", "Wirkungsbereich"), m_pDock);
    m_pGrainAnalogMaskLabel->hide();
    auto *maskRow = new QHBoxLayout;
    panel->addLayout(maskRow);
    const QString maskTips[4] = {
        QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip AnalogGrain maskbutton vollständig"),
        QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip AnalogGrain maskbutton lichter"),
        QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip AnalogGrain maskbutton schatten"),
        QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip AnalogGrain maskbutton lichter+schatten")};
    // The index ties three things together: the icon GrainMask1..4, the tooltip in maskTips and
    // the entry abGrainArea[i] that FillSnapshot writes. Reordering one of them means reordering
    // all three.
    for (int i = 0; i < 4; ++i)
        m_apGrainAnalogMaskButtons[i] = makeChoice(maskRow, QStringLiteral("GrainMask%1").arg(i + 1), maskTips[i], 25,
                                                   i == 0, &CGrainPanel::GrainAnalogMaskButtonClicked);

    panel->addSpacing(8);

    // Fractal grain.
    auto *fractalRow = new QHBoxLayout;
    panel->addLayout(fractalRow);
    m_pGrainFraktalResetButton =
        makeReset(fractalRow, QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip FraktalGrain Reset"),
                  &CGrainPanel::GrainFraktalResetButtonClicked);
    m_pGrainFraktalButton =
        makeSwitch(fractalRow, QCoreApplication::translate("TavPostProcessingDockWidget", "Fraktales Filmkorn"),
                   QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip FraktalGrain"),
                   "InfoArea_GrainFraktal", &CGrainPanel::GrainFraktalButtonClicked);
    m_pGrainFraktalRandomValue = 0.5f;
    m_pGrainFraktalRandomButton = makeRandom(fractalRow, &CGrainPanel::GrainFraktalRandomButtonClicked);
    // The same scale as the ISO slider of the natural grain, but with 200 / 6400 as its centre:
    // the fractal grain starts at ISO 200.
    m_pGrainFraktalISOSlider = MakeGrainSlider(
        panel, QCoreApplication::translate("TavPostProcessingDockWidget", "ISO"), " ", 6400, kGradientISO, 0.03125f,
        QCoreApplication::translate("TavPostProcessingDockWidget", "tooltip FraktalGrain Iso Slider"),
        &CGrainPanel::GrainFraktalISOSliderChanged);
    m_pGrainFraktalIterationSlider = MakeGrainSlider(
        panel, QCoreApplication::translate("TavPostProcessingDockWidget", "Qualität"), "%", 100, kGradientQuality, 0.5f,
        QCoreApplication::translate("TavPostProcessingDockWidget", "tooltip FraktalGrain Iteration Slider"),
        &CGrainPanel::GrainFraktalIterationSliderChanged);

    // The resets need the finished controls, so they come last. GrainAreaUpdate has to follow
    // them, because it derives visibility and enabled states from what they leave behind. No run
    // is requested here.
    GrainAnalogReset();
    GrainFraktalReset();
    GrainAreaUpdate();
}

float CGrainPanel::GrainNextRandomValue(float r)
{
    // Seeded from the current value, so the series of values from the start
    // value 0.5 is the same on every run. A value from a project file may be
    // anything; only 0..1 keeps the seed inside an int.
    if (!std::isfinite(r))
        r = 0.5f;
    // Infinite values and NaN have already become 0.5. Without that check a NaN would turn into 0
    // here, since max(0, NaN) yields 0, and the series would go on from another place.
    r = std::min(1.0f, std::max(0.0f, r));
    // For r = 0.5, x is 8192 + 11111 = 19303, and the seed is 19303 * 65537, about 1.265e9. The
    // largest case, r = 1, gives 27495 * 65537, about 1.802e9, which is still below the int limit
    // of 2147483647. A wider range for r or larger constants could overflow the cast.
    const float x = 16384.0f * r + 11111.0f;
    const float seed = x + x * 65536.0f;
    MP_UI_SetRandomSeed(static_cast<int>(seed));
    // The mask keeps 15 bits, 0..32767, so both 0 and 1 can come out. The result is a valid input
    // for the next call.
    return static_cast<float>(MP_rand() & 0x7fff) / 32767.0f;
}

// Brings visibility and enabled states in line with the two switches and the sliders. It changes
// no setting and starts no run, so it may be called after any change; the handlers call it before
// they ask for a new picture.
void CGrainPanel::GrainAreaUpdate()
{
    if (!m_pGrainGroupBox)
        return;
    const bool a = m_pGrainAnalogButton->isChecked();
    const bool f = m_pGrainFraktalButton->isChecked();
    m_pGrainAnalogRandomButton->setEnabled(a);
    m_pGrainAnalogFormLabel->hide();
    for (QWidget *w : m_apGrainAnalogFormButtons)
        w->setVisible(a);
    m_pGrainAnalogISOSlider->setVisible(a);
    m_pGrainAnalogSizeSlider->setVisible(a);
    m_pGrainAnalogMaskLabel->hide();
    for (QWidget *w : m_apGrainAnalogMaskButtons)
        w->setVisible(a);
    // A moved slider or another shape keeps the reset available even when the grain is switched
    // off. Moved works on fractions, so at 6400 the tolerance is 6.4 ISO: 106 is 0.0009 away from
    // the centre 100 and counts as unmoved, 107 is 0.0011 away and counts as moved. One percent on
    // the size slider is 0.01 and counts.
    m_pGrainAnalogResetButton->setEnabled(Moved(m_pGrainAnalogISOSlider) || Moved(m_pGrainAnalogSizeSlider) ||
                                          !m_apGrainAnalogFormButtons[0]->isChecked() || a);
    m_pGrainFraktalRandomButton->setEnabled(f);
    m_pGrainFraktalISOSlider->setVisible(f);
    m_pGrainFraktalIterationSlider->setVisible(f);
    // The same rule without a shape, since the fractal grain has none.
    m_pGrainFraktalResetButton->setEnabled(Moved(m_pGrainFraktalISOSlider) || Moved(m_pGrainFraktalIterationSlider) ||
                                           f);
}

// The handlers of this panel ask for a new picture through this call alone. The new settings
// aren't passed along; they are picked up with FillSnapshot.
void CGrainPanel::GrainRecalcImage() { m_pHost->UpdatePostProcessing(true, true); }

// Changes the state only. The caller has to run GrainAreaUpdate afterwards and decide whether a
// new picture is needed, which depends on the switch before the reset.
void CGrainPanel::GrainAnalogReset()
{
    m_pGrainAnalogButton->setChecked(false);
    for (QPushButton *b : m_apGrainAnalogFormButtons)
        b->setChecked(b == m_apGrainAnalogFormButtons[0]);
    // Back at the start value, the next clicks on the random button go through the same series
    // again.
    m_pGrainAnalogRandomValue = 0.5f;
    m_pGrainAnalogISOSlider->SetToCenterValue();
    m_pGrainAnalogSizeSlider->SetToCenterValue();
    for (QPushButton *b : m_apGrainAnalogMaskButtons)
        b->setChecked(b == m_apGrainAnalogMaskButtons[0]);
}

void CGrainPanel::GrainFraktalReset()
{
    m_pGrainFraktalButton->setChecked(false);
    m_pGrainFraktalRandomValue = 0.5f;
    m_pGrainFraktalISOSlider->SetToCenterValue();
    m_pGrainFraktalIterationSlider->SetToCenterValue();
}

// Makes a row of checkable buttons behave like radio buttons. Example: shape 3 is on and shape 5
// is clicked; Qt has already pressed 5, the loop releases 3 and a run follows. A second click on 5
// makes Qt release it; the loop presses it again, and as nothing has changed, no run follows.
void CGrainPanel::GrainExclusiveChoice(QPushButton *const *buttons, int count)
{
    // sender() is valid just inside a slot called by a signal. On a direct call it is null, no
    // button matches, and the method returns without touching the row.
    auto *s = qobject_cast<QPushButton *>(sender());
    bool known = false;
    for (int i = 0; i < count; ++i)
        known = known || buttons[i] == s;
    if (!known)
        return;
    // Must be read before the loop, which presses the sender in either case.
    const bool pressed = s->isChecked();
    // setChecked emits no clicked signal, so the loop doesn't call this handler again.
    for (int i = 0; i < count; ++i)
        buttons[i]->setChecked(buttons[i] == s);
    GrainAreaUpdate();
    if (pressed)
        GrainRecalcImage();
}

// Qt toggles the switch before it emits clicked, so the new state is already readable here.
// Switching off needs a run as well, to take the grain out of the picture.
void CGrainPanel::GrainAnalogButtonClicked()
{
    GrainAreaUpdate();
    GrainRecalcImage();
}

void CGrainPanel::GrainAnalogResetButtonClicked()
{
    // Taken before the reset, which clears the switch. If the grain was off, it is off before and
    // after, and only stored settings change, so no run is started.
    const bool wasOn = m_pGrainAnalogButton->isChecked();
    GrainAnalogReset();
    GrainAreaUpdate();
    if (wasOn)
        GrainRecalcImage();
}

void CGrainPanel::GrainAnalogRandomButtonClicked()
{
    m_pGrainAnalogRandomValue = GrainNextRandomValue(m_pGrainAnalogRandomValue);
    GrainAreaUpdate();
    GrainRecalcImage();
}

// The count must match the length of the array passed in, here 6 shapes and below 4 masks; the
// pointer alone doesn't carry it.
void CGrainPanel::GrainAnalogFormButtonClicked() { GrainExclusiveChoice(m_apGrainAnalogFormButtons, 6); }

void CGrainPanel::GrainAnalogMaskButtonClicked() { GrainExclusiveChoice(m_apGrainAnalogMaskButtons, 4); }

void CGrainPanel::GrainAnalogISOSliderChanged()
{
    GrainAreaUpdate();
    GrainRecalcImage();
}

void CGrainPanel::GrainAnalogSizeSliderChanged()
{
    GrainAreaUpdate();
    GrainRecalcImage();
}

void CGrainPanel::GrainFraktalButtonClicked()
{
    GrainAreaUpdate();
    GrainRecalcImage();
}

void CGrainPanel::GrainFraktalResetButtonClicked()
{
    const bool wasOn = m_pGrainFraktalButton->isChecked();
    GrainFraktalReset();
    GrainAreaUpdate();
    if (wasOn)
        GrainRecalcImage();
}

// The fractal grain has a value of its own, so a click here leaves the natural grain's pattern
// value alone. Both series start at 0.5 and use the same function, so they pass through the same
// numbers.
void CGrainPanel::GrainFraktalRandomButtonClicked()
{
    m_pGrainFraktalRandomValue = GrainNextRandomValue(m_pGrainFraktalRandomValue);
    GrainAreaUpdate();
    GrainRecalcImage();
}

void CGrainPanel::GrainFraktalISOSliderChanged()
{
    GrainAreaUpdate();
    GrainRecalcImage();
}

void CGrainPanel::GrainFraktalIterationSliderChanged()
{
    GrainAreaUpdate();
    GrainRecalcImage();
}

// ------------------------------------------------ the project record and a run

void CGrainPanel::FillSnapshot(SPostProcessingDockState &s) const
{
    // While the panel isn't built, the snapshot keeps the values it came with.
    if (!m_pGrainGroupBox)
        return;
    s.bAnalogGrain = m_pGrainAnalogButton->isChecked();
    const std::array<QPushButton *, 6> shapes{{m_apGrainAnalogFormButtons[0], m_apGrainAnalogFormButtons[1],
                                               m_apGrainAnalogFormButtons[2], m_apGrainAnalogFormButtons[3],
                                               m_apGrainAnalogFormButtons[4], m_apGrainAnalogFormButtons[5]}};
    // The button index is the shape index of the snapshot, so abGrainShape needs at least as many
    // entries as there are shape buttons.
    for (size_t i = 0; i < shapes.size(); ++i)
        s.abGrainShape[i] = shapes[i]->isChecked();
    s.fAnalogISO = m_pGrainAnalogISOSlider->GetValueF();
    s.fAnalogSize = m_pGrainAnalogSizeSlider->GetValueF();
    // The stored value is handed over and no new one is drawn, so repeated runs get the same
    // number until the random button, a reset or a project changes it.
    s.fAnalogRandom = m_pGrainAnalogRandomValue;
    const std::array<QPushButton *, 4> masks{{m_apGrainAnalogMaskButtons[0], m_apGrainAnalogMaskButtons[1],
                                              m_apGrainAnalogMaskButtons[2], m_apGrainAnalogMaskButtons[3]}};
    for (size_t i = 0; i < masks.size(); ++i)
        s.abGrainArea[i] = masks[i]->isChecked();
    s.bFractalGrain = m_pGrainFraktalButton->isChecked();
    s.fFractalISO = m_pGrainFraktalISOSlider->GetValueF();
    s.fFractalQuality = m_pGrainFraktalIterationSlider->GetValueF();
    s.fFractalRandom = m_pGrainFraktalRandomValue;
}

// The panel's side of the record's fields; a member of the panel, so its
// table may name the private controls.
struct CGrainPanel::SProjectFields {
    // The controls and random values, in the order a record is taken back;
    // an ISO slider's centre is a field of its own.
    static const PanelProjectFields::SControlRow<CGrainPanel> kControls[];
};

// Shorthands for this table alone, undefined again below it. They fix the panel type and pass null
// for the last two arguments, which no row here needs.
#define MP_ROW(field, control) MP_PANEL_ROW(CGrainPanel, field, control, nullptr, nullptr)
#define MP_CENTRE(field, slider) MP_PANEL_CENTRE(CGrainPanel, field, slider, nullptr, nullptr)
const PanelProjectFields::SControlRow<CGrainPanel> CGrainPanel::SProjectFields::kControls[] = {
    MP_ROW(aoGrainAnalog[0], m_pGrainAnalogResetButton),
    MP_ROW(aoGrainAnalog[1], m_pGrainAnalogButton),
    MP_ROW(aoGrainAnalog[2], m_pGrainAnalogRandomButton),
    MP_ROW(oGrainAnalogRandom, m_pGrainAnalogRandomValue),
    MP_ROW(aoGrainAnalogForm, m_apGrainAnalogFormButtons),
    MP_CENTRE(oGrainAnalogCenterISO, m_pGrainAnalogISOSlider),
    MP_ROW(oGrainAnalogISO, m_pGrainAnalogISOSlider),
    MP_ROW(oGrainAnalogSize, m_pGrainAnalogSizeSlider),
    MP_ROW(aoGrainAnalogMask, m_apGrainAnalogMaskButtons),
    MP_ROW(aoGrainFraktal[0], m_pGrainFraktalResetButton),
    MP_ROW(aoGrainFraktal[1], m_pGrainFraktalButton),
    MP_ROW(aoGrainFraktal[2], m_pGrainFraktalRandomButton),
    MP_ROW(oGrainFraktalRandom, m_pGrainFraktalRandomValue),
    MP_ROW(oGrainFraktalISO, m_pGrainFraktalISOSlider),
    MP_CENTRE(oGrainFraktalCenterISO, m_pGrainFraktalISOSlider),
    MP_ROW(oGrainFraktalIteration, m_pGrainFraktalIterationSlider),
};
#undef MP_ROW
#undef MP_CENTRE

void CGrainPanel::ToProjectState(SPostProcessingDockProject &r) const
{
    PanelProjectFields::FillRecord(SProjectFields::kControls, *this, r);
}

// The table puts back the controls and random values; the visible and enabled states follow from
// them and are worked out afterwards. No run is requested here.
void CGrainPanel::ApplyProjectState(const SPostProcessingDockProject &r)
{
    PanelProjectFields::ApplyRecord(SProjectFields::kControls, *this, r);
    GrainAreaUpdate();
}
