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
