#pragma once
// A small camera DNG written at test time, and what a plain development of
// its data must give.
//
// The file is an uncompressed little-endian TIFF with one 16-bit Bayer plane
// (RGGB) in IFD0 and the tags LibRaw needs to take it as a DNG: CFA layout,
// DNG version, black and white level, one colour matrix with its illuminant
// and the camera's as-shot neutral. The picture is a grid of large flat
// patches, so that inside a patch (away from its edges) any demosaicing gives
// the patch's own camera colour exactly and the expected result can be
// written down without re-implementing an interpolation.
//
// The reference development (Develop) follows the data forward the plain
// way: black subtraction and scaling by the white level, the white balance
// 1/AsShotNeutral normalised to its smallest factor, the camera-to-sRGB
// matrix (the inverse of ColorMatrix1 times the sRGB-to-XYZ matrix, each row
// of the camera matrix normalised to one first), clipping to 0..1, linear
// 16-bit output. That is the road FreeImage's RAW reader takes by default:
// 48-bit linear sRGB (gamma 1), camera white balance, no automatic
// brightening.
#include <FreeImage.h>

#include <QFile>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace dngtest {

using Vec3 = std::array<double, 3>;
using Mat3 = std::array<std::array<double, 3>, 3>;

inline Vec3 Mul(const Mat3 &m, const Vec3 &v)
{
    Vec3 r{};
    for (int i = 0; i < 3; ++i)
        r[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
    return r;
}

inline Mat3 Mul(const Mat3 &a, const Mat3 &b)
{
    Mat3 r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
    return r;
}

inline Mat3 Inverse(const Mat3 &m)
{
    const double a = m[0][0], b = m[0][1], c = m[0][2], d = m[1][0], e = m[1][1], f = m[1][2], g = m[2][0], h = m[2][1],
                 i = m[2][2];
    const double det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    return Mat3{{{(e * i - f * h) / det, (c * h - b * i) / det, (b * f - c * e) / det},
                 {(f * g - d * i) / det, (a * i - c * g) / det, (c * d - a * f) / det},
                 {(d * h - e * g) / det, (b * g - a * h) / det, (a * e - b * d) / det}}};
}

// Linear sRGB (D65) to CIE XYZ.
inline Mat3 SRGBToXYZ()
{
    return Mat3{{{0.412453, 0.357580, 0.180423}, {0.212671, 0.715160, 0.072169}, {0.019334, 0.119193, 0.950227}}};
}

// The camera of the test: its response to linear sRGB (rows sum to one, so
// that white stays white once the white balance is applied).
inline Mat3 CameraFromSRGB() { return Mat3{{{0.70, 0.25, 0.05}, {0.12, 0.78, 0.10}, {0.04, 0.22, 0.74}}}; }

constexpr int kPatch = 32;
constexpr int kCols = 3, kRows = 2;
constexpr int kWidth = kPatch * kCols, kHeight = kPatch * kRows; // as stored

// The linear sRGB colour each patch is meant to come out as with the file's
// white balance, row by row from the top left. All distinct, none clipped.
inline Vec3 PatchColour(int patch)
{
    static const Vec3 c[kCols * kRows] = {{0.40, 0.40, 0.40}, {0.55, 0.15, 0.10}, {0.15, 0.45, 0.12},
                                          {0.10, 0.15, 0.50}, {0.50, 0.45, 0.10}, {0.08, 0.08, 0.08}};
    return c[patch];
}

struct SDng {
    int orientation = 1;                // EXIF/TIFF orientation tag
    unsigned black = 256, white = 4095; // 12 bits of data in 16-bit samples
    Vec3 neutral{0.5, 1.0, 0.7};        // AsShotNeutral
    // The values written (rationals over 10000) and the Bayer plane, top row first.
    std::array<int32_t, 9> colorMatrix{};
    std::vector<uint16_t> plane;
    // The stored size; MakePicture fills kWidth x kHeight, a caller that
    // writes a plane of its own sets both.
    int width = kWidth, height = kHeight;
    // An embedded JPEG preview of that size, in a second IFD; none when empty.
    std::vector<uint8_t> previewJpeg;
    int previewWidth = 0, previewHeight = 0;
    // The preview's directory names its data at an offset past the end of
    // the file, whose bytes are not written (a file whose preview was cut
    // away while its raw data stayed whole).
    bool previewPastTheEnd = false;
    // The CFA pattern as stored: R G / G B, or B G / G R (the pattern tag
    // alone; MakePicture and Develop read the plane as R G / G B).
    bool bggr = false;
    // The tags a camera writes about the shot besides those of its raw data:
    // the date in IFD0, an EXIF directory (exposure, aperture, ISO, date
    // taken, lens) and the DNG's plane colours and CFA layout.
    bool shotTags = false;
};

// The shot's values that shotTags writes.
constexpr const char *kShotDateTime = "2026:11:02 16:45:10";
constexpr const char *kShotDateTimeOriginal = "2026:11:02 16:45:09";
constexpr const char *kShotLens = "Testwerk 35mm F2";
constexpr uint32_t kShotExposureDen = 125; // 1/125 s
constexpr uint32_t kShotFNumber10 = 56;    // f/5.6
constexpr uint16_t kShotIso = 200;

inline int CfaColour(int x, int y) { return (y & 1) == 0 ? ((x & 1) == 0 ? 0 : 1) : ((x & 1) == 0 ? 1 : 2); }

// Fills colorMatrix and plane: the camera values whose development with the
// file's white balance gives PatchColour. Values stay well below 75% of the
// white level, where LibRaw would start to lower its white point to the data.
inline void MakePicture(SDng &d)
{
    const Mat3 cm = Mul(CameraFromSRGB(), Inverse(SRGBToXYZ())); // XYZ to camera
    for (int i = 0; i < 9; ++i)
        d.colorMatrix[i] = int32_t(std::lround(cm[i / 3][i % 3] * 10000.0));
    const double maxNeutral = std::max({d.neutral[0], d.neutral[1], d.neutral[2]});
    d.plane.assign(std::size_t(kWidth) * kHeight, 0);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Vec3 cam = Mul(CameraFromSRGB(), PatchColour((y / kPatch) * kCols + x / kPatch));
            const int c = CfaColour(x, y);
            const double v = cam[c] * d.neutral[c] / maxNeutral;
            d.plane[std::size_t(y) * kWidth + x] = uint16_t(std::lround(d.black + v * (d.white - d.black)));
        }
}

// The plain development of the stored plane at (x, y) inside a patch, where
// all four Bayer sites around carry the patch's values: linear sRGB 0..65535.
inline Vec3 Develop(const SDng &d, int x, int y)
{
    // The camera's colour at the site: each channel from a site of its own
    // colour in the same 2 x 2 cell.
    Vec3 cam{};
    const int x0 = x & ~1, y0 = y & ~1;
    cam[0] = d.plane[std::size_t(y0) * kWidth + x0];
    cam[1] = d.plane[std::size_t(y0) * kWidth + x0 + 1];
    cam[2] = d.plane[std::size_t(y0 + 1) * kWidth + x0 + 1];
    Vec3 mult{};
    for (int c = 0; c < 3; ++c)
        mult[c] = 1.0 / d.neutral[c];
    const double smallest = std::min({mult[0], mult[1], mult[2]});
    for (int c = 0; c < 3; ++c) {
        cam[c] = (cam[c] - d.black) / double(d.white - d.black) * mult[c] / smallest;
        cam[c] = std::min(std::max(cam[c], 0.0), 1.0);
    }
    Mat3 xyzToCam{};
    for (int i = 0; i < 9; ++i)
        xyzToCam[i / 3][i % 3] = d.colorMatrix[i] / 10000.0;
    Mat3 camFromRgb = Mul(xyzToCam, SRGBToXYZ());
    for (auto &row : camFromRgb) {
        const double s = row[0] + row[1] + row[2];
        for (double &v : row)
            v /= s;
    }
    Vec3 rgb = Mul(Inverse(camFromRgb), cam);
    for (double &v : rgb)
        v = std::min(std::max(v, 0.0), 1.0) * 65535.0;
    return rgb;
}

// ------------------------------------------------------------ TIFF writing

namespace detail {

struct SEntry {
    uint16_t tag, type;
    uint32_t count;
    std::vector<uint8_t> data;
};

inline void Put16(std::vector<uint8_t> &b, uint16_t v)
{
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}

inline void Put32(std::vector<uint8_t> &b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(v >> (8 * i)));
}

enum : uint16_t { kByte = 1, kAscii = 2, kShort = 3, kLong = 4, kRational = 5, kSRational = 10 };

inline SEntry Shorts(uint16_t tag, std::initializer_list<uint16_t> v)
{
    SEntry e{tag, kShort, uint32_t(v.size()), {}};
    for (uint16_t s : v)
        Put16(e.data, s);
    return e;
}

inline SEntry Long(uint16_t tag, uint32_t v)
{
    SEntry e{tag, kLong, 1, {}};
    Put32(e.data, v);
    return e;
}

inline SEntry Bytes(uint16_t tag, std::initializer_list<uint8_t> v)
{
    return SEntry{tag, kByte, uint32_t(v.size()), std::vector<uint8_t>(v)};
}

inline SEntry Ascii(uint16_t tag, const char *s)
{
    SEntry e{tag, kAscii, uint32_t(std::strlen(s) + 1), {}};
    e.data.assign(s, s + std::strlen(s) + 1);
    return e;
}

inline SEntry Rational(uint16_t tag, uint32_t num, uint32_t den)
{
    SEntry e{tag, kRational, 1, {}};
    Put32(e.data, num);
    Put32(e.data, den);
    return e;
}

// A directory of entries written at `at` of f (which ends there), the
// values that do not fit into an entry behind it; no next directory.
inline void AppendIfd(std::vector<uint8_t> &f, const std::vector<SEntry> &entries)
{
    const uint32_t at = uint32_t(f.size());
    uint32_t extra = at + uint32_t(2 + entries.size() * 12 + 4);
    Put16(f, uint16_t(entries.size()));
    for (const SEntry &e : entries) {
        Put16(f, e.tag);
        Put16(f, e.type);
        Put32(f, e.count);
        if (e.data.size() > 4) {
            Put32(f, extra);
            extra += uint32_t((e.data.size() + 1) & ~std::size_t(1));
        } else {
            std::vector<uint8_t> v = e.data;
            v.resize(4, 0);
            f.insert(f.end(), v.begin(), v.end());
        }
    }
    Put32(f, 0);
    for (const SEntry &e : entries)
        if (e.data.size() > 4) {
            f.insert(f.end(), e.data.begin(), e.data.end());
            if (e.data.size() & 1)
                f.push_back(0);
        }
}

} // namespace detail

// Writes the DNG (after MakePicture) to path.
inline bool WriteDng(const QString &path, const SDng &d)
{
    using namespace detail;
    std::vector<SEntry> entries;
    entries.push_back(Long(254, 0)); // NewSubFileType: the main picture
    entries.push_back(Long(256, uint32_t(d.width)));
    entries.push_back(Long(257, uint32_t(d.height)));
    entries.push_back(Shorts(258, {16}));
    entries.push_back(Shorts(259, {1}));     // no compression
    entries.push_back(Shorts(262, {32803})); // CFA
    entries.push_back(Ascii(271, "Testwerk"));
    entries.push_back(Ascii(272, "Bayer 96"));
    entries.push_back(Long(273, 0)); // StripOffsets, set below
    entries.push_back(Shorts(274, {uint16_t(d.orientation)}));
    entries.push_back(Shorts(277, {1}));
    entries.push_back(Long(278, uint32_t(d.height)));
    entries.push_back(Long(279, uint32_t(d.plane.size() * 2)));
    entries.push_back(Shorts(284, {1}));
    if (d.shotTags)
        entries.push_back(Ascii(306, kShotDateTime));
    entries.push_back(Shorts(33421, {2, 2})); // CFARepeatPatternDim
    if (d.bggr)
        entries.push_back(Bytes(33422, {2, 1, 1, 0})); // CFAPattern: B G / G R
    else
        entries.push_back(Bytes(33422, {0, 1, 1, 2})); // CFAPattern: R G / G B
    if (d.shotTags)
        entries.push_back(Long(34665, 0));         // ExifTag, set below
    entries.push_back(Bytes(50706, {1, 4, 0, 0})); // DNGVersion
    entries.push_back(Bytes(50707, {1, 1, 0, 0})); // DNGBackwardVersion
    entries.push_back(Ascii(50708, "Testwerk Bayer 96"));
    if (d.shotTags) {
        entries.push_back(Bytes(50710, {0, 1, 2})); // CFAPlaneColor
        entries.push_back(Shorts(50711, {1}));      // CFALayout: rectangular
    }
    entries.push_back(Shorts(50714, {uint16_t(d.black)})); // BlackLevel
    entries.push_back(Long(50717, d.white));               // WhiteLevel
    {
        SEntry e{50721, kSRational, 9, {}}; // ColorMatrix1: XYZ to camera
        for (int32_t v : d.colorMatrix) {
            Put32(e.data, uint32_t(v));
            Put32(e.data, 10000);
        }
        entries.push_back(e);
    }
    {
        SEntry e{50728, kRational, 3, {}}; // AsShotNeutral
        for (double v : d.neutral) {
            Put32(e.data, uint32_t(std::lround(v * 10000.0)));
            Put32(e.data, 10000);
        }
        entries.push_back(e);
    }
    entries.push_back(Shorts(50778, {21})); // CalibrationIlluminant1: D65

    // Header, IFD, the values that do not fit into an entry, the plane.
    const uint32_t ifdSize = uint32_t(2 + entries.size() * 12 + 4);
    uint32_t extra = 8 + ifdSize;
    std::vector<uint32_t> at(entries.size(), 0);
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].data.size() > 4) {
            at[i] = extra;
            extra += uint32_t((entries[i].data.size() + 1) & ~std::size_t(1));
        }
    const uint32_t planeAt = extra;
    for (SEntry &e : entries)
        if (e.tag == 273) {
            e.data.clear();
            Put32(e.data, planeAt);
        }

    std::vector<uint8_t> f = {'I', 'I', 42, 0};
    Put32(f, 8);
    Put16(f, uint16_t(entries.size()));
    std::size_t exifAt = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const SEntry &e = entries[i];
        Put16(f, e.tag);
        Put16(f, e.type);
        Put32(f, e.count);
        if (e.tag == 34665)
            exifAt = f.size();
        if (e.data.size() > 4) {
            Put32(f, at[i]);
        } else {
            std::vector<uint8_t> v = e.data;
            v.resize(4, 0);
            f.insert(f.end(), v.begin(), v.end());
        }
    }
    // The next IFD, the preview's, follows the plane.
    const std::size_t nextAt = f.size();
    Put32(f, 0);
    for (const SEntry &e : entries)
        if (e.data.size() > 4) {
            f.insert(f.end(), e.data.begin(), e.data.end());
            if (e.data.size() & 1)
                f.push_back(0);
        }
    for (uint16_t v : d.plane)
        Put16(f, v);
    if (!d.previewJpeg.empty()) {
        const uint32_t ifd1 = uint32_t(f.size());
        for (int i = 0; i < 4; ++i)
            f[nextAt + std::size_t(i)] = uint8_t(ifd1 >> (8 * i));
        const uint16_t n = 9;
        const uint32_t bpsAt = ifd1 + 2 + n * 12 + 4;
        const uint32_t jpegAt = d.previewPastTheEnd ? bpsAt + 6 + (1u << 20) : bpsAt + 6;
        Put16(f, n);
        const auto entry = [&f](uint16_t tag, uint16_t type, uint32_t count, uint32_t value) {
            Put16(f, tag);
            Put16(f, type);
            Put32(f, count);
            Put32(f, value);
        };
        entry(254, 4, 1, 1); // NewSubFileType: a reduced picture
        entry(256, 4, 1, uint32_t(d.previewWidth));
        entry(257, 4, 1, uint32_t(d.previewHeight));
        entry(258, 3, 3, bpsAt);
        entry(259, 3, 1, 7); // JPEG
        entry(262, 3, 1, 6); // YCbCr
        entry(273, 4, 1, jpegAt);
        entry(277, 3, 1, 3);
        entry(279, 4, 1, uint32_t(d.previewJpeg.size()));
        Put32(f, 0);
        for (int i = 0; i < 3; ++i)
            Put16(f, 8);
        if (!d.previewPastTheEnd)
            f.insert(f.end(), d.previewJpeg.begin(), d.previewJpeg.end());
    }
    if (d.shotTags) {
        if (f.size() & 1)
            f.push_back(0);
        const uint32_t exif = uint32_t(f.size());
        for (int i = 0; i < 4; ++i)
            f[exifAt + std::size_t(i)] = uint8_t(exif >> (8 * i));
        AppendIfd(f, {Rational(33434, 1, kShotExposureDen), Rational(33437, kShotFNumber10, 10),
                      Shorts(34855, {kShotIso}), Ascii(36867, kShotDateTimeOriginal), Ascii(42036, kShotLens)});
    }

    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    return out.write(reinterpret_cast<const char *>(f.data()), qint64(f.size())) == qint64(f.size());
}

// Gives the picture an embedded JPEG preview of one grey, w x h, with a
// comment when one is given (the preview's metadata).
inline void AddPreview(SDng &d, int w, int h, BYTE grey, const char *comment = nullptr)
{
    FIBITMAP *jpeg = FreeImage_Allocate(w, h, 24);
    for (int y = 0; y < h; ++y)
        std::memset(FreeImage_GetScanLine(jpeg, y), grey, std::size_t(w) * 3);
    if (comment != nullptr)
        FreeImage_SetMetadataKeyValue(FIMD_COMMENTS, jpeg, "Comment", comment);
    FIMEMORY *mem = FreeImage_OpenMemory();
    FreeImage_SaveToMemory(FIF_JPEG, jpeg, mem, JPEG_QUALITYSUPERB);
    FreeImage_Unload(jpeg);
    BYTE *bytes = nullptr;
    DWORD size = 0;
    FreeImage_AcquireMemory(mem, &bytes, &size);
    d.previewJpeg.assign(bytes, bytes + size);
    FreeImage_CloseMemory(mem);
    d.previewWidth = w;
    d.previewHeight = h;
}

} // namespace dngtest
