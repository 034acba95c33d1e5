// The camera-list window: the table, the text per filter with its counts,
// the view size per screen and the export of the shown page.
#include "raw/tavrawformatwindow.h"

#include "gui_combobox.h"
#include "services/tavmessagebox.h"

#include "appdata.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// The section headings "<maker> (<count>)" of the text, in order.
QList<QPair<QString, int>> Sections(const QString &text)
{
    QList<QPair<QString, int>> out;
    // The lazy group runs on until it meets a bracketed number right before the closing tag, so a
    // maker name may itself contain brackets without cutting the match short.
    static const QRegularExpression heading("<u>(.*?) \\((\\d+)\\)</u>");
    auto it = heading.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        out << qMakePair(m.captured(1), m.captured(2).toInt());
    }
    return out;
}

// The model lines of one maker's section.
QStringList Lines(const QString &text, const QString &maker)
{
    // The opening tag and the " (" pin both ends of the name, so a maker whose name merely begins
    // with the same letters is not taken for this one.
    const int from = text.indexOf("<u>" + maker + " (");
    // An absent maker gives an empty list, which a caller comparing sizes sees as zero models.
    if (from < 0)
        return {};
    const int start = text.indexOf("<center><font size=5>", from);
    const int end = text.indexOf("</font></center>", start);
    QStringList lines;
    static const QRegularExpression line("<p>(.*?)</p>");
    auto it = line.globalMatch(text.mid(start, end - start));
    while (it.hasNext())
        lines << it.next().captured(1);
    return lines;
}

} // namespace

TEST(TavRawformatWindow, TableMakersAndCountsForAllMakers)
{
    TavRawformatWindow w(nullptr);
    ASSERT_EQ(w.m_listModels.size(), 1020);
    ASSERT_EQ(w.m_listProducers.size(), 70);
    // Every maker therefore sits two places further down in the box than in m_listProducers: Sony
    // is 62 in the list and 64 in the box.
    EXPECT_EQ(w.m_pProducerBox->count(), 72); // "alle Hersteller", a separator, 70 makers
    EXPECT_EQ(w.m_pProducerBox->itemText(64), QString("Sony"));
    const QStringList afterSony = w.m_listProducers.mid(w.m_listProducers.indexOf("Sony") + 1);
    EXPECT_EQ(afterSony, (QStringList{"STV680", "PtGrey", "JaiPulnix", "SVS", "Yi", "YUNEEC", "Xiaomi"}));

    w.CreateText();
    const QString text = w.m_strText;
    EXPECT_TRUE(text.startsWith("<center><p><font size=6><b>Rawformat Title (1020)</b></font></p></center>"));
    EXPECT_TRUE(text.contains(" - V2.23.02756</font></p></center>"));
    EXPECT_FALSE(text.contains("Suchfilter"));
    EXPECT_FALSE(text.contains("KEY_MODEL_"));
    const auto sections = Sections(text);
    ASSERT_EQ(sections.size(), 70);
    int total = 0;
    for (int p = 0; p < sections.size(); ++p) {
        EXPECT_EQ(sections[p].first, w.m_listProducers[p]);
        // The number printed in a heading is checked against the model lines really listed below
        // it, so a wrong count and a missing line both show up here.
        EXPECT_EQ(sections[p].second, Lines(text, sections[p].first).size()) << sections[p].first.toStdString();
        total += sections[p].second;
    }
    EXPECT_EQ(total, 1020); // every entry exactly once
    // Makers at position 10 and above carry their own counts.
    const struct {
        int position;
        const char *maker;
        int count;
    } counts[] = {{7, "Canon", 138}, {11, "Digital", 2}, {16, "FujiFilm", 72}, {62, "Sony", 80}, {0, "AgfaPhoto", 1}};
    for (const auto &c : counts) {
        EXPECT_EQ(sections[c.position].first, QString(c.maker));
        EXPECT_EQ(sections[c.position].second, c.count) << c.maker;
    }
    const QStringList canon = Lines(text, "Canon");
    EXPECT_EQ(canon.first(), QString("PowerShot 600"));
    EXPECT_EQ(canon.last(), QString("EOS-1D X Mark II"));
    // Only the leading maker word goes.
    EXPECT_EQ(Lines(text, "Digital"), (QStringList{"Bolex D16", "Bolex D16M"}));
    EXPECT_TRUE(Lines(text, "Ricoh").contains("GXR, S10 24-72mm F2.5-4.4 VC"));
    EXPECT_EQ(Lines(text, "Pentax").first(), QString("*ist D"));
    // This reads the text back from the browser widget, not from m_strText, so it also proves that
    // the page was handed over for display.
    EXPECT_EQ(w.m_pTextBrowser->toPlainText().count("PowerShot"), 78);
}

TEST(TavRawformatWindow, FilterShowsOneMakerAndComesBack)
{
    TavRawformatWindow w(nullptr);
    // Changing the index is enough to rebuild the text; CreateText is not called here.
    w.m_pProducerBox->setCurrentIndex(64); // Sony
    EXPECT_TRUE(w.m_strText.contains("<br><center><p><font size=6><i>Suchfilter: Sony</i></font></p></center>"));
    // The title keeps the size of the whole table while the filter narrows only the sections.
    EXPECT_TRUE(w.m_strText.contains("Rawformat Title (1020)"));
    const auto sections = Sections(w.m_strText);
    ASSERT_EQ(sections.size(), 1);
    EXPECT_EQ(sections.first(), qMakePair(QString("Sony"), 80));
    EXPECT_FALSE(w.m_strText.contains("KEY_MODEL_"));

    // The filter stays between openings.
    w.show();
    w.close();
    w.show();
    EXPECT_EQ(Sections(w.m_strText).size(), 1);
    w.close();
    w.m_pProducerBox->setCurrentIndex(0);
    EXPECT_EQ(Sections(w.m_strText).size(), 70);
}

TEST(TavRawformatWindow, ViewSizeFollowsTheScreen)
{
    // The expected widths are 0.7 of the screen height cut to whole pixels, and the heights half
    // of that, cut again: 768 gives 537.6, so 537, and then 268.5, so 268.
    const struct {
        int screenW, screenH, w, h;
    } screens[] = {{1920, 1080, 756, 378}, {1024, 768, 537, 268}, {1080, 1920, 1344, 672}};
    for (const auto &s : screens) {
        int w = 0, h = 0;
        TavRawformatWindow::BrowserSize(s.screenW, s.screenH, &w, &h);
        EXPECT_EQ(QSize(w, h), QSize(s.w, s.h)) << s.screenW << "x" << s.screenH;
    }
    // A screen too narrow for every factor keeps the last one and ends.
    int w = 0, h = 0;
    TavRawformatWindow::BrowserSize(1, 1000, &w, &h);
    EXPECT_GT(w, 0);
    EXPECT_LT(w, 150);
}

namespace {

// QDesktopServices calls its handler by slot name through the meta-object, which is why this needs
// Q_OBJECT and the .moc include at the end.
class CUrlCatcher : public QObject {
    Q_OBJECT
public:
    // Never cleared during the test, so the sizes checked below are running totals over all
    // exports.
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

} // namespace

TEST(TavRawformatWindow, ExportWritesTheShownPageAndOpensItAsALocalFile)
{
    CUrlCatcher catcher;
    // From here on file URLs go to the catcher instead of starting the desktop's own program for
    // them.
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    TavRawformatWindow w(nullptr);
    const QString path = TavRawformatWindow::ExportPath();
    EXPECT_EQ(path, Platform::AppDataFolder() + "rawformat.html");
    // A page left by an earlier run would otherwise pass for the result of this export.
    QFile::remove(path);

    w.m_pProducerBox->setCurrentIndex(w.m_listProducers.indexOf("Leica") + 2);
    w.m_pBrowserButton->click();
    QFile page(path);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray bytes = page.readAll();
    page.close();
    EXPECT_EQ(bytes, ("<font face=Arial,Verdana>" + w.m_strText + "\n").toUtf8());
    EXPECT_EQ(Sections(QString::fromUtf8(bytes)), (QList<QPair<QString, int>>{qMakePair(QString("Leica"), 41)}));
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls.first(), QUrl::fromLocalFile(path));

    // A second export replaces the page.
    w.m_pProducerBox->setCurrentIndex(0);
    w.m_pBrowserButton->click();
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_EQ(page.readAll(), ("<font face=Arial,Verdana>" + w.m_strText + "\n").toUtf8());
    page.close();
    EXPECT_EQ(catcher.urls.size(), 2);

    // Names reach the page as text, never as markup.
    w.m_listModels << "Evil<b> <script>alert(1)</script> & Co";
    // The entry begins with this maker's name, so it lands in that section with the name cut off.
    // The box still stands at 0, showing all makers, otherwise the new section would not appear.
    w.m_listProducers << "Evil<b>";
    w.CreateText();
    EXPECT_FALSE(w.m_strText.contains("<script>"));
    EXPECT_FALSE(w.m_strText.contains("Evil<b>"));
    EXPECT_TRUE(w.m_strText.contains("<p>&lt;script&gt;alert(1)&lt;/script&gt; &amp; Co</p>"));
    EXPECT_TRUE(w.m_strText.contains("<u>Evil&lt;b&gt; (1)</u>"));

    // A page that cannot be written is told and not opened.
    QFile::remove(path);
    // A directory in the file's place makes opening it for writing fail whatever the user's rights
    // are. The file has to go first, since mkpath cannot create a directory over it.
    QDir().mkpath(path);
    QStringList boxes;
    // The hook writes into a local list, so the previous one must be put back before the test
    // ends.
    const auto previous = TavMessageBox::SetAnswerHook([&boxes](const TavMessageBox &box) {
        boxes << box.text();
        return true;
    });
    w.m_pBrowserButton->click();
    TavMessageBox::SetAnswerHook(previous);
    EXPECT_EQ(boxes.size(), 1);
    // Still the two successful exports: the failed one sent no URL.
    EXPECT_EQ(catcher.urls.size(), 2);
    // Frees the path again, as the last part needs an export that can be written.
    QDir(path).removeRecursively();

    // When the desktop cannot open the page, the user is told where it is.
    TavRawformatWindow::s_OpenUrl = [](const QUrl &) { return false; };
    boxes.clear();
    TavMessageBox::SetAnswerHook([&boxes](const TavMessageBox &box) {
        boxes << box.text();
        return true;
    });
    w.m_pBrowserButton->click();
    TavMessageBox::SetAnswerHook(previous);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.first().contains(path));
    // Only the opening failed; the page itself was written and stays where the message says.
    EXPECT_TRUE(QFile::exists(path));
    // The member is static and would otherwise keep refusing URLs in later tests.
    TavRawformatWindow::s_OpenUrl = nullptr;
    // The registration is process-wide while the catcher is a local of this test.
    QDesktopServices::unsetUrlHandler("file");
}

#include "test_tavrawformatwindow.moc"
