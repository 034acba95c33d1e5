#pragma once
// Fixtures of the loading tests: small pictures written by FreeImage into a
// temporary folder at test time, a JPEG with an EXIF block of our own, and a
// progress sink that records every message.
#include "mp_test_guard.h"
#include "helper/helper_services.h"

#include <FreeImage.h>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace loadtest {

struct SMessage {
    int category;
    QString text;
    int type;
    bool operator==(const SMessage &o) const { return category == o.category && text == o.text && type == o.type; }
};

class CRecordingSink : public Helper::IProgressSink {
public:
    std::vector<SMessage> messages;
    std::vector<QString> titles;
    std::vector<std::pair<int, float>> progress;
    void OpenCategory(unsigned int, bool) override {}
    void SetTitle(const QString &t) override { titles.push_back(t); }
    void AddMessage(int c, const QString &t, int type) override { messages.push_back({c, t, type}); }
    void AddMessage(int c, const QString &t, int type, float p) override
    {
        messages.push_back({c, t, type});
        progress.push_back({c, p});
    }
    void AddProgress(int c, float p) override { progress.push_back({c, p}); }
    // Messages of a type (0 normal, 1 warning, 2 error).
    std::vector<SMessage> OfType(int type) const
    {
        std::vector<SMessage> r;
        for (const SMessage &m : messages)
            if (m.type == type)
                r.push_back(m);
        return r;
    }
};

// Installs a sink for the lifetime of the scope.
struct SSinkScope {
    CRecordingSink sink;
    mptest::SettingGuard<Helper::ProgressSink, Helper::SetProgressSink> installed{&sink};
};

// Calls MP_UI_Init once per process.
void InitLibrary();

// A 24-bit bitmap whose pixel (x, y), counted from the top, is
// (r, g, b) = colour(x, y).
FIBITMAP *MakeRGB24(unsigned w, unsigned h, unsigned (*colour)(unsigned x, unsigned y));
// Quadrant picture: top-left quadrant red, the rest dark blue.
unsigned RedTopLeft(unsigned x, unsigned y);

// Writes a bitmap (not released) to dir/name with the format; the path.
QString Save(FIBITMAP *bitmap, FREE_IMAGE_FORMAT fif, const QTemporaryDir &dir, const char *name, int flags = 0);
// Writes the bytes as file `name` of the folder; its path.
QString WriteFile(const QTemporaryDir &dir, const char *name, const QByteArray &bytes);

struct SExifFields {
    int orientation = 0; // 0: no tag
    std::string dateTime;
    unsigned exposureNum = 0, exposureDen = 0; // 0/0: no tag
    std::string make, model;
};
// A JPEG of the bitmap with an APP1 EXIF block of the given fields.
QString SaveJpegWithExif(FIBITMAP *bitmap, const SExifFields &exif, const QTemporaryDir &dir, const char *name);

// RGB48 picture of a bitmap (top row first) through the engine's converter.
std::vector<unsigned short> ToRGB48(FIBITMAP *bitmap);

} // namespace loadtest
