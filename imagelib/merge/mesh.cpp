// Mesh alignment: a regular grid of nodes over the picture, each moved to
// where a diamond patch of the picture's median-threshold bitmap best matches
// the reference bitmap around the node; the moves are smoothed and the
// picture is warped triangle by triangle onto the moved grid. Kept only when
// the warped picture agrees better with the reference, like every search.
#include "merge/mp_align.h"

#include "MP_calc.h"
#include "core/mp_core.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Upper limit of nodes per side, applied by MeshSize. It bounds the grid at 101 x 101 nodes
// however small the cell size is.
constexpr int kMaxMesh = 101;
// Largest patch radius K. SearchNode's stack array is sized from it, so a job's K must not exceed
// it; raising the limit in one place raises both.
constexpr int kMaxPatch = 64;
constexpr int kSquare = 2 * kMaxPatch + 1;

// A grid position in pixels, kept as float because the grid spacing is seldom whole.
struct Node {
    float x, y;
};

inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Settings shared by the searches of all nodes and only read by them. The pointers are borrowed;
// both bitmaps hold one byte per pixel in rows of W.
struct MeshJob {
    const unsigned char *ref;
    const unsigned char *bitmap;
    int W, H;
    int K;     // patch radius
    int total; // patch positions
    int e0;    // matches a move must exceed
    int stallStop;
};

// Coordinates outside the picture take the nearest edge pixel, so patches may hang over the
// border. W and H must be at least 1.
inline unsigned char At(const unsigned char *b, int W, int H, int x, int y)
{
    return b[std::size_t(Clamp(y, 0, H - 1)) * W + Clamp(x, 0, W - 1)];
}

// Counts the samples of the diamond with the same step of 4 that SearchNode uses; the two loops
// must stay in step, or the match limits no longer fit. For K = 10 the rows have q = 0, 4, 8, 8,
// 4, 0 and give 1 + 3 + 5 + 5 + 3 + 1 = 18.
int PatchPositions(int K)
{
    int total = 0;
    for (int dy = -K; dy <= K; dy += 4) {
        const int q = K - std::abs(dy);
        total += ((2 * q + 1) >> 2) + 1;
    }
    return total;
}

// Moves one node to the best-matching position within rx x ry.
void SearchNode(const MeshJob &j, const Node &regular, Node &searched, int rx, int ry)
{
    // No position can exceed e0 matches here, so the node keeps its regular place.
    if (j.e0 >= j.total)
        return;
    const int N = int(regular.x), M = int(regular.y);
    const int K = j.K, side = 2 * K + 1;
    unsigned char square[kSquare * kSquare];
    // The reference patch stays the same for every offset, so it is copied once with its edges
    // clamped; the inner loop then reads it without bounds checks.
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            square[y * side + x] = At(j.ref, j.W, j.H, N - K + x, M - K + y);
    // A cross of five reference pixels serves as a cheap filter: an offset whose five picture
    // pixels are not all equal to these is dropped before the patch is counted.
    const unsigned char probe[5] = {At(j.ref, j.W, j.H, N, M - 2), At(j.ref, j.W, j.H, N - 2, M),
                                    At(j.ref, j.W, j.H, N, M), At(j.ref, j.W, j.H, N + 2, M),
                                    At(j.ref, j.W, j.H, N, M + 2)};
    // With this many mismatches at most e0 matches remain possible, so counting can stop. For
    // total 18 and e0 16, the second mismatch ends the patch.
    const int allowed = j.total - j.e0;
    // prev starts at -1, which e never equals, so the first row searched does not count as a
    // stall.
    int e = j.e0, prev = -1, stall = 0;
    for (int o = 0; o <= 2 * ry; ++o) {
        // Seq runs outward from 0 through -1, +1, -2, +2, so o up to 2 x ry covers -ry..ry.
        const int dy = mpalign::Seq(o);
        const int P = M + dy;
        if (P < 0 || P >= j.H)
            continue;
        for (int t = 0; t <= 2 * rx && e < j.total; ++t) {
            const int dx = mpalign::Seq(t);
            const int I = N + dx;
            if (I < 0 || I >= j.W)
                continue;
            if (At(j.bitmap, j.W, j.H, I, P - 2) != probe[0] || At(j.bitmap, j.W, j.H, I - 2, P) != probe[1] ||
                At(j.bitmap, j.W, j.H, I, P) != probe[2] || At(j.bitmap, j.W, j.H, I + 2, P) != probe[3] ||
                At(j.bitmap, j.W, j.H, I, P + 2) != probe[4])
                continue;
            int matches = 0, mismatches = 0;
            for (int py = -K; py <= K && mismatches < allowed; py += 4) {
                const int q = K - std::abs(py);
                const unsigned char *srow = square + (py + K) * side + K;
                const int by = Clamp(P + py, 0, j.H - 1);
                const unsigned char *brow = j.bitmap + std::size_t(by) * j.W;
                int rowMatches = 0, rowCount = 0;
                for (int px = -q; px <= q; px += 4, ++rowCount)
                    rowMatches += srow[px] == brow[Clamp(I + px, 0, j.W - 1)];
                matches += rowMatches;
                mismatches += rowCount - rowMatches;
            }
            // The strict comparison lets the first of several equal offsets win, which favours
            // small moves because the search runs outward.
            if (matches > e) {
                e = matches;
                searched.x = regular.x + float(dx);
                searched.y = regular.y + float(dy);
            }
        }
        // Counts consecutive rows without a better match. With stallStop 3, the fourth such row
        // ends the search; rows outside the picture are not counted.
        if (e == prev) {
            if (++stall > j.stallStop)
                break;
        } else {
            stall = 0;
        }
        prev = e;
        if (e >= j.total)
            break;
    }
}

// The affine map of one regular triangle onto its displaced twin.
struct Affine {
    float a, b, c, d, e, f; // src = (a x + b y + c, d x + e y + f)
    bool ok = false;
};

// Solves the map from regular to displaced corners, so each output pixel looks up its source and
// the warp leaves no holes. For r = (0,0), (10,0), (10,10) with every s shifted by 2 in x, det is
// 100 and the x row becomes a = 1, b = 0, c = 2.
Affine MakeAffine(const Node r[3], const Node s[3])
{
    Affine m;
    const float det = (r[1].x - r[0].x) * (r[2].y - r[0].y) - (r[2].x - r[0].x) * (r[1].y - r[0].y);
    // Written as a negation so that a NaN determinant is refused along with a collapsed triangle.
    if (!(std::fabs(det) > 1e-12f))
        return m;
    const float inv = 1.0f / det;
    auto solve = [&](float v0, float v1, float v2, float &p, float &q, float &o) {
        p = ((v1 - v0) * (r[2].y - r[0].y) - (v2 - v0) * (r[1].y - r[0].y)) * inv;
        q = ((v2 - v0) * (r[1].x - r[0].x) - (v1 - v0) * (r[2].x - r[0].x)) * inv;
        o = v0 - p * r[0].x - q * r[0].y;
    };
    solve(s[0].x, s[1].x, s[2].x, m.a, m.b, m.c);
    solve(s[0].y, s[1].y, s[2].y, m.d, m.e, m.f);
    m.ok = true;
    return m;
}

// Draws one triangle of a cell: `upper` is TL-TR-BR (spans from the diagonal
// to the right side), otherwise TL-BL-BR (from the left side to the
// diagonal).
void DrawTriangle(const Node r[3], const Node s[3], bool upper, const uint16_t *picture, uint16_t *out, int W, int H,
                  bool interpolate)
{
    // An unmoved triangle needs no drawing, because the output already holds a copy of the
    // picture.
    if (r[0].x == s[0].x && r[0].y == s[0].y && r[1].x == s[1].x && r[1].y == s[1].y && r[2].x == s[2].x &&
        r[2].y == s[2].y)
        return;
    const Affine m = MakeAffine(r, s);
    if (!m.ok)
        return;
    // Both triangle kinds must pass TL first and BR last, since these two corners give the cell's
    // box and diagonal. The middle corner enters only through the affine map.
    const Node &tl = r[0], &br = r[2];
    const float x0 = tl.x, x1 = br.x, y0 = tl.y, y1 = br.y;
    // Truncating the first row and including the last makes neighbouring cells meet or overlap by
    // a row instead of leaving gaps.
    const int rowFirst = std::max(0, int(y0)), rowLast = std::min(H - 1, int(y1));
    const float height = y1 - y0;
    for (int y = rowFirst; y <= rowLast; ++y) {
        const float t = height > 0.0f ? (float(y) - y0) / height : 0.0f;
        const float diag = x0 + t * (x1 - x0);
        const float left = upper ? diag : x0, right = upper ? x1 : diag;
        const int xa = std::max(0, int(left)), xb = std::min(W - 1, int(right));
        uint16_t *row = out + std::size_t(y) * W * 3;
        if (interpolate) {
            // When interpolating, a row whose first pixel maps to a source row outside the picture
            // is skipped and keeps the copied pixels.
            const int sy0 = int(m.d * float(xa) + m.e * float(y) + m.f);
            if (sy0 < 0 || sy0 >= H)
                continue;
        }
        for (int x = xa; x <= xb; ++x) {
            const float sx = m.a * float(x) + m.b * float(y) + m.c;
            const float sy = m.d * float(x) + m.e * float(y) + m.f;
            if (interpolate) {
                MP_tex2D16intAlignToUShort(W, H, picture, row + std::size_t(x) * 3, sx, sy);
                continue;
            }
            // Without interpolation the source position is truncated to a whole pixel; a pixel
            // whose source lies outside, or is NaN, keeps its copied value.
            if (!(sx >= 0.0f && sy >= 0.0f))
                continue;
            const int px = int(sx), py = int(sy);
            if (px < W && py < H)
                std::memcpy(row + std::size_t(x) * 3, picture + (std::size_t(py) * W + px) * 3, 6);
        }
    }
}

// The smoothing weights of a node and its eight neighbours (sum 20).
void SmoothMesh(const std::vector<Node> &regular, std::vector<Node> &searched, int n)
{
    // The sums read this copy, so nodes already smoothed do not influence those that follow.
    const std::vector<Node> moved = searched;
    auto D = [&](int j, int k, bool xAxis) {
        const std::size_t i = std::size_t(j) * n + k;
        return xAxis ? moved[i].x - regular[i].x : moved[i].y - regular[i].y;
    };
    // Border nodes lack some neighbours and keep their searched place; with n = 2 nothing is
    // smoothed.
    for (int j = 1; j < n - 1; ++j)
        for (int k = 1; k < n - 1; ++k)
            for (int axis = 0; axis < 2; ++axis) {
                const bool xa = axis == 0;
                // The weights 8, 4 x 2 and 4 x 1 add up to 20, hence the factor 0.05. A node moved
                // by 10 among resting neighbours ends at 8 x 10 x 0.05 = 4.
                const float v = 8.0f * D(j, k, xa) +
                                2.0f * (D(j - 1, k, xa) + D(j + 1, k, xa) + D(j, k - 1, xa) + D(j, k + 1, xa)) +
                                D(j - 1, k - 1, xa) + D(j - 1, k + 1, xa) + D(j + 1, k - 1, xa) + D(j + 1, k + 1, xa);
                const std::size_t i = std::size_t(j) * n + k;
                if (xa)
                    searched[i].x = regular[i].x + 0.05f * v;
                else
                    searched[i].y = regular[i].y + 0.05f * v;
            }
}

} // namespace

int mpalign::MeshSize(int width, int height, int cellSize)
{
    const int64_t cell = std::max(1, cellSize);
    // Computed in 64 bits, as the pixel count may exceed an int. A 6000 x 4000 picture with cell
    // size 100 gives 2400, and the root of 2401 makes 49 nodes per side.
    const int64_t quotient = int64_t(std::max(width, 0)) * std::max(height, 0) / (cell * cell);
    return std::clamp(int(std::sqrt(double(quotient + 1))), 2, kMaxMesh);
}

extern "C" {

// Opens the shared frame, searches each node, optionally smooths the moves, warps into the
// candidate and lets CloseFrame decide. The picture itself is only read until that last call.
int MP_UI_buildAlignmentDetail(unsigned char *work, uint16_t *reference, uint16_t *picture, int width, int height,
                               int interpolate, float strength, float radiusPercent, float minimumMatch, int cellSize,
                               float *before, float *after, unsigned char *referenceBitmap)
{
    float fb = 0.0f, fa = 0.0f;
    before = before ? before : &fb;
    after = after ? after : &fa;
    // Slider values (project input): limited, and a non-finite one is 0.
    if (!(radiusPercent > 0.0f))
        radiusPercent = 0.0f;
    radiusPercent = std::min(radiusPercent, 100.0f);
    if (!(strength > 0.0f))
        strength = 0.0f;
    strength = std::min(strength, 1.0f);
    // Largest move in pixels: the percentage of the mean side plus 4. For 6000 x 4000 and 1
    // percent this is 50 + 4 = 54; a radius of 0 still allows 4.
    const int maxR = int(float(width + height) * 0.5f * 0.01f * radiusPercent) + 4;
    // The negated test also turns NaN into 0.8.
    if (!(minimumMatch >= 0.8f))
        minimumMatch = 0.8f;
    // Staying below 1 keeps e0 under the total, so a perfect match can still move a node.
    if (minimumMatch > 0.9999999f)
        minimumMatch = 0.9999999f;
    if (picture == nullptr || reference == nullptr)
        return MP_ERR_BUFFER;
    mpalign::WorkAreas areas(work, width, height);
    int result = mpalign::OpenFrame(areas, picture, referenceBitmap, width, height, false, before);
    if (result != 0)
        return result;

    const int n = mpalign::MeshSize(width, height, cellSize);
    const float cw = float(width) / float(n), ch = float(height) / float(n);
    std::vector<Node> regular, searched;
    try {
        regular.resize(std::size_t(n) * n);
    } catch (...) {
        return MP_ERR_MEMORY;
    }
    for (int j = 0; j < n; ++j)
        for (int k = 0; k < n; ++k) {
            Node &v = regular[std::size_t(j) * n + k];
            v.x = float(k) * (float(width) / float(n - 1));
            v.y = float(j) * float(height) / float(n - 1);
            // The last node row would lie at y = height, which SearchNode skips as outside; it is
            // pulled back to the last pixel row.
            if (v.y >= float(height))
                v.y = float(height - 1);
        }
    searched = regular;

    MeshJob job;
    job.ref = referenceBitmap;
    job.bitmap = areas.bitmap;
    job.W = width;
    job.H = height;
    // Strength 0 gives radius 10 and strength 1 gives 64.
    job.K = std::min(kMaxPatch, int(strength * 54.0f) + 10);
    job.total = PatchPositions(job.K);
    job.e0 = int(float(job.total) * minimumMatch);
    job.stallStop = MP_align_detail_equallines_stop;
    for (int j = 0; j < n; ++j)
        for (int k = 0; k < n; ++k) {
            // Nodes on the border get no range across it, so the grid keeps its outline and the
            // corners stay put. Elsewhere a quarter of a cell is the limit, so two neighbours
            // moving towards each other cannot cross. With 49 nodes over a width of 6000, a cell
            // is 122.4 wide and rx is at most 30.
            const int ry = (j == 0 || j == n - 1) ? 0 : std::min(int(ch * 0.25f), maxR);
            const int rx = (k == 0 || k == n - 1) ? 0 : std::min(int(cw * 0.25f), maxR);
            const std::size_t i = std::size_t(j) * n + k;
            SearchNode(job, regular[i], searched[i], rx, ry);
        }
    if (MP_UI_GetAlignMeshSmooth() != 0)
        SmoothMesh(regular, searched, n);

    // Unmoved triangles and pixels without a valid source are never written, so the candidate must
    // start as a full copy.
    std::memcpy(areas.candidate, picture, mpalign::BufferBytes(width, height, 6));
    for (int j = 0; j + 1 < n; ++j)
        for (int k = 0; k + 1 < n; ++k) {
            const std::size_t tl = std::size_t(j) * n + k, tr = tl + 1, bl = tl + n, br = bl + 1;
            // Each cell is split along the diagonal TL-BR, and both triangles use the same
            // searched corners, so the warp stays continuous across the shared edge.
            const Node r1[3] = {regular[tl], regular[tr], regular[br]},
                       s1[3] = {searched[tl], searched[tr], searched[br]};
            const Node r2[3] = {regular[tl], regular[bl], regular[br]},
                       s2[3] = {searched[tl], searched[bl], searched[br]};
            DrawTriangle(r1, s1, true, picture, areas.candidate, width, height, interpolate >= 1);
            DrawTriangle(r2, s2, false, picture, areas.candidate, width, height, interpolate >= 1);
        }
    return mpalign::CloseFrame(areas, picture, referenceBitmap, width, height, *before, after);
}

int MP_UI_buildAlignmentMicroDetail(unsigned char *work, uint16_t *reference, uint16_t *picture, int width, int height,
                                    int interpolate, float *before, float *after, unsigned char *referenceBitmap)
{
    // These values give patch radius 10 with 18 positions and moves of at most 4 pixels. The limit
    // is int(18 x 0.9) = 16, so a node moves only with 17 or more matches.
    return MP_UI_buildAlignmentDetail(work, reference, picture, width, height, interpolate, 0.0f, 0.0f, 0.9f, 10,
                                      before, after, referenceBitmap);
}

} // extern "C"
