// The kit's integer box with reset and neutral values, a modified text
// colour, a silent setter and a change signal that fires only for real
// changes; wheel input only with the keyboard focus.
#ifndef GUI_SPINBOXEXT_H
#define GUI_SPINBOXEXT_H

#include <QColor>
#include <QSpinBox>

#include "gui_rangedvaluebase.h"

namespace GUI {

class CSpinBoxExt : public CRangedValueBase<QSpinBox> {
    Q_OBJECT
public:
    CSpinBoxExt(QWidget *parent, int minimum, int maximum);

    void Reset(bool silent);
    bool HasResetValue() const;
    void SetStyleSheet(const QString &sheet);
    QString GetModifiedStyle() const override;

signals:
    void SigValueChanged();

private slots:
    void ValueChanged();

protected:
    void showEvent(QShowEvent *event) override;
    void NotifyValueChanged() override { emit SigValueChanged(); }
};

} // namespace GUI

#endif
