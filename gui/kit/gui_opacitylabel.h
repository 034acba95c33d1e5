// A label painted with an adjustable opacity.
#ifndef GUI_OPACITYLABEL_H
#define GUI_OPACITYLABEL_H

#include <QLabel>
#include <QString>

#include "gui_opacitybase.h"

namespace GUI {

class COpacityLabel : public COpacityBase<QLabel> {
    Q_OBJECT
public:
    COpacityLabel(const QString &text, QWidget *parent);

    // Stored now, applied when the label is shown.
    void SetStyleSheet(const QString &sheet);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QString m_sStyleSheet;
};

} // namespace GUI

#endif
