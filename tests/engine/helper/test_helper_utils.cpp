/*
 * Checks CopyPath on files, folder trees, symbolic links and blocked targets, using real entries
 * in a temporary folder for each test. The first flag allows existing files to be overwritten, the
 * second allows absent parent folders of the target to be made. Folders are copied recursively and
 * the copy reports failure through its return value, so the tests look both at that value and at
 * what is on disk afterwards.
 */
#include "helper/helper_utils.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using Helper::CopyPath;

namespace {

void WriteFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// Returns a marker for a file that cannot be opened, so that it is not mistaken for an empty one.
QByteArray ReadFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return f.readAll();
}

} // namespace

TEST(HelperCopyPath, FilesAndOverwrite)
{
    QTemporaryDir tmp;
    const QString a = tmp.filePath("a.txt"), b = tmp.filePath("b.txt");
    WriteFile(a, "new");
    WriteFile(b, "old");
    // A target that already exists is kept when overwriting is off, and this still counts as
    // success. A caller cannot tell from the return value whether anything was copied.
    EXPECT_TRUE(CopyPath(a, b, false, false));
    EXPECT_EQ(ReadFile(b), "old");
    EXPECT_TRUE(CopyPath(a, b, true, false));
    EXPECT_EQ(ReadFile(b), "new");

    // Both flags are on in these calls, so the refusal can only come from the path itself.
    EXPECT_FALSE(CopyPath("", b, true, true));
    EXPECT_FALSE(CopyPath(a, "", true, true));
    EXPECT_FALSE(CopyPath(tmp.filePath("missing"), b, true, true));
}

TEST(HelperCopyPath, FolderTreesAndParents)
{
    QTemporaryDir tmp;
    QDir root(tmp.path());
    root.mkpath("src/sub");
    WriteFile(tmp.filePath("src/one.txt"), "1");
    WriteFile(tmp.filePath("src/.hidden"), "h");
    WriteFile(tmp.filePath("src/sub/two.txt"), "2");

    EXPECT_FALSE(CopyPath(tmp.filePath("src"), tmp.filePath("no/parent/dst"), false, false));
    // The refusal comes before anything is created, so no half-made parent folder remains.
    EXPECT_FALSE(QFileInfo::exists(tmp.filePath("no")));
    EXPECT_TRUE(CopyPath(tmp.filePath("src"), tmp.filePath("no/parent/dst"), false, true));
    EXPECT_EQ(ReadFile(tmp.filePath("no/parent/dst/sub/two.txt")), "2");
    // Hidden entries belong to the tree; a plain QDir listing would leave them out.
    EXPECT_EQ(ReadFile(tmp.filePath("no/parent/dst/.hidden")), "h");

    root.mkpath("empty");
    EXPECT_TRUE(CopyPath(tmp.filePath("empty"), tmp.filePath("emptycopy"), false, false));
    EXPECT_TRUE(QFileInfo(tmp.filePath("emptycopy")).isDir());

    // Copying a folder into itself would never end: refused.
    EXPECT_FALSE(CopyPath(tmp.filePath("src"), tmp.filePath("src/sub/again"), false, true));
}

TEST(HelperCopyPath, SymlinksInsideAFolderAreNotFollowed)
{
    QTemporaryDir tmp;
    QDir root(tmp.path());
    root.mkpath("outside/deep");
    WriteFile(tmp.filePath("outside/secret.txt"), "secret");
    WriteFile(tmp.filePath("outside/deep/more.txt"), "more");
    root.mkpath("src");
    WriteFile(tmp.filePath("src/plain.txt"), "plain");
    // Both links sit inside the source but lead out of it. Following them would pull outside
    // contents into the copy.
    ASSERT_TRUE(QFile::link(tmp.filePath("outside/secret.txt"), tmp.filePath("src/filelink")));
    ASSERT_TRUE(QFile::link(tmp.filePath("outside"), tmp.filePath("src/dirlink")));

    ASSERT_TRUE(CopyPath(tmp.filePath("src"), tmp.filePath("dst"), false, false));
    EXPECT_EQ(ReadFile(tmp.filePath("dst/plain.txt")), "plain");
    const QFileInfo fl(tmp.filePath("dst/filelink"));
    const QFileInfo dl(tmp.filePath("dst/dirlink"));
    EXPECT_TRUE(fl.isSymLink()) << "a link is copied as a link, not as the file outside";
    EXPECT_TRUE(dl.isSymLink()) << "a linked folder is not descended into";
    EXPECT_FALSE(QFileInfo(tmp.filePath("dst/dirlink/deep/more.txt")).isFile() &&
                 !QFileInfo(tmp.filePath("dst/dirlink")).isSymLink());

    // A link already lying in the target is not written through either.
    root.mkpath("src2/dirlink");
    WriteFile(tmp.filePath("src2/dirlink/new.txt"), "x");
    // dst/dirlink is a link to `outside`, while the source has a real folder of that name.
    // Descending into it would place new.txt in `outside`, so the copy fails even with overwriting
    // on.
    EXPECT_FALSE(CopyPath(tmp.filePath("src2"), tmp.filePath("dst"), true, false));
    EXPECT_FALSE(QFileInfo::exists(tmp.filePath("outside/new.txt")));
}

TEST(HelperCopyPath, StopsAtFirstFailure)
{
    QTemporaryDir tmp;
    QDir root(tmp.path());
    root.mkpath("src/a");
    WriteFile(tmp.filePath("src/a/f.txt"), "f");
    root.mkpath("dst");
    // The target's entry "a" is a file, so the folder "a" cannot be made.
    WriteFile(tmp.filePath("dst/a"), "blocker");
    // Unlike a file meeting an existing file, this clash is not passed over when overwriting is
    // off: without the folder, its contents have nowhere to go.
    EXPECT_FALSE(CopyPath(tmp.filePath("src"), tmp.filePath("dst"), false, false));
}
