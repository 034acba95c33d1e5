#pragma once
// The buffer files of a project's data folder: the raw bytes of a picture
// or map, or with the library's compression switch on, qCompress output of
// them (4-byte big-endian length, then a zlib stream). No header of our own.
// These are the bodies of the series' SaveDataBuffer / LoadDataBuffer and of
// the scheduler's buffer jobs.
#include <QString>

// Writes size bytes through a temporary file that replaces path only when
// complete. 0 on success, 1 when the file could not be written.
int SaveSeriesDataBuffer(const char *data, unsigned int size, const QString &path);

// Reads path into data (size bytes). A missing, damaged or short file is
// refused: data is zeroed and 1 returned; nothing beyond what was read and
// checked is ever copied. 0 on success.
int LoadSeriesDataBuffer(char *data, unsigned int size, const QString &path);

// A picture (RGB48, width x height, bytes long) as a buffer file. With the
// library's buffer compression on, the stored form is the library's transform
// with the given mode: saving transforms a copy, so the picture in memory is
// never degraded; loading transforms back. A failed transform fails the call;
// a refused or untransformable file leaves a zeroed picture. 0 on success.
int SaveSeriesPicture(const unsigned short *picture, int width, int height, unsigned int bytes, int mode,
                      const QString &path);
int LoadSeriesPicture(unsigned short *picture, int width, int height, unsigned int bytes, int mode,
                      const QString &path);
