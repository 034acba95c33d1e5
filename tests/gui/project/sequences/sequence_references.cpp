#include "sequence_references.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>

namespace SequenceReferences {

void StencilCopy(unsigned short *rgb, int w, int h, int dx, int dy, int sx, int sy, float R)
{
    if (rgb == nullptr || dx < 0 || dy < 0 || sx < 0 || sy < 0 || dx >= w || dy >= h || sx >= w || sy >= h)
        return;
    const float R2 = R > 0.0f ? R * R : 0.000001f;
    const float q = R > 0.0f ? 1.0f / R2 : 999999.9f;
    const int r = int(R);
    for (int k = -r; k <= r; ++k)
        for (int l = -r; l <= r; ++l) {
            const int tx = dx + l, ty = dy + k, fx = sx + l, fy = sy + k;
            if (tx < 0 || ty < 0 || fx < 0 || fy < 0 || tx >= w || ty >= h || fx >= w || fy >= h)
                continue;
            const float d = float(l * l + k * k);
            if (!(d < R2))
                continue;
            const float e = d * q;
            const int G = int((1.0f - e * e) * 4096.0f);
            unsigned short *t = rgb + (std::size_t(ty) * w + tx) * 3;
            const unsigned short *s = rgb + (std::size_t(fy) * w + fx) * 3;
            for (int c = 0; c < 3; ++c)
                t[c] = (unsigned short)((int(t[c]) * (4096 - G) + int(s[c]) * G) >> 12);
        }
}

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
            if (m == 0)
                continue;
            const float t = float((m * a) >> 14) * inv;
            unsigned short *p = rgb + (std::size_t(y) * w + x) * 3;
            for (int k = 0; k < 3; ++k) {
                const float c = float(p[k]) * inv;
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
        if (it == sections.end())
            break;
        const std::map<QString, QString> &keys = it->second;
        const auto kernel = keys.find(QStringLiteral("Kernel"));
        if (kernels)
            kernels->push_back(kernel == keys.end() ? QString() : kernel->second);
        for (int p = 0; p < 16; ++p) {
            const QString group = QStringLiteral("Parameter_") + QChar(kDigits[p]);
            const auto type = keys.find(group + QStringLiteral("\\eType"));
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
    if (exact != keys.end()) {
        *value = exact->second.toFloat();
        given = true;
    }
    return given;
}

} // namespace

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
                         const int n = size == keys.end() ? 0 : size->second.toInt();
                         for (int slot = 0; slot < n && slot < 256; ++slot) {
                             float v = 0.0f;
                             if (SlotValue(keys, group, slot, &v))
                                 preset.values.push_back({op, param, slot, v});
                         }
                     });
    return preset;
}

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
    if (!(a > 0.0f))
        return;
    const int dw = r->x2 - r->x1, dh = r->y2 - r->y1;
    if (dw <= 0 || dh <= 0)
        return;
    const double q = std::fabs(a - 1.0f) < 0.001f ? 1.0 : double(a);
    const int widthForHeight = int(std::lround(double(dh) * q));
    const int heightForWidth = int(std::lround(double(dw) / q));
    const auto holds = [](int n, int side, int limit) { return n <= side || (n <= limit && 100 * (n - side) <= side); };
    if (r->x1 <= 0 && r->x2 >= w && holds(heightForWidth, dh, h))
        Shorten(&r->y1, &r->y2, heightForWidth, h);
    else if (r->y1 <= 0 && r->y2 >= h && holds(widthForHeight, dw, w))
        Shorten(&r->x1, &r->x2, widthForHeight, w);
    else if (widthForHeight < dw)
        Shorten(&r->x1, &r->x2, widthForHeight, w);
    else if (heightForWidth < dh)
        Shorten(&r->y1, &r->y2, heightForWidth, h);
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

SRel CropWindowRel(const SCropView &view, int w, int h, float a, const SRel *set, bool *used)
{
    *used = false;
    const int b = view.border, W = view.labelW - 2 * b, H = view.labelH - 2 * b;
    if (W < 1 || H < 1 || w < 1 || h < 1)
        return SRel();
    // The picture shown letterboxed into the view, in whole view pixels.
    const int iw = view.imageW > 0 ? view.imageW : w, ih = view.imageH > 0 ? view.imageH : h;
    int left = 0, top = 0, right = W, bottom = H;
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

SRect SeriesCropRect(const SRel &rel, float a, int w, int h)
{
    SRect r{Edge(rel.left, w), Edge(rel.top, h), Edge(rel.right, w), Edge(rel.bottom, h)};
    Fit(&r, a, w, h);
    r.x1 = std::max(r.x1, 0), r.x2 = std::min(r.x2, w), r.y1 = std::max(r.y1, 0), r.y2 = std::min(r.y2, h);
    while (r.x2 - r.x1 < 500 && !(r.x1 == 0 && r.x2 == w))
        r.x1 = std::max(r.x1 - 1, 0), r.x2 = std::min(r.x2 + 1, w), r.grown = true;
    while (r.y2 - r.y1 < 500 && !(r.y1 == 0 && r.y2 == h))
        r.y1 = std::max(r.y1 - 1, 0), r.y2 = std::min(r.y2 + 1, h), r.grown = true;
    return r;
}

SRect ResultCropRect(const SRel &rel, float a, int w, int h)
{
    SRect r{std::clamp(Edge(rel.left, w), 0, w - 1), std::clamp(Edge(rel.top, h), 0, h - 1),
            std::clamp(Edge(rel.right, w), 1, w), std::clamp(Edge(rel.bottom, h), 1, h)};
    Fit(&r, a, w, h);
    return r;
}

} // namespace SequenceReferences
