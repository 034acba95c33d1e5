// One exposure of a series written as an uncompressed RGBA TIFF whose alpha
// channel carries the exposure's merge weight: 8 bits per channel for a path
// ending in ".tif", 16 bits for ".tiff". The first exposure is opaque; every
// other one carries clamp(automatic + manual weight, 0, 65535).
#ifndef CEXPOSUREFILEEXPORT_H
#define CEXPOSUREFILEEXPORT_H

#include <QCoreApplication>
#include <QString>

struct FIBITMAP;

class CExposureFileExport {
    Q_DECLARE_TR_FUNCTIONS(CExposureFileExport)

public:
    // 8 for ".tif", 16 for ".tiff" (any case), 0 for every other ending.
    static int BitsForPath(const QString &path);
    // The name of file `number` (1-based) of a series for the chosen path:
    // "<path before its last '.'>_<number, two digits>.<extension>".
    static QString SeriesFileName(const QString &path, int number);
    // The alpha value of one pixel at the given depth.
    static unsigned AlphaValue(int bits, int index, unsigned short weight, short manual);
    // The filled bitmap (rows bottom-up, as FreeImage keeps them), or null
    // when bits is neither 8 nor 16 or the bitmap cannot be allocated.
    // Null weight maps count as weight 0.
    static FIBITMAP *CreateBitmap(int bits, const unsigned short *rgb, const unsigned short *weights,
                                  const short *manual, int width, int height, int index);
    // Writes the file with the master's metadata (when the master can be
    // read) and reports failures as error lines in category 4. masterDpi
    // <= 0 keeps 300 dots per inch. True when a file was written.
    static bool Export(const QString &path, const unsigned short *rgb, const unsigned short *weights,
                       const short *manual, int width, int height, int index, const QString &masterPath, int masterDpi);
};

#endif
