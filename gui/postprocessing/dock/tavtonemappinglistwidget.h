// The catalogue list of the tone-mapping operators. Its context menu offers
// "hinzufügen" on a row and reports it with contextItemAdd().
#ifndef TAVTONEMAPPINGLISTWIDGET_H
#define TAVTONEMAPPINGLISTWIDGET_H

#include <QListWidget>

class QAction;

class TavTonemappingListWidget : public QListWidget {
    Q_OBJECT
public:
    explicit TavTonemappingListWidget(QWidget *parent);

    QAction *m_pAddAct = nullptr;
    QListWidgetItem *m_pContextItem = nullptr;

signals:
    void contextItemAdd(QListWidgetItem *item);

public slots:
    virtual void contextClick();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
};

#endif
