#pragma once
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <vector>

// Runs the event loop until the condition holds or the time is up.
inline bool WaitFor(const std::function<bool()> &done, int timeoutMs = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

inline QByteArray ReadFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

inline bool WriteFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(data) == data.size();
}

// An object that records the types of the events it receives.
class Recorder : public QObject {
public:
    bool event(QEvent *e) override
    {
        seen.push_back(e->type());
        return QObject::event(e);
    }
    bool saw(QEvent::Type t) const { return std::find(seen.begin(), seen.end(), t) != seen.end(); }
    std::vector<QEvent::Type> seen;
};
