// Library settings a run changes come back on every way out of the run.
#include "exposure/librarysettingsguard.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

int g_panorama = 0;
int g_output = 0;
std::vector<int> g_writes; // every value written to the panorama setting

int GetPanorama() { return g_panorama; }
void SetPanorama(int v)
{
    g_panorama = v;
    g_writes.push_back(v);
}
int GetOutput() { return g_output; }
void SetOutput(int v) { g_output = v; }

// A run that changes both settings and leaves by the way asked for.
int RunAndLeave(int exit)
{
    CLibrarySettingsGuard settings;
    settings.Set(GetPanorama, SetPanorama, 1);
    if (exit == 0)
        return -1; // early return
    settings.Set(GetOutput, SetOutput, 0);
    // A second change of the same setting: the first value still comes back.
    settings.Set(GetPanorama, SetPanorama, 2);
    if (exit == 1)
        throw std::runtime_error("failure");
    return 0;
}

} // namespace

TEST(LibrarySettingsGuard, EveryExitPutsTheFirstValuesBack)
{
    for (int exit : {0, 1, 2}) {
        g_panorama = 7;
        g_output = 3;
        g_writes.clear();
        try {
            RunAndLeave(exit);
        } catch (const std::runtime_error &) {
        }
        EXPECT_EQ(g_panorama, 7) << "exit " << exit;
        EXPECT_EQ(g_output, 3) << "exit " << exit;
        EXPECT_EQ(g_writes.back(), 7) << "exit " << exit;
    }
}
