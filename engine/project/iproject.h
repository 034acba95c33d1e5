#pragma once
// The registry of project participants. Every object that keeps state in a
// project derives from IProject; its constructor takes a slot of a table of
// 8, and Save / Load call the participants in slot order.
//
// The last slot belongs to the document series, so the document is always
// saved with a project however many other participants exist. Ordinary
// participants share the first seven slots; an object that must not take
// part (a series of the batch window) is not registered at all. When the
// table is full the object is not registered: this is logged, and
// IsProjectRegistered() tells the owner.
#include <QSettings>
#include <QString>

class IProject {
public:
    static constexpr int kMaxParticipants = 8;
    static constexpr int kDocumentSlot = kMaxParticipants - 1;

    enum ERole {
        eParticipant, // first free slot of 0..6
        eDocument,    // the document series: slot 7
        eNoProject    // not registered (batch series)
    };

    IProject();
    explicit IProject(ERole role);
    virtual ~IProject();

    virtual void SaveProject(QSettings &settings, const QString &dataFolder) const = 0;
    virtual void LoadProject(QSettings &settings, const QString &dataFolder) = 0;

    static void Save(QSettings &settings, const QString &dataFolder);
    // `loaded`, when given, is a participant that has read its part of this
    // project already and is not called again.
    static void Load(QSettings &settings, const QString &dataFolder, const IProject *loaded = nullptr);

    // True while Load runs.
    static bool IsLoading() { return s_bLoading; }

    // True while this object holds a slot of the table.
    bool IsProjectRegistered() const;

    static IProject *s_ppPtr[kMaxParticipants];
    static bool s_bLoading;

protected:
    IProject(const IProject &) = delete;
    IProject &operator=(const IProject &) = delete;
    // An object made outside the table takes the document's slot now.
    void RegisterAsDocument() { Register(eDocument); }

private:
    void Register(ERole role);
};
