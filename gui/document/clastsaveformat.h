// "lastsaveformat.ini" in the application data folder: the format code of
// the last saved result image (key lastSavedFormat) and the last folder of
// the file dialogs (key lastDialogPath).
#ifndef CLASTSAVEFORMAT_H
#define CLASTSAVEFORMAT_H

#include <QString>

class CLastSaveFormat
{
public:
    explicit CLastSaveFormat(const QString& appDataFolder);

    QString FilePath() const { return m_sPath; }
    // The remembered code; 1 (JPEG 8-bit) when the file or key is missing.
    unsigned int ReadCode() const;
    void WriteCode(unsigned int code) const;
    // Stores the code of the path's ending; false (nothing stored) when the
    // ending is none of the table's.
    bool RememberPath(const QString& path) const;

    QString ReadDialogPath() const;
    // Stores the folder of a file path (cut at its last "/").
    void WriteDialogPathOfFile(const QString& filePath) const;

    // Code of a path's ending (case-insensitive), -1 for none.
    static int CodeForPath(const QString& path);
    // Preselected filter text of a code; empty above 9.
    static QString FilterForCode(unsigned int code);
    // The first extension of a dialog filter ("TIF 8-Bit (*.tif)" gives
    // ".tif"); empty when it names none.
    static QString FilterExtension(const QString& filter);
    // The path the user chose in the save dialog, completed the way the
    // dialog's option to add the extension automatically promises: a file
    // name without an ending takes the selected filter's extension. Empty
    // when the type cannot be told: an ending outside the table, or no
    // ending and a filter that names no extension of the table.
    static QString CompletePath(const QString& path, const QString& selectedFilter);

private:
    QString m_sPath;
};

#endif
