// A group box with a clickable header (an arrow and a bold title) that opens
// and closes its content. Owners that persist the open state read IsOpened()
// and restore it with Collapse() themselves.
#ifndef TAVCOLLAPSIBLE_H
#define TAVCOLLAPSIBLE_H

#include <QGroupBox>
#include <QMargins>
#include <QVarLengthArray>
#include <QWidget>

class QLabel;
class QLayout;
class QMouseEvent;
class QVBoxLayout;

class TavCollapsibleHeader : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

class TavCollapsible : public QGroupBox {
    Q_OBJECT
public:
    explicit TavCollapsible(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~TavCollapsible() override;

    // Adds the widget at the end of the section's layout and/or to the list
    // of widgets shown and hidden with the section.
    void AddWidget(QWidget *widget, bool addToLayout, bool addToHideList);
    void AddWidgetToHideList(QWidget *widget);
    // Appends the layout; with remember, its margins are zeroed while closed.
    void InsertLayout(QLayout *layout, bool remember);

    void Collapse(bool open);
    bool IsOpened() const;
    void SetModified(bool modified);
    bool IsModified() const { return m_bModified; }
    void SetHeader(const QString &text);
    void TransferTooltipToTitle();
    void EnableCollapse(bool enable);

signals:
    void collapse();

public slots:
    void collapseClicked();

private:
    void updateContentsMargins();
    void SetIcon();
    QString TitleSheet(bool collapsible) const;

    QVBoxLayout *m_pMainLayout = nullptr;
    TavCollapsibleHeader *m_pHeader = nullptr;
    QLabel *m_pTitleLabel = nullptr;
    QLabel *m_pArrowLabel = nullptr;
    bool m_bOpened = true;
    bool m_bModified = false;
    bool m_bCollapseEnabled = true;
    bool m_bRememberedOpened = true;
    QVarLengthArray<QWidget *, 256> m_HideList;
    QVarLengthArray<QLayout *, 256> m_RememberedLayouts;
    QVarLengthArray<QMargins, 256> m_RememberedMargins;
};

#endif
