// The preset reader followed by one run of the stack it read, with the real
// kernels, on a small picture: every value a preset file holds reaches the
// kernels as it would in the program.
#include "fuzz_util.h"

#include "postprocessing/postprocessing.h"

#include "MP_calc.h"

#include <QSize>

#include <vector>

namespace {

constexpr int kW = 24, kH = 16;

class CDock : public IPostProcessingDock {
public:
    SPostProcessingDockState Snapshot() const override
    {
        SPostProcessingDockState s;
        s.bValid = true;
        s.fBrightness = 0.5f;
        s.fColor = 0.5f;
        return s;
    }
    void SetMeasuredBlurValue(float) override {}
    void SetPercentileValues(float, float, float) override {}
    void StackDeleted(const CPostProcessing *) override {}
};

class CHost : public IPostProcessingHost {
public:
    std::vector<unsigned short> base = std::vector<unsigned short>(std::size_t(kW) * kH * 3);
    unsigned short *GetActualHDRBuffer(int *w, int *h) override
    {
        *w = kW;
        *h = kH;
        return base.data();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Init();
    static CDock dock;
    static CHost host;
    static bool once = false;
    if (!once) {
        once = true;
        CPostProcessing::SetDock(&dock);
        CPostProcessing::SetHost(&host);
        for (std::size_t i = 0; i < host.base.size(); ++i)
            host.base[i] = static_cast<unsigned short>((i * 2654435761u) >> 16);
    }
    const QString path = fuzz::WriteFile(fuzz::ScratchFolder() + QStringLiteral("/torvalepp_v1_fuzz.ini"),
                                         QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    CPostProcessing stack;
    stack.SetSettingsPath(path);
    stack.FromSettings();
    // A long stack of kernels says nothing more about the reader; it only
    // makes each input slower.
    while (stack.m_veOperators.size() > 6)
        stack.m_veOperators.removeLast();
    CPostProcessing::InitBuffer(host.base.data(), QSize(kW, kH), QSize(kW, kH), true);
    MP_UI_SetIsCalculatingCancelRequest(0);
    stack.Process(kW, kH, true);
    CPostProcessing::DeleteBuffer();
    return 0;
}
