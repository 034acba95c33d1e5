// The inner panel frame of the tool windows, object name "LocalFrame", with a
// border in the style's border colour.
#ifndef GUI_LOCALSECTIONFRAME_H
#define GUI_LOCALSECTIONFRAME_H

#include <QFrame>

namespace GUI {

class CLocalSectionFrame : public QFrame {
    Q_OBJECT
public:
    explicit CLocalSectionFrame(QWidget *parent);

protected:
    // Follows a change of the program's style at the next showing.
    void showEvent(QShowEvent *event) override;
};

} // namespace GUI

#endif
