// Starting outside programs (the editors chosen in the options) on files.
#include "mainwindow/tavmainwindow.h"
#include "mp_log.h"

#include "services/tavmessagebox.h"

#include <QProcess>

#include <cstdio>

std::function<bool(const QString &, const QStringList &)> TavMainWindow::s_StartDetached;

bool TavMainWindow::startExternalProgram(QString application, QStringList files)
{
    // The program and every file are separate arguments: nothing passes a shell.
    const bool started = s_StartDetached ? s_StartDetached(application, files)
                                         : !application.isEmpty() && QProcess::startDetached(application, files);
    if (!started) {
        qCWarning(lcGui, "startExternalProgram: cannot start %s", qPrintable(application));
        TavMessageBox box(this, QMessageBox::Warning, tr("Warnung"),
                          tr("App konnte nicht gestartet werden.") + "\n" + application, QString(), tr("Ok"));
        box.setStyleSheet("QPushButton {min-width:50px; min-height: 20px}");
        box.exec();
    }
    return started;
}
