#include "tavmainwindow.h"

#include <gtest/gtest.h>

namespace {

QString Expand(int code, int colour, bool border, int fontStep, const QString& sheet)
{
    TavMainWindow w;
    w.m_iStyleCode = code;
    w.m_iStyleColor = colour;
    w.m_bStyleBorder = border;
    w.m_iStyleFontSize = fontStep;
    return w.ReplaceStyleSheetCodes(sheet, 0x7fffffff);
}

} // namespace

TEST(TavMainWindowStyle, CodeTable)
{
    struct Row { int code; int colour; bool border; int font; const char* sheet; const char* expected; };
    const Row rows[] = {
        // style 2: grey 101, dark
        {2, 0, false, 1, "STYLE_BACKGROUND", "282828"},
        {2, 0, false, 1, "STYLE_BACKGROUND+9 STYLE_BACKGROUND", "656565 282828"},
        {2, 0, false, 1, "STYLE_BORDERCOLOR", "191919"},
        {2, 0, false, 1, "STYLE_BOXCOLOR", "323232"},
        {2, 0, false, 1, "STYLE_MAINCOLOR STYLE_MAINCOLOR+5", "505050 5d5d5d"},
        {2, 0, false, 1, "STYLE_TEXTCOLOR STYLE_TEXTCOLOR-9", "cacaca 9c9c9c"},
        {2, 0, false, 1, "STYLE_PROBARTEXTCOL STYLE_SELECTCOLOR", "f1e7df 57af57"},
        {2, 0, false, 1, "STYLE_BORDERRADIUS STYLE_BORDERRADIUS-1 STYLE_BORDERRADIUS-2 STYLE_BORDERRADIUS+1",
         "1px 1px 0px 6px"},
        // style 3: light
        {3, 0, false, 1, "STYLE_BACKGROUND STYLE_BORDERCOLOR", "989898 858585"},
        {3, 0, false, 1, "STYLE_MAINCOLOR+5 STYLE_TEXTCOLOR", "dbdbdb 4c4c4c"},
        {3, 0, false, 1, "STYLE_SELECTCOLOR STYLE_PROBARTEXTCOL", "7fff7f 212121"},
        // style 0: mean 91
        {0, 0, false, 1, "STYLE_BACKGROUND STYLE_TEXTCOLOR", "232228 b6b6b6"},
        // free colours around the 127/128 boundary: mean 127 dark, 128 light
        {99, 0x7f7f7f, false, 1, "STYLE_SELECTCOLOR", "57af57"},
        {99, 0x807f7f, false, 1, "STYLE_SELECTCOLOR", "57af57"},
        {99, 0x808080, false, 1, "STYLE_SELECTCOLOR", "7fff7f"},
        // free white and black
        {99, 0xffffff, false, 1, "STYLE_MAINCOLOR+5 STYLE_TEXTCOLOR", "ffffff 666666"},
        {99, 0x000000, false, 1, "STYLE_BACKGROUND STYLE_MAINCOLOR STYLE_TEXTCOLOR", "000000 000000 000000"},
        // round corners only for the free colour
        {99, 0x656565, true, 1, "STYLE_BORDERRADIUS-1", "5px"},
        {2, 0x656565, true, 1, "STYLE_BORDERRADIUS-1", "1px"},
        // an unknown code draws like style 6; lower case stays
        {7, 0, false, 1, "STYLE_BACKGROUND", "28211c"},
        {2, 0, false, 1, "style_background", "style_background"},
        // font steps; step 3 leaves the codes
        {2, 0, false, 1, "STYLE_FONTSIZEMENU", "14px"},
        {2, 0, false, 0, "STYLE_FONTSIZEMENU STYLE_FONTSIZESPINBOX", "11px 11px"},
        {2, 0, false, 2, "STYLE_FONTSIZEHEADLINE", "14px"},
        {2, 0, false, 3, "STYLE_FONTSIZEMENU STYLE_FONTSIZETOOLTIP", "STYLE_FONTSIZEMENU STYLE_FONTSIZETOOLTIP"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Expand(r.code, r.colour, r.border, r.font, r.sheet).toStdString(), r.expected)
            << r.code << " " << r.sheet;
}

TEST(TavMainWindowStyle, HexTruncatesInSinglePrecisionAndClamps)
{
    EXPECT_EQ(TavMainWindow::RGBToHexString(180, 0, 0, 0.65f), "740000"); // 116, not 117
    EXPECT_EQ(TavMainWindow::RGBToHexString(100, 0, 0, 2.1f), "d10000");  // 209
    EXPECT_EQ(TavMainWindow::RGBToHexString(0, 0, 1, 1.0f), "000001");
    EXPECT_EQ(TavMainWindow::RGBToHexString(300, 0, 0, 1.0f), "ff0000");
    EXPECT_EQ(TavMainWindow::RGBToHexString(-5, 0, 0, 1.0f), "000000");
}

TEST(TavMainWindowStyle, GroupsOnlyExpandTheirBits)
{
    TavMainWindow w;
    EXPECT_EQ(w.ReplaceStyleSheetCodefromColor("STYLE_BACKGROUND STYLE_TEXTCOLOR", 101, 101, 101, false, 0x1),
              "282828 STYLE_TEXTCOLOR");
}
