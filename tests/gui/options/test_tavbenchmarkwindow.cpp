#include "options/tavbenchmarkwindow.h"

#include "MP_calc.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <QCoreApplication>
#include <QEventLoop>
#include <QPushButton>

TEST(BenchmarkWindow, AnimationTurnsAndWarpsTheTestPicture)
{
    MP_UI_Init("", 4);
    TavBenchmarkWindow w(nullptr);
    EXPECT_EQ(w.windowModality(), Qt::ApplicationModal);
    // The main window makes this window at start-up: its pictures wait
    // until it is used.
    EXPECT_TRUE(w.Frame().empty());
    const auto &picture = w.TestPicture();
    ASSERT_EQ(picture.size(), size_t(TavBenchmarkWindow::kSize) * TavBenchmarkWindow::kSize * 3);

    // The first frame turns the picture.
    EXPECT_EQ(w.RunFrame(), 0);
    EXPECT_EQ(w.FrameCount(), 1);
    EXPECT_NE(w.Frame(), picture);
    const int n = TavBenchmarkWindow::kSize;
    auto red = [&](const std::vector<unsigned short> &p, int x, int y) { return int(p[(size_t(y) * n + x) * 3]); };
    // Away from the grid lines and the centre, the red ramp along x no
    // longer sits where it was: the picture was turned.
    for (int x : {100, 420})
        EXPECT_GT(std::abs(red(w.Frame(), x, 250) - red(picture, x, 250)), 20000) << x;
    EXPECT_EQ(w.TestPicture(), picture); // the source is never written

    // Start, run a few frames through the event loop, stop by closing.
    QPushButton *start = nullptr;
    for (QPushButton *b : w.findChildren<QPushButton *>())
        if (b->text() == "Benchmark starten")
            start = b;
    ASSERT_NE(start, nullptr);
    w.show();
    start->click();
    EXPECT_TRUE(w.IsRunning());
    for (int i = 0; i < 50 && w.FrameCount() < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_GE(w.FrameCount(), 3);
    w.CloseControlled();
    EXPECT_FALSE(w.IsRunning());
    EXPECT_FALSE(w.isVisible());
}
