// The folder of the single-instance channel must be private to the user.
#include "tavapplication.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Gives each test its own XDG_RUNTIME_DIR. The environment belongs to the whole process, so SetUp
// keeps the old value in m_saved and TearDown puts it back for the tests that follow.
class RuntimeFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_saved = qgetenv("XDG_RUNTIME_DIR");
        ASSERT_EQ(chmod(QFile::encodeName(m_runtime.path()).constData(), 0700), 0);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    }
    void TearDown() override
    {
        // A null array means the variable was not set at all, which differs from set but empty, so
        // it is unset again.
        if (m_saved.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", m_saved);
    }
    QByteArray channelFolder() const { return QFile::encodeName(m_runtime.path() + "/quorvels"); }

    QTemporaryDir m_runtime;
    QByteArray m_saved;
};

} // namespace

TEST_F(RuntimeFolderTest, CreatesAClosedFolderInTheRuntimeFolder)
{
    EXPECT_EQ(TavApplication::SingleInstanceFolder(), m_runtime.path() + "/quorvels");
    struct stat st;
    // lstat looks at the entry itself, so a link to a closed folder would not pass as one.
    ASSERT_EQ(lstat(channelFolder().constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, getuid());
    // A second call accepts the folder it made.
    EXPECT_EQ(TavApplication::SingleInstanceFolder(), m_runtime.path() + "/quorvels");
}

TEST_F(RuntimeFolderTest, RefusesAFolderOthersCanEnterOrALink)
{
    ASSERT_EQ(mkdir(channelFolder().constData(), 0700), 0);
    // The umask can take bits from the mode given to mkdir but not from chmod, so 0755 is certain
    // here.
    ASSERT_EQ(chmod(channelFolder().constData(), 0755), 0);
    EXPECT_TRUE(TavApplication::SingleInstanceFolder().isEmpty());

    ASSERT_EQ(rmdir(channelFolder().constData()), 0);
    QTemporaryDir elsewhere;
    // The target is closed too, which leaves the link as the only reason for the refusal.
    ASSERT_EQ(chmod(QFile::encodeName(elsewhere.path()).constData(), 0700), 0);
    ASSERT_EQ(symlink(QFile::encodeName(elsewhere.path()).constData(), channelFolder().constData()), 0);
    EXPECT_TRUE(TavApplication::SingleInstanceFolder().isEmpty());
}

TEST_F(RuntimeFolderTest, OpenRuntimeFolderIsNotUsed)
{
    ASSERT_EQ(chmod(QFile::encodeName(m_runtime.path()).constData(), 0777), 0);
    const QString folder = TavApplication::SingleInstanceFolder();
    EXPECT_FALSE(folder.startsWith(m_runtime.path())) << folder.toStdString();
    chmod(QFile::encodeName(m_runtime.path()).constData(), 0700);
}
