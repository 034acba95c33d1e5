// The main window's side of the document's project file and undo points: the
// menu commands and slots, the seams of the project writer and reader (tests
// replace them), and the save mode the engine asks for.
#include "mainwindow/tavmainwindow.h"

#include "document/tavdocument.h"

void TavMainWindow::saveProject() { m_pDocument->saveProject(); }

void TavMainWindow::saveProjectAs() { m_pDocument->saveProjectAs(); }

bool TavMainWindow::newProjectFromAction() { return m_pDocument->newProjectFromAction(); }

void TavMainWindow::exampleProject() { m_pDocument->exampleProject(); }

void TavMainWindow::setUndo() { m_pDocument->SetUndo(); }

void TavMainWindow::getUndo() { m_pDocument->getUndo(); }

bool TavMainWindow::SaveProjectFromFilePath(const QString &path)
{
    return m_pDocument->DefaultSaveProjectFromFilePath(path);
}

bool TavMainWindow::OpenProjectFromFilePath(const QString &path)
{
    return m_pDocument->DefaultOpenProjectFromFilePath(path);
}

int TavMainWindow::GetProjectSaveMode() const { return m_pDocument->ProjectSaveMode(); }
