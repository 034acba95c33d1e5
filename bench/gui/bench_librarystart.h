#pragma once
// The image library started as the program starts it (its settings, tables
// and textures from the installation folder), before the first window: the
// road's benches then run the kernels the program runs. The thread count is
// the one the road's figures are given for, 8; BENCH_THREADS chooses another
// (0: every core).
#include "MP_calc.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <cstdlib>

inline void StartLibraryAsTheProgram()
{
    int threads = 8;
    if (const char* t = std::getenv("BENCH_THREADS"))
        threads = std::atoi(t) > 0 ? std::atoi(t) : QThread::idealThreadCount();
    const QByteArray textures = QFile::encodeName(QCoreApplication::applicationDirPath() + "/../textures/");
    MP_UI_Init(textures.constData(), threads);
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
}
