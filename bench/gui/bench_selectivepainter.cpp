// Painting in the selective painting window on a 24-megapixel picture
// (6000 x 4000), 8 threads: from a mouse move over the canvas to the
// repainted brush square, while a stroke is held (stamp, mask commit, the
// effects on the stamp's square, its part of the shown picture, the
// partial repaint) and with no button held (the brush picture only).
#include "selectivepainter/cselectivepainter.h"
#include "selectivepainter/csepa_centralcontrols.h"
#include "selectivepainter/csepa_image.h"
#include "selectivepainter/csepa_maskcontainer.h"
#include "selectivepainter/csepa_paintparamset.h"
#include "selectivepainter/csepa_painter.h"
#include "mainwindow/tavcursor.h"

#include "MP_calc.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int kW = 6000, kH = 4000;

struct SPainting {
    std::vector<unsigned short> picture;
    std::unique_ptr<CSelectivePainter> window;

    SPainting()
    {
        picture.resize(std::size_t(kW) * kH * 3);
        unsigned state = 12345u;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                state = state * 1664525u + 1013904223u;
                unsigned short *p = &picture[(std::size_t(y) * kW + x) * 3];
                p[0] = (unsigned short)(x * 65535 / kW);
                p[1] = (unsigned short)(y * 65535 / kH);
                p[2] = (unsigned short)(20000 + (state >> 20));
            }
        CSelectivePainter::s_PictureProvider = [this](bool) {
            return Helper::SImageMetric(picture.data(), Helper::CSize(kW, kH));
        };
        window = std::make_unique<CSelectivePainter>(nullptr, nullptr);
        window->Init();
        window->show();
        QApplication::processEvents();
        window->Update(3);
        window->MaskContainer()->OnSelectMask(CSePa_MaskDescription(CSePa_MaskDescription::eTypeStandard, 2u));
        window->Painter()->SetActive(CSePa_Painter::eModeAdd, -1);
        window->PaintParams()->GetPaintParam(window->MaskContainer()->GetSelectedMask()).SetBrushSizeRel(0.5f);
    }
    CSePa_Image *Canvas() const { return window->CentralControls()->Image(); }
    void Move(const QPoint &p, Qt::MouseButtons buttons)
    {
        QMouseEvent e(QEvent::MouseMove, QPointF(p), Canvas()->mapToGlobal(QPointF(p)), Qt::NoButton, buttons,
                      Qt::NoModifier);
        QApplication::sendEvent(Canvas(), &e);
    }
    void Button(QEvent::Type type, const QPoint &p)
    {
        QMouseEvent e(type, QPointF(p), Canvas()->mapToGlobal(QPointF(p)), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(Canvas(), &e);
    }
};

SPainting *g_pPainting = nullptr;

// The mouse sweeps across the picture's centre in steps of 12 canvas pixels
// (well beyond the stamp spacing), so every move commits a stamp.
void MoveToRepaintedSquare(benchmark::State &state, bool stroke)
{
    SPainting &s = *g_pPainting;
    const QRect r = s.Canvas()->PaintingRect();
    const QPoint start(r.left() + r.width() / 4, r.center().y());
    s.Move(start, Qt::NoButton);
    if (stroke)
        s.Button(QEvent::MouseButtonPress, start);
    int step = 0;
    for (auto _ : state) {
        const int x = start.x() + 12 * (step++ % (r.width() / 24));
        s.Move(QPoint(x, start.y() + (step & 1) * 6), stroke ? Qt::LeftButton : Qt::NoButton);
    }
    if (stroke)
        s.Button(QEvent::MouseButtonRelease, start);
    state.counters["stamps"] = double(s.window->Painter()->BrushCount());
}

void MoveWhilePainting(benchmark::State &state) { MoveToRepaintedSquare(state, true); }
void MoveWithoutButton(benchmark::State &state) { MoveToRepaintedSquare(state, false); }

// The end of a stroke of several stamps: the whole picture once.
void ReleaseAfterStroke(benchmark::State &state)
{
    SPainting &s = *g_pPainting;
    const QRect r = s.Canvas()->PaintingRect();
    const QPoint start(r.left() + r.width() / 3, r.center().y());
    for (auto _ : state) {
        state.PauseTiming();
        s.Move(start, Qt::NoButton);
        s.Button(QEvent::MouseButtonPress, start);
        s.Move(start + QPoint(20, 0), Qt::LeftButton);
        state.ResumeTiming();
        s.Button(QEvent::MouseButtonRelease, start + QPoint(20, 0));
    }
}

} // namespace

BENCHMARK(ReleaseAfterStroke)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(MoveWhilePainting)->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(MoveWithoutButton)->Unit(benchmark::kMillisecond)->Iterations(60);

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    MP_UI_Init("", 8);
    TavCursor::Init();
    // The window's own trace lines go to /dev/null, the report to the
    // original standard output.
    std::fflush(stdout);
    const int report = dup(1);
    if (!std::freopen("/dev/null", "w", stdout))
        return 1;
    std::ofstream out("/proc/self/fd/" + std::to_string(report));
    SPainting painting;
    g_pPainting = &painting;
    benchmark::Initialize(&argc, argv);
    benchmark::ConsoleReporter reporter;
    reporter.SetOutputStream(&out);
    reporter.SetErrorStream(&out);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    g_pPainting = nullptr;
    return 0;
}
