// The kit's spin boxes: wheel input only with the keyboard focus, and the
// integer box with reset and neutral values, a modified text colour, a silent
// setter and a change signal that fires only for real changes.
#ifndef GUI_SPINBOX_H
#define GUI_SPINBOX_H

#include <QColor>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QWheelEvent>

namespace GUI {

template <class T>
class CSpinBoxBase : public T
{
public:
    explicit CSpinBoxBase(QWidget* parent) : T(parent)
    {
        this->setContextMenuPolicy(Qt::NoContextMenu);
        this->setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
        this->setKeyboardTracking(false);
        this->setFocusPolicy(Qt::StrongFocus);
    }

protected:
    // Without the focus the wheel scrolls the enclosing panel instead.
    void wheelEvent(QWheelEvent* event) override
    {
        if (this->hasFocus())
            T::wheelEvent(event);
        else
            event->ignore();
    }
    void focusInEvent(QFocusEvent* event) override
    {
        this->setFocusPolicy(Qt::WheelFocus);
        T::focusInEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        this->setFocusPolicy(Qt::StrongFocus);
        T::focusOutEvent(event);
    }
};

class CSpinBox : public CSpinBoxBase<QSpinBox>
{
    Q_OBJECT
public:
    explicit CSpinBox(QWidget* parent) : CSpinBoxBase<QSpinBox>(parent) {}
};

class CDoubleSpinBox : public CSpinBoxBase<QDoubleSpinBox>
{
    Q_OBJECT
public:
    explicit CDoubleSpinBox(QWidget* parent) : CSpinBoxBase<QDoubleSpinBox>(parent) {}
};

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
