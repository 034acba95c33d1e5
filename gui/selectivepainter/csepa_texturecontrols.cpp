/*
 * Builds the page of a Texture mask and keeps it in step with the mask parameters. Data runs two
 * ways: a moved slider is written to its parameter field by its handler, and UpdateControls puts
 * the fields back into the sliders. The thumbnail takes two steps: UpdateTextureParam copies the
 * texture index of the selected mask into m_IconParam, then UpdateControls shows it and notes that
 * in m_bIconShown. The order of ESlider is shared by several tables, which must agree.
 */
#include "csepa_texturecontrols.h"

#include "cselectivepainter.h"
#include "csepa_maskcontainer.h"
#include "gui_kit.h"
#include "gui_pushbutton.h"
#include "gui_slider.h"
#include "ssepa_maskparam.h"

#include <QVBoxLayout>


namespace {

using D = CSePa_MaskDescription;
using P = SSePa_MaskParam;

const char *const kGrey = "stop:0 #3f3f3f, stop:1 #bfbfbf";
// Stops in pairs 0.001 apart make hard edges instead of blends, giving nine flat bands. Their
// greys swing ever further around the middle, from 7f over 6f and 8f out to 3f and bf.
const char *const kImageStructure =
    "stop:0 #7f7f7f, stop:0.11 #7f7f7f, stop:0.111 #6f6f6f, stop:0.22 #6f6f6f, stop:0.221 #8f8f8f, "
    "stop:0.33 #8f8f8f, stop:0.331 #5f5f5f, stop:0.44 #5f5f5f, stop:0.441 #9f9f9f, stop:0.55 #9f9f9f, "
    "stop:0.551 #4f4f4f, stop:0.66 #4f4f4f, stop:0.661 #afafaf, stop:0.77 #afafaf, stop:0.771 #3f3f3f, "
    "stop:0.88 #3f3f3f, stop:0.881 #bfbfbf, stop:1.0 #bfbfbf";

} // namespace

CSePa_TextureControls::CSePa_TextureControls(CSelectivePainter *window, QWidget *parent)
    : CSePa_LayerControls(window, parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The layout stacks widgets in the order they are added, so the texture controls end up above
    // the common ones.
    CreateTextureControls(layout);
    CreateCommonControls(layout);
    m_pChooser->Clear();
}

void CSePa_TextureControls::CreateTextureControls(QVBoxLayout *layout)
{
    m_pChooser = new CSePa_Thumbnail(true, this);
    m_pChooser->SetFixedSize(Helper::CSize(180, 180));
    // QT_TRANSLATE_NOOP only marks the text for translation and passes the source string on. The
    // context named here and in the table below is CSePa_LayerControls, so a lookup has to use
    // that one and not this class.
    m_pChooser->setToolTip(
        Tip(QT_TRANSLATE_NOOP("CSePa_LayerControls", "tooltip Selective Painter Window Texture Selector")));
    layout->addWidget(m_pChooser, 0, Qt::AlignHCenter);
    connect(m_pChooser, &QPushButton::clicked, this, &CSePa_TextureControls::TXT_OnTextureClicked);

    // In page order, top to bottom.
    const SSliderDesc sliders[eSliders] = {
        {QT_TRANSLATE_NOOP("CSePa_LayerControls", "Scale"), kGrey,
         QT_TRANSLATE_NOOP("CSePa_LayerControls", "tooltip Selective Painter Window Texture Scale"),
         &P::sfTXT_DefaultScaleRel},
        {QT_TRANSLATE_NOOP("CSePa_LayerControls", "Luminance"), "stop:0 #2f2f2f, stop:1 #dfdfdf",
         QT_TRANSLATE_NOOP("CSePa_LayerControls", "tooltip Selective Painter Window Texture Luminance"),
         &P::sfTXT_DefaultLuminanceRel},
        {QT_TRANSLATE_NOOP("CSePa_LayerControls", "Contrast"),
         "stop:0 #1f1f1f, stop:0.49 #6f6f6f, stop:0.51 #8f8f8f, stop:1 #efefef",
         QT_TRANSLATE_NOOP("CSePa_LayerControls", "tooltip Selective Painter Window Texture Contrast"),
         &P::sfTXT_DefaultContrastRel},
        {QT_TRANSLATE_NOOP("CSePa_LayerControls", "GammaR"), "stop:0 #5fafaf, stop:1 #af5f5f",
         QT_TRANSLATE_NOOP("CSePa_LayerControls", "tooltip Selective Painter Window Texture GammaR"),
         &P::sfTXT_DefaultGammaRRel},
        {QT_TRANSLATE_NOOP("CSePa_LayerControls", "GammaG"), "stop:0 #af5faf, stop:1 #5faf5f",
         QT_TRANSLATE_NOOP("CSePa_LayerControls", "tooltip Selective Painter Window Texture GammaG"),
         &P::sfTXT_DefaultGammaGRel},
        {QT_TRANSLATE_NOOP("CSePa_LayerControls", "GammaB"), "stop:0 #afaf5f, stop:1 #5f5faf",
         QT_TRANSLATE_NOOP("CSePa_LayerControls", "tooltip Selective Painter Window Texture GammaB"),
         &P::sfTXT_DefaultGammaBRel},
        {QT_TRANSLATE_NOOP("CSePa_LayerControls", "Color source"), GUI::kColourStepsGradient,
         QT_TRANSLATE_NOOP("CSePa_LayerControls", "tooltip Selective Painter Window Texture Color source"),
         &P::sfTXT_DefaultColorSourceRel},
        {QT_TRANSLATE_NOOP("CSePa_LayerControls", "Specularity"),
         "stop:0 #0f0f0f, stop:0.25 #2f2f2f, stop:0.75 #dfdfdf, stop:1 #efefef",
         QT_TRANSLATE_NOOP("CSePa_LayerControls", "tooltip Selective Painter Window Texture Specularity"),
         &P::sfTXT_DefaultSpecularityRel},
        {QT_TRANSLATE_NOOP("CSePa_LayerControls", "Image structure"), kImageStructure,
         QT_TRANSLATE_NOOP("CSePa_LayerControls", "tooltip Selective Painter Window Texture Image Structure"),
         &P::sfTXT_DefaultImageStructureRel},
        {QT_TRANSLATE_NOOP("CSePa_LayerControls", "Distortion horizontal"), kGrey,
         QT_TRANSLATE_NOOP("CSePa_LayerControls", "tooltip Selective Painter Window Texture Distortion Horizontal"),
         &P::sfTXT_DefaultDistortHRel},
        {QT_TRANSLATE_NOOP("CSePa_LayerControls", "Distortion vertical"), kGrey,
         QT_TRANSLATE_NOOP("CSePa_LayerControls", "tooltip Selective Painter Window Texture Distortion Vertical"),
         &P::sfTXT_DefaultDistortVRel},
    };
    // Row i here must serve the same slider as row i of the table above, in ESlider order, and the
    // field table in UpdateControls must match as well. For i = 6 these are "Color source",
    // TXT_OnColorSource and fTXT_ColorSourceRel. The compiler does not notice swapped rows, and a
    // missing one would leave a null handler; a new slider therefore needs an entry in the enum
    // and in all three tables.
    void (CSePa_TextureControls::*handlers[eSliders])() = {
        &CSePa_TextureControls::TXT_OnScale,          &CSePa_TextureControls::TXT_OnLuminance,
        &CSePa_TextureControls::TXT_OnContrast,       &CSePa_TextureControls::TXT_OnGammaR,
        &CSePa_TextureControls::TXT_OnGammaG,         &CSePa_TextureControls::TXT_OnGammaB,
        &CSePa_TextureControls::TXT_OnColorSource,    &CSePa_TextureControls::TXT_OnSpecularity,
        &CSePa_TextureControls::TXT_OnImageStructure, &CSePa_TextureControls::TXT_OnDistortH,
        &CSePa_TextureControls::TXT_OnDistortV};
    for (int i = 0; i < eSliders; ++i) {
        m_apSliders[i] = CreateSlider(layout, sliders[i]);
        connect(m_apSliders[i], &GUI::CSlider::SigValueChanged, this, handlers[i]);
        // The gaps split the page into groups of one, six and four sliders: Scale, then Luminance
        // to Color source, then the rest.
        if (i == eScale || i == eColorSource)
            layout->addSpacing(20);
    }
}

// Passes on the current index, which is negative while the mask has no texture.
void CSePa_TextureControls::TXT_OnTextureClicked() { emit SigSelectTexture(Param().iTXT_TextureIdx); }

void CSePa_TextureControls::TXT_OnSelect(int iTextureIdx)
{
    qCDebug(lcTrace, "%s",
            qPrintable(QStringLiteral("CSePa_MaskControls::TXT_OnSelect() -> Index: %1").arg(iTextureIdx)));
    Param().iTXT_TextureIdx = iTextureIdx;
    // Comes after the index is stored, so that the recalculation works with the new texture. The
    // chooser is not touched in this method; it changes once UpdateTextureParam and UpdateControls
    // have run.
    Recalculate(0x11);
}

// The slider handlers write the current value fields, while the sfTXT_Default members belong to
// the slider descriptions. A field changed here must be changed in UpdateControls too, or the
// slider would show another value than it sets.
void CSePa_TextureControls::TXT_OnScale() { WriteSlider(m_apSliders[eScale], &P::fTXT_ScaleRel); }
void CSePa_TextureControls::TXT_OnSpecularity() { WriteSlider(m_apSliders[eSpecularity], &P::fTXT_SpecularityRel); }
void CSePa_TextureControls::TXT_OnLuminance() { WriteSlider(m_apSliders[eLuminance], &P::fTXT_LuminanceRel); }
void CSePa_TextureControls::TXT_OnContrast() { WriteSlider(m_apSliders[eContrast], &P::fTXT_ContrastRel); }

void CSePa_TextureControls::TXT_OnGammaR()
{
    qCDebug(lcTrace, "CSePa_MaskControls::TXT_OnGammaR()");
    WriteSlider(m_apSliders[eGammaR], &P::fTXT_GammaRRel);
}

void CSePa_TextureControls::TXT_OnGammaG()
{
    qCDebug(lcTrace, "CSePa_MaskControls::TXT_OnGammaG()");
    WriteSlider(m_apSliders[eGammaG], &P::fTXT_GammaGRel);
}

void CSePa_TextureControls::TXT_OnGammaB()
{
    qCDebug(lcTrace, "CSePa_MaskControls::TXT_OnGammaB()");
    WriteSlider(m_apSliders[eGammaB], &P::fTXT_GammaBRel);
}

void CSePa_TextureControls::TXT_OnImageStructure()
{
    WriteSlider(m_apSliders[eImageStructure], &P::fTXT_ImageStructureRel);
}
void CSePa_TextureControls::TXT_OnDistortH() { WriteSlider(m_apSliders[eDistortH], &P::fTXT_DistortHRel); }
void CSePa_TextureControls::TXT_OnDistortV() { WriteSlider(m_apSliders[eDistortV], &P::fTXT_DistortVRel); }
void CSePa_TextureControls::TXT_OnColorSource() { WriteSlider(m_apSliders[eColorSource], &P::fTXT_ColorSourceRel); }

void CSePa_TextureControls::UpdateTextureParam()
{
    // Reset first, so that leaving early below drops the previous mask's texture instead of
    // keeping it. The validity of the mask is tested before its type is asked for.
    m_IconParam.Reset();
    const D &mask = m_pWindow->MaskContainer()->GetSelectedMask();
    if (!mask.IsValid() || mask.Type() != D::eTypeTexture || Param().iTXT_TextureIdx < 0)
        return;
    m_IconParam.iTextureIdx = Param().iTXT_TextureIdx;
    // Makes the next UpdateControls load the thumbnail again, even for an unchanged index. Further
    // UpdateControls calls then skip SetTexture until this method or Reset clears the flag.
    m_bIconShown = false;
}

void CSePa_TextureControls::UpdateControls(bool enabled)
{
    if (m_IconParam.iTextureIdx < 0) {
        m_pChooser->Clear();
    } else if (!m_bIconShown) {
        m_pChooser->SetTexture(m_IconParam);
        m_bIconShown = true;
    }
    const P &p = Param();
    const float P::*fields[eSliders] = {&P::fTXT_ScaleRel,       &P::fTXT_LuminanceRel,   &P::fTXT_ContrastRel,
                                        &P::fTXT_GammaRRel,      &P::fTXT_GammaGRel,      &P::fTXT_GammaBRel,
                                        &P::fTXT_ColorSourceRel, &P::fTXT_SpecularityRel, &P::fTXT_ImageStructureRel,
                                        &P::fTXT_DistortHRel,    &P::fTXT_DistortVRel};
    // The sliders need a texture to act on, but the chooser follows enabled alone, since otherwise
    // a first texture could never be picked. With enabled true and index -1 the chooser is on,
    // while the eleven sliders and the defaults button are off.
    const bool t = enabled && p.iTXT_TextureIdx >= 0;
    for (int i = 0; i < eSliders; ++i) {
        m_apSliders[i]->SetValueFloat(p.*fields[i], true);
        m_apSliders[i]->setEnabled(t);
    }
    m_pChooser->setEnabled(enabled);
    m_pDefaults->setEnabled(t && AreParamModified());
}

// Clears only the thumbnail and its state; the mask parameters and the slider values stay as they
// are.
void CSePa_TextureControls::Reset()
{
    m_IconParam.Reset();
    m_bIconShown = false;
    m_pChooser->Clear();
}
