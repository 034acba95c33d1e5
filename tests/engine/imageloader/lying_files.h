#pragma once
// Files whose headers state what their bytes cannot give, or whose metadata
// keeps a reader busy for minutes: generated at test time, each named with
// the extension the loading road sees.
#include <QByteArray>

#include <vector>

namespace loadtest {

struct SLyingFile {
    const char *name; // with its extension
    QByteArray bytes;
};

// The files, in the order of the table that prints them.
std::vector<SLyingFile> LyingFiles();

// Byte orders and containers the generators build on.
QByteArray LittleEndian(quint32 v, int bytes);
QByteArray BigEndian(quint32 v, int bytes);
QByteArray PngChunkOf(const char *type, const QByteArray &data);

// A little-endian TIFF of one directory of (tag, type, value) entries, each
// of one value, followed by data; the strip offset tag (273), when given
// with value 0, is set to where the data begins.
struct STiffEntry {
    quint32 tag, type, value;
};
QByteArray TiffOf(const std::vector<STiffEntry> &entries, const QByteArray &data);

} // namespace loadtest
