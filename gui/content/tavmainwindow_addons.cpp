// The add-on menu. This build reads no add-on packages: the three entries say
// so and change nothing, so no file is imported or removed half-way.
#include "mainwindow/tavmainwindow.h"

#include "services/tavmessagebox.h"

namespace {
void ShowAddonsUnavailable(TavMainWindow *window)
{
    TavMessageBox box(window, QMessageBox::Information, TavMainWindow::tr("Addons"),
                      TavMainWindow::tr("Addons werden von dieser Programmversion nicht unterstützt."), QString(),
                      TavMainWindow::tr("Ok"));
    box.setStyleSheet("QPushButton {min-width:50px; min-height: 20px}");
    box.exec();
}
} // namespace

void TavMainWindow::importAddonClicked() { ShowAddonsUnavailable(this); }

void TavMainWindow::removeAddonClicked() { ShowAddonsUnavailable(this); }

void TavMainWindow::infoAddonClicked() { ShowAddonsUnavailable(this); }
