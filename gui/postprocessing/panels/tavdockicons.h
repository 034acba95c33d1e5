// The pictures of the magnifier, painter, structure and export controls of
// the post-processing dock: the desktop theme's where it has the name, else
// a small picture drawn here (or the panel pictures' own).
#ifndef TAVDOCKICONS_H
#define TAVDOCKICONS_H

#include <QIcon>
#include <QString>

class TavDockIcons
{
public:
    static QIcon Icon(const QString& name);
    // Whether the name has a picture drawn here.
    static bool IsDrawn(const QString& name);
};

#endif
