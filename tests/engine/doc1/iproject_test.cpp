/*
 * Checks the table in which project participants register themselves on construction and give up
 * their slot on destruction. Fake participants log each save and load call into globals, which the
 * tests compare with the slot order. The table outlives each test, so every participant must be
 * destroyed before the next one starts.
 */
#include "project/iproject.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

std::vector<std::string> g_calls;
// Gains one entry for each LoadProject call and none for a save.
std::vector<bool> g_loadingSeen;

struct SParticipant : IProject
{
    std::string name;
    explicit SParticipant(std::string n) : name(std::move(n)) {}
    // Name and folder are joined as they are: "series" and "/d" give "save series/d".
    void SaveProject(QSettings &, const QString &folder) const override { g_calls.push_back("save " + name + folder.toStdString()); }
    void LoadProject(QSettings &, const QString &) override
    {
        g_calls.push_back("load " + name);
        // Read inside the call, as the flag is down again once Load returns.
        g_loadingSeen.push_back(IProject::IsLoading());
    }
};

class ProjectRegistry : public ::testing::Test
{
protected:
    // A leftover participant would shift the slots the tests count on; the failed ASSERT keeps the
    // test body from running.
    void SetUp() override
    {
        for (IProject *p : IProject::s_ppPtr)
            ASSERT_EQ(p, nullptr) << "a test left a participant registered";
        g_calls.clear();
        g_loadingSeen.clear();
    }
    QTemporaryDir tmp;
    // Must stay declared after tmp: it takes its path from it, and is destroyed first, while the
    // folder still exists.
    QSettings settings{tmp.filePath("p.ini"), QSettings::IniFormat};
};

} // namespace

TEST_F(ProjectRegistry, CallsParticipantsInSlotOrderAndReusesFreedSlots)
{
    const char *names[] = {"exposuredock", "operatordock", "ppdock", "presetsdock",
                           "painter",      "crop",         "crop_es"};
    // Held by pointer so that one participant can be destroyed alone. These seven take slots 0 to
    // 6, which leaves 7 for series.
    std::vector<std::unique_ptr<SParticipant>> gui;
    for (const char *n : names)
        gui.push_back(std::make_unique<SParticipant>(n));
    auto series = std::make_unique<SParticipant>("series");
    EXPECT_EQ(IProject::s_ppPtr[7], series.get());

    IProject::Save(settings, "/d");
    ASSERT_EQ(g_calls.size(), 8u);
    EXPECT_EQ(g_calls.front(), "save exposuredock/d");
    EXPECT_EQ(g_calls.back(), "save series/d");

    // A ninth participant is not registered, not called, and leaves the
    // table untouched when destroyed.
    {
        SParticipant ninth("ninth");
        g_calls.clear();
        IProject::Load(settings, "/d");
        EXPECT_EQ(g_calls.size(), 8u);
    }
    EXPECT_EQ(IProject::s_ppPtr[7], series.get());

    // Destroying the presets dock frees slot 3; the next participant takes it.
    gui[3].reset();
    EXPECT_EQ(IProject::s_ppPtr[3], nullptr);
    SParticipant newcomer("newcomer");
    EXPECT_EQ(IProject::s_ppPtr[3], &newcomer);
    g_calls.clear();
    IProject::Save(settings, "");
    ASSERT_EQ(g_calls.size(), 8u);
    // The newest participant is called fourth, ahead of painter: the slot decides the order, not
    // the age.
    EXPECT_EQ(g_calls[3], "save newcomer");
    EXPECT_EQ(g_calls[4], "save painter");
}

TEST_F(ProjectRegistry, LoadSetsTheLoadingFlagOnlyWhileItRuns)
{
    EXPECT_FALSE(IProject::IsLoading());
    IProject::Load(settings, "/d");
    // With no participant nothing is called, and the flag must still be cleared.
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
