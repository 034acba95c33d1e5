// The history of recent work on disk: one entry file ("hist_%09d.ini") and
// one thumbnail ("image_%09d.png") per loaded image set or saved project in
// one folder, numbered by "index.ini" there. The store reads and writes those
// files only; what a new entry records of the open document is handed in by
// the window, which also opens a document from an entry.
//
// A new entry reads the document on the calling thread only (what it records
// and the thumbnail's scaling from the result); its files are written on a
// worker of the store's. Every other use of the store, a later entry
// included, first waits until that work is done, so no reader ever sees a
// history whose newest entry is still on its way.
#ifndef CHISTORYSTORE_H
#define CHISTORYSTORE_H

#include <QString>
#include <QStringList>

#include <functional>
#include <future>
#include <mutex>

class CExposureSeries;

// What a new entry records of the open document.
struct SHistoryEntryContent {
    // The project file (recorded by a project entry).
    QString projectPath;
    // The loaded pictures; null: no document.
    const CExposureSeries *series = nullptr;
    // The current result (16-bit RGB) the thumbnail is made of; null: none.
    unsigned short *result = nullptr;
    int width = 0, height = 0;
    // Writes the thumbnail (16-bit RGB, the store's own copy) to the path.
    // It runs on the store's worker thread, so it must use nothing of the
    // document nor of the GUI thread.
    std::function<void(const QString &path, unsigned short *rgb, int width, int height)> saveThumbnail;
};

class CHistoryStore {
public:
    // folder: the history folder, ending with "/".
    explicit CHistoryStore(const QString &folder);
    // Waits for the entry still being written.
    ~CHistoryStore();
    CHistoryStore(const CHistoryStore &) = delete;
    CHistoryStore &operator=(const CHistoryStore &) = delete;

    // Returns once the files of the last new entry are on disk (or their
    // writing failed); at once when nothing is pending. Every member but the
    // path functions and WriteThumbnail calls it first; the window calls it
    // when it closes.
    void WaitForPendingWork() const;

    // The thumbnail as the history stores it: an 8-bit PNG of the 16-bit RGB
    // picture (the high byte of each channel), encoded with the save flags
    // `flags` and written whole or not at all (CSafeFileWriter). Uses no
    // GUI object, so any thread may call it. False when nothing was written;
    // *reason then holds the system's reason where there is one.
    static bool WriteThumbnail(const QString &path, const unsigned short *rgb, int width, int height, int flags,
                               QString *reason = nullptr);

    // Whether the history folder is a folder of its own (made when missing
    // and `create`): a link or a file in its place is neither followed nor
    // replaced, and the history is then neither written nor read.
    bool IsFolderUsable(bool create) const;

    void CreateHistoryLists(QStringList *projects, QStringList *images, bool withProjects, bool withImages,
                            bool showProgress);
    QString GetHistoryEntryCameraData(const QString &entry);
    QStringList GetHistoryEntryFilePaths(const QString &entry);
    int GetHistoryEntryImages(const QString &entry);
    int GetHistoryEntryJulianDay(const QString &entry);
    QString GetHistoryEntryProjectPath(const QString &entry);
    QString GetHistoryEntryTimeDate(const QString &entry);
    int GetHistoryEntryWidth(const QString &entry);
    int GetHistoryEntryHeight(const QString &entry);
    void HistoryClearAll();
    void CreateHistoryList(QStringList *list, bool withProjects, bool withImages);
    int GetHistoryEntryProductFamily(const QString &entry);
    bool IsHistoryEntryProject(const QString &entry);
    bool IsHistoryEntryProject(int n);
    bool IsHistoryEntryValid(const QString &entry);
    bool IsHistoryEntryValid(int n);
    // An entry of this program's history, whether or not its files still
    // exist; the viewer lists these.
    bool IsHistoryEntryOurs(const QString &entry);
    // After a project was opened: its entry (the newest), replacing the
    // entries of the place it was moved from. True when an entry was written.
    bool HistoryFollowOpenedProject(const SHistoryEntryContent &content);
    QString GetHistoryPath() const;
    QString HistoryEntryPath(int n) const;
    int GetHistoryIndex() const;
    void SetHistoryIndex(int n);
    // Records the loaded images (false) or the saved project (true); true
    // when an entry is written: its checks of the folder are made at once,
    // its files are written on the worker.
    bool HistoryCreateEntry(bool isProject, const SHistoryEntryContent &content);
    void HistoryRemoveDoubleEntriesByIndex(int n);
    void CleanupHistoryEntries();

private:
    bool StartEntry(bool isProject, const SHistoryEntryContent &content, bool followMovedProject);
    // Runs `work` on the worker (or here, when no thread can be started).
    void Start(std::function<void()> work);

    QString m_sFolder;
    mutable std::mutex m_Mutex;
    mutable std::shared_future<void> m_Pending;
};

#endif
