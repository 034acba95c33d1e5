// The remembered dialog folder and image filter ("lastsaveformat.ini",
// "lastfilefilter.ini" in the application data folder), and the small file
// dialogs other windows ask the main window for. The main window owns one;
// the dialogs themselves go through the window's hooks, so tests answer them.
#ifndef TAVFILEDIALOGS_H
#define TAVFILEDIALOGS_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class TavMainWindow;

class TavFileDialogs {
    // The texts keep the main window's translation context, where their
    // translations are.
    Q_DECLARE_TR_FUNCTIONS(TavMainWindow)

public:
    explicit TavFileDialogs(TavMainWindow &window);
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
};

#endif
