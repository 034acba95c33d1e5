// The remembered dialog folder and image filter ("lastsaveformat.ini",
// "lastfilefilter.ini" in the application data folder), and the small file
// dialogs other windows ask the main window for. The main window owns one;
// the dialogs themselves go through the window's hooks, so tests answer them.
#ifndef TAVFILEDIALOGS_H
#define TAVFILEDIALOGS_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>

class TavMainWindow;

class TavFileDialogs {
    // The texts keep the main window's translation context, where their
    // translations are.
    Q_DECLARE_TR_FUNCTIONS(TavMainWindow)

public:
    // What the dialogs read and keep outside themselves, handed in by the
    // window, which knows where they are: the remembered folders and filter of
    // the application data folder's files, and the options window's default
    // folders.
    struct SStores {
        // The text remembered under `key`; empty when none.
        std::function<QString(const QString &key)> readDialogPath;
        std::function<void(const QString &path, const QString &key, bool cutFileName)> writeDialogPath;
        std::function<QString()> readFileFilter;
        std::function<void(const QString &filter)> writeFileFilter;
        // The options window's default folder of a TavOptionsWindow::EPaths
        // kind; empty when none is typed, no options window exists or the
        // kind is none of them.
        std::function<QString(int optionsPath)> optionsFolder;
    };
    // The options window's folder kinds the dialogs below start in, the
    // values of TavOptionsWindow::EPaths (the window checks they agree).
    enum EOptionsPath { eOptionsImages = 2, eOptionsResults = 3, eOptionsPresets = 4 };

    TavFileDialogs(TavMainWindow &window, SStores stores);
    TavFileDialogs(const TavFileDialogs &) = delete;
    TavFileDialogs &operator=(const TavFileDialogs &) = delete;

    void pathToFolderSettings(QString path, QString key, bool cutFileName);
    QString pathfromFolderSettings(QString key);
    void fileFilterToSettings(QString filter);
    QString fileFilterFromSettings();
    // Where a file dialog starts: the remembered folder, replaced by the
    // options window's default folder `optionsPath` (a
    // TavOptionsWindow::EPaths value, -1 for none) when one is typed, and
    // `fallback` when both are empty.
    QString DialogStartFolder(int optionsPath, const QString &fallback) const;
    // After a dialog: remembers the folder of `chosenFile` unless it is
    // empty or the options name a default folder `optionsPath`.
    void RememberDialogFolder(const QString &chosenFile, int optionsPath);
    // The save dialog of the result image starts in the remembered folder,
    // the results default folder, the opened picture's folder (nothing was
    // remembered yet), or the home folder, in this order.
    QString ResultSaveStartFolder() const;
    // The results' start folder: the options' result folder, else the last
    // dialog folder, else home.
    QString ExportStartFolder() const;

    // Small dialogs other windows ask for a file with; empty when cancelled.
    QString SplineSaveFileDialog();
    QString SplineLoadFileDialog();
    QString ImageFileDialog();
    QString TextureDatabaseLoadFileDialog();
    QString TextureDatabaseSaveFileDialog();
    QStringList ImageFilesDialogSRTrainImages();
    QStringList ImageFilesDialog();
    // The curve files' save (true) or open dialog behind the two above.
    QString CurveFileDialog(bool save);

private:
    TavMainWindow &m_Window;
    SStores m_Stores;
};

#endif
