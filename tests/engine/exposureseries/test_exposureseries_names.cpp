// Camera display names, profile names and merged file names.
#include "series_fixture.h"

#include <gtest/gtest.h>

using namespace seriestest;

namespace {

// Builds an exposure from a made-up path and the synthetic flag alone; the other fields stay as
// the constructor leaves them.
CExposure *Named(const char *file, bool synthetic = false)
{
    CExposure *e = new CExposure;
    e->SetFilePath(QStringLiteral("/p/") + QString::fromUtf8(file));
    e->m_bSynthetic = synthetic;
    return e;
}

// GoogleTest builds a new fixture for each test, so each starts with an empty series; loops over
// cases must replace it themselves.
struct SNamesFixture : ::testing::Test {
    // Exposures are added by hand: names need no pictures.
    std::unique_ptr<CExposureSeries> series{new CExposureSeries(CExposureSeries::eBatchSeries)};
    // The import application is static and outlives the series, so a host set by one test would
    // otherwise still be set in the next.
    void TearDown() override { CExposureSeries::SetImportApplication(QString()); }
    // Adds to the current series without clearing it. Maker and model are read as UTF-8, which the
    // "Zeiß" case needs.
    CExposure *Camera(const char *maker, const char *model, int iso)
    {
        CExposure *e = Named("a.jpg");
        e->m_sCameraMaker = QString::fromUtf8(maker);
        e->m_sCameraModel = QString::fromUtf8(model);
        e->m_iISOSpeedRatings = iso;
        e->m_bMaster = true;
        series->AddExposure(e);
        return e;
    }
};

} // namespace

TEST_F(SNamesFixture, CameraNames)
{
    struct SCase {
        const char *maker, *model;
        int iso;
        const char *withIso, *without;
    };
    // An ISO of 0 or -1 adds no suffix. The long maker is trimmed, then cut to 20 characters
    // ("Acme Optical Works L"). A one-letter maker is dropped; a one-letter model is dropped
    // together with its ISO, even at 400.
    const SCase cases[] = {
        {"NIKON CORPORATION", "NIKON D800", 100, "Nikon D800 - ISO 100", "Nikon D800"},
        {"OLYMPUS IMAGING CORP.", "E-M5", 0, "Olympus E-M5", "Olympus E-M5"},
        {"Canon", "Canon EOS 5D Mark III", 200, "Canon EOS 5D Mark III - ISO 200", "Canon EOS 5D Mark III"},
        {"SONY ERICSSON", "K800i", -1, "Sony K800i", "Sony K800i"},
        {"  Acme Optical Works Limited  ", "X100", 0, "Acme Optical Works L X100", "Acme Optical Works L X100"},
        {"Acme", "X", 400, "Acme ", "Acme "},
        {"A", "Model 7", 0, "Model 7", "Model 7"},
    };
    for (const SCase &c : cases) {
        // Without a new series, the master exposures of earlier cases would still be in it.
        series.reset(new CExposureSeries(CExposureSeries::eBatchSeries));
        Camera(c.maker, c.model, c.iso);
        EXPECT_EQ(series->GetMakerAndCameraName(true), QString::fromUtf8(c.withIso)) << c.maker;
        EXPECT_EQ(series->GetMakerAndCameraName(false), QString::fromUtf8(c.without)) << c.maker;
    }
}

TEST_F(SNamesFixture, ProfileNames)
{
    EXPECT_EQ(series->GetProfileName(true), QStringLiteral("Unknown"));
    EXPECT_EQ(series->GetProfileName(false), QStringLiteral("Unknown"));
    Camera("NIKON", "D800/E", 100);
    // With true the slash becomes an underscore; with false it stays.
    EXPECT_EQ(series->GetProfileName(true), QStringLiteral("Nikon D800_E - ISO 100"));
    EXPECT_EQ(series->GetProfileName(false), QStringLiteral("Nikon D800/E - ISO 100"));
    series.reset(new CExposureSeries(CExposureSeries::eBatchSeries));
    Camera("Zeiß", "Ü1", 0);
    // Each non-ASCII letter turns into one underscore, while the space between maker and model
    // stays.
    EXPECT_EQ(series->GetProfileName(true), QStringLiteral("Zei_ _1"));
}

TEST_F(SNamesFixture, MergedFileNames)
{
    struct SCase {
        std::vector<const char *> files;
        const char *host;
        const char *expected;
    };
    // Later names add only what differs: 1234, 1235, 1236 give "IMG_1234_5_6", and with the host
    // set the last picture leads. Equal base names leave an empty tail, "shot_". A single name
    // stays whole, though its 38 characters exceed the 30 passed. The last case is added as
    // holiday, zeta, omega but expects omega before zeta.
    const SCase cases[] = {
        {{"IMG_1234.CR2", "IMG_1235.CR2", "IMG_1236.CR2"}, "", "IMG_1234_5_6"},
        {{"IMG_1234.CR2", "IMG_1235.CR2", "IMG_1236.CR2"}, "Lightroom", "IMG_1236_5_4"},
        {{"a_very_long_single_picture_name_indeed.tif"}, "", "a_very_long_single_picture_name_indeed"},
        {{"shot.jpg", "shot.tif"}, "", "shot_"},
        {{"a.b.c.jpg"}, "", "a.b.c"},
        {{"holiday_alpha1.jpg", "zeta_beta22.jpg", "omega_gamma333.jpg"},
         "",
         "holiday_alpha1_omega_gamma333___zeta_beta22"},
    };
    for (const SCase &c : cases) {
        series.reset(new CExposureSeries(CExposureSeries::eBatchSeries));
        // Set in every case, also when empty, so that the host of the second case does not reach
        // the third.
        CExposureSeries::SetImportApplication(QString::fromUtf8(c.host));
        for (const char *f : c.files)
            series->AddExposure(Named(f));
        EXPECT_EQ(series->GetMergedFilename(30, false), QString::fromUtf8(c.expected)) << c.files[0];
    }
    // Synthetic exposures never contribute; none of its own gives no name.
    series.reset(new CExposureSeries(CExposureSeries::eBatchSeries));
    series->AddExposure(Named("base.jpg"));
    series->AddExposure(Named("synthetic.jpg", true));
    EXPECT_EQ(series->GetMergedFilename(30, false), QStringLiteral("base"));
    series.reset(new CExposureSeries(CExposureSeries::eBatchSeries));
    series->AddExposure(Named("only.jpg", true));
    EXPECT_TRUE(series->GetMergedFilename(30, false).isEmpty());
}
