// Alignment searches: the whole-pixel shift, the rotation about the best of a
// grid of centres and the scale about the best of a grid of centres. Each
// judges candidates on sampled median-threshold bitmaps only, applies the
// winner to the full picture and keeps it only when the picture's bitmap then
// agrees better with the reference bitmap. Each search works on its own
// buffers (the series runs one job per exposure at once); only the whole-
// picture passes (bitmaps, smoothing, the shifted candidate) of large
// pictures run in row bands on the task pool, and only they take the library
// lock, one pass at a time.
#include "merge/mp_align.h"
#include "merge/mp_bands.h"

#include "MP_calc.h"
#include "core/mp_core.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" {

// The searches below read these settings straight from the globals, without a lock, so they must
// be set before jobs start. At their initial zeros a search gets nowhere: OpenFrame compares the
// first congruence with MP_def_pic_percentil_for_equal, and any value from 0 up then counts as
// already equal.
int MP_align_skip_on_no_change = 0;
float MP_def_pic_min_equality = 0.0f;
float MP_align_minimum_improvement = 0.0f;
float MP_def_pic_percentil_for_equal = 0.0f;
float MP_align_multipass_minimumimprove = 0.0f;
int MP_align_mulitpass_maxpasses = 0;
float MP_align_scroll_radius = 0.0f;
int MP_align_scroll_equallinesx_stop = 0;
int MP_align_scroll_equallinesy_stop = 0;
int MP_align_scroll_abtastrate = 0;
int MP_align_detail_equallines_stop = 0;
float MP_align_zoom_percent = 0.0f;
int MP_align_zoom_steps = 0;
int MP_align_zoom_centersteps = 0;
int MP_align_zoom_abtastrate = 0;
int MP_align_zoom_abtastrateC = 0;
float MP_align_rotate_maxangle = 0.0f;
int MP_align_rotate_anglesteps = 0;
int MP_align_rotate_centersteps = 0;
int MP_align_rotate_abtastrate = 0;
int MP_align_rotate_abtastrateC = 0;

} // extern "C"

namespace {

// kLevels fills this struct by position, so a field that is added or moved here needs the same
// change in all four rows there.
struct QualityLevel {
    int maxpasses;
    float scrollRadius;
    int scrollStopY;
    int detailStop;
    float zoomPercent;
    int zoomSteps, zoomCenters, zoomRate;
    float rotateMaxAngle;
    int rotateSteps, rotateCenters, rotateRate;
};

// Cost climbs steeply from row to row. In the coarse zoom pass, row 0 tries (2*2+1)^2 = 25 centres
// with 2*10 scales, 500 scores; row 3 tries 11^2 = 121 centres with 80 scales, 9680 scores.
constexpr QualityLevel kLevels[4] = {
    {4, 0.06f, 20, 20, 0.08f, 10, 2, 80, 4.0f, 8, 1, 80},
    {5, 0.10f, 30, 30, 0.10f, 20, 3, 100, 5.0f, 10, 2, 100},
    {6, 0.16f, 40, 60, 0.12f, 30, 4, 100, 6.0f, 12, 3, 100},
    {7, 0.24f, 50, 90, 0.15f, 40, 5, 100, 7.0f, 14, 4, 100},
};

bool KernelLog() { return MP_UI_GetShowExecuteKernelOutput() != 0; }

inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// The first index of a range and every step-th after it: how many below end.
inline int CountSamples(int first, int end, int step) { return end > first ? (end - first + step - 1) / step : 0; }

// A picture position from a float, truncated toward zero; non-finite and huge
// values land outside every picture.
inline int Trunc(float v) { return (v > -1.0e9f && v < 1.0e9f) ? int(v) : INT_MIN / 2; }

// Out-pointers a caller left null point at locals, so no path writes through
// null.
struct OutPointers {
    float fb = 0.0f, fa = 0.0f;
    int r[4] = {0, 0, 0, 0};
    // The pointers come in by reference, so the entry function's own parameters are redirected and
    // the code after this call can write through them without further tests.
    OutPointers(float *&before, float *&after, int *&x0, int *&y0, int *&x1, int *&y1)
    {
        before = before ? before : &fb;
        after = after ? after : &fa;
        x0 = x0 ? x0 : &r[0];
        y0 = y0 ? y0 : &r[1];
        x1 = x1 ? x1 : &r[2];
        y1 = y1 ? y1 : &r[3];
    }
};

void PrintResult(const char *format, const float *before, const float *after, double start)
{
    if (KernelLog())
        MP_LogTiming(format, double(*before), double(*after), MP_UI_CalcTimeDifference(start));
}

} // namespace

namespace mpalign {

// A result of 0 means that no buffer can be had: a side that is not positive, a product that
// overflows, or a size beyond PTRDIFF_MAX, past which pointer differences inside the buffer would
// not fit. Callers treat 0 as failure, not as an empty buffer.
std::size_t BufferBytes(int width, int height, unsigned perPixel)
{
    if (width <= 0 || height <= 0)
        return 0;
    uint64_t n = 0;
    if (__builtin_mul_overflow(uint64_t(width), uint64_t(height), &n) || __builtin_mul_overflow(n, perPixel, &n) ||
        n > uint64_t(PTRDIFF_MAX))
        return 0;
    return std::size_t(n);
}

// One block of 8 bytes per pixel is cut into three areas: 1 byte for the bitmap, 1 for scratch and
// 6 for the candidate's three 16-bit channels. For 1000 x 800, n is 800000, scratch starts at byte
// 800000 and candidate at 1600000. A block passed in as work must hold the full 8 * width * height
// bytes and be aligned for uint16_t, as 2 * n is even and keeps the alignment of base.
WorkAreas::WorkAreas(unsigned char *work, int width, int height)
{
    const std::size_t total = BufferBytes(width, height, 8);
    if (total == 0)
        return;
    const std::size_t n = total / 8;
    unsigned char *base = work;
    if (base == nullptr) {
        // Only memory allocated here goes into m_owned, which is what the destructor frees; a
        // block passed in as work stays with the caller.
        m_owned = std::malloc(total);
        base = static_cast<unsigned char *>(m_owned);
        if (base == nullptr)
            return;
    }
    bitmap = base;
    scratch = base + n;
    candidate = reinterpret_cast<uint16_t *>(base + 2 * n);
}

WorkAreas::~WorkAreas() { std::free(m_owned); }

// Returns 0 when the search may go ahead, and then leaves the picture's smoothed bitmap in
// areas.bitmap, where the search expects it, and the starting congruence in *before. Any other
// result ends the run with the picture untouched.
int OpenFrame(WorkAreas &areas, const uint16_t *picture, const unsigned char *reference, int width, int height,
              bool flatIsDegenerate, float *before)
{
    // The searches answer -1 for both, as their callers tell them apart
    // from -2 (a null picture) and the codes MP_ALIGN_*.
    if (reference == nullptr || !areas.ok())
        return MP_ERR_MEMORY;
    float lower = 1.0f, median = 1.0f, upper = 1.0f;
    MP_convertToMTB(const_cast<uint16_t *>(picture), areas.bitmap, width, height, &lower, &median, &upper);
    // With the upper threshold almost at 0 or the lower one almost at 1, the bitmap carries no
    // usable pattern to align on.
    if (upper < 0.001f || lower > 0.999f)
        return MP_ALIGN_NO_STRUCTURE;
    // Three thresholds that practically coincide mean a flat picture. The shift search asks for
    // this stricter test; rotation and zoom pass false and go on.
    if (flatIsDegenerate && std::fabs(lower - median) < 0.0001f && std::fabs(upper - median) < 0.0001f)
        return MP_ALIGN_NO_STRUCTURE;
    // Smoothing has to come before the congruence, with the same strength as in CloseFrame, or the
    // values before and after could not be compared.
    MP_smoothMTB(2, width, height, areas.bitmap, areas.scratch);
    *before = MP_calcMTBcongruence(const_cast<unsigned char *>(reference), areas.bitmap, width, height);
    if (*before >= MP_def_pic_percentil_for_equal)
        return MP_ALIGN_ALREADY_EQUAL;
    return 0;
}

// Judges the finished candidate and is the one place where the picture itself is overwritten. It
// reuses areas.bitmap for the candidate's bitmap, so the search must be done with the old contents
// by then.
int CloseFrame(WorkAreas &areas, uint16_t *picture, const unsigned char *reference, int width, int height, float before,
               float *after)
{
    MP_convertToMTB(areas.candidate, areas.bitmap, width, height, nullptr, nullptr, nullptr);
    MP_smoothMTB(2, width, height, areas.bitmap, areas.scratch);
    *after = MP_calcMTBcongruence(const_cast<unsigned char *>(reference), areas.bitmap, width, height);
    // Both conditions must hold. With an improvement of 0.001 and a minimum of 0.5, a picture at
    // 0.80 needs more than 0.801, while a rise from 0.30 to 0.45 is refused although it is a clear
    // gain.
    if (*after > before + MP_align_minimum_improvement && *after >= MP_def_pic_min_equality) {
        const std::size_t row = std::size_t(width) * 3;
        // Each band copies its own rows, so the bands do not overlap. Offsets count uint16_t
        // elements, three per pixel, and only the length is turned into bytes.
        mpbands::ForEachBand(height, mpbands::BandCount(int64_t(width) * height, height), [&](int first, int end, int) {
            std::memcpy(picture + std::size_t(first) * row, areas.candidate + std::size_t(first) * row,
                        std::size_t(end - first) * row * sizeof(uint16_t));
        });
        return 0;
    }
    return MP_ALIGN_NO_IMPROVEMENT;
}

// ---- shift -------------------------------------------------------------------

namespace {

// Rows (or columns) of the overlap for an offset d: the reference index range
// whose partner index + d lies inside 0..n-1.
inline void Overlap(int d, int n, int &first, int &end)
{
    // For n = 10, d = -3 gives the range 3..9 with partners 0..6, and d = 3 gives 0..6 with
    // partners 3..9. An offset of n or more leaves end at or below first, which CountSamples turns
    // into 0 samples.
    first = d < 0 ? -d : 0;
    end = d > 0 ? n - d : n;
}

// Phase 0 takes the zero offset, phase 1 the negative and phase 2 the positive ones, so every
// offset belongs to exactly one phase.
inline bool PhaseTakes(int phase, int d) { return phase == 0 ? d == 0 : (phase == 1 ? d < 0 : d > 0); }

} // namespace

// Scores each shift by the share of sampled overlap pixels that agree, so shifts with overlaps of
// different size can be compared. A reference pixel (x, y) is held against the bitmap pixel (x +
// dx, y + dy), and the entry function builds its candidate with the same sign.
Shift FindShift(const unsigned char *reference, const unsigned char *bitmap, int width, int height, float radius)
{
    Shift best;
    // The search radius comes from a slider (a project value): limited to the
    // picture, and a non-finite factor searches nothing but (0, 0).
    float span = float(width + height) * 0.5f * MP_align_scroll_radius * radius;
    // Written as a negated test so that NaN is caught too; a plain span < 0 would let it through
    // to the conversion to int below.
    if (!(span >= 0.0f))
        span = 0.0f;
    span = std::min(span, float(std::max(width, height)));
    // Doubled because the index runs through both signs. For 1000 x 800, a scroll radius of 0.10
    // and a factor of 1, span is 900 * 0.10 = 90 and R is 180.
    const int R = 2 * int(span);
    // The lower bounds of 1 here and in the next line prevent a division by zero and a step of 0,
    // which would never end the sample loops. With rate 37, a 1000 x 800 picture gets steps of 27
    // and 21, hence 38 x 39 = 1482 samples for the zero shift.
    const int rate = std::max(1, MP_align_scroll_abtastrate);
    const int sx = std::max(1, width / rate), sy = std::max(1, height / rate);
    // Number of offsets in a row that may pass without a better score before a phase ends. A
    // setting of 30 gives 15; the INT_MAX that the quality presets use for x puts that stop out of
    // reach.
    const int Lx = MP_align_scroll_equallinesx_stop / 2, Ly = MP_align_scroll_equallinesy_stop / 2;
    const float limit = MP_def_pic_percentil_for_equal;

    // Each phase starts with fresh stall counters, so a fruitless run in the negative direction
    // does not cut off the positive one. The same holds for the x phases inside.
    for (int phaseY = 0; phaseY < 3; ++phaseY) {
        float prevY = -1.0f;
        int stallY = 0;
        for (int k = 0; k <= R && best.score < limit; ++k) {
            const int dy = Seq(k);
            // Offsets of another phase are skipped before the stall counter is touched and so do
            // not count as failures.
            if (!PhaseTakes(phaseY, dy))
                continue;
            int y0, y1;
            Overlap(dy, height, y0, y1);
            const int rowsN = CountSamples(y0, y1, sy);
            for (int phaseX = 0; phaseX < 3; ++phaseX) {
                float prevX = -1.0f;
                int stallX = 0;
                for (int j = 0; j <= R && best.score < limit; ++j) {
                    const int dx = Seq(j);
                    if (!PhaseTakes(phaseX, dx))
                        continue;
                    int x0, x1;
                    Overlap(dx, width, x0, x1);
                    const int colsN = CountSamples(x0, x1, sx);
                    const int64_t L = int64_t(colsN) * rowsN;
                    // The number of matches at which this shift draws level with the best one so
                    // far.
                    const int64_t T = int64_t(float(L) * best.score);
                    int64_t count = 0, rowsDone = 0;
                    for (int y = y0; y < y1; y += sy) {
                        const unsigned char *a = reference + std::size_t(y) * width;
                        // The row is already displaced by dx, so a[x] and b[x] are partners; x0
                        // and x1 from Overlap keep x + dx inside the row.
                        const unsigned char *b = bitmap + std::size_t(y + dy) * width + dx;
                        for (int x = x0; x < x1; x += sx)
                            count += a[x] == b[x];
                        ++rowsDone;
                        // Gives up once even a full match of all remaining samples falls short.
                        // With L = 1482 and a best score of 0.8, T is 1185; 80 matches after 10
                        // rows of 38 can reach at most 80 + 1102 = 1182. The count is then below
                        // T, so a shift broken off here cannot pass the test that follows.
                        if (count + (L - rowsDone * colsN) < T)
                            break;
                    }
                    // The strict comparison keeps the earlier shift on a tie. As phase 0 comes
                    // first on both axes, (0, 0) wins against any shift that is merely as good. L
                    // is 0 when the overlap is empty.
                    if (L > 0 && float(count) > float(L) * best.score) {
                        best.score = float(count) / float(L);
                        best.dx = dx;
                        best.dy = dy;
                    }
                    if (best.score != prevX) {
                        prevX = best.score;
                        stallX = 0;
                    } else if (++stallX >= Lx) {
                        break;
                    }
                }
            }
            // Compares the best score after a whole sweep over dx, so a row offset counts as
            // stalled only if none of its column offsets brought a gain.
            if (best.score != prevY) {
                prevY = best.score;
                stallY = 0;
            } else if (++stallY >= Ly) {
                break;
            }
        }
    }
    return best;
}

// ---- rotation ----------------------------------------------------------------

namespace {

// Maps a position in the result to the position in the picture it is read from. Scoring and the
// final resampling share this mapping, so the angle that scored best is the one applied.
struct Rotation {
    float c, s, cx, cy;
    void map(float x, float y, float &px, float &py) const
    {
        // A quarter turn, c = 0 and s = 1, about (50, 50) sends (60, 50) to (50, 60): the result
        // pixel at (60, 50) is taken from (50, 60).
        px = cx + c * (x - cx) - s * (y - cy);
        py = cy + s * (x - cx) + c * (y - cy);
    }
};

Rotation MakeRotation(float angle, float cx, float cy) { return {std::cos(angle), std::sin(angle), cx, cy}; }

// Tolerant comparison, as the searches derive the centre through different float expressions. It
// decides which of the two sampling rates applies.
inline bool NearCentre(int width, int height, float cx, float cy)
{
    return std::fabs(float(width) * 0.5f - cx) < 0.001f && std::fabs(float(height) * 0.5f - cy) < 0.001f;
}

// Samples that map outside the bitmap stay in the total and so count as disagreement, which holds
// back rotations that turn much of the picture out of view. ZoomScore differs here and leaves such
// samples out.
float RotationScore(const unsigned char *reference, const unsigned char *bitmap, int width, int height, float angle,
                    float cx, float cy, float bestSoFar)
{
    if (reference == nullptr || bitmap == nullptr || width <= 0 || height <= 0)
        return 0.0f;
    const int rate =
        std::max(1, NearCentre(width, height, cx, cy) ? MP_align_rotate_abtastrateC : MP_align_rotate_abtastrate);
    const int sx = std::max(1, width / rate), sy = std::max(1, height / rate);
    // Computed from left to right with integer division, so L can lie a little below the number of
    // samples visited. For 1000 x 800 at rate 80 the steps are 12 and 10: L is 800 * 83 / 10 =
    // 6640, while the loops visit 84 * 80 = 6720.
    const int64_t L = int64_t(height) * (width / sx) / sy;
    const int colsN = CountSamples(0, width, sx);
    const int64_t M = bestSoFar > 0.0f ? int64_t(float(L) * bestSoFar) : 0;
    const Rotation rot = MakeRotation(angle, cx, cy);
    int64_t matches = 0, r = 0;
    for (int y = 0; y < height; y += sy) {
        const unsigned char *a = reference + std::size_t(y) * width;
        for (int x = 0; x < width; x += sx) {
            float fx, fy;
            rot.map(float(x), float(y), fx, fy);
            // Truncation moves toward zero, so a source of -0.4 becomes 0 and still counts as
            // inside. The resampling loop uses the same rule.
            const int px = Trunc(fx), py = Trunc(fy);
            if (px >= 0 && px < width && py >= 0 && py < height && bitmap[std::size_t(py) * width + px] == a[x])
                ++matches;
        }
        ++r;
        // Stops when the target M is out of reach. Counting two rows fewer than were done leaves
        // slack for the rounding in L, so in the case above the 80 samples missing from L are
        // covered by 2 * 84.
        if (matches + L - (r - 2) * colsN < M)
            break;
    }
    return float(matches) / std::max(1.0f, float(L));
}

} // namespace

// Tries every centre of the grid with both directions of turn, first at coarse angle steps and
// then at the steps next to the best coarse one. The angle returned is in radians, and it stays at
// the starting transform's value when nothing beats the unrotated score.
Transform FindRotation(const unsigned char *reference, unsigned char *bitmap, int width, int height)
{
    const int d = std::clamp(MP_align_rotate_centersteps, 0, 64);
    const int A = std::clamp(MP_align_rotate_anglesteps, 0, 1 << 16);
    // Coarse stride over the angle indices, larger for finer scales. With A = 10 it is 2, so the
    // first pass scores indices 2, 4, 6, 8 and 10.
    const int c = A <= 3 ? 1 : (A <= 15 ? 2 : (A <= 48 ? 3 : (A <= 120 ? 4 : 5)));
    const float maxAngle = MP_align_rotate_maxangle / 180.0f * 3.14159265358979f;
    Transform best;
    best.cx = float(width) / 2.0f;
    best.cy = float(height) / 2.0f;
    // The score without rotation is the bar to beat. It serves all centres, since a turn by 0
    // leaves each pixel in place whatever the centre.
    const float s0 = RotationScore(reference, bitmap, width, height, 0.0f, best.cx, best.cy, 0.0f);
    best.score = s0;
    auto angleOf = [&](int sign, int i) {
        // Squaring q packs the steps closely around zero: with A = 10 and a maximum of 5 degrees,
        // index 2 gives 0.2, index 5 gives 1.25 and index 10 gives 5 degrees. For A = 0 neither
        // loop below runs, so the division by A is not reached.
        const float q = float(i) / float(A);
        return float(sign) * q * q * maxAngle;
    };
    for (int u = 0; u <= 2 * d; ++u) {
        // Dividing by d + 1 rather than d keeps the outermost centres off the picture's edge. With
        // d = 2 and a height of 600, an offset of 1 gives 1/3 * 300 + 300 = 400.
        const float cy = float(Seq(u)) / float(d + 1) * float(height) * 0.5f + float(height) * 0.5f;
        for (int v = 0; v <= 2 * d; ++v) {
            const float cx = float(Seq(v)) / float(d + 1) * float(width) * 0.5f + float(width) * 0.5f;
            for (int sign = -1; sign <= 1; sign += 2) {
                float passBest = s0, prev = s0;
                int falls = 0, bestIndex = 0;
                auto consider = [&](int i) {
                    const float angle = angleOf(sign, i);
                    // Handing over the best score of all centres so far lets RotationScore drop
                    // hopeless angles early.
                    const float s = RotationScore(reference, bitmap, width, height, angle, cx, cy, best.score);
                    if (s > best.score) {
                        best.score = s;
                        best.value = angle;
                        best.cx = cx;
                        best.cy = cy;
                    }
                    return s;
                };
                for (int i = c; i <= A; i += c) {
                    const float s = consider(i);
                    if (s > passBest) {
                        passBest = best.score;
                        bestIndex = i;
                    }
                    if (s < prev) {
                        ++falls;
                        // A direction is abandoned after at least three falls in a row, and only
                        // if the score is also more than 5 percent below the unrotated one; a
                        // small dip does not end it. A score equal to the previous one resets the
                        // count.
                        if (falls > 2 && s < 0.95f * s0)
                            break;
                    } else {
                        falls = 0;
                    }
                    prev = s;
                }
                // Scores the indices that the coarse pass skipped on either side of its best one.
                // With a stride of 2 and bestIndex 6 these are 5 and 7; with no coarse gain,
                // bestIndex is 0 and index 1 is tried. Multiples of c were scored already.
                for (int i = std::max(1, bestIndex - (c - 1)); i <= std::min(A, bestIndex + c - 1); ++i)
                    if (i % c != 0)
                        consider(i);
            }
        }
    }
    return best;
}

// ---- zoom --------------------------------------------------------------------

namespace {

// The rectangle of the picture that is spread over the full result. Its edges may lie outside the
// picture.
struct ZoomWindow {
    float left, top, right, bottom;
};

ZoomWindow MakeZoomWindow(int width, int height, float s, float cx, float cy)
{
    // The centre is the fixed point. For a width of 1000 and cx = 500, s = 0.9 gives 50..950,
    // which enlarges the content, and s = 1.1 gives -50..1050, which shrinks it.
    return {cx - cx * s, cy - cy * s, cx + (float(width) - cx) * s, cy + (float(height) - cy) * s};
}

inline float SourceX(const ZoomWindow &z, int width, int x)
{
    return z.left + float(x) * (z.right - z.left) / float(width);
}
inline float SourceY(const ZoomWindow &z, int height, int y)
{
    return z.top + float(y) * (z.bottom - z.top) / float(height);
}

// Pictures with a longer side than this are scored without the column table.
constexpr int kTableLimit = 29999;

// Returns the share of matches among the samples whose source lies inside the picture. The array
// columns needs room for one entry per sampled column, which width entries cover; null is allowed
// and selects the direct path.
float ZoomScore(int *columns, const unsigned char *reference, const unsigned char *bitmap, int width, int height,
                float scale, float cx, float cy, float bestSoFar)
{
    if (reference == nullptr || bitmap == nullptr || width <= 0 || height <= 0)
        return 0.0f;
    const int rate =
        std::max(1, NearCentre(width, height, cx, cy) ? MP_align_zoom_abtastrateC : MP_align_zoom_abtastrate);
    const int sx = std::max(1, width / rate), sy = std::max(1, height / rate);
    const ZoomWindow z = MakeZoomWindow(width, height, scale, cx, cy);
    // The direct path works out each source column anew and does not use bestSoFar, so it scores
    // every candidate to the end.
    if (columns == nullptr || width > kTableLimit || height > kTableLimit) {
        int64_t matches = 0, compared = 0;
        for (int y = 0; y < height; y += sy) {
            const int py = Trunc(SourceY(z, height, y));
            if (py < 0 || py >= height)
                continue;
            for (int x = 0; x < width; x += sx) {
                const int px = Trunc(SourceX(z, width, x));
                if (px < 0 || px >= width)
                    continue;
                ++compared;
                matches += bitmap[std::size_t(py) * width + px] == reference[std::size_t(y) * width + x];
            }
        }
        return compared > 0 ? float(matches) / float(compared) : 0.0f;
    }
    // Column table: the source columns of the sampled columns from the first
    // whose source is not negative up to the first that leaves the picture.
    int firstX = 0, colsN = 0;
    // Source columns grow with x for the positive scales in use, so the samples with a valid
    // source form one run: skip those left of the picture here, then stop at the first one beyond
    // its right edge.
    while (firstX < width && Trunc(SourceX(z, width, firstX)) < 0)
        firstX += sx;
    for (int x = firstX; x < width; x += sx) {
        const int px = Trunc(SourceX(z, width, x));
        if (px >= width)
            break;
        columns[colsN++] = px;
    }
    // The valid rows are counted before any pixel is compared, because the limit for stopping
    // early depends on the final total.
    int validRows = 0;
    for (int y = 0; y < height; y += sy) {
        const int py = Trunc(SourceY(z, height, y));
        validRows += (py >= 0 && py < height);
    }
    const int64_t sum = int64_t(colsN) * validRows;
    if (sum == 0)
        return 0.0f;
    // The number of mismatches a candidate may have and still draw level. With a best score of 0.9
    // and 10000 samples that is about 1000. A bestSoFar of 0 switches the limit off.
    const int64_t allowed = bestSoFar > 0.0f ? int64_t((1.0f - bestSoFar) * float(sum)) : INT64_MAX;
    int64_t matches = 0, mismatches = 0;
    for (int y = 0; y < height; y += sy) {
        const int py = Trunc(SourceY(z, height, y));
        if (py < 0 || py >= height)
            continue;
        const unsigned char *a = reference + std::size_t(y) * width;
        const unsigned char *b = bitmap + std::size_t(py) * width;
        int rowMatches = 0;
        // Entry i of the table belongs to reference column firstX + i * sx, so x has to advance in
        // step with i.
        for (int i = 0, x = firstX; i < colsN; ++i, x += sx)
            rowMatches += b[columns[i]] == a[x];
        matches += rowMatches;
        mismatches += colsN - rowMatches;
        if (mismatches > allowed)
            break;
    }
    // Dividing by the full total, even after a break, keeps the score of a candidate that was cut
    // short below the best one.
    return float(matches) / float(sum);
}

} // namespace

// Two passes: a coarse one over all centres and scales, then a fine one over scales near the
// winner with its centre held fixed. A result value of 1 means that no zoom did better.
Transform FindZoom(int *columns, const unsigned char *reference, unsigned char *bitmap, int width, int height)
{
    const int m = std::clamp(MP_align_zoom_centersteps, 0, 64);
    // At least 1, because the scale step divides by S.
    const int S = std::clamp(MP_align_zoom_steps, 1, 1 << 16);
    const float p = MP_align_zoom_percent;
    Transform best;
    best.value = 1.0f;
    best.cx = float(width) / 2.0f;
    best.cy = float(height) / 2.0f;
    best.score = ZoomScore(columns, reference, bitmap, width, height, 1.0f, best.cx, best.cy, 0.0f);
    for (int u = 0; u <= 2 * m; ++u) {
        const float cy = float(Seq(u)) / float(m + 1) * float(height) * 0.5f + float(height) / 2.0f;
        for (int v = 0; v <= 2 * m; ++v) {
            const float cx = float(Seq(v)) / float(m + 1) * float(width) * 0.5f + float(width) / 2.0f;
            for (int D = 0; D <= 2 * S; ++D) {
                const int k = Seq(D);
                if (k == 0)
                    continue;
                // With p = 0.10 and S = 20 one step is 0.005, so k = 5 gives 0.975. A positive k
                // narrows the source window and enlarges the content.
                const float scale = 1.0f - float(k) * p / float(S);
                const float s = ZoomScore(columns, reference, bitmap, width, height, scale, cx, cy, best.score);
                if (s > best.score) {
                    best.score = s;
                    best.value = scale;
                    best.cx = cx;
                    best.cy = cy;
                }
            }
        }
    }
    // Taken as a copy because best.value changes during the loop; stepping from the changing value
    // would move the fine grid with each gain.
    const float base = best.value;
    for (int i = 0; i <= 2 * S - 2; ++i) {
        const int k = Seq(i);
        if (k == 0)
            continue;
        // The fine step is the coarse one divided by S again: 0.10 / 20 / 20 = 0.00025. Nineteen
        // of them make 0.00475, just short of the neighbouring coarse scale, which has been scored
        // already.
        const float scale = base - float(k) * p / float(S) / float(S);
        const float s = ZoomScore(columns, reference, bitmap, width, height, scale, best.cx, best.cy, best.score);
        if (s > best.score) {
            best.score = s;
            best.value = scale;
        }
    }
    return best;
}

} // namespace mpalign

using namespace mpalign;

namespace {

// Steps 1 to 9 around one search: `search` runs on the opened frame and
// returns the result code (it builds the candidate and closes the frame).
template <class Search>
int RunFrame(const char *format, double start, unsigned char *work, uint16_t *reference, uint16_t *picture, int width,
             int height, bool flatIsDegenerate, float *before, float *after, unsigned char *referenceBitmap,
             Search &&search)
{
    // The reference picture is tested for null here but not read; the comparison works on
    // referenceBitmap, which OpenFrame tests.
    if (picture == nullptr || reference == nullptr)
        return MP_ERR_BUFFER;
    int result;
    {
        // The inner block releases the work areas before the result is logged, so the time printed
        // includes freeing them.
        WorkAreas areas(work, width, height);
        result = OpenFrame(areas, picture, referenceBitmap, width, height, flatIsDegenerate, before);
        if (result == 0)
            result = search(areas);
    }
    PrintResult(format, before, after, start);
    return result;
}

} // namespace

extern "C" {

int MP_UI_SetAlignQualityValues(int quality)
{
    // The cast turns negative values into huge ones, so -1 and 4 alike end up at level 1.
    const unsigned level = unsigned(quality) > 3u ? 1u : unsigned(quality);
    const QualityLevel &q = kLevels[level];
    MP_align_skip_on_no_change = 1;
    MP_def_pic_min_equality = 0.5f;
    MP_align_minimum_improvement = 0.001f;
    MP_def_pic_percentil_for_equal = 0.99f;
    MP_align_multipass_minimumimprove = 0.002f;
    // Puts the stall stop for columns out of reach, so a row offset tries its whole range of dx
    // unless the score reaches the limit for equal pictures.
    MP_align_scroll_equallinesx_stop = INT_MAX;
    MP_align_scroll_abtastrate = 37;
    MP_align_mulitpass_maxpasses = q.maxpasses;
    MP_align_scroll_radius = q.scrollRadius;
    MP_align_scroll_equallinesy_stop = q.scrollStopY;
    MP_align_detail_equallines_stop = q.detailStop;
    MP_align_zoom_percent = q.zoomPercent;
    MP_align_zoom_steps = q.zoomSteps;
    MP_align_zoom_centersteps = q.zoomCenters;
    MP_align_zoom_abtastrate = q.zoomRate;
    // Both zoom rates get the same value, as do both rotation rates below, so under these presets
    // NearCentre makes no difference to the sampling.
    MP_align_zoom_abtastrateC = q.zoomRate;
    MP_align_rotate_maxangle = q.rotateMaxAngle;
    MP_align_rotate_anglesteps = q.rotateSteps;
    MP_align_rotate_centersteps = q.rotateCenters;
    MP_align_rotate_abtastrate = q.rotateRate;
    MP_align_rotate_abtastrateC = q.rotateRate;
    if (KernelLog()) {
        MP_LogTrace("------------------------------------ \r\n");
        MP_LogTrace("Align Quality: %d\r\n", int(level));
        MP_LogTrace("---------------- \r\n");
        MP_LogTrace("MP_align_scroll_radius: %f\r\n", double(MP_align_scroll_radius));
        MP_LogTrace("MP_align_scroll_abtastrate: %d\r\n", MP_align_scroll_abtastrate);
        MP_LogTrace("\r\n");
        MP_LogTrace("MP_align_zoom_percent: %f\r\n", double(MP_align_zoom_percent));
        MP_LogTrace("MP_align_zoom_steps: %d\r\n", MP_align_zoom_steps);
        MP_LogTrace("MP_align_zoom_centersteps: %d\r\n", MP_align_zoom_centersteps);
        MP_LogTrace("MP_align_zoom_abtastrate: %d\r\n", MP_align_zoom_abtastrate);
        MP_LogTrace("\r\n");
        MP_LogTrace("MP_align_rotate_maxangle: %f\r\n", double(MP_align_rotate_maxangle));
        MP_LogTrace("MP_align_rotate_anglesteps: %d\r\n", MP_align_rotate_anglesteps);
        MP_LogTrace("MP_align_rotate_centersteps: %d\r\n", MP_align_rotate_centersteps);
        MP_LogTrace("MP_align_rotate_abtastrate: %d\r\n", MP_align_rotate_abtastrate);
        MP_LogTrace("------------------------------------ \r\n");
    }
    return 0;
}

float MP_buildAlignmentRotateSingle(int, unsigned char *reference, unsigned char *bitmap, int width, int height,
                                    float angle, float cx, float cy, float bestSoFar)
{
    return RotationScore(reference, bitmap, width, height, angle, cx, cy, bestSoFar);
}

// The caller supplies columns and must give it room for width entries or pass null.
float MP_buildAlignmentZoomSingle(int *columns, unsigned char *reference, unsigned char *bitmap, int width, int height,
                                  float scale, float cx, float cy, float bestSoFar)
{
    return ZoomScore(columns, reference, bitmap, width, height, scale, cx, cy, bestSoFar);
}

int MP_UI_buildAlignmentScroll(unsigned char *work, uint16_t *reference, uint16_t *picture, int width, int height,
                               float *before, float, float radius, float *after, int *x0, int *y0, int *x1, int *y1,
                               unsigned char *referenceBitmap)
{
    const double start = MP_UI_GetActualTime();
    // Must precede the four assignments below, which write through pointers the caller may have
    // left null. Those preset the full picture, so a run that changes nothing reports the whole
    // area.
    OutPointers out(before, after, x0, y0, x1, y1);
    *x0 = 0;
    *y0 = 0;
    *x1 = width;
    *y1 = height;
    return RunFrame(
        "AlignScroll %f -> %f | Time:%9.2f ms \r\n", start, work, reference, picture, width, height, true, before,
        after, referenceBitmap, [&](WorkAreas &areas) {
            int result;
            const Shift best = FindShift(referenceBitmap, areas.bitmap, width, height, radius);
            if (best.dx == 0 && best.dy == 0) {
                result = MP_ALIGN_NO_IMPROVEMENT;
            } else {
                // Columns whose source x + dx lies inside the row are one block.
                const int inA = Clamp(-best.dx, 0, width), inB = Clamp(width - best.dx, inA, width);
                // The bands read the unchanged picture and write separate rows of the candidate.
                // Shifting within the picture itself would overwrite pixels that other rows still
                // need.
                mpbands::ForEachBand(
                    height, mpbands::BandCount(int64_t(width) * height, height), [&](int first, int end, int) {
                        for (int y = first; y < end; ++y) {
                            // Source rows beyond the top or bottom are replaced by the nearest
                            // edge row, as the two single-pixel loops below do for columns.
                            const uint16_t *src = picture + std::size_t(Clamp(y + best.dy, 0, height - 1)) * width * 3;
                            uint16_t *dst = areas.candidate + std::size_t(y) * width * 3;
                            // With width 10 and dx = -3, inA is 3: columns 0..2 repeat source
                            // column 0, and 3..9 come from 0..6 in one copy. With dx = 3 the
                            // repeated ones are 7..9, taken from column 9.
                            for (int x = 0; x < inA; ++x)
                                std::memcpy(dst + std::size_t(x) * 3,
                                            src + std::size_t(Clamp(x + best.dx, 0, width - 1)) * 3, 6);
                            if (inB > inA)
                                std::memcpy(dst + std::size_t(inA) * 3, src + std::size_t(inA + best.dx) * 3,
                                            std::size_t(inB - inA) * 6);
                            for (int x = inB; x < width; ++x)
                                std::memcpy(dst + std::size_t(x) * 3,
                                            src + std::size_t(Clamp(x + best.dx, 0, width - 1)) * 3, 6);
                        }
                    });
                result = CloseFrame(areas, picture, referenceBitmap, width, height, *before, after);
                // The area moves against the shift and is not clipped: dx = 3 in a picture 1000
                // wide reports -3..997, the place where the old picture now lies.
                if (result == 0) {
                    *x0 -= best.dx;
                    *y0 -= best.dy;
                    *x1 -= best.dx;
                    *y1 -= best.dy;
                }
            }
            return result;
        });
}

int MP_UI_buildAlignmentRotate(int, unsigned char *work, uint16_t *reference, uint16_t *picture, int width, int height,
                               float, float, float, int interpolate, float *before, float *after, int *x0, int *y0,
                               int *x1, int *y1, unsigned char *referenceBitmap)
{
    const double start = MP_UI_GetActualTime();
    // Unlike in the shift, the four area values are written only when the rotation is accepted;
    // otherwise they keep what the caller put there.
    OutPointers out(before, after, x0, y0, x1, y1);
    return RunFrame(
        "AlignRotate %f -> %f | Time:%9.2f ms \r\n", start, work, reference, picture, width, height, false, before,
        after, referenceBitmap, [&](WorkAreas &areas) {
            int result;
            const Transform best = FindRotation(referenceBitmap, areas.bitmap, width, height);
            // The angle is in radians and is converted so that the tolerance is 0.0001 degree.
            if (std::fabs(best.value) * 180.0f / 3.14159265358979f <= 0.0001f) {
                result = MP_ALIGN_NO_IMPROVEMENT;
            } else {
                const Rotation rot = MakeRotation(best.value, best.cx, best.cy);
                // Starting from a copy lets pixels whose source falls outside the picture keep
                // their old value, since the loop skips them.
                std::memcpy(areas.candidate, picture, BufferBytes(width, height, 6));
                for (int y = 0; y < height; ++y) {
                    uint16_t *dst = areas.candidate + std::size_t(y) * width * 3;
                    for (int x = 0; x < width; ++x) {
                        float fx, fy;
                        rot.map(float(x), float(y), fx, fy);
                        const int px = Trunc(fx), py = Trunc(fy);
                        if (px < 0 || px >= width || py < 0 || py >= height)
                            continue;
                        // Below 1 the pixel at the truncated position is copied as it is;
                        // otherwise the sampler gets the unrounded position.
                        if (interpolate < 1)
                            std::memcpy(dst + std::size_t(x) * 3, picture + (std::size_t(py) * width + px) * 3, 6);
                        else
                            MP_tex2D16intAlignToUShort(width, height, picture, dst + std::size_t(x) * 3, fx, fy);
                    }
                }
                result = CloseFrame(areas, picture, referenceBitmap, width, height, *before, after);
                if (result == 0) {
                    float ax, ay, bx, by, cx, cy, dx, dy;
                    // Maps the four corners and takes the inner one on each side as the border.
                    // For 1000 x 800 turned by 1 degree about the middle, the left corners map to
                    // x of about 7.1 and -6.9, so x0 becomes 7; the top ones map to y of about
                    // -8.7 and 8.8, so y0 becomes 8.
                    rot.map(0.0f, 0.0f, ax, ay);
                    rot.map(float(width), 0.0f, bx, by);
                    rot.map(0.0f, float(height), cx, cy);
                    rot.map(float(width), float(height), dx, dy);
                    *x0 = std::max(0, int(std::max(cx, ax)));
                    *y0 = std::max(0, int(std::max(by, ay)));
                    *x1 = std::min(width, int(std::min(dx, bx)));
                    *y1 = std::min(height, int(std::min(dy, cy)));
                }
            }
            return result;
        });
}

int MP_UI_buildAlignmentZoom(int, unsigned char *work, uint16_t *reference, uint16_t *picture, int width, int height,
                             float, float, int interpolate, float *before, float *after, int *x0, int *y0, int *x1,
                             int *y1, unsigned char *referenceBitmap)
{
    const double start = MP_UI_GetActualTime();
    OutPointers out(before, after, x0, y0, x1, y1);
    return RunFrame("AlignZoom   %f -> %f | Time:%9.2f ms \r\n", start, work, reference, picture, width, height, false,
                    before, after, referenceBitmap, [&](WorkAreas &areas) {
                        int result;
                        std::vector<int> columns;
                        // A failed allocation is turned into a result code here, so that no
                        // exception leaves through the extern "C" function.
                        try {
                            columns.resize(std::size_t(width));
                        } catch (...) {
                            return MP_ERR_MEMORY;
                        }
                        const Transform best = FindZoom(columns.data(), referenceBitmap, areas.bitmap, width, height);
                        if (std::fabs(best.value - 1.0f) <= 0.0001f) {
                            result = MP_ALIGN_NO_IMPROVEMENT;
                        } else {
                            const ZoomWindow z = MakeZoomWindow(width, height, best.value, best.cx, best.cy);
                            // Source distance between neighbouring result columns. The line
                            // samplers get the left edge and this step, which describe the same
                            // positions as SourceX.
                            const float step = (z.right - z.left) / float(width);
                            // Rows and columns without a source inside the picture keep the pixels
                            // of this copy.
                            std::memcpy(areas.candidate, picture, BufferBytes(width, height, 6));
                            for (int y = 0; y < height; ++y) {
                                const float fy = SourceY(z, height, y);
                                const int py = Trunc(fy);
                                if (py < 0 || py >= height)
                                    continue;
                                uint16_t *dst = areas.candidate + std::size_t(y) * width * 3;
                                if (interpolate < 1) {
                                    const uint16_t *src = picture + std::size_t(py) * width * 3;
                                    for (int x = 0; x < width; ++x) {
                                        const int px = Trunc(SourceX(z, width, x));
                                        if (px >= 0 && px < width)
                                            std::memcpy(dst + std::size_t(x) * 3, src + std::size_t(px) * 3, 6);
                                    }
                                } else if (Trunc(z.left) < 0 || Trunc(SourceX(z, width, width - 1)) >= width) {
                                    // Taken when the first or last column of the row has its
                                    // source outside the picture; the other sampler is used when
                                    // both ends lie inside.
                                    MP_lineclip2D16intAlignToUShort(width, height, picture, dst, z.left, step, fy);
                                } else {
                                    MP_line2D16intAlignToUShort(width, height, picture, dst, z.left, step, fy);
                                }
                            }
                            result = CloseFrame(areas, picture, referenceBitmap, width, height, *before, after);
                            // Only a scale above 1 leaves a border without source pixels. A window
                            // of -50..1050 on a width of 1000 reports 50..950; for smaller scales
                            // the caller's values stay as they were.
                            if (result == 0 && best.value > 1.0f) {
                                *x0 = int(-z.left);
                                *y0 = int(-z.top);
                                *x1 = width - int(z.right - float(width));
                                *y1 = height - int(z.bottom - float(height));
                            }
                        }
                        return result;
                    });
}

} // extern "C"
