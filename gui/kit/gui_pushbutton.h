// The kit's standard push button: a modified marking, a tooltip switch and,
// when disabled, the wheel passed on to the enclosing panel if asked.
#ifndef GUI_PUSHBUTTON_H
#define GUI_PUSHBUTTON_H

#include <QColor>
#include <QPushButton>
#include <QString>

namespace GUI {

class CPushButton : public QPushButton {
    Q_OBJECT
public:
    CPushButton(QWidget *parent, bool wheelThrough);
    CPushButton(const QString &text, QWidget *parent, bool wheelThrough);

    void SetTooltipEnabled(bool enabled);
    void SetModifiedColor(const QColor &colour);
    void SetModified(bool modified);
    void SetChecked(bool checked, bool silent);

protected:
    bool event(QEvent *event) override;

private:
    void Construct(bool wheelThrough);

    bool m_bWheelThrough;
    bool m_bTooltipEnabled;
    QColor m_ModifiedColor;
};

} // namespace GUI

#endif
