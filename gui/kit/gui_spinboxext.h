// The kit's integer box with reset and neutral values, a modified text
// colour, a silent setter and a change signal that fires only for real
// changes; wheel input only with the keyboard focus.
#ifndef GUI_SPINBOXEXT_H
#define GUI_SPINBOXEXT_H

#include <QColor>
#include <QSpinBox>
#include <QWheelEvent>

#include "gui_neutralvaluebase.h"

namespace GUI {

class CSpinBoxExt : public CNeutralValueBase<QSpinBox, int>
{
    Q_OBJECT
public:
    CSpinBoxExt(QWidget* parent, int minimum, int maximum);

    void SetValue(int value, bool silent);
    int GetValue() const override;
    void Reset(bool silent);
    void SetResetValue(int value);
    bool HasResetValue() const;
    void SetNeutralValue(int value);
    void SetStyleSheet(const QString& sheet);
    QString GetModifiedStyle() const override;

signals:
    void SigValueChanged();

private slots:
    void ValueChanged();

protected:
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void NotifyValueChanged() override { emit SigValueChanged(); }

private:
    int m_iResetValue;
};

} // namespace GUI

#endif
