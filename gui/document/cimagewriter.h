// The program's one writer of 8-, 16- and 32-bit image files from a 16-bit
// RGB buffer, and the small writers beside it. The extension of the target
// path alone decides format and bit depth; ".pn8" (an 8-bit PNG) and ".tif32"
// (a 32-bit float TIFF) are internal extensions written as ".png" and ".tif".
// Every file is written under a temporary name in the target folder and then
// renamed, so a failed save never destroys an existing file. A written file's
// EXIF orientation is 1: its pixels are upright already.
#ifndef CIMAGEWRITER_H
#define CIMAGEWRITER_H

#include <QCoreApplication>
#include <QString>

#include <functional>

struct FIBITMAP;
struct SCropData;
class QPainter;

// Paints the caption of the crop settings in white over the painter's whole
// device (the result crop window's DrawText).
using CaptionPainter = std::function<void(QPainter &, const SCropData &)>;

// The save options of the options window, snapshotted on the GUI thread.
struct SSaveOptions {
    int iTifCompression = -1; // 0 none, 1 packbits, 2 deflate, 3 LZW, else default
    int iPngCompression = -1; // 0 none, 1 fast, 2 normal, 3 maximal, else default
    bool bPngInterlace = false;
    float fJpgQuality = 0.9f; // slider position 0..1
    bool bJpgOptimize = false;
    bool bJpgProgressive = false;
};

// One row of the extension table.
struct SWriteFormat {
    int iBits = 0;    // 8, 16 or 32
    int iFormat = -1; // FREE_IMAGE_FORMAT
    bool bThumbnail = false;
    bool bMetadata = false;      // the master's metadata, resolution and tags
    const char *pszMessage = ""; // progress text (translated at use)
};

class CImageWriter {
    Q_DECLARE_TR_FUNCTIONS(CImageWriter)

public:
    // The table row for a path (case-insensitive ending); false: no format.
    static bool FormatForPath(const QString &path, SWriteFormat *format);
    // The path actually written: a trailing ".pn8" becomes ".png" and a
    // trailing ".tif32" becomes ".tif"; folder names are never touched.
    static QString FilePathForWriting(const QString &path);
    // The JPEG quality: 1..99 as given, anything else (100 included: the
    // save command and the exports pass it) from the options.
    static int JpegQuality(int quality, const SSaveOptions &options);
    // FreeImage save flags of a format row.
    static int SaveFlags(const QString &path, int quality, const SSaveOptions &options);

    // Encodes the bitmap in memory and writes it through CSafeFileWriter
    // (temporary name beside the target, every write checked, then renamed);
    // true on success. The target stays untouched on failure. A JPEG,
    // TIFF or PNG also receives the EXIF data of the master file, if given,
    // copied in a decoding process; where that copy fails, the picture is
    // written without the master's metadata and false is returned
    // (LastSaveLostMetadata).
    static bool Save(int format, FIBITMAP *bitmap, const QString &path, int flags,
                     const QString &masterPath = QString());
    // One picture row of 16-bit RGB (`width` pixels) into a 24-bit FreeImage
    // scan line: the high byte of each sample, in FreeImage's channel order.
    static void PutRow8(unsigned char *line, const unsigned short *rgb, int width);
    // Resolution in dots per inch, stored as dots per metre.
    static void SetDpi(FIBITMAP *bitmap, int dpi);
    static void AddTag(int model, FIBITMAP *bitmap, const char *key, const char *value);
    // "OriginatingProgram" and "ProgramVersion" (the version number, at
    // most kProgramVersionBytes) in the IPTC model.
    static void AddTags(FIBITMAP *bitmap);
    // The embedded thumbnail of a saved file: FreeImage_MakeThumbnail(bitmap,
    // maxSide, TRUE), pixel for pixel and with the same metadata, with its
    // costly first pass in bands on the task layer for 24-bit pictures.
    static FIBITMAP *MakeThumbnail(FIBITMAP *bitmap, int maxSide);

    // The FreeImage format a master file is read as (its content first, then
    // its name); FIF_UNKNOWN (-1) when it is missing or cannot be read.
    static int MasterFileType(const QString &path);

    // Crop rectangle of a picture W x H in pixels (x1 <= x < x2); false when
    // the rectangle is empty.
    static bool CropRectangle(const SCropData &crop, int width, int height, int *x1, int *y1, int *x2, int *y2);

    // Burns the caption of the crop settings into the cropped picture (cw x
    // ch RGB pixels, in place): white text at 180/256 over the picture,
    // a shadow around it and, when asked, a darkened band behind it. False
    // when no working memory could be had (the picture stays as it was).
    static bool BurnCaption(const SCropData &crop, const CaptionPainter &painter, unsigned short *picture, int cw,
                            int ch);

    // The writer: see the file comment. quality 1..99 is used as it is,
    // anything else takes the options' quality. masterDpi <= 0: 300.
    // A crop with a caption needs the caption painter. Returns true when a
    // file was written. `alongside`, when given, is the caller's next step:
    // it runs on the calling thread once the picture has been read from
    // `buffer` (which it may then change), beside the other thread that
    // encodes it (after the encode, where that runs in bands on every core),
    // finishes the file's metadata and writes it; it is not run when the
    // save ends before the picture was read.
    static bool SaveImageFile(const QString &path, const unsigned short *buffer, int quality, int width, int height,
                              const QString &masterPath, const SCropData *crop, const SSaveOptions &options,
                              int masterDpi, const CaptionPainter &caption = CaptionPainter(),
                              const std::function<void()> &alongside = std::function<void()>());
    // A ready 32-bit float bitmap to ".hdr", ".exr", ".tif32" or ".pfm".
    static bool SaveImageFileFromFiBitmap(const QString &path, FIBITMAP *bitmap);
    // A silent 8-bit JPEG, for worker threads; true when written.
    static bool SaveJpgImageFileSimple(const QString &path, const unsigned short *buffer, int quality, int width,
                                       int height);

    // The message of this thread's last failed save (empty after none); the
    // writers also put it in the progress window as an error line.
    static QString LastError();
    // The failure line of a file that could not be written, with the
    // system's reason (a full disk, a missing right) when there is one.
    static QString FileErrorText(const QString &path, const QString &reason);
    // The refusal of a path whose ending names no format the writer knows.
    static QString UnknownTypeText(const QString &path);

    // True when the last Save on this thread failed because the master's
    // metadata could not be copied: the picture was written without them.
    static bool LastSaveLostMetadata();
    // The failure line of a file written without its master's metadata.
    static QString MetadataNotCopiedText(const QString &path, const QString &masterPath);

    // The most bytes the IPTC program version holds.
    static constexpr int kProgramVersionBytes = 10;
};

#endif
