#include "sequence_references.h"

#include <QFile>
#include <QStringList>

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

std::vector<float> PresetPositions(const QString &path)
{
    std::vector<float> positions;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return positions;
    // section -> key -> value, as the lines give them.
    std::map<QString, std::map<QString, QString>> sections;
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
            sections[section][line.left(eq).trimmed()] = line.mid(eq + 1).trimmed();
    }
    static const char kDigits[] = "0123456789abcdef";
    for (int op = 0;; ++op) {
        const auto it = sections.find(QString::asprintf("Operator_%06d", op));
        if (it == sections.end())
            break;
        const std::map<QString, QString> &keys = it->second;
        const auto value = [&](const QString &key, QString *out) {
            const auto k = keys.find(key);
            if (k == keys.end())
                return false;
            *out = k->second;
            return true;
        };
        for (int p = 0; p < 16; ++p) {
            const QString group = QStringLiteral("Parameter_") + QChar(kDigits[p]);
            QString type;
            if (!value(group + QStringLiteral("\\eType"), &type))
                break;
            if (type.toInt() != 1)
                continue;
            for (int i = 1; i <= 2; ++i) {
                const QString entry = group + QStringLiteral("\\pfValues\\%1\\").arg(i);
                QString text;
                float v = 0.0f;
                if (value(entry + QStringLiteral("uiValue"), &text))
                    v = float(text.toUInt()) * 0.001f;
                if (value(entry + QStringLiteral("fValue"), &text))
                    v = text.toFloat();
                positions.push_back(v);
            }
        }
    }
    return positions;
}

} // namespace SequenceReferences
