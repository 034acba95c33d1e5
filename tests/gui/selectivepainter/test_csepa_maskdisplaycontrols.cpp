// The mask display panel: the overlay colour the canvas and the brush
// preview use, the opacity slider and the key that forces the overlay
// hidden or fully opaque for a moment.
#include "sepa_window_fixture.h"
#include "sepa_shortcut_file.h"

#include "cshortcuthelper.h"
#include "selectivepainter/csepa_maskdisplaycontrols.h"
#include "gui_slider.h"

#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QSlider>

namespace {

using P = CSePa_Painter;
using MDC = CSePa_MaskDisplayControls;

// The groove style the kit slider carries.
QString GrooveStyle(GUI::CSlider *slider)
{
    // The kit slider wraps a plain QSlider, which carries the style sheet. Without one the result
    // is an empty string, so a search for a colour in it fails instead of dereferencing null.
    QSlider *inner = slider->findChild<QSlider *>();
    return inner ? inner->styleSheet() : QString();
}

} // namespace

TEST(SePaMaskDisplay, ColourTableAndSliderGroove)
{
    // The groove ends in the mask colour at three quarters of each channel, rounded down: for
    // index 2, 255, 165 and 32 become 191, 123 and 24, which is #bf7b18. Indexes outside 0 to 7,
    // here -1 and 8, fall back to the white of index 0.
    const struct {
        int index;
        QColor colour;
        const char *grooveEnd;
    } cases[] = {{0, QColor(255, 255, 255), "#bfbfbf"},  {1, QColor(255, 32, 32), "#bf1818"},
                 {2, QColor(255, 165, 32), "#bf7b18"},   {3, QColor(224, 224, 32), "#a8a818"},
                 {4, QColor(32, 192, 32), "#189018"},    {5, QColor(48, 224, 224), "#24a8a8"},
                 {6, QColor(64, 64, 255), "#3030bf"},    {7, QColor(192, 32, 192), "#901890"},
                 {-1, QColor(255, 255, 255), "#bfbfbf"}, {8, QColor(255, 255, 255), "#bfbfbf"}};
    for (const auto &c : cases) {
        EXPECT_EQ(MDC::sMaskColor(c.index), c.colour) << c.index;
        EXPECT_EQ(MDC::sOpacitySliderStops(MDC::sMaskColor(c.index)), QString("stop:0 #3f3f3f, stop:1 ") + c.grooveEnd)
            << c.index;
    }
}

TEST(SePaMaskDisplay, ClearGivesYellowAtHalfOpacity)
{
    SSePaWindow f;
    MDC *d = f.window->MaskDisplayControls();
    ASSERT_TRUE(f.Open());
    // Colour and opacity are both moved off their defaults first, so that Clear has something to
    // undo.
    QTest::mouseClick(d->ColorButton(6), Qt::LeftButton);
    d->OnOpacityOverwriteMax();
    f.window->Clear();
    EXPECT_EQ(d->GetMaskColorIndex(), 3);
    EXPECT_EQ(d->GetMaskColor(), QColor(224, 224, 32));
    EXPECT_EQ(f.Masks()->GetMaskColor(), QColor(224, 224, 32)) << "the overlay is drawn in the panel's colour";
    EXPECT_TRUE(d->ColorButton(3)->isChecked());
    EXPECT_FALSE(d->ColorButton(6)->isChecked());
    EXPECT_FLOAT_EQ(d->GetMaskOpacity(), 0.5f);
    // Clear also ends the override, otherwise the opacity would still read 1.0 instead of 0.5.
    EXPECT_FALSE(d->IsOpacityOverwritten());
}

// A colour button recolours the selected mask's overlay at once; the
// current colour pressed again changes and emits nothing.
TEST(SePaMaskDisplay, ColourButtonRecoloursTheOverlay)
{
    SSePaWindow f;
    ASSERT_TRUE(f.Open());
    MDC *d = f.window->MaskDisplayControls();
    f.Choose(2, P::eModeFill);
    // The fill starts at (5, 5) and the checks read pixel (3, 3), so the filled area has to reach
    // that far.
    f.Painter()->BeginFillBlock();
    f.Painter()->Fill(Helper::CPoint(5, 5));
    f.Painter()->EndFillBlock();
    f.Masks()->RefreshSelectedMaskImage();
    // This is a reference to the image held by the mask object, not a copy. The yellow pixel is
    // therefore read into a value of its own before the colour changes.
    const QImage &overlay = f.Masks()->GetSelectedMaskImage();
    ASSERT_FALSE(overlay.isNull());
    // The overlay is the colour scaled by the mask's value.
    const QColor yellow = overlay.pixelColor(3, 3);
    // k is the share of the full colour that the mask's value lets through, taken from the red
    // channel, which is 224 in the default yellow. At k = 0.5 yellow would read 112, 112, 16 and
    // the later red about 128, 16, 16.
    const double k = yellow.red() / 224.0;
    // A pixel close to black would match nearly any colour within the tolerance of 1, so the mask
    // must be clearly visible here.
    ASSERT_GT(k, 0.2);
    EXPECT_NEAR(yellow.green(), 224 * k, 1.0);
    EXPECT_NEAR(yellow.blue(), 32 * k, 1.0);

    // The spy is created after the painting, so it counts only what the button clicks emit.
    QSignalSpy updates(d, &MDC::SigUpdate);
    QTest::mouseClick(d->ColorButton(1), Qt::LeftButton);
    EXPECT_EQ(d->GetMaskColor(), QColor(255, 32, 32));
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.at(0).at(0).toUInt(), 0u);
    // No refresh is called after the click; the new colour must already be in the image.
    const QImage &red = f.Masks()->GetSelectedMaskImage();
    EXPECT_NEAR(red.pixelColor(3, 3).red(), 255 * k, 1.0);
    EXPECT_NEAR(red.pixelColor(3, 3).green(), 32 * k, 1.0);
    EXPECT_NEAR(red.pixelColor(3, 3).blue(), 32 * k, 1.0);
    EXPECT_EQ(red.pixelColor(3, 3).alpha(), yellow.alpha()) << "only the colour changes";
    EXPECT_TRUE(GrooveStyle(d->OpacitySlider()).contains("stop:1 #bf1818"));
    EXPECT_TRUE(d->ColorButton(1)->isChecked());
    EXPECT_FALSE(d->ColorButton(3)->isChecked());

    // The button is already checked, so the count stays at the one update from the first click.
    QTest::mouseClick(d->ColorButton(1), Qt::LeftButton);
    EXPECT_EQ(updates.count(), 1);
    EXPECT_EQ(d->GetMaskColor(), QColor(255, 32, 32));
}

// The slider sets the opacity while it is dragged; Update shows it again
// without the slider's signal; an override disables the slider but keeps
// its value.
TEST(SePaMaskDisplay, OpacitySliderAndOverride)
{
    SSePaWindow f;
    ASSERT_TRUE(f.Open());
    MDC *d = f.window->MaskDisplayControls();
    GUI::CSlider *slider = d->OpacitySlider();
    EXPECT_NEAR(slider->GetValueFloat(), 0.5f, 1e-6f);
    QSignalSpy updates(d, &MDC::SigUpdate);
    QSignalSpy sliderSignals(slider, &GUI::CSlider::SigValueChanged);
    // The slider counts in hundredths, so 80 is an opacity of 0.8. The change reaches the panel as
    // a single update carrying 0.
    slider->SetValue(80, false);
    EXPECT_FLOAT_EQ(d->GetMaskOpacity(), 0.8f);
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.at(0).at(0).toUInt(), 0u);
    // Cleared once here and not again, so the final check covers both Update and all the presses
    // below.
    sliderSignals.clear();
    d->Update(0);
    EXPECT_EQ(sliderSignals.count(), 0);

    // The key's presses, and the opacity and slider state after each.
    const struct {
        // True stands for the key with Shift, which forces 1.0; false is the plain key, which
        // forces 0.0. Pressing the same key again lifts the override and brings back 0.8, while
        // the other key switches straight across: presses 5 to 8 give 0.0, 1.0, 0.0 and then 0.8.
        bool shift;
        float opacity;
        bool overridden;
    } presses[] = {{false, 0.0f, true}, {false, 0.8f, false}, {true, 1.0f, true},  {true, 0.8f, false},
                   {false, 0.0f, true}, {true, 1.0f, true},   {false, 0.0f, true}, {false, 0.8f, false}};
    int n = 0;
    for (const auto &p : presses) {
        ++n;
        // Emptied before each press, so that every press has to emit exactly one update, including
        // those that lift the override.
        updates.clear();
        if (p.shift)
            d->OnOpacityOverwriteMax();
        else
            d->OnOpacityOverwriteMin();
        EXPECT_FLOAT_EQ(d->GetMaskOpacity(), p.opacity) << "press " << n;
        EXPECT_EQ(d->IsOpacityOverwritten(), p.overridden) << "press " << n;
        EXPECT_EQ(updates.count(), 1) << "press " << n;
        // The window passes the update on: the slider follows.
        EXPECT_EQ(slider->IsEnabled(), !p.overridden) << "press " << n;
        // The slider keeps showing the stored 0.8 even while the effective opacity is 0.0 or 1.0.
        EXPECT_NEAR(slider->GetValueFloat(), 0.8f, 1e-6f) << "press " << n;
    }
    EXPECT_EQ(sliderSignals.count(), 0);
}

TEST(SePaMaskDisplay, OpacityKeyWithAndWithoutShift)
{
    SSePaShortcutFile file("[SelectivePainter]\ntoggleMaskOpacity=Qt::Key_Space\n");
    CShortcutHelper helper(file.path);
    SSePaWindow f;
    ASSERT_TRUE(f.Open());
    MDC *d = f.window->MaskDisplayControls();
    f.window->CreateShortcuts(&helper);
    QShortcut *plain = nullptr;
    QShortcut *shift = nullptr;
    // One configured key yields two shortcuts on the panel, told apart by their key sequence: the
    // key itself and the same key with Shift.
    for (QShortcut *s : d->findChildren<QShortcut *>()) {
        if (s->key() == QKeySequence(Qt::Key_Space))
            plain = s;
        else if (s->key() == QKeySequence(Qt::SHIFT | Qt::Key_Space))
            shift = s;
    }
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(shift, nullptr);
    // Both shortcuts are registered under the one configured name.
    EXPECT_EQ(helper.GetNumberOfShortcuts("SelectivePainter", "toggleMaskOpacity"), 2);
    // Emitting the signal directly runs the connected slot without needing keyboard focus. From
    // 0.5, Shift gives 1.0, the plain key switches to 0.0, and the plain key again restores 0.5.
    emit shift->activated();
    EXPECT_FLOAT_EQ(d->GetMaskOpacity(), 1.0f);
    emit plain->activated();
    EXPECT_FLOAT_EQ(d->GetMaskOpacity(), 0.0f);
    emit plain->activated();
    EXPECT_FLOAT_EQ(d->GetMaskOpacity(), 0.5f);

    // Without a configured key the panel gets none.
    SSePaWindow g;
    // The path points into the temporary folder at a file that was not created, so the helper has
    // no key to offer.
    CShortcutHelper empty(file.dir.filePath("missing.ini"));
    g.window->CreateShortcuts(&empty);
    EXPECT_TRUE(g.window->MaskDisplayControls()->findChildren<QShortcut *>().isEmpty());
}
