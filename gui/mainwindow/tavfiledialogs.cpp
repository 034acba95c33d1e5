// The remembered dialog folder and image filter, and the small file dialogs
// that other windows ask the main window for.
#include "tavfiledialogs.h"

#include "mainwindow/tavmainwindow.h"

#include "exposure/exposure.h"
#include "exposureseries/exposureseries.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include <utility>

// Defined here, but the dialogs below go through s_OpenFileName, s_OpenFileNames and
// s_SaveFileName.
std::function<QString(QWidget *, const QString &, const QString &, const QString &, QString *)>
    TavMainWindow::s_OpenImageFileName;

namespace {

QString PicturesFolder() { return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation); }

// One key serves all the dialogs here, so a folder chosen in one of them becomes the remembered
// start of the others.
const char *const kDialogPathKey = "lastDialogPath";

} // namespace

// The window is held by reference and must outlive this object. The store functions are called
// without a check, so each one has to be set.
TavFileDialogs::TavFileDialogs(TavMainWindow &window, SStores stores) : m_Window(window), m_Stores(std::move(stores)) {}

void TavFileDialogs::pathToFolderSettings(QString path, QString key, bool cutFileName)
{
    m_Stores.writeDialogPath(path, key, cutFileName);
}

QString TavFileDialogs::pathfromFolderSettings(QString key) { return m_Stores.readDialogPath(key); }

void TavFileDialogs::fileFilterToSettings(QString filter) { m_Stores.writeFileFilter(filter); }

QString TavFileDialogs::fileFilterFromSettings() { return m_Stores.readFileFilter(); }

QString TavFileDialogs::DialogStartFolder(int optionsPath, const QString &fallback) const
{
    QString folder = m_Stores.readDialogPath(QLatin1String(kDialogPathKey));
    const QString option = m_Stores.optionsFolder(optionsPath);
    // The option is applied second so that it wins: remembered "/a" and option "/b" start in "/b",
    // an empty option leaves "/a", and only when both are empty does the fallback count.
    if (!option.isEmpty())
        folder = option;
    return folder.isEmpty() ? fallback : folder;
}

void TavFileDialogs::RememberDialogFolder(const QString &chosenFile, int optionsPath)
{
    // A cancelled dialog returns an empty path, which must not overwrite the remembered folder.
    // With a default folder in the options nothing is stored either, so the other dialogs sharing
    // the key keep their start.
    if (chosenFile.isEmpty() || !m_Stores.optionsFolder(optionsPath).isEmpty())
        return;
    // chosenFile is a full file path; true asks the store to cut off the file name.
    pathToFolderSettings(chosenFile, QLatin1String(kDialogPathKey), true);
}

QString TavFileDialogs::ResultSaveStartFolder() const
{
    // Before anything was remembered (a picture handed over on the command
    // line or dropped), the result goes beside the picture it came from.
    QString fallback;
    // Both the series and its master can be absent, for instance with no picture open, so each is
    // checked before the path is read.
    if (m_Window.Document().ExposureSeries() != nullptr &&
        m_Window.Document().ExposureSeries()->GetMaster() != nullptr) {
        const QString source = m_Window.Document().ExposureSeries()->GetMaster()->m_sFilePath;
        if (!source.isEmpty())
            fallback = QFileInfo(source).absolutePath();
    }
    // Reached with an empty fallback when there is no picture or its path is empty. Whatever is
    // chosen here is only the last resort in DialogStartFolder().
    if (fallback.isEmpty())
        fallback = m_Window.Parts().sHomePath;
    return DialogStartFolder(eOptionsResults, fallback);
}

QString TavFileDialogs::ExportStartFolder() const
{
    // Unlike ResultSaveStartFolder(), this goes straight to the home folder without trying the
    // opened picture's folder.
    return DialogStartFolder(eOptionsResults, m_Window.Parts().sHomePath);
}

QString TavFileDialogs::SplineSaveFileDialog() { return CurveFileDialog(true); }

QString TavFileDialogs::SplineLoadFileDialog() { return CurveFileDialog(false); }

QString TavFileDialogs::CurveFileDialog(bool save)
{
    const QString start = DialogStartFolder(eOptionsPresets, m_Window.Parts().sAppDataPath);
    const QString caption = save ? tr("Kurvendatei speichern") : tr("Kurvendatei einladen");
    const QString filter = tr("Kuvendatei") + " (*.ini)";
    // The hook must match the direction, as the Qt call below does. When set, it gets the same
    // arguments and its answer replaces the dialog's.
    const auto &hook = save ? TavMainWindow::s_SaveFileName : TavMainWindow::s_OpenFileName;
    QString path;
    if (hook)
        path = hook(&m_Window, caption, start, filter);
    else
        path = save ? QFileDialog::getSaveFileName(&m_Window, caption, start, filter)
                    : QFileDialog::getOpenFileName(&m_Window, caption, start, filter);
    // Runs for hook answers too, so both ways leave the same remembered folder.
    RememberDialogFolder(path, eOptionsPresets);
    return path;
}

QString TavFileDialogs::ImageFileDialog()
{
    // The plugin source path below overrides even the folder from the options. It changes only the
    // start: the folder of the chosen file is still remembered afterwards under the usual
    // conditions.
    QString start = DialogStartFolder(eOptionsImages, PicturesFolder());
    // A picture handed over by a host program: its own place wins.
    if (!m_Window.Parts().sPluginSourcePath.isEmpty())
        start = m_Window.Parts().sPluginSourcePath;
    const QString caption = tr("Bild einladen");
    const QString path = TavMainWindow::s_OpenFileName
                             ? TavMainWindow::s_OpenFileName(&m_Window, caption, start, m_Window.m_sOpenFileFilter)
                             : QFileDialog::getOpenFileName(&m_Window, caption, start, m_Window.m_sOpenFileFilter);
    RememberDialogFolder(path, eOptionsImages);
    return path;
}

QStringList TavFileDialogs::ImageFilesDialogSRTrainImages()
{
    const QStringList paths = ImageFilesDialog();
    // The check also protects first(), which must not be called on an empty list. The first path
    // stands for the whole selection.
    if (!paths.isEmpty())
        RememberDialogFolder(paths.first(), eOptionsImages);
    return paths;
}

// Does not remember the folder of the selection; a caller that wants that does it itself, as
// ImageFilesDialogSRTrainImages() does.
QStringList TavFileDialogs::ImageFilesDialog()
{
    const QString start = DialogStartFolder(eOptionsImages, PicturesFolder());
    const QString caption = tr("Bilder auswählen");
    return TavMainWindow::s_OpenFileNames
               ? TavMainWindow::s_OpenFileNames(&m_Window, caption, start, m_Window.m_sOpenFileFilter)
               : QFileDialog::getOpenFileNames(&m_Window, caption, start, m_Window.m_sOpenFileFilter);
}

QString TavFileDialogs::TextureDatabaseLoadFileDialog()
{
    const QString caption = tr("Texturdatenbank einladen");
    // -1 matches no folder kind of the options, so only the remembered folder counts, then home.
    // For the same reason RememberDialogFolder() below stores any path that is not empty.
    const QString start = DialogStartFolder(-1, QDir::homePath());
    const QString filter = QStringLiteral("*.tdb");
    const QString path = TavMainWindow::s_OpenFileName
                             ? TavMainWindow::s_OpenFileName(&m_Window, caption, start, filter)
                             : QFileDialog::getOpenFileName(&m_Window, caption, start, filter);
    RememberDialogFolder(path, -1);
    return path;
}

QString TavFileDialogs::TextureDatabaseSaveFileDialog()
{
    const QString caption = tr("Texturdatenbank speichern");
    const QString start = DialogStartFolder(-1, QDir::homePath());
    const QString filter = QStringLiteral("Texture Database (*.tdb)");
    const QString path = TavMainWindow::s_SaveFileName
                             ? TavMainWindow::s_SaveFileName(&m_Window, caption, start, filter)
                             : QFileDialog::getSaveFileName(&m_Window, caption, start, filter);
    // Stored under the key the load dialog reads, so the next load starts where the database was
    // saved.
    RememberDialogFolder(path, -1);
    return path;
}
