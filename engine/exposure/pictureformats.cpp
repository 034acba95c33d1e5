/*
 * Turns one list, pictureformats.def, into three constant tables by including it three times, each
 * time with a different row macro defined just before. The queries below are linear scans of those
 * tables and keep no other state than one cached list. Extension queries go through FindExtension,
 * format queries through Find, and both give null for an unlisted key, which each caller turns
 * into its own fallback value.
 */
#include "exposure/pictureformats.h"

#include <FreeImage.h>

namespace PictureFormats {

namespace {

struct SFormat {
    int fif;
    ECheck check;
    const char *reader;
    // Zero means no bound here, not zero pixels: BeyondBestCoding lets such a format pass at any
    // size.
    uint64_t perByte;
    EOrientation orientation;
};

struct SExtension {
    const char *extension;
    int fif;
    const char *mime;
    // A bit mask, so one extension can answer to several bits; with 0 BatchExtensions never
    // returns it.
    int batch;
};

struct SFilter {
    const char *label;
    const char *patterns;
};

// The pasted word is expanded again: FILE becomes MP_CHECK_FILE, then File, giving ECheck::File. A
// word without its #define below stays unexpanded and names no enumerator. READER is only turned
// into text, so the function need not be declared here.
#define MP_PICTURE_FORMAT(FIF, CHECK, READER, PER_BYTE, ORIENTATION)                                                   \
    {FIF, ECheck::MP_CHECK_##CHECK, #READER, PER_BYTE, EOrientation::MP_ORIENTATION_##ORIENTATION},
#define MP_CHECK_ALONE Alone
#define MP_CHECK_FILE File
#define MP_CHECK_JOINED Joined
#define MP_CHECK_PREFIX Prefix
#define MP_CHECK_FREEIMAGE FreeImage
#define MP_CHECK_BOUNDS Bounds
#define MP_ORIENTATION_NONE None
#define MP_ORIENTATION_FREEIMAGE FreeImage
#define MP_ORIENTATION_APPLIED Applied
#define MP_ORIENTATION_DEVELOPER Developer
const SFormat kFormats[] = {
#include "exposure/pictureformats.def"
};

#define MP_PICTURE_EXTENSION(EXT, FIF, MIME, BATCH) {EXT, FIF, MIME, BATCH},
const SExtension kExtensions[] = {
#include "exposure/pictureformats.def"
};

#define MP_PICTURE_FILTER(LABEL, PATTERNS) {LABEL, PATTERNS},
const SFilter kFilters[] = {
#include "exposure/pictureformats.def"
};

const SFormat *Find(int format)
{
    for (const SFormat &f : kFormats)
        if (f.fif == format)
            return &f;
    return nullptr;
}

const SExtension *FindExtension(const QString &extension)
{
    // Only the argument is lowered, so a table entry with a capital letter would never match.
    const QString lower = extension.toLower();
    for (const SExtension &e : kExtensions)
        if (lower == QLatin1String(e.extension))
            return &e;
    return nullptr;
}

} // namespace

QString OpenFilters()
{
    QString text;
    for (const SFilter &f : kFilters)
        text += QStringLiteral(";;") + QLatin1String(f.label) + QStringLiteral(" (") + QLatin1String(f.patterns) +
                QLatin1Char(')');
    return text;
}

QStringList OfferedExtensions()
{
    QStringList list;
    for (const SFilter &f : kFilters)
        for (const QString &pattern : QString::fromLatin1(f.patterns).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString extension = pattern.mid(1); // "*.jpg" -> ".jpg"
            // Two filters may share a pattern; the first one fixes its place.
            if (!list.contains(extension))
                list << extension;
        }
    return list;
}

const QStringList &HandOverExtensions()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QStringList list = [] {
        QStringList l;
        for (const SExtension &e : kExtensions)
            l << QLatin1String(e.extension);
        return l;
    }();
    return list;
}

QStringList BatchExtensions(int bits)
{
    QStringList list;
    for (const SExtension &e : kExtensions)
        if ((bits & e.batch) != 0)
            list << QLatin1String(e.extension);
    return list;
}

QStringList OfferedMimeTypes()
{
    QStringList list;
    for (const QString &extension : OfferedExtensions()) {
        const QString mime = MimeType(extension);
        // Empty when a filter offers an extension that kExtensions lacks.
        if (!mime.isEmpty() && !list.contains(mime))
            list << mime;
    }
    return list;
}

QString MimeType(const QString &extension)
{
    const SExtension *e = FindExtension(extension);
    return e != nullptr ? QLatin1String(e->mime) : QString();
}

int FormatOfExtension(const QString &extension)
{
    const SExtension *e = FindExtension(extension);
    // -1 is also FreeImage's FIF_UNKNOWN.
    return e != nullptr ? e->fif : -1;
}

QList<int> ListedFormats()
{
    QList<int> list;
    for (const SFormat &f : kFormats)
        list << f.fif;
    return list;
}

bool Listed(int format) { return Find(format) != nullptr; }

bool IsRaw(int format) { return format == FIF_RAW; }

// The system's FreeImage is built with a JPEG XR codec that reads no file:
// its own writer fails, and it calls the reference encoder's files an
// unsupported format.
bool DecodedHere(int format) { return format != FIF_JXR; }

ECheck HeaderCheck(int format)
{
    const SFormat *f = Find(format);
    // No MP_CHECK_ word above maps to None, so this answer marks an unlisted format.
    return f != nullptr ? f->check : ECheck::None;
}

const char *HeaderReader(int format)
{
    const SFormat *f = Find(format);
    return f != nullptr ? f->reader : "NoCheck";
}

uint64_t PixelsPerByte(int format)
{
    const SFormat *f = Find(format);
    return f != nullptr ? f->perByte : 0;
}

EOrientation Orientation(int format)
{
    const SFormat *f = Find(format);
    return f != nullptr ? f->orientation : EOrientation::None;
}

} // namespace PictureFormats
