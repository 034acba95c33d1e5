// The options as the rest of the program reads them: the image writer on the
// batch thread, progress reporting from any thread, and the other windows on
// the GUI thread. The options window publishes a copy; readers get a whole
// copy under a lock, so they never see a half-written set and never touch a
// widget.
//
// Two kinds of fields: the applied ones (file formats, undo, progress) change
// when the window reads its file and when the user applies; the switches
// other windows follow (marked "follows the box") change with every tick of
// their box, applied or not, as those windows act on what the box shows.
#ifndef COPTIONSSNAPSHOT_H
#define COPTIONSSNAPSHOT_H

struct SOptionsSnapshot {
    bool bAutoSafeBox = true;           // follows the box "Sicherheitsabfragen immer anzeigen"
    int iProgressChoice = 3;            // 0 never .. 3 always
    bool bGammaView = false;            // follows the box: display gamma of exposure pixmaps
    int iUndoAmountIndex = 5;           // 1, 5, 10, 20, 50, unlimited
    double dUndoSafetyMemGB = 1.0;      // minimum free disk space
    bool bUndoSave = true;              // undo points stored in projects
    bool bBatchAutoAddExtension = true; // follows the box
    // File formats.
    float fJpgQuality = 0.9f; // slider position 0..1
    bool bJpgProgressive = false;
    bool bJpgOptimize = false;
    int iTifCompression = 3; // none, Packbits, Deflate, LZW
    int iPngCompression = 2; // none, fast, normal, maximal
    bool bPngInterlace = false;
    // True while the set comes from the options window that is open; false
    // without one (and after Reset()), where each reader gives its own answer
    // for "no options window" rather than a switch.
    bool bOptionsWindow = false;
    // More switches that follow their boxes.
    bool bAutoSaveImageCropWindow = true;
    bool bShowImportPreparation = true;
    bool bAutoUndoRAW = true;
    bool bAutoUndoStencil = true;
    bool bAutoUndoSelectivePaint = true;
    bool bResetGrainEngine = true;
    bool bAutoResetSharpenSettings = true;
    bool bBatchRecursive = false;
    bool bBatchAutoLoad = false;
};

class COptionsSnapshot {
public:
    // The last published set (the defaults above before the first).
    static SOptionsSnapshot Current();
    // Publishes a new set; called on the GUI thread.
    static void Publish(const SOptionsSnapshot &options);
    // Back to the defaults (the options window is gone).
    static void Reset();
    // Number of sets published so far.
    static unsigned long Generation();
};

#endif
