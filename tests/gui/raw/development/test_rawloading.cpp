// The loading road reads the RAW development window: its rotation and
// scaling options shape the loaded picture, and with "Fenster immer
// anzeigen" the window comes first and a cancel stops the load.
#include "mainwindow/tavmainwindow.h"

#include "document/cimagewriter.h"
#include "mainwindow/tavmessagebox.h"
#include "mainwindow/tavprogressthread.h"
#include "raw/tavrawdevelopmentwindow.h"

#include "exposureseries/exposureseries.h"
#include "helper/helper_services.h"

#include <exiv2/exiv2.hpp>

#include <QCheckBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A 16-bit TIFF tagged "turn 90 degrees clockwise for display", named like
// a camera's DNG (which is a TIFF as well).
QString WriteTaggedPicture(const QTemporaryDir &dir, const QString &name, int w, int h)
{
    std::vector<unsigned short> pic(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                pic[(std::size_t(y) * w + x) * 3 + c] = (unsigned short)((x * 37 + y * 23 + c * 9000) & 0xffff);
    const QString tif = dir.path() + "/picture.tiff";
    EXPECT_TRUE(CImageWriter::SaveImageFile(tif, pic.data(), 0, w, h, QString(), nullptr, SSaveOptions(), 300));
    auto image = Exiv2::ImageFactory::open(QFile::encodeName(tif).toStdString());
    image->readMetadata();
    image->exifData()["Exif.Image.Orientation"] = uint16_t(6);
    image->writeMetadata();
    const QString path = dir.path() + "/" + name;
    QFile::remove(path);
    EXPECT_TRUE(QFile::rename(tif, path));
    return path;
}

} // namespace

TEST(RawLoading, RotationAndScaleComeFromTheWindow)
{
    QTemporaryDir dir;
    const QString dng = WriteTaggedPicture(dir, "shot.dng", 1200, 1040);
    const struct {
        const char *what;
        bool rotate;
        double scale;
        unsigned width, height;
    } cases[] = {
        {"as stored", false, 100.0, 1200, 1040},
        {"turned upright", true, 100.0, 1040, 1200},
        {"a quarter of the pixels", false, 25.0, 600, 520},
    };
    TavMainWindow window(-1, QString(), "Linux");
    TavRAWDevelopmentWindow *raw = g_pRAWDevelopment;
    ASSERT_NE(raw, nullptr);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        raw->m_pOrientationCheckBox->setChecked(c.rotate);
        raw->m_pScaleSpinBox->setValue(c.scale);
        window.loadImage(dng, true);
        ASSERT_NE(window.ExposureSeries(), nullptr);
        EXPECT_EQ(window.ExposureSeries()->m_uiWidth, c.width);
        EXPECT_EQ(window.ExposureSeries()->m_uiHeight, c.height);
    }
    raw->m_pOrientationCheckBox->setChecked(false);
    raw->m_pScaleSpinBox->setValue(100.0);
}

TEST(RawLoading, TheWindowComesFirstWhenAskedAndACancelStopsTheLoad)
{
    QTemporaryDir dir;
    const QString dng = WriteTaggedPicture(dir, "shot.dng", 700, 600);
    TavMainWindow window(-1, QString(), "Linux");
    TavRAWDevelopmentWindow *raw = g_pRAWDevelopment;
    int shown = 0;
    bool confirm = false;
    TavMainWindow::s_RunToolWindow = [&](QDialog *w) {
        if (w == raw) {
            ++shown;
            raw->m_bConfirmed = confirm;
        }
        return 0;
    };
    MP_UI_SetRawDevOnLoadMode(1);
    raw->m_pShowAgainCheckBox->setChecked(false);
    window.loadImage(dng, true);
    EXPECT_EQ(shown, 0);
    ASSERT_NE(window.ExposureSeries(), nullptr);

    raw->m_pShowAgainCheckBox->setChecked(true);
    window.loadImage(dng, true);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(window.ExposureSeries(), nullptr); // cancelled

    confirm = true;
    window.loadImage(dng, true);
    EXPECT_EQ(shown, 2);
    EXPECT_NE(window.ExposureSeries(), nullptr);

    // Loads without the RAW development step do not show it.
    MP_UI_SetRawDevOnLoadMode(0);
    window.loadImage(dng, true);
    EXPECT_EQ(shown, 2);
    MP_UI_SetRawDevOnLoadMode(1);
    raw->m_pShowAgainCheckBox->setChecked(false);
    TavMainWindow::s_RunToolWindow = nullptr;
}

// Other RAW types are known by their extension only; one that holds no
// picture is refused with a message, and nothing is loaded.
TEST(RawLoading, AnUnreadableRawFileLoadsNothing)
{
    QTemporaryDir dir;
    TavMainWindow window(-1, QString(), "Linux");
    // The refusal goes to the progress window, which would wait for the user.
    TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceNever);
    for (const char *name : {"broken.cr2", "broken.nef", "broken.arw"}) {
        SCOPED_TRACE(name);
        QFile f(dir.path() + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
        f.close();
        window.loadImage(f.fileName(), true);
        EXPECT_EQ(window.ExposureSeries(), nullptr);
    }
}
