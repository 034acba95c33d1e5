// Mixin for the kit's value controls (slider, integer box, check box) that
// know a neutral value: away from it, and with the marking enabled, the
// control adds its "modified" style in the modified colour to its base style
// sheet; the change signal fires only when the value really changed.
#ifndef GUI_NEUTRALVALUEBASE_H
#define GUI_NEUTRALVALUEBASE_H

#include <QColor>
#include <QString>

namespace GUI {

template <class TWidget, class TValue>
class CNeutralValueBase : public TWidget {
public:
    using TWidget::TWidget;

    virtual TValue GetValue() const = 0;
    // The style added while the value is away from the neutral one.
    virtual QString GetModifiedStyle() const = 0;

    void SetNeutralValueEnabled(bool enabled) { m_bNeutralValueEnabled = enabled; }
    void SetModifiedColor(const QColor &colour) { m_ModifiedColor = colour; }
    bool HasNeutralValue() const { return m_bNeutralValueEnabled && GetValue() == m_NeutralValue; }

protected:
    // Emits the control's change signal.
    virtual void NotifyValueChanged() = 0;

    // A value other than the last one reported becomes the last one and,
    // unless silent, is announced.
    void EmitSigValueChanged(bool silent)
    {
        const TValue v = GetValue();
        if (v == m_LastValue)
            return;
        m_LastValue = v;
        if (!silent)
            NotifyValueChanged();
    }

    // The base style sheet, and the modified style away from the neutral
    // value; set only when it differs from the sheet in use.
    void UpdateStyleSheet()
    {
        QString sheet = m_sBaseStyleSheet;
        if (m_bNeutralValueEnabled && GetValue() != m_NeutralValue)
            sheet += GetModifiedStyle();
        if (sheet != this->styleSheet())
            this->setStyleSheet(sheet);
    }

    bool m_bNeutralValueEnabled = false;
    TValue m_NeutralValue{};
    TValue m_LastValue{};
    QColor m_ModifiedColor{Qt::red};
    QString m_sBaseStyleSheet;
};

} // namespace GUI

#endif
