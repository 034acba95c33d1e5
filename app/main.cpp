// Start-up of the program. Until the main window exists it initialises the
// image library, logs what it found and releases it again.
#include "MP_calc.h"

#include <QCoreApplication>
#include <QDir>
#include <QSysInfo>
#include <QThread>

#include <cstdio>

int main(int argc, char **argv)
{
    const double startTime = MP_UI_GetActualTime();
    QCoreApplication app(argc, argv);

    // The installation folder is the parent of the executable's folder.
    QDir install(QCoreApplication::applicationDirPath());
    install.cdUp();
    const QByteArray textures = QDir::toNativeSeparators(install.filePath("textures")).toLocal8Bit();

    std::printf("Betriebssystem: %s\n", qPrintable(QSysInfo::prettyProductName()));
    MP_UI_Init(textures.constData(), QThread::idealThreadCount());
    std::printf("Threads: %d\n", MP_UI_GetIdealThreadCount());
    std::printf("Textures: %s\n", textures.constData());
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0);
    std::printf("Startup-Time: %11.4f ms\n", MP_UI_CalcTimeDifference(startTime));
    std::fflush(stdout);
    MP_UI_Release();
    return 0;
}
