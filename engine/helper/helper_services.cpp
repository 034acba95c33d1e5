/*
 * Holds the installed main-window and progress interfaces together with the option snapshots, and
 * carries the default bodies of the FreeImage wrappers. Callers reach the main window through
 * MainWindowOrDefault, which falls back to a built-in object, and reach the progress window
 * through PostMessage, which drops the text when no sink is set. The default rotation passes to
 * RotateByExifOrientation, which reads the orientation, turns the pixels and then writes the tag
 * back as 1.
 */
#include "helper/helper_services.h"

#include "exposure/picturefile.h"
#include "exposure/sharedpixels.h"
#include "exposure/picturemagic.h"

#include <FreeImage.h>

#include <QFile>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QThread>

#include <atomic>

namespace Helper {

namespace {
// Atomic because worker threads read the pointers. They are only borrowed: nothing here deletes
// the object behind them.
std::atomic<IMainWindowServices *> s_pMainWindow{nullptr};
std::atomic<IProgressSink *> s_pProgress{nullptr};
SEngineOptions s_Options;
SRawSettings s_RawSettings;
} // namespace

int IMainWindowServices::MP_FreeImage_GetFileType(const QString &path, int)
{
    // The program's own look at the file's marks: FreeImage's detection runs
    // its readers (LibRaw's among them) on the bytes, and those run only in
    // the decoding process.
    return PictureMagic::Detect(path);
}

int IMainWindowServices::MP_FreeImage_GetFIFFromFilename(const QString &path)
{
    return int(FreeImage_GetFIFFromFilename(QFile::encodeName(path).constData()));
}

PictureFile::SLoadResult IMainWindowServices::MP_FreeImage_Load(int format, const QString &path, int flags)
{
    // Works on a copy, since the caller's path is const; backslashes become the forward slashes
    // used here.
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return PictureFile::Load(format, p, flags);
}

FIBITMAP *IMainWindowServices::RotateFreeImageByExifOrientation(FIBITMAP *bitmap)
{
    return RotateByExifOrientation(bitmap);
}

QPixmap IMainWindowServices::CreatePixmap(const QImage &image)
{
    // A pixmap needs the GUI application; without one there is none to make.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()) == nullptr)
        return QPixmap();
    return QPixmap::fromImage(image);
}

void SetExifOrientation(FIBITMAP *bitmap, int orientation)
{
    if (bitmap == nullptr)
        return;
    FITAG *tag = FreeImage_CreateTag();
    if (tag == nullptr)
        return;
    unsigned short v = (unsigned short)orientation;
    FreeImage_SetTagKey(tag, "Orientation");
    FreeImage_SetTagID(tag, 0x0112);
    FreeImage_SetTagType(tag, FIDT_SHORT);
    FreeImage_SetTagCount(tag, 1);
    // One 16-bit value, so two bytes. Type, count and length come before SetTagValue, which copies
    // as many bytes as the length says.
    FreeImage_SetTagLength(tag, 2);
    FreeImage_SetTagValue(tag, &v);
    FreeImage_SetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", tag);
    // FreeImage_SetMetadata stores its own copy of the tag, so this one must still be freed.
    FreeImage_DeleteTag(tag);
}

FIBITMAP *RotateByExifOrientation(FIBITMAP *bitmap)
{
    const int o = ExifOrientation(bitmap);
    if (o == 1)
        return bitmap;
    // FreeImage_Rotate turns counter-clockwise for positive angles.
    FIBITMAP *out = nullptr;
    switch (o) {
    case 2: // mirrored left-right
        // The flips work in place, so the same pointer is the result and nothing is unloaded
        // below.
        if (FreeImage_FlipHorizontal(bitmap))
            out = bitmap;
        break;
    case 3: out = FreeImage_Rotate(bitmap, 180.0); break;
    case 4: // mirrored top-bottom
        if (FreeImage_FlipVertical(bitmap))
            out = bitmap;
        break;
    case 5: // transpose: a quarter turn clockwise, then mirrored left-right
        out = FreeImage_Rotate(bitmap, -90.0);
        if (out != nullptr)
            FreeImage_FlipHorizontal(out);
        break;
    case 6: out = FreeImage_Rotate(bitmap, -90.0); break;
    case 7: // transverse: a quarter turn clockwise, then mirrored top-bottom
        out = FreeImage_Rotate(bitmap, -90.0);
        if (out != nullptr)
            FreeImage_FlipVertical(out);
        break;
    case 8: out = FreeImage_Rotate(bitmap, 90.0); break;
    default: break;
    }
    if (out == nullptr)
        return bitmap; // not turnable (type FreeImage cannot rotate): as read
    // FreeImage_Rotate made a new bitmap. The metadata is copied before the old bitmap is
    // unloaded, and before the tag is set to 1, or the copy would bring the old orientation back.
    // The caller's old pointer is dead from here on.
    if (out != bitmap) {
        FreeImage_CloneMetadata(out, bitmap);
        SharedPixels::Unload(bitmap);
    }
    // The picture is upright now; nothing may turn it again.
    SetExifOrientation(out, 1);
    return out;
}

void SetMainWindowServices(IMainWindowServices *services) { s_pMainWindow.store(services); }
IMainWindowServices *MainWindowServices() { return s_pMainWindow.load(); }

namespace {
struct SDefaultMainWindow : IMainWindowServices {
    // Any result but 0 means that entries were not handled, so callers see a failure.
    int MT_SaveDataBuffer(int, QString *, unsigned char **, int *, int *, int *) override { return -2; }
    int MT_LoadDataBuffer(int, QString *, unsigned char **, int *, int *, int *) override { return -2; }
};
} // namespace

IMainWindowServices &MainWindowOrDefault()
{
    static SDefaultMainWindow s_Default;
    // Loaded once, so the pointer tested is the pointer used even if another thread installs or
    // clears the services in between.
    IMainWindowServices *m = s_pMainWindow.load();
    return m != nullptr ? *m : s_Default;
}

bool OnApplicationThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app == nullptr || QThread::currentThread() == app->thread();
}

void SetProgressSink(IProgressSink *sink) { s_pProgress.store(sink); }
IProgressSink *ProgressSink() { return s_pProgress.load(); }

SEngineOptions &EngineOptions() { return s_Options; }
SRawSettings &RawSettings() { return s_RawSettings; }

void PostMessage(int category, const QString &text, int type)
{
    // One load for both the test and the call, as in MainWindowOrDefault.
    if (IProgressSink *s = ProgressSink())
        s->AddMessage(category, text, type);
}

void PostMessage(int category, const QString &text, int type, float progress)
{
    if (IProgressSink *s = ProgressSink())
        s->AddMessage(category, text, type, progress);
}

} // namespace Helper
