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

// ---- the painted mask ------------------------------------------------------

namespace SequenceReferences {

namespace {

constexpr int kStamp = 1024, kCentre = 512;

int RoundHalfAway(float v) { return int(v < 0.0f ? v - 0.5f : v + 0.5f); }

unsigned short BoxNorm(int sum, int q) { return (unsigned short)(((sum >> 8) * (65536 / (2 * q + 1))) >> 8); }

// One box pass of radius q over a w x h map of n values a pixel, in place:
// rows, then columns of the rows' rounded results, indices clamped.
void BoxPass(unsigned short *map, int w, int h, int n, int q)
{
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
    std::vector<unsigned short> window(std::size_t(kStamp) * kStamp * 3);
    for (int i = 0; i < kStamp; ++i)
        for (int j = 0; j < kStamp; ++j) {
            const unsigned short *p =
                picture +
                (std::size_t(std::clamp(y - kCentre + i, 0, ph - 1)) * pw + std::clamp(x - kCentre + j, 0, pw - 1)) * 3;
            std::copy(p, p + 3, &window[(std::size_t(i) * kStamp + j) * 3]);
        }
    const int v = std::min(kCentre, 514 - r);
    if (kStamp - 2 * v > 0)
        BoxPass(&window[std::size_t(v) * kStamp * 3], kStamp, kStamp - 2 * v, 3, 4);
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

int BrushSizePixels(int w, int h, float rel)
{
    const float f = std::clamp(std::sqrt(float(w) * float(h) / 24000000.0f), 0.0f, 1.0f);
    const int most = std::clamp(RoundHalfAway(f * 1024.0f), 2, 1024);
    return std::clamp(RoundHalfAway(2.0f + float(most - 2) * std::clamp(rel, 0.0f, 1.0f)), 2, most);
}

std::vector<unsigned short> BrushStamp(int sizePixels, float opacity, float edge, float softness,
                                       const unsigned short *picture, int pw, int ph, int x, int y)
{
    std::vector<unsigned short> stamp(std::size_t(kStamp) * kStamp, 0);
    const float size = std::clamp(float(sizePixels) / 1024.0f, 0.0f, 1.0f);
    const int r = std::max(1, int(size * 510.0f));
    const int R2 = std::max(1, r * r);
    const float e = edge < 0.001f ? 0.0f : std::pow(edge, 0.166f);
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
        stamp[p] = (unsigned short)(d == 0 ? int(full) : int(float(R2 - d) * (full / float(R2))));
        const int next[4][2] = {{i - 1, j}, {i, j - 1}, {i, j + 1}, {i + 1, j}};
        for (const auto &n : next) {
            if (n[0] < 0 || n[1] < 0 || n[0] >= kStamp || n[1] >= kStamp)
                continue;
            const int q = n[0] * kStamp + n[1];
            const int dq = (n[0] - kCentre) * (n[0] - kCentre) + (n[1] - kCentre) * (n[1] - kCentre);
            if (reached[q] || dq > R2 || edges[q] >= T)
                continue;
            reached[q] = 1;
            todo.push_back(q);
        }
    }
    const int k = int(std::pow(softness, 1.5f) * float(r) * 0.1f);
    const int passes = k >= 2 ? 2 : 1;
    for (int left = k, part = (k + passes - 1) / passes; left > 0; left -= part)
        BoxPass(stamp.data(), kStamp, kStamp, 1, std::min({left, part, kStamp - 1}));
    return stamp;
}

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
        if (!first && dx * dx + dy * dy < spacing * spacing)
            continue;
        first = false;
        last = at;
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
                    if (m < 65535)
                        m = (unsigned short)(((16384 - o) * int(m) + 65535 * o) >> 14);
                }
            }
    }
}

} // namespace SequenceReferences
