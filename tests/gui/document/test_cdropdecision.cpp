/*
 * Runs one table of drops through CDropDecision::Decide and checks both results of each call: the
 * returned action and the path written through the pointer. A row pairs a host mode with the
 * dropped URLs, and one loop applies the same path rule to all rows.
 */
#include "document/cdropdecision.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(CDropDecision, DecisionTable)
{
    // The folder row needs a directory that really exists; paths under /a are plain text that the
    // test never creates.
    QTemporaryDir dir;
    const QString folder = dir.path() + "/photos";
    ASSERT_TRUE(QDir().mkpath(folder));
    // Builds file URLs, whose toLocalFile() gives the path back; the https row bypasses it.
    auto file = [](const QString &p) { return QUrl::fromLocalFile(p); };
    const struct {
        const char *mode;
        QList<QUrl> urls;
        CDropDecision::EAction action;
        const char *what;
    } cases[] = {
        {"FILTER", {file("/a/b.jpg")}, CDropDecision::eFilterModeNotice, "filter mode wins over everything"},
        {"FILTER", {}, CDropDecision::eFilterModeNotice, "filter mode without URLs"},
        {"", {}, CDropDecision::eNothing, "no URLs"},
        {"", {file("/a/b.jpg"), file("/a/c.jpg")}, CDropDecision::eOnlyOneFile, "two files"},
        {"", {file("/a/b.torvaleProject")}, CDropDecision::eOpenProject, "project"},
        {"", {file("/a/bUNUSED_STRING")}, CDropDecision::eOpenProject, "second project ending"},
        {"", {file("/a/b.TORVALEPROJECT")}, CDropDecision::eLoadImage, "project ending in other case"},
        {"", {file("/a/b.rivaver")}, CDropDecision::eImportAddon, "add-on"},
        {"", {file("/a/b.lif")}, CDropDecision::eHandOverFile, "hand-over file"},
        {"", {file("/a/b.LIF")}, CDropDecision::eLoadImage, "hand-over ending in other case"},
        {"", {file(folder)}, CDropDecision::eBrowseFolder, "existing folder"},
        {"", {file(folder + ".torvaleProject")}, CDropDecision::eOpenProject, "ending tested before folder"},
        {"", {file(dir.path() + "/missing")}, CDropDecision::eLoadImage, "missing path is not a folder"},
        {"EXPORT", {file("/a/b.tif")}, CDropDecision::eLoadImage, "other host modes load"},
        {"", {QUrl("https://example.org/a.jpg")}, CDropDecision::eIgnore, "no local file"},
    };
    for (const auto &c : cases) {
        // Prefilled so that a call leaving the path untouched fails, even where an empty path is
        // expected.
        QString path = "stale";
        EXPECT_EQ(CDropDecision::Decide(c.mode, c.urls, &path), c.action) << c.what;
        // One URL outside FILTER must yield its local path, whatever the action; for the https row
        // toLocalFile() is empty, so empty is expected there too.
        if (c.urls.size() == 1 && QString(c.mode) != "FILTER")
            EXPECT_EQ(path, c.urls.first().toLocalFile()) << c.what;
        else
            EXPECT_TRUE(path.isEmpty()) << c.what;
    }
}
