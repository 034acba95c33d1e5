// The pictures of the step sequences: a picture of 16-bit values, the
// changes of its geometry by index arithmetic, comparisons, the photos the
// sequences open (written at test time) decoded with FreeImage alone, and
// the executor that records a pass's kernel calls.
#pragma once

#include "opencl/openclmanager.h"
#include "postprocessing/postprocessing.h"

#include "MP_calc.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace SequencePictures {

// ---- pictures ------------------------------------------------------------

struct SPic {
    int w = 0, h = 0, c = 3; // c values a pixel
    std::vector<unsigned short> v;
    unsigned short *at(int x, int y) { return &v[(std::size_t(y) * w + x) * c]; }
    const unsigned short *at(int x, int y) const { return &v[(std::size_t(y) * w + x) * c]; }
    bool empty() const { return v.empty(); }
};

// Gradients, a sky, a dark block, texture and noise, so that every filter
// acts on it and a moved pixel shows.
SPic PhotoLike(int w, int h, uint32_t seed);

// The pixel of a turned, flipped or cropped picture and where it came from.
struct SGeometry {
    enum EKind { eCrop, eLeft, eRight, eFlip, eMirror } kind = eCrop;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0; // crop: right and bottom exclusive

    void NewSize(int w, int h, int *nw, int *nh) const
    {
        if (kind == eCrop)
            *nw = x2 - x1, *nh = y2 - y1;
        else if (kind == eLeft || kind == eRight)
            *nw = h, *nh = w;
        else
            *nw = w, *nh = h;
    }
    // The old pixel of new pixel (x, y) of a w x h picture.
    void Source(int w, int h, int x, int y, int *sx, int *sy) const
    {
        switch (kind) {
        case eCrop: *sx = x + x1, *sy = y + y1; break;
        case eRight: *sx = y, *sy = h - 1 - x; break; // clockwise
        case eLeft: *sx = w - 1 - y, *sy = x; break;
        case eFlip: *sx = x, *sy = h - 1 - y; break; // top to bottom
        case eMirror: *sx = w - 1 - x, *sy = y; break;
        }
    }
    // Where old pixel (x, y) goes (outside the new picture after a crop).
    void Map(int w, int h, int *x, int *y) const
    {
        const int ox = *x, oy = *y;
        switch (kind) {
        case eCrop: *x = ox - x1, *y = oy - y1; break;
        case eRight: *x = h - 1 - oy, *y = ox; break;
        case eLeft: *x = oy, *y = w - 1 - ox; break;
        case eFlip: *y = h - 1 - oy; break;
        case eMirror: *x = w - 1 - ox; break;
        }
    }
    SPic Apply(const SPic &p) const
    {
        SPic out;
        NewSize(p.w, p.h, &out.w, &out.h);
        out.c = p.c;
        out.v.resize(std::size_t(out.w) * out.h * p.c);
        for (int y = 0; y < out.h; ++y)
            for (int x = 0; x < out.w; ++x) {
                int sx = 0, sy = 0;
                Source(p.w, p.h, x, y, &sx, &sy);
                std::copy(p.at(sx, sy), p.at(sx, sy) + p.c, out.at(x, y));
            }
        return out;
    }
};

struct SDiff {
    int worst = 0, x = -1, y = -1, count = 0;
    bool sized = false;
};

SDiff Compare(const SPic &a, const SPic &b, int tolerance = 0);

// Equal within the tolerance; a picture kept compressed (an undo point's,
// tolerance 64 and more) may miss it at a few values, never by much: a
// moved or another picture misses it nearly everywhere.
bool Close(const SDiff &d, const SPic &a, int tolerance);

std::string Describe(const SDiff &d, const SPic &a, const SPic &b);

// ---- the photos ----------------------------------------------------------

struct SPhoto {
    const char *name;
    int w, h; // as stored in the file
};
// Short sides above 500, so that nothing is enlarged on loading; crops
// keep at least 500 pixels a side.
extern const SPhoto kPhotos[6];
// The photos the generator picks among.
constexpr int kPhotoCount = 5;
// A larger photo (more than a megapixel and twice the view's pixels), which
// the window works on at the live preview's scale: an opening of the
// landscape whose own choice is a multiple of 4 opens it instead, so the
// sequences stay the same.
constexpr int kLargePhoto = 5;
inline int PhotoOf(int a, int b) { return a == 0 && b % 4 == 0 ? kLargePhoto : a; }

bool SavePng16(const QString &path, const SPic &rgb, bool alpha);

// Writes photo k into the folder; the path.
QString WritePhoto(const QString &folder, int k);

// The photo as shown, decoded with FreeImage alone: 8-bit samples widened
// by a shift, EXIF orientation 6 turned clockwise by index arithmetic,
// transparency laid over the background (one level of rounding left open:
// the tolerance of the first comparison).
SPic DecodeAlone(const QString &path, int k);

// ---- the executor that records -------------------------------------------

// Every kernel call goes on to the real executor; its name, size, parameter
// record, input and output are kept.
class CRecordingExecutor : public IKernelExecutor {
public:
    struct SCall {
        std::string name;
        unsigned w, h;
        MP_Params params;
        std::vector<unsigned short> input, result;
    };
    int Execute(const char *name, unsigned w, unsigned h, unsigned short *src, unsigned short *dst, MP_Params *params,
                int category, float progressStart, float progressDelta, bool upload, bool download) override
    {
        SCall call{name, w, h, *params, {}, {}};
        const std::size_t n = std::size_t(w) * h * 3;
        call.input.assign(src, src + n);
        const int rc = OpenCLManager::getInstance()->executeKernel(
            name, w, h, reinterpret_cast<float *>(src), reinterpret_cast<float *>(dst), 6, 6, params, category,
            progressStart, progressDelta, upload, download);
        call.result.assign(dst, dst + n);
        const std::lock_guard<std::mutex> lock(mutex);
        calls.push_back(std::move(call));
        return rc;
    }
    std::vector<SCall> Take(int w, int h)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        std::vector<SCall> pass;
        for (auto &c : calls)
            if (int(c.w) == w && int(c.h) == h)
                pass.push_back(std::move(c));
        calls.clear();
        return pass;
    }
    void Clear()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        calls.clear();
    }
    std::mutex mutex;
    std::vector<SCall> calls;
};

} // namespace SequencePictures
