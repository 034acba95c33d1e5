// The history of recent work on disk: one entry file ("hist_%09d.ini") and
// one thumbnail ("image_%09d.png") per loaded image set or saved project in
// one folder, numbered by "index.ini" there. The store reads and writes those
// files only; what a new entry records of the open document is handed in by
// the window, which also opens a document from an entry.
#ifndef CHISTORYSTORE_H
#define CHISTORYSTORE_H

#include <QString>
#include <QStringList>

#include <functional>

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
    // Writes the thumbnail (16-bit RGB) to the path.
    std::function<void(const QString &path, unsigned short *rgb, int width, int height)> saveThumbnail;
};

class CHistoryStore {
public:
    // folder: the history folder, ending with "/".
    explicit CHistoryStore(const QString &folder);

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
    // when an entry was written.
    bool HistoryCreateEntry(bool isProject, const SHistoryEntryContent &content);
    void HistoryRemoveDoubleEntriesByIndex(int n);
    void CleanupHistoryEntries();

private:
    QString m_sFolder;
};

#endif
