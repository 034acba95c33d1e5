// The list of the filter stack in the post-processing dock: one row per entry
// of the current stack, with a check box for the entry's active flag. Its
// context menu switches the row under the mouse, switches groups of rows
// through the dock's stack buttons and resets an entry to its defaults.
#ifndef _QLISTWIDGET_H
#define _QLISTWIDGET_H

#include <QListWidget>

class QAction;
class QMenu;

class _QListWidget : public QListWidget {
    Q_OBJECT
public:
    explicit _QListWidget(QWidget *parent);

    QAction *m_pActivateAct = nullptr;
    QAction *m_pDeactivateAct = nullptr;
    QAction *m_pFilterAllActivateAct = nullptr;
    QAction *m_pFilterAllToggleAct = nullptr;
    QAction *m_pFilterAllSingleAct = nullptr;
    QAction *m_pFilterAllDeactivateAct = nullptr;
    QAction *m_pResetAct = nullptr;
    // The row under the mouse when the menu was opened; null over empty space.
    QListWidgetItem *m_pContextItem = nullptr;

    // Fills a menu as the context menu shows it for `row` (null: empty space)
    // and makes `row` the row the actions work on.
    void FillContextMenu(QMenu *menu, QListWidgetItem *row);

signals:
    void contextFilterAllActivate();
    void contextFilterAllToggle();
    void contextFilterAllSingle();
    void contextFilterAllDeactivate();
    void itemContextResetClicked(QListWidgetItem *item);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private slots:
    void contextClick();
};

#endif
