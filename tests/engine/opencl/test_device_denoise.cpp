// The denoise twins (median, HD luminance denoise, banding, colour clouds) through
// OpenCLManager::executeKernel on the OpenCL device against the CPU kernels.
#include "opencl_fixture.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace ocltest;

namespace {

class DeviceDenoise : public ::testing::Test {
protected:
    void SetUp() override
    {
        mgr = deviceManager(&mode);
        if (!mgr)
            GTEST_SKIP() << "no OpenCL device";
        savedMedian = forceCPU_MP_calcPixelDeNoiseMedian;
        savedLumHD = forceCPU_MP_calcPixelDeNoiseLumHD;
        forceCPU_MP_calcPixelDeNoiseMedian = 0;
        forceCPU_MP_calcPixelDeNoiseLumHD = 0;
    }
    void TearDown() override
    {
        if (!mgr)
            return;
        forceCPU_MP_calcPixelDeNoiseMedian = savedMedian;
        forceCPU_MP_calcPixelDeNoiseLumHD = savedLumHD;
        MP_UI_SetPanoramaMode(0);
        mgr->endChain();
        restoreDeviceState();
    }
    // Runs the kernel through the manager; forced 1 = CPU, 0 = the device.
    int runKernel(const char *name, unsigned W, unsigned H, std::vector<unsigned short> &pic, MP_Params *p, int forced,
                  std::string *log = nullptr)
    {
        return runManagedKernel(mgr, name, W, H, pic, p, forced, log);
    }
    OpenCLManager *mgr = nullptr;
    int mode = 0;
    int savedMedian = 1, savedLumHD = 1;
};

void curve(MP_Params *p, int row, float y)
{
    for (int k = 0; k < 6; k++) {
        p->p[row][2 * k] = 0.2f * k;
        p->p[row][2 * k + 1] = y;
    }
}

// A picture with hot and dead pixels sprinkled over the texture.
std::vector<unsigned short> spotted(unsigned W, unsigned H)
{
    auto pic = makePicture(W, H, 5);
    for (size_t i = 0; i < pic.size(); i += 97)
        pic[i] = (i / 97) % 2 ? 65535 : 0;
    return pic;
}

TEST_F(DeviceDenoise, MedianTwinFollowsTheCPUKernel)
{
    const char *name = "MP_calcPixelDeNoiseMedian";
    struct Case {
        const char *label;
        float share, curveY, layer, opacity;
        int panorama;
        unsigned W, H;
    } cases[] = {
        {"full share", 1.0f, 1.0f, 0.0f, 100.0f, 0, 61, 47},
        {"half share, half curve", 0.5f, 0.5f, 0.0f, 100.0f, 0, 33, 29},
        {"panorama columns wrap", 1.0f, 1.0f, 0.0f, 100.0f, 1, 40, 31},
        {"opacity 40 %", 1.0f, 1.0f, 0.0f, 40.0f, 0, 37, 23},
        {"damaged layer value", 1.0f, 1.0f, std::numeric_limits<float>::quiet_NaN(), 100.0f, 0, 29, 17},
        {"one row", 1.0f, 1.0f, 0.0f, 100.0f, 0, 45, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        MP_UI_SetPanoramaMode(c.panorama);
        const auto orig = spotted(c.W, c.H);
        auto p = newParams();
        p->p[0][0] = c.share;
        curve(p.get(), 1, c.curveY);
        p->p[2][0] = c.layer;
        p->p[2][1] = c.opacity;
        auto dev = orig;
        std::string log;
        ASSERT_EQ(0, runKernel(name, c.W, c.H, dev, p.get(), 0, &log));
        ASSERT_NE(std::string::npos, log.find("/OCL_")) << log;
        auto cpu = orig;
        ASSERT_EQ(0, runKernel(name, c.W, c.H, cpu, p.get(), MP_CALCMODE_CPU));
        EXPECT_GT(maxDiff(cpu, orig), 1000);
        // float 0..1 on the device, 16-bit units on the CPU
        EXPECT_LE(maxDiff(cpu, dev), 1);
    }
}

// The luminance HD denoise written plainly from its formulas (every pixel on
// the clipped-patch path, which equals the interior path inside): diamond
// patch of radius K clipped at the edges with weights exp(-(dx^2 + dy^2)),
// the search diamond of radius L cut so that each candidate's patch lies in
// the picture, weight exp(-(D / 65535)^2 / h^2) of the normalised distance D,
// and with a flat curve v the result c (1 - v) + mean v. `quantised` takes
// the distance in whole steps as the CPU kernel's table does.
std::vector<unsigned short> lumHDReference(const std::vector<unsigned short> &s, int W, int H, const MP_Params &p,
                                           int K, int L, double h, double v, bool quantised)
{
    const double k = 1.5259022e-05;
    std::vector<double> Y((size_t)W * H);
    for (size_t i = 0; i < Y.size(); i++)
        Y[i] = p.lumr * (float)(s[3 * i] * k) + p.lumg * (float)(s[3 * i + 1] * k) + p.lumb * (float)(s[3 * i + 2] * k);
    std::vector<unsigned short> out(s.size());
    for (int y = 0; y < H; y++)
        for (int x = 0; x < W; x++) {
            const int ky0 = std::max(0, y - K) - y, ky1 = std::min(H - 1, y + K) - y;
            const int kx0 = std::max(0, x - K) - x, kx1 = std::min(W - 1, x + K) - x;
            double sw = 0, sr = 0, sg = 0, sb = 0;
            const int cy0 = std::max(0, y - L + ky0) - ky0, cy1 = std::min(H - 1, y + L + ky1) - ky1;
            for (int cy = cy0; cy <= cy1; cy++) {
                const int ll = L - std::abs(cy - y);
                const int cx0 = std::max(0, x + kx0 - ll) - kx0, cx1 = std::min(W - 1, x + kx1 + ll) - kx1;
                for (int cx = cx0; cx <= cx1; cx++) {
                    double dr = 0, ws = 0;
                    for (int dy = ky0; dy <= ky1; dy++) {
                        const int r = K - std::abs(dy);
                        for (int dx = std::max(-r, kx0); dx <= std::min(r, kx1); dx++) {
                            const double w = std::exp(-(double)(dx * dx + dy * dy));
                            const double d = Y[(size_t)(cy + dy) * W + cx + dx] - Y[(size_t)(y + dy) * W + x + dx];
                            dr += w * d * d;
                            ws += w;
                        }
                    }
                    double D = dr * (65535.0 / ws);
                    if (quantised)
                        D = std::floor(D);
                    const double wq = std::exp(-(D / 65535.0) * (D / 65535.0) / (h * h));
                    const size_t j = ((size_t)cy * W + cx) * 3;
                    sw += wq;
                    sr += wq * s[j];
                    sg += wq * s[j + 1];
                    sb += wq * s[j + 2];
                }
            }
            const size_t i = ((size_t)y * W + x) * 3;
            const double m[3] = {sr / sw, sg / sw, sb / sw};
            for (int c = 0; c < 3; c++)
                out[i + c] = (unsigned short)(int)((s[i + c] * (1 - v) + m[c] * v) * k * 65535.0);
        }
    return out;
}

TEST_F(DeviceDenoise, LumHDTwinFollowsTheCPUKernel)
{
    const char *name = "MP_calcPixelDeNoiseLumHD";
    struct Case {
        float strength, quality, curveY;
        unsigned W, H;
        float layer;
    } cases[] = {{0.6f, 0.223f, 1.0f, 61, 45, 0.0f},
                 {0.9f, 0.0f, 1.0f, 40, 33, 0.0f},
                 {0.4f, 1.0f, 0.7f, 37, 52, 0.0f},
                 {0.6f, 0.223f, 1.0f, 29, 31, 7.5f},
                 {0.6f, 0.223f, 1.0f, 29, 31, std::numeric_limits<float>::quiet_NaN()},
                 {0.6f, 7.5f, 1.0f, 23, 19, 0.0f}}; // damaged quality: the last table entry
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "strength " << c.strength << " quality " << c.quality << " layer "
                                        << c.layer);
        const auto orig = makePicture(c.W, c.H, 11);
        auto p = newParams();
        p->p[0][0] = c.strength;
        p->p[1][0] = c.quality;
        curve(p.get(), 2, c.curveY);
        p->p[3][0] = c.layer;
        p->p[3][1] = 100.0f;
        auto dev = orig;
        std::string log;
        ASSERT_EQ(0, runKernel(name, c.W, c.H, dev, p.get(), 0, &log));
        ASSERT_NE(std::string::npos, log.find("/OCL_")) << log;
        auto cpu = orig;
        ASSERT_EQ(0, runKernel(name, c.W, c.H, cpu, p.get(), MP_CALCMODE_CPU));
        EXPECT_GT(maxDiff(cpu, orig), 300);
        // The CPU quantises the patch distance for its weight table (whole
        // steps, always down); the twin does not. Each follows its reference.
        EXPECT_LE(maxDiff(cpu, dev), 10);
        const int qi = std::isfinite(c.quality) ? std::min(9, (int)(c.quality * 9.0f + 0.1f)) : 0;
        const int K = qi < 2 ? 1 : 2, L = qi + 1;
        const double h = 0.09f * c.strength * c.strength + 0.000001f;
        if (c.layer == 0.0f) {
            EXPECT_LE(maxDiff(cpu, lumHDReference(orig, c.W, c.H, *p, K, L, h, c.curveY, true)), 1);
            EXPECT_LE(maxDiff(dev, lumHDReference(orig, c.W, c.H, *p, K, L, h, c.curveY, false)), 1);
        }
    }
}


// Banding and colour clouds as the twins compute them, written plainly in
// double precision: the round window of half width lx in loop steps, weights
// exp(-(dx^2 + dy^2) / k^2) / (|dY| + 0.01), activity min(1, 32 mean |dY|),
// the power curve of the strength and the flat masking curve m.
std::vector<unsigned short> bandingReference(const std::vector<unsigned short> &s, int W, int H, const MP_Params &p,
                                             bool clouds, double m)
{
    const int k0 = std::min(500, (int)(500.0f * p.p[0][0] * p.previewscalingfactor * p.unit_kernel_multiplier));
    const int dv = p.gpu_loopstep_mulitplier >= 1.0f ? (int)p.gpu_loopstep_mulitplier : 1;
    const int st = std::max(1, p.loopstep + k0 / dv);
    const int k = std::max(1, k0 - k0 % st);
    const int cols = std::min(500, std::max((int)p.lx_max, k));
    const double kn = 1.0 / 65535.0;
    auto lum = [&](size_t i) { return p.lumr * (s[i] * kn) + p.lumg * (s[i + 1] * kn) + p.lumb * (s[i + 2] * kn); };
    const double str = std::min(1.0f, std::max(0.0f, p.p[1][0]));
    std::vector<unsigned short> out(s.size());
    for (int y = 0; y < H; y++)
        for (int x = 0; x < W; x++) {
            const size_t i = ((size_t)y * W + x) * 3;
            const double Yc = lum(i);
            double Ws = 0, Ad = 0, S[3] = {0, 0, 0};
            int dy0 = -k;
            if (y + dy0 < 0)
                dy0 += (-(y + dy0) + st - 1) / st * st;
            for (int dy = dy0; dy <= std::min(k, H - 1 - y); dy += st) {
                const int w = std::min(cols, std::max(0, (int)p.lx[MP_MAX_KERNEL_HEIGHT + dy]));
                int dx0 = -w;
                if (x + dx0 < 0)
                    dx0 += (-(x + dx0) + st - 1) / st * st;
                for (int dx = dx0; dx <= std::min(w, W - 1 - x); dx += st) {
                    const size_t j = ((size_t)(y + dy) * W + x + dx) * 3;
                    const double d = std::fabs(Yc - lum(j));
                    const double wt = std::exp(-(double)(dx * dx + dy * dy) / ((double)k * k)) / (d + 0.01);
                    Ws += wt;
                    Ad += wt * d;
                    for (int c = 0; c < 3; c++)
                        S[c] += wt * s[j + c] * kn;
                }
            }
            const double A = std::min(1.0, 32.0 * Ad / Ws);
            double q = std::pow(A, (clouds ? 1.95 : 1.45) * str + 0.05);
            if (clouds)
                q *= q;
            double P[3];
            for (int c = 0; c < 3; c++)
                P[c] = S[c] / Ws * (1 - q) + s[i + c] * kn * q;
            const double ratio = Yc / (p.lumr * P[0] + p.lumg * P[1] + p.lumb * P[2] + 0.001);
            for (int c = 0; c < 3; c++) {
                const double v = clouds ? std::min(1.0, P[c] * ratio) : P[c];
                const double r = s[i + c] * kn * (1 - m) + v * m;
                out[i + c] = (unsigned short)(int)(std::min(1.0, std::max(0.0, r)) * 65535.0);
            }
        }
    return out;
}

TEST_F(DeviceDenoise, BandingAndCloudsTwinsFollowTheirFormula)
{
    for (const char *name : {"MP_calcPixelDeNoiseBanding", "MP_calcPixelColorClouds"}) {
        const bool clouds = std::string(name) == "MP_calcPixelColorClouds";
        struct Case {
            float radius, strength, curveY, opacity;
            unsigned W, H;
            int change; // strength 0 smooths only nearly flat neighbourhoods
        } cases[] = {{0.012f, 0.5f, 1.0f, 100.0f, 47, 39, 300},
                     {0.02f, 0.0f, 0.6f, 100.0f, 33, 41, 30},
                     {0.008f, 1.0f, 1.0f, 100.0f, 29, 1, 300},
                     {0.012f, 0.5f, 1.0f, 40.0f, 31, 27, 300}};
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << name << " radius " << c.radius << " strength " << c.strength
                                            << " opacity " << c.opacity << " " << c.W << "x" << c.H);
            const auto orig = makePicture(c.W, c.H, 17);
            auto p = newParams();
            p->p[0][0] = c.radius;
            p->p[1][0] = c.strength;
            curve(p.get(), 2, c.curveY);
            p->p[3][1] = c.opacity;
            auto dev = orig;
            std::string log;
            ASSERT_EQ(0, runKernel(name, c.W, c.H, dev, p.get(), 0, &log));
            ASSERT_NE(std::string::npos, log.find("/OCL_")) << log;
            auto cpu = orig;
            ASSERT_EQ(0, runKernel(name, c.W, c.H, cpu, p.get(), MP_CALCMODE_CPU));
            EXPECT_GT(maxDiff(dev, orig), c.change);
            // The CPU reads tables and a wider Gaussian; both smooth the same
            // picture the same way within a small share of the range.
            EXPECT_LE(maxDiff(cpu, dev), 2500);
            // The run-time has set the multipliers and the window rows of
            // the block it handed to the device.
            auto ref = bandingReference(orig, c.W, c.H, *p, clouds, c.curveY);
            if (c.opacity < 100.0f)
                for (size_t i = 0; i < ref.size(); i++)
                    ref[i] = (unsigned short)(int)((orig[i] / 65535.0f * (1.0f - c.opacity * 0.01f) +
                                                    ref[i] / 65535.0f * c.opacity * 0.01f) *
                                                   65535.0f);
            EXPECT_LE(maxDiff(dev, ref), 3);
        }
    }
}

} // namespace
