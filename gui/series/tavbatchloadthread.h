// Loads one file of the batch window's listing in the background: FreeImage
// reads it (JPEG in fast mode, RAW from its embedded preview) and turns it
// upright. The thread touches nothing but its own bitmap; the window takes
// the bitmap over on the GUI thread and frees it.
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

    QString m_strFilePath;
    FIBITMAP *m_pFiBitmap = nullptr;
    float m_fPrepareValue = -1.0f;

protected:
    void run() override;
};

#endif
