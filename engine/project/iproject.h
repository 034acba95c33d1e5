#pragma once
// The registry of project participants. Every object that keeps state in a
// project derives from IProject; its constructor takes the first free slot
// of a table of 8, and Save / Load call the participants in slot order.
#include <QSettings>
#include <QString>

class IProject
{
public:
    static constexpr int kMaxParticipants = 8;

    IProject();
    virtual ~IProject();

    virtual void SaveProject(QSettings &settings, const QString &dataFolder) const = 0;
    virtual void LoadProject(QSettings &settings, const QString &dataFolder) = 0;

    static void Save(QSettings &settings, const QString &dataFolder);
    static void Load(QSettings &settings, const QString &dataFolder);

    // True while Load runs.
    static bool IsLoading() { return s_bLoading; }

    static IProject *s_ppPtr[kMaxParticipants];
    static bool s_bLoading;

protected:
    IProject(const IProject &) = delete;
    IProject &operator=(const IProject &) = delete;
};
