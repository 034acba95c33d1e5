// A set of checkable kit buttons of which at most one is checked; the chosen
// one is reported by its id.
#ifndef GUI_BUTTONGROUP_H
#define GUI_BUTTONGROUP_H

#include <QObject>
#include <QVector>

namespace GUI {

class CPushButton;

class CButtonGroup : public QObject {
    Q_OBJECT
public:
    struct SButtonDesc {
        CPushButton *pButton;
        int iId;
    };

    CButtonGroup(bool switchOff, QObject *parent);
    ~CButtonGroup() override;

    void AddButton(CPushButton *button, int id);
    void SetEnabledButtonById(int id, bool silent);
    void SetEnabled(bool enabled);
    void UpdateButtonStatesById(int id);
    void UpdateButtonStatesByIdx(int index);
    int FindButtonById(int id) const;
    int FindButtonByPtr(CPushButton *button) const;
    bool IsIndexValid(int index) const;

signals:
    void SigButtonPressed(int iButtonId);

public slots:
    void OnButtonClicked();

private:
    bool m_bSwitchOff;
    QVector<SButtonDesc> m_vButtons;
};

} // namespace GUI

#endif
