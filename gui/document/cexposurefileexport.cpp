/*
 * Turns one exposure held in memory as 16-bit RGB into a TIFF whose fourth channel holds its merge
 * weight. Export drives the rest: the path's ending fixes the depth, the master picture is opened
 * as the metadata source, CreateBitmap packs colour and AlphaValue's result, and CImageWriter
 * writes the file. Both bitmaps belong to Export, which unloads them once saving is over. The
 * functions share no state, so exposures can be exported in any order as long as each is given its
 * own index.
 */
#include "cexposurefileexport.h"
#include "mp_log.h"

#include "cimagewriter.h"
#include "exposure/sharedpixels.h"

#include "exposure/picturefile.h"
#include "helper/helper_services.h"

#include "MP_calc.h"

#include <FreeImage.h>

#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace {

// Without a registered progress sink the message is dropped, and the caller's return value is then
// the only sign of failure.
void ReportError(const QString &text)
{
    if (Helper::IProgressSink *sink = Helper::ProgressSink())
        sink->AddMessage(4, text, 2);
}

// The caller owns the returned bitmap and must unload it. Null means an unknown file type or a
// failed load; Export then goes on without metadata instead of giving up.
FIBITMAP *LoadMaster(const QString &masterPath)
{
    const int format = CImageWriter::MasterFileType(masterPath);
    if (format == FIF_UNKNOWN)
        return nullptr;
    Helper::IMainWindowServices &mw = Helper::MainWindowOrDefault();
    FIBITMAP *master =
        mw.MP_FreeImage_Load(format, masterPath, format == FIF_RAW ? PictureFile::RawMetadataFlags() : 0).bitmap;
    if (master != nullptr && MP_UI_GetShowExecuteKernelOutput()) {
        qCDebug(lcTrace, "Load Master to CloneMetaData: %s", qPrintable(masterPath));
        if (FIICCPROFILE *icc = FreeImage_GetICCProfile(master); icc != nullptr && icc->size > 0)
            qCDebug(lcTrace, "ICC Profile in %s -> Size: %ld", qPrintable(masterPath), long(icc->size));
    }
    return master;
}

} // namespace

int CExposureFileExport::BitsForPath(const QString &path)
{
    // Only the copy used for the comparison is lowered. The order of the two tests doesn't matter,
    // since a name ending in ".tiff" does not end in ".tif".
    const QString lower = path.toLower();
    if (lower.endsWith(QLatin1String(".tif")))
        return 8;
    if (lower.endsWith(QLatin1String(".tiff")))
        return 16;
    return 0;
}

QString CExposureFileExport::SeriesFileName(const QString &path, int number)
{
    const int dot = path.lastIndexOf('.');
    const QString base = dot < 0 ? path : path.left(dot);
    const QString extension = dot < 0 ? QString() : path.mid(dot + 1);
    // "shots/a.tif" with number 3 becomes "shots/a_03.tif"; a number above 99 simply takes more
    // digits.
    return QString("%1_%2.%3").arg(base).arg(number, 2, 10, QChar('0')).arg(extension);
}

unsigned CExposureFileExport::AlphaValue(int bits, int index, unsigned short weight, short manual)
{
    // The sum is formed as int so that it can leave the 16-bit range before clamping: 60000 +
    // 10000 gives 65535, and 1000 - 3000 gives 0. At 8 bits the high byte is kept, so 65535
    // becomes 255.
    const unsigned full = index == 0 ? 65535u : unsigned(std::clamp(int(weight) + int(manual), 0, 65535));
    return bits == 8 ? full >> 8 : full;
}

FIBITMAP *CExposureFileExport::CreateBitmap(int bits, const unsigned short *rgb, const unsigned short *weights,
                                            const short *manual, int width, int height, int index)
{
    if ((bits != 8 && bits != 16) || rgb == nullptr || width <= 0 || height <= 0)
        return nullptr;
    FIBITMAP *bitmap = bits == 8 ? FreeImage_AllocateT(FIT_BITMAP, width, height, 32)
                                 : FreeImage_AllocateT(FIT_RGBA16, width, height, 64);
    if (bitmap == nullptr)
        return nullptr;
    for (int y = 0; y < height; ++y) {
        BYTE *line = FreeImage_GetScanLine(bitmap, y);
        const std::size_t row = std::size_t(height - 1 - y) * std::size_t(width);
        const unsigned short *src = rgb + row * 3;
        for (int x = 0; x < width; ++x, src += 3) {
            const unsigned short w = weights ? weights[row + x] : 0;
            const short m = manual ? manual[row + x] : 0;
            const unsigned alpha = AlphaValue(bits, index, w, m);
            if (bits == 8) {
                BYTE *p = line + std::size_t(x) * 4;
                p[FI_RGBA_RED] = BYTE(src[0] >> 8);
                p[FI_RGBA_GREEN] = BYTE(src[1] >> 8);
                p[FI_RGBA_BLUE] = BYTE(src[2] >> 8);
                p[FI_RGBA_ALPHA] = BYTE(alpha);
            } else {
                FIRGBA16 *p = reinterpret_cast<FIRGBA16 *>(line) + x;
                p->red = src[0];
                p->green = src[1];
                p->blue = src[2];
                p->alpha = WORD(alpha);
            }
        }
    }
    return bitmap;
}

bool CExposureFileExport::Export(const QString &path, const unsigned short *rgb, const unsigned short *weights,
                                 const short *manual, int width, int height, int index, const QString &masterPath,
                                 int masterDpi)
{
    MP_ClearBuffer();
    const int bits = BitsForPath(path);
    if (bits == 0 || rgb == nullptr || width <= 0 || height <= 0)
        return false;
    FIBITMAP *master = LoadMaster(masterPath);
    FIBITMAP *bitmap = CreateBitmap(bits, rgb, weights, manual, width, height, index);
    bool written = false;
    if (bitmap == nullptr) {
        ReportError(
            QCoreApplication::translate("CImageWriter", "Nicht genug Arbeitsspeicher zum Speichern verfügbar."));
    } else {
        if (master != nullptr) {
            FreeImage_CloneMetadata(bitmap, master);
            // 300 is set first as the fallback and replaced only by a positive masterDpi. This
            // comes after cloning, so that the cloned metadata can't override it.
            CImageWriter::SetDpi(bitmap, 300);
            if (masterDpi > 0)
                CImageWriter::SetDpi(bitmap, masterDpi);
            CImageWriter::AddTags(bitmap);
        }
        written = CImageWriter::Save(FIF_TIFF, bitmap, path, TIFF_NONE, master ? masterPath : QString());
        // The lost-metadata state describes the latest save, so it is read straight after Save to
        // choose between the two messages.
        if (!written && CImageWriter::LastSaveLostMetadata())
            ReportError(CImageWriter::MetadataNotCopiedText(path, masterPath));
        else if (!written)
            ReportError(QCoreApplication::translate("CImageWriter", "Dateifehler:") + " " + path + " " +
                        QCoreApplication::translate("CImageWriter", "konnte nicht erstellt werden"));
        SharedPixels::Unload(bitmap);
    }
    if (master != nullptr)
        SharedPixels::Unload(master);
    return written;
}
