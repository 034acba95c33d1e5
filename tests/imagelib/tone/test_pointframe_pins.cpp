// The bytes of the per-pixel tone kernels that run through the shared pixel
// frame (the reduced loop and the full task with layer mode and selective
// geometry), pinned as hashes of the current code: brightness/contrast/gamma,
// the percentile black and white point, the vignette and the tilted gamma,
// each without blend, with a layer mode at part opacity, normal mode at part
// opacity, a soft selection and a selection with a layer mode; widths leaving every remainder of a 4, 8 and 16 pixel group,
// heights of one row and of several blocks, on 1, 3 and 8 threads and on the
// plain and the AVX2 vector path (one hash for all). Set MP_PRINT_FRAME_HASHES=1 to print the table after a deliberate
// change.
#include "tone_fixture.h"

#include "core/mp_simd.h"
#include "mp_test_guard.h"
#include "MP_kernels.h"

#include <cstdio>
#include <cstdlib>

using namespace tonetest;

namespace {

using VectorLevel = mptest::SettingGuard<MP_GetVectorLevel, MP_SetVectorLevel>;

// The value of an enumerator indexes kModeNames when a row is printed, so a new mode goes at the
// same position in both lists. A mode without a branch in frameParams would get the parameters of
// Plain.
enum Mode { Plain, Blended, Selected, Faded, SelectedBlended };

// Ties a kernel to the parameter rows that depend on it: blendRow holds the layer mode in column 0
// and the opacity in percent in column 1, geoRow is the row handed to softSelection.
struct KernelRows {
    MP_KernelFunc fn;
    int blendRow, geoRow;
};

// The position here is the kernel number in the first column of the pinned cases and in the switch
// of frameParams; reordering the entries would compare hashes with another kernel's output.
const KernelRows kRows[] = {{MP_calcPixelBasicTools, 4, 5},
                            {MP_calcPixelpercentbwpoint, 3, 4},
                            {MP_calcPixelVignette, 5, 6},
                            {MP_calcPixelTiltGamma, 3, 4}};

// Builds a new block in two steps, first the kernel's sliders, then the changes of the mode. The
// sliders lie in rows below blendRow, so the second step does not overwrite them: kernel 2 in
// Blended mode sets rows 0 to 4, then row 5 to layer mode 3 at 60 percent.
std::unique_ptr<MP_Params> frameParams(int kernel, Mode mode)
{
    const KernelRows &k = kRows[kernel];
    auto p = params(k.blendRow);
    switch (kernel) {
    case 0: /* brighter, more contrast, gamma below 1, a mask curve rising with luminance */
        p->p[0][0] = 0.62f;
        p->p[1][0] = 0.71f;
        p->p[2][0] = 0.35f;
        // The curve runs from 0.2 at black over 0.6 in the middle to 1.0 at white, so the mask
        // differs between pixels even without a selection.
        setCurve(*p, 3, [](float x) { return 0.2f + 0.8f * x; });
        break;
    case 1:
        p->p[0][0] = 0.3f;
        p->p[1][0] = 0.6f;
        p->p[2][0] = 0.7f;
        break;
    case 2:
        p->p[0][0] = 0.3f;
        p->p[1][0] = 0.2f;
        p->p[2][0] = 0.5f;
        p->p[3][0] = p->p[3][1] = 0.5f;
        p->p[4][2] = 1.0f;
        p->p[4][3] = 0.9f;
        p->p[4][4] = 0.8f;
        break;
    // Kernel 3 lands here. Row 2 lies between its sliders and its blend row 3 and keeps what
    // params put there.
    default:
        p->p[0][0] = 0.3f;
        p->p[1][0] = 0.6f;
        break;
    }
    // Plain matches none of these branches and keeps the blend row as params left it.
    if (mode == Blended) {
        p->p[k.blendRow][0] = 3.0f;
        p->p[k.blendRow][1] = 60.0f;
    } else if (mode == Selected) {
        mptest::softSelection(*p, k.geoRow);
    } else if (mode == Faded) { /* normal mode below full opacity */
        // Only the opacity moves; the layer mode in column 0 stays as params set it, so Faded
        // differs from Plain in this one number.
        p->p[k.blendRow][1] = 45.0f;
    } else if (mode == SelectedBlended) {
        // Another layer mode and opacity than in Blended (5 at 80 percent against 3 at 60), so the
        // table covers two layer modes.
        p->p[k.blendRow][0] = 5.0f;
        p->p[k.blendRow][1] = 80.0f;
        mptest::softSelection(*p, k.geoRow);
    }
    return p;
}

// Printed rows are meant to be pasted back as source, so each string must be spelled exactly like
// its enumerator.
const char *const kModeNames[] = {"Plain", "Blended", "Selected", "Faded", "SelectedBlended"};


} // namespace

// Each case runs six times, on three thread counts times two vector levels. The first run is held
// against the stored hash and the other five against that first run, so changed output and a
// difference between threads or vector paths show up as separate failures.
TEST_F(Library, PointFrameBytesArePinned)
{
    // The field order is also the order of the printed row, so the printf format must change along
    // with it.
    struct Case {
        int kernel, W, H;
        Mode mode;
        uint64_t hash;
    };
    // Width 46 leaves 14, 6 and 2 pixels after groups of 16, 8 and 4; width 35 leaves 3 after
    // each. Faded and SelectedBlended run at 7x70 and 33x41 only. For kernel 3 the 1x1 hash is the
    // same in Plain and Selected, so that size does not tell these two modes apart.
    const Case cases[] = {
        {0, 1, 1, Plain, 14916039298792187637ull},
        {0, 7, 70, Plain, 73610754739891597ull},
        {0, 17, 9, Plain, 12619825368284315145ull},
        {0, 33, 41, Plain, 1042227296044139027ull},
        {0, 1, 1, Blended, 2428939440581167541ull},
        {0, 7, 70, Blended, 1940047209628854981ull},
        {0, 17, 9, Blended, 13975155055279885405ull},
        {0, 33, 41, Blended, 8858516651049394900ull},
        {0, 1, 1, Selected, 18376143324823151253ull},
        {0, 7, 70, Selected, 11999595388980344766ull},
        {0, 17, 9, Selected, 11646295320700102970ull},
        {0, 33, 41, Selected, 15976621498525335484ull},
        {1, 1, 1, Plain, 8273704608191273448ull},
        {1, 7, 70, Plain, 11787974382607432726ull},
        {1, 17, 9, Plain, 9371519086210810235ull},
        {1, 33, 41, Plain, 425989706122276050ull},
        {1, 1, 1, Blended, 4110914137883375398ull},
        {1, 7, 70, Blended, 10232633947180916799ull},
        {1, 17, 9, Blended, 7816067226766937740ull},
        {1, 33, 41, Blended, 9982622344365456451ull},
        {1, 1, 1, Selected, 13784585181337849505ull},
        {1, 7, 70, Selected, 1208692672570029332ull},
        {1, 17, 9, Selected, 13955254973025778369ull},
        {1, 33, 41, Selected, 10153077064577218720ull},
        {2, 1, 1, Plain, 17766122800341912958ull},
        {2, 7, 70, Plain, 17358097763767144944ull},
        {2, 17, 9, Plain, 3479537955440159930ull},
        {2, 33, 41, Plain, 3874677358541793229ull},
        {2, 1, 1, Blended, 1038088029954353914ull},
        {2, 7, 70, Blended, 16933506663634904324ull},
        {2, 17, 9, Blended, 14896146751953535881ull},
        {2, 33, 41, Blended, 2430174655049396135ull},
        {2, 1, 1, Selected, 14364695968396060518ull},
        {2, 7, 70, Selected, 5918884360866051767ull},
        {2, 17, 9, Selected, 16323623546684131709ull},
        {2, 33, 41, Selected, 5794500281170639413ull},
        {3, 1, 1, Plain, 10751057724339319088ull},
        {3, 7, 70, Plain, 4131592038635759630ull},
        {3, 17, 9, Plain, 5772914283625591810ull},
        {3, 33, 41, Plain, 10037136450045014926ull},
        {3, 1, 1, Blended, 1011308448438051743ull},
        {3, 7, 70, Blended, 3584798697246614125ull},
        {3, 17, 9, Blended, 10788068494700062279ull},
        {3, 33, 41, Blended, 9995467845281291828ull},
        {3, 1, 1, Selected, 10751057724339319088ull},
        {3, 7, 70, Selected, 8290734093596444741ull},
        {3, 17, 9, Selected, 5411174012709565680ull},
        {3, 33, 41, Selected, 9278107472920589643ull},
        {0, 7, 70, Faded, 11394217672798794372ull},
        {0, 33, 41, Faded, 14353801753315549639ull},
        {0, 7, 70, SelectedBlended, 9590519439861210986ull},
        {0, 33, 41, SelectedBlended, 17693286493978891587ull},
        {0, 35, 13, Plain, 10033820965244176670ull},
        {0, 46, 6, Plain, 3085137605405184176ull},
        {0, 35, 13, Blended, 775271028422755789ull},
        {0, 46, 6, Blended, 4402809361293497563ull},
        {0, 35, 13, Selected, 5378284298971779945ull},
        {0, 46, 6, Selected, 5458751151789160418ull},
        {1, 7, 70, Faded, 18027310189801717722ull},
        {1, 33, 41, Faded, 14671080756099307026ull},
        {1, 7, 70, SelectedBlended, 4515526712936795373ull},
        {1, 33, 41, SelectedBlended, 6299358067257395834ull},
        {1, 35, 13, Plain, 7327750373804445486ull},
        {1, 46, 6, Plain, 1268250706254066682ull},
        {1, 35, 13, Blended, 9632459308283022431ull},
        {1, 46, 6, Blended, 15502584921904765989ull},
        {1, 35, 13, Selected, 8001710449711373346ull},
        {1, 46, 6, Selected, 15034077937127068143ull},
        {2, 7, 70, Faded, 8250915028585627859ull},
        {2, 33, 41, Faded, 17746387457094997523ull},
        {2, 7, 70, SelectedBlended, 1372129847217249067ull},
        {2, 33, 41, SelectedBlended, 404248821963410811ull},
        {2, 35, 13, Plain, 439367188068703892ull},
        {2, 46, 6, Plain, 14214458663938181017ull},
        {2, 35, 13, Blended, 7273035160759264257ull},
        {2, 46, 6, Blended, 10095594043201861251ull},
        {2, 35, 13, Selected, 13008368568205718262ull},
        {2, 46, 6, Selected, 13752199981574918643ull},
        {3, 7, 70, Faded, 2320591571793640359ull},
        {3, 33, 41, Faded, 16813049798223309816ull},
        {3, 7, 70, SelectedBlended, 12850494417972938382ull},
        {3, 33, 41, SelectedBlended, 16334375236732289074ull},
        {3, 35, 13, Plain, 16754815202113683760ull},
        {3, 46, 6, Plain, 954205861332034066ull},
        {3, 35, 13, Blended, 889635653714199642ull},
        {3, 46, 6, Blended, 17421126378844811400ull},
        {3, 35, 13, Selected, 1970084228117032812ull},
        {3, 46, 6, Selected, 8580771128994539625ull},
    };
    // Setting the variable to any value, even 0 or nothing, turns printing on. The comparisons
    // still run, so a printing run after a change of output also reports the old hashes as
    // failures.
    const bool print = std::getenv("MP_PRINT_FRAME_HASHES") != nullptr;
    for (const Case &c : cases) {
        // The seed depends on the width alone (width 7 gives 38), so all kernels and modes see the
        // same picture at a given size. Another seed formula would invalidate the whole table.
        const Pic src = randomPic(c.W, c.H, 31u + (unsigned)c.W);
        auto p = frameParams(c.kernel, c.mode);
        uint64_t first = 0;
        // One thread and the baseline level must stay first in both lists, because that pass sets
        // the value the others are compared with; otherwise they would be compared with 0.
        for (int threads : {1, 3, 8})
            for (int level : {MP_VECTOR_BASELINE, MP_VECTOR_AVX2}) {
                // Both settings are locals of the inner body and must exist before the kernel
                // runs; they last for exactly one run.
                ThreadCount t(threads);
                VectorLevel vl(level);
                // The hash covers the values of the output picture, so a mismatch says that some
                // value differs but not which pixel.
                const uint64_t h = mptest::fnvValues(run(kRows[c.kernel].fn, src, c.W, c.H, *p));
                if (threads == 1 && level == MP_VECTOR_BASELINE) {
                    first = h;
                    if (print)
                        std::printf("        {%d, %d, %d, %s, %lluull},\n", c.kernel, c.W, c.H, kModeNames[c.mode],
                                    (unsigned long long)h);
                    EXPECT_EQ(h, c.hash) << "kernel " << c.kernel << " " << c.W << "x" << c.H << " mode " << c.mode;
                } else {
                    // Comparing with the first run instead of the stored hash keeps an outdated
                    // table row to one failure rather than six.
                    EXPECT_EQ(h, first) << "kernel " << c.kernel << " " << c.W << "x" << c.H << " mode " << c.mode
                                        << " on " << threads << " threads, vector level " << level;
                }
            }
    }
}
