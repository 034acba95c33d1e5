// Reading picture files for the windows: the format found by content (or by
// the file name when the content says nothing), per-format load flags, and
// loading straight into a rescaled 16-bit RGB or grey buffer. The files are
// read through the engine's loading road, which turns every picture upright
// once by its EXIF orientation.
#ifndef CIMAGEFILEACCESS_H
#define CIMAGEFILEACCESS_H

#include <QCoreApplication>
#include <QString>

struct FIBITMAP;

class CImageFileAccess {
    Q_DECLARE_TR_FUNCTIONS(CImageFileAccess)

public:
    // Result codes of the buffer loaders.
    enum { eOk = 0, eUnreadable = -1, eNoBuffer = -2, eBadSize = -7, eEmptyPath = -8 };

    // The bitmap (the caller releases it) or null; *luminance is the RAW
    // preview's mean luminance when asked for and the file is RAW, else -1.
    static FIBITMAP *LoadImageToFiBitmap(const QString &path, float *luminance);
    // The picture rescaled to width x height; the arguments are checked in
    // the order buffer, size, path. The buffer stays untouched on failure.
    static int LoadImageToRGB48Buffer(const QString &path, int width, int height, unsigned short *rgb, int *fileWidth,
                                      int *fileHeight, bool showProgress);
    static int LoadImageToGrey16Buffer(const QString &path, int width, int height, unsigned short *grey);
};

#endif
