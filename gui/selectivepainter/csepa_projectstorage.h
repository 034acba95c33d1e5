#ifndef CSEPA_PROJECTSTORAGE_H
#define CSEPA_PROJECTSTORAGE_H

#include <QSize>
#include <QString>

#include <functional>

class CSePa_ImageContainer;
class CSePa_MaskContainer;
class CSePa_PaintParamSet;

// The selective painting data of a project: the folder "SelectivePainter"
// in the project's data folder, with "SelectivePainter.ini" and one buffer
// file per occupied mask or composite picture.
//
// A save writes a complete new folder beside the old one and swaps it in
// only when every file was written, so a failed save keeps the previous
// data; failures are reported to the user through the progress window. A
// save killed at any step leaves the old data or the new data whole, and
// the loader finds it.
// Data of a newer file version than this program reads is reported on
// load and kept as it is by every later save.
class CSePa_ProjectStorage {
public:
    CSePa_ProjectStorage(CSePa_MaskContainer &masks, CSePa_ImageContainer &images, CSePa_PaintParamSet &paint);

    // True when the data is on disk as it is in memory (or kept as found).
    bool Save(const QString &dataFolder) const;
    // `picture` is the project's picture: masks and composite pictures of a
    // larger stated size are refused (and said so) before anything is
    // allocated; an empty size refuses them all.
    void Load(const QString &dataFolder, const QSize &picture);
    // Forgets data of a newer version found by the last load.
    void Clear();

    // A newer version's folder found by the last load, kept by every save.
    const QString &KeptFolder() const { return m_sKeptFolder; }

    // The file-system steps of a save, in order (SwapIn takes either the
    // exchange or the two renames).
    enum EStep {
        eStepClearFresh = 1,
        eStepMakeFresh,
        eStepWriteFresh,
        eStepRecover,
        eStepExchange,
        eStepClearOld,
        eStepMoveOldAside,
        eStepMoveFreshIn,
        eStepRemoveOld
    };
    // Test seam: `hook` runs before each step (one that throws stops the
    // save there, as a kill would); exchange false takes the two renames
    // where the file system could exchange the names. Empty: none.
    using StepHook = std::function<void(int step)>;
    static void SetStepHookForTesting(StepHook hook, bool exchange = true);

    // Where the data last committed to `target` lies: `target`, or the old
    // folder a save killed in the middle of the swap left aside.
    static QString CommittedFolder(const QString &target);

private:
    static void Step(int step);
    static StepHook s_StepHook;
    static bool s_bExchange;

    bool WriteFolder(const QString &folder) const;
    bool SaveKept(const QString &target) const;
    static bool SwapIn(const QString &fresh, const QString &target);
    static void Report(int category, const QString &text, int type);

    CSePa_MaskContainer &m_Masks;
    CSePa_ImageContainer &m_Images;
    CSePa_PaintParamSet &m_Paint;
    // Where the kept data lies: a save copies it into the new generation,
    // and the old one goes once that is committed.
    mutable QString m_sKeptFolder;
    mutable QString m_sKeptBefore;
};

#endif
