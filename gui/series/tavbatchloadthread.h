// Loads one file of the batch window's listing in the background: FreeImage
// reads it (a JPEG at the reduced size its own decoder can scale to, with
// the picture's true size from its header; a RAW from its embedded preview)
// and turns it upright. The listing needs only the preview, so no JPEG is
// decoded at full size here: that waits for the run. The thread touches
// nothing but its own bitmap; the window takes the bitmap over on the GUI
// thread and frees it.
#ifndef TAVBATCHLOADTHREAD_H
#define TAVBATCHLOADTHREAD_H

#include <QString>
#include <QThread>

struct FIBITMAP;

class TavBatchLoadThread : public QThread {
    Q_OBJECT
public:
    explicit TavBatchLoadThread(const QString &path) : m_strFilePath(path) {}
    // Frees a bitmap nobody took over (a listing stopped before its turn).
    ~TavBatchLoadThread() override;

    // Unloads the bitmap, if any; only when the thread is not running.
    void ReleaseBitmap();

    // The side the listing asks a JPEG decoder for: twice the long side of
    // the batch preview (0.1 megapixels at the picture's aspect), so that
    // the preview is a box average of the decoded pixels, as it is of a
    // full-size picture. 0 when the picture is too small to be reduced.
    static int ReducedSide(unsigned width, unsigned height);

    QString m_strFilePath;
    FIBITMAP *m_pFiBitmap = nullptr;
    // The picture's upright size, which the bitmap may be a reduction of.
    unsigned m_uiPictureWidth = 0;
    unsigned m_uiPictureHeight = 0;
    // Without a bitmap: why the file gave none, in the loader's words (the
    // ones the main window tells for the same file); empty where it said
    // nothing.
    QString m_strFailure;

protected:
    void run() override;
};

#endif
