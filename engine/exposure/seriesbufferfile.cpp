#include "exposure/seriesbufferfile.h"

#include "MP_calc.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

namespace {

void ReportFailure(const char *what, const QString &path)
{
    std::fprintf(stderr, "%s: %s\n", what, path.toLocal8Bit().constData());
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

int LoadSeriesDataBuffer(char *data, unsigned int size, const QString &path)
{
    if (data == nullptr)
        return 1;
    auto refuse = [&](const char *why) {
        std::memset(data, 0, size);
        ReportFailure(why, path);
        return 1;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse("LoadDataBuffer: cannot open");
    const qint64 fileSize = file.size();
    if (MP_UI_GetBufferCompressionMode() != 0) {
        // A zlib stream of size bytes is never much larger than size; check
        // the stored length before anything is allocated for it.
        const qint64 bound = qint64(size) + qint64(size) / 100 + 1024;
        if (fileSize < 4 || fileSize > bound)
            return refuse("LoadDataBuffer: damaged file");
        const QByteArray packed = file.readAll();
        if (packed.size() != fileSize)
            return refuse("LoadDataBuffer: read failed");
        if (ReadBigEndian32(packed) != size)
            return refuse("LoadDataBuffer: damaged file");
        const QByteArray raw = qUncompress(packed);
        if (raw.size() != qsizetype(size))
            return refuse("LoadDataBuffer: damaged file");
        if (size > 0)
            std::memcpy(data, raw.constData(), size);
        return 0;
    }
    if (fileSize < qint64(size))
        return refuse("LoadDataBuffer: short file");
    if (size > 0 && file.read(data, qint64(size)) != qint64(size))
        return refuse("LoadDataBuffer: read failed");
    return 0;
}

int SaveSeriesPicture(const unsigned short *picture, int width, int height, unsigned int bytes, int mode,
                      const QString &path)
{
    if (picture == nullptr || bytes == 0)
        return 1;
    if (MP_UI_GetBufferCompressionMode() == 0)
        return SaveSeriesDataBuffer(reinterpret_cast<const char *>(picture), bytes, path);
    if (!TransformSizeMatches(width, height, bytes)) {
        ReportFailure("SaveSeriesPicture: size does not match the picture", path);
        return 1;
    }
    std::unique_ptr<unsigned short[]> copy(new (std::nothrow) unsigned short[bytes / 2]);
    if (!copy) {
        std::fprintf(stderr, "SaveSeriesPicture: no memory for the picture copy\n");
        return 1;
    }
    std::memcpy(copy.get(), picture, bytes);
    if (MP_UI_ConvertToCompress(copy.get(), width, height, mode) != 0) {
        std::fprintf(stderr, "SaveSeriesPicture: the picture transform failed\n");
        return 1;
    }
    return SaveSeriesDataBuffer(reinterpret_cast<const char *>(copy.get()), bytes, path);
}

int LoadSeriesPicture(unsigned short *picture, int width, int height, unsigned int bytes, int mode,
                      const QString &path)
{
    if (picture == nullptr || bytes == 0)
        return 1;
    if (MP_UI_GetBufferCompressionMode() != 0 && !TransformSizeMatches(width, height, bytes)) {
        std::memset(picture, 0, bytes);
        ReportFailure("LoadSeriesPicture: size does not match the picture", path);
        return 1;
    }
    if (LoadSeriesDataBuffer(reinterpret_cast<char *>(picture), bytes, path) != 0)
        return 1;
    if (MP_UI_GetBufferCompressionMode() != 0 && MP_UI_ConvertFromCompress(picture, width, height, mode) != 0) {
        // Left in its stored form the picture would be garbage.
        std::memset(picture, 0, bytes);
        return 1;
    }
    return 0;
}
