// A push button that reports right clicks with its id.
#ifndef GUI_CONTEXTMENUPUSHBUTTON_H
#define GUI_CONTEXTMENUPUSHBUTTON_H

#include <QPoint>
#include <QPushButton>

namespace GUI {

class CContextMenuPushButton : public QPushButton {
    Q_OBJECT
public:
    explicit CContextMenuPushButton(QWidget *parent);

    void SetContextMenuId(int id);
    void SetCheckedOnly(bool checkedOnly);

signals:
    void SigContextMenu(int id, QPoint globalPos);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    int m_iContextMenuId;
    bool m_bCheckedOnly;
};

} // namespace GUI

#endif
