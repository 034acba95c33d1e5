// Scroll area with an optional border in the style's border colour.
#ifndef GUI_SCROLLAERA_H
#define GUI_SCROLLAERA_H

#include <QScrollArea>

namespace GUI {

class CScrollArea : public QScrollArea {
    Q_OBJECT
public:
    CScrollArea(QWidget *parent, bool bordered);
};

} // namespace GUI

#endif
