#include "bare_main_window.h"
#include "services/tavpixmapcreator.h"

#include "exposure/exposure.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QThread>

#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {
QImage TestImage()
{
    QImage image(7, 5, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 30, y * 40, 99));
    return image;
}
} // namespace

TEST(TavPixmapCreator, WorkerThreadEqualsTheGuiPath)
{
    CBareMainWindow window;
    QImage image = TestImage();
    TavPixmapCreator gui(&image);
    ASSERT_FALSE(gui.m_Pixmap.isNull());

    QImage workerPicture;
    QImage nullImage;
    bool nullResult = false;
    QThread *worker = QThread::create([&] {
        TavPixmapCreator creator(&image);
        workerPicture = creator.m_Pixmap.toImage();
        TavPixmapCreator empty(&nullImage);
        nullResult = empty.m_Pixmap.isNull();
    });
    worker->start();
    QElapsedTimer timer;
    timer.start();
    while (!worker->isFinished() && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_TRUE(worker->wait(1000));
    delete worker;
    EXPECT_EQ(workerPicture, gui.m_Pixmap.toImage());
    EXPECT_TRUE(nullResult);
}

TEST(TavPixmapCreator, GuiThreadDefaultAndRefill)
{
    CBareMainWindow window;
    TavPixmapCreator creator;
    EXPECT_TRUE(creator.m_Pixmap.isNull());
    QImage a = TestImage();
    QImage b(3, 3, QImage::Format_RGB32);
    b.fill(Qt::red);
    creator.Create(&a);
    creator.Create(&b);
    EXPECT_EQ(creator.m_Pixmap.size(), QSize(3, 3));
}

// A rendered picture's pixmap owns its pixels: the shared display buffer it
// was drawn in is drawn over by the next picture.
TEST(TavPixmapCreator, PicturePixmapKeepsItsPixelsWhenTheDisplayBufferIsReused)
{
    CBareMainWindow window;
    const int w = 9, h = 5;
    std::vector<unsigned short> first(std::size_t(w) * h * 3), second(first.size(), 0xC000);
    for (std::size_t i = 0; i < first.size(); ++i)
        first[i] = (unsigned short)((i * 1031u) & 0xffffu);
    const QPixmap pixmap = IExposure::CreatePixmap(first.data(), w, h, w, h);
    ASSERT_EQ(pixmap.size(), QSize(w, h));
    const QPixmap other = IExposure::CreatePixmap(second.data(), w, h, w, h);
    ASSERT_FALSE(other.isNull());
    const QImage image = pixmap.toImage();
    EXPECT_FALSE(image.hasAlphaChannel());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned short *p = &first[(std::size_t(y) * w + x) * 3];
            EXPECT_EQ(image.pixel(x, y), qRgb(p[0] >> 8, p[1] >> 8, p[2] >> 8)) << x << "," << y;
        }
}

namespace {
// The pixmap a worker thread gets for the test picture, the GUI thread
// answering its request meanwhile.
QPixmap WorkerPixmap()
{
    QImage image = TestImage();
    QPixmap result;
    QThread *worker = QThread::create([&] {
        TavPixmapCreator creator(&image);
        result = creator.m_Pixmap;
    });
    worker->start();
    QElapsedTimer timer;
    timer.start();
    while (!worker->isFinished() && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_TRUE(worker->wait(1000));
    delete worker;
    return result;
}
} // namespace

// The conversion on the GUI thread belongs to the newest window: an older
// window going away leaves it in place, and without any window a worker
// gets no pixmap (it never touches the GUI itself).
TEST(TavPixmapCreator, WorkerConversionFollowsTheNewestWindow)
{
    auto older = std::make_unique<CBareMainWindow>();
    auto newer = std::make_unique<CBareMainWindow>();
    older.reset();
    EXPECT_EQ(WorkerPixmap().size(), QSize(7, 5));
    newer.reset();
    EXPECT_TRUE(WorkerPixmap().isNull());
}
