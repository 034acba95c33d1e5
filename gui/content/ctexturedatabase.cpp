/*
 * Converts a list of slot and texture pairs to one byte block and back. Encode and Decode share
 * the word helpers and the layout constants, so a layout change must touch both. Decode walks the
 * block with a single offset and gathers entries in a local list, which reaches the caller only
 * after the last check has passed.
 */
#include "ctexturedatabase.h"

#include "MP_calc.h"
#include "cusertexturetile.h"

#include <QSet>

#include <cstring>

namespace {

constexpr char kMagic[4] = {'M', 'P', 'T', 'D'};
constexpr quint32 kVersion = 1;
constexpr int kHeaderBytes = 12;
constexpr int kEntryHeadBytes = 8;

// Shifts fix the byte order whatever the host's: slot 800 (0x320) is stored as 20 03 00 00.
void PutWord(QByteArray &out, quint32 v)
{
    const char b[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char((v >> 24) & 0xff)};
    out.append(b, 4);
}

// The caller must make sure that four bytes exist at the offset. Reading through unsigned char
// keeps bytes from 0x80 up from being sign-extended.
quint32 GetWord(const QByteArray &in, qsizetype at)
{
    const auto *p = reinterpret_cast<const unsigned char *>(in.constData() + at);
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

qint64 MaxTextureBytes()
{
    return qint64(MP_textureEncodedSize(CUserTextureTile::kMaxSide, CUserTextureTile::kMaxSide, 6));
}

} // namespace

// Entries are written in list order and unchecked; Decode accepts the result only if the slots are
// distinct and in range and each texture passes IsSoundTexture.
QByteArray CTextureDatabase::Encode(const QList<SEntry> &entries)
{
    QByteArray out;
    out.append(kMagic, 4);
    PutWord(out, kVersion);
    PutWord(out, quint32(entries.size()));
    for (const SEntry &e : entries) {
        PutWord(out, quint32(e.slot));
        PutWord(out, quint32(e.texture.size()));
        out.append(e.texture);
    }
    return out;
}

// The size test comes first, so oversized data never reaches the decoder; the null last argument
// means no pixels are requested.
bool CTextureDatabase::IsSoundTexture(const QByteArray &texture)
{
    int w = 0, h = 0, item = 0;
    return qint64(texture.size()) <= MaxTextureBytes() &&
           MP_textureDecode(texture.constData(), std::size_t(texture.size()), CUserTextureTile::kMaxSide, &w, &h, &item,
                            nullptr) == 0;
}

qint64 CTextureDatabase::MaxFileSize()
{
    return kHeaderBytes + qint64(kMaxEntries) * (kEntryHeadBytes + MaxTextureBytes());
}

CTextureDatabase::EResult CTextureDatabase::Decode(const QByteArray &data, QList<SEntry> *entries)
{
    entries->clear();
    // Under four bytes counts as foreign, while a bare magic with nothing behind it counts as
    // damaged.
    if (data.size() < 4 || std::memcmp(data.constData(), kMagic, 4) != 0)
        return eForeign;
    if (data.size() < kHeaderBytes)
        return eDamaged;
    const quint32 version = GetWord(data, 4);
    // Tested before the count, so a newer file is reported as such and not as damaged; version 0
    // falls through to the next test.
    if (version > kVersion)
        return eNewerVersion;
    if (version != kVersion)
        return eDamaged;
    const quint32 count = GetWord(data, 8);
    if (count > quint32(kMaxEntries))
        return eDamaged;
    QList<SEntry> read;
    QSet<int> seen;
    qsizetype at = kHeaderBytes;
    for (quint32 i = 0; i < count; ++i) {
        // The offset never passes the end of the data, so this difference cannot be negative.
        if (data.size() - at < kEntryHeadBytes)
            return eDamaged;
        // Both stay unsigned until checked, so a huge value cannot turn negative and slip under a
        // limit.
        const quint32 slot = GetWord(data, at), length = GetWord(data, at + 4);
        at += kEntryHeadBytes;
        // Every number is checked against what remains of the file before a
        // byte is copied for it.
        if (slot < quint32(kFirstSlot) || slot > quint32(kLastSlot) || seen.contains(int(slot)) ||
            qint64(length) > MaxTextureBytes() || qint64(length) > qint64(data.size() - at))
            return eDamaged;
        SEntry e;
        e.slot = int(slot);
        e.texture = data.mid(at, qsizetype(length));
        if (!IsSoundTexture(e.texture))
            return eDamaged;
        at += qsizetype(length);
        seen.insert(e.slot);
        read.append(e);
    }
    if (at != data.size())
        return eDamaged;
    *entries = read;
    return eOk;
}
