#include "exposure/picturefile.h"
#include "helper/helper_regularfile.h"
#include "exposure/inputfile.h"
#include "exposure/pictureformats.h"
#include "MP_calc.h"
#include "mp_log.h"

#include "exposure/decodechild.h"
#include "exposure/decodeprotocol.h"
#include "exposure/exifreader.h"
#include "exposure/exposure.h"
#include "exposure/jpegbands.h"
#include "exposure/pictureheaders.h"
#include "exposure/picturelimits.h"
#include "exposure/picturemagic.h"
#include "exposure/picturepages.h"
#include "helper/helper_services.h"
#include "exposure/sharedpixels.h"

#include <FreeImage.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <cstdio>
#include <cstring>
#include <limits>

// FreeImage's allocation of a bitmap with or without pixels, which its
// header-only loads use: exported by the library, not in its public header.
extern "C" FIBITMAP *DLL_CALLCONV FreeImage_AllocateHeaderT(BOOL header_only, FREE_IMAGE_TYPE type, int width,
                                                            int height, int bpp, unsigned red_mask, unsigned green_mask,
                                                            unsigned blue_mask);

namespace PictureFile {

namespace {

QString Tr(const char *text) { return QCoreApplication::translate("IExposure", text); }

std::atomic<int> g_iRawPixelReads{0};

uint64_t MeminfoBytes(const char *key)
{
    FILE *f = std::fopen("/proc/meminfo", "r");
    if (f == nullptr)
        return 0;
    char line[256];
    uint64_t value = 0;
    const std::size_t keyLength = std::strlen(key);
    while (std::fgets(line, sizeof(line), f) != nullptr) {
        if (std::strncmp(line, key, keyLength) == 0 && line[keyLength] == ':') {
            unsigned long long kb = 0;
            if (std::sscanf(line + keyLength + 1, "%llu", &kb) == 1)
                value = uint64_t(kb) * 1024;
            break;
        }
    }
    std::fclose(f);
    return value;
}

uint64_t AddressSpaceInUse()
{
    FILE *f = std::fopen("/proc/self/statm", "r");
    if (f == nullptr)
        return 0;
    unsigned long long pages = 0;
    if (std::fscanf(f, "%llu", &pages) != 1)
        pages = 0;
    std::fclose(f);
    return uint64_t(pages) * uint64_t(sysconf(_SC_PAGESIZE));
}

// Tells the user why the load of `result` gave no picture.
void Refuse(const QString &path, const QString &why, SLoadResult *result)
{
    result->reported = true;
    result->failure = why;
    Helper::PostMessage(1,
                        CExposure::ExtractFileName(path) + QStringLiteral(": ") +
                            Tr(QT_TRANSLATE_NOOP("IExposure", "Datei konnte nicht geladen werden.")) +
                            QStringLiteral(" ") + why,
                        2);
}

QString SizeText(const SHeader &h) { return QStringLiteral("%1 x %2").arg(h.width).arg(h.height); }

// What a decoding process gave: the bitmap, or why it gave no answer
// (empty when it answered), and what it read besides.
struct SDecoded {
    FIBITMAP *bitmap = nullptr;
    QString failure;
    bool stopped = false; // a stop ended it
    bool cutOff = false;  // its answer was that the picture's data ended before its last row
    // What FreeImage's type detection there said of the bytes (-1: no
    // picture; -2: not asked).
    int content = -2;
    // Exiv2's values of the file, where it read them, and what LibRaw found
    // of a RAW file's preview.
    bool exifRead = false;
    ExifReader::SValues exif;
    DecodeChild::ERawPreview rawPreview = DecodeChild::ERawPreview::NotAsked;
};

// A header-only read's caps: it allocates no pixels.
constexpr uint64_t kHeaderMemory = uint64_t(512) << 20;
// The CPU time caps of a header read and a decode, and the far longer time
// by the clock for a decoder that waits: a busy machine never refuses a good
// file for the time it took.
constexpr int kHeaderTimeMs = 10000;
constexpr int kDecodeTimeMs = 60000;
constexpr int kWaitFactor = 10;
// A test's shorter CPU time cap (0: none).
std::atomic<int> g_iShorterDecodeCapMs{0};

// The memory the decoding process may take for a picture of the stated
// size: the decoded bitmap, the decoders' own buffers (a RAW development
// holds several copies of the sensor data) and the process itself; with no
// stated size, what the system has.
uint64_t DecodeMemory(const SHeader &h, std::size_t fileBytes)
{
    constexpr uint64_t kBase = uint64_t(512) << 20;
    uint64_t limit = std::max(kBase, AvailableMemory());
    if (h.known && PictureLimits::Fits(h.width, h.height))
        limit = std::min(limit, kBase + 4 * h.width * h.height * std::max(6u, h.bytesPerPixel));
    return std::max(kBase, limit) + fileBytes;
}

void KeepMetadata(const QString &path, FIBITMAP *bitmap, bool exifRead, const ExifReader::SValues &exif,
                  bool forSave = true);

// FreeImage's read of an outside file (from the bytes in memory where they
// are given), in the decoding process.
SDecoded RunDecoder(int format, const QString &path, const QByteArray *memory, int flags, int bands,
                    uint64_t memoryLimit, int timeLimitMs /* CPU time */,
                    std::function<DecodeChild::SVerdict(const DecodeChild::SStated &)> judge = {}, uint32_t extras = 0,
                    int memoryFile = -1)
{
    DecodeChild::SRequest request;
    request.format = format;
    request.path = path;
    request.memory = memory;
    request.memoryFile = memoryFile;
    request.flags = flags;
    request.bands = bands;
    request.memoryLimit = memoryLimit;
    if (const int shorter = g_iShorterDecodeCapMs.load(); shorter > 0)
        timeLimitMs = std::min(timeLimitMs, shorter);
    request.cpuLimitMs = timeLimitMs;
    request.timeLimitMs = timeLimitMs * kWaitFactor;
    request.judge = std::move(judge);
    request.extras = extras;
    const DecodeChild::SOutcome outcome = DecodeChild::Decode(request);
    if (outcome.metadata != nullptr) {
        // The metadata read beside a RAW file's pixels, for the exposure's
        // metadata read, which then starts no decoder of its own.
        if (outcome.status == DecodeChild::EStatus::Decoded)
            KeepMetadata(path, outcome.metadata, outcome.exifRead, outcome.exif, false);
        FreeImage_Unload(outcome.metadata);
    }
    SDecoded decoded;
    decoded.content = outcome.content;
    if (outcome.exifDropped)
        qCWarning(lcEngine, "%s: the EXIF segment is damaged and is left out",
                  CExposure::ExtractFileName(path).toLocal8Bit().constData());
    decoded.exifRead = outcome.exifRead;
    decoded.exif = outcome.exif;
    decoded.rawPreview = outcome.rawPreview;
    if (outcome.banded && outcome.bitmap != nullptr)
        JpegBands::CountDecoded();
    switch (outcome.status) {
    case DecodeChild::EStatus::Decoded: decoded.bitmap = outcome.bitmap; return decoded;
    case DecodeChild::EStatus::Stopped: decoded.stopped = true; break;
    case DecodeChild::EStatus::Refused: break; // the judge said why
    case DecodeChild::EStatus::Crashed:
        decoded.failure = Tr(QT_TRANSLATE_NOOP("IExposure", "Der Dekoder ist beim Lesen der Datei abgestürzt."));
        if (outcome.signal != 0)
            decoded.failure += QStringLiteral(" (Signal %1)").arg(outcome.signal);
        break;
    case DecodeChild::EStatus::OutOfTime:
        decoded.failure = Tr(QT_TRANSLATE_NOOP("IExposure", "Das Dekodieren dauerte zu lange und wurde beendet."));
        break;
    case DecodeChild::EStatus::Stalled:
        decoded.failure = Tr(QT_TRANSLATE_NOOP(
            "IExposure", "Der Dekoder kam nicht mehr voran (angehalten oder blockiert) und wurde beendet."));
        break;
    case DecodeChild::EStatus::OutOfMemory:
        decoded.failure =
            Tr(QT_TRANSLATE_NOOP("IExposure", "Das Dekodieren braucht mehr Arbeitsspeicher als erlaubt."));
        break;
    case DecodeChild::EStatus::CutOff:
        // The data ended, or stopped decoding, before the last row.
        decoded.failure = Tr(QT_TRANSLATE_NOOP("IExposure", "Die Datei ist abgeschnitten oder beschädigt."));
        decoded.cutOff = true;
        break;
    case DecodeChild::EStatus::Garbage:
        decoded.failure = Tr(QT_TRANSLATE_NOOP("IExposure", "Der Dekoder gab kein gültiges Bild zurück."));
        break;
    case DecodeChild::EStatus::Unavailable:
        decoded.failure = Tr(QT_TRANSLATE_NOOP("IExposure", "Der Dekoder konnte nicht gestartet werden."));
        break;
    }
    if (!decoded.failure.isEmpty())
        qCWarning(lcEngine, "%s: %s", CExposure::ExtractFileName(path).toLocal8Bit().constData(),
                  decoded.failure.toLocal8Bit().constData());
    return decoded;
}

// The header as FreeImage's read without pixels gave it (`read`: whether it
// gave one), joined with what the TIFF directory parsed here states.
SHeader FinishHeader(FREE_IMAGE_FORMAT fif, const QString &path, const QByteArray *memory, const SHeader &tiff,
                     bool read, uint64_t width, uint64_t height, unsigned bpp)
{
    if (!read)
        return tiff;
    SHeader h;
    h.known = true;
    h.width = std::max<uint64_t>(width, tiff.width);
    h.height = std::max<uint64_t>(height, tiff.height);
    h.bytesPerPixel = std::max(3u, (bpp + 7) / 8);
    if (fif == FIF_JPEG && memory != nullptr) {
        h.damaged = JpegTooShort(*memory, h.width, h.height);
    } else if (fif == FIF_BMP) {
        QFile f(path);
        h.damaged = f.open(QIODevice::ReadOnly) && (BmpTooShort(f, h.width, h.height) || BmpRunsEndEarly(f));
    } else {
        h.damaged = PnmTooShort(fif, path, h.width, h.height);
    }
    return h;
}

// The header of a file, by the readers of pictureheaders.h or FreeImage's
// read without pixels; memory holds the file's bytes when they were read
// (JPEG). Where FreeImage's read is needed and `deferred` is given, it is
// left to the decode's own process (which reads the header before the
// pixels): *deferred says so, and the header returned is what the readers
// gave.
SHeader ReadHeader(int format, const QString &path, const QByteArray *memory, int flags, bool *deferred = nullptr)
{
    if (deferred != nullptr)
        *deferred = false;
    const FREE_IMAGE_FORMAT fif = FREE_IMAGE_FORMAT(format);
    if (PictureFormats::HeaderCheck(fif) == PictureFormats::ECheck::Alone) {
        QFile f(path);
        SHeader alone;
        if (!f.open(QIODevice::ReadOnly) || !ReadAloneHeader(format, f, &alone))
            return SHeader();
        return alone;
    }
    // A TIFF's directory as parsed here is the stated picture as well when
    // FreeImage's header read gives another size or none.
    SHeader tiff;
    {
        QFile f(path);
        SHeader checked;
        if (f.open(QIODevice::ReadOnly) && ReadCheckedHeader(format, f, &checked)) {
            if (PictureFormats::HeaderCheck(fif) != PictureFormats::ECheck::Joined || checked.damaged)
                return checked;
            tiff = checked;
        }
    }
    if (PictureFormats::HeaderCheck(fif) == PictureFormats::ECheck::Prefix) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return SHeader();
        // A WebP's coded data may follow metadata chunks.
        const QByteArray head = f.read(fif == FIF_WEBP ? 65536 : 64);
        return ParseHeader(format, reinterpret_cast<const unsigned char *>(head.constData()), std::size_t(head.size()),
                           uint64_t(f.size()));
    }
    SHeader h;
    // FreeImage's header read walks every segment as well.
    if (fif == FIF_JPEG && memory != nullptr && JpegTooManySegments(*memory, &h))
        return h;
    if (!FreeImage_FIFSupportsNoPixels(fif))
        return h;
    if (deferred != nullptr) {
        *deferred = true;
        return tiff;
    }
    FIBITMAP *header =
        RunDecoder(format, path, memory, flags | FIF_LOAD_NOPIXELS, 0, kHeaderMemory, kHeaderTimeMs).bitmap;
    if (header == nullptr)
        return tiff;
    h = FinishHeader(fif, path, memory, tiff, true, FreeImage_GetWidth(header), FreeImage_GetHeight(header),
                     FreeImage_GetBPP(header));
    SharedPixels::Unload(header);
    return h;
}

// Whether a file of the format may reach its decoder without a stated
// picture. The formats parsed here whose parser found no size lack the
// mark or structure their readers refuse on as well (the same bytes, read
// first); a fax file has no header at all, and FreeImage's fax reader
// decodes its rows of 1,728 pixels one by one, each of at least 9 bits, so
// its picture is bounded by the file; LibRaw bounds its own allocations.
// Where FreeImage's header read said nothing of a bitmap, JPEG, JNG or
// Netpbm file (the formats pictureformats.def leaves to that read), its
// reader cannot read the header either: nothing is decoded on a guess.
bool StatedSizeMayBeMissing(FREE_IMAGE_FORMAT fif)
{
    return PictureFormats::HeaderCheck(fif) != PictureFormats::ECheck::FreeImage;
}

// The size a refusal names, " (w x h)", where the header gave one.
QString NamedSize(const SHeader &h)
{
    return h.known && h.width > 0 && h.height > 0 ? QStringLiteral(" (") + SizeText(h) + QStringLiteral(")")
                                                  : QString();
}

// Why a picture of the header `h` is refused before it is decoded (empty
// when it is not); a size it names is that of `named`. `content` is the
// format the decoder's type detection gave the bytes (-2 when it was not
// asked).
QString Refusal(int format, const QString &path, const QByteArray *jpeg, const SHeader &h, int content,
                const SHeader &named)
{
    const FREE_IMAGE_FORMAT fif = FREE_IMAGE_FORMAT(format);
    const QString stated = NamedSize(named);
    if (jpeg != nullptr && JpegCutOff(*jpeg))
        return Tr(QT_TRANSLATE_NOOP("IExposure", "Die Datei ist abgeschnitten.")) + stated;
    if (h.tooMuchMetadata)
        return Tr(QT_TRANSLATE_NOOP("IExposure", "Die Datei enthält zu viele Metadaten-Blöcke.")) + stated;
    if (h.tooManyScans)
        return Tr(QT_TRANSLATE_NOOP("IExposure", "Die Datei enthält zu viele Scans.")) + stated;
    if (h.notPicture)
        return Tr(QT_TRANSLATE_NOOP("IExposure", "Die Datei ist kein Bild."));
    // The one gate after the format's own check: the stated picture
    // against what the file's bytes can give at the format's best.
    if (h.known && (h.damaged || BeyondBestCoding(format, h, uint64_t(QFileInfo(path).size()))))
        return Tr(QT_TRANSLATE_NOOP("IExposure", "Die Datei ist abgeschnitten oder beschädigt.")) + stated;
    // A file the system's decoder cannot read, whole as it may be, is named
    // for what it is (its damage was told first; a file too short to be
    // of the format is left to the decoder's word).
    if (h.known && !PictureFormats::DecodedHere(fif))
        return Tr(QT_TRANSLATE_NOOP("IExposure", "Dieses Bildformat wird nicht unterstützt")) + stated;
    if (!h.known && !StatedSizeMayBeMissing(fif)) {
        // Where no decoder was asked, the program's own look at the marks
        // of the formats.
        if (content < -1)
            content = PictureMagic::Detect(path);
        return content != FIF_UNKNOWN ? Tr(QT_TRANSLATE_NOOP("IExposure", "Die Datei ist beschädigt."))
                                      : Tr(QT_TRANSLATE_NOOP("IExposure", "Die Datei ist kein Bild."));
    }
    if (h.known && !PictureLimits::Fits(h.width, h.height))
        return Tr(QT_TRANSLATE_NOOP("IExposure", "Ungültige Bildgröße")) + QStringLiteral(": ") + SizeText(h) +
               QStringLiteral(" (max. %1 x %1, %2 MP)")
                   .arg(PictureLimits::kMaxSide)
                   .arg(PictureLimits::kMaxPixels / 1000000);
    // The decoded bitmap and the exposure's 16-bit picture.
    if (h.known && h.width * h.height * (h.bytesPerPixel + 6) > AvailableMemory())
        return Tr(QT_TRANSLATE_NOOP("IExposure", "Es steht nicht genügend Arbeitsspeicher zur Verfügung.")) +
               QStringLiteral(" (") + SizeText(h) + QStringLiteral(")");
    return QString();
}

// The metadata of the last pictures decoded, by file (see TakeMetadata).
struct SKept {
    QString path;
    struct stat id;
    FIBITMAP *metadata;
    bool exifRead;
    ExifReader::SValues exif;
    // Whether a save may take it: a RAW file's is the read of the exposure's
    // metadata, and a save reads a RAW master its own way.
    bool forSave = true;
};
std::mutex g_KeptMutex;
// What no caller took is given back at the end.
struct SKeptList : std::deque<SKept> {
    SKeptList() = default;
    SKeptList(const SKeptList &) = delete;
    SKeptList &operator=(const SKeptList &) = delete;
    ~SKeptList()
    {
        for (const SKept &kept : *this)
            SharedPixels::Unload(kept.metadata);
    }
};
SKeptList g_Kept;
constexpr std::size_t kMostKept = 8;

bool FileIdentity(const QString &path, struct stat *id)
{
    return ::stat(QFile::encodeName(path).constData(), id) == 0 && S_ISREG(id->st_mode);
}

bool SameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// A header-only copy of a bitmap's metadata: its tags and resolution.
FIBITMAP *CopyOfMetadata(FIBITMAP *kept)
{
    FIBITMAP *copy = FreeImage_AllocateHeaderT(TRUE, FreeImage_GetImageType(kept), int(FreeImage_GetWidth(kept)),
                                               int(FreeImage_GetHeight(kept)), int(FreeImage_GetBPP(kept)),
                                               FreeImage_GetRedMask(kept), FreeImage_GetGreenMask(kept),
                                               FreeImage_GetBlueMask(kept));
    if (copy == nullptr)
        return nullptr;
    FreeImage_CloneMetadata(copy, kept);
    FreeImage_SetDotsPerMeterX(copy, FreeImage_GetDotsPerMeterX(kept));
    FreeImage_SetDotsPerMeterY(copy, FreeImage_GetDotsPerMeterY(kept));
    return copy;
}

void KeepMetadata(const QString &path, FIBITMAP *bitmap, bool exifRead, const ExifReader::SValues &exif, bool forSave)
{
    SKept kept;
    kept.path = path;
    kept.forSave = forSave;
    kept.exifRead = exifRead;
    kept.exif = exif;
    if (!FileIdentity(path, &kept.id))
        return;
    kept.metadata = CopyOfMetadata(bitmap);
    if (kept.metadata == nullptr)
        return;
    std::lock_guard<std::mutex> lock(g_KeptMutex);
    for (auto it = g_Kept.begin(); it != g_Kept.end(); ++it) {
        if (it->path == path) {
            SharedPixels::Unload(it->metadata);
            g_Kept.erase(it);
            break;
        }
    }
    g_Kept.push_back(kept);
    if (g_Kept.size() > kMostKept) {
        SharedPixels::Unload(g_Kept.front().metadata);
        g_Kept.pop_front();
    }
}

// Formats whose EXIF orientation FreeImage does not apply itself; a RAW
// picture is turned by its developer, a JPEG by FreeImage's own flag.
bool CarriesOrientation(int format)
{
    return PictureFormats::Orientation(format) == PictureFormats::EOrientation::Applied;
}

} // namespace

void SetShorterDecodeCapForTests(int cpuMs) { g_iShorterDecodeCapMs.store(std::max(0, cpuMs)); }

bool StatedSize(int format, const QString &path, uint64_t *width, uint64_t *height)
{
    uint64_t w = 0, h = 0;
    if (format == FIF_JPEG) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        // The frame header follows the metadata segments, each at most 64 KB,
        // and is found in the first of them mostly: read as far as needed,
        // 4 MB at most (a listing reads many files at once).
        QByteArray head;
        for (qint64 want = qint64(64) << 10;; want *= 4) {
            want = std::min(want, qint64(4) << 20);
            head += f.read(want - head.size());
            if (JpegFrameSize(head, &w, &h))
                break;
            if (head.size() < want || want >= (qint64(4) << 20))
                return false;
        }
    } else {
        bool deferred = false;
        const SHeader header = ReadHeader(format, path, nullptr, 0, &deferred);
        if (!header.known || header.damaged)
            return false;
        w = header.width;
        h = header.height;
    }
    if (w == 0 || h == 0)
        return false;
    *width = w;
    *height = h;
    return true;
}

namespace {

// What is kept of the file as it is now, given once unless `keep` asks for
// a copy of the bitmap and leaves the entry for a later reader.
SKeptMetadata FindKept(const QString &path, bool keep)
{
    SKeptMetadata found;
    struct stat id;
    if (!FileIdentity(path, &id))
        return found;
    std::lock_guard<std::mutex> lock(g_KeptMutex);
    for (auto it = g_Kept.begin(); it != g_Kept.end(); ++it) {
        if (it->path != path)
            continue;
        const bool same = SameFile(it->id, id);
        if (same && !keep && !it->forSave)
            return found;
        if (same) {
            found.kept = true;
            found.exifRead = it->exifRead;
            found.exif = it->exif;
            if (keep) {
                found.metadata = it->metadata != nullptr ? CopyOfMetadata(it->metadata) : nullptr;
                return found;
            }
            found.metadata = it->metadata;
        } else {
            SharedPixels::Unload(it->metadata);
        }
        g_Kept.erase(it);
        return found;
    }
    return found;
}

} // namespace

FIBITMAP *TakeMetadata(const QString &path) { return FindKept(path, false).metadata; }

SKeptMetadata CopyKeptMetadata(const QString &path) { return FindKept(path, true); }

bool ReadExif(const QString &path, ExifReader::SValues *values)
{
    ExifReader::RouteLibraryMessages();
    // A FIFO or device would keep the decoder waiting: it holds no values.
    if (!Helper::IsRegularFile(path))
        return false;
    const SDecoded decoded = RunDecoder(FIF_UNKNOWN, path, nullptr, 0, 0, kHeaderMemory, kHeaderTimeMs, {},
                                        DecodeProtocol::kExtraExif | DecodeProtocol::kExtraNoPicture);
    if (decoded.bitmap != nullptr)
        SharedPixels::Unload(decoded.bitmap);
    if (decoded.exifRead)
        *values = decoded.exif;
    return decoded.exifRead;
}

EMetadataCopy FinishSavedMetadata(const QByteArray &file, const QString &photo, const std::vector<SIptcText> *iptc,
                                  QByteArray *rewritten)
{
    ExifReader::RouteLibraryMessages();
    QByteArray tail;
    if (iptc != nullptr) {
        for (const SIptcText &t : *iptc) {
            const uint16_t record = uint16_t(t.record), dataset = uint16_t(t.dataset);
            const uint32_t length = uint32_t(t.text.size());
            tail.append(reinterpret_cast<const char *>(&record), 2);
            tail.append(reinterpret_cast<const char *>(&dataset), 2);
            tail.append(reinterpret_cast<const char *>(&length), 4);
            tail.append(t.text);
        }
    }
    DecodeChild::SRequest request;
    request.path = photo;
    request.memory = &file;
    request.tail = &tail;
    request.extras = DecodeProtocol::kExtraCopyMetadata | (iptc != nullptr ? DecodeProtocol::kExtraSetIptc : 0);
    // Exiv2 holds the file and its rewritten copy; the photo is mapped.
    request.memoryLimit = kHeaderMemory + 4 * uint64_t(file.size() + tail.size());
    request.cpuLimitMs = 2 * kHeaderTimeMs;
    request.timeLimitMs = request.cpuLimitMs * kWaitFactor;
    DecodeChild::SOutcome outcome = DecodeChild::Decode(request);
    if (outcome.status != DecodeChild::EStatus::Decoded || !outcome.copied || outcome.copiedFile < 0 ||
        outcome.copiedPhoto < 0) {
        qCWarning(lcEngine, "The metadata of %s could not be copied (decoder status %d, file %d, photo %d)",
                  QFile::encodeName(photo).constData(), int(outcome.status), outcome.copiedFile, outcome.copiedPhoto);
        return EMetadataCopy::Failed;
    }
    if (outcome.copiedFile == 0)
        return EMetadataCopy::AsItIs;
    // The rewritten file is the same kind of file as the one encoded.
    const qsizetype mark = std::min<qsizetype>(4, file.size());
    if (outcome.file.size() < mark || outcome.file.left(mark) != file.left(mark))
        return EMetadataCopy::Failed;
    *rewritten = std::move(outcome.file);
    return EMetadataCopy::Rewritten;
}

int RawPixelReads() { return g_iRawPixelReads.load(); }

int RawMetadataFlags()
{
    // FreeImage's header-only RAW read takes the tags of the embedded
    // preview as its preview load does, and a development carries none; the
    // preview flag would make it skip them.
    return FreeImage_FIFSupportsNoPixels(FIF_RAW) ? FIF_LOAD_NOPIXELS : RAW_PREVIEW;
}

uint64_t AvailableMemory()
{
    uint64_t available = MeminfoBytes("MemAvailable") + MeminfoBytes("SwapFree");
    if (available == 0)
        available = std::numeric_limits<uint64_t>::max();
    for (int resource : {RLIMIT_AS, RLIMIT_DATA}) {
        struct rlimit limit;
        if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
            continue;
        const uint64_t used = AddressSpaceInUse();
        const uint64_t left = uint64_t(limit.rlim_cur) > used ? uint64_t(limit.rlim_cur) - used : 0;
        available = std::min(available, left);
    }
    return available;
}

SLoadResult Load(int format, const QString &path, int flags)
{
    ExifReader::RouteLibraryMessages();
    SLoadResult result;
    const FREE_IMAGE_FORMAT fif = FREE_IMAGE_FORMAT(format);
    const QString name = CExposure::ExtractFileName(path);
    const bool headerOnly = (flags & FIF_LOAD_NOPIXELS) != 0;
    const bool previewElseDevelopment = (flags & kRawPreviewElseDevelopment) != 0 && fif == FIF_RAW && !headerOnly;
    const bool previewAndDevelopment =
        (flags & kRawPreviewAndDevelopment) != 0 && fif == FIF_RAW && !headerOnly && !previewElseDevelopment;
    const bool withExif = (flags & kHeaderWithExif) != 0;
    flags &= ~(kRawPreviewElseDevelopment | kRawPreviewAndDevelopment | kHeaderWithExif);
    if (previewAndDevelopment)
        flags &= ~RAW_PREVIEW;
    // A RAW file without an embedded preview is normal: its caller goes on
    // with the full development. Where the decoder chooses, only a preview's
    // failure is.
    bool quiet = headerOnly || (fif == FIF_RAW && (flags & RAW_PREVIEW) != 0 && !previewElseDevelopment);

    // A missing or empty file reaches no decoder, for a header-only read
    // (a batch listing's) as well; a quiet load says nothing, but a caller
    // that asks is told the cause.
    {
        const QFileInfo info(path);
        QString why;
        struct stat st;
        // A FIFO, socket or device would make the decoder wait for a writer
        // or read without end: refused at once, for what it is.
        if (::stat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
            why = Tr(QT_TRANSLATE_NOOP("IExposure",
                                       "Die Datei ist keine gewöhnliche Datei (sondern eine FIFO, ein Socket oder "
                                       "ein Gerät)."));
        else if (!info.isFile() || !info.isReadable())
            why = Tr(QT_TRANSLATE_NOOP("IExposure", "Die Datei ist nicht vorhanden oder nicht lesbar."));
        else if (info.size() == 0)
            why = Tr(QT_TRANSLATE_NOOP("IExposure", "Die Datei ist leer."));
        if (!why.isEmpty()) {
            if (!quiet)
                Refuse(path, why, &result);
            result.failure = why;
            return result;
        }
    }

    // A JPEG is decoded from memory, so that a damaged EXIF segment (which
    // FreeImage's EXIF reader does not survive) can be left out first.
    // The bytes are read once, into the sealed memory file the decoder is
    // handed, and checked here where they lie.
    QByteArray jpeg;
    CInputFile input;
    const bool fromMemory = fif == FIF_JPEG;
    if (fromMemory && input.Read(path)) {
        jpeg = input.Bytes();
    } else if (fromMemory) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return result;
        jpeg = f.readAll();
    }

    // A refusal names the picture the file states: for a JPEG decoded at a
    // reduced size (a batch listing's), FreeImage's header gives the
    // reduced size, the frame the picture's.
    const auto named = [&](const SHeader &of) {
        SHeader n = of;
        uint64_t w = 0, hh = 0;
        if (fromMemory && (flags >> 16) != 0 && JpegFrameSize(jpeg, &w, &hh) && w > 0 && hh > 0) {
            n.known = true;
            n.width = w;
            n.height = hh;
        }
        return n;
    };
    SHeader h;
    bool deferred = false;
    QString refusal;
    if (!headerOnly) {
        h = ReadHeader(format, path, fromMemory ? &jpeg : nullptr, flags, &deferred);
        if (!deferred) {
            refusal = Refusal(format, path, fromMemory ? &jpeg : nullptr, h, -2, named(h));
            if (!refusal.isEmpty()) {
                Refuse(path, refusal, &result);
                return result;
            }
        }
    }

    // A full-size RAW development takes most of a second in its process: for
    // a load whose pictures become exposures, the exposure's pictures (three
    // 16-bit values a pixel, either way round) and the series' are made
    // ready meanwhile, once the picture passed the checks, where the memory
    // at hand holds them beside the decode's.
    const bool development = fif == FIF_RAW && !headerOnly && !previewElseDevelopment &&
                             (flags & (RAW_PREVIEW | RAW_DISPLAY | RAW_HALFSIZE | RAW_UNPROCESSED)) == 0;
    const auto preparePages = [&](const SHeader &stated) {
        if (!development || !PicturePages::Asked() || !stated.known || stated.damaged ||
            !PictureLimits::Fits(stated.width, stated.height))
            return;
        const uint64_t values = stated.width * stated.height * 3;
        if (values < PicturePages::kSmallestValues)
            return;
        const uint64_t previewValues =
            PicturePages::PreviewValues(uint32_t(stated.width), uint32_t(stated.height), MP_UI_GetPreviewSize());
        const uint64_t bytes = (values + 2 * previewValues) * sizeof(unsigned short);
        if (AvailableMemory() / 2 < DecodeMemory(stated, std::size_t(jpeg.size())) + bytes)
            return;
        PicturePages::Prepare(std::size_t(values), std::size_t(previewValues));
    };
    if (!deferred && !headerOnly)
        preparePages(h);

    // Where FreeImage's header read is needed, the decode's process reads
    // it before the pixels and decodes them only after the checks here
    // passed it, with the memory cap its size asks for.
    std::function<DecodeChild::SVerdict(const DecodeChild::SStated &)> judge;
    if (deferred) {
        judge = [&](const DecodeChild::SStated &stated) {
            h = FinishHeader(fif, path, fromMemory ? &jpeg : nullptr, h, stated.header, stated.width, stated.height,
                             stated.bpp);
            refusal = Refusal(format, path, fromMemory ? &jpeg : nullptr, h, stated.content, named(h));
            DecodeChild::SVerdict verdict;
            verdict.decode = refusal.isEmpty();
            verdict.memoryLimit = DecodeMemory(h, std::size_t(jpeg.size()));
            if (verdict.decode)
                preparePages(h);
            return verdict;
        };
    }
    if (fif == FIF_RAW && !headerOnly)
        ++g_iRawPixelReads;
    // A photo opened in the program is decoded in bands on several threads
    // (of the decoding process); a batch keeps its threads for the series it
    // calculates.
    const int bands =
        fromMemory && !headerOnly && MP_UI_GetIsBatchMode() == 0 ? std::min(6, MP_UI_GetIdealThreadCount()) : 0;
    // Exiv2's values of the file come with every read of its pixels (and a
    // header read that asks), after the answer, from the same process.
    uint32_t extras = !headerOnly || withExif ? DecodeProtocol::kExtraExif : 0;
    if (previewElseDevelopment)
        extras |= DecodeProtocol::kExtraRawPreviewElseDevelop;
    if (previewAndDevelopment)
        extras |= DecodeProtocol::kExtraRawPreviewAndDevelop;
    if (fif == FIF_RAW && !headerOnly)
        extras |= DecodeProtocol::kExtraMetadataBeside;
    const SDecoded decoded =
        RunDecoder(format, path, fromMemory ? &jpeg : nullptr, flags, bands,
                   headerOnly || deferred ? kHeaderMemory : DecodeMemory(h, std::size_t(jpeg.size())),
                   headerOnly ? kHeaderTimeMs : kDecodeTimeMs, std::move(judge), extras, input.File());
    FIBITMAP *bitmap = decoded.bitmap;
    result.stopped = decoded.stopped;
    result.cutOff = decoded.cutOff;
    result.content = decoded.content;
    result.exifRead = decoded.exifRead;
    result.exif = decoded.exif;
    result.rawPreview = decoded.rawPreview;
    if (previewElseDevelopment) {
        result.developed = decoded.rawPreview == DecodeChild::ERawPreview::Absent;
        quiet = quiet || decoded.rawPreview == DecodeChild::ERawPreview::Present ||
                decoded.rawPreview == DecodeChild::ERawPreview::Unknown;
    }
    if (!refusal.isEmpty()) {
        Refuse(path, refusal, &result);
        return result;
    }
    if (bitmap == nullptr && (decoded.stopped || !decoded.failure.isEmpty())) {
        // A stop is the user's own; anything else is told.
        if (!quiet && !decoded.stopped)
            Refuse(path, decoded.failure + (decoded.cutOff ? NamedSize(named(h)) : QString()), &result);
        else if (!decoded.stopped && result.failure.isEmpty())
            result.failure = decoded.failure;
        result.reported = result.reported || decoded.stopped;
        return result;
    }
    if (bitmap == nullptr) {
        if (!quiet) {
            // Only the content tells a picture: the name's extension was
            // enough to try. The decoder's type detection said what it is.
            const int content = decoded.content >= -1 ? decoded.content : PictureMagic::Detect(path);
            Refuse(path,
                   content == FIF_UNKNOWN ? Tr(QT_TRANSLATE_NOOP("IExposure", "Die Datei ist kein Bild."))
                                          : Tr(QT_TRANSLATE_NOOP("IExposure", "Die Datei ist beschädigt.")),
                   &result);
        }
        return result;
    }
    if (previewAndDevelopment) {
        // The preview came as the development's thumbnail; it is handed on
        // apart, so that it goes no further with the development.
        result.developed = true;
        if (FIBITMAP *thumbnail = FreeImage_GetThumbnail(bitmap)) {
            result.preview = FreeImage_Clone(thumbnail);
            FreeImage_SetThumbnail(bitmap, nullptr);
        }
    }
    if (!headerOnly && fif != FIF_RAW)
        KeepMetadata(path, bitmap, decoded.exifRead, decoded.exif);
    if (!FreeImage_HasPixels(bitmap)) {
        result.bitmap = bitmap;
        return result;
    }
    // A decoded picture beyond the limits (a fax file's rows, a header the
    // checks above could not read) goes no further.
    if (!PictureLimits::Fits(FreeImage_GetWidth(bitmap), FreeImage_GetHeight(bitmap))) {
        SHeader stated;
        stated.width = FreeImage_GetWidth(bitmap);
        stated.height = FreeImage_GetHeight(bitmap);
        SharedPixels::Unload(bitmap);
        if (quiet)
            return result;
        Refuse(path,
               Tr(QT_TRANSLATE_NOOP("IExposure", "Ungültige Bildgröße")) + QStringLiteral(": ") + SizeText(stated) +
                   QStringLiteral(" (max. %1 x %1, %2 MP)")
                       .arg(PictureLimits::kMaxSide)
                       .arg(PictureLimits::kMaxPixels / 1000000),
               &result);
        return result;
    }

    // PFM stores the bottom row first; FreeImage reads it as the top row.
    if (fif == FIF_PFM)
        FreeImage_FlipVertical(bitmap);

    if (fif == FIF_JPEG && (flags & JPEG_EXIFROTATE) != 0) {
        // FreeImage turned the JPEG upright while decoding.
        if (Helper::ExifOrientation(bitmap) != 1)
            Helper::SetExifOrientation(bitmap, 1);
    } else if (CarriesOrientation(format)) {
        // Exiv2's values, read with the picture in its decoding process.
        const ExifReader::SValues &values = decoded.exif;
        if (decoded.exifRead) {
            if (values.orientation > 1) {
                Helper::SetExifOrientation(bitmap, values.orientation);
                // Turned only when the RAW development settings ask for it;
                // otherwise the tag stays for what comes after.
                if (Helper::RawSettings().bAutoRotate)
                    bitmap = Helper::RotateByExifOrientation(bitmap);
            } else if (Helper::ExifOrientation(bitmap) != 1) {
                Helper::SetExifOrientation(bitmap, 1);
            }
        }
    }
    result.bitmap = bitmap;
    return result;
}

} // namespace PictureFile
