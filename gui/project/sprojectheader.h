// The main window's own keys at the top of a project file, as a plain
// record: the format version, whether the document was shown with the
// post-processing dock, the buffers' save mode and whether the project is an
// undo point.
#ifndef SPROJECTHEADER_H
#define SPROJECTHEADER_H

class QSettings;

struct SProjectHeader {
    // What this program writes. 101: every participant's files lie in the
    // generation folder the project file names; builds that read version
    // 100 look for them in the data folder itself and refuse anything above
    // 100, so they refuse such a project instead of opening it without its
    // masks, undo copies and preset files. Both layouts are read (the
    // generation's key tells them apart).
    static constexpr int kVersion = 101;
    static constexpr int kDefaultSaveMode = 3; // a file without the key

    int iVersion = kVersion;
    bool bPostProcessing = false;
    int iSaveMode = kDefaultSaveMode;
    bool bIsActualProjectUndo = false;

    // A file of a later version is refused.
    bool IsCompatible() const { return iVersion <= kVersion; }

    void Write(QSettings &settings) const;
    static SProjectHeader Read(const QSettings &settings);

    bool operator==(const SProjectHeader &o) const
    {
        return iVersion == o.iVersion && bPostProcessing == o.bPostProcessing && iSaveMode == o.iSaveMode &&
               bIsActualProjectUndo == o.bIsActualProjectUndo;
    }
    bool operator!=(const SProjectHeader &o) const { return !(*this == o); }
};

#endif
