/*
 * Measures how fast two picture kernels run by animating a generated test picture. The start
 * button toggles a timer whose ticks call RunFrame(), which rotates the picture into m_Frame,
 * warps that frame, adds the kernel time to a running total and shows the result with the average
 * rate. The counters start from zero with each run, and closing the window through done() stops
 * the timer.
 */
#include "tavbenchmarkwindow.h"

#include "MP_calc.h"
#include "exposure/kernelcall.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <cstring>
#include <memory>

TavBenchmarkWindow::TavBenchmarkWindow(QWidget *parent) : TavInfoDialog(parent)
{
    setWindowTitle(tr("Benchmark"));
    setWindowModality(Qt::ApplicationModal);
    auto *content = new QVBoxLayout();
    m_pMainLayout->addLayout(content);
    m_pImageLabel = new QLabel(this);
    m_pImageLabel->setFixedSize(kSize, kSize);
    content->addWidget(m_pImageLabel);
    m_pResultLabel = new QLabel(this);
    content->addWidget(m_pResultLabel);
    auto *buttons = new QHBoxLayout();
    m_pStartButton = new QPushButton(tr("Benchmark starten"), this);
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    buttons->addWidget(m_pStartButton);
    buttons->addStretch(1);
    buttons->addWidget(m_pCloseButton);
    content->addLayout(buttons);
    connect(m_pStartButton, &QPushButton::clicked, this, &TavBenchmarkWindow::startClicked);
    connect(m_pCloseButton, &QPushButton::clicked, this, &TavBenchmarkWindow::CloseControlled);

    // A zero interval fires each time the event loop has dealt with its pending events, so frames
    // follow each other closely while the buttons still respond.
    m_Timer.setInterval(0);
    connect(&m_Timer, &QTimer::timeout, this, [this] { RunFrame(); });
}

TavBenchmarkWindow::~TavBenchmarkWindow() { m_Timer.stop(); }

const std::vector<unsigned short> &TavBenchmarkWindow::TestPicture()
{
    // Made when the window is first used, not with the main window: most
    // runs never open it, and a photo opened at start-up should not find
    // its pictures in memory beside it.
    if (m_Picture.empty()) {
        // Filling m_Frame too gives it the full size, which the kernels need in their output
        // buffer.
        m_Picture = MakeTestPicture();
        m_Frame = m_Picture;
    }
    return m_Picture;
}

std::vector<unsigned short> TavBenchmarkWindow::MakeTestPicture()
{
    std::vector<unsigned short> p(static_cast<size_t>(kSize) * kSize * 3);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            unsigned short *px = &p[(static_cast<size_t>(y) * kSize + x) * 3];
            // White lines two pixels wide every 64 pixels make the rotation and the streaks easy
            // to see. Between them red rises to the right, green rises downwards and blue falls
            // from about 49151 at the left to 16384 at the right.
            const bool grid = (x % 64) < 2 || (y % 64) < 2;
            px[0] = grid ? 65535 : static_cast<unsigned short>(x * 65535 / (kSize - 1));
            px[1] = grid ? 65535 : static_cast<unsigned short>(y * 65535 / (kSize - 1));
            px[2] = grid ? 65535 : static_cast<unsigned short>((kSize - 1 - x) * 32767 / (kSize - 1) + 16384);
        }
    }
    return p;
}

int TavBenchmarkWindow::RunFrame()
{
    // The parameter block is large; it lives on the heap.
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    params->previewscalingfactor = 1.0f;
    // One cycle takes 360 frames; frame 90 gives 0.25.
    const float phase = static_cast<float>(m_iFrames % 360) / 360.0f;
    // Rotate: angle fraction, no twist, no zoom, the centre of the picture.
    params->p[0][0] = phase;
    params->p[1][0] = 0.5f;
    params->p[2][0] = 0.0f;
    params->p[3][0] = 0.5f;
    params->p[3][1] = 0.5f;
    params->p[4][1] = 100.0f; // full opacity
    // Called before the clock starts, so that building the picture on first use is not counted as
    // kernel time.
    TestPicture();
    const double start = MP_UI_GetActualTime();
    // Reads from the untouched picture each time, so rotation losses do not add up from frame to
    // frame.
    int result = RunLibraryKernel("MP_calcPixelRotate", kSize, kSize, m_Picture.data(), m_Frame.data(), params.get());
    // The warp reads the same parameter slots with other meanings, so the rotation's values are
    // cleared first.
    std::memset(params.get(), 0, sizeof(MP_Params));
    params->previewscalingfactor = 1.0f;
    // Warp: a streak length that swells and shrinks, glow, the centre.
    params->p[0][0] = 0.05f + 0.05f * std::sin(phase * 6.2831853f);
    params->p[1][0] = 0.8f;
    params->p[2][0] = 0.5f;
    params->p[2][1] = 0.5f;
    params->p[4][1] = 100.0f;
    result += RunLibraryKernel("MP_calcPixelWarp", kSize, kSize, m_Frame.data(), m_Frame.data(), params.get());
    // Taken before ShowFrame(), so converting and displaying the picture does not lower the rate.
    m_dKernelMs += MP_UI_CalcTimeDifference(start);
    ++m_iFrames;
    ShowFrame();
    return result;
}

void TavBenchmarkWindow::ShowFrame()
{
    QImage image(kSize, kSize, QImage::Format_ARGB32);
    MP_UI_previewColorSimple(m_Frame.data(), reinterpret_cast<uint32_t *>(image.bits()), kSize, kSize,
                             image.bytesPerLine() / 4, kSize, kSize, 0, 0, kSize, kSize);
    m_pImageLabel->setPixmap(QPixmap::fromImage(image));
    // The average over the whole run: 100 frames in 500 ms of kernel time show as 200.0. The check
    // avoids dividing by zero before the first frame.
    if (m_iFrames > 0 && m_dKernelMs > 0.0)
        m_pResultLabel->setText(tr("Bilder pro Sekunde: %1").arg(1000.0 * m_iFrames / m_dKernelMs, 0, 'f', 1));
    else
        m_pResultLabel->setText(tr("Bilder pro Sekunde: %1").arg("-"));
}

void TavBenchmarkWindow::startClicked()
{
    // The same button stops a running benchmark; the last rate stays on display, since the
    // counters are only cleared at the next start.
    if (m_Timer.isActive()) {
        stopAnimation();
        return;
    }
    m_iFrames = 0;
    m_dKernelMs = 0.0;
    m_pStartButton->setText(tr("Benchmark anhalten"));
    m_Timer.start();
}

void TavBenchmarkWindow::stopAnimation()
{
    m_Timer.stop();
    m_pStartButton->setText(tr("Benchmark starten"));
}

void TavBenchmarkWindow::showEvent(QShowEvent *event)
{
    // Puts back the unrotated picture, whatever frame the last run ended on. The counters are
    // kept, so an earlier rate is shown again.
    m_Frame = TestPicture();
    ShowFrame();
    TavInfoDialog::showEvent(event);
}

void TavBenchmarkWindow::done(int r)
{
    // Hiding a dialog does not stop its timer, so without this the kernels would go on running
    // behind a closed window. It also resets the button's text for the next showing.
    stopAnimation();
    TavInfoDialog::done(r);
}

void TavBenchmarkWindow::CloseControlled() { done(QDialog::Rejected); }
