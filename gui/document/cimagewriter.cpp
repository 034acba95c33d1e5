#include "cimagewriter.h"
#include "mp_log.h"

#include "ccropgeometry.h"
#include "csafefilewriter.h"
#include "tools/scropdata.h"
#include "exposure/sharedpixels.h"

#include "exposure/jpegbands.h"
#include "exposure/picturefile.h"
#include "exposure/rawonlytags.h"
#include "helper/helper_services.h"
#include "kernelthreads.h"

#include "MP_calc.h"

#include <FreeImage.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <new>
#include <vector>

namespace {

// The system's reason of this thread's last failed write, and the message of
// its last failed save, for callers that must show it themselves.
thread_local QString t_sReason;
thread_local QString t_sLastError;
// The last Save on this thread wrote the picture without the metadata of
// its photo, which could not be copied.
thread_local bool t_bMetadataLost = false;

void Report(const QString &text, int type, float progress = -1.0f)
{
    Helper::IProgressSink *sink = Helper::ProgressSink();
    if (sink == nullptr)
        return;
    if (progress < 0.0f)
        sink->AddMessage(4, text, type);
    else
        sink->AddMessage(4, text, type, progress);
}

void ReportProgress(float progress)
{
    if (Helper::IProgressSink *sink = Helper::ProgressSink())
        sink->AddProgress(4, progress);
}

// Rows are stored bottom-up in FreeImage: scan line y is picture row h-1-y.
// The rows are filled in bands on the task layer; progress is told from the
// calling thread's band, which is the first one.
constexpr int kFillBandRows = 64;

// `filled`, where given, is told on a band's own thread once the band's
// scan lines [first, end) are written.
void Fill8(FIBITMAP *target, const unsigned short *rgb, int w, int h, bool report,
           const std::function<void(int, int)> &filled = std::function<void(int, int)>())
{
    const int step = h / 20 + 1;
    const std::size_t pad = std::size_t(FreeImage_GetPitch(target)) - std::size_t(w) * 3;
    CKernelThreads::RunBands(h, kFillBandRows, [=, &filled](int first, int end) {
        const bool tell = report && first == 0;
        for (int y = first; y < end; ++y) {
            BYTE *line = FreeImage_GetScanLine(target, y);
            CImageWriter::PutRow8(line, rgb + std::size_t(h - 1 - y) * std::size_t(w) * 3, w);
            if (pad > 0 && pad < 4)
                std::memset(line + std::size_t(w) * 3, 0, pad);
            if (tell && y % step == 0)
                ReportProgress(float(y) / float(end) * 0.5f);
        }
        if (filled)
            filled(first, end);
    });
}

void Fill16(FIBITMAP *target, const unsigned short *rgb, int w, int h)
{
    const int step = h / 20 + 1;
    CKernelThreads::RunBands(h, kFillBandRows, [=](int first, int end) {
        for (int y = first; y < end; ++y) {
            auto *line = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(target, y));
            const unsigned short *src = rgb + std::size_t(h - 1 - y) * std::size_t(w) * 3;
            for (int x = 0; x < w; ++x, src += 3) {
                line[x].red = src[0];
                line[x].green = src[1];
                line[x].blue = src[2];
            }
            if (first == 0 && y % step == 0)
                ReportProgress(float(y) / float(end) * 0.5f);
        }
    });
}

// A 24-bit picture whose pixels Fill8 writes whole. FreeImage's own
// allocation clears them first, on one thread, touching every page of a
// picture that is about to be overwritten; this one wraps a block of ours,
// so the first touch happens in Fill8's bands. *bits is to be freed after
// the bitmap is unloaded (null when FreeImage's allocation was used).
FIBITMAP *Allocate24ForFill(int w, int h, void **bits)
{
    *bits = nullptr;
    const std::size_t pitch = (std::size_t(w) * 24 + 31) / 32 * 4;
    void *block = w > 0 && h > 0 ? std::malloc(pitch * std::size_t(h)) : nullptr;
    FIBITMAP *bitmap =
        block ? FreeImage_ConvertFromRawBitsEx(FALSE, static_cast<BYTE *>(block), FIT_BITMAP, w, h, int(pitch), 24,
                                               FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK, FALSE)
              : nullptr;
    if (bitmap == nullptr) {
        std::free(block);
        return FreeImage_Allocate(w, h, 24);
    }
    *bits = block;
    return bitmap;
}

bool HasOrientationTag(FIBITMAP *bitmap)
{
    FITAG *tag = nullptr;
    return FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", &tag) && tag != nullptr;
}

// The master's metadata only; its pixels are not needed. The decode of the
// master brought it along where the file has not changed since: then it
// costs no decode of its own.
FIBITMAP *LoadMaster(const QString &masterPath)
{
    if (FIBITMAP *kept = PictureFile::TakeMetadata(masterPath))
        return kept;
    const int format = CImageWriter::MasterFileType(masterPath);
    if (format == FIF_UNKNOWN)
        return nullptr;
    Helper::IMainWindowServices &mw = Helper::MainWindowOrDefault();
    int flags = format == FIF_RAW ? RAW_PREVIEW : 0;
    if (FreeImage_FIFSupportsNoPixels(FREE_IMAGE_FORMAT(format)))
        flags |= FIF_LOAD_NOPIXELS;
    return mw.MP_FreeImage_Load(format, masterPath, flags).bitmap;
}

void StampMetadata(FIBITMAP *target, FIBITMAP *master, int masterDpi)
{
    if (master == nullptr)
        return;
    FreeImage_CloneMetadata(target, master);
    CImageWriter::SetDpi(target, 300);
    CImageWriter::SetDpi(target, masterDpi > 0 ? masterDpi : 300);
    CImageWriter::AddTags(target);
    if (HasOrientationTag(target))
        Helper::SetExifOrientation(target, 1);
}

// The embedded thumbnail's steps (CImageWriter::MakeThumbnail). FreeImage
// shrinks in two separable passes through an 8-bit picture, the width
// first. That pass reads every pixel, and each of its output rows depends on
// its own source row alone, so it is made in row bands, in any split; the
// small height pass is FreeImage's own, which leaves a side of the finished
// size as it is.
constexpr int kThumbnailSide = 100;

// Whether the thumbnail of the picture takes the banded road, and its size
// as FreeImage computes it.
bool BandedThumbnailSize(FIBITMAP *bitmap, int maxSide, int *tw, int *th)
{
    const int W = int(FreeImage_GetWidth(bitmap)), H = int(FreeImage_GetHeight(bitmap));
    if (!(FreeImage_GetImageType(bitmap) == FIT_BITMAP && FreeImage_GetBPP(bitmap) == 24 && W > maxSide && H > maxSide))
        return false;
    if (W > H) {
        *tw = maxSide;
        *th = int(double(H) * (double(*tw) / double(W)) + 0.5);
    } else {
        *th = maxSide;
        *tw = int(double(W) * (double(*th) / double(H)) + 0.5);
    }
    *tw = std::max(*tw, 1);
    *th = std::max(*th, 1);
    return true;
}

// The width pass of the picture's scan lines [first, end) into `pass`
// (tw x H); false when FreeImage failed.
bool ThumbnailWidthPass(FIBITMAP *bitmap, FIBITMAP *pass, int first, int end)
{
    const int W = int(FreeImage_GetWidth(bitmap)), H = int(FreeImage_GetHeight(bitmap));
    // Rectangles count from the top row; scan lines from the bottom.
    const int top = H - end, bottom = H - first;
    FIBITMAP *band = FreeImage_RescaleRect(bitmap, int(FreeImage_GetWidth(pass)), end - first, 0, top, W, bottom,
                                           FILTER_BILINEAR, FI_RESCALE_DEFAULT);
    const bool ok = band != nullptr && FreeImage_Paste(pass, band, 0, top, 256);
    if (band != nullptr)
        SharedPixels::Unload(band);
    return ok;
}

// The height pass and what FreeImage's scaling carries over from the
// picture; null when FreeImage failed.
FIBITMAP *FinishThumbnail(FIBITMAP *bitmap, FIBITMAP *pass, int tw, int th)
{
    FIBITMAP *thumb = FreeImage_Rescale(pass, tw, th, FILTER_BILINEAR);
    if (thumb == nullptr)
        return nullptr;
    FreeImage_SetDotsPerMeterX(thumb, FreeImage_GetDotsPerMeterX(bitmap));
    FreeImage_SetDotsPerMeterY(thumb, FreeImage_GetDotsPerMeterY(bitmap));
    FreeImage_CloneMetadata(thumb, bitmap);
    return thumb;
}

// The thumbnail's width pass made in the fill's bands, while their rows are
// fresh, so that it costs no pass of its own over the picture.
struct SThumbnailInFill {
    FIBITMAP *pass = nullptr;
    int tw = 0, th = 0;
    std::atomic<bool> failed{false};
    ~SThumbnailInFill()
    {
        if (pass)
            SharedPixels::Unload(pass);
    }
};

void AttachThumbnail(FIBITMAP *target)
{
    if (FIBITMAP *thumb = CImageWriter::MakeThumbnail(target, kThumbnailSide)) {
        FreeImage_SetThumbnail(target, thumb);
        SharedPixels::Unload(thumb);
    }
}

QString FailText(const QString &path) { return CImageWriter::FileErrorText(path, t_sReason); }

// A failed save: the message is kept for the caller and goes to the
// progress window as an error line.
bool Fail(const QString &text, float progress = -1.0f)
{
    t_sLastError = text;
    Report(text, 2, progress);
    return false;
}

QString NoMemoryText() { return CImageWriter::tr("Nicht genug Arbeitsspeicher zum Speichern verfügbar."); }

// The tags of the raw data, which the bitmap and its thumbnail may carry
// from a raw master, taken off them: a result describes itself, not the
// sensor data it was developed from (see rawonlytags.h). FreeImage's TIFF
// writer also fails on a tag of these it has no name for (a DNG tag read
// from a JPEG's EXIF block), with a crash.
void DropRawOnlyTags(FIBITMAP *bitmap)
{
    if (FIBITMAP *thumbnail = FreeImage_GetThumbnail(bitmap))
        DropRawOnlyTags(thumbnail);
    for (FREE_IMAGE_MDMODEL model : {FIMD_EXIF_MAIN, FIMD_EXIF_EXIF}) {
        std::vector<std::string> keys;
        FITAG *tag = nullptr;
        FIMETADATA *handle = FreeImage_FindFirstMetadata(model, bitmap, &tag);
        if (handle == nullptr)
            continue;
        do {
            if (RawOnlyTags::IsRawOnly(FreeImage_GetTagID(tag)) && FreeImage_GetTagKey(tag) != nullptr)
                keys.emplace_back(FreeImage_GetTagKey(tag));
        } while (FreeImage_FindNextMetadata(handle, &tag));
        FreeImage_FindCloseMetadata(handle);
        for (const std::string &key : keys)
            FreeImage_SetMetadata(model, bitmap, key.c_str(), nullptr);
    }
}

// Whether the bitmap carries metadata that a saved file's Exiv2 pass looks at.
bool CarriesMetadata(FIBITMAP *bitmap)
{
    for (FREE_IMAGE_MDMODEL model :
         {FIMD_EXIF_MAIN, FIMD_EXIF_EXIF, FIMD_EXIF_GPS, FIMD_EXIF_INTEROP, FIMD_EXIF_RAW, FIMD_IPTC, FIMD_XMP})
        if (FreeImage_GetMetadataCount(model, bitmap) > 0)
            return true;
    return false;
}

// The bitmap's IPTC text datasets of record 2, as a saved TIFF is to carry
// them: FreeImage stores a TIFF's IPTC block as 32-bit words and cuts off
// its last bytes, which garbles the last dataset, so the block is written
// anew from these.
std::vector<PictureFile::SIptcText> IptcTexts(FIBITMAP *bitmap)
{
    std::vector<PictureFile::SIptcText> out;
    FITAG *tag = nullptr;
    FIMETADATA *handle = FreeImage_FindFirstMetadata(FIMD_IPTC, bitmap, &tag);
    if (handle == nullptr)
        return out;
    do {
        const unsigned id = FreeImage_GetTagID(tag);
        const char *value = static_cast<const char *>(FreeImage_GetTagValue(tag));
        // Record 2 text datasets; the record version is written by Exiv2.
        if (FreeImage_GetTagType(tag) != FIDT_ASCII || value == nullptr || (id >> 8) != 2 || (id & 0xff) == 0)
            continue;
        const std::string text(value, strnlen(value, FreeImage_GetTagLength(tag)));
        // FreeImage joins repeated keywords and categories with ';'.
        const bool repeated = (id & 0xff) == 0x19 || (id & 0xff) == 0x14;
        const QStringList parts =
            repeated ? QString::fromStdString(text).split(QLatin1Char(';')) : QStringList{QString::fromStdString(text)};
        for (const QString &part : parts)
            out.push_back({int(id >> 8), int(id & 0xff), QByteArray::fromStdString(part.toStdString())});
    } while (FreeImage_FindNextMetadata(handle, &tag));
    FreeImage_FindCloseMetadata(handle);
    return out;
}

// Whether a picture of `format` is encoded in bands on several threads: a
// JPEG of the program's own, except in a batch, which keeps its threads for
// its series. Every other encode runs on the saving thread alone.
bool EncodesInBands(int format) { return format == FIF_JPEG && MP_UI_GetIsBatchMode() == 0; }

// Save, telling encodedHook (when given, on the saving thread) as soon as
// the picture is encoded, before its metadata are finished and the bytes are
// written; not told when the encode failed. `banded`: EncodesInBands, asked
// once by the caller.
bool SaveBitmap(int format, FIBITMAP *bitmap, const QString &path, int flags, const QString &masterPath, bool banded,
                const std::function<void()> &encodedHook);

} // namespace

void CImageWriter::PutRow8(unsigned char *line, const unsigned short *rgb, int width)
{
    for (int x = 0; x < width; ++x, rgb += 3, line += 3) {
        line[FI_RGBA_RED] = BYTE(rgb[0] >> 8);
        line[FI_RGBA_GREEN] = BYTE(rgb[1] >> 8);
        line[FI_RGBA_BLUE] = BYTE(rgb[2] >> 8);
    }
}

bool CImageWriter::FormatForPath(const QString &path, SWriteFormat *format)
{
    static const struct {
        const char *ending;
        SWriteFormat row;
    } table[] = {
        {".tif32", {32, FIF_TIFF, false, true, QT_TR_NOOP("wird als 32-Bit .tif32 gespeichert.")}},
        {".tiff", {16, FIF_TIFF, true, true, QT_TR_NOOP("wird als 16-Bit .tiff gespeichert.")}},
        {".tif", {8, FIF_TIFF, true, true, QT_TR_NOOP("wird als 8-Bit .tif gespeichert.")}},
        {".pn8", {8, FIF_PNG, false, true, QT_TR_NOOP("wird als 8-Bit .png gespeichert.")}},
        {".jpg", {8, FIF_JPEG, true, true, QT_TR_NOOP("wird als 8-Bit .jpg gespeichert.")}},
        {".png", {16, FIF_PNG, false, true, QT_TR_NOOP("wird als 16-Bit .png gespeichert.")}},
        {".jp2", {16, FIF_JP2, false, true, QT_TR_NOOP("wird als 16-Bit .jp2 gespeichert.")}},
        {".ppm", {16, FIF_PPMRAW, false, false, QT_TR_NOOP("wird als 16-Bit .ppm gespeichert.")}},
        {".hdr", {32, FIF_HDR, false, false, QT_TR_NOOP("wird als HDR .hdr gespeichert.")}},
        {".exr", {32, FIF_EXR, false, false, QT_TR_NOOP("wird als OpenEXR .exr gespeichert.")}},
        {".pfm", {32, FIF_PFM, false, false, QT_TR_NOOP("wird als 32-Bit .pfm gespeichert.")}},
    };
    const QString lower = path.toLower();
    for (const auto &r : table) {
        if (lower.endsWith(QLatin1String(r.ending))) {
            if (format)
                *format = r.row;
            return true;
        }
    }
    return false;
}

QString CImageWriter::FilePathForWriting(const QString &path)
{
    const QString lower = path.toLower();
    if (lower.endsWith(QLatin1String(".pn8")))
        return path.left(path.size() - 4) + QStringLiteral(".png");
    if (lower.endsWith(QLatin1String(".tif32")))
        return path.left(path.size() - 6) + QStringLiteral(".tif");
    return path;
}

int CImageWriter::JpegQuality(int quality, const SSaveOptions &options)
{
    // 100 is what the save command and the exports pass for "the user's
    // setting", so only 1..99 is taken as given.
    if (quality >= 1 && quality <= 99)
        return quality;
    float f = options.fJpgQuality;
    if (!std::isfinite(f))
        f = 0.9f;
    const float q = std::clamp(f * 90.0f + 10.0f, 1.0f, 100.0f);
    return std::clamp(int(q), 1, 100);
}

int CImageWriter::SaveFlags(const QString &path, int quality, const SSaveOptions &options)
{
    SWriteFormat f;
    if (!FormatForPath(path, &f))
        return 0;
    if (f.iFormat == FIF_TIFF) {
        static const int tif[] = {TIFF_NONE, TIFF_PACKBITS, TIFF_DEFLATE, TIFF_LZW};
        return options.iTifCompression >= 0 && options.iTifCompression < 4 ? tif[options.iTifCompression]
                                                                           : TIFF_DEFAULT;
    }
    if (f.iFormat == FIF_PNG) {
        if (f.iBits == 8 && MP_UI_GetShowPreviewGenerationMode() != 0)
            return PNG_Z_NO_COMPRESSION;
        static const int png[] = {PNG_Z_NO_COMPRESSION, PNG_Z_BEST_SPEED, PNG_Z_DEFAULT_COMPRESSION,
                                  PNG_Z_BEST_COMPRESSION};
        int flags =
            options.iPngCompression >= 0 && options.iPngCompression < 4 ? png[options.iPngCompression] : PNG_DEFAULT;
        if (options.bPngInterlace)
            flags |= PNG_INTERLACED;
        return flags;
    }
    if (f.iFormat == FIF_JPEG) {
        int flags = JpegQuality(quality, options);
        if (options.bJpgOptimize)
            flags |= JPEG_OPTIMIZE;
        if (options.bJpgProgressive)
            flags |= JPEG_PROGRESSIVE;
        return flags;
    }
    if (f.iFormat == FIF_EXR)
        return EXR_NONE;
    return 0;
}

QString CImageWriter::LastError() { return t_sLastError; }

bool CImageWriter::LastSaveLostMetadata() { return t_bMetadataLost; }

QString CImageWriter::MetadataNotCopiedText(const QString &path, const QString &masterPath)
{
    return tr("%1 wurde ohne die Metadaten von %2 gespeichert: sie konnten nicht übernommen werden.")
        .arg(path, masterPath);
}

QString CImageWriter::FileErrorText(const QString &path, const QString &reason)
{
    QString text = tr("Dateifehler:") + " " + path + " " + tr("konnte nicht erstellt werden");
    if (!reason.isEmpty())
        text += " (" + reason + ")";
    return text;
}

QString CImageWriter::UnknownTypeText(const QString &path)
{
    return tr("Der Dateityp von \"%1\" ist unbekannt; die Datei wurde nicht gespeichert. Bitte eine Dateiendung "
              "wie .jpg, .tif oder .png angeben.")
        .arg(path);
}

namespace {

// A growing file in memory for FreeImage's writers. The bytes a writer
// skips over read as zeros: libtiff aligns a directory by seeking past the
// end, and FreeImage's own memory stream would leave there whatever its
// grown buffer held before, a byte of old heap in the user's file.
struct SZeroGrowingFile {
    std::vector<BYTE> bytes;
    std::size_t pos = 0;
    bool failed = false;
};

unsigned DLL_CALLCONV ZeroGrowingWrite(void *buffer, unsigned size, unsigned count, fi_handle handle)
{
    auto *f = static_cast<SZeroGrowingFile *>(handle);
    const std::size_t n = std::size_t(size) * count;
    try {
        if (f->pos + n > f->bytes.size())
            f->bytes.resize(f->pos + n); // the skipped bytes become zeros
    } catch (const std::bad_alloc &) {
        f->failed = true;
        return 0;
    }
    if (n > 0)
        std::memcpy(f->bytes.data() + f->pos, buffer, n);
    f->pos += n;
    return count;
}

unsigned DLL_CALLCONV ZeroGrowingRead(void *buffer, unsigned size, unsigned count, fi_handle handle)
{
    auto *f = static_cast<SZeroGrowingFile *>(handle);
    if (size == 0 || f->pos >= f->bytes.size())
        return 0;
    const std::size_t items = std::min<std::size_t>(count, (f->bytes.size() - f->pos) / size);
    std::memcpy(buffer, f->bytes.data() + f->pos, items * size);
    f->pos += items * size;
    return unsigned(items);
}

int DLL_CALLCONV ZeroGrowingSeek(fi_handle handle, long offset, int origin)
{
    if (origin != SEEK_SET && origin != SEEK_CUR && origin != SEEK_END)
        return -1;
    auto *f = static_cast<SZeroGrowingFile *>(handle);
    const long base = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? long(f->pos) : long(f->bytes.size());
    const long target = base + offset;
    if (target < 0)
        return -1;
    f->pos = std::size_t(target);
    return 0;
}

long DLL_CALLCONV ZeroGrowingTell(fi_handle handle) { return long(static_cast<SZeroGrowingFile *>(handle)->pos); }

// The bitmap encoded as it is, but without its metadata, which stay the
// bitmap's; false when it could not be encoded.
bool EncodeWithoutMetadata(int format, FIBITMAP *bitmap, int flags, SZeroGrowingFile *file)
{
    FIBITMAP *kept = FreeImage_Allocate(1, 1, 24);
    if (kept == nullptr)
        return false;
    FreeImage_CloneMetadata(kept, bitmap);
    static const FREE_IMAGE_MDMODEL models[] = {FIMD_COMMENTS,       FIMD_EXIF_MAIN,    FIMD_EXIF_EXIF, FIMD_EXIF_GPS,
                                                FIMD_EXIF_MAKERNOTE, FIMD_EXIF_INTEROP, FIMD_IPTC,      FIMD_XMP,
                                                FIMD_GEOTIFF,        FIMD_CUSTOM,       FIMD_EXIF_RAW};
    for (FREE_IMAGE_MDMODEL model : models)
        FreeImage_SetMetadata(model, bitmap, nullptr, nullptr);
    FreeImageIO io{ZeroGrowingRead, ZeroGrowingWrite, ZeroGrowingSeek, ZeroGrowingTell};
    const bool ok =
        FreeImage_SaveToHandle(FREE_IMAGE_FORMAT(format), bitmap, &io, static_cast<fi_handle>(file), flags) != 0 &&
        !file->failed && !file->bytes.empty() && file->bytes.size() <= 0xFFFFFFFFu;
    FreeImage_CloneMetadata(bitmap, kept);
    FreeImage_Unload(kept);
    return ok;
}

// A JPEG's metadata sit in the segments before its frame, and the copy in
// the decoding process rewrites those segments alone: the frame, its tables
// and the scan pass through as they are. So the copy need not wait for the
// encode: it runs on a probe, the file that the JPEG writer gives for a
// picture of one block with the same metadata, profile, resolution,
// thumbnail and flags, whose head is the picture's own up to its frame.
struct SProbeCopy {
    QByteArray probe, rewritten;
    PictureFile::EMetadataCopy result = PictureFile::EMetadataCopy::Failed;
};

QByteArray JpegProbe(FIBITMAP *bitmap, int flags)
{
    QByteArray out;
    FIBITMAP *small = FreeImage_Allocate(8, 8, 24, FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK);
    if (small == nullptr)
        return out;
    FreeImage_CloneMetadata(small, bitmap);
    if (const FIICCPROFILE *icc = FreeImage_GetICCProfile(bitmap); icc && icc->data && icc->size > 0)
        if (FIICCPROFILE *own = FreeImage_CreateICCProfile(small, icc->data, long(icc->size)))
            own->flags = icc->flags;
    FreeImage_SetDotsPerMeterX(small, FreeImage_GetDotsPerMeterX(bitmap));
    FreeImage_SetDotsPerMeterY(small, FreeImage_GetDotsPerMeterY(bitmap));
    if (FIBITMAP *thumbnail = FreeImage_GetThumbnail(bitmap))
        FreeImage_SetThumbnail(small, thumbnail);
    if (FIMEMORY *memory = FreeImage_OpenMemory(nullptr, 0)) {
        BYTE *data = nullptr;
        DWORD size = 0;
        if (FreeImage_SaveToMemory(FIF_JPEG, small, memory, flags) && FreeImage_AcquireMemory(memory, &data, &size) &&
            data != nullptr && size > 0)
            out = QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
        FreeImage_CloseMemory(memory);
    }
    FreeImage_Unload(small);
    return out;
}

std::size_t CommonPrefix(const char *a, std::size_t na, const char *b, std::size_t nb)
{
    const std::size_t n = std::min(na, nb);
    std::size_t i = 0;
    while (i < n && a[i] == b[i])
        ++i;
    return i;
}

// The encoded file with the probe's rewrite carried over: the bytes the
// rewrite changed in the probe, which must lie where the probe and the file
// are alike, replaced by what the rewrite made of them. False where they do
// not lie there (the copy is then run on the file itself).
bool SpliceRewrite(const SProbeCopy &copy, const char *file, std::size_t size, QByteArray *out)
{
    const char *p = copy.probe.constData(), *r = copy.rewritten.constData();
    const std::size_t np = std::size_t(copy.probe.size()), nr = std::size_t(copy.rewritten.size());
    const std::size_t alike = CommonPrefix(p, np, file, size);
    const std::size_t front = CommonPrefix(p, np, r, nr);
    std::size_t back = 0;
    while (back < np - front && back < nr - front && p[np - 1 - back] == r[nr - 1 - back])
        ++back;
    const std::size_t changedEnd = np - back; // end of the changed bytes in the probe
    if (changedEnd > alike || changedEnd > size)
        return false;
    try {
        out->clear();
        out->reserve(qsizetype(nr - back + (size - changedEnd)));
        out->append(r, qsizetype(nr - back));
        out->append(file + changedEnd, qsizetype(size - changedEnd));
    } catch (...) {
        out->clear();
        return false;
    }
    return true;
}

} // namespace

bool CImageWriter::Save(int format, FIBITMAP *bitmap, const QString &path, int flags, const QString &masterPath)
{
    return SaveBitmap(format, bitmap, path, flags, masterPath, EncodesInBands(format), std::function<void()>());
}

namespace {

bool SaveBitmap(int format, FIBITMAP *bitmap, const QString &path, int flags, const QString &masterPath, bool banded,
                const std::function<void()> &encodedHook)
{
    t_sReason.clear();
    t_bMetadataLost = false;
    if (bitmap == nullptr || path.isEmpty())
        return false;
    // Every result passes here: the raw data's tags end here, before the
    // encoder writes any of them, and the metadata copy below leaves them
    // out of what it adds.
    DropRawOnlyTags(bitmap);
    // The file is encoded in memory and reaches the disk in one checked
    // write, so an encoder that cannot see a full disk never leaves a cut
    // file, and the old file is replaced only by a complete one.
    FIMEMORY *memory = FreeImage_OpenMemory(nullptr, 0);
    if (memory == nullptr) {
        t_sReason = NoMemoryText();
        return false;
    }
    BYTE *data = nullptr;
    DWORD size = 0;
    const bool finish = (format == FIF_JPEG || format == FIF_TIFF || format == FIF_PNG) &&
                        (!masterPath.isEmpty() || CarriesMetadata(bitmap));
    // A JPEG's metadata copy runs beside its encode (see SProbeCopy), joined
    // before the bytes are looked at and on every way out.
    SProbeCopy probeCopy;
    struct SProbeThread {
        std::thread thread;
        void Join()
        {
            if (thread.joinable())
                thread.join();
        }
        ~SProbeThread() { Join(); }
    } probeThread;
    bool probed = false;
    if (finish && format == FIF_JPEG) {
        probeCopy.probe = JpegProbe(bitmap, flags);
        if (!probeCopy.probe.isEmpty()) {
            const auto run = [&probeCopy, &masterPath] {
                probeCopy.result =
                    PictureFile::FinishSavedMetadata(probeCopy.probe, masterPath, nullptr, &probeCopy.rewritten);
            };
            try {
                probeThread.thread = std::thread(run);
            } catch (...) {
                run();
            }
            probed = true;
        }
    }
    // A JPEG of the program's own is encoded in bands on several threads,
    // the bytes FreeImage writes.
    bool encoded = banded && JpegBands::Encode(bitmap, flags, memory, std::min(16, MP_UI_GetIdealThreadCount()));
    bool ok = false;
    SZeroGrowingFile file;
    if (encoded) {
        ok = FreeImage_AcquireMemory(memory, &data, &size) != 0 && data != nullptr && size > 0;
    } else {
        // FreeImage's writers into a buffer of their own, which a write that
        // failed half-way in the banded encoder never touched.
        FreeImageIO io{ZeroGrowingRead, ZeroGrowingWrite, ZeroGrowingSeek, ZeroGrowingTell};
        ok =
            FreeImage_SaveToHandle(FREE_IMAGE_FORMAT(format), bitmap, &io, static_cast<fi_handle>(&file), flags) != 0 &&
            !file.failed && !file.bytes.empty() && file.bytes.size() <= 0xFFFFFFFFu;
        if (ok) {
            data = file.bytes.data();
            size = DWORD(file.bytes.size());
        }
    }
    // The picture's pixels are in the file's bytes now: the bitmap is not
    // read again, only its metadata.
    if (ok && encodedHook)
        encodedHook();
    const char *bytes = reinterpret_cast<const char *>(data);
    qint64 length = qint64(size);
    // The written file carries the master's EXIF data (FreeImage passes it
    // on only from a JPEG into a JPEG), its orientation tag says 1 (the
    // pixels are upright whatever the metadata said), and the program's
    // IPTC tags survive a TIFF's rewrite. The master is an outside file and
    // the encoded one carries its metadata: both are read in a decoding
    // process. Where that fails, the picture is written without the
    // master's metadata (a JPEG's copied orientation would turn it) and the
    // save says so.
    QByteArray rewritten;
    SZeroGrowingFile bare;
    probeThread.Join();
    if (ok && finish) {
        const bool setIptc = format == FIF_TIFF && FreeImage_GetMetadataCount(FIMD_IPTC, bitmap) > 0;
        const std::vector<PictureFile::SIptcText> iptc =
            setIptc ? IptcTexts(bitmap) : std::vector<PictureFile::SIptcText>();
        PictureFile::EMetadataCopy result = PictureFile::EMetadataCopy::Failed;
        if (probed && (probeCopy.result != PictureFile::EMetadataCopy::Rewritten ||
                       SpliceRewrite(probeCopy, bytes, std::size_t(length), &rewritten))) {
            result = probeCopy.result;
        } else {
            const QByteArray encoded = QByteArray::fromRawData(bytes, qsizetype(length));
            result = PictureFile::FinishSavedMetadata(encoded, masterPath, setIptc ? &iptc : nullptr, &rewritten);
        }
        switch (result) {
        case PictureFile::EMetadataCopy::Rewritten:
            bytes = rewritten.constData();
            length = qint64(rewritten.size());
            break;
        case PictureFile::EMetadataCopy::AsItIs: break;
        case PictureFile::EMetadataCopy::Failed:
            t_bMetadataLost = true;
            ok = EncodeWithoutMetadata(format, bitmap, flags, &bare);
            bytes = reinterpret_cast<const char *>(bare.bytes.data());
            length = qint64(bare.bytes.size());
            break;
        }
    }
    QString reason;
    if (ok)
        ok = CSafeFileWriter::Write(path, bytes, length, &reason);
    t_sReason = reason;
    FreeImage_CloseMemory(memory);
    // Only a written picture lost its metadata; an unwritten one failed.
    t_bMetadataLost = t_bMetadataLost && ok;
    return ok && !t_bMetadataLost;
}

} // namespace

FIBITMAP *CImageWriter::MakeThumbnail(FIBITMAP *bitmap, int maxSide)
{
    if (bitmap == nullptr || maxSide < 1)
        return nullptr;
    // Small pictures, other pixel types and no pixels at all: FreeImage's
    // own call is quick there (or does what it does).
    int tw = 0, th = 0;
    if (!FreeImage_HasPixels(bitmap) || !BandedThumbnailSize(bitmap, maxSide, &tw, &th))
        return FreeImage_MakeThumbnail(bitmap, maxSide, TRUE);
    const int H = int(FreeImage_GetHeight(bitmap));
    FIBITMAP *pass = FreeImage_Allocate(tw, H, 24);
    if (pass == nullptr)
        return FreeImage_MakeThumbnail(bitmap, maxSide, TRUE);
    std::atomic<bool> failed{false};
    CKernelThreads::RunBands(H, 64, [&](int first, int end) {
        if (!ThumbnailWidthPass(bitmap, pass, first, end))
            failed = true;
    });
    FIBITMAP *thumb = failed ? nullptr : FinishThumbnail(bitmap, pass, tw, th);
    SharedPixels::Unload(pass);
    return thumb != nullptr ? thumb : FreeImage_MakeThumbnail(bitmap, maxSide, TRUE);
}

void CImageWriter::SetDpi(FIBITMAP *bitmap, int dpi)
{
    if (bitmap == nullptr)
        return;
    const unsigned dpm = dpi > 0 ? unsigned(float(dpi) / 0.0254f) : 0u;
    FreeImage_SetDotsPerMeterX(bitmap, dpm);
    FreeImage_SetDotsPerMeterY(bitmap, dpm);
}

void CImageWriter::AddTag(int model, FIBITMAP *bitmap, const char *key, const char *value)
{
    if (bitmap == nullptr || key == nullptr || value == nullptr)
        return;
    FITAG *tag = FreeImage_CreateTag();
    if (tag == nullptr)
        return;
    const DWORD length = DWORD(std::strlen(value) + 1);
    FreeImage_SetTagKey(tag, key);
    FreeImage_SetTagType(tag, FIDT_ASCII);
    FreeImage_SetTagLength(tag, length);
    FreeImage_SetTagCount(tag, length);
    FreeImage_SetTagValue(tag, value);
    FreeImage_SetMetadata(FREE_IMAGE_MDMODEL(model), bitmap, key, tag);
    FreeImage_DeleteTag(tag);
}

void CImageWriter::AddTags(FIBITMAP *bitmap)
{
    const QString program = QString("%1").arg(QCoreApplication::translate("Program", "VERSION_NAME TORVALE"));
    AddTag(FIMD_IPTC, bitmap, "OriginatingProgram", program.toLatin1().constData());
    // The version's field holds at most 10 bytes (readers skip a longer
    // one): the version number alone, without a terminating zero.
    QByteArray version = QCoreApplication::translate("Program", "V2.23.02756").toLatin1().trimmed();
    if (version.startsWith('V') || version.startsWith('v'))
        version.remove(0, 1);
    version.truncate(kProgramVersionBytes);
    if (bitmap == nullptr || version.isEmpty())
        return;
    if (FITAG *tag = FreeImage_CreateTag()) {
        FreeImage_SetTagKey(tag, "ProgramVersion");
        FreeImage_SetTagType(tag, FIDT_ASCII);
        FreeImage_SetTagLength(tag, DWORD(version.size()));
        FreeImage_SetTagCount(tag, DWORD(version.size()));
        FreeImage_SetTagValue(tag, version.constData());
        FreeImage_SetMetadata(FIMD_IPTC, bitmap, "ProgramVersion", tag);
        FreeImage_DeleteTag(tag);
    }
}

int CImageWriter::MasterFileType(const QString &path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return FIF_UNKNOWN;
    Helper::IMainWindowServices &mw = Helper::MainWindowOrDefault();
    int format = mw.MP_FreeImage_GetFileType(path, 0);
    if (format == FIF_UNKNOWN)
        format = mw.MP_FreeImage_GetFIFFromFilename(path);
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(FREE_IMAGE_FORMAT(format)))
        return FIF_UNKNOWN;
    return format;
}

bool CImageWriter::CropRectangle(const SCropData &crop, int W, int H, int *px1, int *py1, int *px2, int *py2)
{
    if (W < 1 || H < 1)
        return false;
    auto fr = [](float v) { return std::isfinite(v) ? v : 0.0f; };
    // The nearest pixel boundary, as the crop of the series takes it.
    auto tr = [](float v) { return int(std::lround(std::clamp(v, -1.0e9f, 1.0e9f))); };
    int x1 = std::clamp(tr(fr(crop.RRectCropRel.Left()) * float(W)), 0, W - 1);
    int x2 = std::clamp(tr(fr(crop.RRectCropRel.Right()) * float(W)), 1, W);
    int y1 = std::clamp(tr(fr(crop.RRectCropRel.Top()) * float(H)), 0, H - 1);
    int y2 = std::clamp(tr(fr(crop.RRectCropRel.Bottom()) * float(H)), 1, H);
    const float r = fr(crop.fAspectRatio);
    if (r > 0.0f && x2 > x1 && y2 > y1)
        CCropGeometry::FitToAspect(r, W, H, &x1, &y1, &x2, &y2);
    if (x2 - x1 < 1 || y2 - y1 < 1)
        return false;
    *px1 = x1;
    *py1 = y1;
    *px2 = x2;
    *py2 = y2;
    return true;
}

bool CImageWriter::BurnCaption(const SCropData &crop, const CaptionPainter &painter, unsigned short *picture, int cw,
                               int ch)
{
    if (crop.strText.isEmpty() || picture == nullptr || cw < 1 || ch < 1)
        return true;
    QElapsedTimer clock;
    clock.start();
    std::vector<unsigned short> mask;
    try {
        mask.assign(std::size_t(cw) * std::size_t(ch) * 3, 0);
    } catch (...) {
        return false;
    }
    // The caption is laid out on a picture of at most 16383 pixels a side and
    // sampled back to the crop's size.
    int tw = cw, th = ch, s = 1;
    while (tw > 16383 || th > 16383) {
        tw /= 2;
        th /= 2;
        s *= 2;
    }
    tw = std::max(tw, 1);
    th = std::max(th, 1);
    qCDebug(lcTrace, "QImage scaling Faktor: %d - %d,%d", s, tw, th);
    QImage text(tw, th, QImage::Format_RGB32);
    if (!text.isNull()) {
        text.fill(0xff000000u);
        if (painter) {
            QPainter p(&text);
            painter(p, crop);
            p.end();
        } else {
            qCWarning(lcGui, "CImageWriter::BurnCaption(): error - no caption painter, the caption is left out");
        }
        for (int r = 0; r < ch; ++r) {
            const QRgb *line = reinterpret_cast<const QRgb *>(text.constScanLine(int(qint64(r) * th / ch)));
            for (int c = 0; c < cw; ++c)
                if ((line[qint64(c) * tw / cw] & 0x00ffffffu) != 0) {
                    unsigned short *m = &mask[(std::size_t(r) * cw + c) * 3];
                    m[0] = m[1] = m[2] = 65535;
                }
        }
    }
    qCDebug(lcTiming, "CropData.strText=%s\n%lld ms - Paint subtitle to QImage", crop.strText.toLatin1().constData(),
            static_cast<long long>(clock.elapsed()));

    // The text's rectangle, in pixels of the crop.
    int minX = cw, maxX = 0, minY = ch, maxY = 0;
    for (int r = 0; r < ch; ++r)
        for (int c = 0; c < cw; ++c)
            if (mask[(std::size_t(r) * cw + c) * 3] != 0) {
                minX = std::min(minX, c);
                maxX = std::max(maxX, c);
                minY = std::min(minY, r);
                maxY = std::max(maxY, r);
            }
    qCDebug(lcTiming, "%lld ms - Find minimum rectangle of Text (%d,%d)-(%d,%d)",
            static_cast<long long>(clock.elapsed()), minX, minY, maxX, maxY);
    MP_UI_calcCropViewShadowedText(picture, mask.data(), cw, cw, ch, minX, maxX, minY, maxY, 0, cw, 0, ch);
    qCDebug(lcTiming, "%lld ms - Paint Text Shadows", static_cast<long long>(clock.elapsed()));

    if (crop.bHasBackground) {
        int m = 2;
        if (maxY >= minY)
            m = std::max(int(std::trunc(std::pow(float(maxY - minY) / 6.0f, 0.8f))) + 1, 2);
        int left = minX - m, right = maxX + m, top = minY - m, bottom = maxY + m;
        // Four passes, each one pixel wider: the core behind the text is
        // darkened four times, the rim less.
        for (int pass = 0; pass < 4; ++pass) {
            left = std::max(left, 0);
            right = std::min(right, cw - 1);
            top = std::max(top, 0);
            bottom = std::min(bottom, ch - 1);
            for (int r = top; r < bottom; ++r)
                for (int c = left; c < right; ++c) {
                    unsigned short *px = picture + (std::size_t(r) * cw + c) * 3;
                    for (int k = 0; k < 3; ++k)
                        px[k] = (unsigned short)((unsigned(px[k]) * 240u) >> 8);
                }
            --left;
            ++right;
            --top;
            ++bottom;
        }
        qCDebug(lcTiming, "%lld ms - Paint Text Background", static_cast<long long>(clock.elapsed()));
    }
    for (std::size_t i = 0, n = std::size_t(cw) * ch; i < n; ++i) {
        const unsigned short *m = &mask[i * 3];
        if (m[0] == 0)
            continue;
        unsigned short *px = picture + i * 3;
        for (int k = 0; k < 3; ++k)
            px[k] = (unsigned short)((unsigned(px[k]) * 76u + unsigned(m[k]) * 180u) >> 8);
    }
    qCDebug(lcTiming, "%lld ms - Copy Text to Image", static_cast<long long>(clock.elapsed()));
    return true;
}

bool CImageWriter::SaveImageFile(const QString &path, const unsigned short *buffer, int quality, int width, int height,
                                 const QString &masterPath, const SCropData *crop, const SSaveOptions &options,
                                 int masterDpi, const CaptionPainter &caption, const std::function<void()> &alongside)
{
    t_sLastError.clear();
    SWriteFormat f;
    if (!FormatForPath(path, &f)) {
        // A name whose type cannot be told is refused aloud, never skipped.
        return Fail(UnknownTypeText(path), 1.0f);
    }
    if (buffer == nullptr || width < 1 || height < 1) {
        t_sReason.clear();
        return Fail(FailText(path), 1.0f);
    }
    if (Helper::OnApplicationThread())
        MP_ClearBuffer();

    // The master's metadata is read beside the crop and the fill, which do
    // not need it: its file is read and parsed on a thread of its own,
    // joined before the metadata is stamped and on every way out.
    FIBITMAP *master = nullptr;
    struct SMasterReader {
        std::thread thread;
        void Join()
        {
            if (thread.joinable())
                thread.join();
        }
        ~SMasterReader() { Join(); }
    } reader;
    // Without a master (the undo point's preview, for one) there is nothing
    // to read and no thread to start.
    if (f.bMetadata && !masterPath.isEmpty()) {
        try {
            reader.thread = std::thread([&master, &masterPath] { master = LoadMaster(masterPath); });
        } catch (...) {
            master = LoadMaster(masterPath);
        }
    }

    // Crop: the picture from here on is the cropped copy.
    std::vector<unsigned short> cropped;
    const unsigned short *picture = buffer;
    int w = width, h = height;
    int x1, y1, x2, y2;
    // A caption is burnt in even when the rectangle is the whole picture.
    if (crop != nullptr && CropRectangle(*crop, width, height, &x1, &y1, &x2, &y2) &&
        (x2 - x1 != width || y2 - y1 != height || !crop->strText.isEmpty())) {
        const int cw = x2 - x1, ch = y2 - y1;
        try {
            cropped.resize(std::size_t(cw) * std::size_t(ch) * 3);
        } catch (...) {
            cropped.clear();
            Report(tr("Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar."), 0);
        }
        if (!cropped.empty()) {
            for (int r = 0; r < ch; ++r)
                std::memcpy(&cropped[std::size_t(r) * cw * 3],
                            buffer + (std::size_t(y1 + r) * width + std::size_t(x1)) * 3,
                            std::size_t(cw) * 3 * sizeof(unsigned short));
            picture = cropped.data();
            w = cw;
            h = ch;
            if (!BurnCaption(*crop, caption, cropped.data(), cw, ch))
                Report(tr("Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar."), 0);
        }
    }

    FIBITMAP *target = nullptr;
    void *bits = nullptr;
    if (f.iBits == 8)
        target = Allocate24ForFill(w, h, &bits);
    else if (f.iBits == 16)
        target = FreeImage_AllocateT(FIT_RGB16, w, h);
    else
        target = FreeImage_AllocateT(FIT_RGBF, w, h);
    if (target == nullptr) {
        reader.Join();
        if (master)
            SharedPixels::Unload(master);
        return Fail(NoMemoryText(), 1.0f);
    }
    SThumbnailInFill inFill;
    if (f.iBits == 8 && f.bThumbnail && BandedThumbnailSize(target, kThumbnailSide, &inFill.tw, &inFill.th))
        inFill.pass = FreeImage_Allocate(inFill.tw, h, 24);
    if (f.iBits == 8 && inFill.pass != nullptr)
        Fill8(target, picture, w, h, true, [&inFill, target](int first, int end) {
            if (!ThumbnailWidthPass(target, inFill.pass, first, end))
                inFill.failed = true;
        });
    else if (f.iBits == 8)
        Fill8(target, picture, w, h, true);
    else if (f.iBits == 16)
        Fill16(target, picture, w, h);
    else
        MP_own_FreeImage_torgbf(w, h, target, const_cast<unsigned short *>(picture));

    Report(path + " " + tr(f.pszMessage), 0, 0.5f);
    reader.Join();
    StampMetadata(target, master, masterDpi);
    FIBITMAP *thumb =
        inFill.pass != nullptr && !inFill.failed ? FinishThumbnail(target, inFill.pass, inFill.tw, inFill.th) : nullptr;
    if (thumb != nullptr) {
        FreeImage_SetThumbnail(target, thumb);
        SharedPixels::Unload(thumb);
    } else if (f.bThumbnail) {
        AttachThumbnail(target);
    }

    const QString writePath = FilePathForWriting(path);
    const int flags = SaveFlags(path, quality, options);
    const QString metadataFrom = f.bMetadata ? masterPath : QString();
    bool ok = false;
    if (alongside) {
        // The encoder works on `target` alone, so the caller's next step can
        // run beside the save. After a banded encode it starts once the
        // picture is encoded: the bands want every core, as that step does,
        // while what follows (the metadata copy in a decoding process, the
        // write and its flush to disk) waits on another process and the disk.
        // An encode on the writing thread alone (a batch's JPEG, every other
        // format) takes one core, and the step starts beside it at once:
        // kept waiting, the step's threads stood idle for the whole encode.
        // The reason for a failure is the writing thread's.
        const bool banded = EncodesInBands(f.iFormat);
        QString reason;
        bool lost = false;
        std::mutex mutex;
        std::condition_variable wake;
        bool encoded = false;
        const auto tell = [&]() {
            std::lock_guard<std::mutex> lock(mutex);
            encoded = true;
            wake.notify_all();
        };
        std::thread writer([&]() {
            ok = SaveBitmap(f.iFormat, target, writePath, flags, metadataFrom, banded, tell);
            reason = t_sReason;
            lost = t_bMetadataLost;
            tell();
        });
        if (banded) {
            std::unique_lock<std::mutex> lock(mutex);
            wake.wait(lock, [&] { return encoded; });
        }
        alongside();
        writer.join();
        t_sReason = reason;
        t_bMetadataLost = lost;
    } else {
        ok = Save(f.iFormat, target, writePath, flags, metadataFrom);
    }
    SharedPixels::Unload(target);
    std::free(bits);
    if (master)
        SharedPixels::Unload(master);
    if (!ok)
        return Fail(t_bMetadataLost ? MetadataNotCopiedText(path, masterPath) : FailText(path));
    Report(tr("Speichern erfolgreich"), 0, 1.0f);
    return true;
}

bool CImageWriter::SaveImageFileFromFiBitmap(const QString &path, FIBITMAP *bitmap)
{
    if (Helper::OnApplicationThread())
        MP_ClearBuffer();
    t_sLastError.clear();
    SWriteFormat f;
    if (!FormatForPath(path, &f) || f.iBits != 32)
        return Fail(UnknownTypeText(path), 1.0f);
    if (bitmap == nullptr)
        return Fail(NoMemoryText(), 1.0f);
    qCDebug(lcTrace, "Saving %s", path.toLatin1().constData());
    Report(path + " " + tr(f.pszMessage), 0, 0.5f);
    const int flags = f.iFormat == FIF_EXR ? EXR_NONE : f.iFormat == FIF_TIFF ? TIFF_LZW : 0;
    if (!Save(f.iFormat, bitmap, FilePathForWriting(path), flags))
        return Fail(FailText(path));
    Report(tr("Speichern erfolgreich"), 0, 1.0f);
    return true;
}

bool CImageWriter::SaveJpgImageFileSimple(const QString &path, const unsigned short *buffer, int quality, int width,
                                          int height)
{
    // The library's scratch buffer is not ours to release from a worker
    // thread: another thread may be using it, and this writer never does.
    if (Helper::OnApplicationThread())
        MP_ClearBuffer();
    if (!path.toLower().endsWith(QLatin1String(".jpg")) || buffer == nullptr || width < 1 || height < 1)
        return false;
    void *bits = nullptr;
    FIBITMAP *target = Allocate24ForFill(width, height, &bits);
    if (target == nullptr)
        return false;
    Fill8(target, buffer, width, height, false);
    const bool ok = Save(FIF_JPEG, target, path, std::clamp(quality, 1, 100));
    SharedPixels::Unload(target);
    std::free(bits);
    return ok;
}
