// What the HDR operator dock needs of the window that holds it: a new
// de-ghosting of the whole series when its de-ghosting settings change, and
// the central image preview, whose position an optimisation of the dynamics
// keeps and whose preview-mode button decides the dynamics caption. The main
// window implements it and hands itself over when it builds the dock; a dock
// built without a host (a test's own) starts no de-ghosting and sees no
// preview.
#ifndef IOPERATORDOCKHOST_H
#define IOPERATORDOCKHOST_H

class TavImagePreview;

class IOperatorDockHost {
public:
    virtual ~IOperatorDockHost() = default;
    // The de-ghosting settings changed: the series is de-ghosted anew and merged.
    virtual void OperatorDeGhostChanged() = 0;
    // The central preview as it is now; null before it is built.
    virtual TavImagePreview *OperatorDockPreview() = 0;
};

#endif
