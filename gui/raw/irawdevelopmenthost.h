// What the RAW development window needs of the window that holds it: the
// operator dock it exchanges the de-ghosting settings with, and the painting
// controls that follow its panorama check. The main window implements it and
// hands itself over when it builds the window; a window built without a host
// (a test's own) exchanges only with an installed dock and styles nothing.
#ifndef IRAWDEVELOPMENTHOST_H
#define IRAWDEVELOPMENTHOST_H

class IDeGhostDock;

class IRawDevelopmentHost {
public:
    virtual ~IRawDevelopmentHost() = default;
    // The operator dock as it is now; null before it is built.
    virtual IDeGhostDock *RawDevelopmentDeGhostDock() = 0;
    // The panorama mode of the de-ghosting changed (the check's state), and
    // the painter's panorama mode was taken from the check.
    virtual void RawDevelopmentPanoramaChanged(bool panorama) = 0;
    virtual void RawDevelopmentPanoramaModeTaken() = 0;
};

#endif
