// Base of every dock of the main window: fixed width 312, content scrolling
// vertically; a highlighted dock publishes its help text in the info dock.
#ifndef TAVDOCKWIDGET_H
#define TAVDOCKWIDGET_H

#include <QDockWidget>
#include <QString>

class QScrollArea;
class QVBoxLayout;

class TavDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    TavDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());

    void SetHighlighted(bool highlighted);
    QWidget* ContentWidget() const { return m_pContentWidget; }
    QVBoxLayout* ContentLayout() const { return m_pContentLayout; }
    QVBoxLayout* ExtraLayout() const { return m_pExtraLayout; }
    QScrollArea* ScrollArea() const { return m_pScrollArea; }

public slots:
    // The dock's help text (HTML).
    virtual void GetInfoText(QString& text) = 0;

protected:
    QString m_sTitle;
    QWidget* m_pContentWidget = nullptr;
    QScrollArea* m_pScrollArea = nullptr;
    QVBoxLayout* m_pContentLayout = nullptr;
    QVBoxLayout* m_pExtraLayout = nullptr;
};

#endif
