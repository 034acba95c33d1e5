#include "exposure/exifreader.h"
#include "exposure/tiffmessages.h"
#include "mp_log.h"

#include <FreeImage.h>

#include <QFile>

#include <exiv2/exiv2.hpp>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace ExifReader {

namespace {

// Errors Exiv2 reported on this thread since the counter was last cleared.
thread_local int t_iExivErrors = 0;

void ExivLog(int level, const char *text)
{
    if (level >= Exiv2::LogMsg::error)
        ++t_iExivErrors;
    // The log ends the line when Exiv2's text has no line end.
    if (level >= Exiv2::LogMsg::error)
        qCWarning(lcIo, "Exiv2: %s", text != nullptr ? text : "");
    else
        qCDebug(lcTrace, "Exiv2: %s", text != nullptr ? text : "");
}

void Init()
{
    static std::once_flag once;
    std::call_once(once, [] {
        Exiv2::XmpParser::initialize();
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::warn);
        Exiv2::LogMsg::setHandler(ExivLog);
        TiffMessages::Route();
    });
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

QString Text(const Exiv2::ExifData &data, const char *key)
{
    const auto it = data.findKey(Exiv2::ExifKey(key));
    if (it == data.end())
        return QString();
    return QString::fromStdString(it->toString()).trimmed();
}

long Integer(const Exiv2::ExifData &data, const char *key)
{
    const auto it = data.findKey(Exiv2::ExifKey(key));
    if (it == data.end() || it->count() < 1)
        return -1;
    return it->toLong(0);
}

} // namespace

void RouteLibraryMessages() { Init(); }

bool ReadFile(const QString &path, SValues *values)
{
    if (values == nullptr)
        return false;
    *values = SValues();
    Init();
    try {
        auto image = Exiv2::ImageFactory::open(std::string(QFile::encodeName(path).constData()));
        if (image.get() == nullptr)
            return false;
        image->readMetadata();
        const Exiv2::ExifData &data = image->exifData();
        const long o = Integer(data, "Exif.Image.Orientation");
        values->orientation = o >= 1 && o <= 8 ? int(o) : 0;
        values->fNumber = Number(data, "Exif.Photo.FNumber");
        const auto t = data.findKey(Exiv2::ExifKey("Exif.Photo.ExposureTime"));
        if (t != data.end() && t->count() >= 1) {
            const Exiv2::Rational r = t->toRational(0);
            if (r.first > 0 && r.second > 0) {
                values->exposureNum = uint32_t(r.first);
                values->exposureDen = uint32_t(r.second);
            }
        }
        const long iso = Integer(data, "Exif.Photo.ISOSpeedRatings");
        values->iso = iso > 0 && iso < 10000000 ? int(iso) : -1;
        values->focalLength = Number(data, "Exif.Photo.FocalLength");
        values->dateTimeOriginal = Text(data, "Exif.Photo.DateTimeOriginal");
        values->dateTime = Text(data, "Exif.Image.DateTime");
        return true;
    } catch (const std::exception &e) {
        qCDebug(lcTrace, "Exiv2: %s: %s", QFile::encodeName(path).constData(), e.what());
    } catch (...) {
    }
    return false;
}

bool BlockParsesCleanly(const unsigned char *data, std::size_t size)
{
    if (data == nullptr || size < 8)
        return false;
    Init();
    t_iExivErrors = 0;
    try {
        Exiv2::ExifData exif;
        Exiv2::ExifParser::decode(exif, data, uint32_t(size));
    } catch (...) {
        return false;
    }
    return t_iExivErrors == 0;
}

int DotsPerInch(double resolution, int unit)
{
    if (!(resolution > 0.0) || resolution > 1.0e6 || unit == 1)
        return -1;
    const double dpi = unit == 3 ? resolution * 2.54 : resolution;
    return int(std::lround(dpi));
}

} // namespace ExifReader
