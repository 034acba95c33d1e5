#pragma once
// The buffer files of a project's data folder and of the scheduler's buffer
// jobs.
//
// Plain buffer files (SaveSeriesDataBuffer / LoadSeriesDataBuffer) hold the
// raw bytes, or with the library's compression switch on, qCompress output of
// them (4-byte big-endian length, then a zlib stream). No header of our own.
//
// A project's picture and weight-map files start with a header of 48 bytes,
// all numbers little-endian:
//   0  magic "TQBUF" 0x1A '\r' '\n'
//   8  version (1)
//  12  width, 16 height, 20 bytes per pixel (6 picture, 2 map)
//  24  transform mode of a picture (-1: not transformed)
//  28  flags (bit 0: payload is qCompress output)
//  32  payload bytes (64 bit)
//  40  CRC-32 of the payload, 44 CRC-32 of bytes 0..43
// followed by the payload. The header says how the file was written, so it is
// decoded that way whatever the current settings are, and the payload
// checksum ties the file to the project file that lists it. Files without the
// header, as older saves wrote them, are still read: as plain buffer files,
// a picture decoded with the mode the caller names for them.
#include <QString>
#include <QtGlobal>

// Writes size bytes through a temporary file that replaces path only when
// complete. 0 on success, 1 when the file could not be written.
int SaveSeriesDataBuffer(const char *data, unsigned int size, const QString &path);

// Reads path into data (size bytes). A missing, damaged or short file is
// refused: data is zeroed and 1 returned; nothing beyond what was read and
// checked is ever copied. 0 on success.
int LoadSeriesDataBuffer(char *data, unsigned int size, const QString &path);

// As LoadSeriesDataBuffer, but the file's own form decides whether it is
// read as a compressed or a plain block, whatever the compression switch is
// now: a compressed file carries its length and a checked zlib stream, a
// plain one is exactly size bytes long. Anything else is refused the same
// way (data zeroed, 1 returned).
int LoadSeriesDataBufferEitherForm(char *data, unsigned int size, const QString &path);

struct SSeriesFileHeader {
    quint32 version = 0;
    quint32 width = 0;
    quint32 height = 0;
    quint32 bytesPerPixel = 0;
    qint32 mode = -1;
    bool compressed = false;
    quint64 payloadBytes = 0;
    quint32 checksum = 0;
};

constexpr int kSeriesFileHeaderBytes = 48;
constexpr quint32 kSeriesFileVersion = 1;

enum ESeriesFileKind {
    eSeriesFileMissing,  // cannot be opened
    eSeriesFileDamaged,  // a header that does not hold together, or a size that cannot be
    eSeriesFileLegacy,   // no header; its size fits the expected buffer
    eSeriesFileHeadered, // a sound header whose payload size matches the file
};

// Looks at a file without reading its payload: what kind it is and, for a
// headered file, its header. expectedBytes (width x height x bytes per pixel)
// is what a file without header must hold.
ESeriesFileKind InspectSeriesFile(const QString &path, quint64 expectedBytes, SSeriesFileHeader *header);

// Writes a buffer of width x height x bytesPerPixel bytes as a headered file
// at exactly `path` (no temporary name, no rename: the caller commits it).
// A picture (bytesPerPixel 6) is transformed with `mode` on a copy when the
// compression switch is on; mode -1 (and every map) stores it untransformed.
// The payload checksum is returned in *checksum. 0 on success, 1 on failure
// (a partly written file is removed).
int WriteSeriesFile(const unsigned short *buffer, int width, int height, int bytesPerPixel, int mode,
                    const QString &path, quint32 *checksum);

// A buffer that is the same as one this process read from or wrote to a
// file still there, in the form the current settings write (transform mode,
// compression), is written as that file's payload, copied byte for byte: the
// lossy picture transform never runs on a picture decoded from it. The copy
// is taken only when the file still holds the payload recorded for it.
//
// A file written under a temporary name and renamed is recorded under its
// new name by SeriesFileRenamed; ForgetStoredSeriesFiles drops the record (as
// a new start of the program has none).
void SeriesFileRenamed(const QString &from, const QString &to);
void ForgetStoredSeriesFiles();

// Reads a file into buffer (width x height x bytesPerPixel bytes). A headered
// file must match the size, its payload checksum, and *expectedChecksum when
// given; it is decoded with its own mode and compression. A file without
// header is read as a plain buffer file, a picture decoded with legacyMode.
// On failure the buffer is zeroed and 1 returned.
int ReadSeriesFile(unsigned short *buffer, int width, int height, int bytesPerPixel, int legacyMode,
                   const QString &path, const quint32 *expectedChecksum = nullptr);

// A picture (RGB48, width x height, bytes long) as a headered buffer file,
// written through a temporary name that replaces path when complete. With the
// library's buffer compression on, the stored form is the library's transform
// with the given mode, applied to a copy. Loading decodes a headered file
// with the mode it was written with; `mode` is used only for files without
// header. 0 on success.
int SaveSeriesPicture(const unsigned short *picture, int width, int height, unsigned int bytes, int mode,
                      const QString &path);
int LoadSeriesPicture(unsigned short *picture, int width, int height, unsigned int bytes, int mode,
                      const QString &path);

// The weight map (one 16-bit value per pixel) alike, never transformed.
int SaveSeriesMap(const unsigned short *map, int width, int height, const QString &path);
int LoadSeriesMap(unsigned short *map, int width, int height, const QString &path);

// The payload checksum (CRC-32, the zlib polynomial).
quint32 SeriesFileChecksum(const char *data, qsizetype size, quint32 crc = 0);

// A seam for tests: called after each step of a project save with the step's
// number; returning false stops the save right there, as if the program had
// been killed. nullptr (the default) runs every step.
using SeriesSaveStepHook = bool (*)(int step);
void SetSeriesSaveStepHook(SeriesSaveStepHook hook);
bool SeriesSaveStepContinues(int step);
