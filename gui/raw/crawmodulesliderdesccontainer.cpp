/*
 * Holds the table of the RAW module's sliders as code: the constructor appends one descriptor for
 * each slider, with its ids, limits, default, texts and colour gradient. The rows run by group,
 * from white balance through noise, colour balance, exposure, detail, colour, palette and
 * distortion to the effects. Each row passes through the local helper Row, which builds the
 * descriptor and appends it. To add a slider, add a row whose item id and value id belong together
 * and whose default lies within its limits.
 */
#include "crawmodulesliderdesccontainer.h"

// Texts are translated once, here: a later change of language does not
// reach a table that is already built. Units and gradients stay as they
// are.
CRawModuleSliderDescContainer::CRawModuleSliderDescContainer()
{
    using D = SRawModuleData;
    using G = CRawModuleGroupData;
    using V = SRawModuleValueDesc<D::EValueFloat>;
    // The order is minimum, maximum, default, then caption, low label, high label, unit, gradient,
    // tooltip. The three numbers share one type and so do the six strings, so the compiler does
    // not notice swapped arguments. The tr() calls stay in the rows and not in here because
    // lupdate collects literal texts from the source.
    const auto Row = [this](const V &value, int min, int max, int def, const QString &caption, const QString &low,
                            const QString &high, const QString &unit, const QString &gradient, const QString &tooltip) {
        // Nothing here looks for an item id that is already in the table, so keep the ids unique
        // when copying a row.
        Append(SRawModuleSliderDesc(value, min, max, def, caption, low, high, unit, gradient, tooltip));
    };
    // The default is not in the middle: (5700 - 1000) / 13500 is about 0.35 of the range. The
    // white stop at 0.33 lies close to it, so on a linear scale the bar is nearly neutral at the
    // default, bluish below and orange above. The tooltip texts are keys: without a translation
    // tr() returns the key itself.
    Row(V(G::eITEM_WHITEBALANCE_TEMPERATURE, -1, D::eWHITEBALANCE_TEMPERATURE), 1000, 14500, 5700, tr("Temperatur"),
        tr("kalt"), tr("warm"), QStringLiteral("K"),
        QStringLiteral("stop:0 #a0d0f0, stop:0.16 #a0d0ff, stop:0.33 #ffffff, stop:0.67 #ffc090, stop:1 #e04002"),
        tr("tooltip Raw Adjust Window Weißabgleich Temperatur"));
    // Starts at 1, not 0, which gives ten settings with 3 as the default. The blank at the end of
    // "hoch " makes it a source text of its own, translated apart from the "hoch" of other rows;
    // dropping it changes which translation is found.
    Row(V(G::eITEM_DENOISE_QUALITY, 10, D::eDENOISE_QUALITY), 1, 10, 3, tr("Qualität"), tr("gering"), tr("hoch "),
        QStringLiteral(""), QStringLiteral("stop:0 #1f9f1f, stop:0.5 #9f9f1f, stop:1 #9f1f1f"),
        tr("tooltip Raw Adjust Window EntrauschenSchärfen Qualität"));
    // The stripes widen to the right: the gaps between stops grow from 0.05 to 0.18. Adjacent
    // literals are joined without a separator, so the blank before a closing quote belongs to the
    // gradient and keeps the position apart from its colour.
    Row(V(G::eITEM_DENOISE_NOISE, 10, D::eDENOISE_NOISE), 0, 1000, 0, tr("Entrauschen"), tr("niedrig"), tr("hoch"),
        QStringLiteral("‰"),
        QStringLiteral(
            "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 "
            "#bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, stop:1 #3f3f3f"),
        tr("tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen"));
    // A percent slider with 101 whole values. The per mille sliders cover the same span in steps
    // ten times finer: 1000 ‰ is 100 %, and one step is 0.1 %.
    Row(V(G::eITEM_DENOISE_COLOR, 50, D::eDENOISE_COLOR), 0, 100, 0, tr("Farbrauschen"), tr("schwach"), tr("stark"),
        QStringLiteral("%"),
        QStringLiteral("stop:0 #bf4f4f, stop:0.25 #5faf5f, stop:0.50 #6f6f9f, stop:0.75 #7e7e7e, stop:1 #ffffff"),
        tr("tooltip Raw Adjust Window EntrauschenSchärfen Farbe"));
    Row(V(G::eITEM_DENOISE_COLORCLOUDS, 250, D::eDENOISE_COLORCLOUDS), 0, 100, 0, tr("Farbwolken"), tr("schwach"),
        tr("stark"), QStringLiteral("%"), QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"),
        tr("tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken"));
    Row(V(G::eITEM_DENOISE_BANDING, 500, D::eDENOISE_BANDING), 0, 100, 0, tr("Banding"), tr("schwach"), tr("stark"),
        QStringLiteral("%"), QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"),
        tr("tooltip Raw Adjust Window EntrauschenSchärfen Banding"));
    Row(V(G::eITEM_DENOISE_SMOOTH, 50, D::eDENOISE_SMOOTH), 0, 1000, 0, tr("Glätten"), tr("rau"), tr("glatt"),
        QStringLiteral("‰"), QStringLiteral("stop:0 #7f7f7f, stop:1 #ffffff"),
        tr("tooltip Raw Adjust Window EntrauschenSchärfen Glätten"));
    // Here the low end is labelled sharp and the high end soft, so the gradient runs from light to
    // dark, against the direction of the smoothing row.
    Row(V(G::eITEM_DENOISE_HOTPIXEL, -1, D::eDENOISE_HOTPIXEL), 0, 1000, 0, tr("Hotpixel"), tr("scharf"), tr("weich"),
        QStringLiteral("‰"), QStringLiteral("stop:0 #efefef, stop:1 #7f7f7f"),
        tr("tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel"));
    // The same stripes as for noise reduction, mirrored: each stop lies at 1 minus a stop of that
    // row, for example 0.18 for 0.82 and 0.95 for 0.05. The stripes therefore get narrower to the
    // right.
    Row(V(G::eITEM_DENOISE_SHARPEN, 10, D::eDENOISE_SHARPEN), 0, 1000, 0, tr("Schärfen"), tr("niedrig"), tr("hoch"),
        QStringLiteral("‰"),
        QStringLiteral(
            "stop:0 #3f3f3f, stop:0.18 #bfbfbf, stop:0.32 #3f3f3f, stop:0.44 #bfbfbf, stop:0.55 #3f3f3f, stop:0.65 "
            "#bfbfbf, stop:0.74 #3f3f3f, stop:0.82 #bfbfbf, stop:0.89 #3f3f3f, stop:0.95 #bfbfbf, stop:1 #3f3f3f"),
        tr("tooltip Raw Adjust Window EntrauschenSchärfen Schärfen"));
    // A signed range with 0 in the middle. The end colours are complementary (#00ffff and #ff0000
    // add up to white) and the grey stop at 0.5 lies where the default does. The two rows after it
    // follow the same pattern; keep the low label on the side of the first colour.
    Row(V(G::eITEM_COLORBALANCE_CR, -1, D::eCOLORBALANCE_CR), -100, 100, 0, tr("Cyan/Rot"), tr("Cyan"), tr("Rot"),
        QStringLiteral("%"), QStringLiteral("stop:0 #00ffff, stop:0.5 #7f7f7f, stop:1 #ff0000"),
        tr("tooltip Raw Adjust Window Farbbalance CyanRot"));
    Row(V(G::eITEM_COLORBALANCE_MG, -1, D::eCOLORBALANCE_MG), -100, 100, 0, tr("Magenta/Grün"), tr("Magenta"),
        tr("Grün"), QStringLiteral("%"), QStringLiteral("stop:0 #ff00ff, stop:0.5 #7f7f7f, stop:1 #00ff00"),
        tr("tooltip Raw Adjust Window Farbbalance MagentaGrün"));
    Row(V(G::eITEM_COLORBALANCE_YB, -1, D::eCOLORBALANCE_YB), -100, 100, 0, tr("Gelb/Blau"), tr("Gelb"), tr("Blau"),
        QStringLiteral("%"), QStringLiteral("stop:0 #ffff00, stop:0.5 #7f7f7f, stop:1 #0000ff"),
        tr("tooltip Raw Adjust Window Farbbalance GelbBlau"));
    Row(V(G::eITEM_COLORBALANCE_WHITE, -1, D::eCOLORBALANCE_WHITE), -100, 100, 0, tr("Weiß"), tr("dunkel"), tr("hell"),
        QStringLiteral("%"), QStringLiteral("stop:0 #9f9f9f, stop:1 #ffffff"),
        tr("tooltip Raw Adjust Window Farbbalance Weiß"));
    // Same caption as the general cyan/red slider and the one for black; the item id and the
    // tooltip tell them apart. The colours are lighter versions of the same pair, and the end
    // labels are plain signs.
    Row(V(G::eITEM_COLORBALANCE_WHITE_CR, -1, D::eCOLORBALANCE_WHITE_CR), -100, 100, 0, tr("Cyan/Rot"), tr("-"),
        tr("+"), QStringLiteral("%"), QStringLiteral("stop:0 #7fdfdf, stop:1 #df7f7f"),
        tr("tooltip Raw Adjust Window Farbbalance Weiß CyanRot"));
    Row(V(G::eITEM_COLORBALANCE_WHITE_MG, -1, D::eCOLORBALANCE_WHITE_MG), -100, 100, 0, tr("Magenta/Grün"), tr("-"),
        tr("+"), QStringLiteral("%"), QStringLiteral("stop:0 #df7fdf, stop:1 #7fdf7f"),
        tr("tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün"));
    Row(V(G::eITEM_COLORBALANCE_WHITE_YB, -1, D::eCOLORBALANCE_WHITE_YB), -100, 100, 0, tr("Gelb/Blau"), tr("-"),
        tr("+"), QStringLiteral("%"), QStringLiteral("stop:0 #dfdf7f, stop:1 #7f7fdf"),
        tr("tooltip Raw Adjust Window Farbbalance Weiß GelbBlau"));
    // The counterpart of the white rows: the same signed ranges and the same order of colour
    // pairs, with dark gradients that end at #5f5f5f where those for white start at #9f9f9f.
    Row(V(G::eITEM_COLORBALANCE_BLACK, -1, D::eCOLORBALANCE_BLACK), -100, 100, 0, tr("Schwarz"), tr("dunkel"),
        tr("hell"), QStringLiteral("%"), QStringLiteral("stop:0 #000000, stop:1 #5f5f5f"),
        tr("tooltip Raw Adjust Window Farbbalance Schwarz"));
    Row(V(G::eITEM_COLORBALANCE_BLACK_CR, -1, D::eCOLORBALANCE_BLACK_CR), -100, 100, 0, tr("Cyan/Rot"), tr("-"),
        tr("+"), QStringLiteral("%"), QStringLiteral("stop:0 #1f5f5f, stop:1 #5f1f1f"),
        tr("tooltip Raw Adjust Window Farbbalance Schwarz CyanRot"));
    Row(V(G::eITEM_COLORBALANCE_BLACK_MG, -1, D::eCOLORBALANCE_BLACK_MG), -100, 100, 0, tr("Magenta/Grün"), tr("-"),
        tr("+"), QStringLiteral("%"), QStringLiteral("stop:0 #5f1f5f, stop:1 #1f5f1f"),
        tr("tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün"));
    Row(V(G::eITEM_COLORBALANCE_BLACK_YB, -1, D::eCOLORBALANCE_BLACK_YB), -100, 100, 0, tr("Gelb/Blau"), tr("-"),
        tr("+"), QStringLiteral("%"), QStringLiteral("stop:0 #5f5f1f, stop:1 #1f1f5f"),
        tr("tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau"));
    // One-sided: the default is the lower limit, so this slider can only add. The brightness and
    // contrast rows below it are signed and start in the middle.
    Row(V(G::eITEM_EXPOSE_BRILLIANCE, -1, D::eEXPOSE_BRILLIANCE), 0, 100, 0, tr("Brillianz"), tr("normal"),
        tr("brilliant"), QStringLiteral("%"), QStringLiteral("stop:0 #7f7f7f, stop:1 #ffffff"),
        tr("tooltip Raw Adjust Window Belichtung Brillianz"));
    Row(V(G::eITEM_EXPOSE_GAMMA, -1, D::eEXPOSE_GAMMA), -100, 100, 0, tr("Helligkeit"), tr("dunkel"), tr("hell"),
        QStringLiteral("%"), QStringLiteral("stop:0 #0f0f0f, stop:1 #efefef"),
        tr("tooltip Raw Adjust Window Belichtung Helligkeit"));
    Row(V(G::eITEM_EXPOSE_DYN_BRIGHTNESS, -1, D::eEXPOSE_DYN_BRIGHTNESS), -100, 100, 0, tr("Dynamische Helligkeit"),
        tr("dunkel"), tr("hell"), QStringLiteral("%"), QStringLiteral("stop:0 #2f2f2f, stop:1 #cfcfcf"),
        tr("tooltip Raw Adjust Window Belichtung Dynamische Helligkeit"));
    Row(V(G::eITEM_EXPOSE_CONTRAST, -1, D::eEXPOSE_CONTRAST), -100, 100, 0, tr("Kontrast"), tr("gering"), tr("hoch"),
        QStringLiteral("%"), QStringLiteral("stop:0 #7f7f7f, stop:1 #ffffff"),
        tr("tooltip Raw Adjust Window Belichtung Kontrast"));
    Row(V(G::eITEM_EXPOSE_SHADOWS, -1, D::eEXPOSE_SHADOWS), -100, 100, 0, tr("Schatten"), tr("dunkler"), tr("heller"),
        QStringLiteral("%"), QStringLiteral("stop:0 #000000, stop:1 #bfbfbf"),
        tr("tooltip Raw Adjust Window Belichtung Schatten"));
    Row(V(G::eITEM_EXPOSE_LIGHTS, -1, D::eEXPOSE_LIGHTS), -100, 100, 0, tr("Lichter"), tr("dunkler"), tr("heller"),
        QStringLiteral("%"), QStringLiteral("stop:0 #404040, stop:1 #ffffff"),
        tr("tooltip Raw Adjust Window Belichtung Lichter"));
    // Reaches up to 50, exactly where the white point's range starts. The two may meet at 50 but
    // can never cross; widening either range would give that up.
    Row(V(G::eITEM_EXPOSE_BLACKPOINT, -1, D::eEXPOSE_BLACKPOINT), 0, 50, 0, tr("Schwarzpunkt"), tr("schwarz"),
        tr("grau"), QStringLiteral("%"), QStringLiteral("stop:0 #000000, stop:1 #7f7f7f"),
        tr("tooltip Raw Adjust Window Belichtung Schwarzpunkt"));
    // The default is the upper limit, so from its reset state this slider moves down only, to 50
    // at the lowest.
    Row(V(G::eITEM_EXPOSE_WHITEPOINT, -1, D::eEXPOSE_WHITEPOINT), 50, 100, 100, tr("Weißpunkt"), tr("grau"), tr("weiß"),
        QStringLiteral("%"), QStringLiteral("stop:0 #808080, stop:1 #ffffff"),
        tr("tooltip Raw Adjust Window Belichtung Weißpunkt"));
    // Uneven around its default: 0 lies at a quarter of the range, (0 + 100) / 400. Pairs of stops
    // 0.001 apart, such as 0.2 and 0.201, give hard edges and so five flat bands. Their grey steps
    // grow from 0x10 (7f to 6f) to 0x40 (5f to 9f), so the contrast rises to the right.
    Row(V(G::eITEM_DETAIL_CLARITY, 500, D::eDETAIL_CLARITY), -100, 300, 0, tr("Klarheit"), tr("weich"), tr("klar"),
        QStringLiteral("%"),
        QStringLiteral("stop:0 #7f7f7f, stop:0.2 #7f7f7f, stop:0.201 #6f6f6f, stop:0.4 #6f6f6f, stop:0.401 #8f8f8f, "
                       "stop:0.6 #8f8f8f, stop:0.601 #5f5f5f, stop:0.8 #5f5f5f, stop:0.801 #9f9f9f, stop:1.0 #9f9f9f"),
        tr("tooltip Raw Adjust Window Detail Klarheit"));
    // This row and the two after it run from 0 to 200 with 100 in the middle as their default, so
    // a reset must give 100 here and not 0 as for clarity itself.
    Row(V(G::eITEM_DETAIL_CLARITY_SHADOWS, 500, D::eDETAIL_CLARITY_SHADOWS), 0, 200, 100, tr("Schatten"), tr("schwach"),
        tr("stark"), QStringLiteral("%"), QStringLiteral("stop:0 #1f1f1f, stop:1 #3f3f3f"),
        tr("tooltip Raw Adjust Window Detail Klarheit Schatten"));
    Row(V(G::eITEM_DETAIL_CLARITY_MIDTONES, 500, D::eDETAIL_CLARITY_MIDTONES), 0, 200, 100, tr("Mitteltöne"),
        tr("schwach"), tr("stark"), QStringLiteral("%"), QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"),
        tr("tooltip Raw Adjust Window Detail Klarheit Mitteltöne"));
    Row(V(G::eITEM_DETAIL_CLARITY_LIGHTS, 500, D::eDETAIL_CLARITY_LIGHTS), 0, 200, 100, tr("Lichter"), tr("schwach"),
        tr("stark"), QStringLiteral("%"), QStringLiteral("stop:0 #bfbfbf, stop:1 #efefef"),
        tr("tooltip Raw Adjust Window Detail Klarheit Lichter"));
    // The banding of the clarity row with narrower steps: nine bands instead of five. The grey
    // steps go on growing, up to 0x80 between 3f and bf at the right end. Limits and default match
    // those of clarity.
    Row(V(G::eITEM_DETAIL_MICRODETAIL, 50, D::eDETAIL_MICRODETAIL), -100, 300, 0, tr("Mikrodetails"), tr("gering"),
        tr("hoch"), QStringLiteral("%"),
        QStringLiteral("stop:0 #7f7f7f, stop:0.11 #7f7f7f, stop:0.111 #6f6f6f, stop:0.22 #6f6f6f, stop:0.221 #8f8f8f, "
                       "stop:0.33 #8f8f8f, stop:0.331 #5f5f5f, stop:0.44 #5f5f5f, stop:0.441 #9f9f9f, stop:0.55 "
                       "#9f9f9f, stop:0.551 #4f4f4f, stop:0.66 #4f4f4f, stop:0.661 #afafaf, stop:0.77 #afafaf, "
                       "stop:0.771 #3f3f3f, stop:0.88 #3f3f3f, stop:0.881 #bfbfbf, stop:1.0 #bfbfbf"),
        tr("tooltip Raw Adjust Window Detail Mikrodetails"));
    // The three tonal rows repeat the limits, defaults, captions and gradients of those for
    // clarity; only the ids and the tooltips differ.
    Row(V(G::eITEM_DETAIL_MICRODETAIL_SHADOWS, 50, D::eDETAIL_MICRODETAIL_SHADOWS), 0, 200, 100, tr("Schatten"),
        tr("schwach"), tr("stark"), QStringLiteral("%"), QStringLiteral("stop:0 #1f1f1f, stop:1 #3f3f3f"),
        tr("tooltip Raw Adjust Window Detail Mikrodetails Schatten"));
    Row(V(G::eITEM_DETAIL_MICRODETAIL_MIDTONES, 50, D::eDETAIL_MICRODETAIL_MIDTONES), 0, 200, 100, tr("Mitteltöne"),
        tr("schwach"), tr("stark"), QStringLiteral("%"), QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"),
        tr("tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne"));
    Row(V(G::eITEM_DETAIL_MICRODETAIL_LIGHTS, 50, D::eDETAIL_MICRODETAIL_LIGHTS), 0, 200, 100, tr("Lichter"),
        tr("schwach"), tr("stark"), QStringLiteral("%"), QStringLiteral("stop:0 #bfbfbf, stop:1 #efefef"),
        tr("tooltip Raw Adjust Window Detail Mikrodetails Lichter"));
    // This row and the next two are signed per mille values: 1000 ‰ either way is 100 %. The order
    // is green, blue, red, not the usual red, green, blue. Each bar leads from the complementary
    // colour through grey at the default to the colour in the caption.
    Row(V(G::eITEM_COLOR_CA_GREEN, -1, D::eCOLOR_CA_GREEN), -1000, 1000, 0, tr("Beugung Grün"), tr("-"), tr("+"),
        QStringLiteral("‰"), QStringLiteral("stop:0 #bf3fbf, stop:0.5 #7f7f7f, stop:1 #3fbf3f"),
        tr("tooltip Raw Adjust Window Farbe Beugung Grün"));
    Row(V(G::eITEM_COLOR_CA_BLUE, -1, D::eCOLOR_CA_BLUE), -1000, 1000, 0, tr("Beugung Blau"), tr("-"), tr("+"),
        QStringLiteral("‰"), QStringLiteral("stop:0 #bfbf3f, stop:0.5 #7f7f7f, stop:1 #3f3fbf"),
        tr("tooltip Raw Adjust Window Farbe Beugung Blau"));
    Row(V(G::eITEM_COLOR_CA_RED, -1, D::eCOLOR_CA_RED), -1000, 1000, 0, tr("Beugung Rot"), tr("-"), tr("+"),
        QStringLiteral("‰"), QStringLiteral("stop:0 #3fbfbf, stop:0.5 #7f7f7f, stop:1 #bf3f3f"),
        tr("tooltip Raw Adjust Window Farbe Beugung Rot"));
    Row(V(G::eITEM_COLOR_ABERRATION, 30, D::eCOLOR_ABERRATION), 0, 100, 0, tr("Aberrationsk."), tr("gering"),
        tr("hoch"), QStringLiteral("%"),
        QStringLiteral("stop:0 #ff0000, stop:0.16 #3fff3f, stop:0.33 #7f7fff, stop:0.50 #7e7e7e, stop:1 #ffffff"),
        tr("tooltip Raw Adjust Window Farbe Aberrationskorrektur"));
    Row(V(G::eITEM_COLOR_DYNAMIC, -1, D::eCOLOR_DYNAMIC), -100, 100, 0, tr("Farbdynamik"), tr("niedrig"), tr("hoch"),
        QStringLiteral("%"), QStringLiteral("stop:0 #7f7f7f, stop:0.5 #7f7fdf, stop:0.75 #7fdf7f, stop:1 #df2f2f"),
        tr("tooltip Raw Adjust Window Farbe Farbdynamik"));
    // The only slider of the colour group with a default other than 0. Its 100 lies in the middle,
    // (100 + 100) / 400 = 0.5, whereas the same limits with a default of 0 put clarity at a
    // quarter.
    Row(V(G::eITEM_COLOR_INTENSITY, -1, D::eCOLOR_INTENSITY), -100, 300, 100, tr("Leuchtkraft"), tr("niedrig"),
        tr("hoch"), QStringLiteral("%"),
        QStringLiteral("stop:0 #7f7f7f, stop:0.5 #7f7fff, stop:0.75 #7fff7f, stop:1 #ff0000"),
        tr("tooltip Raw Adjust Window Farbe Leuchtkraft"));
    // The caption "Schatten" occurs in four rows. All of them are translated in the context of
    // this class, so they share one translation; a different wording for one row needs a
    // disambiguation text in tr().
    Row(V(G::eITEM_COLOR_SHADOWS, -1, D::eCOLOR_SHADOWS), -100, 100, 0, tr("Schatten"), tr("farblos"), tr("farbig"),
        QStringLiteral("%"), QStringLiteral("stop:0 #3f3f3f, stop:0.5 #3f3f7f, stop:0.75 #3f7f3f, stop:1 #7f1f1f"),
        tr("tooltip Raw Adjust Window Farbe Schatten"));
    Row(V(G::eITEM_COLOR_LIGHTS, -1, D::eCOLOR_LIGHTS), -100, 100, 0, tr("Lichter"), tr("farblos"), tr("farbig"),
        QStringLiteral("%"), QStringLiteral("stop:0 #ffffff, stop:0.5 #7f7fdf, stop:0.75 #7fdf7f, stop:1 #df3f3f"),
        tr("tooltip Raw Adjust Window Farbe Lichter"));
    // The palette rows share one pattern: -100 to 100 around 0, with a gradient from the grey
    // #7f7f7f to the row's own colour at full strength.
    Row(V(G::eITEM_PALETTE_RED, -1, D::ePALETTE_RED), -100, 100, 0, tr("Rot"), tr("schwach"), tr("stark"),
        QStringLiteral("%"), QStringLiteral("stop:0 #7f7f7f, stop:1 #ff0000"),
        tr("tooltip Raw Adjust Window Palette Rot"));
    Row(V(G::eITEM_PALETTE_ORANGE, -1, D::ePALETTE_ORANGE), -100, 100, 0, tr("Orange"), tr("schwach"), tr("stark"),
        QStringLiteral("%"), QStringLiteral("stop:0 #7f7f7f, stop:1 #ff7f00"),
        tr("tooltip Raw Adjust Window Palette Orange"));
    Row(V(G::eITEM_PALETTE_YELLOW, -1, D::ePALETTE_YELLOW), -100, 100, 0, tr("Gelb"), tr("schwach"), tr("stark"),
        QStringLiteral("%"), QStringLiteral("stop:0 #7f7f7f, stop:1 #ffff00"),
        tr("tooltip Raw Adjust Window Palette Gelb"));
    Row(V(G::eITEM_PALETTE_GREEN, -1, D::ePALETTE_GREEN), -100, 100, 0, tr("Grün"), tr("schwach"), tr("stark"),
        QStringLiteral("%"), QStringLiteral("stop:0 #7f7f7f, stop:1 #00ff00"),
        tr("tooltip Raw Adjust Window Palette Grün"));
    // The id says cyan, but the user sees "Himmelblau" with the end colour #007fff, which lies
    // between cyan and pure blue. Caption, gradient and tooltip agree with each other.
    Row(V(G::eITEM_PALETTE_CYAN, -1, D::ePALETTE_CYAN), -100, 100, 0, tr("Himmelblau"), tr("schwach"), tr("stark"),
        QStringLiteral("%"), QStringLiteral("stop:0 #7f7f7f, stop:1 #007fff"),
        tr("tooltip Raw Adjust Window Palette Himmelblau"));
    Row(V(G::eITEM_PALETTE_BLUE, -1, D::ePALETTE_BLUE), -100, 100, 0, tr("Königsblau"), tr("schwach"), tr("stark"),
        QStringLiteral("%"), QStringLiteral("stop:0 #7f7f7f, stop:1 #0000ff"),
        tr("tooltip Raw Adjust Window Palette Königsblau"));
    Row(V(G::eITEM_PALETTE_PURPLE, -1, D::ePALETTE_PURPLE), -100, 100, 0, tr("Violett"), tr("schwach"), tr("stark"),
        QStringLiteral("%"), QStringLiteral("stop:0 #7f7f7f, stop:1 #7f00ff"),
        tr("tooltip Raw Adjust Window Palette Violett"));
    Row(V(G::eITEM_PALETTE_MAGENTA, -1, D::ePALETTE_MAGENTA), -100, 100, 0, tr("Magenta"), tr("schwach"), tr("stark"),
        QStringLiteral("%"), QStringLiteral("stop:0 #7f7f7f, stop:1 #ff00ff"),
        tr("tooltip Raw Adjust Window Palette Magenta"));
    // From here on most ranges are -1000 to 1000 per mille around 0; rotation and zoom are the
    // exceptions in this group.
    Row(V(G::eITEM_DISTORTION_VIGNETTE, -1, D::eDISTORTION_VIGNETTE), -1000, 1000, 0, tr("Randlicht"), tr("dunkel"),
        tr("hell"), QStringLiteral("‰"), QStringLiteral("stop:0 #0f0f0f, stop:1 #efefef"),
        tr("tooltip Raw Adjust Window Verzeichnung Randlicht"));
    Row(V(G::eITEM_DISTORTION_LENS, -1, D::eDISTORTION_LENS), -1000, 1000, 0, tr("Linsenkorrektur"), tr("Tonne"),
        tr("Kissen"), QStringLiteral("‰"), QStringLiteral("stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf"),
        tr("tooltip Raw Adjust Window Verzeichnung Linsenkorrektur"));
    // The unit is the minute of arc, with 60 to a degree: the limits of 1200 are 20 degrees either
    // way, and 90 stands for 1.5 degrees. CRawModuleRotatePicker creates its slider from this item
    // id, and its OnSetRotate sets a value on that slider.
    Row(V(G::eITEM_DISTORTION_ROTATE, -1, D::eDISTORTION_ROTATE), -1200, 1200, 0, tr("Drehung"), tr("links"),
        tr("rechts"), QStringLiteral("'"), QStringLiteral("stop:0 #7f7f7f, stop:0.5 #ffffff, stop:1 #7f7f7f"),
        tr("tooltip Raw Adjust Window Verzeichnung Drehung"));
    Row(V(G::eITEM_DISTORTION_VERTICAL, -1, D::eDISTORTION_VERTICAL), -1000, 1000, 0, tr("Vertikal"), tr("vorn"),
        tr("hinten"), QStringLiteral("‰"), QStringLiteral("stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f"),
        tr("tooltip Raw Adjust Window Verzeichnung Vertikal"));
    Row(V(G::eITEM_DISTORTION_HORIZONTAL, -1, D::eDISTORTION_HORIZONTAL), -1000, 1000, 0, tr("Horizontal"), tr("links"),
        tr("rechts"), QStringLiteral("‰"), QStringLiteral("stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f"),
        tr("tooltip Raw Adjust Window Verzeichnung Horizontal"));
    // Not signed: 1000 ‰ is 100 %, and the limits are 50 % and 150 %. The default lies exactly in
    // the middle, under the dark stop at 0.5.
    Row(V(G::eITEM_DISTORTION_ZOOM, -1, D::eDISTORTION_ZOOM), 500, 1500, 1000, tr("Zoom"), tr("kleiner"), tr("größer"),
        QStringLiteral("‰"), QStringLiteral("stop:0 #efefef, stop:0.5 #7f7f7f, stop:1 #efefef"),
        tr("tooltip Raw Adjust Window Verzeichnung Zoom"));
    // The id ending in V carries the caption L-R here, and the one ending in H carries O-U. The
    // stretch and shift rows pair H with L-R, so go by the caption and the labels when copying
    // between them.
    Row(V(G::eITEM_DISTORTION_TRAPEZV, -1, D::eDISTORTION_TRAPEZV), -1000, 1000, 0, tr("Trapez L-R"), tr("links"),
        tr("rechts"), QStringLiteral("‰"), QStringLiteral("stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f"),
        tr("tooltip Raw Adjust Window Verzeichnung Trapez Vertikal"));
    Row(V(G::eITEM_DISTORTION_TRAPEZH, -1, D::eDISTORTION_TRAPEZH), -1000, 1000, 0, tr("Trapez O-U"), tr("oben"),
        tr("unten"), QStringLiteral("‰"), QStringLiteral("stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f"),
        tr("tooltip Raw Adjust Window Verzeichnung Trapez Horizontal"));
    Row(V(G::eITEM_DISTORTION_STRETCHH, -1, D::eDISTORTION_STRETCHH), -1000, 1000, 0, tr("Strecken L-R"), tr("links"),
        tr("rechts"), QStringLiteral("‰"), QStringLiteral("stop:0 #2f2f2f, stop:1 #dfdfdf"),
        tr("tooltip Raw Adjust Window Verzeichnung Strecken Horizontal"));
    Row(V(G::eITEM_DISTORTION_STRETCHV, -1, D::eDISTORTION_STRETCHV), -1000, 1000, 0, tr("Strecken O-U"), tr("oben"),
        tr("unten"), QStringLiteral("‰"), QStringLiteral("stop:0 #2f2f2f, stop:1 #dfdfdf"),
        tr("tooltip Raw Adjust Window Verzeichnung Strecken Vertikal"));
    // Both stops have the same grey, so the bar is flat and gives no hint of direction; the labels
    // alone do that.
    Row(V(G::eITEM_DISTORTION_ASPECT, -1, D::eDISTORTION_ASPECT), -1000, 1000, 0, tr("Aspekt"), tr("schmal"),
        tr("breit"), QStringLiteral("‰"), QStringLiteral("stop:0 #7f7f7f, stop:1 #7f7f7f"),
        tr("tooltip Raw Adjust Window Verzeichnung Aspekt"));
    // The blank at the end of "rechts " makes it a source text of its own, translated apart from
    // the "rechts" in the rows above.
    Row(V(G::eITEM_DISTORTION_SCROLLH, -1, D::eDISTORTION_SCROLLH), -1000, 1000, 0, tr("Verschiebung L-R"), tr("links"),
        tr("rechts "), QStringLiteral("‰"), QStringLiteral("stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf"),
        tr("tooltip Raw Adjust Window Verzeichnung Verschiebung L-R"));
    Row(V(G::eITEM_DISTORTION_SCROLLV, -1, D::eDISTORTION_SCROLLV), -1000, 1000, 0, tr("Verschiebung O-U"), tr("oben"),
        tr("unten"), QStringLiteral("‰"), QStringLiteral("stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf"),
        tr("tooltip Raw Adjust Window Verzeichnung Verschiebung O-U"));
    // The effects down to the film grain run from 0 to 100 with 0 as the default, so a reset puts
    // each of them at its lower limit.
    Row(V(G::eITEM_FX_FOG, 250, D::eFX_FOG), 0, 100, 0, tr("Dunst & Nebel"), tr("gering"), tr("hoch"),
        QStringLiteral("%"), QStringLiteral("stop:0 #8f8f8f, stop:1 #5f5f5f"),
        tr("tooltip Raw Adjust Window FX DunstNebel"));
    Row(V(G::eITEM_FX_HIGHLIGHTS, 20, D::eFX_HIGHLIGHTS), 0, 100, 0, tr("Spitzlichter retten"), tr("schwach"),
        tr("stark"), QStringLiteral("%"), QStringLiteral("stop:0 #dfdfdf, stop:1 #7f7f7f"),
        tr("tooltip Raw Adjust Window FX Spitzlichter Retten"));
    // The stops lie where those of the noise reduction row do, but the greys close in on each
    // other, from 3f and bf at the left to a plain 7f at the right: the pattern fades as the blur
    // grows.
    Row(V(G::eITEM_FX_GAUSS_BLUR, 50, D::eFX_GAUSS_BLUR), 0, 100, 0, tr("Gauss-Blur"), tr("aus"), tr("stark"),
        QStringLiteral("%"),
        QStringLiteral(
            "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #4f4f4f, stop:0.18 #afafaf, stop:0.26 #5f5f5f, stop:0.35 "
            "#9f9f9f, stop:0.45 #6f6f6f, stop:0.56 #8f8f8f, stop:0.68 #777777, stop:0.82 #878787, stop:1 #7f7f7f"),
        tr("tooltip Raw Adjust Window FX Gauss-Blur"));
    Row(V(G::eITEM_FX_AURA, 50, D::eFX_AURA), 0, 100, 0, tr("Aura"), tr("keine"), tr("stark"), QStringLiteral("%"),
        QStringLiteral("stop:0 #7f7f7f, stop:1 #efefef"), tr("tooltip Raw Adjust Window FX Aura"));
    Row(V(G::eITEM_FX_SEPIA, -1, D::eFX_SEPIA), 0, 100, 0, tr("Sepia"), tr("schwach"), tr("stark"), QStringLiteral("%"),
        QStringLiteral("stop:0 #7f7f7f, stop:1 #af976f"), tr("tooltip Raw Adjust Window FX Sepia"));
    // The reverse of the blur bar: the stops lie as in the sharpening row, and the greys spread
    // from 7f at the left to cf and 2f at the right, so the pattern gets stronger with the value.
    Row(V(G::eITEM_FX_GRAIN, 20, D::eFX_GRAIN), 0, 100, 0, tr("Filmkorn"), tr("schwach"), tr("stark"),
        QStringLiteral("%"),
        QStringLiteral(
            "stop:0 #7f7f7f, stop:0.18 #8f8f8f, stop:0.32 #6f6f6f, stop:0.44 #9f9f9f, stop:0.55 #5f5f5f, stop:0.65 "
            "#afafaf, stop:0.74 #4f4f4f, stop:0.82 #bfbfbf, stop:0.89 #3f3f3f, stop:0.95 #cfcfcf, stop:1 #2f2f2f"),
        tr("tooltip Raw Adjust Window FX Filmkorn"));
    // The four gradual sliders, one for each edge, are signed and differ only in ids, caption and
    // tooltip. The middle grey at 0.5 marks the default 0; values below it lead to the dark end
    // and values above it to the light end.
    Row(V(G::eITEM_FX_ND_TOP, -1, D::eFX_ND_TOP), -100, 100, 0, tr("Verlauf oben"), tr("dunkel"), tr("hell"),
        QStringLiteral("%"), QStringLiteral("stop:0 #1f1f1f, stop:0.5 #7f7f7f, stop:1 #dfdfdf"),
        tr("tooltip Raw Adjust Window FX Verlauf Oben"));
    Row(V(G::eITEM_FX_ND_BOTTOM, -1, D::eFX_ND_BOTTOM), -100, 100, 0, tr("Verlauf unten"), tr("dunkel"), tr("hell"),
        QStringLiteral("%"), QStringLiteral("stop:0 #1f1f1f, stop:0.5 #7f7f7f, stop:1 #dfdfdf"),
        tr("tooltip Raw Adjust Window FX Verlauf Unten"));
    Row(V(G::eITEM_FX_ND_LEFT, -1, D::eFX_ND_LEFT), -100, 100, 0, tr("Verlauf links"), tr("dunkel"), tr("hell"),
        QStringLiteral("%"), QStringLiteral("stop:0 #1f1f1f, stop:0.5 #7f7f7f, stop:1 #dfdfdf"),
        tr("tooltip Raw Adjust Window FX Verlauf Links"));
    Row(V(G::eITEM_FX_ND_RIGHT, -1, D::eFX_ND_RIGHT), -100, 100, 0, tr("Verlauf rechts"), tr("dunkel"), tr("hell"),
        QStringLiteral("%"), QStringLiteral("stop:0 #1f1f1f, stop:0.5 #7f7f7f, stop:1 #dfdfdf"),
        tr("tooltip Raw Adjust Window FX Verlauf Rechts"));
}
