// The main window's own keys at the top of a project file, as a plain
// record: the format version, whether the document was shown with the
// post-processing dock, the buffers' save mode and whether the project is an
// undo point.
#ifndef SPROJECTHEADER_H
#define SPROJECTHEADER_H

class QSettings;

struct SProjectHeader {
    static constexpr int kVersion = 100;       // what this program writes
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
