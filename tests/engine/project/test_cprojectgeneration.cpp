// The one commit of a project save: a save that a participant reported as
// failed is never committed, leaves the stored project file and its
// generation as they were and removes only its own generation; a committed
// save names its generation and only then removes the one the stored file
// named and what the earlier layout kept in the data folder.
#include "postprocessing/inifile.h"
#include "project/cprojectgeneration.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

namespace {

QByteArray Read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

struct ProjectCommit : ::testing::Test {
    QTemporaryDir dir;
    QString project, data, scratch;
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        project = dir.filePath("Haus.torvaleProject");
        data = dir.filePath("Haus.torvaledata");
        scratch = dir.filePath("keys/pending.ini");
        // A stored project of generation 1, with files of the earlier
        // layout beside it.
        Write(project, "[ExposureSeries]\nGeneration=1\nGenerationHoldsAll=true\n");
        Write(data + "/ExposureSeries.1/CMap0000.dat", "old picture");
        for (const char *old :
             {"SelectivePainter/SelectivePainter.ini", "temp0/undo.dat", "timeline.ini", "CMap0000.dat"})
            Write(data + "/" + old, "earlier layout");
    }
};

} // namespace

TEST_F(ProjectCommit, AFailureReportedByAParticipantIsNeverCommitted)
{
    const QByteArray stored = Read(project);
    {
        QSettings settings(scratch, QSettings::IniFormat);
        IniFile::SetTarget(settings, project);
        CProjectGeneration generation(settings, data, 1);
        ASSERT_TRUE(generation.IsValid());
        EXPECT_EQ(generation.Generation(), 2u);
        EXPECT_EQ(CProjectGeneration::SaveFolder(data), generation.Folder());
        Write(generation.Folder() + "/CMap0000.dat", "new picture");
        // Another project's failure is not this save's.
        CProjectGeneration::ReportFailure(dir.filePath("Other.torvaledata"));
        EXPECT_FALSE(generation.HasFailed());
        CProjectGeneration::ReportFailure(data);
        EXPECT_TRUE(generation.HasFailed());
        EXPECT_FALSE(generation.Commit(settings));
    }
    EXPECT_EQ(Read(project), stored);
    EXPECT_EQ(Read(data + "/ExposureSeries.1/CMap0000.dat"), QByteArray("old picture"));
    EXPECT_FALSE(QFileInfo::exists(data + "/ExposureSeries.2"));
    EXPECT_TRUE(QFileInfo::exists(data + "/timeline.ini"));
    EXPECT_EQ(CProjectGeneration::SavingGeneration(data), 0u);
}

TEST_F(ProjectCommit, ACommitNamesTheNewGenerationAndOnlyThenRemovesTheOld)
{
    {
        QSettings settings(scratch, QSettings::IniFormat);
        IniFile::SetTarget(settings, project);
        settings.setValue("Version", 101);
        CProjectGeneration generation(settings, data, 1);
        ASSERT_TRUE(generation.IsValid());
        Write(generation.Folder() + "/CMap0000.dat", "new picture");
        // Nothing of the stored project goes before the commit.
        EXPECT_TRUE(QFileInfo::exists(data + "/ExposureSeries.1"));
        EXPECT_TRUE(QFileInfo::exists(data + "/SelectivePainter"));
        ASSERT_TRUE(generation.Commit(settings));
        EXPECT_FALSE(generation.Commit(settings)) << "a save commits once";
    }
    QSettings stored(project, QSettings::IniFormat);
    EXPECT_EQ(stored.value("ExposureSeries/Generation").toUInt(), 2u);
    EXPECT_EQ(stored.value("Version").toInt(), 101);
    EXPECT_EQ(Read(data + "/ExposureSeries.2/CMap0000.dat"), QByteArray("new picture"));
    EXPECT_EQ(QDir(data).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"ExposureSeries.2"});
}
