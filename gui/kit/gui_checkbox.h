// The kit check box: a neutral value, and a state away from it is marked in
// colour.
#ifndef GUI_CHECKBOX_H
#define GUI_CHECKBOX_H

#include <QCheckBox>
#include <QColor>
#include <QString>

#include "gui_neutralvaluebase.h"

namespace GUI {

class CCheckBox : public CNeutralValueBase<QCheckBox, bool> {
    Q_OBJECT
public:
    explicit CCheckBox(QWidget *parent);

    void SetNeutralValue(bool value);
    bool GetValue() const override;
    void SetValue(bool value, bool silent);
    void Update();
    QString GetModifiedStyle() const override;
    using CNeutralValueBase<QCheckBox, bool>::EmitSigValueChanged;

signals:
    void SigValueChanged();

public slots:
    void Toggled(bool bState);

protected:
    void NotifyValueChanged() override { emit SigValueChanged(); }
};

} // namespace GUI

#endif
