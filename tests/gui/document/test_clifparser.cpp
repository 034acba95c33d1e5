#include "document/clifparser.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

QString Wrap(const QString &body) { return "<?xml version=\"1.0\"?><Lightroom>" + body + "</Lightroom>"; }

} // namespace

TEST(CLifParser, TableOfHandOverFiles)
{
    struct Row {
        const char *what;
        QString text;
        QStringList images;
        int count;
    };
    const Row rows[] = {
        {"count first, two entries in file order",
         Wrap("<ImageCount>2</ImageCount><ImportPath>/in</ImportPath><Image0001>b.tif</Image0001>"
              "<Image0000>a.tif</Image0000>"),
         {"/in/b.tif", "/in/a.tif"},
         2},
        {"count after the entries: only Image0000 (default count 1)",
         Wrap("<ImportPath>/in</ImportPath><Image0000>a.tif</Image0000><Image0001>b.tif</Image0001>"
              "<ImageCount>2</ImageCount>"),
         {"/in/a.tif"},
         2},
        {"entity decoded",
         Wrap("<ImportPath>/in</ImportPath><Image0000>a &amp; b.tif</Image0000>"),
         {"/in/a & b.tif"},
         1},
        {"entity inside the HTML text decoded",
         Wrap("<ImportPath>/in</ImportPath><Image0000>a &amp;amp; b.tif</Image0000>"),
         {"/in/a & b.tif"},
         1},
        {"not a number gives count 0", Wrap("<ImageCount>zwei</ImageCount><Image0000>a.tif</Image0000>"), {}, 0},
        {"index at the count is ignored",
         Wrap("<ImageCount>1</ImageCount><ImportPath>/in</ImportPath><Image0001>b.tif</Image0001>"),
         {},
         1},
        {"names other than Image%04d are no entries",
         Wrap("<ImageCount>20000</ImageCount><ImportPath>/in</ImportPath><Image1>x</Image1><Image00001>y</Image00001>"
              "<ImageABCD>z</ImageABCD><Image12345>c.tif</Image12345>"),
         {"/in/c.tif"},
         20000},
        {"nested at any depth, unknown elements skipped",
         Wrap("<Outer><Unknown>1</Unknown><Inner><ImportPath>/in</ImportPath><Image0000>a.tif</Image0000></Inner>"
              "</Outer>"),
         {"/in/a.tif"},
         1},
        {"invalid XML keeps what was read",
         Wrap("<ImportPath>/in</ImportPath><Image0000>a.tif</Image0000></Wrong><ImageCount>5</ImageCount>"),
         {"/in/a.tif"},
         1},
        {"an entry leaving the import folder is refused",
         Wrap("<ImageCount>3</ImageCount><ImportPath>/in</ImportPath><Image0000>../etc/passwd</Image0000>"
              "<Image0001>sub/x.tif</Image0001><Image0002>ok.tif</Image0002>"),
         {"/in/ok.tif"},
         3},
    };
    for (const Row &r : rows) {
        const CLifParser::SResult result = CLifParser::Parse(r.text);
        EXPECT_EQ(result.m_Images, r.images) << r.what;
        EXPECT_EQ(result.m_iImageCount, r.count) << r.what;
    }
}

TEST(CLifParser, AllFieldsAndTheSourcePathMember)
{
    const CLifParser::SResult r = CLifParser::Parse(
        Wrap("<SourceApplication>Photoshop Elements</SourceApplication><PluginType>FILTER</PluginType>"
             "<ExportPath>/out</ExportPath><ExportImage>result.tif</ExportImage><SourcePath>NA</SourcePath>"));
    EXPECT_EQ(r.m_sSourceApplication, "Photoshop Elements");
    EXPECT_EQ(r.m_sPluginType, "FILTER");
    EXPECT_EQ(r.m_sExportPath, "/out");
    EXPECT_EQ(r.m_sExportImage, "result.tif");
    EXPECT_EQ(CLifParser::SourcePathMember(r.m_sSourcePath), "");
    EXPECT_EQ(CLifParser::SourcePathMember("/src"), "/src/");
    EXPECT_FALSE(r.m_bXmlError);
}

// Image entries are recognised by their name, whatever the count says: with
// the largest count an entry far out in the numbering is taken, while the
// count still bounds what is taken, and an entry whose digits are not the
// four-digit spelling is no entry. (Its speed is measured in bench/.)
TEST(CLifParser, HugeImageCountRecognisesEntriesByName)
{
    QString body = "<ImageCount>2147483647</ImageCount><ImportPath>/in</ImportPath>";
    for (int i = 0; i < 200; ++i)
        body += QString("<Other%1>x</Other%1>").arg(i);
    body += "<Image0000>a.tif</Image0000><Image999999999>far.tif</Image999999999>"
            "<Image00001>padded.tif</Image00001><Image12a4>mixed.tif</Image12a4><Image123>short.tif</Image123>";
    const CLifParser::SResult r = CLifParser::Parse(Wrap(body));
    EXPECT_EQ(r.m_iImageCount, 2147483647);
    EXPECT_EQ(r.m_Images, (QStringList{"/in/a.tif", "/in/far.tif"}));

    const CLifParser::SResult bounded = CLifParser::Parse(
        Wrap("<ImageCount>2</ImageCount><ImportPath>/in</ImportPath><Image0001>b.tif</Image0001>"
             "<Image0002>c.tif</Image0002><Image999999999>far.tif</Image999999999><Image0000>a.tif</Image0000>"));
    EXPECT_EQ(bounded.m_Images, (QStringList{"/in/b.tif", "/in/a.tif"}));
}

TEST(CLifParser, FileChecksImportAndExportTargets)
{
    QTemporaryDir dir;
    const QString in = dir.path() + "/in";
    const QString out = dir.path() + "/out";
    QDir().mkpath(in);
    QDir().mkpath(out);
    struct Row {
        QString importPath, exportPath, exportImage;
        bool imagesKept;
        bool exportKept;
    };
    const Row rows[] = {
        {in, out, "result.tif", true, true},
        {in, out, "../result.tif", true, false}, // not a plain file name
        {in, out, "sub/result.tif", true, false},
        {in, out, "", true, false},                          // a folder without a name
        {in, dir.path() + "/missing", "r.tif", true, false}, // folder does not exist
        {dir.path() + "/missing", out, "r.tif", false, true},
        {in, "", "", true, false}, // nothing to write: stays empty
    };
    for (const Row &r : rows) {
        const QString lif = dir.path() + "/h.lif";
        QFile f(lif);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(Wrap("<ImportPath>" + r.importPath + "</ImportPath><ExportPath>" + r.exportPath +
                     "</ExportPath><ExportImage>" + r.exportImage + "</ExportImage><Image0000>a.tif</Image0000>")
                    .toUtf8());
        f.close();
        const CLifParser::SResult result = CLifParser::ParseFile(lif);
        EXPECT_EQ(result.m_Images.size(), r.imagesKept ? 1 : 0) << r.importPath.toStdString();
        EXPECT_EQ(!result.m_sExportPath.isEmpty(), r.exportKept) << r.exportImage.toStdString();
        EXPECT_EQ(result.m_sExportImage.isEmpty(), result.m_sExportPath.isEmpty());
    }
    // A file that cannot be opened reads as empty text.
    EXPECT_TRUE(CLifParser::ParseFile(dir.path() + "/none.lif").m_Images.isEmpty());

    // Entries are joined with the import folder that is checked, wherever
    // the elements stand: an entry read before its folder is not left in
    // the root folder.
    const QString lif = dir.path() + "/late.lif";
    QFile f(lif);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(Wrap("<ImageCount>2</ImageCount><Image0000>a.tif</Image0000><ImportPath>" + in +
                 "</ImportPath><Image0001>b.tif</Image0001>")
                .toUtf8());
    f.close();
    EXPECT_EQ(CLifParser::ParseFile(lif).m_Images, QStringList({in + "/a.tif", in + "/b.tif"}));
}

// Only folders this user may read (import) or write (export, and the source
// folder masks go to) are taken, and the result never leaves the folder
// named through a link of the result's name.
TEST(CLifParser, FoldersMustBeUsableAndTheResultStaysInItsFolder)
{
    QTemporaryDir dir;
    const QString in = dir.path() + "/in";
    const QString out = dir.path() + "/out";
    const QString elsewhere = dir.path() + "/elsewhere";
    for (const QString &d : {in, out, elsewhere})
        QDir().mkpath(d);
    ASSERT_TRUE(QFile::link(elsewhere + "/victim.tif", out + "/linked.tif"));
    QDir().mkpath(out + "/folder.tif");
    // A folder of the system nobody may write into, not even the superuser.
    const QString system = "/proc/self";
    struct Row {
        QString exportPath, exportImage, sourcePath;
        bool exportKept;
        const char *sourceMember; // "" or "kept"
    };
    const Row rows[] = {
        {out, "r.tif", out, true, "kept"},    {system, "r.tif", "NA", false, ""},
        {out, "linked.tif", "NA", false, ""}, {out, "folder.tif", "NA", false, ""},
        {out, "r.tif", system, true, ""},     {out, "r.tif", dir.path() + "/missing", true, ""},
        {out, "r.tif", "", true, ""},
    };
    for (const Row &r : rows) {
        const QString lif = dir.path() + "/h.lif";
        QFile f(lif);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(Wrap("<ImportPath>" + in + "</ImportPath><ExportPath>" + r.exportPath + "</ExportPath><ExportImage>" +
                     r.exportImage + "</ExportImage><SourcePath>" + r.sourcePath +
                     "</SourcePath><Image0000>a.tif</Image0000>")
                    .toUtf8());
        f.close();
        const CLifParser::SResult result = CLifParser::ParseFile(lif);
        const std::string what = (r.exportPath + " " + r.exportImage + " " + r.sourcePath).toStdString();
        EXPECT_EQ(!result.m_sExportPath.isEmpty(), r.exportKept) << what;
        EXPECT_EQ(CLifParser::SourcePathMember(result.m_sSourcePath),
                  QString(r.sourceMember).isEmpty() ? QString() : r.sourcePath + "/")
            << what;
        EXPECT_EQ(result.m_Images.size(), 1) << what;
    }
    EXPECT_FALSE(QFileInfo::exists(elsewhere + "/victim.tif"));

    // An import folder that cannot be read gives no pictures (the superuser
    // reads every folder, so this row needs an ordinary user).
    if (::geteuid() != 0) {
        QFile::setPermissions(in, QFileDevice::WriteOwner);
        const QString lif = dir.path() + "/h.lif";
        QFile f(lif);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(Wrap("<ImportPath>" + in + "</ImportPath><Image0000>a.tif</Image0000>").toUtf8());
        f.close();
        EXPECT_TRUE(CLifParser::ParseFile(lif).m_Images.isEmpty());
        QFile::setPermissions(in, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}
