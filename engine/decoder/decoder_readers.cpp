#include "decoder_readers.h"

#include <exiv2/exiv2.hpp>

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace DecoderReaders {

namespace {

// A stand-in, for the tests only, of a reader that crashes on a file: with
// QUORVELS_TEST_CRASHING_READER=<reader> in the environment, a file that
// holds the mark "quorvels-test-crash:<reader>" ends the process as a
// reader's fault does, where the reader would read it. Without the
// variable nothing is looked at.
void CrashWhereATestAsks(const char *reader, const unsigned char *bytes, std::size_t size, const char *path)
{
    const char *asked = std::getenv("QUORVELS_TEST_CRASHING_READER");
    if (asked == nullptr || std::strcmp(asked, reader) != 0)
        return;
    const std::string mark = std::string("quorvels-test-crash:") + reader;
    std::string file;
    if (bytes == nullptr && path != nullptr) {
        const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return;
        char chunk[65536];
        ssize_t n;
        while (file.size() < (std::size_t(64) << 20) && (n = ::read(fd, chunk, sizeof(chunk))) > 0)
            file.append(chunk, std::size_t(n));
        ::close(fd);
        bytes = reinterpret_cast<const unsigned char *>(file.data());
        size = file.size();
    }
    if (bytes != nullptr && ::memmem(bytes, size, mark.data(), mark.size()) != nullptr)
        ::raise(SIGSEGV);
}

// Exiv2's errors go to standard error, a few per file; its warnings are
// dropped.
void ExivLog(int level, const char *text)
{
    static int lines = 0;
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

} // namespace

void ReadExif(const unsigned char *bytes, std::size_t size, const char *path, DecodeProtocol::SExif *out)
{
    *out = DecodeProtocol::SExif();
    CrashWhereATestAsks("metadata", bytes, size, path);
    Exiv2::XmpParser::initialize();
    Exiv2::LogMsg::setLevel(Exiv2::LogMsg::error);
    Exiv2::LogMsg::setHandler(ExivLog);
    try {
        Exiv2::Image::AutoPtr image = bytes != nullptr ? Exiv2::ImageFactory::open(bytes, long(size))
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

DecodeProtocol::ERawPreview ProbeRawPreview(const char *path)
{
    CrashWhereATestAsks("preview", nullptr, 0, path);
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
