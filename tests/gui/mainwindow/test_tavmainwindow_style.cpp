/*
 * Checks what the STYLE_ codes of a style sheet turn into and whether links stay readable on the
 * resulting colours. Expand sets the style fields of a fresh main window and lets its style object
 * replace the codes; other tests call the hex conversion and the colour-based replacement
 * directly. The link test puts one window through several styles and measures the drawn page with
 * GUI::ContrastRatio, which has a test of its own together with GUI::ReadableColour.
 */
#include "gui_kit.h"
#include "services/tavinfodockwidget.h"
#include "mainwindow/tavmainwindow.h"
#include "mainwindow/tavstyle.h"

#include <QImage>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>
#include "tavmainwindow_testaccess.h"

namespace {

// Builds a new window per call, so no style field set for one row reaches the next. The mask
// 0x7fffffff has every bit but the sign bit set, so its bits hold back none of the codes in the
// table.
QString Expand(int code, int colour, bool border, int fontStep, const QString &sheet)
{
    TavMainWindow w;
    TavMainWindowTestAccess::m_iStyleCode(w) = code;
    TavMainWindowTestAccess::m_iStyleColor(w) = colour;
    TavMainWindowTestAccess::m_bStyleBorder(w) = border;
    TavMainWindowTestAccess::m_iStyleFontSize(w) = fontStep;
    return w.Style().ReplaceStyleSheetCodes(sheet, 0x7fffffff);
}

} // namespace

TEST(TavMainWindowStyle, CodeTable)
{
    struct Row {
        int code;
        int colour;
        bool border;
        int font;
        const char *sheet;
        const char *expected;
    };
    // A suffixed code must be replaced as a whole: if STYLE_BACKGROUND went first,
    // STYLE_BACKGROUND+9 would end as 282828+9 instead of 656565, the grey 101 itself. At the
    // boundary, 0x807f7f has the mean (128 + 127 + 127) / 3 = 127.33 and still takes the dark
    // select colour.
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
    for (const Row &r : rows)
        EXPECT_EQ(Expand(r.code, r.colour, r.border, r.font, r.sheet).toStdString(), r.expected)
            << r.code << " " << r.sheet;
}

TEST(TavMainWindowStyle, HexTruncatesInSinglePrecisionAndClamps)
{
    // 0.65f lies slightly below 0.65, so the product stays just under 117 and is cut to 116 =
    // 0x74. Rounding, or a factor in double precision, would give 0x75.
    EXPECT_EQ(TavStyle::RGBToHexString(180, 0, 0, 0.65f), "740000"); // 116, not 117
    EXPECT_EQ(TavStyle::RGBToHexString(100, 0, 0, 2.1f), "d10000");  // 209
    EXPECT_EQ(TavStyle::RGBToHexString(0, 0, 1, 1.0f), "000001");
    // Channels outside 0 to 255 stop at the limits, so each keeps exactly two digits: 300 becomes
    // ff and -5 becomes 00.
    EXPECT_EQ(TavStyle::RGBToHexString(300, 0, 0, 1.0f), "ff0000");
    EXPECT_EQ(TavStyle::RGBToHexString(-5, 0, 0, 1.0f), "000000");
}

TEST(TavMainWindowStyle, GroupsOnlyExpandTheirBits)
{
    TavMainWindow w;
    // Bit 0x1 covers the background but not the text colour, whose code stays in the sheet as
    // written.
    EXPECT_EQ(w.Style().ReplaceStyleSheetCodefromColor("STYLE_BACKGROUND STYLE_TEXTCOLOR", 101, 101, 101, false, 0x1),
              "282828 STYLE_TEXTCOLOR");
}

// The start page's link was dark blue on dark grey: in every style the link
// stands out from the page behind it as the accessibility guidelines ask
// (a contrast ratio of at least 4.5).
TEST(TavMainWindowStyle, StartPageLinkIsReadableInEveryStyle)
{
    struct Style {
        int code;
        int colour;
    };
    const Style styles[] = {{0, 0},         {2, 0},         {3, 0},         {5, 0},
                            {99, 0x000000}, {99, 0x7f7f7f}, {99, 0x808080}, {99, 0xffffff}};
    TavMainWindow w(-1, QString(), "Linux");
    TavInfoDockWidget *page = TavMainWindowTestAccess::m_pInfoDockWidgetStart(w);
    ASSERT_NE(page, nullptr);
    page->resize(600, 300);
    for (const Style &s : styles) {
        SCOPED_TRACE(testing::Message() << s.code << " " << std::hex << s.colour);
        TavMainWindowTestAccess::m_iStyleCode(w) = s.code;
        TavMainWindowTestAccess::m_iStyleColor(w) = s.colour;
        // The style is applied before the page gets its text, so the link format read below comes
        // from a text set under this style.
        w.Style().setStyleSheetFromCSS();
        page->UpdateText("<html><body style=\"text-align:center\"><p>Text</p><p><a href=\"https://example.org/\">"
                         "Homepage</a></p></body></html>");
        QTextBrowser *browser = page->Browser();
        QColor link;
        // Stays -1 if the page holds no link; the assertion below then ends the test before the
        // cursor is placed.
        int position = -1;
        for (QTextBlock b = browser->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isAnchor()) {
                    link = it.fragment().charFormat().foreground().color();
                    position = it.fragment().position();
                }
        ASSERT_GE(position, 0);
        // The page as drawn: the background at the left end of the link's line.
        QTextCursor cursor(browser->document());
        cursor.setPosition(position);
        // cursorRect() counts from the corner of the viewport, and so does the grabbed image. At x
        // = 3, left of the centred text, the pixel shows the background and not a letter.
        const QRect at = browser->cursorRect(cursor);
        const QImage shown = browser->viewport()->grab().toImage();
        ASSERT_TRUE(shown.rect().contains(QPoint(3, at.center().y())));
        const QColor background = shown.pixelColor(3, at.center().y());
        EXPECT_GE(GUI::ContrastRatio(link, background), 4.5)
            << link.name().toStdString() << " on " << background.name().toStdString();
    }
}

TEST(TavMainWindowStyle, ContrastRatioAndReadableColour)
{
    EXPECT_NEAR(GUI::ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(GUI::ContrastRatio(Qt::white, Qt::black), 21.0, 1e-9);
    EXPECT_NEAR(GUI::ContrastRatio(QColor("#777777"), Qt::white), 4.48, 0.01);
    EXPECT_NEAR(GUI::ContrastRatio(QColor("#0000ff"), QColor("#282828")), 1.72, 0.01);

    // A readable colour is kept as it is; an unreadable one moves just far enough.
    const QColor blue("#0000ff");
    // Blue on white already has a ratio of about 8.6, so it must come back unchanged.
    EXPECT_EQ(GUI::ReadableColour(blue, {Qt::white}), blue);
    // One colour has to suit both greys. Against #656565 even black stays below 4.5, so only a
    // lighter colour can pass.
    const QColor onGrey = GUI::ReadableColour(blue, {QColor("#282828"), QColor("#656565")});
    EXPECT_GE(GUI::ContrastRatio(onGrey, QColor("#282828")), 4.5);
    EXPECT_GE(GUI::ContrastRatio(onGrey, QColor("#656565")), 4.5);
    // White would reach both ratios too; this makes sure that the hue survives.
    EXPECT_GT(onGrey.blue(), onGrey.red()); // still a blue
    // Here the way leads down: even white reaches only about 1.5 on #d0d0d0, so the colour has to
    // get darker.
    const QColor onLight = GUI::ReadableColour(QColor("#8080ff"), {QColor("#d0d0d0")});
    EXPECT_GE(GUI::ContrastRatio(onLight, QColor("#d0d0d0")), 4.5);
    EXPECT_LT(onLight.lightness(), QColor("#8080ff").lightness());
}
