/*
 * Holds retouching as a list of boxes of signed differences, three per pixel, placed in full-size
 * picture coordinates, and adds them to a 16-bit three-channel buffer of that size or smaller. The
 * picture size has to be set before boxes are added, since each box is cut to it and setting
 * another size drops them all. Crop and Turn move the boxes along with the picture, so that Apply
 * still hits the same spots afterwards. Write and Read carry the list through QSettings as
 * compressed values, and Read passes what it finds through the same checks in Add.
 */
#include "postprocessing/cretouchlayer.h"

#include <QByteArray>
#include <QSettings>
#include <QVariant>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// Nearest full-size coordinate of a result pixel: the centre of result pixel
// p of n covers full-size pixel ((2p + 1) * N) / (2n); at equal sizes p.
inline int FullCoordinate(int p, int n, int N)
{
    // With n = 4 and N = 10 the result pixels 0 to 3 take the full-size coordinates 1, 3, 6 and 8.
    // The product is formed in 64 bits because it can exceed an int.
    const long long v = ((2LL * p + 1) * N) / (2LL * n);
    return int(std::min<long long>(v, N - 1));
}

// The first result pixel whose full-size coordinate can reach c.
inline int FirstResultPixel(int c, int n, int N) { return std::max(0, int((long long)c * n / N) - 1); }

// Writes each value as four bytes, lowest first, so the stored data does not depend on the
// machine's byte order. qCompress puts the unpacked size in front, which Unpack reads.
QByteArray Pack(const std::vector<int32_t> &values)
{
    QByteArray raw;
    raw.resize(qsizetype(values.size() * 4));
    char *p = raw.data();
    for (const int32_t v : values) {
        const uint32_t u = uint32_t(v);
        *p++ = char(u & 0xff);
        *p++ = char((u >> 8) & 0xff);
        *p++ = char((u >> 16) & 0xff);
        *p++ = char((u >> 24) & 0xff);
    }
    return qCompress(raw);
}

// The values of a box of n values, or false. The size the packed data
// states comes first and is checked against n before anything is
// allocated, so a damaged file cannot ask for more.
bool Unpack(const QByteArray &packed, std::size_t n, std::vector<int32_t> &values)
{
    if (packed.size() < 4)
        return false;
    const unsigned char *h = reinterpret_cast<const unsigned char *>(packed.constData());
    // qCompress stores this size highest byte first, unlike the values themselves. A box of 2 x 3
    // pixels has n = 18 and must state 72.
    const uint64_t stated = (uint64_t(h[0]) << 24) | (uint64_t(h[1]) << 16) | (uint64_t(h[2]) << 8) | uint64_t(h[3]);
    if (stated != uint64_t(n) * 4u)
        return false;
    const QByteArray raw = qUncompress(packed);
    // The stated size is only a claim; the length that really came out is checked before the loop
    // reads from it.
    if (uint64_t(raw.size()) != uint64_t(n) * 4u)
        return false;
    values.resize(n);
    const unsigned char *p = reinterpret_cast<const unsigned char *>(raw.constData());
    for (std::size_t i = 0; i < n; ++i, p += 4)
        values[i] = int32_t(uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24));
    return true;
}

// The box cut to [x1, x2) x [y1, y2) of its picture; false when nothing is left.
bool CutBox(CRetouchLayer::SBox &b, int x1, int y1, int x2, int y2)
{
    const int nx0 = std::max(b.x, x1), ny0 = std::max(b.y, y1);
    const int nx1 = std::min(b.x + b.w, x2), ny1 = std::min(b.y + b.h, y2);
    if (nx0 >= nx1 || ny0 >= ny1)
        return false;
    // A box already inside keeps its values without a copy.
    if (nx0 == b.x && ny0 == b.y && nx1 == b.x + b.w && ny1 == b.y + b.h)
        return true;
    const int nw = nx1 - nx0, nh = ny1 - ny0;
    std::vector<int32_t> cut(std::size_t(nw) * std::size_t(nh) * 3);
    // Rows are copied while b still has its old origin, as the offsets are taken from it. A box at
    // x = -2 with w = 5, cut at 0, keeps 3 columns starting from its column 2.
    for (int y = 0; y < nh; ++y)
        std::memcpy(&cut[std::size_t(y) * std::size_t(nw) * 3], b.at(nx0 - b.x, ny0 - b.y + y),
                    std::size_t(nw) * 3 * sizeof(int32_t));
    b.x = nx0;
    b.y = ny0;
    b.w = nw;
    b.h = nh;
    b.values = std::move(cut);
    return true;
}

} // namespace

void CRetouchLayer::Clear() { m_Boxes.clear(); }

void CRetouchLayer::SetPictureSize(int w, int h)
{
    // Setting the same size again keeps the boxes; a different one clears them, because their
    // coordinates belong to the old picture.
    if (w == m_iWidth && h == m_iHeight)
        return;
    m_iWidth = std::max(0, w);
    m_iHeight = std::max(0, h);
    m_Boxes.clear();
}

// Drops a box silently when its value count does not match its size, the list is full or nothing
// of it lies in the picture. What sticks out is cut off, so stored boxes lie wholly inside, which
// Apply and Turn build on.
void CRetouchLayer::Add(SBox box)
{
    if (box.w <= 0 || box.h <= 0 || box.values.size() != std::size_t(box.w) * std::size_t(box.h) * 3)
        return;
    if (int(m_Boxes.size()) >= kMaxBoxes || !CutBox(box, 0, 0, m_iWidth, m_iHeight))
        return;
    m_Boxes.push_back(std::move(box));
}

void CRetouchLayer::Crop(int x1, int y1, int x2, int y2)
{
    // x2 and y2 are exclusive. An area with nothing left in the picture ends in an empty layer of
    // size 0 x 0, to which no box can be added until a size is set.
    x1 = std::max(0, x1);
    y1 = std::max(0, y1);
    x2 = std::min(m_iWidth, x2);
    y2 = std::min(m_iHeight, y2);
    if (x2 <= x1 || y2 <= y1) {
        m_Boxes.clear();
        m_iWidth = m_iHeight = 0;
        return;
    }
    std::vector<SBox> kept;
    for (SBox &b : m_Boxes)
        if (CutBox(b, x1, y1, x2, y2)) {
            // Moved only after the cut, which works in the old picture's coordinates. With x1 = 60
            // and x2 = 100, a box at x = 50 with w = 20 is cut to 60..70 and ends at x = 0 with w
            // = 10.
            b.x -= x1;
            b.y -= y1;
            kept.push_back(std::move(b));
        }
    m_Boxes = std::move(kept);
    m_iWidth = x2 - x1;
    m_iHeight = y2 - y1;
}

void CRetouchLayer::Turn(ETurn kind)
{
    // The old size is used for all boxes; the members are swapped only after the loop.
    const int W = m_iWidth, H = m_iHeight;
    const bool rotate = kind == eRight || kind == eLeft;
    for (SBox &b : m_Boxes) {
        SBox t;
        t.w = rotate ? b.h : b.w;
        t.h = rotate ? b.w : b.h;
        switch (kind) {
        case eRight:
            // In a picture 60 high, a box at x = 10, y = 5 with w = 20, h = 8 goes to x = 60 - 5 -
            // 8 = 47, y = 10 and becomes 8 wide and 20 high.
            t.x = H - b.y - b.h;
            t.y = b.x;
            break;
        case eLeft:
            t.x = b.y;
            t.y = W - b.x - b.w;
            break;
        case eFlip:
            t.x = b.x;
            t.y = H - b.y - b.h;
            break;
        case eMirror:
            t.x = W - b.x - b.w;
            t.y = b.y;
            break;
        }
        t.values.resize(b.values.size());
        for (int ly = 0; ly < t.h; ++ly)
            for (int lx = 0; lx < t.w; ++lx) {
                // Runs over the target pixels and looks up the source of each. For a right turn
                // the target's top left comes from the source's bottom left. These cases must
                // agree with the positions chosen above.
                int sx = lx, sy = ly;
                switch (kind) {
                case eRight: sx = ly, sy = b.h - 1 - lx; break;
                case eLeft: sx = b.w - 1 - ly, sy = lx; break;
                case eFlip: sy = b.h - 1 - ly; break;
                case eMirror: sx = b.w - 1 - lx; break;
                }
                std::copy_n(b.at(sx, sy), 3, &t.values[(std::size_t(ly) * std::size_t(t.w) + lx) * 3]);
            }
        b = std::move(t);
    }
    if (rotate)
        std::swap(m_iWidth, m_iHeight);
}

void CRetouchLayer::RotateRight() { Turn(eRight); }
void CRetouchLayer::RotateLeft() { Turn(eLeft); }
void CRetouchLayer::Flip() { Turn(eFlip); }
void CRetouchLayer::Mirror() { Turn(eMirror); }

void CRetouchLayer::Apply(unsigned short *buffer, int w, int h, int fullW, int fullH) const
{
    // The layer acts only on the picture size it was made for; a mismatch leaves the buffer
    // untouched. The buffer may be smaller than the picture but not larger.
    if (buffer == nullptr || m_Boxes.empty() || w < 1 || h < 1 || fullW != m_iWidth || fullH != m_iHeight ||
        w > fullW || h > fullH)
        return;
    for (const SBox &b : m_Boxes) {
        // The start may lie before the box, hence the skip; coordinates never decrease with py, so
        // the first one past the box ends the loop. In a reduced result a narrow box can fall
        // between the samples: columns 4 and 5 are not hit by 1, 3, 6, 8.
        for (int py = FirstResultPixel(b.y, h, fullH); py < h; ++py) {
            const int Y = FullCoordinate(py, h, fullH);
            if (Y < b.y)
                continue;
            if (Y >= b.y + b.h)
                break;
            unsigned short *row = buffer + std::size_t(py) * std::size_t(w) * 3;
            for (int px = FirstResultPixel(b.x, w, fullW); px < w; ++px) {
                const int X = FullCoordinate(px, w, fullW);
                if (X < b.x)
                    continue;
                if (X >= b.x + b.w)
                    break;
                const int32_t *d = b.at(X - b.x, Y - b.y);
                unsigned short *p = row + std::size_t(px) * 3;
                // Summed in 64 bits, as a large difference could overflow an int. Overlapping
                // boxes add up in list order, and the clamp after each makes that order count:
                // 65000 + 1000 - 1000 ends at 64535.
                for (int c = 0; c < 3; ++c)
                    p[c] = (unsigned short)std::clamp<int64_t>(int64_t(p[c]) + d[c], 0, 65535);
            }
        }
    }
}

void CRetouchLayer::Write(QSettings &s, const QString &group) const
{
    // Without this, a shorter list would leave the higher numbered boxes of an earlier one behind.
    RemoveFrom(s, group);
    if (m_Boxes.empty())
        return;
    s.setValue(group + QStringLiteral("Boxes"), int(m_Boxes.size()));
    for (std::size_t i = 0; i < m_Boxes.size(); ++i) {
        const SBox &b = m_Boxes[i];
        const QString g = group + QStringLiteral("Box%1/").arg(i);
        s.setValue(g + QStringLiteral("X"), b.x);
        s.setValue(g + QStringLiteral("Y"), b.y);
        s.setValue(g + QStringLiteral("Width"), b.w);
        s.setValue(g + QStringLiteral("Height"), b.h);
        s.setValue(g + QStringLiteral("Values"), Pack(b.values));
    }
}

void CRetouchLayer::RemoveFrom(QSettings &s, const QString &group) const
{
    // Removing the bare group name takes everything beneath it. The group must not be empty, as
    // QSettings::remove then clears the whole current group.
    QString g = group;
    if (g.endsWith(QLatin1Char('/')))
        g.chop(1);
    s.remove(g);
}

CRetouchLayer CRetouchLayer::Read(const QSettings &s, const QString &group, int w, int h)
{
    CRetouchLayer layer;
    layer.SetPictureSize(w, h);
    if (w < 1 || h < 1 || !s.contains(group + QStringLiteral("Boxes")))
        return layer;
    bool ok = false;
    // Limits the loop whatever number the settings hold.
    const int count = std::clamp(s.value(group + QStringLiteral("Boxes")).toInt(&ok), 0, kMaxBoxes);
    if (!ok)
        return layer;
    for (int i = 0; i < count; ++i) {
        const QString g = group + QStringLiteral("Box%1/").arg(i);
        bool okX = false, okY = false, okW = false, okH = false;
        SBox b;
        b.x = s.value(g + QStringLiteral("X")).toInt(&okX);
        b.y = s.value(g + QStringLiteral("Y")).toInt(&okY);
        b.w = s.value(g + QStringLiteral("Width")).toInt(&okW);
        b.h = s.value(g + QStringLiteral("Height")).toInt(&okH);
        // A box larger than the picture, or lying wholly outside it, is no
        // box of this picture.
        if (!(okX && okY && okW && okH) || b.w < 1 || b.h < 1 || b.w > w || b.h > h || b.x <= -b.w || b.y <= -b.h ||
            b.x >= w || b.y >= h)
            continue;
        if (!Unpack(s.value(g + QStringLiteral("Values")).toByteArray(), std::size_t(b.w) * std::size_t(b.h) * 3,
                    b.values))
            continue;
        layer.Add(std::move(b));
    }
    return layer;
}

// Compares the boxes in list order, so the same boxes in another order count as different.
bool CRetouchLayer::operator==(const CRetouchLayer &o) const
{
    if (m_iWidth != o.m_iWidth || m_iHeight != o.m_iHeight || m_Boxes.size() != o.m_Boxes.size())
        return false;
    for (std::size_t i = 0; i < m_Boxes.size(); ++i) {
        const SBox &a = m_Boxes[i], &b = o.m_Boxes[i];
        if (a.x != b.x || a.y != b.y || a.w != b.w || a.h != b.h || a.values != b.values)
            return false;
    }
    return true;
}
