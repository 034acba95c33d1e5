#include "tavwelcomewindow.h"

TavWelcomeWindow::TavWelcomeWindow(const QString& text, const QString& appDataPath, QWidget* parent)
    : TavInfoDialog(parent), m_sText(text), m_sAppDataPath(appDataPath)
{
}
