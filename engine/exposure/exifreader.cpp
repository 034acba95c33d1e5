/*
 * Sends Exiv2's messages to the program's log, set up once per process, and turns a stated
 * resolution into whole dots per inch.
 */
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

void ExivLog(int level, const char *text)
{
    // The log ends the line when Exiv2's text has no line end.
    if (level >= Exiv2::LogMsg::error)
        qCWarning(lcIo, "Exiv2: %s", text != nullptr ? text : "");
    else
        qCDebug(lcTrace, "Exiv2: %s", text != nullptr ? text : "");
}

void Init()
{
    static std::once_flag once;
    // Exiv2's log level and handler are process-wide; threads arriving together wait here until
    // the first has set them.
    std::call_once(once, [] {
        Exiv2::XmpParser::initialize();
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::warn);
        Exiv2::LogMsg::setHandler(ExivLog);
        TiffMessages::Route();
    });
}

} // namespace

void RouteLibraryMessages() { Init(); }

int DotsPerInch(double resolution, int unit)
{
    // Written as a negated comparison so that NaN is refused too; the upper bound keeps the result
    // within int.
    if (!(resolution > 0.0) || resolution > 1.0e6 || unit == 1)
        return -1;
    // Unit 3 counts per centimetre: 118.11 becomes 299.9994, which rounds to 300 where truncation
    // would give 299.
    const double dpi = unit == 3 ? resolution * 2.54 : resolution;
    return int(std::lround(dpi));
}

} // namespace ExifReader
