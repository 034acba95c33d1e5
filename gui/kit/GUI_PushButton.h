// The kit's push buttons: the standard button with a modified marking and a
// tooltip switch, a button that reports right clicks with an id, and a button
// painted with an adjustable opacity.
#ifndef GUI_PUSHBUTTON_H
#define GUI_PUSHBUTTON_H

#include <QColor>
#include <QPoint>
#include <QPushButton>

#include "GUI_Kit.h"

namespace GUI {

class CPushButton : public QPushButton
{
    Q_OBJECT
public:
    CPushButton(QWidget* parent, bool wheelThrough);
    CPushButton(const QString& text, QWidget* parent, bool wheelThrough);

    void SetTooltipEnabled(bool enabled);
    void SetModifiedColor(const QColor& colour);
    void SetModified(bool modified);
    void SetChecked(bool checked, bool silent);

protected:
    bool event(QEvent* event) override;

private:
    void Construct(bool wheelThrough);

    bool m_bWheelThrough;
    bool m_bTooltipEnabled;
    QColor m_ModifiedColor;
};

class CContextMenuPushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CContextMenuPushButton(QWidget* parent);

    void SetContextMenuId(int id);
    void SetCheckedOnly(bool checkedOnly);

signals:
    void SigContextMenu(int id, QPoint globalPos);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    int m_iContextMenuId;
    bool m_bCheckedOnly;
};

class COpacityPushButton : public COpacityBase<QPushButton>
{
    Q_OBJECT
public:
    explicit COpacityPushButton(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace GUI

#endif
