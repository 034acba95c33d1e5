// The kernel source on the device: the parameter block's layout, and the
// blend, selective-geometry and spline helpers of the twins against their CPU
// forms. One extra program: the kernel source with small probe kernels.
#include "opencl_fixture.h"

#include "dispatch/mp_blend.h"
#include "tonemap/mp_tonemap.h"

#include <cmath>

using namespace ocltest;

namespace {

// This text is appended to the manager's program source, so the probe kernels call the twins' own
// helpers and use the same struct Params. The blend and tone-mapping probes read eight packed
// floats per work item and write three and nine back. Buffers come before plain ints in each
// argument list because Probe::run binds them in that order.
const char kProbes[] = R"CL(
__kernel void t_layout(__global const struct Params *prm, __global int *out)
{
    __global const char *b = (__global const char *)prm;
    out[0] = (int)sizeof(struct Params);
    out[1] = (int)((__global const char *)&prm->p[0][0] - b);
    out[2] = (int)((__global const char *)&prm->lx[0] - b);
    out[3] = (int)((__global const char *)&prm->lx_max - b);
    out[4] = (int)((__global const char *)&prm->depthmapheight - b);
    out[5] = (int)((__global const char *)&prm->y_offset - b);
    out[6] = (int)((__global const char *)&prm->xp[0] - b);
    out[7] = (int)((__global const char *)&prm->geometry_subam - b);
    out[8] = prm->lx_max;
    out[9] = prm->depthmapheight;
}
__kernel void t_blend(__global const float *in, __global float *out)
{
    int i = get_global_id(0);
    __global const float *v = in + 8 * i;
    float3 r = MP_calcLayerMethodOpacity((int)v[0], (float3)(v[1], v[2], v[3]), (float3)(v[4], v[5], v[6]), v[7]);
    out[3 * i] = r.x; out[3 * i + 1] = r.y; out[3 * i + 2] = r.z;
}
__kernel void t_geometry(__global const struct Params *prm, __global float *out, int W, int H, int row)
{
    int x = get_global_id(0), y = get_global_id(1);
    out[y * W + x] = MP_calcGeometryMethodOpacity(x, y, W, H, row, prm);
}
__kernel void t_spline(__global const struct Params *prm, __global const float *xs, __global float *out)
{
    int i = get_global_id(0);
    out[i] = MP_cubicSplineFromCoefficients(prm, xs[i]);
}
__kernel void t_tonemap(__global const float *in, __global float *out)
{
    int i = get_global_id(0);
    __global const float *v = in + 8 * i;
    const float3 b = (float3)(v[0], v[1], v[2]), e = (float3)(v[3], v[4], v[5]);
    const float3 c = MP_calcTMtonecompression(b, v[6], v[7]);
    const float3 d = MP_calcTMdarkcompression(b, MP_calcTMdampbrightness(b, e, (float3)(0.299f, 0.587f, 0.114f), 0.7f), v[6]);
    const float3 p = MP_calcTMedgeprotect(b, e, v[6], 0.8f, 1.5f, 0.6f);
    __global float *o = out + 9 * i;
    o[0] = c.x; o[1] = c.y; o[2] = c.z; o[3] = d.x; o[4] = d.y; o[5] = d.z; o[6] = p.x; o[7] = p.y; o[8] = p.z;
}
)CL";

// Builds the probe program once per process and runs its kernels.
class Probe {
public:
    // Returns the shared probe, or null when there is no device or the program did not build.
    // `tried` is kept apart from `p` so that a failed first attempt is remembered too: later calls
    // return null at once instead of building again.
    static Probe *get()
    {
        static Probe *p = nullptr;
        static bool tried = false;
        if (!tried) {
            tried = true;
            int mode = 0;
            OpenCLManager *m = deviceManager(&mode);
            if (m) {
                Probe *n = new Probe(m, (unsigned)mode);
                // The constructor sets `program` last, so a non-null program also means that the
                // context and the queue exist.
                if (n->program)
                    p = n;
            }
        }
        return p;
    }
    // Runs `name` with the given buffers (host data in, out copied back).
    bool run(const char *name, size_t g0, size_t g1, std::vector<std::pair<void *, size_t>> bufs, std::vector<int> ints,
             size_t outIndex)
    {
        cl_int e = 0;
        cl_kernel k = clCreateKernel(program, name, &e);
        if (e)
            return false;
        std::vector<cl_mem> mems;
        // Each buffer starts as a copy of the host bytes, output arrays included, so the sizes
        // must be in bytes and must not run past the host data. Only the buffer at outIndex is
        // copied back; the other host arrays stay as they were.
        for (size_t i = 0; i < bufs.size(); i++) {
            mems.push_back(
                clCreateBuffer(ctx, CL_MEM_READ_WRITE | CL_MEM_COPY_HOST_PTR, bufs[i].second, bufs[i].first, &e));
            // OpenCL copies the handle during this call, so it does no harm that a later push_back
            // may move the vector's elements.
            clSetKernelArg(k, (cl_uint)i, sizeof(cl_mem), &mems.back());
        }
        // The ints take the argument slots after the buffers: with two buffers, {W, H, row} become
        // arguments 2, 3 and 4.
        for (size_t i = 0; i < ints.size(); i++)
            clSetKernelArg(k, (cl_uint)(bufs.size() + i), sizeof(int), &ints[i]);
        size_t global[2] = {g0, g1};
        // g1 = 0 selects a one-dimensional range, and global[1] is then not read. The null local
        // size leaves the work-group size to the OpenCL runtime.
        e = clEnqueueNDRangeKernel(q, k, g1 ? 2 : 1, nullptr, global, nullptr, 0, nullptr, nullptr);
        // Finish before reading (the read waits for no event).
        if (!e)
            e = clFinish(q);
        if (!e)
            e = clEnqueueReadBuffer(q, mems[outIndex], CL_TRUE, 0, bufs[outIndex].second, bufs[outIndex].first, 0,
                                    nullptr, nullptr);
        // Reached after a failed step as well, so the queue is drained before the buffers and the
        // kernel are released.
        clFinish(q);
        for (cl_mem mm : mems)
            clReleaseMemObject(mm);
        clReleaseKernel(k);
        return e == 0;
    }
    // These stay null as far as the constructor did not get. The one Probe that get() hands out is
    // never deleted, so its handles last until the process ends.
    cl_context ctx = nullptr;
    cl_command_queue q = nullptr;
    cl_program program = nullptr;

private:
    // The probe keeps its own reference to the manager's context and its own
    // queue: other tests of the process destroy and re-create the manager.
    Probe(OpenCLManager *m, unsigned mode) : ctx(m->context(mode))
    {
        // Until the retain succeeds, ctx is only borrowed from the manager. On failure it is set
        // back to null, so the probe never keeps a context it holds no reference to.
        cl_device_id dev = m->device(mode);
        if (!ctx || !dev || clRetainContext(ctx) != CL_SUCCESS) {
            ctx = nullptr;
            return;
        }
        cl_int e = 0;
        q = clCreateCommandQueue(ctx, dev, 0, &e);
        if (!q || e != CL_SUCCESS)
            return;
        // The joined source needs a name of its own: `s` points into its storage and must stay
        // valid until clCreateProgramWithSource has copied the text.
        QByteArray src = OpenCLManager::programSource() + kProbes;
        const char *s = src.constData();
        cl_program p = clCreateProgramWithSource(ctx, 1, &s, nullptr, &e);
        if (p && clBuildProgram(p, 1, &dev, "-cl-mad-enable", nullptr, nullptr) == CL_SUCCESS)
            program = p;
    }
};

// Declares `probe` in the test's own scope, and GTEST_SKIP returns from the enclosing function, so
// this belongs directly in a test body, ahead of the first use of `probe`. The skip also covers a
// program that did not build, since get() returns null for that as well.
#define NEED_PROBE()                                                                                                   \
    Probe *probe = Probe::get();                                                                                       \
    if (!probe)                                                                                                        \
        GTEST_SKIP() << "no OpenCL device";

// Host code copies MP_Params to the device byte for byte, so both compilers must place the members
// alike; one shifted member would make the kernels read its neighbour. The kernel measures offsets
// by subtracting addresses, and the host side uses offsetof.
TEST(DeviceLayout, ParameterBlockHasTheHostLayout)
{
    NEED_PROBE();
    auto p = newParams();
    // Two recognisable values, read back through the device's struct, check the contents as well
    // as the offsets.
    p->lx_max = 321;
    p->depthmapheight = 4567;
    int out[10] = {0};
    ASSERT_TRUE(probe->run("t_layout", 1, 0, {{p.get(), sizeof(MP_Params)}, {out, sizeof out}}, {}, 1));
    EXPECT_EQ((int)sizeof(MP_Params), out[0]);
    EXPECT_EQ((int)offsetof(MP_Params, p), out[1]);
    EXPECT_EQ((int)offsetof(MP_Params, lx), out[2]);
    EXPECT_EQ((int)offsetof(MP_Params, lx_max), out[3]);
    EXPECT_EQ((int)offsetof(MP_Params, depthmapheight), out[4]);
    EXPECT_EQ((int)offsetof(MP_Params, y_offset), out[5]);
    EXPECT_EQ((int)offsetof(MP_Params, xp), out[6]);
    EXPECT_EQ((int)offsetof(MP_Params, geometry_subam), out[7]);
    EXPECT_EQ(321, out[8]);
    EXPECT_EQ(4567, out[9]);
}

TEST(DeviceHelpers, BlendModesFollowTheCPU)
{
    NEED_PROBE();
    // 0.5 and 0.5001 lie on either side of the switch at one half, as in the soft light of mode
    // 12.
    const float values[] = {0.0f, 0.1f, 0.3f, 0.5f, 0.5001f, 0.7f, 0.95f, 1.0f};
    const float opac[] = {1.0f, 0.25f};
    std::vector<float> in;
    for (int mode = 0; mode <= 43; mode++)
        for (float a : values)
            for (float b : values)
                for (float o : opac) {
                    // The channels are made unequal so that modes mixing them are tested too. For
                    // a = 0.3, b = 0.5 and o = 1 the item is {mode, 0.3, 0.28, 0.7, 0.5, 0.4,
                    // 0.75, 1}.
                    const float v[8] = {(float)mode, a, 0.6f * a + 0.1f, 1.0f - a, b, 0.8f * b, 1.0f - 0.5f * b, o};
                    in.insert(in.end(), v, v + 8);
                }
    // 44 modes x 8 x 8 values x 2 opacities give 5632 work items.
    const size_t n = in.size() / 8;
    std::vector<float> out(3 * n);
    ASSERT_TRUE(probe->run("t_blend", n, 0, {{in.data(), in.size() * 4}, {out.data(), out.size() * 4}}, {}, 1));
    for (size_t i = 0; i < n; i++) {
        const float *v = &in[8 * i];
        const int mode = (int)v[0];
        // The twin's mode 21 rounds the mode-19 value instead of cutting it
        // to 0 or 1; the two agree once the opacity mix is a no-op.
        if (mode == 21 && v[7] < 1.0f)
            continue;
        const MP_float3 r =
            mp_layer_method_opacity(mode, MP_float3{v[1], v[2], v[3]}, MP_float3{v[4], v[5], v[6]}, v[7]);
        // The twin's per-pixel means use 0.3333 where the CPU uses 0.333.
        const bool usesMeans = mode == 28 || mode == 29 || mode == 30 || (mode >= 32 && mode <= 36);
        // Over three channels of at most 1, the two factors move a mean by up to 3 x 0.0003 =
        // 0.0009, which 2e-3 covers and 2e-5 would not.
        const float tol = usesMeans ? 2e-3f : 2e-5f;
        SCOPED_TRACE(testing::Message() << "mode " << mode << " a " << v[1] << " b " << v[4] << " o " << v[7]);
        EXPECT_NEAR(r.x, out[3 * i], tol);
        EXPECT_NEAR(r.y, out[3 * i + 1], tol);
        EXPECT_NEAR(r.z, out[3 * i + 2], tol);
    }
}

// The tone-mapping operators' shared functions: the device computes the
// powers and the edge weight directly where the CPU reads its tables.
TEST(DeviceHelpers, ToneMappingFunctionsFollowTheCPU)
{
    NEED_PROBE();
    std::vector<float> in;
    for (float lum0 : {0.0f, 0.2f, 0.5f, 0.75f, 0.9f, 1.0f})
        for (float licomp : {0.0f, 0.3f, 1.0f}) {
            // v[6] and v[7] carry lum0 and licomp, the other six the two colours. The second
            // colour's red reaches 1.3 at lum0 = 1, so values above the normal range are covered.
            const float v[8] = {0.9f, 0.4f * lum0 + 0.1f, 0.7f, 1.3f * lum0, 0.5f, 0.2f, lum0, licomp};
            in.insert(in.end(), v, v + 8);
        }
    const size_t n = in.size() / 8;
    std::vector<float> out(9 * n);
    ASSERT_TRUE(probe->run("t_tonemap", n, 0, {{in.data(), in.size() * 4}, {out.data(), out.size() * 4}}, {}, 1));
    // Must use the same 1.5 and 0.6 that t_tonemap passes to MP_calcTMedgeprotect. They are
    // constant, so one fill serves all items.
    MP_Pre_calcPixelEPtable(1.5f, 0.6f);
    for (size_t i = 0; i < n; i++) {
        const float *v = &in[8 * i];
        // This table depends on licomp, which changes from item to item, so it is filled again
        // before each lookup.
        MP_Pre_calcPixelLItable(v[7]);
        const MP_float3 b{v[0], v[1], v[2]}, e{v[3], v[4], v[5]};
        const MP_float3 c = MP_calcTMtonecompressionfromtable(b, v[6], v[7]);
        // One CPU call stands against two nested device calls, damping and then dark compression.
        // The weights and the 0.7 repeat the constants in the kernel text.
        const MP_float3 d = MP_calcTMdampdark(b, e, 0.299f, 0.587f, 0.114f, 0.7f, v[6]);
        const MP_float3 p = MP_calcTMedgeprotect_table(b, e, v[6], 0.8f);
        SCOPED_TRACE(testing::Message() << "lum0 " << v[6] << " licomp " << v[7]);
        const float want[9] = {c.x, c.y, c.z, d.x, d.y, d.z, p.x, p.y, p.z};
        for (int k = 0; k < 9; k++)
            EXPECT_NEAR(want[k], out[9 * i + k], 1e-4f) << k;
    }
}

TEST(DeviceHelpers, SoftLightTakesTheSquareBranchInTheShadows)
{
    NEED_PROBE();
    // mode 12 at a = 0.5 (square branch) and a = 0.5001 (square-root branch)
    std::vector<float> in = {12,   0.5f, 0.5f, 0.5f, 0.3f, 0.3f, 0.3f, 1.0f, 12,   0.5001f, 0.5001f, 0.5001f,
                             0.3f, 0.3f, 0.3f, 1.0f, 12,   0.2f, 0.2f, 0.2f, 0.3f, 0.3f,    0.3f,    1.0f};
    std::vector<float> out(9);
    ASSERT_TRUE(probe->run("t_blend", 3, 0, {{in.data(), in.size() * 4}, {out.data(), out.size() * 4}}, {}, 1));
    EXPECT_NEAR(0.3f, out[0], 1e-6f); // 2a - 1 = 0
    // 2a - 1 is 0.0002 here, so the root branch adds about 0.0000495 where the square branch would
    // add 0.000042. The gap of 7.5e-6 is wider than the tolerance, so the wrong branch would fail.
    EXPECT_NEAR(0.3f + 0.0002f * (std::sqrt(0.3f) - 0.3f), out[3], 1e-6f);
    EXPECT_NEAR(0.3f + (0.4f - 1.0f) * (0.3f - 0.09f), out[6], 1e-6f); // square branch: 0.174
}

TEST(DeviceHelpers, GeometryOpacityFollowsTheCPU)
{
    NEED_PROBE();
    const int W = 96, H = 64;
    struct Set {
        // Copied as raw memory into eight consecutive floats of the parameter row, so the order of
        // the members is part of the layout. Type 0 marks an unused slot.
        float type, hw, hh, sharp, shape, intensity, cx, cy;
    };
    const std::vector<std::vector<Set>> cases = {
        {{1, 0.3f, 0.4f, 0.2f, 0.5f, 1.0f, 0.5f, 0.5f}},   // one ellipse
        {{2, 0.25f, 0.25f, 0.5f, 0.0f, 0.8f, 0.3f, 0.6f}}, // only subtractive
        {{1, 0.4f, 0.3f, 1.0f, 1.0f, 1.0f, 0.4f, 0.4f}, {2, 0.2f, 0.2f, 0.0f, 0.5f, 0.6f, 0.5f, 0.5f}},
        {{0, 0, 0, 0, 0, 0, 0, 0}, {1, 0.2f, 0.5f, 0.3f, 0.7f, 0.9f, 0.02f, 0.5f}}, // near the left edge
    };
    for (int panorama = 0; panorama <= 1; panorama++)
        for (size_t c = 0; c < cases.size(); c++) {
            SCOPED_TRACE(testing::Message() << "case " << c << " panorama " << panorama);
            // The global mode and the block's panoramamode below take the same value, so that the
            // CPU and the device work in the same mode.
            MP_UI_SetPanoramaMode(panorama);
            auto p = newParams();
            const int row = 4;
            // Set i goes to p[row][8 * i]. In the last case slot 0 is unused and slot 1 is not, so
            // the loop below ends with geometry_needed = 2: a position, not a count.
            for (size_t i = 0; i < cases[c].size(); i++)
                memcpy(&p->p[row][8 * i], &cases[c][i], sizeof(Set));
            // As the manager completes it: the 1-based index of the last set in use.
            for (int i = 1; i <= 32; i++)
                if (p->p[row][8 * (i - 1)] != 0.0f)
                    p->geometry_needed = i;
            // The probe does not pass through executeKernel, so the test fills in the size and the
            // mode itself.
            p->width = W;
            p->height = H;
            p->panoramamode = panorama;
            std::vector<float> dev((size_t)W * H);
            ASSERT_TRUE(probe->run("t_geometry", W, H, {{p.get(), sizeof(MP_Params)}, {dev.data(), dev.size() * 4}},
                                   {W, H, row}, 1));
            // Prepares the CPU side for this size, row and block, and so must come before the
            // per-pixel calls. The device has already run on its own copy of the block, so nothing
            // done here can affect its result.
            MP_calcPrepareGeometry(W, H, row, p.get());
            double sum = 0.0;
            int off = 0;
            for (int y = 0; y < H; y++)
                for (int x = 0; x < W; x++) {
                    const float cpu = MP_calcGeometryMethodOpacity(x, y, W, H, row, p.get());
                    const double d = std::fabs(cpu - dev[(size_t)y * W + x]);
                    sum += d;
                    off += d > 0.02;
                }
            // The CPU quantises distances and falloffs into tables and widens
            // the shapes by the 0.001 guard; with hard edges a pixel on the
            // rim may fall on either side. Everywhere else they agree.
            EXPECT_LT(sum / (W * H), 0.01);
            // For 96 x 64 pixels this allows 153 that differ by more than 0.02, while the mean
            // limit above keeps the whole picture close.
            EXPECT_LE(off, W * H / 40);
        }
    // The mode is global and the loop leaves it at 1, so it is put back for the tests that follow.
    MP_UI_SetPanoramaMode(0);
}

TEST(DeviceHelpers, SplineFromCoefficientsFollowsTheCPU)
{
    NEED_PROBE();
    struct Knots {
        float x[6], y[6];
    } cases[] = {
        {{0, 0.2f, 0.4f, 0.6f, 0.8f, 1}, {-0.01f, 0.2f, 0.4f, 0.6f, 0.8f, 1.01f}}, // the diagonal
        {{0, 0.1f, 0.3f, 0.5f, 0.9f, 1}, {0.0f, 0.9f, 1.0f, 0.2f, 0.95f, 0.1f}},   // overshoots, clamped
        {{0, 0.2f, 0.4f, 0.6f, 0.8f, 1}, {0.7f, 0.7f, 0.7f, 0.7f, 0.7f, 0.7f}},    // flat
    };
    std::vector<float> xs;
    // 201 points with both ends included; some fall on knots, such as i = 40 at x = 0.2.
    for (int i = 0; i <= 200; i++)
        xs.push_back(i / 200.0f);
    for (const Knots &k : cases) {
        auto p = newParams();
        // Stores the coefficients in the block, so it must run before the block is copied to the
        // device.
        MP_cubicSplineCoefficients(p.get(), k.x[0], k.x[1], k.x[2], k.x[3], k.x[4], k.x[5], k.y[0], k.y[1], k.y[2],
                                   k.y[3], k.y[4], k.y[5]);
        std::vector<float> out(xs.size());
        ASSERT_TRUE(probe->run("t_spline", xs.size(), 0,
                               {{p.get(), sizeof(MP_Params)}, {xs.data(), xs.size() * 4}, {out.data(), out.size() * 4}},
                               {}, 2));
        for (size_t i = 0; i < xs.size(); i++) {
            // The CPU value comes straight from the knots, not from the stored coefficients, so a
            // mistake in computing the coefficients would show up here as well as one in the
            // device's evaluation.
            const float cpu = MP_cubicSpline(1, xs[i], k.x[0], k.x[1], k.x[2], k.x[3], k.x[4], k.x[5], k.y[0], k.y[1],
                                             k.y[2], k.y[3], k.y[4], k.y[5]);
            EXPECT_NEAR(cpu, out[i], 2e-5f) << "x " << xs[i];
        }
    }
}

} // namespace
