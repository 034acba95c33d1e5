#pragma once
// Small helpers shared by the pipeline tests.
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QString>

#include <csignal>
#include <sys/resource.h>

namespace pipeline_test {

inline void WriteText(const QString &path, const QByteArray &text)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(text);
}

inline QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Translators can only be installed with an application object.
inline void EnsureApplication()
{
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "test_engine_pipeline";
        static char *argv[] = {name, nullptr};
        new QCoreApplication(argc, argv);
    }
}

// While alive, no file of this process may grow beyond `bytes`: a write past
// it fails with EFBIG (the signal is ignored), which makes a save fail the way
// a full disk does, also for root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_OldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_Old);
        rlimit lim = m_Old;
        lim.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lim);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_Old);
        std::signal(SIGXFSZ, m_OldHandler);
    }

private:
    rlimit m_Old{};
    void (*m_OldHandler)(int) = nullptr;
};

} // namespace pipeline_test
