#pragma once
// Seams between the engine and the windows above it. The engine never
// touches a widget: what it needs of the main window and of the progress
// window goes through these two interfaces, installed by the GUI at start-up
// and by fakes in tests. With nothing installed, messages are dropped and
// main-window services report failure.
#include "exposure/picturefile.h"

#include <QString>

class QImage;
class QPixmap;
struct FIBITMAP;

namespace Helper {

// The services of the main window that the engine calls.
class IMainWindowServices {
public:
    virtual ~IMainWindowServices() = default;
    // Parallel save / load of a list of data buffers (jobs 30 / 31 of the
    // alignment scheduler); 0 when every entry was handled.
    virtual int MT_SaveDataBuffer(int count, QString *paths, unsigned char **buffers, int *widths, int *heights,
                                  int *bytesPerPixel) = 0;
    virtual int MT_LoadDataBuffer(int count, QString *paths, unsigned char **buffers, int *widths, int *heights,
                                  int *bytesPerPixel) = 0;
    // The project save mode handed to the picture transform of project files
    // (8 for projects this system writes).
    virtual int GetProjectSaveMode() const { return 8; }
    // Loads one picture for image stacking; null when it is not a picture.
    virtual FIBITMAP *LoadImageToFiBitmap(const QString &path, float *value)
    {
        if (value)
            *value = -1.0f;
        return nullptr;
    }

    // The FreeImage wrappers (callable from worker threads). The defaults
    // call FreeImage directly with the path's 8-bit local form.
    virtual int MP_FreeImage_GetFileType(const QString &path, int size);
    virtual int MP_FreeImage_GetFIFFromFilename(const QString &path);
    // PictureFile::Load: the result's bitmap is unloaded with
    // SharedPixels::Unload.
    virtual PictureFile::SLoadResult MP_FreeImage_Load(int format, const QString &path, int flags);
    // Turns a bitmap upright by its EXIF orientation (the returned pointer
    // replaces the argument). The default follows the EXIF standard and
    // FreeImage (6 = turn 90 degrees clockwise) and sets the tag to 1.
    virtual FIBITMAP *RotateFreeImageByExifOrientation(FIBITMAP *bitmap);

    // A pixmap of the image, made on the GUI thread.
    virtual QPixmap CreatePixmap(const QImage &image);

    // "FILTER" when the program runs as a host application's filter plug-in.
    virtual QString GetPluginMode() const { return QString(); }
    // The usage statistic (no-op without one).
    virtual void HandleStatisticValue(const QString &, int) {}
    // Merge-run hooks: enables saving, counts the runs (clearing the timeline
    // selection from the third on) and refreshes the title.
    virtual void OnMergeRun() {}
    virtual void FitToScreenOnFirstCalculation() {}
    // Refreshes the compare window when the post-processing dock is visible.
    virtual void UpdateCompareWindowIfVisible() {}
    // The options window's luminance sliders handed to the library.
    virtual void SetLuminanceRGBBySliderValues() {}
    // A critical message box; the engine ends the process afterwards.
    virtual void CriticalMessage(const QString &, const QString &) {}
};

// The RAW development window's settings that the loading road reads,
// snapshotted on the GUI thread (worker threads read no widget).
struct SRawSettings {
    bool bRAWOptimize = false;              // weighted black / white point
    bool bAutoRotate = true;                // turn non-JPEG pictures upright by their EXIF orientation
    bool bDenoise = false;                  // noise reduction group
    float fDenoise = 0.0f;                  // strength 0..1
    bool bDenoiseDark = false;              // strength follows the brightness
    bool bDenoiseHotPixel = false;          // hot-pixel removal
    int iDenoiseQuality = 1;                // 0 normal, 1 high, 2 ultra
    bool bOptimize = true;                  // optimisation group
    bool bOptimizeDarkGrey = false;         // dark-area optimisation
    bool bWhiteBalance = false;             // white balance group
    float fWhiteBalanceTemperature = -1.0f; // kelvin 1000..16500; -1 "automatisch" (measured)
    bool bColorspace = false;               // colour-space group
    int iColorspace = 0;                    // list position 0..15
    bool bAlignment = false;                // alignment group
    bool bAlignDisplacement = false;
    bool bAlignDetail = false;
    bool bAlignMicroDetails = false;
    bool bDeGhost = false;          // de-ghosting group
    float fDeGhostIntensity = 1.0f; // intensity slider 0..1
    float fScalingValue = 100.0f;   // percent of the pixel count, 25..400
    int iScalingMethod = 1;         // 0..5, see the rescale filters
};

// The progress window's static functions, callable from worker threads.
class IProgressSink {
public:
    virtual ~IProgressSink() = default;
    virtual void OpenCategory(unsigned int category, bool lock) = 0;
    virtual void SetTitle(const QString &title) = 0;
    // type: 0 normal, 1 warning, 2 error
    virtual void AddMessage(int category, const QString &text, int type) = 0;
    virtual void AddMessage(int category, const QString &text, int type, float progress) = 0;
    virtual void AddProgress(int category, float progress) = 0;
    // A load that runs long: the window offers a way to stop it, and the
    // waiting thread asks whether the user took it. Without a window neither
    // does anything.
    virtual void OfferCancel() {}
    virtual bool CancelRequested() { return false; }
};

// The engine-relevant options, snapshotted on the GUI thread. bPreview is
// the mode of the document model: set, work is done on preview sizes and
// buffers; cleared, on full size.
struct SEngineOptions {
    bool bPreview = true;
    bool bRealTime = true;
    // The options window's "gamma/view" check box.
    bool bGammaView = false;
};

void SetMainWindowServices(IMainWindowServices *services);
IMainWindowServices *MainWindowServices();

void SetProgressSink(IProgressSink *sink);
IProgressSink *ProgressSink();

SEngineOptions &EngineOptions();
SRawSettings &RawSettings();

// EXIF orientation of a bitmap (1..8; 1 when absent or invalid), setting it,
// and turning a bitmap upright by it (see RotateFreeImageByExifOrientation).
int ExifOrientation(FIBITMAP *bitmap);
void SetExifOrientation(FIBITMAP *bitmap, int orientation);
FIBITMAP *RotateByExifOrientation(FIBITMAP *bitmap);

// The main window's services, or the engine's defaults while none is
// installed (FreeImage wrappers and rotation work; the hooks do nothing).
IMainWindowServices &MainWindowOrDefault();

// True on the thread of the application object (the GUI thread), and when
// there is no application object. Main-window services that touch widgets
// are called only there.
bool OnApplicationThread();

// Shorthands that do nothing while no sink is installed.
void PostMessage(int category, const QString &text, int type);
void PostMessage(int category, const QString &text, int type, float progress);

} // namespace Helper
