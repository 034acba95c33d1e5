// The kit's integer box with reset and neutral values, a modified text
// colour, a silent setter and a change signal that fires only for real
// changes; wheel input only with the keyboard focus.
#ifndef GUI_SPINBOXEXT_H
#define GUI_SPINBOXEXT_H

#include <QColor>
#include <QSpinBox>
#include <QWheelEvent>

namespace GUI {

class CSpinBoxExt : public QSpinBox
{
    Q_OBJECT
public:
    CSpinBoxExt(QWidget* parent, int minimum, int maximum);

    void SetValue(int value, bool silent);
    int GetValue() const;
    void Reset(bool silent);
    void SetResetValue(int value);
    bool HasResetValue() const;
    void SetNeutralValue(int value);
    void SetNeutralValueEnabled(bool enabled);
    bool HasNeutralValue() const;
    void SetModifiedColor(const QColor& colour);
    void SetStyleSheet(const QString& sheet);
    QString GetModifiedStyle() const;

signals:
    void SigValueChanged();

private slots:
    void ValueChanged();

protected:
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void EmitSigValueChanged(bool silent);
    void UpdateStyleSheet();

    int m_iResetValue;
    int m_iNeutralValue;
    int m_iLastValue;
    bool m_bNeutralValueEnabled;
    QColor m_ModifiedColor;
    QString m_sBaseStyleSheet;
};

} // namespace GUI

#endif
