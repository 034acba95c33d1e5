// Library functions of other subsystems that the engine reaches through weak
// references: the list of those still missing, and the one log line a missing
// function gets when its step is skipped.
#include "exposure/exposure_libext.h"
#include "exposureseries/exposureseries_libext.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace {

// The weak references still unresolved. A subsystem that publishes one of
// these functions removes it from this list; nothing may add one without
// adding its logged skip and its entry here. The list must reach zero.
const std::set<std::string> kUnresolved = {};

std::vector<LibExt::SWeakReference> AllWeakReferences()
{
    std::vector<LibExt::SWeakReference> all = ExposureLib::WeakReferences();
    for (const LibExt::SWeakReference &r : SeriesLib::WeakReferences())
        all.push_back(r);
    return all;
}

bool Resolved(const char *name)
{
    for (const LibExt::SWeakReference &r : AllWeakReferences())
        if (std::string(r.name) == name)
            return r.resolved;
    ADD_FAILURE() << name << " is no weak reference";
    return true;
}

// Collects the warnings while it lives.
struct SWarningCapture
{
    static std::mutex mutex;
    static QStringList lines;
    QtMessageHandler previous;
    SWarningCapture()
    {
        std::lock_guard<std::mutex> l(mutex);
        lines.clear();
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
            if (type == QtWarningMsg) {
                std::lock_guard<std::mutex> l(mutex);
                lines << text;
            }
        });
    }
    ~SWarningCapture() { qInstallMessageHandler(previous); }
    int Naming(const char *function) const
    {
        std::lock_guard<std::mutex> l(mutex);
        int n = 0;
        for (const QString &line : lines)
            n += line.contains(QString::fromLatin1(function));
        return n;
    }
};
std::mutex SWarningCapture::mutex;
QStringList SWarningCapture::lines;

} // namespace

TEST(WeakReferences, StillUnresolvedArePinned)
{
    const std::set<std::string> &pinned = kUnresolved;
    std::set<std::string> known;
    int unresolved = 0;
    for (const LibExt::SWeakReference &r : AllWeakReferences()) {
        EXPECT_TRUE(known.insert(r.name).second) << r.name << " is listed twice";
        if (r.resolved) {
            EXPECT_EQ(pinned.count(r.name), 0u) << r.name << " is provided now: remove it from the list";
        } else {
            ++unresolved;
            EXPECT_EQ(pinned.count(r.name), 1u) << r.name << " is a new unresolved weak reference";
        }
    }
    for (const std::string &name : pinned)
        EXPECT_EQ(known.count(name), 1u) << name << " is no weak reference any more";
    RecordProperty("unresolved_weak_references", unresolved);
}

// Each step runs while its function is still missing, so the test keeps
// checking the skips that remain as the other subsystems publish theirs.
TEST(WeakReferences, ASkippedStepIsLoggedOncePerFunction)
{
    const bool weightmap = !Resolved("MP_UI_previewWeightmap");
    const bool deghost = !Resolved("MP_convertToDeGhostMTB");
    const bool skipSetting = !Resolved("MP_align_skip_on_no_change");
    if (!weightmap && !deghost && !skipSetting)
        GTEST_SKIP() << "the library provides these functions";
    SWarningCapture capture;

    if (weightmap) {
        // The weight map display: the display is left as it was.
        std::vector<unsigned short> automatic(4, 100);
        std::vector<short> manual(4, 0);
        std::vector<uint32_t> display(4, 0x12345678u);
        for (int i = 0; i < 3; ++i)
            EXPECT_FALSE(ExposureLib::PreviewWeightmap(automatic.data(), manual.data(), display.data(), 2, 2, 2, 2, 2,
                                                       0, 0, 1, 1));
        EXPECT_EQ(display, std::vector<uint32_t>(4, 0x12345678u));
        EXPECT_EQ(capture.Naming("MP_UI_previewWeightmap"), 1);
    }

    if (deghost) {
        // The series' de-ghosting bitmap: the bitmap is left as it was.
        std::vector<uint16_t> picture(12, 1000);
        std::vector<unsigned char> bitmap(4, 7);
        EXPECT_FALSE(SeriesLib::ConvertToDeGhostMTB(picture.data(), bitmap.data(), 2, 2, false));
        EXPECT_FALSE(SeriesLib::ConvertToDeGhostMTB(picture.data(), bitmap.data(), 2, 2, false));
        EXPECT_EQ(bitmap, std::vector<unsigned char>(4, 7));
        EXPECT_EQ(capture.Naming("MP_convertToDeGhostMTB"), 1);
        EXPECT_EQ(capture.Naming("MP_convertToDeGhostMTBlocal"), 0);
    }

    if (skipSetting) {
        // A missing setting falls back to its built-in value, also logged once.
        EXPECT_EQ(SeriesLib::AlignSkipOnNoChange(), 1);
        EXPECT_EQ(SeriesLib::AlignSkipOnNoChange(), 1);
        EXPECT_EQ(capture.Naming("MP_align_skip_on_no_change"), 1);
    }

    // Each line names one function only.
    EXPECT_EQ(capture.Naming("MP_smoothMTB"), 0);
}
