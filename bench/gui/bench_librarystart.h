#pragma once
// The image library started as the program starts it (its settings, tables
// and textures from the installation folder), before the first window: the
// road's benches then run the kernels the program runs. The thread count is
// the one the road's slider figures are given for, 8; BENCH_THREADS chooses
// another (0: every core).
#include "MP_calc.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <cstdlib>

// BENCH_THREADS when given (0: every core), else the fallback.
inline int BenchThreads(int fallback)
{
    if (const char *t = std::getenv("BENCH_THREADS"))
        return std::atoi(t) > 0 ? std::atoi(t) : QThread::idealThreadCount();
    return fallback;
}

// For a stretch of a bench, the library's thread count the program itself
// runs with (every core, as its start-up sets it) unless BENCH_THREADS
// chooses one; the previous count comes back at the end.
class CProgramThreadCount {
public:
    CProgramThreadCount() : m_previous(MP_UI_GetIdealThreadCount())
    {
        MP_UI_SetIdealThreadCount(BenchThreads(QThread::idealThreadCount()));
    }
    ~CProgramThreadCount() { MP_UI_SetIdealThreadCount(m_previous); }
    CProgramThreadCount(const CProgramThreadCount &) = delete;
    CProgramThreadCount &operator=(const CProgramThreadCount &) = delete;

private:
    int m_previous;
};

inline void StartLibraryAsTheProgram()
{
    const int threads = BenchThreads(8);
    const QByteArray textures = QFile::encodeName(QCoreApplication::applicationDirPath() + "/../textures/");
    MP_UI_Init(textures.constData(), threads);
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
}
