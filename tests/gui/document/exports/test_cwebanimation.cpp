// The web animation: frame sizes, the wipe, the export name and the page,
// line by line with a fixed date.
#include "document/cwebanimation.h"

#include <gtest/gtest.h>

#include <vector>

TEST(CWebAnimation, FrameSizesAndWipeColumns)
{
    // The longer side decides: a wide or square picture is held to 1280 across, a tall one to 1024
    // down, so 1280 x 1280 stays as it is. Smaller pictures are not enlarged, and fractions are
    // dropped: 1000 x 1024 / 1025 gives 999.
    const struct {
        int W, H, w, h;
    } sizes[] = {{4000, 3000, 1280, 960},  {3000, 4000, 768, 1024}, {1000, 800, 1000, 800},
                 {1280, 1280, 1280, 1280}, {1000, 1025, 999, 1024}, {0, 10, 0, 0}};
    for (const auto &s : sizes)
        EXPECT_EQ(CWebAnimation::FrameSize(s.W, s.H), QSize(s.w, s.h)) << s.W << "x" << s.H;
    // A step is a fifth of the width in whole pixels, 1001 / 5 = 200. Frames 0 to 4 wipe in from
    // column 0, frames 5 to 9 hold and report 0, and frames 10 to 13 wipe back, starting one step
    // in.
    const int c1280[] = {0, 256, 512, 768, 1024, 0, 0, 0, 0, 0, 256, 512, 768, 1024};
    const int c1001[] = {0, 200, 400, 600, 800, 0, 0, 0, 0, 0, 200, 400, 600, 800};
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(CWebAnimation::WipeColumn(i, 1280), c1280[i]) << i;
        EXPECT_EQ(CWebAnimation::WipeColumn(i, 1001), c1001[i]) << i;
    }
}

TEST(CWebAnimation, FramesWipeInHoldAndWipeBack)
{
    const int W = 10, H = 2;
    std::vector<unsigned short> O(W * H * 3, 1), R(W * H * 3, 2), out(W * H * 3);
    // Which picture each column of each frame shows.
    auto row = [&](int frame) {
        // out is reused from call to call, so a pixel that ComposeFrame left alone would still
        // show the frame before.
        CWebAnimation::ComposeFrame(frame, O.data(), R.data(), W, H, out.data());
        std::string s;
        for (int x = 0; x < W; ++x) {
            // The letter is read from the top row's first channel alone, so the other row and
            // channels must agree with it.
            for (int y = 0; y < H; ++y)
                for (int c = 0; c < 3; ++c)
                    EXPECT_EQ(out[(y * W + x) * 3 + c], out[x * 3]) << frame;
            s += out[x * 3] == 1 ? 'O' : 'R';
        }
        return s;
    };
    EXPECT_EQ(row(0), "OOOOOOOOOO");
    EXPECT_EQ(row(1), "RROOOOOOOO");
    // With 10 columns a step is 2, and frame 4 has its edge at 4 x 2 = 8. Two columns of the first
    // picture remain until the hold begins.
    EXPECT_EQ(row(4), "RRRRRRRROO");
    for (int f = 5; f <= 9; ++f)
        EXPECT_EQ(row(f), "RRRRRRRRRR") << f;
    EXPECT_EQ(row(10), "OORRRRRRRR");
    EXPECT_EQ(row(13), "OOOOOOOORR");
}

TEST(CWebAnimation, ExportNameAndHeading)
{
    const QDateTime t(QDate(2024, 3, 2), QTime(9, 5, 3));
    EXPECT_EQ(CWebAnimation::ExportName("Quorvels", t, true), QString("Quorvels_html_20240302_090503"));
    EXPECT_EQ(CWebAnimation::ExportName("Quorvels", t, false), QString("Quorvels_20240302_090503"));
    EXPECT_EQ(CWebAnimation::Heading("Titel", "Autor"), QString("Titel - Autor"));
    // The dash appears only between two parts that both have text.
    EXPECT_EQ(CWebAnimation::Heading("", "Autor"), QString("Autor"));
    EXPECT_EQ(CWebAnimation::Heading("Titel", ""), QString("Titel"));
    EXPECT_EQ(CWebAnimation::Heading("", ""), QString());
}

TEST(CWebAnimation, PageLines)
{
    const QDateTime t(QDate(2024, 3, 2), QTime(9, 5, 3));
    const QString page = CWebAnimation::PageText("Quorvels Pravisel - V2.23.02756", "Brücke <Nacht> & \"Nebel\"",
                                                 "Anna", "Erstellt mit", "www.example.org", t);
    const QStringList lines = page.split('\n');
    // Stops here on a short page, as the fixed indices below would reach past the end of the list.
    ASSERT_GE(lines.size(), 80);
    EXPECT_TRUE(page.endsWith("</html>\n"));
    EXPECT_EQ(lines[0], "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                        "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">");
    EXPECT_EQ(lines[1], "<html xmlns=\"http://www.w3.org/1999/xhtml\">");
    EXPECT_EQ(lines[2], "<head>");
    EXPECT_EQ(lines[3], " <title>Quorvels Pravisel - V2.23.02756</title>");
    EXPECT_EQ(lines[4], "<SCRIPT language=\"JavaScript\">;");
    EXPECT_EQ(lines[5], "var DelayMs = 1000;");
    EXPECT_EQ(lines[8], "    AnimationArr[0][1] = 14;");
    // Title and author escaped; characters outside ASCII as references.
    EXPECT_TRUE(lines.contains(" <font size=\"6\" color=\"#cfcfcf\"> Br&#252;cke &lt;Nacht&gt; &amp; "
                               "&quot;Nebel&quot; - Anna</br>"));
    // File names are padded to four digits and ids are not: frame 3 is 0003.jpg with the id FP3.
    QString preload = "<div id=\"LoadAllImages\">";
    for (int j = 0; j < 14; ++j)
        preload += QString(" <img src=\"ImageSequence/%1.jpg\" id=\"FP%2\"/>").arg(j, 4, 10, QChar('0')).arg(j);
    preload += "</div>";
    EXPECT_TRUE(lines.contains(preload));
    EXPECT_TRUE(lines.contains(" <font size=\"4\" color=\"#cfcfcf\">" + t.date().toString(Qt::TextDate) +
                               ", 09:05:03"
                               "</font></br></br>"));
    EXPECT_TRUE(lines.contains(" <font size=\"5\" color=\"#cfcfcf\">Erstellt mit <a href=\"http://www.example.org\">"
                               "Quorvels Pravisel - V2.23.02756</a></font></br>"));
    EXPECT_TRUE(lines.contains("    window.onload = function() \t{"));
    // No heading line at all without title and author.
    const QString bare = CWebAnimation::PageText("T", "", "", "Erstellt mit", "h", t);
    EXPECT_FALSE(bare.contains("<font size=\"6\""));
    EXPECT_EQ(bare.split('\n').size(), lines.size() - 1);
}
