// Panel frames of the tool windows; the program's style sheets give them
// their look through the object names "GlobalFrame" and "LocalFrame".
#ifndef GUI_SECTIONFRAME_H
#define GUI_SECTIONFRAME_H

#include <QFrame>

namespace GUI {

class CGlobalSectionFrame : public QFrame
{
    Q_OBJECT
public:
    explicit CGlobalSectionFrame(QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;
};

class CLocalSectionFrame : public QFrame
{
    Q_OBJECT
public:
    explicit CLocalSectionFrame(QWidget* parent);

protected:
    // Follows a change of the program's style at the next showing.
    void showEvent(QShowEvent* event) override;
};

} // namespace GUI

#endif
