// The button pictures of the sequence player and the panorama viewer: the
// icon theme's, or where it has none a simple picture drawn by the program.
#ifndef CVIEWICONS_H
#define CVIEWICONS_H

#include <QIcon>
#include <QString>

class CViewIcons {
public:
    static QIcon Icon(const QString &name);
};

#endif
