// The brush panel of the selective painting window: which controls each
// painter mode shows, the edit buttons and Escape, one brush per mask slot,
// the silent refresh, and the configurable keys.
#include "sepa_window_fixture.h"
#include "sepa_shortcut_file.h"

#include "cshortcuthelper.h"
#include "gui_pushbutton.h"
#include "gui_pushbuttonhidecapsule.h"
#include "gui_slider.h"
#include "gui_sliderhidecapsule.h"

#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

#include <map>
#include <set>

namespace {

using P = CSePa_Painter;
using D = CSePa_MaskDescription;
using PC = CSePa_PaintControls;

// Capsule pages: 0 is the blank placeholder, object i is page i + 1.
constexpr int kBlank = 0;
constexpr int kBrushPair = 1; // brush-mode button, or the first slider of a capsule
constexpr int kPickPair = 2;  // pick-mode button, or "Toleranz" in capsule A

// Expected page of each of the six capsules, in the page numbering given above. One value covers
// both mode capsules because they are expected to turn together.
struct SShown {
    int modes;      // page of both mode capsules
    int a, b, c, d; // pages of the slider capsules
};

// Checks the pages first and then derives the expected enabled states from the same numbers, so a
// row in a test table needs no separate list of enabled controls. The checks are non-fatal: one
// call reports every mismatch, labelled with the given text.
void ExpectShown(PC *pc, const SShown &s, const char *what)
{
    SCOPED_TRACE(what);
    EXPECT_EQ(pc->ModeCapsule(0)->currentIndex(), s.modes);
    EXPECT_EQ(pc->ModeCapsule(1)->currentIndex(), s.modes);
    EXPECT_EQ(pc->SliderCapsule(0)->currentIndex(), s.a);
    EXPECT_EQ(pc->SliderCapsule(1)->currentIndex(), s.b);
    EXPECT_EQ(pc->SliderCapsule(2)->currentIndex(), s.c);
    EXPECT_EQ(pc->SliderCapsule(3)->currentIndex(), s.d);
    // Only the shown object of a capsule takes input.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(pc->BrushModeButton(i)->isEnabled(), s.modes == kBrushPair);
        EXPECT_EQ(pc->PickModeButton(i)->isEnabled(), s.modes == kPickPair);
    }
    // Size and tolerance share capsule A, so at most one of them may be enabled. On the blank page
    // both comparisons are false and both sliders must be off.
    EXPECT_EQ(pc->Slider(PC::eSliderSize)->IsEnabled(), s.a == kBrushPair);
    EXPECT_EQ(pc->Slider(PC::eSliderTolerance)->IsEnabled(), s.a == kPickPair);
    EXPECT_EQ(pc->Slider(PC::eSliderOpacity)->IsEnabled(), s.b == kBrushPair);
}

// Returns true when every edit button is enabled. A mixed state, where some are on and some off,
// makes the two flags differ: that records a failure and returns false.
bool EditEnabled(PC *pc)
{
    bool all = true, any = false;
    for (int id = 0; id < PC::kEditButtons; ++id) {
        all = all && pc->EditButton(id)->isEnabled();
        any = any || pc->EditButton(id)->isEnabled();
    }
    EXPECT_EQ(all, any) << "the edit buttons switch together";
    return all;
}

// The slider's own style option (the handle's place depends on its style sheet).
struct SSliderOption : QSlider {
    // The style option initialiser is a protected member of QSlider, so its address can only be
    // taken through a derived class. The resulting pointer still has the type of a QSlider member,
    // which lets it run on a slider that is not an SSliderOption, without a cast.
    static void Of(const QSlider *slider, QStyleOptionSlider *option)
    {
        void (QSlider::*init)(QStyleOptionSlider *) const = &SSliderOption::initStyleOption;
        (slider->*init)(option);
    }
};

// A double click on the handle of a kit slider, as the user resets it.
void DoubleClickHandle(GUI::CSlider *slider)
{
    // The kit slider wraps a plain QSlider, which is the widget that has to receive the mouse
    // event. A failed assertion leaves only this helper; the calling test goes on.
    QSlider *inner = slider->findChild<QSlider *>();
    ASSERT_NE(inner, nullptr);
    QStyleOptionSlider o;
    SSliderOption::Of(inner, &o);
    // The handle moves with the slider's value, so its rectangle is worked out right before the
    // click and not kept between calls.
    const QRect handle = inner->style()->subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderHandle, inner);
    QTest::mouseDClick(inner, Qt::LeftButton, {}, handle.center());
}

} // namespace

TEST(SePaPaintControls, ControlsFollowThePainterMode)
{
    SSePaWindow f;
    ASSERT_TRUE(f.Open());
    PC *pc = f.window->PaintControls();
    // In a draw mode capsule A shows its first object, the size slider; the tolerance slider on
    // its second page belongs to pick mode.
    const SShown draw{kBrushPair, kBrushPair, kBrushPair, kBrushPair, kBrushPair};
    const SShown none{kBlank, kBlank, kBlank, kBlank, kBlank};
    const struct {
        P::EMode mode;
        SShown shown;
    } cases[] = {
        {P::eModeNone, none},
        {P::eModeAdd, draw},
        {P::eModeAddClip, draw},
        {P::eModeSubtract, draw},
        {P::eModeSubtractClip, draw},
        {P::eModeSmooth, draw},
        {P::eModePick, {kPickPair, kPickPair, kBlank, kBlank, kBlank}},
        {P::eModeFill, {kBlank, kBlank, kBrushPair, kBlank, kBlank}},
    };
    // All rows run in one window without a reset, so each refresh must also undo what the previous
    // mode showed. The fill row, for example, has to blank the pick buttons left by the row before
    // it.
    for (const auto &c : cases) {
        const std::string what = "mode " + std::to_string(int(c.mode));
        f.Choose(2, c.mode);
        f.window->Update(0);
        ExpectShown(pc, c.shown, what.c_str());
        EXPECT_TRUE(EditEnabled(pc)) << what;
    }

    // Without a selected mask the edit buttons are off, yet the capsules
    // still follow the painter.
    f.Masks()->OnSelectMask(D());
    // The painter is started directly and not through an edit button, because those buttons are
    // expected to be disabled while no mask is selected.
    f.Painter()->SetActive(P::eModePick, -1);
    f.window->Update(0);
    EXPECT_FALSE(EditEnabled(pc));
    // Index 6 is the pick row of the table above; a row inserted before it would shift this index.
    ExpectShown(pc, cases[6].shown, "pick, no mask");

    // While the centre shows the texture selector nothing is offered.
    f.Choose(2, P::eModeAdd);
    // Opening the selector is expected to stop the painter by itself, which the next check
    // confirms.
    f.window->CentralControls()->OnOpenSelector(0);
    EXPECT_FALSE(f.Painter()->IsActive());
    // The painter is started again behind the open selector. Without this the blank capsules could
    // simply be the result of an idle painter, as in the first row of the table.
    f.Painter()->SetActive(P::eModeAdd, -1);
    f.window->Update(0);
    EXPECT_FALSE(EditEnabled(pc));
    ExpectShown(pc, none, "selector shown");
}

TEST(SePaPaintControls, EditButtonsSetTheToolAndEscapeStopsIt)
{
    SSePaWindow f;
    ASSERT_TRUE(f.Open());
    PC *pc = f.window->PaintControls();
    // A mask has to be selected and the panel refreshed before the clicks: a disabled button
    // ignores the mouse, and without a mask the edit buttons stay off.
    f.Masks()->OnSelectMask(D(D::eTypeStandard, 2u));
    f.window->Update(0);
    QSignalSpy updates(pc, &PC::SigUpdate);
    // Indexed by edit button id, so the rows must stay in the order of the buttons. The flags are
    // the argument the panel's update signal has to carry for that tool.
    const struct {
        P::EMode mode;
        quint32 flags;
    } expected[PC::kEditButtons] = {{P::eModeAdd, 4},          {P::eModeAddClip, 4}, {P::eModeSubtract, 4},
                                    {P::eModeSubtractClip, 4}, {P::eModeSmooth, 4},  {P::eModePick, 8},
                                    {P::eModeFill, 0}};
    // The tool is not switched off between passes. Each click therefore goes straight from one
    // tool to the next, and the inner loop proves that the previous button was released.
    for (int id = 0; id < PC::kEditButtons; ++id) {
        updates.clear();
        QTest::mouseClick(pc->EditButton(id), Qt::LeftButton);
        EXPECT_EQ(f.Painter()->GetMode(), expected[id].mode) << id;
        ASSERT_EQ(updates.count(), 1) << id;
        EXPECT_EQ(updates.at(0).at(0).toUInt(), expected[id].flags) << id;
        EXPECT_TRUE(pc->IsEscapeEnabled()) << id;
        for (int other = 0; other < PC::kEditButtons; ++other)
            EXPECT_EQ(pc->EditButton(other)->isChecked(), other == id) << id << " " << other;
    }

    // The active button clicked again switches the tool off.
    updates.clear();
    // Button 6 is still active from the last pass of the loop, so this is its second click.
    QTest::mouseClick(pc->EditButton(6), Qt::LeftButton);
    EXPECT_EQ(f.Painter()->GetMode(), P::eModeNone);
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.at(0).at(0).toUInt(), 0u);
    EXPECT_FALSE(pc->IsEscapeEnabled());
    EXPECT_FALSE(pc->EditButton(6)->isChecked());

    // Escape while painting: every button unchecked, the painter off.
    QTest::mouseClick(pc->EditButton(1), Qt::LeftButton);
    ASSERT_TRUE(pc->IsEscapeEnabled());
    QShortcut *escape = nullptr;
    for (QShortcut *s : pc->findChildren<QShortcut *>())
        if (s->key() == QKeySequence(Qt::Key_Escape))
            escape = s;
    ASSERT_NE(escape, nullptr);
    // The signal is emitted directly instead of sending a key press, so the result does not depend
    // on window focus. What is tested is the action connected to the shortcut.
    emit escape->activated();
    EXPECT_EQ(f.Painter()->GetMode(), P::eModeNone);
    EXPECT_FALSE(pc->IsEscapeEnabled());
    for (int id = 0; id < PC::kEditButtons; ++id)
        EXPECT_FALSE(pc->EditButton(id)->isChecked()) << id;
}

// A start is accepted only when lock and index agree: locked with an index (3 here), or unlocked
// with -1. The two crossed combinations must be refused without leaving a tool, Escape or the lock
// switched on.
TEST(SePaPaintControls, StartingThePainterNeedsAConsistentLockAndIndex)
{
    SSePaWindow f;
    ASSERT_TRUE(f.Open());
    PC *pc = f.window->PaintControls();
    f.Masks()->OnSelectMask(D(D::eTypeStandard, 2u));
    const struct {
        bool lock;
        int index;
        bool switched;
    } cases[] = {{false, -1, true}, {true, 3, true}, {true, -1, false}, {false, 3, false}};
    for (const auto &c : cases) {
        // Stops the painter so that a refused start shows up as no mode and not as the mode of the
        // previous case. The third case follows a locked start, so its checks also prove that
        // neither the lock nor Escape survives from there.
        f.Painter()->SetActive(P::eModeNone, -1);
        pc->SetPainterActive(P::eModeAdd, c.index, c.lock);
        EXPECT_EQ(f.Painter()->GetMode(), c.switched ? P::eModeAdd : P::eModeNone) << c.lock << c.index;
        EXPECT_EQ(pc->IsEscapeEnabled(), c.switched) << c.lock << c.index;
        EXPECT_EQ(pc->IsLocked(), c.switched && c.lock) << c.lock << c.index;
        f.window->Update(0);
        // A painter started from outside keeps the edit buttons off.
        EXPECT_EQ(EditEnabled(pc), !(c.switched && c.lock)) << c.lock << c.index;
    }
    // The last case was refused, so this stop reaches an idle painter and must leave it idle and
    // unlocked.
    pc->OnStopPainting();
    EXPECT_FALSE(pc->IsLocked());
    EXPECT_EQ(f.Painter()->GetMode(), P::eModeNone);
}

// Each mask slot keeps its own brush; showing another slot's brush emits
// nothing, so a refresh never starts another refresh or a recalculation.
TEST(SePaPaintControls, EverySlotKeepsItsBrushAndUpdateIsSilent)
{
    SSePaWindow f;
    ASSERT_TRUE(f.Open());
    PC *pc = f.window->PaintControls();
    const D composite(D::eTypeComposite, 0u), standard(D::eTypeStandard, 2u);
    GUI::CSlider *size = pc->Slider(PC::eSliderSize);

    f.Masks()->OnSelectMask(composite);
    f.Painter()->SetActive(P::eModeAdd, -1);
    f.window->Update(0);
    EXPECT_FLOAT_EQ(size->GetValueFloat(), 1.0f) << "a Composite brush starts at full size";
    QSignalSpy updates(pc, &PC::SigUpdate);
    size->SetValue(21, false); // as the user sets it
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.at(0).at(0).toUInt(), 36u);
    // The size slider runs from 1 to 100, so position 21 is stored as (21 - 1) / (100 - 1) =
    // 20/99, about 0.202.
    EXPECT_FLOAT_EQ(pc->GetPaintParam(composite).User().m_fBrushSizeRel, 20.0f / 99.0f);
    const float standardSize = 50.0f / 99.0f - 0.01f; // the starting 50 %
    EXPECT_FLOAT_EQ(pc->GetPaintParam(standard).User().m_fBrushSizeRel, standardSize) << "another slot untouched";

    // A Standard slot with its own settings, then the refresh on selection.
    CSePa_PaintParam &own = pc->GetPaintParam(standard);
    // The values are written into the panel's own record through the reference, past the sliders,
    // and differ from each other. A slider refreshed from the wrong field would therefore be
    // noticed.
    own.SetOpacityRel(0.3f);
    own.SetEdgeDetectRel(0.7f);
    own.SetSoftnessRel(0.1f);
    own.SetToleranceRel(0.9f);
    own.SetRayCastEnabled(true);
    own.SetPickLuminanceEnabled(true);
    // A QSignalSpy is a QObject and cannot be copied or moved, so the vector holds pointers to the
    // spies.
    std::vector<std::unique_ptr<QSignalSpy>> sliderSpies;
    // The spies are attached before the selection changes, so a signal sent by the selection
    // itself counts as well as one sent by the refresh.
    for (int s = 0; s < PC::eSliderCount; ++s)
        sliderSpies.push_back(std::make_unique<QSignalSpy>(pc->Slider(PC::ESlider(s)), &GUI::CSlider::SigValueChanged));
    QSignalSpy windowUpdates(f.Masks(), &CSePa_MaskContainer::SigUpdate);
    updates.clear();
    f.Masks()->OnSelectMask(standard);
    f.window->Update(16);
    for (int s = 0; s < PC::eSliderCount; ++s)
        EXPECT_EQ(sliderSpies[std::size_t(s)]->count(), 0) << "slider " << s;
    EXPECT_EQ(updates.count(), 0);
    // The size slider has 99 steps of about 0.0101, and 0.011 allows for one of them. The other
    // sliders have steps of 0.01, so 0.006 accepts little more than the rounding to the nearest
    // position.
    EXPECT_NEAR(size->GetValueFloat(), standardSize, 0.011f);
    EXPECT_NEAR(pc->Slider(PC::eSliderOpacity)->GetValueFloat(), 0.3f, 0.006f);
    EXPECT_NEAR(pc->Slider(PC::eSliderEdgeDetect)->GetValueFloat(), 0.7f, 0.006f);
    EXPECT_NEAR(pc->Slider(PC::eSliderSoftness)->GetValueFloat(), 0.1f, 0.006f);
    EXPECT_NEAR(pc->Slider(PC::eSliderTolerance)->GetValueFloat(), 0.9f, 0.006f);
    EXPECT_TRUE(pc->BrushModeButton(1)->isChecked());
    EXPECT_FALSE(pc->BrushModeButton(0)->isChecked());
    EXPECT_TRUE(pc->PickModeButton(1)->isChecked());
    // The refresh wrote nothing back into the record.
    EXPECT_FLOAT_EQ(own.User().m_fOpacityRel, 0.3f);
    // The exact comparison is what reveals a write-back. The record holds about 0.49505, while
    // slider position 50 would be stored as 49/99, about 0.49495.
    EXPECT_FLOAT_EQ(own.User().m_fBrushSizeRel, standardSize);

    // Going back shows that the Composite slot kept the size set earlier, and that its two method
    // flags were not taken over from the Standard slot.
    f.Masks()->OnSelectMask(composite);
    f.window->Update(16);
    EXPECT_NEAR(size->GetValueFloat(), 20.0f / 99.0f, 0.011f);
    EXPECT_TRUE(pc->BrushModeButton(0)->isChecked());
    EXPECT_TRUE(pc->PickModeButton(0)->isChecked());
    EXPECT_EQ(updates.count(), 0);
}

// Double-clicking a slider gives back the selected slot's own starting value.
TEST(SePaPaintControls, SliderResetGoesToTheSlotsStartingValue)
{
    SSePaWindow f;
    ASSERT_TRUE(f.Open());
    PC *pc = f.window->PaintControls();
    GUI::CSlider *size = pc->Slider(PC::eSliderSize);
    // One slot of each type, because their starting sizes differ: full size for Composite, about
    // 0.495 for Standard. A reset to one common default would fail one of the rows.
    const struct {
        CSePa_MaskDescription mask;
        float start;
    } cases[] = {{D(D::eTypeComposite, 1u), 1.0f}, {D(D::eTypeStandard, 3u), 50.0f / 99.0f - 0.01f}};
    for (const auto &c : cases) {
        f.Masks()->OnSelectMask(c.mask);
        f.Painter()->SetActive(P::eModeAdd, -1);
        f.window->Update(16);
        // Position 31 is stored as 30/99, about 0.303, which is far enough from both starting
        // values that a reset doing nothing cannot pass.
        size->SetValue(31, false);
        f.window->Update(0);
        DoubleClickHandle(size);
        // The record is checked and not the slider, so the reset must also have reached the brush.
        // The tolerance allows for one slider step, since a position cannot hold every starting
        // value exactly.
        EXPECT_NEAR(pc->GetPaintParam(c.mask).User().m_fBrushSizeRel, c.start, 0.011f) << c.start;
    }
}

// Every slider writes its own value of the selected brush, over the whole
// range, and asks for the brush preview to be redone.
TEST(SePaPaintControls, SlidersWriteTheirValueOfTheSelectedBrush)
{
    SSePaWindow f;
    ASSERT_TRUE(f.Open());
    PC *pc = f.window->PaintControls();
    f.Choose(4, P::eModeAdd);
    f.window->Update(0);
    const struct {
        PC::ESlider slider;
        // A pointer to the record's field lets a single loop check that each slider writes its own
        // value.
        float CSePa_PaintParam::SUserParam::*value;
        int minimum;
    } cases[] = {{PC::eSliderSize, &CSePa_PaintParam::SUserParam::m_fBrushSizeRel, 1},
                 {PC::eSliderTolerance, &CSePa_PaintParam::SUserParam::m_fToleranceRel, 0},
                 {PC::eSliderOpacity, &CSePa_PaintParam::SUserParam::m_fOpacityRel, 0},
                 {PC::eSliderEdgeDetect, &CSePa_PaintParam::SUserParam::m_fEdgeDetectRel, 0},
                 {PC::eSliderSoftness, &CSePa_PaintParam::SUserParam::m_fSoftnessRel, 0}};
    QSignalSpy updates(pc, &PC::SigUpdate);
    for (const auto &c : cases) {
        GUI::CSlider *slider = pc->Slider(c.slider);
        // Both ends of the range and a point between them. Neighbouring values differ, so each
        // later call is a real change and has to produce its update.
        for (int v : {c.minimum, 100, 40}) {
            updates.clear();
            slider->SetValue(v, false);
            // The position is scaled over the slider's own range, so the minimum gives 0 and 100
            // gives 1. Position 40 gives 39/99, about 0.394, for the size but 0.4 for the sliders
            // that start at 0.
            EXPECT_FLOAT_EQ(f.Brush().User().*c.value, float(v - c.minimum) / float(100 - c.minimum))
                << c.slider << " at " << v;
            ASSERT_EQ(updates.count(), 1);
            EXPECT_EQ(updates.at(0).at(0).toUInt(), 36u);
        }
    }
    // The size in the parameter block must have followed the slider and agree with the size the
    // brush itself reports.
    EXPECT_EQ(f.Brush().GetParam().iBrushSize, f.Brush().GetBrushSize());
}

TEST(SePaPaintControls, ModeButtonsSetTheBrushAndPickMethod)
{
    SSePaWindow f;
    ASSERT_TRUE(f.Open());
    PC *pc = f.window->PaintControls();
    QSignalSpy updates(pc, &PC::SigUpdate);

    f.Choose(2, P::eModeAdd);
    f.window->Update(0);
    // The second button comes first, then the first one again, so that both directions of the
    // switch are exercised. Each click has to send one update, which makes the two counted below.
    QTest::mouseClick(pc->BrushModeButton(1), Qt::LeftButton);
    EXPECT_TRUE(f.Brush().User().m_bRayCastEnabled);
    EXPECT_EQ(f.Brush().GetParam().iBrushMethod, 1);
    QTest::mouseClick(pc->BrushModeButton(0), Qt::LeftButton);
    EXPECT_FALSE(f.Brush().User().m_bRayCastEnabled);
    ASSERT_EQ(updates.count(), 2);
    EXPECT_EQ(updates.at(1).at(0).toUInt(), 4u);

    updates.clear();
    // The pick buttons are enabled only while their capsule page is shown, so the mode has to
    // change and the panel be refreshed before the click.
    f.Painter()->SetActive(P::eModePick, -1);
    f.window->Update(0);
    QTest::mouseClick(pc->PickModeButton(1), Qt::LeftButton);
    EXPECT_TRUE(f.Brush().User().m_bPickLuminanceEnabled);
    EXPECT_EQ(f.Brush().GetParam().iPickMethod, 2);
    ASSERT_EQ(updates.count(), 1);
    // Changing the pick method is still announced, but with no flag set, unlike the brush method
    // above, which sends 4.
    EXPECT_EQ(updates.at(0).at(0).toUInt(), 0u);
    // The two pairs are exclusive.
    EXPECT_TRUE(pc->PickModeButton(1)->isChecked());
    EXPECT_FALSE(pc->PickModeButton(0)->isChecked());
}

// The panel's configurable keys: their names, and what each does.
TEST(SePaPaintControls, ShortcutsCarryTheirNamesAndActions)
{
    const char *const names[] = {
        "paintModeAdd",        "paintModeAddClip",   "paintModeSubtract", "paintModeSubtractClip",
        "paintModeSmooth",     "paintModePick",      "paintModeFill",     "brushModeFill",
        "brushModeRaycast",    "brushSizeMinusA",    "brushSizePlusA",    "brushSizeMinusB",
        "brushSizePlusB",      "brushOpacityMinus",  "brushOpacityPlus",  "brushEdgeDetectMinus",
        "brushEdgeDetectPlus", "brushSoftnessMinus", "brushSoftnessPlus"};
    // Each name its own key: Ctrl+Shift+F1 ... in the order above.
    QString ini = "[SelectivePainter]\n";
    // Keyed by std::string so that a name is looked up by its text and not by the address of the
    // literal.
    std::map<std::string, QKeySequence> keys;
    int n = 0;
    for (const char *name : names) {
        const QString key = QString("Ctrl+Shift+F%1").arg(++n);
        ini += QString("%1=%2\n").arg(name, key);
        keys[name] = QKeySequence(key);
    }
    // A name the panel does not know must not become a shortcut there; an extra one would raise
    // the count below from 20 to 21.
    ini += "unknownName=Ctrl+K\n";
    SSePaShortcutFile file(ini.toUtf8());
    CShortcutHelper helper(file.path);

    SSePaWindow f;
    ASSERT_TRUE(f.Open());
    PC *pc = f.window->PaintControls();
    f.window->CreateShortcuts(&helper);
    for (const char *name : names)
        EXPECT_EQ(helper.GetNumberOfShortcuts("SelectivePainter", name), 1) << name;
    std::map<QKeySequence, QShortcut *> byKey;
    for (QShortcut *s : pc->findChildren<QShortcut *>())
        byKey[s->key()] = s;
    EXPECT_EQ(byKey.size(), std::size(names) + 1) << "the configured keys and Escape";
    // Runs the action of a configured key. A key without a shortcut yields a null entry and a
    // failure, which leaves only this lambda. Emitting the signal bypasses Qt's own focus and
    // enabled checks, so wherever a key must do nothing, the connected action has to refuse it.
    auto press = [&](const char *name) {
        QShortcut *s = byKey[keys[name]];
        ASSERT_NE(s, nullptr) << name;
        emit s->activated();
    };

    f.Masks()->OnSelectMask(D(D::eTypeStandard, 2u));
    f.window->Update(0);
    const struct {
        const char *name;
        P::EMode mode;
    } tools[] = {{"paintModeAdd", P::eModeAdd},           {"paintModeAddClip", P::eModeAddClip},
                 {"paintModeSubtract", P::eModeSubtract}, {"paintModeSubtractClip", P::eModeSubtractClip},
                 {"paintModeSmooth", P::eModeSmooth},     {"paintModePick", P::eModePick},
                 {"paintModeFill", P::eModeFill}};
    for (const auto &t : tools) {
        press(t.name);
        EXPECT_EQ(f.Painter()->GetMode(), t.mode) << t.name;
    }

    // The loop above ends in fill mode, where the brush method buttons are hidden. A draw mode
    // brings them back, and with them the size, opacity, edge and softness sliders stepped below.
    f.Painter()->SetActive(P::eModeAdd, -1);
    f.window->Update(0);
    press("brushModeRaycast");
    EXPECT_TRUE(f.Brush().User().m_bRayCastEnabled);
    press("brushModeFill");
    EXPECT_FALSE(f.Brush().User().m_bRayCastEnabled);

    // Steps of 5 on the 0..100 sliders; both size keys step the size.
    const struct {
        const char *minus;
        const char *plus;
        PC::ESlider slider;
    } steps[] = {{"brushSizeMinusA", "brushSizePlusA", PC::eSliderSize},
                 {"brushSizeMinusB", "brushSizePlusB", PC::eSliderSize},
                 {"brushOpacityMinus", "brushOpacityPlus", PC::eSliderOpacity},
                 {"brushEdgeDetectMinus", "brushEdgeDetectPlus", PC::eSliderEdgeDetect},
                 {"brushSoftnessMinus", "brushSoftnessPlus", PC::eSliderSoftness}};
    for (const auto &s : steps) {
        GUI::CSlider *slider = pc->Slider(s.slider);
        // Every row starts from the middle again: the first two rows share the size slider, and a
        // row ends below its starting position.
        slider->SetValue(50, true);
        const float before = slider->GetValueFloat();
        press(s.plus);
        const float up = slider->GetValueFloat();
        EXPECT_GT(up, before) << s.plus;
        // One step down would only return to the start, so a second one is needed to get below it:
        // 50, 55, 50, 45. For the opacity that is 0.5, 0.55, 0.5, 0.45.
        press(s.minus);
        press(s.minus);
        EXPECT_LT(slider->GetValueFloat(), before) << s.minus;
        // The step reached the brush record through the slider's signal.
        const CSePa_PaintParam::SUserParam &u = f.Brush().User();
        const float stored = s.slider == PC::eSliderSize         ? u.m_fBrushSizeRel
                             : s.slider == PC::eSliderOpacity    ? u.m_fOpacityRel
                             : s.slider == PC::eSliderEdgeDetect ? u.m_fEdgeDetectRel
                                                                 : u.m_fSoftnessRel;
        EXPECT_FLOAT_EQ(stored, slider->GetValueFloat()) << s.minus;
    }

    // In pick mode the size slider is hidden, and a hidden slider does not step.
    f.Painter()->SetActive(P::eModePick, -1);
    f.window->Update(0);
    const float hiddenSize = f.Brush().User().m_fBrushSizeRel;
    // Capsule A now shows the tolerance slider. Both pairs of size keys are tried, as each has its
    // own shortcut for the same slider.
    press("brushSizeMinusA");
    press("brushSizeMinusB");
    EXPECT_FLOAT_EQ(f.Brush().User().m_fBrushSizeRel, hiddenSize);

    // A disabled edit button ignores its key.
    f.Painter()->SetActive(P::eModeNone, -1);
    f.Masks()->OnSelectMask(D());
    // The refresh is what disables the edit buttons after the mask has been deselected, so it has
    // to come before the key.
    f.window->Update(0);
    press("paintModeAdd");
    EXPECT_EQ(f.Painter()->GetMode(), P::eModeNone);
}

// The program's shortcut file gives every key of the panel a sequence.
TEST(SePaPaintControls, ShippedShortcutFileNamesEveryKey)
{
    CShortcutHelper helper(CShortcutHelper::DefaultFilePath());
    SSePaWindow f;
    f.window->CreateShortcuts(&helper);
    // The set keeps equal sequences once, so two keys of the panel sharing a sequence would bring
    // the count below 20. The window is not opened here: the shortcuts are created without it.
    std::set<QKeySequence> keys;
    for (QShortcut *s : f.window->PaintControls()->findChildren<QShortcut *>())
        keys.insert(s->key());
    EXPECT_EQ(keys.size(), 20u) << "19 distinct configured keys and Escape";
}
