// The two small files in the application data folder that carry choices
// from one file dialog to the next and from one run to the next:
// "lastsaveformat.ini" holds the format code of the last saved result image
// (key lastSavedFormat) and the last folder of the file dialogs (key
// lastDialogPath, shared by nearly every dialog); "lastfilefilter.ini" holds
// the name filter last selected in the dialogs that open images (FileFilter).
// Every call opens the file, reads or writes one key and closes it again.
#ifndef CLASTSAVEFORMAT_H
#define CLASTSAVEFORMAT_H

#include <QString>

class CLastSaveFormat {
public:
    explicit CLastSaveFormat(const QString &appDataFolder);

    QString FilePath() const { return m_sPath; }
    // The remembered code; 1 (JPEG 8-bit) when the file or key is missing.
    unsigned int ReadCode() const;
    void WriteCode(unsigned int code) const;
    // Stores the code of the path's ending; false (nothing stored) when the
    // ending is none of the table's.
    bool RememberPath(const QString &path) const;
    // True when the file holds exactly this code under its key.
    bool StoresCode(unsigned int code) const;

    // The text stored under `key`; empty when the file or the key is
    // missing. The folder's existence is not tested.
    QString ReadDialogPath(const QString &key = QStringLiteral("lastDialogPath")) const;
    // Stores FolderToStore(path, cutFileName) under `key`.
    void WriteDialogPath(const QString &path, const QString &key, bool cutFileName) const;
    // Stores the folder of a file path under lastDialogPath.
    void WriteDialogPathOfFile(const QString &filePath) const;
    // What the remembered folder becomes for a chosen path: a Windows path
    // (drive letter or "\\" server share) has its backslashes turned into
    // "/"; any other path keeps them, since on Linux a backslash is an
    // ordinary character of a file name. With `cutFileName` only the text
    // before the last "/" is kept; a path without "/" stays whole.
    static QString FolderToStore(const QString &path, bool cutFileName);

    // The filter last selected in an image-open dialog; empty when none.
    QString ReadFileFilter() const;
    void WriteFileFilter(const QString &filter) const;
    QString FilterFilePath() const { return m_sFilterPath; }

    // Code of a path's ending (case-insensitive), -1 for none.
    static int CodeForPath(const QString &path);
    // Preselected filter text of a code; empty above 9.
    static QString FilterForCode(unsigned int code);
    // The first extension of a dialog filter ("TIF 8-Bit (*.tif)" gives
    // ".tif"); empty when it names none.
    static QString FilterExtension(const QString &filter);
    // The path the user chose in the save dialog, completed the way the
    // dialog's option to add the extension automatically promises: a file
    // name without an ending takes the selected filter's extension. Empty
    // when the type cannot be told: an ending outside the table, or no
    // ending and a filter that names no extension of the table.
    static QString CompletePath(const QString &path, const QString &selectedFilter);

private:
    QString m_sPath;
    QString m_sFilterPath;
};

#endif
