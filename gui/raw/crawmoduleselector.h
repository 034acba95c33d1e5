// The RAW module's group selector: one button for all groups and one for
// each available group; it chooses what the control panel shows and marks
// the groups whose values differ from their reset values.
#ifndef CRAWMODULESELECTOR_H
#define CRAWMODULESELECTOR_H

#include "gui_globalsectionframe.h"

#include <QVector>

class CRawModuleGroupButton;
class QButtonGroup;

class CRawModuleSelector : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    explicit CRawModuleSelector(QWidget *parent);

    void Init();
    void EnableSelectors();
    void Update();

    QVector<CRawModuleGroupButton *> m_vpButtons;

signals:
    void SigGroupSelected(int iGroup);

private slots:
    void OnSelection(int iGroup);

private:
    QButtonGroup *m_pButtonGroup = nullptr;
};

#endif
