// The pictures of the post-processing panels and of the dock's magnifier,
// painter, structure and export controls. A name the desktop theme knows
// comes from the theme; every other one is a small picture drawn here, so
// that no button is empty.
#ifndef TAVPANELICONS_H
#define TAVPANELICONS_H

#include <QIcon>
#include <QString>

class TavPanelIcons {
public:
    // The sharpen, grain and other panels' pictures.
    static QIcon Icon(const QString &name);
    // The dock controls' pictures: their own drawings first, then the panels'.
    static QIcon DockIcon(const QString &name);
    // Whether the name has a picture of its own here (not the theme's).
    static bool IsDrawn(const QString &name);
};

#endif
