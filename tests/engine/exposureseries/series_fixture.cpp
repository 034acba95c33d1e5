/*
 * Backs the series tests with a kernel hook that records each dispatched call instead of running
 * it, plus library start-up and uniform exposures built in memory. The hook is a plain function,
 * so it reaches the active recorder through one file-wide pointer, which allows a single recorder
 * at a time.
 */
#include "series_fixture.h"

#include "dispatch/mp_dispatch.h"
#include "dispatch/mp_frame.h"

#include <algorithm>
#include <cstring>
#include <mutex>

namespace seriestest {

namespace {
SKernelRecorder *g_recorder = nullptr;

int Hook(int row, int w, int h, uint16_t *, uint16_t *dst, int, int, MP_Params *params)
{
    SCall c;
    c.name = MP_DispatchRowName(row);
    c.width = w;
    c.height = h;
    for (int r = 0; r < MP_MAX_PARAMETER; ++r)
        std::memcpy(c.p[r], params->p[r], sizeof(c.p[r]));
    c.previewscalingfactor = params->previewscalingfactor;
    c.progressStart = progressstart;
    c.progressSpan = progressdelta;
    c.category = category;
    c.panorama = MP_UI_GetPanoramaMode();
    g_recorder->calls.push_back(c);
    // Without an action the hook returns 0 and leaves dst as it was.
    return g_recorder->action ? g_recorder->action(c, dst, w, h) : 0;
}
} // namespace

void InitLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] { MP_UI_Init("", 4); });
}

SKernelRecorder::SKernelRecorder()
{
    g_recorder = this;
    MP_DispatchSetTestHook(&Hook);
}

SKernelRecorder::~SKernelRecorder()
{
    // The hook goes first, because Hook uses g_recorder without a null test.
    MP_DispatchSetTestHook(nullptr);
    g_recorder = nullptr;
}

std::vector<std::string> SKernelRecorder::Names() const
{
    std::vector<std::string> n;
    for (const SCall &c : calls)
        n.push_back(c.name);
    return n;
}

CExposure *MakeExposure(unsigned w, unsigned h, unsigned pw, unsigned ph, unsigned short value)
{
    CExposure *e = new CExposure;
    e->m_uiWidth = w;
    e->m_uiHeight = h;
    e->m_uiPreviewWidth = pw;
    e->m_uiPreviewHeight = ph;
    if (!e->CreateBuffer()) {
        delete e;
        return nullptr;
    }
    // Widening w first keeps the whole product in size_t.
    std::fill(e->m_pusBuffer, e->m_pusBuffer + std::size_t(w) * h * 3, value);
    std::fill(e->m_pusPreviewBuffer, e->m_pusPreviewBuffer + std::size_t(pw) * ph * 3, value);
    return e;
}

} // namespace seriestest
