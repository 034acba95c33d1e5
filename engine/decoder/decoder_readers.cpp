#include "decoder_readers.h"
#include "exposure/bmpruns.h"
#include "exposure/rawonlytags.h"

#include <exiv2/exiv2.hpp>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace DecoderReaders {

#ifdef MP_DECODER_CRASHING_READERS
// The tests' reader that crashes on a file marked for it, built into the
// tests' decoder only.
void CrashingReader(const char *reader, const unsigned char *bytes, std::size_t size, const char *path);
#endif

namespace {

// Exiv2's errors go to standard error, a few per file; its warnings are
// dropped.
// Errors Exiv2 reported since the counter was last cleared.
int g_iExivErrors = 0;

void ExivLog(int level, const char *text)
{
    static int lines = 0;
    if (level >= Exiv2::LogMsg::error)
        ++g_iExivErrors;
    if (level >= Exiv2::LogMsg::error && lines++ < 20)
        std::fprintf(stderr, "Exiv2: %s%s", text != nullptr ? text : "",
                     text != nullptr && std::strchr(text, '\n') != nullptr ? "" : "\n");
}

double Number(const Exiv2::ExifData &data, const char *key)
{
    const auto it = data.findKey(Exiv2::ExifKey(key));
    if (it == data.end() || it->count() < 1)
        return -1.0;
    const Exiv2::Rational r = it->toRational(0);
    if (r.second == 0)
        return -1.0;
    const double v = double(r.first) / double(r.second);
    return std::isfinite(v) ? v : -1.0;
}

long Integer(const Exiv2::ExifData &data, const char *key)
{
    const auto it = data.findKey(Exiv2::ExifKey(key));
    if (it == data.end() || it->count() < 1)
        return -1;
    return it->toLong(0);
}

// The text of a tag, without the blanks around it, cut to what the record
// holds.
void Text(const Exiv2::ExifData &data, const char *key, char (&out)[DecodeProtocol::kExifText])
{
    std::memset(out, 0, sizeof(out));
    const auto it = data.findKey(Exiv2::ExifKey(key));
    if (it == data.end())
        return;
    std::string text = it->toString();
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    const std::size_t end = std::min(text.find('\0'), sizeof(out) - 1);
    std::memcpy(out, text.data(), std::min(end, text.size()));
}

// LibRaw's C interface, as far as the preview probe needs it: the symbols
// of the LibRaw FreeImage was linked with (a FreeImage with a private
// LibRaw exports none).
struct SLibRawApi {
    using Init = void *(*)(unsigned);
    using OpenFile = int (*)(void *, const char *);
    using UnpackThumb = int (*)(void *);
    using Close = void (*)(void *);
    Init init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "libraw_init"));
    OpenFile openFile = reinterpret_cast<OpenFile>(dlsym(RTLD_DEFAULT, "libraw_open_file"));
    UnpackThumb unpackThumb = reinterpret_cast<UnpackThumb>(dlsym(RTLD_DEFAULT, "libraw_unpack_thumb"));
    Close close = reinterpret_cast<Close>(dlsym(RTLD_DEFAULT, "libraw_close"));
    bool Usable() const { return init != nullptr && openFile != nullptr && unpackThumb != nullptr && close != nullptr; }
};

void InitExiv()
{
    Exiv2::XmpParser::initialize();
    Exiv2::LogMsg::setLevel(Exiv2::LogMsg::error);
    Exiv2::LogMsg::setHandler(ExivLog);
}

// True when an EXIF block (the TIFF structure after "Exif\0\0") parses
// without an error: no entry or directory out of bounds, no invalid count.
bool BlockParsesCleanly(const unsigned char *data, std::size_t size)
{
    if (data == nullptr || size < 8)
        return false;
    g_iExivErrors = 0;
    try {
        Exiv2::ExifData exif;
        Exiv2::ExifParser::decode(exif, data, uint32_t(size));
    } catch (...) {
        return false;
    }
    return g_iExivErrors == 0;
}

} // namespace

bool BmpForFreeImage(const char *path, bool headerOnly, QByteArray *fixed)
{
    QFile f(QFile::decodeName(path));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = f.read(54);
    if (head.size() < 54 || head[0] != 'B' || head[1] != 'M')
        return false;
    auto le32 = [](const QByteArray &b, qsizetype at) {
        const auto *p = reinterpret_cast<const unsigned char *>(b.constData()) + at;
        return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
    };
    auto put32 = [](QByteArray &b, qsizetype at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b[at + i] = char((v >> (8 * i)) & 0xFF);
    };
    const uint32_t infoSize = le32(head, 14), compression = le32(head, 30), offset = le32(head, 10);
    const int32_t width = int32_t(le32(head, 18)), height = int32_t(le32(head, 22));
    const bool later = infoSize == 52 || infoSize == 56 || infoSize == 108 || infoSize == 124;
    const bool runs = (compression == 1 || compression == 2) && width > 0 && height > 0;
    if (!(later || (infoSize == 40 && runs)) || offset < 14 + infoSize || offset > uint64_t(f.size()))
        return false;
    if (!f.seek(0))
        return false;
    // A read without pixels needs the headers and the palette only.
    QByteArray bytes = headerOnly ? f.read(offset) : f.readAll();
    if (bytes.size() != (headerOnly ? qint64(offset) : f.size()))
        return false;
    bool changed = false;
    if (runs && !headerOnly) {
        qsizetype at = offset;
        const auto walk =
            BmpRuns::Walk([&] { return at < bytes.size() ? int(static_cast<unsigned char>(bytes[at++])) : -1; },
                          compression == 2, uint64_t(width), uint64_t(height));
        if (walk.lastRowEnd >= 0 && walk.endCode && walk.endCodeAt == walk.lastRowEnd + 2) {
            bytes.remove(qsizetype(offset) + qsizetype(walk.lastRowEnd), 2);
            const uint32_t stated = le32(bytes, 34);
            if (stated >= 2)
                put32(bytes, 34, stated - 2);
            changed = true;
        }
    }
    if (later) {
        // The masks of bit fields follow a 40-byte header; the later
        // headers hold them at the same place.
        const uint32_t kept = compression == 3 && infoSize >= 52 ? 52 : 40;
        bytes.remove(14 + qsizetype(kept), qsizetype(infoSize - kept));
        put32(bytes, 14, 40);
        put32(bytes, 10, offset - (infoSize - kept));
        changed = true;
    }
    if (!changed)
        return false;
    put32(bytes, 2, uint32_t(bytes.size()));
    *fixed = std::move(bytes);
    return true;
}

// A JPEG's APP1 EXIF segments that do not parse are cut out of the bytes;
// true when one was.
bool DropDamagedExif(QByteArray &jpeg)
{
    InitExiv();
    bool dropped = false;
    // Where the blocks the walk found and Exiv2 read cleanly begin: the
    // search below need not read them again.
    std::vector<qsizetype> clean;
    int at = 2;
    if (jpeg.size() < 4 || uchar(std::as_const(jpeg)[0]) != 0xFF || uchar(std::as_const(jpeg)[1]) != 0xD8)
        return false;
    while (at + 4 <= jpeg.size()) {
        if (uchar(std::as_const(jpeg)[at]) != 0xFF) {
            // Stray bytes between segments: the decoder skips them to the
            // next marker (with a warning), so the walk does as well.
            ++at;
            continue;
        }
        const uchar marker = uchar(std::as_const(jpeg)[at + 1]);
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9)
            break; // the scan data begins; no metadata follows
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        const int length = (uchar(std::as_const(jpeg)[at + 2]) << 8) | uchar(std::as_const(jpeg)[at + 3]);
        if (length < 2)
            break;
        // A segment cut off by the end of the file is handed to the EXIF
        // reader with what there is: check that part, and cut it to the end.
        const bool cut = at + 2 + length > jpeg.size();
        const unsigned char *payload = reinterpret_cast<const unsigned char *>(jpeg.constData()) + at + 4;
        const int payloadSize = cut ? int(jpeg.size()) - at - 4 : length - 2;
        const bool exif = marker == 0xE1 && payloadSize >= 6 && std::memcmp(payload, "Exif\0\0", 6) == 0;
        if (exif && !BlockParsesCleanly(payload + 6, std::size_t(payloadSize - 6))) {
            if (cut)
                jpeg.truncate(at);
            else
                jpeg.remove(at, 2 + length);
            dropped = true;
            if (cut)
                break;
            continue;
        }
        if (exif)
            clean.push_back(at + 4);
        if (cut)
            break;
        at += 2 + length;
    }
    // The decoder finds markers in places the walk above cannot follow
    // (after bytes that look like markers but are not). Every EXIF block
    // anywhere in the file is checked as well; one that does not parse is
    // made unrecognisable in place, which shifts nothing.
    // (The segment's marker is looked for, from one 0xFF byte to the next:
    // a scan's data, most of the file, holds few.)
    for (qsizetype marker = 0, pos = 0; marker + 10 <= jpeg.size(); marker = pos - 3) {
        const auto *d = reinterpret_cast<const unsigned char *>(std::as_const(jpeg).constData());
        const void *next = std::memchr(d + marker, 0xFF, std::size_t(jpeg.size() - marker - 9));
        if (next == nullptr)
            break;
        pos = static_cast<const unsigned char *>(next) - d + 4;
        if (d[pos - 3] != 0xE1 || std::memcmp(d + pos, "Exif\0\0", 6) != 0 ||
            std::find(clean.begin(), clean.end(), pos) != clean.end())
            continue;
        const qsizetype length = (uchar(std::as_const(jpeg)[pos - 2]) << 8) | uchar(std::as_const(jpeg)[pos - 1]);
        const qsizetype payloadSize = std::min<qsizetype>(length - 2, jpeg.size() - pos);
        const unsigned char *payload = reinterpret_cast<const unsigned char *>(jpeg.constData()) + pos;
        if (payloadSize >= 6 && BlockParsesCleanly(payload + 6, std::size_t(payloadSize - 6)))
            continue;
        jpeg[pos] = 'X';
        dropped = true;
    }
    return dropped;
}

void ReadExif(const unsigned char *bytes, std::size_t size, const char *path, DecodeProtocol::SExif *out)
{
    *out = DecodeProtocol::SExif();
#ifdef MP_DECODER_CRASHING_READERS
    CrashingReader("metadata", bytes, size, path);
#endif
    InitExiv();
    try {
        auto image = bytes != nullptr ? Exiv2::ImageFactory::open(bytes, long(size))
                                      : Exiv2::ImageFactory::open(std::string(path));
        if (image.get() == nullptr)
            return;
        image->readMetadata();
        const Exiv2::ExifData &data = image->exifData();
        const long o = Integer(data, "Exif.Image.Orientation");
        out->orientation = o >= 1 && o <= 8 ? int32_t(o) : 0;
        out->fNumber = Number(data, "Exif.Photo.FNumber");
        const auto t = data.findKey(Exiv2::ExifKey("Exif.Photo.ExposureTime"));
        if (t != data.end() && t->count() >= 1) {
            const Exiv2::Rational r = t->toRational(0);
            if (r.first > 0 && r.second > 0) {
                out->exposureNum = uint32_t(r.first);
                out->exposureDen = uint32_t(r.second);
            }
        }
        const long iso = Integer(data, "Exif.Photo.ISOSpeedRatings");
        out->iso = iso > 0 && iso < 10000000 ? int32_t(iso) : -1;
        out->focalLength = Number(data, "Exif.Photo.FocalLength");
        Text(data, "Exif.Photo.DateTimeOriginal", out->dateTimeOriginal);
        Text(data, "Exif.Image.DateTime", out->dateTime);
        out->read = 1;
    } catch (...) {
        *out = DecodeProtocol::SExif();
    }
}

namespace {

// Tags that describe the photo's own file layout (or that the writer sets
// itself); copying them would misdescribe the saved file.
bool IsLayoutTag(const std::string &name)
{
    static const char *const names[] = {"NewSubfileType",
                                        "SubfileType",
                                        "ImageWidth",
                                        "ImageLength",
                                        "BitsPerSample",
                                        "Compression",
                                        "PhotometricInterpretation",
                                        "FillOrder",
                                        "StripOffsets",
                                        "Orientation",
                                        "SamplesPerPixel",
                                        "RowsPerStrip",
                                        "StripByteCounts",
                                        "XResolution",
                                        "YResolution",
                                        "PlanarConfiguration",
                                        "ResolutionUnit",
                                        "Predictor",
                                        "TileWidth",
                                        "TileLength",
                                        "TileOffsets",
                                        "TileByteCounts",
                                        "SubIFDs",
                                        "ExtraSamples",
                                        "SampleFormat",
                                        "JPEGInterchangeFormat",
                                        "JPEGInterchangeFormatLength",
                                        "ExifTag",
                                        "GPSTag",
                                        "InteroperabilityTag",
                                        "XMLPacket",
                                        "IPTCNAA",
                                        "InterColorProfile",
                                        "ImageResources",
                                        "PixelXDimension",
                                        "PixelYDimension",
                                        "MakerNote"};
    for (const char *n : names)
        if (name == n)
            return true;
    return false;
}

// The photo's EXIF tags of the picture that `exif` lacks are added to it;
// `*state` says whether the photo's metadata could be read (1), it has none
// to read (0: no photo, a type Exiv2 does not know) or they could not be
// read (-1). True when a tag was added.
bool AddPhotoExif(const char *photo, Exiv2::ExifData &exif, int32_t *state)
{
    *state = 0;
    if (photo == nullptr || *photo == '\0')
        return false;
    struct stat st;
    if (::stat(photo, &st) != 0)
        return false;
    if (!S_ISREG(st.st_mode)) {
        *state = -1;
        return false;
    }
#ifdef MP_DECODER_CRASHING_READERS
    CrashingReader("copy", nullptr, 0, photo);
#endif
    bool added = false;
    try {
        if (Exiv2::ImageFactory::getType(std::string(photo)) == Exiv2::ImageType::none)
            return false;
        auto master = Exiv2::ImageFactory::open(std::string(photo));
        if (master.get() == nullptr)
            return false;
        master->readMetadata();
        for (const Exiv2::Exifdatum &d : master->exifData()) {
            const std::string group = d.groupName();
            if (group != "Image" && group != "Photo" && group != "GPSInfo" && group != "Iop")
                continue;
            if (IsLayoutTag(d.tagName()) || RawOnlyTags::IsRawOnly(d.tag()) ||
                exif.findKey(Exiv2::ExifKey(d.key())) != exif.end())
                continue;
            exif.add(d);
            added = true;
        }
        *state = 1;
    } catch (...) {
        *state = -1;
    }
    return added;
}

// The datasets of kExtraSetIptc, as the program sends them; false when
// they do not read as such.
bool ReadIptc(const unsigned char *data, std::size_t size, Exiv2::IptcData &iptc)
{
    std::size_t at = 0;
    while (at < size) {
        if (size - at < 8)
            return false;
        uint16_t record = 0, dataset = 0;
        uint32_t length = 0;
        std::memcpy(&record, data + at, 2);
        std::memcpy(&dataset, data + at + 2, 2);
        std::memcpy(&length, data + at + 4, 4);
        at += 8;
        if (length > size - at)
            return false;
        Exiv2::StringValue v(std::string(reinterpret_cast<const char *>(data + at), length));
        iptc.add(Exiv2::IptcKey(dataset, record), &v);
        at += length;
    }
    return true;
}

} // namespace

void CopyMetadata(const unsigned char *file, std::size_t size, const char *photo, const unsigned char *iptc,
                  std::size_t iptcSize, DecodeProtocol::SCopied *out, std::string *rewritten)
{
    *out = DecodeProtocol::SCopied();
    InitExiv();
    try {
        auto image = Exiv2::ImageFactory::open(file, long(size));
        if (image.get() == nullptr)
            return;
        image->readMetadata();
        Exiv2::ExifData &exif = image->exifData();
        // The raw data's tags that came into the file's own EXIF block (a
        // JPEG's block copied whole) go, as the writer's copy never adds them.
        // A TIFF's SubIFDs is its own: it names the file's thumbnail.
        bool changed = false;
        for (auto it = exif.begin(); it != exif.end();) {
            const std::string group = it->groupName();
            if ((group == "Image" || group == "Photo") && it->tag() != 330 && RawOnlyTags::IsRawOnly(it->tag())) {
                it = exif.erase(it);
                changed = true;
            } else {
                ++it;
            }
        }
        changed = AddPhotoExif(photo, exif, &out->photo) || changed;
        auto it = exif.findKey(Exiv2::ExifKey("Exif.Image.Orientation"));
        if (it != exif.end() && it->toFloat(0) != 1.0f) {
            it->setValue(std::string("1"));
            changed = true;
        } else if (it == exif.end() && changed) {
            exif["Exif.Image.Orientation"] = uint16_t(1);
        }
        if (!changed && iptc == nullptr) {
            out->file = 0;
            return;
        }
        if (iptc != nullptr) {
            Exiv2::IptcData &data = image->iptcData();
            data.clear();
            if (!ReadIptc(iptc, iptcSize, data))
                return;
        }
        image->writeMetadata();
        Exiv2::BasicIo &io = image->io();
        io.open();
        const long length = io.size();
        const Exiv2::byte *bytes = io.mmap(false);
        if (bytes == nullptr || length <= 0)
            return;
        rewritten->assign(reinterpret_cast<const char *>(bytes), std::size_t(length));
        out->file = 1;
    } catch (...) {
        out->file = -1;
    }
}

DecodeProtocol::ERawPreview ProbeRawPreview(const char *path)
{
#ifdef MP_DECODER_CRASHING_READERS
    CrashingReader("preview", nullptr, 0, path);
#endif
    static const SLibRawApi api;
    if (!api.Usable())
        return DecodeProtocol::kPreviewUnknown;
    void *raw = api.init(0);
    if (raw == nullptr)
        return DecodeProtocol::kPreviewUnknown;
    DecodeProtocol::ERawPreview result = DecodeProtocol::kPreviewUnknown;
    if (api.openFile(raw, path) == 0)
        result = api.unpackThumb(raw) == 0 ? DecodeProtocol::kPreviewPresent : DecodeProtocol::kPreviewAbsent;
    api.close(raw);
    return result;
}

} // namespace DecoderReaders
