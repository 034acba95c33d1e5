// The options that code outside the GUI thread reads (the image writer on the
// batch thread, progress reporting from any thread). The options window
// takes a copy of its applied state on the GUI thread; readers get a whole
// copy under a lock, so they never see a half-written set and never touch a
// widget.
#ifndef COPTIONSSNAPSHOT_H
#define COPTIONSSNAPSHOT_H

struct SOptionsSnapshot {
    bool bAutoSafeBox = true;      // "Sicherheitsabfragen immer anzeigen"
    int iProgressChoice = 3;       // 0 never .. 3 always
    bool bGammaView = false;       // display gamma of exposure pixmaps
    int iUndoAmountIndex = 5;      // 1, 5, 10, 20, 50, unlimited
    double dUndoSafetyMemGB = 1.0; // minimum free disk space
    bool bUndoSave = true;         // undo points stored in projects
    bool bBatchAutoAddExtension = true;
    // File formats.
    float fJpgQuality = 0.9f; // slider position 0..1
    bool bJpgProgressive = false;
    bool bJpgOptimize = false;
    int iTifCompression = 3; // none, Packbits, Deflate, LZW
    int iPngCompression = 2; // none, fast, normal, maximal
    bool bPngInterlace = false;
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
