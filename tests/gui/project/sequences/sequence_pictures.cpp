#include "sequence_pictures.h"

#include "document/cimagewriter.h"
#include "exposure/exposure.h"
#include "loading_fixture.h"

#include <FreeImage.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace SequencePictures {

// Gradients, a sky, a dark block, texture and noise, so that every filter
// acts on it and a moved pixel shows.
SPic PhotoLike(int w, int h, uint32_t seed)
{
    SPic p{w, h, 3, std::vector<unsigned short>(std::size_t(w) * h * 3)};
    uint32_t state = seed;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            state = state * 1664525u + 1013904223u;
            const int noise = int((state >> 22) & 0x1ff) - 256;
            const float fx = float(x) / float(w), fy = float(y) / float(h);
            float v[3] = {0.15f + 0.6f * fx, 0.25f + 0.45f * fy, 0.55f - 0.35f * fx * fy};
            if (y < h / 4)
                v[0] = 0.45f + 0.1f * fx, v[1] = 0.55f + 0.1f * fy, v[2] = 0.8f;
            if (x > w / 2 && x < w / 2 + w / 6 && y > h / 2 && y < h / 2 + h / 5)
                v[0] = 0.12f, v[1] = 0.08f, v[2] = 0.06f;
            const float texture = ((x / 3 + y / 3) & 1) ? 0.03f : -0.03f;
            for (int c = 0; c < 3; ++c)
                p.at(x, y)[c] = (unsigned short)std::clamp(int((v[c] + texture) * 65535.0f) + noise, 0, 65535);
        }
    return p;
}

SDiff Compare(const SPic &a, const SPic &b, int tolerance)
{
    SDiff d;
    d.sized = a.w == b.w && a.h == b.h && a.c == b.c && a.w > 0;
    if (!d.sized)
        return d;
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x)
            for (int c = 0; c < a.c; ++c) {
                const int e = std::abs(int(a.at(x, y)[c]) - int(b.at(x, y)[c]));
                if (e > tolerance)
                    ++d.count;
                if (e > d.worst)
                    d.worst = e, d.x = x, d.y = y;
            }
    return d;
}

// Equal within the tolerance; a picture kept compressed (an undo point's,
// tolerance 64 and more) may miss it at a few values, never by much: a
// moved or another picture misses it nearly everywhere.
bool Close(const SDiff &d, const SPic &a, int tolerance)
{
    if (tolerance < 64)
        return d.sized && d.count == 0;
    return d.sized && d.count <= int(a.v.size() / 200) && d.worst <= 2048;
}

std::string Describe(const SDiff &d, const SPic &a, const SPic &b)
{
    std::ostringstream s;
    if (!d.sized)
        s << "sizes " << a.w << "x" << a.h << " and " << b.w << "x" << b.h;
    else
        s << d.count << " values off, the most " << d.worst << " at " << d.x << "," << d.y;
    return s.str();
}

// Short sides above 500, so that nothing is enlarged on loading; crops
// keep at least 500 pixels a side.
const SPhoto kPhotos[6] = {
    {"landscape.tiff", 900, 660}, // 16-bit TIFF
    {"portrait.jpg", 800, 620},   // 8-bit JPEG, EXIF orientation 6: shown 620 x 800
    {"small.tiff", 560, 520},     // 16-bit TIFF
    {"deep.png", 760, 700},       // 16-bit PNG
    {"alpha.png", 680, 740},      // 16-bit PNG with alpha
    {"large.tiff", 1800, 1240},   // 16-bit TIFF, over twice the preview's megapixel
};
static_assert(int(sizeof(kPhotos) / sizeof(kPhotos[0])) == kLargePhoto + 1, "the large photo is the last");

bool SavePng16(const QString &path, const SPic &rgb, bool alpha)
{
    FIBITMAP *b = FreeImage_AllocateT(alpha ? FIT_RGBA16 : FIT_RGB16, rgb.w, rgb.h, alpha ? 64 : 48);
    if (b == nullptr)
        return false;
    for (int y = 0; y < rgb.h; ++y) {
        BYTE *row = FreeImage_GetScanLine(b, rgb.h - 1 - y);
        for (int x = 0; x < rgb.w; ++x) {
            const unsigned short *p = rgb.at(x, y);
            if (alpha) {
                FIRGBA16 *q = reinterpret_cast<FIRGBA16 *>(row) + x;
                q->red = p[0], q->green = p[1], q->blue = p[2];
                // Opaque, half and fully transparent bands.
                q->alpha = WORD(x < rgb.w / 2 ? 65535 : (y < rgb.h / 2 ? 32896 : (x * 97 + y * 31) % 65536));
            } else {
                FIRGB16 *q = reinterpret_cast<FIRGB16 *>(row) + x;
                q->red = p[0], q->green = p[1], q->blue = p[2];
            }
        }
    }
    const bool ok = FreeImage_Save(FIF_PNG, b, QFile::encodeName(path).constData(), 0) != 0;
    FreeImage_Unload(b);
    return ok;
}

namespace {

unsigned PortraitColour(unsigned x, unsigned y)
{
    const unsigned r = 30 + (x * 180) / 800, g = 40 + (y * 170) / 620, b = ((x / 4 + y / 4) & 1) ? 200 : 60;
    return (r << 16) | (g << 8) | b;
}

} // namespace

// Writes photo k into the folder; the path.
QString WritePhoto(const QString &folder, int k)
{
    const SPhoto &p = kPhotos[k];
    const QString path = folder + "/" + p.name;
    if (QFile::exists(path))
        return path;
    if (k == 1) {
        FIBITMAP *b = loadtest::MakeRGB24(unsigned(p.w), unsigned(p.h), PortraitColour);
        loadtest::SExifFields exif;
        exif.orientation = 6;
        QTemporaryDir scratch;
        const QString written = loadtest::SaveJpegWithExif(b, exif, scratch, "portrait.jpg");
        FreeImage_Unload(b);
        QFile::copy(written, path);
        return path;
    }
    const SPic pic = PhotoLike(p.w, p.h, 77u + unsigned(k));
    if (k == 3 || k == 4)
        return SavePng16(path, pic, k == 4) ? path : QString();
    return CImageWriter::SaveImageFile(path, const_cast<unsigned short *>(pic.v.data()), 0, pic.w, pic.h, QString(),
                                       nullptr, SSaveOptions(), 300)
               ? path
               : QString();
}

// The photo as shown, decoded with FreeImage alone: 8-bit samples widened
// by a shift, EXIF orientation 6 turned clockwise by index arithmetic,
// transparency laid over the background (one level of rounding left open:
// the tolerance of the first comparison).
SPic DecodeAlone(const QString &path, int k)
{
    SPic out;
    const QByteArray name = QFile::encodeName(path);
    const FREE_IMAGE_FORMAT fif = FreeImage_GetFileType(name.constData(), 0);
    FIBITMAP *b = FreeImage_Load(fif, name.constData(), fif == FIF_JPEG ? JPEG_ACCURATE : 0);
    if (b == nullptr)
        return out;
    const int w = int(FreeImage_GetWidth(b)), h = int(FreeImage_GetHeight(b));
    SPic stored{w, h, 3, std::vector<unsigned short>(std::size_t(w) * h * 3)};
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(b);
    for (int y = 0; y < h; ++y) {
        const BYTE *row = FreeImage_GetScanLine(b, h - 1 - y);
        for (int x = 0; x < w; ++x) {
            unsigned short *o = stored.at(x, y);
            if (type == FIT_RGB16) {
                const FIRGB16 &q = reinterpret_cast<const FIRGB16 *>(row)[x];
                o[0] = q.red, o[1] = q.green, o[2] = q.blue;
            } else if (type == FIT_RGBA16) {
                const FIRGBA16 &q = reinterpret_cast<const FIRGBA16 *>(row)[x];
                const double a = q.alpha / 65535.0;
                const unsigned short rgb[3] = {q.red, q.green, q.blue};
                for (int c = 0; c < 3; ++c)
                    o[c] = (unsigned short)std::lround(rgb[c] * a +
                                                       CExposure::kTransparentBackground[c] * 257.0 * (1.0 - a));
            } else {
                const BYTE *q = row + 3 * x;
                o[0] = (unsigned short)(q[FI_RGBA_RED] << 8);
                o[1] = (unsigned short)(q[FI_RGBA_GREEN] << 8);
                o[2] = (unsigned short)(q[FI_RGBA_BLUE] << 8);
            }
        }
    }
    FreeImage_Unload(b);
    if (k == 1) {
        SGeometry turn;
        turn.kind = SGeometry::eRight;
        return turn.Apply(stored);
    }
    return stored;
}

} // namespace SequencePictures
