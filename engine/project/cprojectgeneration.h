#pragma once
// A project is one generation. Every participant's files (the document's
// buffers, painted masks, preset files, the copies of undo points) lie in
// the generation folder "ExposureSeries.<n>" of the data folder that the
// project file names. A save of the window writes a complete new generation
// beside the one the stored project file names; the one write of the project
// file that names the new generation commits all of it, and only then does
// the old generation go. A save killed at any step leaves the old project
// whole or the new one whole.
//
// Projects of an earlier layout keep the participants' files in the data
// folder itself (only the document's buffers in the generation); the key
// kHoldsAllKey tells the layouts apart, so such projects still load.
#include <QSettings>
#include <QString>

class CProjectGeneration {
public:
    static const QString kGenerationKey; // "ExposureSeries/Generation"
    static const QString kHoldsAllKey;   // "ExposureSeries/GenerationHoldsAll"

    // Starts a save into the data folder whose stored project file names
    // `committed` (0: none): when this process holds the project's lock
    // (CProjectLock) every other generation folder goes (links as links),
    // without it none does; a new empty one is made under the first free
    // number after `committed`, and `settings` names it. IsValid() is false
    // when the folder cannot be made; nothing is started then.
    CProjectGeneration(QSettings &settings, const QString &dataFolder, quint32 committed);
    ~CProjectGeneration();
    CProjectGeneration(const CProjectGeneration &) = delete;
    CProjectGeneration &operator=(const CProjectGeneration &) = delete;

    bool IsValid() const { return m_uiGeneration != 0; }
    quint32 Generation() const { return m_uiGeneration; }
    const QString &Folder() const { return m_sFolder; }

    // Where a participant writes its files during a save into `dataFolder`:
    // the new generation while one is being written, else the data folder.
    static QString SaveFolder(const QString &dataFolder);
    // The new generation of the save into `dataFolder` in progress; 0 when
    // none is (a participant saving on its own).
    static quint32 SavingGeneration(const QString &dataFolder);
    // Where the participants' files of a stored project lie.
    static QString LoadFolder(const QSettings &settings, const QString &dataFolder);

    static QString FolderOf(const QString &dataFolder, quint32 generation);
    // The generation a project file names; false without a valid one.
    static bool Named(const QSettings &settings, quint32 *generation);
    // Removes every generation folder of the data folder but `keep` (0:
    // none kept). A link in the place of a generation goes as a link.
    static void RemoveOthers(const QString &dataFolder, quint32 keep);

private:
    QString m_sDataFolder;
    QString m_sFolder;
    quint32 m_uiGeneration = 0;
};
