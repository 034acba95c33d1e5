// The Composite and Texture pages of the mask panel: loading the composite
// picture (and what a failed load leaves), flipping it, which controls a
// page offers, and that each slider writes the value it names.
#include "sepa_window_fixture.h"

#include "selectivepainter/csepa_compositecontrols.h"
#include "selectivepainter/csepa_imagecontainer.h"
#include "selectivepainter/csepa_texturecontrols.h"
#include "gui_pushbutton.h"
#include "gui_slider.h"
#include "mainwindow/tavmainwindow.h"

#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <vector>

namespace {

using D = CSePa_MaskDescription;
using P = SSePa_MaskParam;

// Fixture for both pages: a window on a 64 by 48 picture with the Composite mask of slot 1
// selected. Tests call a page's slots directly and read the outcome from the window's mask
// parameters, its image buffers and the recorded updates.
struct PanelTest : testing::Test {
    std::unique_ptr<TavMainWindow> main;
    std::unique_ptr<SSePaWindow> f;
    std::unique_ptr<CSePa_CompositeControls> composite;
    std::unique_ptr<CSePa_TextureControls> texture;
    QTemporaryDir dir;
    // Read at the moment the dialog is asked for, so a test can change it between two loads. An
    // empty string plays the cancelled dialog.
    QString answer; // what the open dialog answers
    // Arguments of SigUpdate from both pages in the order they came. Tests compare the whole list,
    // so a surplus update fails as well as a missing one.
    QList<quint32> updates;

    void SetUp() override
    {
        main = std::make_unique<TavMainWindow>(-1, QString(), "Linux");
        TavMainWindow::s_OpenFileName = [this](QWidget *, const QString &, const QString &, const QString &) {
            return answer;
        };
        f = std::make_unique<SSePaWindow>(64, 48);
        // A fatal failure here skips the test body but still runs TearDown, which copes because
        // resetting an empty unique_ptr does nothing.
        ASSERT_TRUE(f->Open());
        composite = std::make_unique<CSePa_CompositeControls>(f->window.get(), nullptr);
        texture = std::make_unique<CSePa_TextureControls>(f->window.get(), nullptr);
        // The casts give the braced list one element type; the two page classes alone would not
        // let it be deduced. The lambda writes to updates, so the pages have to be gone before
        // that list is.
        for (CSePa_LayerControls *page :
             {static_cast<CSePa_LayerControls *>(composite.get()), static_cast<CSePa_LayerControls *>(texture.get())})
            QObject::connect(page, &CSePa_LayerControls::SigUpdate, [this](quint32 u) { updates << u; });
        // Param() follows the selection, so the type is checked at once: with another mask
        // selected, the later checks would read that mask's values.
        f->Masks()->OnSelectMask(D(D::eTypeComposite, 1u));
        ASSERT_EQ(f->Masks()->GetSelectedMask().Type(), D::eTypeComposite);
    }
    void TearDown() override
    {
        // The hook is static and its lambda holds this fixture's address, so it must be cleared
        // before the fixture goes; a later call would otherwise reach a dead object.
        TavMainWindow::s_OpenFileName = nullptr;
        // The pages were built on a raw pointer to the window, so they are destroyed before f
        // releases it.
        composite.reset();
        texture.reset();
        f.reset();
        main.reset();
    }

    // Returns the live parameters, not a copy: writing through it changes the mask itself, and
    // after another OnSelectMask it refers to a different mask.
    P &Param() const { return f->Masks()->GetSelectedMaskParam(); }
    // The default slot 1 matches the Composite mask that SetUp selects.
    CSePa_ImageBuffer *Image(unsigned slot = 1) const
    {
        return f->window->ImageContainer()->AccessCompositeImageBuffer(slot);
    }
    // Copies the values out, so a snapshot stays as it was when a later load or flip rewrites the
    // buffer. The count is in values, three to a pixel.
    std::vector<unsigned short> Pixels(unsigned slot = 1) const
    {
        const CSePa_ImageBuffer *b = Image(slot);
        return std::vector<unsigned short>(b->GetData(), b->GetData() + b->PixelValues());
    }
    // A picture whose four quadrants differ, so every flip shows.
    QString WritePicture(const QString &name, int w, int h)
    {
        QImage image(w, h, QImage::Format_RGB32);
        // For 200 by 90, red is 230 for x below 100 and 20 from there on, and green is 200 for y
        // below 45 and 40 beneath. Red therefore shows a horizontal flip and green a vertical one.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                image.setPixel(x, y, qRgb(x < w / 2 ? 230 : 20, y < h / 2 ? 200 : 40, 90));
        const QString path = dir.filePath(name);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns one.
        EXPECT_TRUE(image.save(path));
        return path;
    }
    // Neither a load nor a direct write to Param() is followed by this in the fixture, so tests
    // call it before they look at control states. The parameters are gathered first, then the
    // controls are set from them.
    void Refresh(bool enabled = true)
    {
        composite->UpdateImageParam();
        composite->UpdateControls(enabled);
        texture->UpdateTextureParam();
        texture->UpdateControls(enabled);
    }
};

TEST_F(PanelTest, ALoadedPictureFillsTheSlotAndKeepsItsFileSize)
{
    const QString path = WritePicture("big.png", 200, 90);
    answer = path;
    composite->COM_OnImageClicked();
    // The whole load is announced by a single update.
    EXPECT_EQ(updates, QList<quint32>{0x11});
    EXPECT_EQ(Param().strCOM_ImagePath, path);
    // The size of the file, not that of the slot the picture was rescaled into.
    EXPECT_EQ(Param().iCOM_OriginalWidth, 200);
    EXPECT_EQ(Param().iCOM_OriginalHeight, 90);
    EXPECT_TRUE(Image()->Param().bOccupied);
    // Rescaled to the slot's size: red on the left, green on top.
    const CSePa_ImageBuffer *b = Image();
    const unsigned short *px = b->GetData();
    const int w = b->GetWidth(), h = b->GetHeight();
    // The bounds leave room for rescaling. Widened from 8 to 16 bits by 257, red 230 is 59110 and
    // red 20 is 5140; green 200 is 51400 and green 40 is 10280.
    EXPECT_GT(px[0], 50000);                                // top left red
    EXPECT_LT(px[3 * (w - 1)], 15000);                      // top right not red
    EXPECT_GT(px[1], 40000);                                // top green
    // The last row starts after w * (h - 1) pixels of three values each, and the 1 picks green.
    // The cast makes the product a size_t before it can overflow an int.
    EXPECT_LT(px[3 * std::size_t(w) * (h - 1) + 1], 20000); // bottom not green
    EXPECT_TRUE(f->boxes.isEmpty());

    Refresh();
    EXPECT_EQ(composite->Chooser()->ShownKind(), CSePa_Thumbnail::eKindImage);
    EXPECT_TRUE(composite->Slider(CSePa_CompositeControls::eZoom)->isEnabled());
    EXPECT_TRUE(composite->FlipXButton()->isEnabled());
    EXPECT_TRUE(composite->TilingButton()->isEnabled());
    EXPECT_FALSE(composite->DefaultsButton()->isEnabled()); // all values at their defaults
}

TEST_F(PanelTest, AFailedLoadIsReportedAndLeavesPathPictureAndControlsAsTheyWere)
{
    // The file exists and is named like a picture, so the load fails on its contents and not on a
    // missing path.
    QFile junk(dir.filePath("broken.png"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("this is no picture");
    // Closing flushes the text to disk before the loader opens the file.
    junk.close();
    const std::vector<unsigned short> before = Pixels();

    answer = junk.fileName();
    composite->COM_OnImageClicked();
    ASSERT_EQ(f->boxes.size(), 1);
    EXPECT_TRUE(f->boxes.at(0).contains("broken.png")) << f->boxes.at(0).toStdString();
    EXPECT_TRUE(updates.isEmpty());
    EXPECT_TRUE(Param().strCOM_ImagePath.isEmpty());
    EXPECT_EQ(Param().iCOM_OriginalWidth, 0);
    EXPECT_FALSE(Image()->Param().bOccupied);
    EXPECT_EQ(Pixels(), before);
    Refresh();
    // The chooser stays usable after the failure, so another picture can be picked, while the
    // controls that shape a picture stay off.
    EXPECT_TRUE(composite->Chooser()->isEnabled());
    EXPECT_EQ(composite->Chooser()->ShownKind(), CSePa_Thumbnail::eKindCheckerboard);
    EXPECT_FALSE(composite->Slider(CSePa_CompositeControls::eZoom)->isEnabled());
    EXPECT_FALSE(composite->FlipYButton()->isEnabled());

    // After a good picture, a failed one keeps the good one and its path.
    const QString good = WritePicture("good.png", 40, 30);
    answer = good;
    ASSERT_TRUE(composite->LoadImage());
    const std::vector<unsigned short> loaded = Pixels();
    answer = junk.fileName();
    EXPECT_FALSE(composite->LoadImage());
    // One box for each failed load: the good load in between added none.
    EXPECT_EQ(f->boxes.size(), 2);
    EXPECT_EQ(Param().strCOM_ImagePath, good);
    EXPECT_EQ(Param().iCOM_OriginalWidth, 40);
    EXPECT_EQ(Pixels(), loaded);

    // A cancelled dialog does nothing and says nothing.
    answer.clear();
    // A cancelled dialog returns false just as a failed load does; the box count staying at 2 is
    // what tells them apart.
    EXPECT_FALSE(composite->LoadImage());
    EXPECT_EQ(f->boxes.size(), 2);
    EXPECT_EQ(Param().strCOM_ImagePath, good);
}

TEST_F(PanelTest, LoadingNeedsASelectedCompositeMask)
{
    answer = WritePicture("p.png", 20, 20);
    // The dialog has a good picture ready, so the refusal can come only from the selected mask's
    // type. It is a silent one, without a box.
    f->Masks()->OnSelectMask(D(D::eTypeStandard, 2u));
    EXPECT_FALSE(composite->LoadImage());
    EXPECT_FALSE(Image()->Param().bOccupied);
    EXPECT_TRUE(f->boxes.isEmpty());
}

TEST_F(PanelTest, FlippingTwiceInOneDirectionRestoresThePicture)
{
    answer = WritePicture("q.png", 60, 40);
    ASSERT_TRUE(composite->LoadImage());
    const std::vector<unsigned short> original = Pixels();
    // Slot 0 is not selected; its snapshot shows at the end whether a flip reached beyond slot 1.
    const std::vector<unsigned short> other = Pixels(0);
    const int w = Image()->GetWidth(), h = Image()->GetHeight();
    // Rows follow each other without padding, three values to a pixel. In a buffer 64 wide, pixel
    // (2, 1), channel 1 is value (64 + 2) * 3 + 1 = 199.
    auto at = [w](const std::vector<unsigned short> &v, int x, int y, int c) {
        return v[(std::size_t(y) * w + x) * 3 + c];
    };

    composite->COM_OnImageFlipX();
    std::vector<unsigned short> once = Pixels();
    for (int c = 0; c < 3; ++c) {
        // Column 0 must hold what column w - 1 held in the same row. Checking the top and the
        // bottom row shows that rows were not exchanged too.
        EXPECT_EQ(at(once, 0, 0, c), at(original, w - 1, 0, c));
        EXPECT_EQ(at(once, w - 1, h - 1, c), at(original, 0, h - 1, c));
    }
    // Without this, a flip that does nothing would pass the restore check below.
    EXPECT_NE(once, original);
    composite->COM_OnImageFlipX();
    EXPECT_EQ(Pixels(), original);

    composite->COM_OnImageFlipY();
    once = Pixels();
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(at(once, 3, 0, c), at(original, 3, h - 1, c));
    composite->COM_OnImageFlipY();
    EXPECT_EQ(Pixels(), original);
    // Only the selected slot turns.
    EXPECT_EQ(Pixels(0), other);
    // Four entries for four flips. LoadImage() called directly adds none, unlike the click slot,
    // which announced its load.
    EXPECT_EQ(updates, (QList<quint32>{0x11, 0x11, 0x11, 0x11}));
}

TEST_F(PanelTest, WithoutAPictureOnlyTheChooserIsUsable)
{
    Refresh();
    EXPECT_TRUE(composite->Chooser()->isEnabled());
    // Runs up to the enum's end marker, so a slider added before it is covered as well.
    for (int s = 0; s < CSePa_CompositeControls::eSliders; ++s)
        EXPECT_FALSE(composite->Slider(CSePa_CompositeControls::ESlider(s))->isEnabled()) << s;
    for (QWidget *w :
         {static_cast<QWidget *>(composite->TilingButton()), static_cast<QWidget *>(composite->AutoAspectButton()),
          static_cast<QWidget *>(composite->FlipXButton()), static_cast<QWidget *>(composite->FlipYButton()),
          static_cast<QWidget *>(composite->DefaultsButton())})
        EXPECT_FALSE(w->isEnabled());
    // A panel switched off leaves even the chooser off.
    Refresh(false);
    EXPECT_FALSE(composite->Chooser()->isEnabled());
}

TEST_F(PanelTest, AutoAspectSwitchesTheAspectSliderOffButKeepsItsValue)
{
    answer = WritePicture("a.png", 30, 30);
    ASSERT_TRUE(composite->LoadImage());
    // Written past the slider, straight into the mask. It differs from the default, which turns
    // the Defaults button on and lets a kept value be told from a reset one.
    Param().fCOM_AspectRel = 0.7f;
    Refresh();
    EXPECT_TRUE(composite->Slider(CSePa_CompositeControls::eAspect)->isEnabled());
    EXPECT_TRUE(composite->DefaultsButton()->isEnabled());
    composite->AutoAspectButton()->click();
    EXPECT_TRUE(Param().bCOM_AutoAspect);
    Refresh();
    EXPECT_FALSE(composite->Slider(CSePa_CompositeControls::eAspect)->isEnabled());
    EXPECT_FLOAT_EQ(Param().fCOM_AspectRel, 0.7f);

    // Defaults put the values back and keep the switches and the picture.
    composite->TilingButton()->click();
    // Tiling was switched on just before, so there are two switches that the defaults must leave
    // alone.
    composite->DefaultsButton()->click();
    EXPECT_FLOAT_EQ(Param().fCOM_AspectRel, P::sfCOM_DefaultAspectRel());
    EXPECT_TRUE(Param().bCOM_AutoAspect);
    EXPECT_TRUE(Param().bCOM_Tiling);
    EXPECT_FALSE(Param().strCOM_ImagePath.isEmpty());
    Refresh();
    // Auto aspect and tiling are still on here, so switches do not count as values that differ
    // from their defaults.
    EXPECT_FALSE(composite->DefaultsButton()->isEnabled());
}

TEST_F(PanelTest, EachSliderWritesTheValueItNames)
{
    using CC = CSePa_CompositeControls;
    using TC = CSePa_TextureControls;
    // A pointer to member ties each slider to its parameter, so one loop serves the sliders of
    // both pages.
    struct SCase {
        GUI::CSlider *slider;
        float P::*field;
        float defaultRel;
    };
    const SCase cases[] = {
        {composite->Slider(CC::eAspect), &P::fCOM_AspectRel, P::sfCOM_DefaultAspectRel()},
        {composite->Slider(CC::eZoom), &P::fCOM_ZoomRel, P::sfCOM_DefaultZoomRel()},
        {composite->Slider(CC::eScrollH), &P::fCOM_ScrollHRel, P::sfCOM_DefaultScrollHRel()},
        {composite->Slider(CC::eScrollV), &P::fCOM_ScrollVRel, P::sfCOM_DefaultScrollVRel()},
        {composite->Slider(CC::eLuminance), &P::fCOM_LuminanceRel, P::sfCOM_DefaultLuminanceRel()},
        {texture->Slider(TC::eScale), &P::fTXT_ScaleRel, P::sfTXT_DefaultScaleRel()},
        {texture->Slider(TC::eLuminance), &P::fTXT_LuminanceRel, P::sfTXT_DefaultLuminanceRel()},
        {texture->Slider(TC::eContrast), &P::fTXT_ContrastRel, P::sfTXT_DefaultContrastRel()},
        {texture->Slider(TC::eGammaR), &P::fTXT_GammaRRel, P::sfTXT_DefaultGammaRRel()},
        {texture->Slider(TC::eGammaG), &P::fTXT_GammaGRel, P::sfTXT_DefaultGammaGRel()},
        {texture->Slider(TC::eGammaB), &P::fTXT_GammaBRel, P::sfTXT_DefaultGammaBRel()},
        {texture->Slider(TC::eColorSource), &P::fTXT_ColorSourceRel, P::sfTXT_DefaultColorSourceRel()},
        {texture->Slider(TC::eSpecularity), &P::fTXT_SpecularityRel, P::sfTXT_DefaultSpecularityRel()},
        {texture->Slider(TC::eImageStructure), &P::fTXT_ImageStructureRel, P::sfTXT_DefaultImageStructureRel()},
        {texture->Slider(TC::eDistortH), &P::fTXT_DistortHRel, P::sfTXT_DefaultDistortHRel()},
        {texture->Slider(TC::eDistortV), &P::fTXT_DistortVRel, P::sfTXT_DefaultDistortVRel()},
    };
    int n = 0;
    for (const SCase &c : cases) {
        // Taken afresh in each round, so the comparison below sees this slider's change alone.
        const P before = Param();
        updates.clear();
        // Positions count in hundredths: 83 has to arrive in the field as 0.83.
        c.slider->SetValue(83, false);
        EXPECT_FLOAT_EQ(Param().*c.field, 0.83f) << "slider " << n;
        // A slider announces 1, where loading, flipping and choosing a texture announce 0x11.
        EXPECT_EQ(updates, QList<quint32>{1u}) << "slider " << n;
        // No other value moved.
        P expected = before;
        expected.*c.field = 0.83f;
        // The old parameters with this one field changed must equal the live ones; a slider that
        // also wrote a neighbour's value would show as a difference.
        EXPECT_FALSE(Param().AreParamModified(expected)) << "slider " << n;
        // Put back directly, so the next slider is tried with this field at its default again.
        Param().*c.field = c.defaultRel;
        ++n;
    }
}

TEST_F(PanelTest, TexturePageWithoutATextureOffersOnlyItsChooser)
{
    // Texture masks are not switched on in this version: the page shows the
    // empty texture and nothing to shape.
    Refresh();
    EXPECT_EQ(texture->Chooser()->ShownKind(), CSePa_Thumbnail::eKindCheckerboard);
    EXPECT_TRUE(texture->Chooser()->isEnabled());
    for (int s = 0; s < CSePa_TextureControls::eSliders; ++s)
        EXPECT_FALSE(texture->Slider(CSePa_TextureControls::ESlider(s))->isEnabled()) << s;
    EXPECT_FALSE(texture->DefaultsButton()->isEnabled());

    // The chooser asks for the selector with the mask's texture; the choice
    // comes back, is stored and asks for the icon to be rebuilt.
    QSignalSpy ask(texture.get(), &CSePa_TextureControls::SigSelectTexture);
    texture->Chooser()->click();
    ASSERT_EQ(ask.count(), 1);
    // -1 stands for no texture chosen, which is what a fresh mask hands to the selector.
    EXPECT_EQ(ask.at(0).at(0).toInt(), -1);
    // The test plays the selector itself by calling the slot that receives the choice.
    texture->TXT_OnSelect(812);
    EXPECT_EQ(Param().iTXT_TextureIdx, 812);
    // One entry in all: the click on the chooser sent no update, the choice did.
    EXPECT_EQ(updates, QList<quint32>{0x11u});
    // Only a Texture mask's index shows on the chooser.
    texture->UpdateTextureParam();
    // The selected mask is still the Composite one, so 812 is stored in its parameters but the
    // icon stays at -1.
    EXPECT_EQ(texture->IconParam().iTextureIdx, -1);
}

} // namespace

namespace {

// A strip picture would draw its chooser icon less than a pixel high: the
// chooser stays empty instead of the drawing's exception ending the program.
TEST(SePaCompositePage, AStripPictureLeavesTheChooserEmpty)
{
    // At 600 to 1, an icon 120 pixels wide would be 0.2 pixels high.
    SSePaWindow f(1200, 2);
    ASSERT_TRUE(f.Open());
    f.Masks()->OnSelectMask(CSePa_MaskDescription(CSePa_MaskDescription::eTypeComposite, 0u));
    CSePa_ImageBuffer *image = f.window->ImageContainer()->AccessCompositeImageBuffer(0);
    // The case depends on the buffer really being 2 high; otherwise the icon would be drawable and
    // the test would show nothing.
    ASSERT_EQ(image->GetHeight(), 2);
    // No file is read: with the path set, the page takes the slot's buffer as its picture, as the
    // valid icon image below confirms.
    f.Masks()->GetSelectedMaskParam().strCOM_ImagePath = QStringLiteral("/strip.png");
    CSePa_CompositeControls page(f.window.get(), nullptr);
    page.UpdateImageParam();
    ASSERT_TRUE(page.IconParam().Image.IsValid());
    EXPECT_NO_THROW(page.UpdateControls(true));
    EXPECT_EQ(page.Chooser()->ShownKind(), CSePa_Thumbnail::eKindCheckerboard);
    // The empty chooser concerns the icon alone; the picture still counts as present, so its
    // sliders stay on.
    EXPECT_TRUE(page.Slider(CSePa_CompositeControls::eZoom)->isEnabled());
}

} // namespace
