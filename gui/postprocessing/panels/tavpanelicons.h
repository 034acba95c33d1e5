// The pictures of the sharpen and grain panels. A name the desktop theme
// knows comes from the theme; every other one is a small picture drawn here,
// so that no button of the panels is empty.
#ifndef TAVPANELICONS_H
#define TAVPANELICONS_H

#include <QIcon>
#include <QString>

class TavPanelIcons
{
public:
    static QIcon Icon(const QString& name);
    // Whether the name has a picture of its own here (not the theme's).
    static bool IsDrawn(const QString& name);
};

#endif
