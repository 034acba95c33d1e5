// The kit check box: a neutral value, and a state away from it is marked in
// colour.
#ifndef GUI_CHECKBOX_H
#define GUI_CHECKBOX_H

#include <QCheckBox>
#include <QColor>
#include <QString>

namespace GUI {

class CCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit CCheckBox(QWidget* parent);

    void SetNeutralValueEnabled(bool enabled);
    void SetNeutralValue(bool value);
    void SetModifiedColor(const QColor& colour);
    bool GetValue() const;
    bool HasNeutralValue() const;
    void SetValue(bool value, bool silent);
    void Update();
    QString GetModifiedStyle() const;
    void EmitSigValueChanged(bool silent);

signals:
    void SigValueChanged();

public slots:
    void Toggled(bool bState);

private:
    bool m_bNeutralValueEnabled;
    bool m_bNeutralValue;
    bool m_bLastValue;
    QColor m_ModifiedColor;
    QString m_sBaseStyleSheet;
};

} // namespace GUI

#endif
