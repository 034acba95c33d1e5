// The remembered dialog folder and image filter, and the small file dialogs
// that other windows ask the main window for.
#include "mainwindow/tavmainwindow.h"

#include "clastsaveformat.h"
#include "options/tavoptionswindow.h"

#include "exposure/exposure.h"
#include "exposureseries/exposureseries.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

// Each dialog gets its start folder from DialogStartFolder, which weighs the options window's
// folder, the last used folder and a fallback given by the caller. The dialog then runs through a
// static hook if one is set, otherwise through QFileDialog. The single-file dialogs pass their
// answer to RememberDialogFolder, so the next dialog can start there. Nothing is cached here:
// every read or write of a setting goes through a temporary CLastSaveFormat on m_sAppDataPath.
std::function<QString(QWidget *, const QString &, const QString &, const QString &, QString *)>
    TavMainWindow::s_OpenImageFileName;

namespace {

// The options window's default folder of one kind; empty when none is typed
// or no options window exists.
QString OptionsFolder(int optionsPath)
{
    // The range check comes before the cast, so an index such as -1 or kPathCount counts as no
    // folder set.
    if (g_pOptionsWindow == nullptr || optionsPath < 0 || optionsPath >= TavOptionsWindow::kPathCount)
        return QString();
    return g_pOptionsWindow->GetPath(TavOptionsWindow::EPaths(optionsPath));
}

QString PicturesFolder() { return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation); }

// One key serves every kind of dialog: a folder remembered after opening a picture is also where a
// curve dialog starts, unless the options set a folder for that kind.
const char *const kDialogPathKey = "lastDialogPath";

} // namespace

void TavMainWindow::pathToFolderSettings(QString path, QString key, bool cutFileName)
{
    CLastSaveFormat(m_sAppDataPath).WriteDialogPath(path, key, cutFileName);
}

QString TavMainWindow::pathfromFolderSettings(QString key)
{
    return CLastSaveFormat(m_sAppDataPath).ReadDialogPath(key);
}

void TavMainWindow::fileFilterToSettings(QString filter) { CLastSaveFormat(m_sAppDataPath).WriteFileFilter(filter); }

QString TavMainWindow::fileFilterFromSettings() { return CLastSaveFormat(m_sAppDataPath).ReadFileFilter(); }

// With /a in the options and /b remembered the result is /a; without the option it is /b; with
// neither it is the fallback.
QString TavMainWindow::DialogStartFolder(int optionsPath, const QString &fallback) const
{
    QString folder = CLastSaveFormat(m_sAppDataPath).ReadDialogPath(QLatin1String(kDialogPathKey));
    const QString option = OptionsFolder(optionsPath);
    if (!option.isEmpty())
        folder = option;
    return folder.isEmpty() ? fallback : folder;
}

void TavMainWindow::RememberDialogFolder(const QString &chosenFile, int optionsPath)
{
    // A cancelled dialog gives an empty path and must not wipe the remembered folder. A folder
    // from the options would win at the next start anyway, and storing the choice would move the
    // shared folder for the other kinds.
    if (chosenFile.isEmpty() || !OptionsFolder(optionsPath).isEmpty())
        return;
    pathToFolderSettings(chosenFile, QLatin1String(kDialogPathKey), true);
}

QString TavMainWindow::ResultSaveStartFolder() const
{
    // Before anything was remembered (a picture handed over on the command
    // line or dropped), the result goes beside the picture it came from.
    QString fallback;
    if (m_pDocument->ExposureSeries() != nullptr && m_pDocument->ExposureSeries()->GetMaster() != nullptr) {
        const QString source = m_pDocument->ExposureSeries()->GetMaster()->m_sFilePath;
        // For /p/a.jpg the fallback is /p; a master without a file path leaves it empty, so the
        // home path steps in below.
        if (!source.isEmpty())
            fallback = QFileInfo(source).absolutePath();
    }
    if (fallback.isEmpty())
        fallback = m_sHomePath;
    return DialogStartFolder(TavOptionsWindow::ePathResults, fallback);
}

QString TavMainWindow::SplineSaveFileDialog() { return CurveFileDialog(true); }

QString TavMainWindow::SplineLoadFileDialog() { return CurveFileDialog(false); }

QString TavMainWindow::CurveFileDialog(bool save)
{
    const QString start = DialogStartFolder(TavOptionsWindow::ePathPresets, m_sAppDataPath);
    const QString caption = save ? tr("Kurvendatei speichern") : tr("Kurvendatei einladen");
    const QString filter = tr("Kuvendatei") + " (*.ini)";
    const auto &hook = save ? s_SaveFileName : s_OpenFileName;
    QString path;
    if (hook)
        path = hook(this, caption, start, filter);
    else
        path = save ? QFileDialog::getSaveFileName(this, caption, start, filter)
                    : QFileDialog::getOpenFileName(this, caption, start, filter);
    RememberDialogFolder(path, TavOptionsWindow::ePathPresets);
    return path;
}

QString TavMainWindow::ImageFileDialog()
{
    QString start = DialogStartFolder(TavOptionsWindow::ePathImages, PicturesFolder());
    // A picture handed over by a host program: its own place wins.
    if (!m_sPluginSourcePath.isEmpty())
        start = m_sPluginSourcePath;
    const QString caption = tr("Bild einladen");
    const QString path = s_OpenFileName ? s_OpenFileName(this, caption, start, m_sOpenFileFilter)
                                        : QFileDialog::getOpenFileName(this, caption, start, m_sOpenFileFilter);
    RememberDialogFolder(path, TavOptionsWindow::ePathImages);
    return path;
}

QStringList TavMainWindow::ImageFilesDialogSRTrainImages()
{
    const QStringList paths = ImageFilesDialog();
    // The first path stands for the whole choice, and the check keeps first() off the empty list
    // of a cancelled dialog.
    if (!paths.isEmpty())
        RememberDialogFolder(paths.first(), TavOptionsWindow::ePathImages);
    return paths;
}

// Remembers nothing itself; a caller that wants the folder kept has to do so, as
// ImageFilesDialogSRTrainImages does.
QStringList TavMainWindow::ImageFilesDialog()
{
    const QString start = DialogStartFolder(TavOptionsWindow::ePathImages, PicturesFolder());
    const QString caption = tr("Bilder auswählen");
    return s_OpenFileNames ? s_OpenFileNames(this, caption, start, m_sOpenFileFilter)
                           : QFileDialog::getOpenFileNames(this, caption, start, m_sOpenFileFilter);
}
