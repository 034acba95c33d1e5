// Sending the result to outside programs: the editors of the options window
// and the programs of the product family chosen in the tool bar's combo box.
#include "mainwindow/tavmainwindow.h"
#include "helper/helper_regularfile.h"
#include "document/tavdocument.h"
#include "mp_log.h"
#include "postprocessing/inifile.h"

#include "exposureseries/exposureseries.h"
#include "gui_combobox.h"
#include "services/tavmessagebox.h"
#include "options/tavoptionswindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>

namespace {
const char *const kSelectedExternalFile = "selectedexternal.ini";
const char *const kSelectedKey = "Selected";
} // namespace

void TavMainWindow::LoadSelectedQuorvelsVersionFromIni()
{
    if (!m_pQuorvelsComboBox)
        return;
    QSettings settings(Helper::SettingsPath(m_sAppDataPath + kSelectedExternalFile), QSettings::IniFormat);
    if (!settings.contains(kSelectedKey))
        return;
    const int index = m_pQuorvelsComboBox->findText(settings.value(kSelectedKey).toString());
    if (index >= 0)
        m_pQuorvelsComboBox->setCurrentIndex(index);
}

void TavMainWindow::SelectedQuorvelsComboBoxChanged(int index)
{
    if (!m_pQuorvelsComboBox || index < 0 || index >= m_pQuorvelsComboBox->count())
        return;
    if (!IniFile::Write(m_sAppDataPath + kSelectedExternalFile,
                        {{QString::fromLatin1(kSelectedKey), m_pQuorvelsComboBox->itemText(index)}}, true))
        qCWarning(lcGui, "SelectedQuorvelsComboBoxChanged: cannot write %s", kSelectedExternalFile);
}

void TavMainWindow::sendResultImageToNo1Action()
{
    if (IsFilterPluginMode())
        ShowFilterPluginModeInformation(5);
    else
        sendResultImageToNo1();
}

void TavMainWindow::sendResultImageToNo2Action()
{
    if (IsFilterPluginMode())
        ShowFilterPluginModeInformation(5);
    else
        sendResultImageToNo2();
}

void TavMainWindow::sendResultImageToNo3Action()
{
    if (IsFilterPluginMode())
        ShowFilterPluginModeInformation(5);
    else
        sendResultImageToNo3();
}

void TavMainWindow::sendResultImageToNo4Action()
{
    if (IsFilterPluginMode())
        ShowFilterPluginModeInformation(5);
    else
        sendResultImageToNo4();
}

namespace {
void ChooseEditor(TavOptionsWindow *options, int editor)
{
    if (options)
        options->ChooseExternal(editor);
}
} // namespace

void TavMainWindow::sendResultImageToNo1()
{
    ChooseEditor(m_pOptionsWindow, 0);
    sendResultImageTo();
}

void TavMainWindow::sendResultImageToNo2()
{
    ChooseEditor(m_pOptionsWindow, 1);
    sendResultImageTo();
}

void TavMainWindow::sendResultImageToNo3()
{
    ChooseEditor(m_pOptionsWindow, 2);
    sendResultImageTo();
}

void TavMainWindow::sendResultImageToNo4()
{
    ChooseEditor(m_pOptionsWindow, 3);
    sendResultImageTo();
}

// True (after telling the user) when the current document may not be sent.
static bool RefuseExampleProject(TavMainWindow *window, bool exampleProject)
{
    if (!exampleProject)
        return false;
    TavMessageBox box(window, QMessageBox::Information, TavMainWindow::tr("Info"),
                      TavMainWindow::tr("Beispielprojekte können nicht exportiert werden."), QString(),
                      TavMainWindow::tr("Ok"));
    box.setStyleSheet("QPushButton {min-width:50px; min-height: 20px}");
    box.exec();
    return true;
}

void TavMainWindow::sendResultImageTo()
{
    if (IsFilterPluginMode()) {
        ShowFilterPluginModeInformation(5);
        return;
    }
    if (RefuseExampleProject(this, m_pDocument->IsExampleProject()) || !m_pDocument->ExposureSeries() ||
        !m_pOptionsWindow)
        return;
    saveResultImageAndSendTo(m_pOptionsWindow->GetExternal(m_pOptionsWindow->GetExternalChoice()), false, "tif");
}

void TavMainWindow::sendResultImageToQuorvels()
{
    if (RefuseExampleProject(this, m_pDocument->IsExampleProject()) || !m_pDocument->ExposureSeries() ||
        !m_pQuorvelsComboBox || m_pQuorvelsComboBox->currentIndex() < 0)
        return;
    // An entry carries its program's path as data; without one its text
    // names the program.
    const int index = m_pQuorvelsComboBox->currentIndex();
    QString program = m_pQuorvelsComboBox->itemData(index).toString();
    if (program.isEmpty())
        program = m_pQuorvelsComboBox->itemText(index);
    saveResultImageAndSendTo(program, false, "tif");
}

void TavMainWindow::saveResultImageAndSendTo(QString ExternalEditor, bool useOriginalPath, QString format)
{
    if (!m_pDocument->ExposureSeries())
        return;
    if (ExternalEditor.trimmed().isEmpty()) {
        // Nothing to start: no file is written, and the user learns where an
        // editor is chosen.
        QString where = propertiesAct ? propertiesAct->text().remove('&') : tr("Einstellungen...");
        where +=
            " > " + TavOptionsWindow::tr("Verzeichnisse") + " > " + TavOptionsWindow::tr("Externe Bildbearbeitung");
        TavMessageBox box(this, QMessageBox::Information, tr("Info"),
                          tr("Kein Bildbearbeiter eingestellt. Wählen Sie ein Programm unter %1.").arg(where),
                          QString(), tr("Ok"));
        box.setStyleSheet("QPushButton {min-width:50px; min-height: 20px}");
        box.exec();
        return;
    }
    if (format.isEmpty())
        format = "tif";
    QString name = m_pDocument->ExposureSeries()->GetMergedFilename(30, true);
    if (name.isEmpty())
        name = tr("MyImage");
    name.replace('/', '_');
    name.replace('\\', '_');
    const QString master = m_pDocument->ExposureSeries()->GetMaster()
                               ? m_pDocument->ExposureSeries()->GetMaster()->m_sFilePath
                               : QString();
    QString path;
    if (useOriginalPath && !master.isEmpty()) {
        // Beside the original the file never replaces one of the user's own.
        const QString folder = QFileInfo(master).absolutePath();
        path = folder + "/" + name + "." + format;
        for (int i = 1; QFileInfo::exists(path) && i < 1000; ++i)
            path = folder + "/" + name + QString("_%1.").arg(i) + format;
        if (QFileInfo::exists(path))
            return;
    } else {
        const QString folder = m_sAppDataPath + "SendTo";
        if (!QDir().mkpath(folder)) {
            qCWarning(lcGui, "saveResultImageAndSendTo: cannot create %s", qPrintable(folder));
            return;
        }
        path = folder + "/" + name + "." + format;
        // The folder is the program's own: an earlier hand-over file goes.
        QFile::remove(path);
    }
    saveResultImage(path, true);
    // Only a file written now is handed over.
    if (!QFileInfo::exists(path)) {
        qCWarning(lcGui, "saveResultImageAndSendTo: %s was not written", qPrintable(path));
        return;
    }
    // A hand-over copy that no program took is not left behind; a file
    // beside the original stays, like any other saved result.
    if (!startExternalProgram(ExternalEditor, QStringList{path}) && !useOriginalPath)
        QFile::remove(path);
}
