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

} // namespace

void RouteLibraryMessages() { Init(); }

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
