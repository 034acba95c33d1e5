// The style-code expansion: every colour is derived from one base colour by
// fixed factors, darker or lighter by whether the base is light.
#include "gui_style.h"

#include "ikithost.h"
#include "MP_calc.h"

#include <QLatin1String>
#include <QPushButton>

namespace GUI {

namespace {

struct SBase {
    int r, g, b;
};

// Indexed by the state's code, 0 to 6; the last entry also serves for unknown codes. Only the
// fourth, with a mean of 191, counts as light.
const SBase kPresetBases[7] = {{88, 85, 101}, {100, 97, 75}, {101, 101, 101}, {191, 191, 191},
                               {79, 79, 100}, {100, 69, 69}, {100, 84, 70}};

// One style code with its factor for a dark and for a light base.
struct SCode {
    const char *code;
    float dark;
    float light;
};

// Within a group a suffixed code always comes before the bare code it starts with.
const SCode kBackground[] = {{"STYLE_BACKGROUND+9", 1.0f, 0.89f},  {"STYLE_BACKGROUND+6", 0.8f, 0.86f},
                             {"STYLE_BACKGROUND+5", 0.65f, 0.85f}, {"STYLE_BACKGROUND+4", 0.6f, 0.84f},
                             {"STYLE_BACKGROUND+3", 0.55f, 0.83f}, {"STYLE_BACKGROUND+2", 0.5f, 0.82f},
                             {"STYLE_BACKGROUND+1", 0.45f, 0.81f}, {"STYLE_BACKGROUND", 0.4f, 0.8f}};
const SCode kBorder[] = {{"STYLE_BORDERCOLOR+3", 0.38f, 0.73f},
                         {"STYLE_BORDERCOLOR+2", 0.37f, 0.72f},
                         {"STYLE_BORDERCOLOR+1", 0.36f, 0.71f},
                         {"STYLE_BORDERCOLOR", 0.25f, 0.7f}};
const SCode kBox[] = {
    {"STYLE_BOXCOLOR+1", 0.51f, 0.91f}, {"STYLE_BOXCOLOR-1", 0.49f, 0.89f}, {"STYLE_BOXCOLOR", 0.5f, 0.9f}};
const SCode kText[] = {{"STYLE_TEXTCOLOR-9", 1.55f, 0.31f}, {"STYLE_TEXTCOLOR-8", 1.6f, 0.32f},
                       {"STYLE_TEXTCOLOR-4", 1.8f, 0.36f},  {"STYLE_TEXTCOLOR-1", 1.95f, 0.39f},
                       {"STYLE_TEXTCOLOR+1", 2.05f, 0.41f}, {"STYLE_TEXTCOLOR+2", 2.1f, 0.42f},
                       {"STYLE_TEXTCOLOR", 2.0f, 0.4f}};
const SCode kMain[] = {{"STYLE_MAINCOLOR-2", 0.78f, 0.98f}, {"STYLE_MAINCOLOR-1", 0.79f, 0.99f},
                       {"STYLE_MAINCOLOR+1", 0.81f, 1.01f}, {"STYLE_MAINCOLOR+2", 0.82f, 1.02f},
                       {"STYLE_MAINCOLOR+3", 0.83f, 1.03f}, {"STYLE_MAINCOLOR+5", 0.93f, 1.15f},
                       {"STYLE_MAINCOLOR", 0.8f, 1.0f}};

// Each code becomes six hex digits without a leading #, which the sheet itself has to supply. A
// suffix missing from the table is not recognised: STYLE_TEXTCOLOR+5 would have its bare part
// replaced and +5 left behind the digits.
template <size_t N>
void ReplaceGroup(QString &sheet, const SCode (&codes)[N], int r, int g, int b, bool light)
{
    for (const SCode &c : codes)
        sheet.replace(QLatin1String(c.code), CStyle::RGBToHexString(r, g, b, light ? c.light : c.dark));
}

// Scaled without clamping, packed as 0xRRGGBB (the library's own colours).
int ScaledColour(int r, int g, int b, float factor)
{
    // The factors passed in by this file are at most 1, so a channel up to 255 does not spill into
    // its neighbour when packed.
    const int sr = static_cast<int>(static_cast<float>(r) * factor);
    const int sg = static_cast<int>(static_cast<float>(g) * factor);
    const int sb = static_cast<int>(static_cast<float>(b) * factor);
    return (sr << 16) + (sg << 8) + sb;
}

// %1 and %2 are the gradient colours of the normal state and are filled in before the codes are
// expanded; the other states take their backgrounds from codes. Qt lets the later of equally
// specific rules win, so pressed stands after hover and checked.
const char *const kButtonSheet =
    "QPushButton { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 %1, stop: 1 %2); border: 1px "
    "solid qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #1f1f1f, stop: 1 #3f3f3f); border-radius: "
    "STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; }"
    "QPushButton:disabled { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+4, "
    "stop: 1 #STYLE_BACKGROUND+5); border: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; color: "
    "#STYLE_TEXTCOLOR-4; }"
    "QPushButton:hover { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR, stop: 1 "
    "#STYLE_MAINCOLOR+1); border: 1px solid #STYLE_MAINCOLOR+3; border-radius: STYLE_BORDERRADIUS-1; color: "
    "#STYLE_TEXTCOLOR+1; }"
    "QPushButton:hover:checked { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_MAINCOLOR+1, stop: 1 #STYLE_MAINCOLOR+3); border: 1px solid #STYLE_MAINCOLOR+3; border-radius: "
    "STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; }"
    "QPushButton:checked { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR, stop: "
    "1 #STYLE_MAINCOLOR+1); border: 1px solid #STYLE_MAINCOLOR; border-radius: STYLE_BORDERRADIUS-1; color: "
    "#STYLE_TEXTCOLOR+1; }"
    "QPushButton:pressed { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR-2, "
    "stop: 1 #STYLE_MAINCOLOR-1); border: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; color: "
    "#STYLE_TEXTCOLOR+1; }";

} // namespace

// Fractions are cut off, not rounded. For the base 100, 84, 70 and the factor 0.4 the channels are
// 40, 33 (from 33.6) and 28, which gives 28211c.
QString CStyle::RGBToHexString(int r, int g, int b, float factor)
{
    auto channel = [factor](int c) {
        const float scaled = static_cast<float>(c) * factor;
        const int t = static_cast<int>(scaled);
        // Factors above 1 can pass 255, and an unclamped channel would carry into the next one
        // when packed: 127 times 2.05 is about 260 and becomes 255.
        return t < 0 ? 0 : (t > 255 ? 255 : t);
    };
    const int packed = (channel(r) << 16) + (channel(g) << 8) + channel(b);
    // The padding keeps leading zeros: channels 0, 0, 10 give a, which becomes 00000a.
    return QString::number(packed, 16).rightJustified(6, QLatin1Char('0'));
}

// The bits of groups choose which families of codes are replaced; codes of the other families stay
// in the sheet as they are.
QString CStyle::ReplaceStyleSheetCodefromColor(QString sheet, int r, int g, int b, bool round, int groups)
{
    // A mean of 127 still counts as dark; 100, 84, 70 has the mean 84.
    const int m = (r + g + b) / 3;
    const bool light = m > 127;
    if (groups & 0x1)
        ReplaceGroup(sheet, kBackground, r, g, b, light);
    if (groups & 0x2)
        ReplaceGroup(sheet, kBorder, r, g, b, light);
    // This bit leaves the sheet alone and hands colours to the UI library, a side effect of the
    // expansion. The base 191, 191, 191 is light and gives 0x9e9e9e for the button background.
    if (groups & 0x8000000) {
        MP_UI_SetButtonBackgroundColor(ScaledColour(r, g, b, light ? 0.83f : 0.55f));
        MP_UI_SetButtonHoverColor(light ? ScaledColour(r, g, b, 1.0f) : ScaledColour(r, g, b, 0.8f));
        MP_UI_SetBackgroundColor(ScaledColour(r, g, b, light ? 0.8f : 0.4f));
        MP_UI_SetLineColor(light ? 0x5f5f5f : 0xafafaf);
    }
    if (groups & 0x4)
        ReplaceGroup(sheet, kBox, r, g, b, light);
    if (groups & 0x40)
        sheet.replace(QLatin1String("STYLE_PROBARTEXTCOL"), light ? QLatin1String("212121") : QLatin1String("f1e7df"));
    // Text gets the mean in all three channels and so is grey whatever the tint of the base: the
    // mean 84 with the factor 2.0 gives a8a8a8.
    if (groups & 0x10)
        ReplaceGroup(sheet, kText, m, m, m, light);
    if (groups & 0x80)
        sheet.replace(QLatin1String("STYLE_SELECTCOLOR"), light ? QLatin1String("7fff7f") : QLatin1String("57af57"));
    if (groups & 0x20)
        ReplaceGroup(sheet, kMain, r, g, b, light);
    // Suffixed codes go first here too, because replacing the bare STYLE_BORDERRADIUS earlier
    // would break them up. The values bring their own px unit.
    if (groups & 0x8) {
        sheet.replace(QLatin1String("STYLE_BORDERRADIUS-3"), round ? QLatin1String("4px") : QLatin1String("0px"));
        sheet.replace(QLatin1String("STYLE_BORDERRADIUS-2"), round ? QLatin1String("5px") : QLatin1String("0px"));
        sheet.replace(QLatin1String("STYLE_BORDERRADIUS-1"), round ? QLatin1String("5px") : QLatin1String("1px"));
        sheet.replace(QLatin1String("STYLE_BORDERRADIUS+1"), QLatin1String("6px"));
        sheet.replace(QLatin1String("STYLE_BORDERRADIUS"), round ? QLatin1String("6px") : QLatin1String("1px"));
    }
    return sheet;
}

QString CStyle::ReplaceStyleSheetCodes(QString sheet, const SState &state)
{
    // A code other than 0 to 6 or 99 keeps this default. Rounded corners are possible only with
    // the free colour of code 99.
    SBase base = kPresetBases[6];
    bool round = false;
    if (state.code >= 0 && state.code <= 6) {
        base = kPresetBases[state.code];
    } else if (state.code == 99) {
        // Unpacks 0xRRGGBB: 0x645446 becomes 100, 84, 70.
        base = {(state.colour >> 16) & 0xff, (state.colour >> 8) & 0xff, state.colour & 0xff};
        round = state.border;
    }
    // The mask includes the UI library's bit, so expanding a sheet here also sets the library's
    // colours.
    sheet = ReplaceStyleSheetCodefromColor(sheet, base.r, base.g, base.b, round, 0x7fffffff);
    // No code here is the start of another, so their order is free, but the columns of the size
    // table must follow it.
    static const char *const kFontCodes[4] = {"STYLE_FONTSIZEMENU", "STYLE_FONTSIZETOOLTIP", "STYLE_FONTSIZEHEADLINE",
                                              "STYLE_FONTSIZESPINBOX"};
    static const char *const kFontSizes[3][4] = {
        {"11px", "10px", "10px", "11px"}, {"14px", "11px", "12px", "12px"}, {"16px", "12px", "14px", "13px"}};
    // Any other size leaves the font codes unexpanded in the sheet.
    if (state.fontSize >= 0 && state.fontSize <= 2)
        for (int i = 0; i < 4; ++i)
            sheet.replace(QLatin1String(kFontCodes[i]), QLatin1String(kFontSizes[state.fontSize][i]));
    return sheet;
}

// Relies on the current host for the expansion; without one the sheet comes back with its codes
// still in it.
QString CStyle::ReplaceStyleSheetCodes(const QString &sheet)
{
    IKitHost *host = IKitHost::Current();
    return host ? host->ExpandStyleCodes(sheet) : sheet;
}

// The result still contains style codes and has to go through ReplaceStyleSheetCodes() before a
// widget can use it.
QString CStyle::CancelButtonSheet() { return QString(kButtonSheet).arg("#8f6f6f", "#7f5f5f"); }

QString CStyle::ApplyButtonSheet() { return QString(kButtonSheet).arg("#6f8f6f", "#5f7f5f"); }

void CStyle::SetButtonStyleCancel(QPushButton *button)
{
    // The codes are expanded at the time of the call, so the button has to be styled again after a
    // change of style.
    if (button)
        button->setStyleSheet(ReplaceStyleSheetCodes(CancelButtonSheet()));
}

void CStyle::SetButtonStyleRed(QPushButton *button) { SetButtonStyleCancel(button); }

void CStyle::SetButtonStyleApply(QPushButton *button)
{
    if (button)
        button->setStyleSheet(ReplaceStyleSheetCodes(ApplyButtonSheet()));
}

void CStyle::SetButtonStyleGreen(QPushButton *button) { SetButtonStyleApply(button); }

void CStyle::SetButtonFontSize(QPushButton *button, int pointSize)
{
    if (!button)
        return;
    // Works on a copy of the button's font, so its family and weight are kept.
    QFont font = button->font();
    font.setPointSize(pointSize);
    button->setFont(font);
}

} // namespace GUI
