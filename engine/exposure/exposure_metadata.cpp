// The metadata of an exposure's file: the fields the program uses and one
// HTML table per FreeImage metadata model for display.
#include "exposure/exposure.h"
#include "mp_log.h"
#include "exposure/exifreader.h"
#include "exposure/picturefile.h"
#include "helper/helper_services.h"
#include "exposure/sharedpixels.h"

#include "MP_calc.h"

#include <FreeImage.h>

#include <QStringList>

#include <cmath>
#include <cstdio>

namespace {

// Reads a picture's metadata into the exposure's fields and builds one HTML table per FreeImage
// model. GetExif triggers LoadExif on first use; LoadExif obtains a tag-carrying bitmap and
// Exiv2's values, then hands the bitmap to ParseExif, which calls ParseMetadata for each model
// that has tags. While that runs, the thread-local t_pExiv points at the Exiv2 values so that
// ExivText can put them in place of FreeImage's texts. Afterwards LoadExif writes the same values
// straight into the fields, which covers files without a bitmap or without the tag, and finally
// derives the capture time.
const char *kTableOpen = "<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\">";

// Standard shutter speeds (denominators of 1/n s) in third and half stops.
const int kShutterSpeeds[] = {2,    3,    4,    5,    6,    8,     10,    13,    15,    20,    25,   30,   40,
                              45,   50,   60,   80,   90,   100,   125,   160,   180,   200,   250,  320,  350,
                              400,  500,  640,  750,  800,  1000,  1250,  1500,  1600,  2000,  2500, 3000, 3200,
                              4000, 5000, 6000, 6400, 8000, 10000, 12800, 16000, 20000, 25600, 32000};

// The standard value nearest to n (by ratio, as stops are ratios); n itself
// outside the table's range.
int NearestShutterSpeed(float n)
{
    // The table must stay in ascending order, because its first and last entries serve as the
    // range limits here.
    const int first = kShutterSpeeds[0];
    const int last = kShutterSpeeds[sizeof(kShutterSpeeds) / sizeof(kShutterSpeeds[0]) - 1];
    // Written as a negated comparison so that NaN also enters this branch, where it gives 0. Below
    // 1.8 or above 35200 the value is only rounded, and anything from 2.0e9 up gives 0 because the
    // int conversion could overflow.
    if (!(n >= first * 0.9f) || n > last * 1.1f)
        return std::isfinite(n) && n < 2.0e9f ? int(n + 0.5f) : 0;
    int best = first;
    float bestDist = 1e30f;
    for (int m : kShutterSpeeds) {
        // The distance between logarithms compares ratios: 700 lies 60 from 640 and 50 from 750,
        // and by ratio 750 wins too (1.07 against 1.09). On a tie the smaller entry stays, as the
        // test below is strict.
        const float d = std::fabs(std::log(n / float(m)));
        if (d < bestDist) {
            bestDist = d;
            best = m;
        }
    }
    return best;
}

QString TagText(FREE_IMAGE_MDMODEL model, FITAG *tag)
{
    // FreeImage returns a pointer to its own internal buffer, which a later call can overwrite, so
    // the text is copied into a QString at once.
    const char *t = FreeImage_TagToString(model, tag, nullptr);
    return t != nullptr ? QString::fromUtf8(t) : QString();
}

// The values Exiv2 read of the file whose metadata is being parsed on this
// thread; they replace FreeImage's texts of the same tags (FreeImage reads
// a TIFF's FNumber 28/5 as 23/4, for one).
thread_local const ExifReader::SValues *t_pExiv = nullptr;

// Used both for the table row and for m_sFNumber, so the two read alike; 28/5 becomes "F5.6".
QString FNumberText(double f) { return QString::asprintf("F%.1f", f); }

QString ExposureText(const ExifReader::SValues &v)
{
    // Keeps numerator and denominator as they are, since SetExposureTimeFromText splits this text
    // again at the slash and the last space.
    return QStringLiteral("%1/%2 sec").arg(v.exposureNum).arg(v.exposureDen);
}

QString FocalLengthText(double mm) { return QString::asprintf("%.1f mm", mm); }

// The Exiv2 text of a tag FreeImage also reports; empty when there is none.
QString ExivText(const QString &key)
{
    // Null outside the ParseExif call in LoadExif, and during it when Exiv2 gave nothing;
    // FreeImage's text then stands.
    const ExifReader::SValues *v = t_pExiv;
    if (v == nullptr)
        return QString();
    // The keys are FreeImage's tag names. A zero number or an empty string in SValues counts as
    // not given, so such a value does not displace FreeImage's text.
    if (key == QLatin1String("FNumber") && v->fNumber > 0.0)
        return FNumberText(v->fNumber);
    if (key == QLatin1String("ExposureTime") && v->exposureDen > 0)
        return ExposureText(*v);
    if (key == QLatin1String("ISOSpeedRatings") && v->iso > 0)
        return QString::number(v->iso);
    if (key == QLatin1String("FocalLength") && v->focalLength > 0.0)
        return FocalLengthText(v->focalLength);
    if (key == QLatin1String("DateTimeOriginal") && !v->dateTimeOriginal.isEmpty())
        return v->dateTimeOriginal;
    return QString();
}

// The picture's resolution unit from FreeImage's main EXIF model; 0 when
// it is not given.
int ResolutionUnit(FIBITMAP *bitmap)
{
    FITAG *tag = nullptr;
    // The type and count are checked before the cast below, because the tag's value is an untyped
    // pointer. The tag belongs to the bitmap and is not released here.
    if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "ResolutionUnit", &tag) || tag == nullptr ||
        FreeImage_GetTagType(tag) != FIDT_SHORT || FreeImage_GetTagCount(tag) < 1 ||
        FreeImage_GetTagValue(tag) == nullptr)
        return 0;
    return *static_cast<const unsigned short *>(FreeImage_GetTagValue(tag));
}

// The first rational of a FreeImage tag; -1 when there is none.
double RationalValue(FIBITMAP *bitmap, const char *key)
{
    FITAG *tag = nullptr;
    if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, key, &tag) || tag == nullptr || FreeImage_GetTagCount(tag) < 1 ||
        FreeImage_GetTagValue(tag) == nullptr)
        return -1.0;
    if (FreeImage_GetTagType(tag) == FIDT_RATIONAL) {
        // A rational is two 32-bit integers, numerator then denominator: 3000000 and 10000 give
        // 300. A zero denominator yields -1, the same answer as for an absent tag.
        const DWORD *r = static_cast<const DWORD *>(FreeImage_GetTagValue(tag));
        return r[1] != 0 ? double(r[0]) / double(r[1]) : -1.0;
    }
    if (FreeImage_GetTagType(tag) == FIDT_SRATIONAL) {
        const LONG *r = static_cast<const LONG *>(FreeImage_GetTagValue(tag));
        return r[1] != 0 ? double(r[0]) / double(r[1]) : -1.0;
    }
    return -1.0;
}

} // namespace

SExifData *CExposure::GetExif()
{
    // The loading is put off until somebody asks. The returned pointer refers to a member, so it
    // is valid only as long as this exposure lives.
    if (!m_bExifLoaded)
        LoadExif();
    return &m_ExifData;
}

void CExposure::LoadExif()
{
    const double t0 = MP_UI_GetActualTime();
    Helper::IMainWindowServices &mw = Helper::MainWindowOrDefault();
    // The file's content decides the format first; the file name is consulted only when that gives
    // -1.
    int format = mw.MP_FreeImage_GetFileType(m_sFilePath, 0);
    if (format == -1)
        format = mw.MP_FreeImage_GetFIFFromFilename(m_sFilePath);
    // The decode of the picture brought its metadata along (FreeImage's
    // tags and Exiv2's values, read in its decoding process); only where it
    // did not (or the file changed since) are they read again, in one
    // decoding process as well.
    const bool models =
        format != -1 && FreeImage_FIFSupportsReading(FREE_IMAGE_FORMAT(format)) &&
        (format == FIF_JPEG || format == FIF_PNG || format == FIF_TIFF || format == FIF_GIF || format == FIF_RAW);
    // What is kept stays for the save that carries the metadata over into
    // the result.
    const PictureFile::SKeptMetadata kept = PictureFile::CopyKeptMetadata(m_sFilePath);
    // A local copy, which t_pExiv will point to during parsing.
    ExifReader::SValues exiv = kept.exif;
    bool haveExiv = kept.exifRead;
    FIBITMAP *bitmap = kept.metadata;
    // The bitmap from the kept metadata is released by this function, either here for a format
    // whose models are not parsed or at the end after parsing.
    if (bitmap != nullptr && !models) {
        SharedPixels::Unload(bitmap);
        bitmap = nullptr;
    }
    // A kept result is taken even if it holds no bitmap or no Exiv2 values; the file is not read a
    // second time for them.
    if (!kept.kept && models) {
        // The metadata needs no pixels where FreeImage can leave them out; a
        // RAW file is not developed for it. Exiv2's values come from the
        // same decoding process.
        int flags = format == FIF_RAW ? PictureFile::RawMetadataFlags() : 0;
        // RAW has its own flags from above, so the no-pixels flag is added only for other formats
        // whose plugin supports it.
        if (format != FIF_RAW && FreeImage_FIFSupportsNoPixels(FREE_IMAGE_FORMAT(format)))
            flags |= FIF_LOAD_NOPIXELS;
        const PictureFile::SLoadResult loaded =
            mw.MP_FreeImage_Load(format, m_sFilePath, flags | PictureFile::kHeaderWithExif);
        bitmap = loaded.bitmap;
        haveExiv = loaded.exifRead;
        if (haveExiv)
            exiv = loaded.exif;
    } else if (!kept.kept) {
        // Formats outside the list above get no FreeImage tables; their fields come from Exiv2
        // alone.
        haveExiv = PictureFile::ReadExif(m_sFilePath, &exiv);
    }
    // Must be set before ParseExif and cleared right after it, since it points to a local variable
    // that ends with this function.
    t_pExiv = haveExiv ? &exiv : nullptr;
    if (bitmap != nullptr)
        ParseExif(bitmap);
    t_pExiv = nullptr;
    if (haveExiv) {
        if (exiv.fNumber > 0.0)
            m_sFNumber = FNumberText(exiv.fNumber);
        // Goes through the text parser rather than setting one field, so that
        // m_sExposureTimeString and m_fExposureTime stay in step.
        if (exiv.exposureDen > 0)
            SetExposureTimeFromText(ExposureText(exiv));
        if (exiv.iso > 0)
            m_iISOSpeedRatings = exiv.iso;
        if (exiv.focalLength > 0.0)
            m_sFocalLength = FocalLengthText(exiv.focalLength);
        if (!exiv.dateTimeOriginal.isEmpty())
            m_sDateTimeOriginalString = exiv.dateTimeOriginal;
        if (!exiv.dateTime.isEmpty())
            m_sDateTimeString = exiv.dateTime;
    }
    // The capture time: when the picture was taken, else when it was written.
    const QString when = !m_sDateTimeOriginalString.isEmpty() ? m_sDateTimeOriginalString : m_sDateTimeString;
    // The merged texts are preferred, as they already include Exiv2's values; the bitmap's tags
    // are searched only when both texts are empty.
    if (!when.isEmpty())
        m_iDateTime = DateTimeFromText(when);
    else if (bitmap != nullptr)
        SetDateTime(bitmap);
    if (bitmap != nullptr)
        SharedPixels::Unload(bitmap);
    // Set even when nothing could be read, so a file without metadata is not opened again at each
    // GetExif call.
    m_bExifLoaded = true;
    if (MP_UI_GetShowExecuteKernelOutput())
        qCDebug(lcTiming, "%11.4f ms LoadExif()", MP_UI_CalcTimeDifference(t0));
}

void CExposure::ParseExif(FIBITMAP *bitmap)
{
    // Gives both values a default of 300 before any early return; tags found below may replace it.
    SetSourceDPIValue(300);
    SetDestDPIValue(300);
    if (bitmap == nullptr)
        return;
    // Pairs each model with its table heading. The maker note has no fixed heading because it is
    // composed from the camera's Make tag.
    struct SModel {
        FREE_IMAGE_MDMODEL model;
        const char *title;
    } const models[] = {
        {FIMD_COMMENTS, "Comments"},
        {FIMD_EXIF_MAIN, "Exif - main info"},
        {FIMD_EXIF_EXIF, "Exif - advanced info"},
        {FIMD_EXIF_GPS, "Exif GPS"},
        {FIMD_EXIF_INTEROP, "Exif interoperability"},
        {FIMD_EXIF_MAKERNOTE, nullptr},
        {FIMD_IPTC, "IPTC/NAA"},
        {FIMD_GEOTIFF, "GEOTIFF"},
    };
    for (const SModel &m : models) {
        if (FreeImage_GetMetadataCount(m.model, bitmap) == 0)
            continue;
        if (m.model == FIMD_EXIF_MAKERNOTE) {
            FITAG *make = nullptr;
            // Without a Make tag the maker note gets no table at all.
            if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Make", &make) || make == nullptr)
                continue;
            // The byte array is a named local because ParseMetadata receives a bare pointer into
            // it.
            const QByteArray title = (TagText(FIMD_EXIF_MAIN, make) + QStringLiteral(" Makernote")).toUtf8();
            ParseMetadata(bitmap, title.constData(), m.model);
        } else {
            ParseMetadata(bitmap, m.title, m.model);
        }
    }
    // A resolution without a unit is no resolution; centimetres become
    // inches.
    const int unit = ResolutionUnit(bitmap);
    // Has to follow the loop, since ParseMetadata writes the plain XResolution and YResolution
    // numbers into the same DPI values. In EXIF, unit 1 means no absolute unit and 3 means
    // centimetres; for 2, inches, the numbers from the loop stand.
    if (unit == 1 || unit == 3) {
        const int dpi = ExifReader::DotsPerInch(RationalValue(bitmap, "XResolution"), unit);
        SetSourceDPIValue(dpi > 0 ? dpi : 300);
        SetDestDPIValue(dpi > 0 ? dpi : 300);
    }
}

// Walks one model's tags, copying the recognised ones into fields and adding each to the table.
// Tags are recognised by key alone, whatever the model, so when a key occurs twice the later one
// wins. With no tags, an empty title and table are stored under the model's number.
void CExposure::ParseMetadata(FIBITMAP *bitmap, char const *title, int modelNumber)
{
    const FREE_IMAGE_MDMODEL model = FREE_IMAGE_MDMODEL(modelNumber);
    QString outTitle, table;
    FITAG *tag = nullptr;
    FIMETADATA *walk = bitmap != nullptr ? FreeImage_FindFirstMetadata(model, bitmap, &tag) : nullptr;
    if (walk != nullptr) {
        outTitle = QString::fromUtf8(title != nullptr ? title : "");
        table = QString::fromLatin1(kTableOpen);
        // FindFirstMetadata has already filled the first tag, hence the test at the end of the
        // loop.
        do {
            QString value = TagText(model, tag);
            const QString key = QString::fromUtf8(FreeImage_GetTagKey(tag) ? FreeImage_GetTagKey(tag) : "");
            // Replaced before the fields are set, so that table and fields both show Exiv2's
            // value.
            const QString exiv = ExivText(key);
            if (!exiv.isEmpty())
                value = exiv;
            // Differs from value only for ExposureTime, whose display text may be rounded to a
            // standard speed; a row without a description shows this unrounded text.
            const QString raw = value;
            if (key == QLatin1String("ExposureTime")) {
                value = SetExposureTimeFromText(value);
            } else if (key == QLatin1String("XResolution") || key == QLatin1String("YResolution")) {
                // Takes the number before the first space; text that is no integer gives 0.
                const int dpi = value.section(QLatin1Char(' '), 0, 0).toInt();
                SetSourceDPIValue(dpi);
                SetDestDPIValue(dpi);
            } else if (key == QLatin1String("ISOSpeedRatings") || key == QLatin1String("Tag 0x8832")) {
                m_iISOSpeedRatings = value.toInt();
            } else if (key == QLatin1String("Make")) {
                m_sCameraMaker = value;
            } else if (key == QLatin1String("DateTime")) {
                m_sDateTimeString = value;
            } else if (key == QLatin1String("DateTimeOriginal")) {
                m_sDateTimeOriginalString = value;
            } else if (key == QLatin1String("Model")) {
                m_sCameraModel = value;
            } else if (key == QLatin1String("FNumber")) {
                m_sFNumber = value;
            } else if (key == QLatin1String("FocalLength")) {
                m_sFocalLength = value;
            } else if (key == QLatin1String("GPSLatitudeRef")) {
                // The four positions are latitude reference, longitude reference, latitude and
                // longitude; each branch fills one and passes null strings for the rest.
                SetGPSData(value, QString(), QString(), QString());
            } else if (key == QLatin1String("GPSLongitudeRef")) {
                SetGPSData(QString(), value, QString(), QString());
            } else if (key == QLatin1String("GPSLatitude")) {
                SetGPSData(QString(), QString(), value, QString());
            } else if (key == QLatin1String("GPSLongitude")) {
                SetGPSData(QString(), QString(), QString(), value);
            }
            const char *desc = FreeImage_GetTagDescription(tag);
            // The %s of QString::asprintf expects UTF-8, hence the toUtf8 conversions; the
            // temporary arrays last until the statement ends.
            if (desc != nullptr)
                table += QString::asprintf("<TR><TD width=\"125\">%s</TD><TD width=\"200\">%s</TD><TD "
                                           "width=\"200\">%s</TD></TR>",
                                           key.toUtf8().constData(), value.toUtf8().constData(), desc);
            else
                table += QString::asprintf("<TR><TD width=\"125\">%s</TD><TD width=\"200\">%s</TD><TD "
                                           "width=\"200\">&nbsp;</TD></TR>",
                                           key.toUtf8().constData(), raw.toUtf8().constData());
        } while (FreeImage_FindNextMetadata(walk, &tag));
        table += QStringLiteral("</table>");
        // The search handle must be closed once the walk is over; it exists only if a first tag
        // was found.
        FreeImage_FindCloseMetadata(walk);
    }
    m_ExifData.mapTitles[modelNumber] = outTitle;
    m_ExifData.mapTables[modelNumber] = table;
}

// Stores the text and the time in seconds, and returns the text for display. "1/125 sec" gives
// 0.008 and "1/125 sec"; "10/3 sec" gives about 3.33 but displays "3 sec"; "2 sec", without a
// slash, gives 2 and is displayed unchanged.
QString CExposure::SetExposureTimeFromText(QString const &v)
{
    m_sExposureTimeString = v;
    const int slash = v.indexOf(QLatin1Char('/'));
    const int lastSpace = v.lastIndexOf(QLatin1Char(' '));
    int f, g;
    if (slash < 0) {
        f = 0;
        g = (lastSpace < 0 ? v : v.left(lastSpace)).trimmed().toInt();
    } else {
        f = v.left(slash).trimmed().toInt();
        // Ends the denominator at the unit if one follows the slash, else at the end of the text,
        // so "1/125" parses as well.
        const int end = lastSpace > slash ? lastSpace : v.size();
        g = v.mid(slash + 1, end - slash - 1).trimmed().toInt();
    }
    const QString unit = lastSpace >= 0 ? v.mid(lastSpace + 1) : QString();
    QString display = v;
    if (f > 0 && g > 0) {
        const float r = float(f) / float(g);
        if (r < 1.0f) {
            // The nearest standard speed to the real one (1/125 stays 1/125,
            // 1/800 stays 1/800); rounding, not truncation, of 1/r.
            const int n = NearestShutterSpeed(1.0f / r);
            display = QString::asprintf("1/%i ", n) + unit;
        } else {
            // f / g of two ints reaches 2^31, past int: whole seconds as a
            // 64-bit value.
            display = QString::asprintf("%lld ", static_cast<long long>(r)) + unit;
        }
    }
    if (f != 0 && g != 0)
        m_fExposureTime = float(f) / float(g);
    else if (f != 0)
        m_fExposureTime = 0.0f;
    else
        m_fExposureTime = float(g);
    qCDebug(lcTrace, "ExposureTime: %fs", m_fExposureTime);
    return display;
}

// Returns seconds since the start of 1980, with no time zone applied, or -1 if the year is outside
// 1980 to 2054. "2024:03:01 12:30:05" is 16131 full days plus 45005 seconds, 1393763405.
qint64 CExposure::DateTimeFromText(QString const &text)
{
    QString t = text;
    t.replace(QLatin1Char(' '), QLatin1Char(':'));
    const QStringList parts = t.split(QLatin1Char(':'));
    // Fields are counted from the end, seconds first; an absent field or one that is no number
    // reads as 0, so a text too short to hold a year ends in -1.
    auto fromRight = [&](int i) { return parts.size() > i ? parts.at(parts.size() - 1 - i).toInt() : 0; };
    const int seconds = fromRight(0), minutes = fromRight(1), hours = fromRight(2);
    const int day = fromRight(3), month = fromRight(4), year = fromRight(5);
    if (year < 1980 || year > 2054)
        return -1;
    static const int monthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    qint64 days = 365LL * (year - 1980);
    // Adds a day for each earlier leap year. Division by 4 is enough in this range, because 2000
    // was a leap year and no other century year falls in it.
    for (int y = 1980; y < year; ++y)
        if (y % 4 == 0)
            ++days;
    // The current year's leap day counts only from March on; monthDays keeps February at 28.
    if (year % 4 == 0 && month >= 3)
        ++days;
    for (int m = 1; m < month && m <= 12; ++m)
        days += monthDays[m - 1];
    // The day of the month starts at 1, so one is taken off to count full days.
    return qint64(minutes) * 60 + seconds + qint64(hours) * 3600 + (days + day - 1) * 86400LL;
}

void CExposure::SetDateTime(FIBITMAP *bitmap)
{
    // When the picture was taken, else when the file was written.
    FITAG *tag = nullptr;
    // The two tags live in different models: DateTimeOriginal in the EXIF one, DateTime in the
    // main one. Resetting tag to null here is what sends the next test to the second.
    if (bitmap == nullptr || !FreeImage_GetMetadata(FIMD_EXIF_EXIF, bitmap, "DateTimeOriginal", &tag) ||
        tag == nullptr || FreeImage_GetTagValue(tag) == nullptr)
        tag = nullptr;
    if (tag == nullptr && (bitmap == nullptr || !FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "DateTime", &tag) ||
                           tag == nullptr || FreeImage_GetTagValue(tag) == nullptr)) {
        m_iDateTime = -1;
        return;
    }
    // The value is an ASCII tag; its length bounds the text.
    const char *value = static_cast<const char *>(FreeImage_GetTagValue(tag));
    // qstrnlen stops at a terminating zero or at the tag's length, whichever comes first, so a
    // value without a terminator is not read past its end.
    const QString text = QString::fromLatin1(value, int(qstrnlen(value, FreeImage_GetTagLength(tag))));
    m_iDateTime = DateTimeFromText(text);
}

// Turns "degrees:minutes:seconds.hundredths" into decimal degrees: "52:30:15.50" is 52 + 30/60 +
// 15/3600 + 50/360000, about 52.5043. Absent parts count as 0 and an empty text stays empty. The
// hemisphere letter is not consulted here.
QString CExposure::GPSToDecimal(QString const &text)
{
    if (text.isEmpty())
        return QString();
    const int c1 = text.indexOf(QLatin1Char(':'));
    const int c2 = c1 >= 0 ? text.indexOf(QLatin1Char(':'), c1 + 1) : -1;
    // A decimal point is looked for only after the second colon, so only the seconds can have a
    // fraction.
    const int dot = c2 >= 0 ? text.indexOf(QLatin1Char('.'), c2 + 1) : -1;
    const int d = (c1 >= 0 ? text.left(c1) : text).toInt();
    const int m = c1 >= 0 ? (c2 >= 0 ? text.mid(c1 + 1, c2 - c1 - 1) : text.mid(c1 + 1)).toInt() : 0;
    const int s = c2 >= 0 ? (dot >= 0 ? text.mid(c2 + 1, dot - c2 - 1) : text.mid(c2 + 1)).toInt() : 0;
    const int h = dot >= 0 ? text.mid(dot + 1).toInt() : 0;
    const float v = float(d) + float(m) / 60.0f + float(s) / 3600.0f + float(h) / 360000.0f;
    return QString::asprintf("%.8f", double(v));
}

QString CExposure::GetGPSWEvalue() const { return GPSToDecimal(m_sGPSLongitude); }

QString CExposure::GetGPSNSvalue() const { return GPSToDecimal(m_sGPSLatitude); }
