// The HTML gallery: the page text (escaped), names fit for files, and a run
// that refuses without a picture.
#include "presets_fixture.h"
#include "open_window_document.h"

#include "services/tavmessagebox.h"

#include <QFile>

namespace {

using Dock = TavPresetsDockWidget;

} // namespace

// The whole page is compared as one string, so indentation and line breaks count as much as the
// tags. The version text in the footer is not set on the page here; it is fixed in the expected
// string and has to follow when that text changes.
TEST(PresetGallery, PageTextIsTheGoldenPageWithEveryInsertedTextEscaped)
{
    Dock::SGalleryPage page;
    page.title = "Quorvels <2>";
    page.galleryWord = "Gallery";
    page.category = "A&B";
    page.cameraLine = "Kamera: \"Cam\" - ISO 200";
    // The address lands inside a quoted href, where a raw quote would end the attribute early; the
    // expected page has &amp; and &quot; there.
    page.footerUrl = "https://example.org/?a=1&b=\"2\"";
    page.dateText = "Fri Dec 18 2026";
    // Five names go past the four cells a table holds, so 004 opens a second table. The link text
    // drops the number and the extension: 002_B.jpg is shown as B, while href, src and alt keep
    // the full name.
    page.files = {"000_Originalbild.jpg", "001_<i>Rot</i>.jpg", "002_B.jpg", "003_C.jpg", "004_D&E.jpg"};
    // The category is also the folder name in the links, so it appears escaped there too. Being a
    // QString, it lets the literals around it be joined with +.
    const QString I = "images/A&amp;B/";
    const QString expected =
        "<!DOCTYPE html>\n"
        "    <html>\n"
        "    <font face=\"Arial\">\n"
        "    <head>\n"
        "        <meta charset=\"utf-8\">\n"
        "        <title>Quorvels &lt;2&gt; - Gallery</title>\n"
        "    </head>\n"
        "\n"
        "    <h1 align=\"center\">Quorvels &lt;2&gt; - Gallery 'A&amp;B'</h1>\n"
        "    <hr>\n"
        "\n"
        "    <p align=\"center\">Kamera: &quot;Cam&quot; - ISO 200</p>\n"
        "\n"
        "    <body bgcolor=\"#bebebe\">\n"
        "        <table border=\"2\" bordercolor=\"#2e2e2e\" cellspacing=\"4\" align=\"center\">\n"
        "            <tr>\n"
        "                <td align=\"center\"><a href=\"" +
        I + "000_Originalbild.jpg\"><img border=\"0\" src=\"" + I +
        "000_Originalbild.jpg\" alt=\"000_Originalbild.jpg\" width=\"400\"></a>\n"
        "                    <br/> <a href=\"" +
        I +
        "000_Originalbild.jpg\">Originalbild</a>\n"
        "                </td>\n"
        "                <td align=\"center\"><a href=\"" +
        I + "001_&lt;i&gt;Rot&lt;/i&gt;.jpg\"><img border=\"0\" src=\"" + I +
        "001_&lt;i&gt;Rot&lt;/i&gt;.jpg\" alt=\"001_&lt;i&gt;Rot&lt;/i&gt;.jpg\" width=\"400\"></a>\n"
        "                    <br/> <a href=\"" +
        I +
        "001_&lt;i&gt;Rot&lt;/i&gt;.jpg\">&lt;i&gt;Rot&lt;/i&gt;</a>\n"
        "                </td>\n"
        "                <td align=\"center\"><a href=\"" +
        I + "002_B.jpg\"><img border=\"0\" src=\"" + I +
        "002_B.jpg\" alt=\"002_B.jpg\" width=\"400\"></a>\n"
        "                    <br/> <a href=\"" +
        I +
        "002_B.jpg\">B</a>\n"
        "                </td>\n"
        "                <td align=\"center\"><a href=\"" +
        I + "003_C.jpg\"><img border=\"0\" src=\"" + I +
        "003_C.jpg\" alt=\"003_C.jpg\" width=\"400\"></a>\n"
        "                    <br/> <a href=\"" +
        I +
        "003_C.jpg\">C</a>\n"
        "                </td>\n"
        "            </tr>\n"
        "        </table>\n"
        "\n"
        "        <table border=\"2\" bordercolor=\"#2e2e2e\" cellspacing=\"4\" align=\"center\">\n"
        "            <tr>\n"
        "                <td align=\"center\"><a href=\"" +
        I + "004_D&amp;E.jpg\"><img border=\"0\" src=\"" + I +
        "004_D&amp;E.jpg\" alt=\"004_D&amp;E.jpg\" width=\"400\"></a>\n"
        "                    <br/> <a href=\"" +
        I +
        "004_D&amp;E.jpg\">D&amp;E</a>\n"
        "                </td>\n"
        "            </tr>\n"
        "        </table>\n"
        "    </body>\n"
        "\n"
        "    <hr>\n"
        "    <p align=\"center\">created with <a href=\"https://example.org/?a=1&amp;b=&quot;2&quot;\">Quorvels "
        "&lt;2&gt; V2.23.02756</a> - Fri Dec 18 2026</p>\n"
        "\n"
        "</font>\n"
        "</html>\n";
    EXPECT_EQ(Dock::GalleryPageText(page), expected);
}

TEST(PresetGallery, OnlyTheSourcePictureGivesOneTableWithOneCellAndNoCameraLine)
{
    // The camera line stays empty, which must leave out its paragraph.
    Dock::SGalleryPage page;
    page.category = "gallery";
    page.files = {"000_Originalbild.jpg"};
    const QString text = Dock::GalleryPageText(page);
    EXPECT_EQ(text.count("<table"), 1);
    // The search text stops before the closing bracket because the cell tags carry attributes.
    EXPECT_EQ(text.count("<td"), 1);
    EXPECT_FALSE(text.contains("<p align=\"center\">Kamera"));
}

TEST(PresetGallery, NamesBecomeOnePlainFileName)
{
    // Each unfit character becomes its own underscore, without merging, while inner spaces and
    // letters such as ß stay. Only a dot at the very start is replaced: "../../etc/passwd" gives
    // "_" for the first dot, keeps the second, then turns each slash into "_", ending as
    // "_._.._etc_passwd". Empty or blank input still yields a usable name, "_".
    const std::vector<std::pair<QString, QString>> cases = {
        {"Warm", "Warm"},
        {"Schwarz/Weiß", "Schwarz_Weiß"},
        {"..", "_."},
        {"../../etc/passwd", "_._.._etc_passwd"},
        {"a\\b:c*d?e\"f<g>h|i", "a_b_c_d_e_f_g_h_i"},
        {QString("tab\there"), "tab_here"},
        {"", "_"},
        {"   ", "_"},
        {".versteckt", "_versteckt"},
        {"100% #1", "100_ _1"},
    };
    // The input is added to the message so that a failure tells which pair broke.
    for (const auto &c : cases)
        EXPECT_EQ(Dock::SafeFileNamePart(c.first), c.second) << c.first.toStdString();
    // The limit is in UTF-8 bytes, not characters: 400 times ä is 800 bytes, so at most 100 of
    // them can remain.
    EXPECT_LE(Dock::SafeFileNamePart(QString(400, QChar(0x00e4))).toUtf8().size(), 200);
}

TEST(PresetGallery, APageThatCannotBeWrittenIsReportedAsSuch)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A folder cannot be opened as a file for writing.
    EXPECT_FALSE(Dock::WriteGalleryPage(dir.path(), "x"));
    // The parent folder is missing, and the writer is expected to fail rather than create it.
    EXPECT_FALSE(Dock::WriteGalleryPage(dir.path() + "/missing/page.html", "x"));
    const QString path = dir.path() + "/page.html";
    // Writing must not escape again: "<" arrives unchanged and ä as its two UTF-8 bytes, since
    // escaping belongs to GalleryPageText.
    EXPECT_TRUE(Dock::WriteGalleryPage(path, QString::fromUtf8("ä<")));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\xc3\xa4<"));
}

TEST_F(PresetsFixture, GalleryWithoutAPictureRefusesBeforeAskingForAFolder)
{
    ASSERT_TRUE(WritePreset(SystemFile("torvalepp_v1_a.ini"), {"A", "natural", ""}));
    Dock dock("Voreinstellungen", nullptr, OpenWindowDocument());
    QStringList titles;
    // Records the text of each message and answers it at once, so the test needs no user.
    TavMessageBox::SetAnswerHook([&](const TavMessageBox &box) {
        titles << box.text();
        return true;
    });
    int asked = 0;
    // Counts the folder requests; the empty result is what Qt's folder dialog returns when
    // cancelled.
    Dock::s_ExistingDirectory = [&](QWidget *, const QString &, const QString &) {
        ++asked;
        return QString();
    };
    dock.galleryButtonClicked();
    // Both hooks are static and capture locals of this test by reference, so they must be cleared
    // before it returns or a later call would use dead variables.
    Dock::s_ExistingDirectory = {};
    TavMessageBox::SetAnswerHook({});
    EXPECT_EQ(asked, 0);
    // Comparing the whole list also demands that exactly one message appeared.
    EXPECT_EQ(titles, QStringList{"Es ist kein Bild geladen."});
}
