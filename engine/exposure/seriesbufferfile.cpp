#include "exposure/seriesbufferfile.h"

#include "MP_calc.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>

#include <cstdio>
#include <cstring>

namespace {

void ReportFailure(const char *what, const QString &path)
{
    std::fprintf(stderr, "%s: %s\n", what, path.toLocal8Bit().constData());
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
