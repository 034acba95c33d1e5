// The pictures of the crop window's bar buttons: the theme's icon of the
// name when it has one, otherwise a small line drawing of the program's own.
#ifndef CCROPICONS_H
#define CCROPICONS_H

#include <QIcon>
#include <QString>

class CCropIcons {
public:
    static QIcon Icon(const QString &name);
};

#endif
