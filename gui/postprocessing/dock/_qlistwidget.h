// The list of the filter stack in the post-processing dock: one row per entry
// of the current stack. Its context menu and row handling come with the
// stack list; the dock already connects the signals declared here.
#ifndef _QLISTWIDGET_H
#define _QLISTWIDGET_H

#include <QListWidget>

class _QListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit _QListWidget(QWidget* parent);

signals:
    void itemContextResetClicked(QListWidgetItem* item);
    void contextFilterAllActivate();
    void contextFilterAllToggle();
    void contextFilterAllSingle();
    void contextFilterAllDeactivate();
};

#endif
