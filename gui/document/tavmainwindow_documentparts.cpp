// What the document asks of the main window through its narrow interfaces
// (IDocumentHost, IDocumentActions), forwarded to the window's docks and
// actions, and the window's own reset on the document's signals.
#include "mainwindow/tavmainwindow.h"

#include "document/tavdocument.h"
#include "mainwindow/tavfiledialogs.h"
#include "mainwindow/_qlabel.h"
#include "mainwindow/tavexifdockwidget.h"
#include "mainwindow/tavhistogramdockwidget.h"
#include "presets/tavpresetsdockwidget.h"
#include "selectivepainter/cselectivepainter.h"
#include "series/tavexposuredockwidget.h"
#include "series/tavoperatordockwidget.h"
#include "tools/ccropwindow.h"
#include "tools/cstencilpainter.h"

#include <QAction>
#include <QFileDialog>
#include <QIcon>

// Qt's isVisible() is also false while a parent is hidden, so this reports false until the main
// window itself is on screen, even if the dock is due to be shown with it.
bool TavMainWindow::IsSeriesModeShown() const { return m_pExposureSeriesDock && m_pExposureSeriesDock->isVisible(); }

// The position in the list is the only key: RestoreHandOverState reads the same six strings back
// by index, so a field added, dropped or moved here must change there too.
QStringList TavMainWindow::HandOverState() const
{
    return {m_sImportApplication, m_sPluginType,       m_sPluginSourcePath,
            m_sPluginImportPath,  m_sPluginExportPath, m_sPluginExportImage};
}

void TavMainWindow::RestoreHandOverState(const QStringList &state)
{
    // A list of any other length is ignored as a whole, so the six fields are never partly
    // overwritten and the indexes below stay in range.
    if (state.size() != 6)
        return;
    m_sImportApplication = state[0];
    m_sPluginType = state[1];
    m_sPluginSourcePath = state[2];
    m_sPluginImportPath = state[3];
    m_sPluginExportPath = state[4];
    m_sPluginExportImage = state[5];
    // Runs last, when all six members already hold the restored values.
    SetImportApplication(state[0], state[1]);
}

QString TavMainWindow::DialogStartFolder(int optionsPath, const QString &fallback) const
{
    return m_pFileDialogs->DialogStartFolder(optionsPath, fallback);
}

void TavMainWindow::RememberDialogFolder(const QString &chosenFile, int optionsPath)
{
    m_pFileDialogs->RememberDialogFolder(chosenFile, optionsPath);
}

// When s_SaveFileName is set it replaces the Qt dialog and selectedFilter is not written, so a
// caller that reads it afterwards has to initialise it. Qt's own dialog accepts a null
// selectedFilter and returns an empty string on cancel.
QString TavMainWindow::AskSaveFileName(const QString &caption, const QString &start, const QString &filter,
                                       QString *selectedFilter)
{
    return s_SaveFileName ? s_SaveFileName(this, caption, start, filter)
                          : QFileDialog::getSaveFileName(this, caption, start, filter, selectedFilter);
}

QString TavMainWindow::AskOpenFileName(const QString &caption, const QString &folder, const QString &filter)
{
    return s_OpenFileName ? s_OpenFileName(this, caption, folder, filter)
                          : QFileDialog::getOpenFileName(this, caption, folder, filter);
}

// Without the dock or its label the result is QSize(), which is -1 x -1 and fails isValid(); a
// label that exists but has no area gives 0 x 0 instead.
QSize TavMainWindow::HistogramLabelSize() const
{
    return m_pHistogramDock && m_pHistogramDock->m_pHistogramLabel ? m_pHistogramDock->m_pHistogramLabel->size()
                                                                   : QSize();
}

void TavMainWindow::DrawCropCaption(QPainter &painter, const SCropData &data)
{
    if (m_pCropWindow)
        m_pCropWindow->DrawText(painter, data);
}

// ---------------------------------------------------------------- the commands

bool TavMainWindow::IsSaveProjectEnabled() const { return saveProjectAct && saveProjectAct->isEnabled(); }

// Without the action the request is dropped, not stored: IsSaveProjectEnabled still returns false
// after a call with true.
void TavMainWindow::SetSaveProjectEnabled(bool enabled)
{
    if (saveProjectAct)
        saveProjectAct->setEnabled(enabled);
}

bool TavMainWindow::IsSaveProjectAsEnabled() const { return saveProjectAsAct && saveProjectAsAct->isEnabled(); }

void TavMainWindow::SetSaveProjectAsEnabled(bool enabled)
{
    if (saveProjectAsAct)
        saveProjectAsAct->setEnabled(enabled);
}

void TavMainWindow::SetGetUndoEnabled(bool enabled)
{
    if (getUndoAct)
        getUndoAct->setEnabled(enabled);
}

void TavMainWindow::SetGetUndoIcon(const QString &name)
{
    if (getUndoAct == nullptr)
        return;
    // The current icon is the fallback, so a name the icon theme lacks leaves the picture on the
    // action as it was.
    getUndoAct->setIcon(QIcon::fromTheme(name, getUndoAct->icon()));
    // Records the requested name even when the theme had no such icon, so the property can differ
    // from what is shown.
    getUndoAct->setProperty("undoIconName", name);
}

bool TavMainWindow::IsPostProcessingMode() const { return postProcessingAct && postProcessingAct->isChecked(); }

int TavMainWindow::SendingExample() const
{
    // Compared as the pointers they are: in a window without the example
    // commands a call that no signal sent is the first example's.
    const QObject *from = sender();
    if (from == example1Act)
        return 1;
    if (from == example2Act)
        return 2;
    if (from == example3Act)
        return 3;
    // With all three actions present, a direct call ends here, because sender() is null outside a
    // slot run by a signal; so does a signal from any other object.
    return 0;
}

// ---------------------------------------------------------------- resets

void TavMainWindow::ConnectDocumentCleared()
{
    // Needs m_pDocument to be set. The connections belong to this document object, so another one
    // needs its own call, and a second call on the same one would make each slot run twice per
    // signal.
    connect(m_pDocument.get(), &TavDocument::documentCleared, this,
            &TavMainWindow::DisableSaveActionsForClearedDocument);
    connect(m_pDocument.get(), &TavDocument::contentReplacing, this, &TavMainWindow::PrepareForNewContent);
}

void TavMainWindow::ConnectDocumentFollowUps()
{
    TavDocument *const d = m_pDocument.get();
    // Passing this as the context object ends the connection with the window, so the lambda can't
    // run on a destroyed one.
    connect(d, &TavDocument::workingModeDue, this,
            [this](bool project, bool postProcessingFlag) { postLoad(project, postProcessingFlag); });
    connect(d, &TavDocument::discardDue, this, &TavMainWindow::DiscardDocument);
    // geometryClicked returns at once without an exposure series; otherwise it resets the crop
    // windows, merges the series again and, outside series mode, recalculates the stack.
    connect(d, &TavDocument::geometryFollowDue, this, &TavMainWindow::geometryClicked);
    connect(d, &TavDocument::operatorRunDue, this, &TavMainWindow::operatorUpdatedForced);
    connect(d, &TavDocument::seriesDisplayDue, this, &TavMainWindow::updateExposureDisplay);
    connect(d, &TavDocument::dockModeDue, this, &TavMainWindow::updateDockWidgets);
    connect(d, &TavDocument::engineOptionsDue, this, &TavMainWindow::SyncEngineOptions);
    connect(d, &TavDocument::previewModeDue, this, &TavMainWindow::previewModeToggled);
    connect(d, &TavDocument::mergeAtScaleDue, this, &TavMainWindow::MergeAndProcessAtScale);
    connect(d, &TavDocument::currentStackDue, this, &TavMainWindow::updateCurrentPostProcessing);
    connect(d, &TavDocument::histogramDue, this, &TavMainWindow::updateHistogramDisplay);
    connect(d, &TavDocument::skippedMainPassDue, this, &TavMainWindow::RunSkippedMainPass);
    connect(d, &TavDocument::historyFollowDue, this, &TavMainWindow::HistoryFollowOpenedProject);
}

void TavMainWindow::DisableSaveActionsForClearedDocument()
{
    SetSaveProjectEnabled(false);
    SetSaveProjectAsEnabled(false);
}
