/*
 * Works out, in plain single-threaded arithmetic, what a few picture edits and one settings file
 * should give: a stencil copy, brightening through a mask, the parameter values of a preset, crop
 * rectangles and a painted brush mask. For a crop, CropWindowRel turns a view's layout into
 * relative edges, and SeriesCropRect or ResultCropRect turns such edges into whole pixels of a
 * picture. For a mask, PaintStroke maps canvas points to the picture and lays a BrushStamp at the
 * points it keeps. The functions hold no state between calls; the picture edits change the
 * caller's RGB or mask buffer in place. Roundings and shifts are part of the result, so reordering
 * an expression can change values.
 */
#include "sequence_references.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>

namespace SequenceReferences {

// Copies a disc of radius R from around (sx, sy) to around (dx, dy), fading out towards the rim.
// It works in place, row by row from the top, so where the two discs overlap a later pixel reads
// source values already changed by this call. Nothing happens when either centre lies outside the
// picture.
void StencilCopy(unsigned short *rgb, int w, int h, int dx, int dy, int sx, int sy, float R)
{
    if (rgb == nullptr || dx < 0 || dy < 0 || sx < 0 || sy < 0 || dx >= w || dy >= h || sx >= w || sy >= h)
        return;
    // For R = 0 the tiny square still exceeds the distance 0 of the centre, so exactly that one
    // pixel is copied, at full weight.
    const float R2 = R > 0.0f ? R * R : 0.000001f;
    const float q = R > 0.0f ? 1.0f / R2 : 999999.9f;
    const int r = int(R);
    for (int k = -r; k <= r; ++k)
        for (int l = -r; l <= r; ++l) {
            const int tx = dx + l, ty = dy + k, fx = sx + l, fy = sy + k;
            // Target and source share the offset, so a pixel is dropped as soon as either of them
            // falls off the picture; nothing is clamped to a border.
            if (tx < 0 || ty < 0 || fx < 0 || fy < 0 || tx >= w || ty >= h || fx >= w || fy >= h)
                continue;
            const float d = float(l * l + k * k);
            if (!(d < R2))
                continue;
            // The weight falls with the fourth power of the distance, in 1/4096 steps. With R = 10
            // and d = 50, e is 0.5 and G is 3072, so the target becomes three quarters source.
            const float e = d * q;
            const int G = int((1.0f - e * e) * 4096.0f);
            unsigned short *t = rgb + (std::size_t(ty) * w + tx) * 3;
            const unsigned short *s = rgb + (std::size_t(fy) * w + fx) * 3;
            for (int c = 0; c < 3; ++c)
                t[c] = (unsigned short)((int(t[c]) * (4096 - G) + int(s[c]) * G) >> 12);
        }
}

// Blends each pixel towards the fourth root of its value, by the mask times the intensity. The
// mask may have another size than the picture: its nearest cell is found by scaling the
// coordinates and cutting off the fraction, so row 501 of 1000 reads row 250 of a mask 500 high.
void BrightenThroughMask(unsigned short *rgb, int w, int h, const unsigned short *mask, int mw, int mh, float intensity)
{
    if (rgb == nullptr || mask == nullptr || w < 1 || h < 1 || mw < 1 || mh < 1)
        return;
    const float inv = 0.0000152590219f;
    const int a = int(16384.0f * intensity);
    for (int y = 0; y < h; ++y) {
        const int my = std::clamp(int(float(y) * float(mh) / float(h)), 0, mh - 1);
        for (int x = 0; x < w; ++x) {
            const int mx = std::clamp(int(float(x) * float(mw) / float(w)), 0, mw - 1);
            const int m = mask[std::size_t(my) * mw + mx];
            // A zero mask leaves the pixel's bits alone; the way through float and back cuts
            // fractions off and can lower a value by one.
            if (m == 0)
                continue;
            // The product is taken in whole numbers and cut before it becomes a fraction: m =
            // 65535 at intensity 0.5 gives 32767, so t is just under 0.5. An intensity up to 1
            // keeps m * a within an int.
            const float t = float((m * a) >> 14) * inv;
            unsigned short *p = rgb + (std::size_t(y) * w + x) * 3;
            for (int k = 0; k < 3; ++k) {
                const float c = float(p[k]) * inv;
                // The small lift keeps black from staying black: c = 0 gives i = 65, whose fourth
                // root is about 0.177.
                const int i = std::clamp(int((c * 0.999f + 0.001f) * 65535.0f), 0, 65535);
                const float q = float(std::pow(double(i) / 65535.0, 0.25));
                p[k] = (unsigned short)std::clamp(int((t * q + (1.0f - t) * c) * 65535.0f), 0, 65535);
            }
        }
    }
}

namespace {

// The file's sections and their keys, as its lines give them.
using SSections = std::map<QString, std::map<QString, QString>>;

// Fails only when the file cannot be opened. Lines without a key before '=' are skipped, a
// repeated key keeps its last value, and keys ahead of the first header go under an empty section
// name. A header alone adds no entry, so a section without keys counts as absent.
bool ReadSections(const QString &path, SSections *sections)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QString section;
    for (const QByteArray &raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(';'))
            continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            section = line.mid(1, line.size() - 2);
            continue;
        }
        const int eq = line.indexOf('=');
        if (eq > 0)
            (*sections)[section][line.left(eq).trimmed()] = line.mid(eq + 1).trimmed();
    }
    return true;
}

// Calls `each(op, param, type, keys, group)` for every parameter group of
// every operator, in order.
template <class F>
void ForEachParameter(const SSections &sections, std::vector<QString> *kernels, F each)
{
    static const char kDigits[] = "0123456789abcdef";
    for (int op = 0;; ++op) {
        const auto it = sections.find(QString::asprintf("Operator_%06d", op));
        // Operators are numbered from 0 without gaps; the first missing number ends the walk, even
        // if higher ones follow.
        if (it == sections.end())
            break;
        const std::map<QString, QString> &keys = it->second;
        const auto kernel = keys.find(QStringLiteral("Kernel"));
        // An operator without a kernel name still adds an empty string, so that the index in the
        // list stays the operator's number.
        if (kernels)
            kernels->push_back(kernel == keys.end() ? QString() : kernel->second);
        for (int p = 0; p < 16; ++p) {
            const QString group = QStringLiteral("Parameter_") + QChar(kDigits[p]);
            const auto type = keys.find(group + QStringLiteral("\\eType"));
            // Groups run from Parameter_0 to Parameter_f, and the first one without a type ends
            // this operator's list.
            if (type == keys.end())
                break;
            each(op, p, type->second.toInt(), keys, group);
        }
    }
}

// Slot `slot` of a parameter group: its thousandths, or its exact value
// where the file gives one; false when the file gives neither.
bool SlotValue(const std::map<QString, QString> &keys, const QString &group, int slot, float *value)
{
    const QString entry = group + QStringLiteral("\\pfValues\\%1\\").arg(slot + 1);
    bool given = false;
    const auto thousandths = keys.find(entry + QStringLiteral("uiValue"));
    if (thousandths != keys.end()) {
        *value = float(thousandths->second.toUInt()) * 0.001f;
        given = true;
    }
    const auto exact = keys.find(entry + QStringLiteral("fValue"));
    // Read second so that the exact value replaces the thousandths: uiValue 1500 alone gives 1.5,
    // but an fValue beside it wins.
    if (exact != keys.end()) {
        *value = exact->second.toFloat();
        given = true;
    }
    return given;
}

} // namespace

// Collects the kernel names and the slot values the file really gives. A slot with neither form is
// left out rather than set to 0, which is why each value carries its operator, parameter and slot.
// An unreadable file returns before `read` is set.
SPresetFile ReadPresetFile(const QString &path)
{
    SPresetFile preset;
    SSections sections;
    if (!ReadSections(path, &sections))
        return preset;
    preset.read = true;
    ForEachParameter(sections, &preset.kernels,
                     [&](int op, int param, int, const std::map<QString, QString> &keys, const QString &group) {
                         const auto size = keys.find(group + QStringLiteral("\\pfValues\\size"));
                         // A missing size means no slots, and a stated size is followed up to 256
                         // slots at most.
                         const int n = size == keys.end() ? 0 : size->second.toInt();
                         for (int slot = 0; slot < n && slot < 256; ++slot) {
                             float v = 0.0f;
                             if (SlotValue(keys, group, slot, &v))
                                 preset.values.push_back({op, param, slot, v});
                         }
                     });
    return preset;
}

// Gives two numbers for each parameter group of type 1, in file order; an unreadable file gives an
// empty list.
std::vector<float> PresetPositions(const QString &path)
{
    std::vector<float> positions;
    SSections sections;
    if (!ReadSections(path, &sections))
        return positions;
    ForEachParameter(sections, nullptr,
                     [&](int, int, int type, const std::map<QString, QString> &keys, const QString &group) {
                         if (type != 1)
                             return;
                         for (int slot = 0; slot < 2; ++slot) {
                             float v = 0.0f;
                             // The return value is ignored on purpose of the pairing: a slot the
                             // file lacks is pushed as 0, so that later pairs keep their places.
                             SlotValue(keys, group, slot, &v);
                             positions.push_back(v);
                         }
                     });
    return positions;
}

} // namespace SequenceReferences

namespace SequenceReferences {

namespace {

// Half away from zero, of a single-precision value.
int Round(float v) { return int(v < 0.0f ? v - 0.5f : v + 0.5f); }

// The side [lo, hi) of a frame cut to n whole pixels. A frame drawn on a
// view misses the ratio by a few pixels (within a hundredth of the side):
// those come from the side that was moved, so an edge left on the picture's
// border [0, limit] stays there; a larger cut is taken about the centre,
// the odd pixel after it.
void Shorten(int *lo, int *hi, int n, int limit)
{
    const int side = *hi - *lo;
    // With a side of 600, a cut to 594 still counts as a few pixels (100 * 6 <= 600), while a cut
    // to 593 goes to the centred case below. A frame that touches both borders or neither is
    // centred as well.
    if (side > n && 100 * (side - n) <= side) {
        if (*hi >= limit && *lo > 0) {
            *lo = *hi - n;
            return;
        }
        if (*lo <= 0 && *hi < limit) {
            *hi = *lo + n;
            return;
        }
    }
    // Also used to lengthen a side, when n exceeds it. The halving rounds down for negative
    // numbers too: 0..10 taken to 13 gives twice = -3 and the range -2..11, which Fit then moves
    // back inside. Cutting 10..21 to 8 gives 11..19, one pixel off in front and two behind.
    const int twice = *lo + *hi - n; // twice the new first pixel
    *lo = twice >= 0 ? twice / 2 : -((1 - twice) / 2);
    *hi = *lo + n;
}

// Fits the rectangle to ratio a in whole pixels and moves it back into the
// w x h picture. A rectangle across the whole picture in one direction keeps
// that direction exactly (it is the picture's own side, not a view's guess)
// and the other side takes the ratio's length where the picture holds it,
// even a few pixels longer (within a hundredth); otherwise the side that is
// too long for the ratio is shortened and nothing grows.
void Fit(SRect *r, float a, int w, int h)
{
    // Zero, a negative number or NaN means a free ratio, and the rectangle stays as it is, not
    // even clamped. The same holds for an empty rectangle below.
    if (!(a > 0.0f))
        return;
    const int dw = r->x2 - r->x1, dh = r->y2 - r->y1;
    if (dw <= 0 || dh <= 0)
        return;
    // A ratio this near to 1 is taken as an exact square, so that a float error cannot make the
    // sides differ by a pixel.
    const double q = std::fabs(a - 1.0f) < 0.001f ? 1.0 : double(a);
    const int widthForHeight = int(std::lround(double(dh) * q));
    const int heightForWidth = int(std::lround(double(dw) / q));
    // Allows a length that is no longer than the side, or one that fits the picture and exceeds
    // the side by at most a hundredth. For example, 0..900 by 30..628 at 3:2 in a 900 x 660
    // picture needs a height of 600; that is 2 more than 598, so the rows become 29..629.
    const auto holds = [](int n, int side, int limit) { return n <= side || (n <= limit && 100 * (n - side) <= side); };
    if (r->x1 <= 0 && r->x2 >= w && holds(heightForWidth, dh, h))
        Shorten(&r->y1, &r->y2, heightForWidth, h);
    else if (r->y1 <= 0 && r->y2 >= h && holds(widthForHeight, dw, w))
        Shorten(&r->x1, &r->x2, widthForHeight, w);
    else if (widthForHeight < dw)
        Shorten(&r->x1, &r->x2, widthForHeight, w);
    else if (heightForWidth < dh)
        Shorten(&r->y1, &r->y2, heightForWidth, h);
    // The far edge moves by the same amount before the near one is zeroed, so the length survives:
    // -2..11 becomes 0..13. The clamps at the end matter only for a rectangle longer than the
    // picture.
    if (r->x1 < 0)
        r->x2 -= r->x1, r->x1 = 0;
    if (r->x2 > w)
        r->x1 -= r->x2 - w, r->x2 = w;
    if (r->y1 < 0)
        r->y2 -= r->y1, r->y1 = 0;
    if (r->y2 > h)
        r->y1 -= r->y2 - h, r->y2 = h;
    r->x1 = std::clamp(r->x1, 0, w), r->x2 = std::clamp(r->x2, 0, w);
    r->y1 = std::clamp(r->y1, 0, h), r->y2 = std::clamp(r->y2, 0, h);
}

// A relative edge on a side of n pixels: the nearest pixel boundary (a
// frame drawn on a smaller view lies between two; cutting toward zero
// would move every right and bottom edge inward).
int Edge(float f, int n) { return Round(f * float(n)); }

} // namespace

// Predicts the relative crop edges a view of this layout yields: those of `set` when given,
// otherwise the largest centred frame of ratio `a`, otherwise the whole picture. `set` takes
// precedence over `a`. The edges are snapped to view pixels, so on a large picture they are
// coarser than its own pixels. When `used` comes back false, the result is a default SRel.
SRel CropWindowRel(const SCropView &view, int w, int h, float a, const SRel *set, bool *used)
{
    *used = false;
    const int b = view.border, W = view.labelW - 2 * b, H = view.labelH - 2 * b;
    if (W < 1 || H < 1 || w < 1 || h < 1)
        return SRel();
    // The picture shown letterboxed into the view, in whole view pixels.
    const int iw = view.imageW > 0 ? view.imageW : w, ih = view.imageH > 0 ? view.imageH : h;
    int left = 0, top = 0, right = W, bottom = H;
    // Tries the full height first. A 620 x 420 label with border 10 leaves 600 x 400; a 900 x 660
    // picture is then 545 wide there, so left is 27 and right is 572.
    const int fittedW = int(float(H) * iw / ih);
    if (W < fittedW) {
        const int fittedH = int(float(ih) * W / iw);
        top = (H - fittedH) / 2, bottom = top + fittedH;
    } else {
        left = (W - fittedW) / 2, right = left + fittedW;
    }
    left = std::max(left, 0), top = std::max(top, 0);
    right = std::clamp(right, 0, W), bottom = std::clamp(bottom, 0, H);
    // The picture's rectangle in the label, then the frame (its last pixels).
    auto place = [&](float f, int n) { return std::clamp(b + Round(f * float(n - 2 * b)), b, n - b); };
    const int L = place(float(left) / float(W), view.labelW), R = place(float(right) / float(W), view.labelW);
    const int T = place(float(top) / float(H), view.labelH), B = place(float(bottom) / float(H), view.labelH);
    // The frame's edges name its first and last pixel, so fW is a distance, one less than the
    // number of pixels. In the example above L = 37 and R = 582, so fR = 581 and fW = 544.
    const int fL = L, fT = T, fR = R - 1, fB = B - 1, fW = fR - fL, fH = fB - fT;
    if (fW < 1 || fH < 1)
        return SRel();
    int sL = fL, sT = fT, sR = fR, sB = fB;
    if (set != nullptr) {
        sL = std::clamp(fL + Round(set->left * float(fW)), fL, fR);
        sR = std::clamp(fL + Round(set->right * float(fW)), fL, fR);
        sT = std::clamp(fT + Round(set->top * float(fH)), fT, fB);
        sB = std::clamp(fT + Round(set->bottom * float(fH)), fT, fB);
    } else if (a > 0.0f) {
        // The side that is too long for the ratio is shortened and the rest split evenly. At ratio
        // 1 a frame of 544 x 399 gets sw = 399 and dx = 72.5, so it runs from 110 to 509 when fL
        // is 37.
        float sw = float(fW), sh = float(fH);
        if (float(fW) / float(fH) >= a)
            sw = float(fH) * a;
        else
            sh = float(fW) / a;
        const float dx = std::max((float(fW) - sw) * 0.5f, 0.0f), dy = std::max((float(fH) - sh) * 0.5f, 0.0f);
        sL = std::clamp(Round(float(fL) + dx), fL, fR), sR = std::clamp(Round(float(fL) + sw + dx), fL, fR);
        sT = std::clamp(Round(float(fT) + dy), fT, fB), sB = std::clamp(Round(float(fT) + sh + dy), fT, fB);
    }
    *used = !(sL == fL && sT == fT && sR == fR && sB == fB);
    if (!*used)
        return SRel();
    auto rel = [](int v, int n) { return std::clamp(float(std::max(v, 0)) / float(n), 0.0f, 1.0f); };
    return SRel{rel(sL - fL, fW), rel(sT - fT, fH), rel(sR - fL, fW), rel(sB - fT, fH)};
}

// Turns relative edges into pixels, fits the ratio, then widens each side that is below 500
// pixels.
SRect SeriesCropRect(const SRel &rel, float a, int w, int h)
{
    SRect r{Edge(rel.left, w), Edge(rel.top, h), Edge(rel.right, w), Edge(rel.bottom, h)};
    Fit(&r, a, w, h);
    // Fit returns early without a ratio, so the edges still need their limits here.
    r.x1 = std::max(r.x1, 0), r.x2 = std::min(r.x2, w), r.y1 = std::max(r.y1, 0), r.y2 = std::min(r.y2, h);
    // Grows one pixel at both ends until 500 is reached or the whole side is taken: 100..597
    // becomes 99..598, then 98..599, which is 501. At a border only the other end moves. The ratio
    // is not restored afterwards, and `grown` records that this happened.
    while (r.x2 - r.x1 < 500 && !(r.x1 == 0 && r.x2 == w))
        r.x1 = std::max(r.x1 - 1, 0), r.x2 = std::min(r.x2 + 1, w), r.grown = true;
    while (r.y2 - r.y1 < 500 && !(r.y1 == 0 && r.y2 == h))
        r.y1 = std::max(r.y1 - 1, 0), r.y2 = std::min(r.y2 + 1, h), r.grown = true;
    return r;
}

// Like SeriesCropRect but without the minimum side. The start is held to a real pixel and the
// exclusive end to at least 1, which needs w and h of at least 1.
SRect ResultCropRect(const SRel &rel, float a, int w, int h)
{
    SRect r{std::clamp(Edge(rel.left, w), 0, w - 1), std::clamp(Edge(rel.top, h), 0, h - 1),
            std::clamp(Edge(rel.right, w), 1, w), std::clamp(Edge(rel.bottom, h), 1, h)};
    Fit(&r, a, w, h);
    return r;
}

} // namespace SequenceReferences

// ---- the painted mask ------------------------------------------------------

namespace SequenceReferences {

namespace {

// The stamp is a fixed square whose centre has 512 pixels before it and 511 after it.
constexpr int kStamp = 1024, kCentre = 512;

int RoundHalfAway(float v) { return int(v < 0.0f ? v - 0.5f : v + 0.5f); }

// A mean in fixed point; shifting the sum first keeps the product within an int. The cuts lose a
// little: nine values of 65535 (q = 4) give 2303 * 7281 >> 8 = 65500, so even a flat area darkens
// with each pass.
unsigned short BoxNorm(int sum, int q) { return (unsigned short)(((sum >> 8) * (65536 / (2 * q + 1))) >> 8); }

// One box pass of radius q over a w x h map of n values a pixel, in place:
// rows, then columns of the rows' rounded results, indices clamped.
void BoxPass(unsigned short *map, int w, int h, int n, int q)
{
    // The row results need their own buffer; written into the map, they would feed the sums of
    // their right-hand neighbours.
    std::vector<unsigned short> rows(std::size_t(w) * h * n);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < n; ++c) {
                int sum = 0;
                for (int i = x - q; i <= x + q; ++i)
                    sum += map[(std::size_t(y) * w + std::clamp(i, 0, w - 1)) * n + c];
                rows[(std::size_t(y) * w + x) * n + c] = BoxNorm(sum, q);
            }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < n; ++c) {
                int sum = 0;
                for (int i = y - q; i <= y + q; ++i)
                    sum += rows[(std::size_t(std::clamp(i, 0, h - 1)) * w + x) * n + c];
                map[(std::size_t(y) * w + x) * n + c] = BoxNorm(sum, q);
            }
}

// The edge strengths of the brush's picture window (see BrushStamp).
std::vector<unsigned short> EdgeMap(const unsigned short *picture, int pw, int ph, int x, int y, int r, int rEdge)
{
    // The window is centred on the brush; where it reaches past the picture, the border pixels are
    // repeated.
    std::vector<unsigned short> window(std::size_t(kStamp) * kStamp * 3);
    for (int i = 0; i < kStamp; ++i)
        for (int j = 0; j < kStamp; ++j) {
            const unsigned short *p =
                picture +
                (std::size_t(std::clamp(y - kCentre + i, 0, ph - 1)) * pw + std::clamp(x - kCentre + j, 0, pw - 1)) * 3;
            std::copy(p, p + 3, &window[(std::size_t(i) * kStamp + j) * 3]);
        }
    // Only a band of rows around the centre is smoothed, and as a map of its own, so it does not
    // mix with the rows outside. With r = 100, v is 414 and rows 414 to 609 are smoothed; with r
    // up to 2 the band is empty.
    const int v = std::min(kCentre, 514 - r);
    if (kStamp - 2 * v > 0)
        BoxPass(&window[std::size_t(v) * kStamp * 3], kStamp, kStamp - 2 * v, 3, 4);
    // Pixels outside the disc keep the highest strength, which stops the fill at any threshold of
    // 65535 or less.
    std::vector<unsigned short> edges(std::size_t(kStamp) * kStamp, 65535);
    static const int kNear[12][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1},  {1, -1},
                                     {1, 0},   {1, 1},  {-2, 0}, {2, 0},  {0, -2}, {0, 2}};
    for (int i = 0; i < kStamp; ++i) {
        const int m = std::abs(i - kCentre);
        if (m > rEdge)
            continue;
        const int o = int(std::sqrt(float(rEdge * rEdge - m * m)));
        for (int j = kCentre - o; j < kCentre + o; ++j) {
            const unsigned short *p = &window[(std::size_t(i) * kStamp + j) * 3];
            // The strength is the largest difference in any one channel to the eight neighbours
            // and to the four pixels two steps away.
            int most = 0;
            for (const auto &d : kNear) {
                const int ii = std::clamp(i + d[0], 0, kStamp - 1), jj = std::clamp(j + d[1], 0, kStamp - 1);
                const unsigned short *q = &window[(std::size_t(ii) * kStamp + jj) * 3];
                for (int c = 0; c < 3; ++c)
                    most = std::max(most, std::abs(int(p[c]) - int(q[c])));
            }
            edges[std::size_t(i) * kStamp + j] = (unsigned short)most;
        }
    }
    return edges;
}

} // namespace

// Scales the largest brush with the square root of the picture's area, up to 1024 at 24 million
// pixels. A 3000 x 2000 picture gives f = 0.5 and a largest size of 512, so rel = 0.5 gives 2 +
// 510 * 0.5 = 257.
int BrushSizePixels(int w, int h, float rel)
{
    const float f = std::clamp(std::sqrt(float(w) * float(h) / 24000000.0f), 0.0f, 1.0f);
    const int most = std::clamp(RoundHalfAway(f * 1024.0f), 2, 1024);
    return std::clamp(RoundHalfAway(2.0f + float(most - 2) * std::clamp(rel, 0.0f, 1.0f)), 2, most);
}

// Builds the 1024 x 1024 weights of one dab at picture position (x, y). A fill from the centre
// spreads through pixels below the edge threshold, so an area behind an edge stays empty unless a
// way leads round it; the blur comes afterwards and can carry some weight across.
std::vector<unsigned short> BrushStamp(int sizePixels, float opacity, float edge, float softness,
                                       const unsigned short *picture, int pw, int ph, int x, int y)
{
    std::vector<unsigned short> stamp(std::size_t(kStamp) * kStamp, 0);
    const float size = std::clamp(float(sizePixels) / 1024.0f, 0.0f, 1.0f);
    const int r = std::max(1, int(size * 510.0f));
    const int R2 = std::max(1, r * r);
    const float e = edge < 0.001f ? 0.0f : std::pow(edge, 0.166f);
    // Without edge detection the threshold lies above any 16-bit strength and the fill covers the
    // whole disc. A higher `edge` lowers it, down to 20 at edge = 1.
    const int T = e < 0.001f ? 65536 : int((1.0f - e) * 16384.0f + (1.0f - 0.99f * e) * 2048.0f);
    const std::vector<unsigned short> edges = EdgeMap(picture, pw, ph, x, y, r, std::max(1, int(size * 509.0f)));
    const float full = opacity * 65535.0f;
    // Which pixels the fill reaches does not hang on the order it visits
    // them in: a plain search from the centre.
    std::vector<char> reached(stamp.size(), 0);
    std::vector<int> todo{kCentre * kStamp + kCentre};
    reached[todo.front()] = 1;
    while (!todo.empty()) {
        const int p = todo.back();
        todo.pop_back();
        const int i = p / kStamp, j = p % kStamp;
        const int d = (i - kCentre) * (i - kCentre) + (j - kCentre) * (j - kCentre);
        // The weight falls linearly with the squared distance: `full` at the centre, half of it at
        // d = R2 / 2 and 0 on the rim.
        stamp[p] = (unsigned short)(d == 0 ? int(full) : int(float(R2 - d) * (full / float(R2))));
        const int next[4][2] = {{i - 1, j}, {i, j - 1}, {i, j + 1}, {i + 1, j}};
        for (const auto &n : next) {
            if (n[0] < 0 || n[1] < 0 || n[0] >= kStamp || n[1] >= kStamp)
                continue;
            const int q = n[0] * kStamp + n[1];
            const int dq = (n[0] - kCentre) * (n[0] - kCentre) + (n[1] - kCentre) * (n[1] - kCentre);
            if (reached[q] || dq > R2 || edges[q] >= T)
                continue;
            // Marked when queued, not when visited, so no pixel enters the list twice.
            reached[q] = 1;
            todo.push_back(q);
        }
    }
    // The blur radius is split over two passes when it is at least 2: r = 255 with softness 1
    // gives k = 25 and radii 13 and 12. A k of 0 leaves the stamp unblurred.
    const int k = int(std::pow(softness, 1.5f) * float(r) * 0.1f);
    const int passes = k >= 2 ? 2 : 1;
    for (int left = k, part = (k + passes - 1) / passes; left > 0; left -= part)
        BoxPass(stamp.data(), kStamp, kStamp, 1, std::min({left, part, kStamp - 1}));
    return stamp;
}

// Maps a point of the canvas to a picture pixel, given where the picture is painted inside the
// contents. Contents 800 wide, painted from 100 over a width of 600, picture 1200 wide: x = 400
// gives (399.5 - 100) / 600 * 1200 = 599. Points beside the painting land on the nearest border
// pixel. The contents and the painting must not have zero width or height.
QPoint CanvasToPicture(const QPoint &p, const QRect &contents, const QRect &painting, const QSize &picture)
{
    const float rx = std::clamp(float(p.x()) / float(contents.width()), 0.0f, 1.0f);
    const float ry = std::clamp(float(p.y()) / float(contents.height()), 0.0f, 1.0f);
    const double x = (double(rx) * (contents.width() - 1) - painting.left()) / painting.width();
    const double y = (double(ry) * (contents.height() - 1) - painting.top()) / painting.height();
    const auto round = [](double v) { return int(v < 0.0 ? v - 0.5 : v + 0.5); };
    return QPoint(std::clamp(round(x * picture.width()), 0, picture.width() - 1),
                  std::clamp(round(y * picture.height()), 0, picture.height() - 1));
}

// Paints one stroke into the mask. A stroke that starts outside `clamp` paints nothing, while
// later points that leave it are held to its border.
void PaintStroke(unsigned short *mask, int w, int h, const unsigned short *picture, const std::vector<QPoint> &canvas,
                 const QRect &contents, const QRect &painting, const QRect &clamp, int sizePixels, float opacity,
                 float edge, float softness)
{
    if (mask == nullptr || picture == nullptr || w < 1 || h < 1 || canvas.empty() || !clamp.contains(canvas.front()))
        return;
    const int spacing = std::clamp(sizePixels / 4, 1, 5);
    bool first = true;
    QPoint last;
    for (const QPoint &c : canvas) {
        const QPoint held(std::clamp(c.x(), clamp.left(), clamp.right()),
                          std::clamp(c.y(), clamp.top(), clamp.bottom()));
        const QPoint at = CanvasToPicture(held, contents, painting, QSize(w, h));
        const int dx = at.x() - last.x(), dy = at.y() - last.y();
        // The distance is measured from the last dab, not the last point, so short moves add up
        // until one is painted. Long moves are not filled in with dabs between.
        if (!first && dx * dx + dy * dy < spacing * spacing)
            continue;
        first = false;
        last = at;
        // Built anew for each dab, because the edges depend on the picture around its position.
        const std::vector<unsigned short> stamp =
            BrushStamp(sizePixels, opacity, edge, softness, picture, w, h, at.x(), at.y());
        for (int pass = 0; pass < 2; ++pass)
            for (int i = 0; i < kStamp; ++i) {
                const int my = at.y() - kCentre + i;
                if (my < 0 || my >= h)
                    continue;
                for (int j = 0; j < kStamp; ++j) {
                    const int mx = at.x() - kCentre + j;
                    if (mx < 0 || mx >= w)
                        continue;
                    unsigned short &m = mask[std::size_t(my) * w + mx];
                    const int o = stamp[std::size_t(i) * kStamp + j] >> 3;
                    // Moves the mask towards 65535 by o / 16384, at most just under a half. Two
                    // passes at the strongest stamp take 0 to 32763 and then to 49146, so repeated
                    // dabs approach full strength without overshooting.
                    if (m < 65535)
                        m = (unsigned short)(((16384 - o) * int(m) + 65535 * o) >> 14);
                }
            }
    }
}

} // namespace SequenceReferences
