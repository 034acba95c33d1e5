// The small pictures that tell in the filter stack list how an entry is laid
// over the picture: normal, blended, one of the three channel modes, each
// also in a "+selective" form, or no blend parameter at all. The program
// draws them itself; a theme that has an icon of the same name wins.
#ifndef TAVLAYERICONS_H
#define TAVLAYERICONS_H

#include <QIcon>
#include <QString>

class TavLayerIcons {
public:
    static constexpr unsigned kImpossible = 0xffff;

    // The theme name for a layer icon index; empty for an index without icon.
    static QString Name(unsigned index);
    // The icon for an index; a null icon for an index without icon.
    static QIcon Icon(unsigned index);
};

#endif
