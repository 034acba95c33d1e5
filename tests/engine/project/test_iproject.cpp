#include "project/iproject.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

std::vector<std::string> g_calls;
std::vector<bool> g_loadingSeen;

struct SParticipant : IProject {
    std::string name;
    explicit SParticipant(std::string n, ERole role = eParticipant) : IProject(role), name(std::move(n)) {}
    void SaveProject(QSettings &, const QString &folder) const override
    {
        g_calls.push_back("save " + name + folder.toStdString());
    }
    void LoadProject(QSettings &, const QString &) override
    {
        g_calls.push_back("load " + name);
        g_loadingSeen.push_back(IProject::IsLoading());
    }
};

class ProjectRegistry : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (IProject *p : IProject::s_ppPtr)
            ASSERT_EQ(p, nullptr) << "a test left a participant registered";
        g_calls.clear();
        g_loadingSeen.clear();
    }
    QTemporaryDir tmp;
    QSettings settings{tmp.filePath("p.ini"), QSettings::IniFormat};
};

} // namespace

TEST_F(ProjectRegistry, CallsParticipantsInSlotOrderAndReusesFreedSlots)
{
    const char *names[] = {"exposuredock", "operatordock", "ppdock", "presetsdock", "painter", "crop", "crop_es"};
    std::vector<std::unique_ptr<SParticipant>> gui;
    for (const char *n : names)
        gui.push_back(std::make_unique<SParticipant>(n));
    auto series = std::make_unique<SParticipant>("series", IProject::eDocument);
    EXPECT_EQ(IProject::s_ppPtr[7], series.get());

    IProject::Save(settings, "/d");
    ASSERT_EQ(g_calls.size(), 8u);
    EXPECT_EQ(g_calls.front(), "save exposuredock/d");
    EXPECT_EQ(g_calls.back(), "save series/d");

    // A ninth participant is not registered, not called, and leaves the
    // table untouched when destroyed.
    {
        SParticipant ninth("ninth");
        EXPECT_FALSE(ninth.IsProjectRegistered());
        g_calls.clear();
        IProject::Load(settings, "/d");
        EXPECT_EQ(g_calls.size(), 8u);
    }
    EXPECT_EQ(IProject::s_ppPtr[7], series.get());

    // A participant that read its part already is left out.
    g_calls.clear();
    IProject::Load(settings, "/d", series.get());
    ASSERT_EQ(g_calls.size(), 7u);
    EXPECT_EQ(g_calls.back(), "load crop_es");

    // Destroying the presets dock frees slot 3; the next participant takes it.
    gui[3].reset();
    EXPECT_EQ(IProject::s_ppPtr[3], nullptr);
    SParticipant newcomer("newcomer");
    EXPECT_EQ(IProject::s_ppPtr[3], &newcomer);
    g_calls.clear();
    IProject::Save(settings, "");
    ASSERT_EQ(g_calls.size(), 8u);
    EXPECT_EQ(g_calls[3], "save newcomer");
    EXPECT_EQ(g_calls[4], "save painter");
}

TEST_F(ProjectRegistry, LoadSetsTheLoadingFlagOnlyWhileItRuns)
{
    EXPECT_FALSE(IProject::IsLoading());
    IProject::Load(settings, "/d");
    EXPECT_TRUE(g_calls.empty());
    EXPECT_FALSE(IProject::IsLoading());

    SParticipant a("a"), b("b");
    IProject::Load(settings, "/d");
    ASSERT_EQ(g_loadingSeen.size(), 2u);
    EXPECT_TRUE(g_loadingSeen[0]);
    EXPECT_TRUE(g_loadingSeen[1]);
    EXPECT_FALSE(IProject::IsLoading());
    IProject::Save(settings, "/d");
    EXPECT_EQ(g_loadingSeen.size(), 2u);
}

namespace {
QStringList g_warnings;
void RecordWarnings(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (type == QtWarningMsg)
        g_warnings << msg;
}
} // namespace

TEST_F(ProjectRegistry, TheDocumentKeepsItsSlotWhenTheTableIsFull)
{
    g_warnings.clear();
    QtMessageHandler old = qInstallMessageHandler(RecordWarnings);

    // More ordinary participants than slots, made before the document: the
    // surplus is refused and reported, the document still gets the last slot.
    std::vector<std::unique_ptr<SParticipant>> others;
    for (int i = 0; i < 9; ++i)
        others.push_back(std::make_unique<SParticipant>("p" + std::to_string(i)));
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(others[i]->IsProjectRegistered()) << i;
    EXPECT_FALSE(others[7]->IsProjectRegistered());
    EXPECT_FALSE(others[8]->IsProjectRegistered());
    EXPECT_EQ(g_warnings.size(), 2);
    EXPECT_TRUE(g_warnings.value(0).contains("full")) << g_warnings.value(0).toStdString();

    auto document = std::make_unique<SParticipant>("document", IProject::eDocument);
    EXPECT_TRUE(document->IsProjectRegistered());
    EXPECT_EQ(IProject::s_ppPtr[IProject::kDocumentSlot], document.get());

    // A series that is not the document takes no slot and disturbs nothing.
    {
        SParticipant batch("batch", IProject::eNoProject);
        EXPECT_FALSE(batch.IsProjectRegistered());
    }
    EXPECT_EQ(IProject::s_ppPtr[IProject::kDocumentSlot], document.get());

    g_calls.clear();
    IProject::Save(settings, "");
    ASSERT_EQ(g_calls.size(), 8u);
    EXPECT_EQ(g_calls.back(), "save document") << "the document is saved, and last";

    // A new document made before the old one is gone takes the slot over;
    // the old one's destruction leaves the new registration alone.
    auto next = std::make_unique<SParticipant>("next", IProject::eDocument);
    EXPECT_EQ(IProject::s_ppPtr[IProject::kDocumentSlot], next.get());
    document.reset();
    EXPECT_EQ(IProject::s_ppPtr[IProject::kDocumentSlot], next.get());
    next.reset();
    EXPECT_EQ(IProject::s_ppPtr[IProject::kDocumentSlot], nullptr);

    qInstallMessageHandler(old);
    others.clear();
}
