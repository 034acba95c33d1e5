// The main window as the host of the RAW development window, the image
// preview, the batch window and the HDR operator dock: each reaches the
// window only through its own small interface, handed over when the window
// builds it.
#include "tavmainwindow.h"

#include "series/tavoperatordockwidget.h"

#include <QPushButton>

IDeGhostDock *TavMainWindow::RawDevelopmentDeGhostDock() { return m_pTavOperatorDock; }

void TavMainWindow::RawDevelopmentPanoramaChanged(bool panorama) { SetPaintPanoramaButtonState(panorama); }

void TavMainWindow::RawDevelopmentPanoramaModeTaken() { SetPaintPanoramaActionByMode(); }

void TavMainWindow::ConnectPreviewModeButton(QPushButton *button)
{
    connect(button, &QPushButton::toggled, this, &TavMainWindow::previewModeToggled);
}

void TavMainWindow::PictureCommand(ECommand command)
{
    switch (command) {
    case ECommand::eCrop: OnImageCrop(); break;
    case ECommand::eMirror: Mirror(); break;
    case ECommand::eFlip: Flip(); break;
    case ECommand::eRotateLeft: RotateLeft(); break;
    case ECommand::eRotateRight: RotateRight(); break;
    }
}

void TavMainWindow::SaveResultFromPreview() { saveResultImage(QString(), false); }

bool TavMainWindow::TakesRadarPoint() const { return m_pPostProcessingDockWidget != nullptr; }

TavPostProcessingDockWidget *TavMainWindow::BatchPostProcessingDock() { return m_pPostProcessingDockWidget; }

QWidget *TavMainWindow::BatchReferenceWindow() { return this; }

TavFileDialogs &TavMainWindow::BatchFileDialogs() { return FileDialogs(); }

void TavMainWindow::BatchLoadTextures() { LoadAllTexturesIfNeeded(); }

void TavMainWindow::OperatorDeGhostChanged() { DeGhostFull(true); }

TavImagePreview *TavMainWindow::OperatorDockPreview() { return m_pImagePreview; }
