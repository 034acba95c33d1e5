#include "exposure/seriesbufferfile.h"
#include "mp_log.h"

#include "MP_calc.h"
#include "helper/helper_utils.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <limits>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include <unistd.h>

namespace {

void ReportFailure(const char *what, const QString &path)
{
    qCWarning(lcEngine, "%s: %s", what, path.toLocal8Bit().constData());
}

// The transform reads width x height RGB48 pixels: the byte count handed in
// must be exactly that, or it would run past the buffer.
bool TransformSizeMatches(int width, int height, unsigned int bytes)
{
    return width > 0 && height > 0 && uint64_t(width) * uint64_t(height) * 6u == uint64_t(bytes);
}

// qCompress's own framing: the uncompressed length, big-endian.
quint32 ReadBigEndian32(const QByteArray &a)
{
    const auto *p = reinterpret_cast<const unsigned char *>(a.constData());
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

} // namespace

int SaveSeriesDataBuffer(const char *data, unsigned int size, const QString &path)
{
    if (data == nullptr && size > 0) {
        ReportFailure("SaveDataBuffer: no data", path);
        return 1;
    }
    QSaveFile file(path);
    // Unbuffered, so that a short write (disk full, file-size limit) shows in
    // write()'s count instead of being lost in a later buffer flush.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        ReportFailure("SaveDataBuffer: cannot open", path);
        return 1;
    }
    qint64 written;
    qint64 expected;
    if (MP_UI_GetBufferCompressionMode() != 0) {
        const QByteArray packed =
            qCompress(reinterpret_cast<const uchar *>(data), qsizetype(size), MP_UI_GetCompressionLevel());
        if (packed.isEmpty() && size > 0) {
            file.cancelWriting();
            ReportFailure("SaveDataBuffer: cannot compress", path);
            return 1;
        }
        expected = packed.size();
        written = file.write(packed);
    } else {
        expected = qint64(size);
        written = size > 0 ? file.write(data, qint64(size)) : 0;
    }
    if (written != expected) {
        file.cancelWriting();
        ReportFailure("SaveDataBuffer: write failed", path);
        return 1;
    }
    if (!file.commit()) {
        ReportFailure("SaveDataBuffer: write failed", path);
        return 1;
    }
    return 0;
}

namespace {

enum class EBufferForm { ePlain, eCompressed, eEither };

// Reads a plain buffer file in the given form (eEither: the file's own).
int LoadDataBufferAs(char *data, unsigned int size, const QString &path, EBufferForm form)
{
    if (data == nullptr)
        return 1;
    auto refuse = [&](const char *why) {
        std::memset(data, 0, size);
        ReportFailure(why, path);
        return 1;
    };
    QFile file;
    if (!Helper::OpenRegularFile(file, path))
        return refuse("LoadDataBuffer: cannot open");
    const qint64 fileSize = file.size();
    if (form == EBufferForm::ePlain) {
        if (fileSize < qint64(size))
            return refuse("LoadDataBuffer: short file");
        if (size > 0 && file.read(data, qint64(size)) != qint64(size))
            return refuse("LoadDataBuffer: read failed");
        return 0;
    }
    // A zlib stream of size bytes is never much larger than size; check
    // the stored length before anything is allocated for it.
    const qint64 bound = qint64(size) + qint64(size) / 100 + 1024;
    if (fileSize > bound || (form == EBufferForm::eCompressed && fileSize < 4))
        return refuse("LoadDataBuffer: damaged file");
    const QByteArray bytes = file.readAll();
    if (bytes.size() != fileSize)
        return refuse("LoadDataBuffer: read failed");
    // The compressed form first: a plain block whose first bytes happen to
    // hold its own length is not also a zlib stream with a matching checksum.
    if (bytes.size() >= 4 && ReadBigEndian32(bytes) == size) {
        const QByteArray raw = qUncompress(bytes);
        if (raw.size() == qsizetype(size)) {
            if (size > 0)
                std::memcpy(data, raw.constData(), size);
            return 0;
        }
    }
    if (form == EBufferForm::eCompressed || fileSize != qint64(size))
        return refuse("LoadDataBuffer: damaged file");
    if (size > 0)
        std::memcpy(data, bytes.constData(), size);
    return 0;
}

} // namespace

int LoadSeriesDataBuffer(char *data, unsigned int size, const QString &path)
{
    return LoadDataBufferAs(data, size, path,
                            MP_UI_GetBufferCompressionMode() != 0 ? EBufferForm::eCompressed : EBufferForm::ePlain);
}

int LoadSeriesDataBufferEitherForm(char *data, unsigned int size, const QString &path)
{
    return LoadDataBufferAs(data, size, path, EBufferForm::eEither);
}

// ------------------------------------------------------------------ headered project files

namespace {

constexpr char kMagic[8] = {'T', 'Q', 'B', 'U', 'F', 0x1A, '\r', '\n'};
constexpr quint32 kFlagCompressed = 1;

std::atomic<SeriesSaveStepHook> g_SaveStepHook{nullptr};

struct SCrcTable {
    quint32 t[256];
    SCrcTable()
    {
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
    }
};

const SCrcTable &CrcTable()
{
    static const SCrcTable table;
    return table;
}

bool ValidModeBits(int mode) { return mode >= 0 && (mode & ~(1 | 2 | 4 | 8)) == 0; }

// Bytes of a width x height buffer; 0 when the size is not one a file can
// describe (the plain buffer files count in 32 bits).
quint64 BufferBytes(int width, int height, int bytesPerPixel)
{
    if (width <= 0 || height <= 0 || (bytesPerPixel != 2 && bytesPerPixel != 6))
        return 0;
    const quint64 n = quint64(width) * quint64(height) * quint64(bytesPerPixel);
    return n <= std::numeric_limits<unsigned int>::max() ? n : 0;
}

// A zlib stream of n bytes is never much larger than n.
quint64 CompressedBound(quint64 n) { return n + n / 100 + 1024; }

// Nor much smaller: deflate codes at most 258 bytes in two bits, so a stream
// of s bytes (after qCompress's 4-byte length) gives at most about 1032 x s
// bytes. A file that states more cannot hold it, and its buffers are never
// allocated.
bool CompressedCanHold(quint64 fileBytes, quint64 n) { return fileBytes >= 4 && (fileBytes - 4) * 1032 + 2048 >= n; }

QByteArray EncodeHeader(const SSeriesFileHeader &h)
{
    QByteArray out(kSeriesFileHeaderBytes, '\0');
    char *p = out.data();
    std::memcpy(p, kMagic, 8);
    qToLittleEndian<quint32>(h.version, p + 8);
    qToLittleEndian<quint32>(h.width, p + 12);
    qToLittleEndian<quint32>(h.height, p + 16);
    qToLittleEndian<quint32>(h.bytesPerPixel, p + 20);
    qToLittleEndian<qint32>(h.mode, p + 24);
    qToLittleEndian<quint32>(h.compressed ? kFlagCompressed : 0u, p + 28);
    qToLittleEndian<quint64>(h.payloadBytes, p + 32);
    qToLittleEndian<quint32>(h.checksum, p + 40);
    qToLittleEndian<quint32>(SeriesFileChecksum(p, 44), p + 44);
    return out;
}

// false when the bytes are no sound header.
bool DecodeHeader(const char *p, SSeriesFileHeader *h)
{
    if (qFromLittleEndian<quint32>(p + 44) != SeriesFileChecksum(p, 44))
        return false;
    h->version = qFromLittleEndian<quint32>(p + 8);
    h->width = qFromLittleEndian<quint32>(p + 12);
    h->height = qFromLittleEndian<quint32>(p + 16);
    h->bytesPerPixel = qFromLittleEndian<quint32>(p + 20);
    h->mode = qFromLittleEndian<qint32>(p + 24);
    const quint32 flags = qFromLittleEndian<quint32>(p + 28);
    h->compressed = (flags & kFlagCompressed) != 0;
    h->payloadBytes = qFromLittleEndian<quint64>(p + 32);
    h->checksum = qFromLittleEndian<quint32>(p + 40);
    // A later version may store its payload differently: refused, not guessed.
    if (h->version == 0 || h->version > kSeriesFileVersion || (flags & ~kFlagCompressed) != 0)
        return false;
    if (h->width > 0x7FFFFFFFu || h->height > 0x7FFFFFFFu ||
        BufferBytes(int(h->width), int(h->height), int(h->bytesPerPixel)) == 0)
        return false;
    if (h->mode != -1 && !(h->bytesPerPixel == 6 && ValidModeBits(h->mode)))
        return false;
    return true;
}

bool WriteAll(QFile &f, const char *data, qint64 size)
{
    while (size > 0) {
        const qint64 n = f.write(data, size);
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

bool ReadAll(QFile &f, char *data, qint64 size)
{
    while (size > 0) {
        const qint64 n = f.read(data, size);
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

QString TemporaryName(const QString &path) { return path + QStringLiteral(".saving"); }

// ---- what is stored for a buffer in memory
//
// A picture's stored form is lossy (the library's transform), and applying the
// transform to a picture decoded from it loses a little more each time. So a
// buffer that is the same as one read from or written to a file is stored
// again by copying that file's payload, byte for byte: an unchanged project
// saves the same files however often it is opened and saved. The record keys
// each file by the content of the buffer it stands for; before a payload is
// copied, the file is read again and must still hold the payload recorded.

struct SContentKey {
    quint64 a = 0, b = 0, bytes = 0;
    int width = 0, height = 0, bytesPerPixel = 0;
    bool operator==(const SContentKey &o) const
    {
        return a == o.a && b == o.b && bytes == o.bytes && width == o.width && height == o.height &&
               bytesPerPixel == o.bytesPerPixel;
    }
};

inline quint64 Rotl(quint64 v, int r) { return (v << r) | (v >> (64 - r)); }

SContentKey ContentKey(const unsigned short *buffer, int width, int height, int bytesPerPixel, quint64 bytes)
{
    SContentKey k;
    k.bytes = bytes;
    k.width = width;
    k.height = height;
    k.bytesPerPixel = bytesPerPixel;
    // Two independent 64-bit lanes over the buffer's 64-bit words.
    quint64 a = 0x9E3779B97F4A7C15ull ^ bytes, b = 0xC2B2AE3D27D4EB4Full + bytes;
    const auto *p = reinterpret_cast<const unsigned char *>(buffer);
    quint64 i = 0;
    for (; i + 8 <= bytes; i += 8) {
        quint64 word;
        std::memcpy(&word, p + i, 8);
        a = Rotl(a ^ (word * 0x87C37B91114253D5ull), 31) * 0x4CF5AD432745937Full;
        b = Rotl(b + (word * 0x165667B19E3779F9ull), 27) * 0xFF51AFD7ED558CCDull + 0x52DCE729ull;
    }
    quint64 tail = 0;
    std::memcpy(&tail, p + i, std::size_t(bytes - i));
    a ^= tail * 0xC4CEB9FE1A85EC53ull;
    b ^= Rotl(tail, 17) * 0x9E3779B97F4A7C15ull;
    // Final mix, so that every input bit reaches every key bit.
    for (quint64 *v : {&a, &b}) {
        *v ^= *v >> 33;
        *v *= 0xFF51AFD7ED558CCDull;
        *v ^= *v >> 33;
        *v *= 0xC4CEB9FE1A85EC53ull;
        *v ^= *v >> 33;
    }
    k.a = a;
    k.b = b;
    return k;
}

struct SStoredFile {
    SContentKey key;
    QString path;
    qint64 payloadOffset = 0; // 0 for a file without header
    quint64 payloadBytes = 0;
    quint32 payloadChecksum = 0;
    int mode = -1;
    bool compressed = false;
};

// A few files are enough: a document holds one picture and one map, a save
// writes their next generation, the buffer jobs swap a few pictures out.
constexpr std::size_t kStoredFilesKept = 32;

std::mutex g_StoredMutex;
std::deque<SStoredFile> g_Stored; // newest first

void NoteStoredFile(const SStoredFile &f)
{
    std::lock_guard<std::mutex> lock(g_StoredMutex);
    g_Stored.erase(
        std::remove_if(g_Stored.begin(), g_Stored.end(), [&](const SStoredFile &o) { return o.path == f.path; }),
        g_Stored.end());
    g_Stored.push_front(f);
    while (g_Stored.size() > kStoredFilesKept)
        g_Stored.pop_back();
}

std::vector<SStoredFile> StoredFilesFor(const SContentKey &key)
{
    std::lock_guard<std::mutex> lock(g_StoredMutex);
    std::vector<SStoredFile> found;
    for (const SStoredFile &f : g_Stored)
        if (f.key == key)
            found.push_back(f);
    return found;
}

// Records the file a buffer was just read from: its payload, as it lies in
// the file (the whole file, or the bytes a plain one holds, without header).
// A headered file's payload checksum was checked on reading and is given.
void NoteReadFile(const unsigned short *buffer, int width, int height, int bytesPerPixel, quint64 bytes,
                  const QString &path, qint64 payloadOffset, int mode, bool compressed,
                  const quint32 *payloadChecksum = nullptr)
{
    QFile file;
    if (!Helper::OpenRegularFile(file, path))
        return;
    SStoredFile f;
    f.path = path;
    f.payloadOffset = payloadOffset;
    f.payloadBytes = payloadOffset == 0 && !compressed ? bytes : quint64(file.size() - payloadOffset);
    f.mode = mode;
    f.compressed = compressed;
    f.key = ContentKey(buffer, width, height, bytesPerPixel, bytes);
    if (payloadChecksum != nullptr) {
        f.payloadChecksum = *payloadChecksum;
        NoteStoredFile(f);
        return;
    }
    if (!file.seek(payloadOffset))
        return;
    quint32 crc = 0;
    quint64 left = f.payloadBytes;
    while (left > 0) {
        const QByteArray piece = file.read(qint64(std::min<quint64>(left, 1u << 20)));
        if (piece.isEmpty())
            return;
        crc = SeriesFileChecksum(piece.constData(), piece.size(), crc);
        left -= quint64(piece.size());
    }
    f.payloadChecksum = crc;
    NoteStoredFile(f);
}

// The recorded payload of f, read again; false when the file no longer holds it.
bool ReadStoredPayload(const SStoredFile &f, QByteArray *payload)
{
    QFile file;
    if (!Helper::OpenRegularFile(file, f.path) || quint64(f.payloadOffset) + f.payloadBytes > quint64(file.size()) ||
        !file.seek(f.payloadOffset))
        return false;
    payload->resize(qsizetype(f.payloadBytes));
    if (quint64(payload->size()) != f.payloadBytes)
        return false;
    if (!ReadAll(file, payload->data(), payload->size()))
        return false;
    return SeriesFileChecksum(payload->constData(), payload->size()) == f.payloadChecksum;
}

bool Commit(const QString &temp, const QString &path)
{
    if (std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(path).constData()) == 0)
        return true;
    QFile::remove(temp);
    ReportFailure("cannot rename the new file into place", path);
    return false;
}

} // namespace

quint32 SeriesFileChecksum(const char *data, qsizetype size, quint32 crc)
{
    const SCrcTable &table = CrcTable();
    crc = ~crc;
    const auto *p = reinterpret_cast<const unsigned char *>(data);
    for (qsizetype i = 0; i < size; ++i)
        crc = table.t[(crc ^ p[i]) & 0xFFu] ^ (crc >> 8);
    return ~crc;
}

void SetSeriesSaveStepHook(SeriesSaveStepHook hook) { g_SaveStepHook.store(hook); }

bool SeriesSaveStepContinues(int step)
{
    const SeriesSaveStepHook hook = g_SaveStepHook.load();
    return hook == nullptr || hook(step);
}

ESeriesFileKind InspectSeriesFile(const QString &path, quint64 expectedBytes, SSeriesFileHeader *header)
{
    QFile file;
    if (!Helper::OpenRegularFile(file, path))
        return eSeriesFileMissing;
    const qint64 fileSize = file.size();
    char head[kSeriesFileHeaderBytes];
    const qint64 got = file.read(head, std::min<qint64>(fileSize, kSeriesFileHeaderBytes));
    if (got < 0)
        return eSeriesFileDamaged;
    if (got >= 8 && std::memcmp(head, kMagic, 8) == 0) {
        SSeriesFileHeader h;
        if (got < kSeriesFileHeaderBytes || !DecodeHeader(head, &h))
            return eSeriesFileDamaged;
        if (h.payloadBytes != quint64(fileSize - kSeriesFileHeaderBytes))
            return eSeriesFileDamaged;
        const quint64 bytes = quint64(h.width) * h.height * h.bytesPerPixel;
        if (h.compressed ? (!CompressedCanHold(h.payloadBytes, bytes) || h.payloadBytes > CompressedBound(bytes))
                         : h.payloadBytes != bytes)
            return eSeriesFileDamaged;
        if (header != nullptr)
            *header = h;
        return eSeriesFileHeadered;
    }
    // A file of an older save: plain buffer bytes, as the switch stores them.
    if (MP_UI_GetBufferCompressionMode() != 0) {
        if (!CompressedCanHold(quint64(fileSize), expectedBytes) || quint64(fileSize) > CompressedBound(expectedBytes))
            return eSeriesFileDamaged;
        const auto *b = reinterpret_cast<const unsigned char *>(head);
        const quint64 length = (quint64(b[0]) << 24) | (quint64(b[1]) << 16) | (quint64(b[2]) << 8) | quint64(b[3]);
        return length == expectedBytes ? eSeriesFileLegacy : eSeriesFileDamaged;
    }
    return quint64(fileSize) >= expectedBytes ? eSeriesFileLegacy : eSeriesFileDamaged;
}

int WriteSeriesFile(const unsigned short *buffer, int width, int height, int bytesPerPixel, int mode,
                    const QString &path, quint32 *checksum)
{
    const quint64 bytes = BufferBytes(width, height, bytesPerPixel);
    if (buffer == nullptr || bytes == 0) {
        ReportFailure("WriteSeriesFile: no buffer or no valid size", path);
        return 1;
    }
    const bool compressed = MP_UI_GetBufferCompressionMode() != 0;
    if (bytesPerPixel != 6 || !compressed)
        mode = -1;
    if (mode != -1 && !ValidModeBits(mode)) {
        ReportFailure("WriteSeriesFile: unknown transform mode", path);
        return 1;
    }
    const SContentKey key = ContentKey(buffer, width, height, bytesPerPixel, bytes);
    // A buffer that a file of this form already stores is stored again as
    // that file's payload: never transformed a second time.
    QByteArray stored;
    bool reused = false;
    for (const SStoredFile &f : StoredFilesFor(key))
        if (f.mode == mode && f.compressed == compressed && ReadStoredPayload(f, &stored)) {
            reused = true;
            break;
        }
    const char *data = reinterpret_cast<const char *>(buffer);
    qint64 payloadBytes = qint64(bytes);
    std::unique_ptr<unsigned short[]> copy;
    QByteArray packed;
    if (reused) {
        data = stored.constData();
        payloadBytes = stored.size();
    } else {
        if (mode != -1) {
            // The transform is lossy: it runs on a copy, never on the picture.
            copy.reset(new (std::nothrow) unsigned short[bytes / 2]);
            if (!copy) {
                ReportFailure("WriteSeriesFile: no memory for the picture copy", path);
                return 1;
            }
            std::memcpy(copy.get(), buffer, bytes);
            if (MP_UI_ConvertToCompress(copy.get(), width, height, mode) != 0) {
                ReportFailure("WriteSeriesFile: the picture transform failed", path);
                return 1;
            }
            data = reinterpret_cast<const char *>(copy.get());
        }
        if (compressed) {
            packed = qCompress(reinterpret_cast<const uchar *>(data), qsizetype(bytes), MP_UI_GetCompressionLevel());
            copy.reset();
            if (packed.isEmpty()) {
                ReportFailure("WriteSeriesFile: cannot compress", path);
                return 1;
            }
            data = packed.constData();
            payloadBytes = packed.size();
        }
    }
    SSeriesFileHeader h;
    h.version = kSeriesFileVersion;
    h.width = quint32(width);
    h.height = quint32(height);
    h.bytesPerPixel = quint32(bytesPerPixel);
    h.mode = mode;
    h.compressed = compressed;
    h.payloadBytes = quint64(payloadBytes);
    h.checksum = SeriesFileChecksum(data, payloadBytes);
    const QByteArray head = EncodeHeader(h);

    QFile file(path);
    // Unbuffered, so that a short write (disk full, file-size limit) shows in
    // write()'s count instead of being lost in a later buffer flush.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        ReportFailure("WriteSeriesFile: cannot open", path);
        return 1;
    }
    bool ok = WriteAll(file, head.constData(), head.size()) && WriteAll(file, data, payloadBytes);
    // On disk before it can be renamed over an older file.
    ok = ok && ::fsync(file.handle()) == 0;
    file.close();
    ok = ok && file.error() == QFileDevice::NoError;
    if (!ok) {
        file.remove();
        ReportFailure("WriteSeriesFile: write failed", path);
        return 1;
    }
    SStoredFile record;
    record.key = key;
    record.path = path;
    record.payloadOffset = kSeriesFileHeaderBytes;
    record.payloadBytes = h.payloadBytes;
    record.payloadChecksum = h.checksum;
    record.mode = h.mode;
    record.compressed = h.compressed;
    NoteStoredFile(record);
    if (checksum != nullptr)
        *checksum = h.checksum;
    return 0;
}

void SeriesFileRenamed(const QString &from, const QString &to)
{
    std::lock_guard<std::mutex> lock(g_StoredMutex);
    g_Stored.erase(std::remove_if(g_Stored.begin(), g_Stored.end(), [&](const SStoredFile &o) { return o.path == to; }),
                   g_Stored.end());
    for (SStoredFile &f : g_Stored)
        if (f.path == from)
            f.path = to;
}

void ForgetStoredSeriesFiles()
{
    std::lock_guard<std::mutex> lock(g_StoredMutex);
    g_Stored.clear();
}

int ReadSeriesFile(unsigned short *buffer, int width, int height, int bytesPerPixel, int legacyMode,
                   const QString &path, const quint32 *expectedChecksum)
{
    const quint64 bytes = BufferBytes(width, height, bytesPerPixel);
    if (buffer == nullptr)
        return 1;
    auto refuse = [&](const char *why) {
        if (bytes > 0)
            std::memset(buffer, 0, bytes);
        ReportFailure(why, path);
        return 1;
    };
    if (bytes == 0)
        return refuse("ReadSeriesFile: no valid size");
    SSeriesFileHeader h;
    switch (InspectSeriesFile(path, bytes, &h)) {
    case eSeriesFileMissing: return refuse("ReadSeriesFile: cannot open");
    case eSeriesFileDamaged: return refuse("ReadSeriesFile: damaged file");
    case eSeriesFileLegacy:
        if (expectedChecksum != nullptr)
            return refuse("ReadSeriesFile: the file is not the one the project lists");
        if (bytesPerPixel == 6 && MP_UI_GetBufferCompressionMode() != 0 && !ValidModeBits(legacyMode))
            return refuse("ReadSeriesFile: unknown transform mode");
        if (LoadSeriesDataBuffer(reinterpret_cast<char *>(buffer), unsigned(bytes), path) != 0)
            return 1;
        if (bytesPerPixel == 6 && MP_UI_GetBufferCompressionMode() != 0 &&
            MP_UI_ConvertFromCompress(buffer, width, height, legacyMode) != 0)
            return refuse("ReadSeriesFile: the picture transform failed");
        NoteReadFile(buffer, width, height, bytesPerPixel, bytes, path, 0,
                     bytesPerPixel == 6 && MP_UI_GetBufferCompressionMode() != 0 ? legacyMode : -1,
                     MP_UI_GetBufferCompressionMode() != 0);
        return 0;
    case eSeriesFileHeadered: break;
    }
    if (h.width != quint32(width) || h.height != quint32(height) || h.bytesPerPixel != quint32(bytesPerPixel))
        return refuse("ReadSeriesFile: the file holds a buffer of another size");
    if (expectedChecksum != nullptr && *expectedChecksum != h.checksum)
        return refuse("ReadSeriesFile: the file is not the one the project lists");
    QFile file;
    if (!Helper::OpenRegularFile(file, path) || !file.seek(kSeriesFileHeaderBytes))
        return refuse("ReadSeriesFile: cannot open");
    if (h.compressed) {
        QByteArray packed;
        packed.resize(qsizetype(h.payloadBytes));
        if (packed.size() != qsizetype(h.payloadBytes))
            return refuse("ReadSeriesFile: no memory");
        if (!ReadAll(file, packed.data(), packed.size()))
            return refuse("ReadSeriesFile: read failed");
        if (SeriesFileChecksum(packed.constData(), packed.size()) != h.checksum)
            return refuse("ReadSeriesFile: damaged file");
        if (ReadBigEndian32(packed) != bytes)
            return refuse("ReadSeriesFile: damaged file");
        const QByteArray raw = qUncompress(packed);
        if (quint64(raw.size()) != bytes)
            return refuse("ReadSeriesFile: damaged file");
        std::memcpy(buffer, raw.constData(), bytes);
    } else {
        if (!ReadAll(file, reinterpret_cast<char *>(buffer), qint64(bytes)))
            return refuse("ReadSeriesFile: read failed");
        if (SeriesFileChecksum(reinterpret_cast<const char *>(buffer), qsizetype(bytes)) != h.checksum)
            return refuse("ReadSeriesFile: damaged file");
    }
    // Decoded with the mode the file was written with.
    if (h.mode != -1 && MP_UI_ConvertFromCompress(buffer, width, height, h.mode) != 0)
        return refuse("ReadSeriesFile: the picture transform failed");
    NoteReadFile(buffer, width, height, bytesPerPixel, bytes, path, kSeriesFileHeaderBytes, h.mode, h.compressed,
                 &h.checksum);
    return 0;
}

namespace {

int SaveCommitted(const unsigned short *buffer, int width, int height, int bytesPerPixel, int mode, const QString &path)
{
    const QString temp = TemporaryName(path);
    if (WriteSeriesFile(buffer, width, height, bytesPerPixel, mode, temp, nullptr) != 0)
        return 1;
    if (!Commit(temp, path))
        return 1;
    SeriesFileRenamed(temp, path);
    return 0;
}

} // namespace

int SaveSeriesPicture(const unsigned short *picture, int width, int height, unsigned int bytes, int mode,
                      const QString &path)
{
    if (picture == nullptr || bytes == 0)
        return 1;
    if (!TransformSizeMatches(width, height, bytes)) {
        ReportFailure("SaveSeriesPicture: size does not match the picture", path);
        return 1;
    }
    return SaveCommitted(picture, width, height, 6, mode, path);
}

int LoadSeriesPicture(unsigned short *picture, int width, int height, unsigned int bytes, int mode, const QString &path)
{
    if (picture == nullptr || bytes == 0)
        return 1;
    if (!TransformSizeMatches(width, height, bytes)) {
        std::memset(picture, 0, bytes);
        ReportFailure("LoadSeriesPicture: size does not match the picture", path);
        return 1;
    }
    return ReadSeriesFile(picture, width, height, 6, mode, path);
}

int SaveSeriesMap(const unsigned short *map, int width, int height, const QString &path)
{
    return SaveCommitted(map, width, height, 2, -1, path);
}

int LoadSeriesMap(unsigned short *map, int width, int height, const QString &path)
{
    return ReadSeriesFile(map, width, height, 2, -1, path);
}
