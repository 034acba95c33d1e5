#pragma once
// Seams between the engine and the windows above it. The engine never
// touches a widget: what it needs of the main window and of the progress
// window goes through these two interfaces, installed by the GUI at start-up
// and by fakes in tests. With nothing installed, messages are dropped and
// main-window services report failure.
#include <QString>

struct FIBITMAP;

namespace Helper {

// The services of the main window that the engine calls.
class IMainWindowServices
{
public:
    virtual ~IMainWindowServices() = default;
    // Parallel save / load of a list of data buffers (jobs 30 / 31 of the
    // alignment scheduler); 0 when every entry was handled.
    virtual int MT_SaveDataBuffer(int count, QString *paths, unsigned char **buffers, int *widths,
                                  int *heights, int *bytesPerPixel) = 0;
    virtual int MT_LoadDataBuffer(int count, QString *paths, unsigned char **buffers, int *widths,
                                  int *heights, int *bytesPerPixel) = 0;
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
};

// The progress window's static functions, callable from worker threads.
class IProgressSink
{
public:
    virtual ~IProgressSink() = default;
    virtual void OpenCategory(unsigned int category, bool lock) = 0;
    virtual void SetTitle(const QString &title) = 0;
    // type: 0 normal, 1 warning, 2 error
    virtual void AddMessage(int category, const QString &text, int type) = 0;
    virtual void AddMessage(int category, const QString &text, int type, float progress) = 0;
    virtual void AddProgress(int category, float progress) = 0;
};

// The engine-relevant options, snapshotted on the GUI thread. bPreview is
// the mode of the document model: set, work is done on preview sizes and
// buffers; cleared, on full size.
struct SEngineOptions
{
    bool bPreview = true;
    bool bRealTime = true;
};

void SetMainWindowServices(IMainWindowServices *services);
IMainWindowServices *MainWindowServices();

void SetProgressSink(IProgressSink *sink);
IProgressSink *ProgressSink();

SEngineOptions &EngineOptions();

// Shorthands that do nothing while no sink is installed.
void PostMessage(int category, const QString &text, int type);
void PostMessage(int category, const QString &text, int type, float progress);

} // namespace Helper
