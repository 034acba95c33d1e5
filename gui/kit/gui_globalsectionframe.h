// The outer panel frame of the tool windows; the program's style sheets give
// it its look through the object name "GlobalFrame".
#ifndef GUI_GLOBALSECTIONFRAME_H
#define GUI_GLOBALSECTIONFRAME_H

#include <QFrame>

namespace GUI {

class CGlobalSectionFrame : public QFrame {
    Q_OBJECT
public:
    explicit CGlobalSectionFrame(QWidget *parent);

protected:
    void showEvent(QShowEvent *event) override;
};

} // namespace GUI

#endif
