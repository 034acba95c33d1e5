// The pictures of the position picker's and the geometry painter's buttons:
// the theme's icon of the program's name when it has one, else the theme's
// icon of the freedesktop name that fits, else a small line drawing of the
// program's own.
#ifndef CTOOLICONS_H
#define CTOOLICONS_H

#include <QIcon>
#include <QString>

class CToolIcons {
public:
    static QIcon Icon(const QString &name);
};

#endif
