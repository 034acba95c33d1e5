// A texture database file (".tdb"): a whole set of user textures in one file,
// to keep or to hand on. Layout, all numbers little-endian 32-bit words:
//   magic "MPTD", version 1, entry count (at most 64),
//   per entry: slot (800..863, each at most once), byte length, and that many
//   bytes of a texture file of the library's format (its own header and
//   checksum).
// Nothing may follow the last entry. A file is read whole and checked
// completely before any of it is used.
#ifndef CTEXTUREDATABASE_H
#define CTEXTUREDATABASE_H

#include <QByteArray>
#include <QList>

class CTextureDatabase {
public:
    struct SEntry {
        int slot = -1;
        QByteArray texture; // one whole texture file
    };

    static constexpr int kFirstSlot = 800;
    static constexpr int kLastSlot = 863;
    static constexpr int kMaxEntries = kLastSlot - kFirstSlot + 1;

    enum EResult { eOk = 0, eForeign, eNewerVersion, eDamaged };

    static QByteArray Encode(const QList<SEntry> &entries);
    // eOk with the entries, or why the data is refused (entries then empty).
    static EResult Decode(const QByteArray &data, QList<SEntry> *entries);
    // Whether the bytes are a sound texture file of a user-texture size.
    static bool IsSoundTexture(const QByteArray &texture);
    // The largest file Decode can accept, checked before a file is read.
    static qint64 MaxFileSize();
};

#endif
