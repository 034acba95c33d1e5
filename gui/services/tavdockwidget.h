// Base of every dock of the main window: fixed width 312, content scrolling
// vertically; a highlighted dock publishes its help text in the info dock.
#ifndef TAVDOCKWIDGET_H
#define TAVDOCKWIDGET_H

#include <QDockWidget>
#include <QString>

class IMainWindowAccess;
class QIcon;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

class TavDockWidget : public QDockWidget {
    Q_OBJECT
public:
    // The width of every dock of the window, docked.
    static constexpr int kDockWidth = 312;
    TavDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags = Qt::WindowFlags());

    void SetHighlighted(bool highlighted);
    QWidget *ContentWidget() const { return m_pContentWidget; }
    QVBoxLayout *ContentLayout() const { return m_pContentLayout; }
    QScrollArea *ScrollArea() const { return m_pScrollArea; }

    // --- the export buttons of a run that a host's plug-in started ----------
    // Send the result back to Lightroom, Photoshop or Photoshop Elements, or
    // cancel the run. Only the button of the calling host shows, and the
    // cancel button only for a filter plug-in ("FILTER").
    void SetExportAreaByImportApplication(QString application, QString pluginType);
    void SetExportAreaStyleSheets();
    QPushButton *m_pExportLRButton = nullptr;
    QPushButton *m_pExportPSButton = nullptr;
    QPushButton *m_pExportPSEButton = nullptr;
    QPushButton *m_pExportCancelButton = nullptr;

public slots:
    // The dock's help text (HTML).
    virtual void GetInfoText(QString &text) = 0;
    void exportLRButtonClicked();
    void exportPSButtonClicked();
    void exportPSEButtonClicked();
    void exportCancelButtonClicked();

protected:
    // Builds the four export buttons, hidden, into `layout` (made but placed
    // nowhere when it is null), with their pictures from `icon`.
    void InitializeExportButtons(QVBoxLayout *layout, QIcon (*icon)(const QString &));

    // The main window's services when the dock was made with the window as
    // its parent; null for a dock of its own.
    IMainWindowAccess *MainWindow() const { return m_pMainWindow; }

    QString m_sTitle;
    QWidget *m_pContentWidget = nullptr;
    QScrollArea *m_pScrollArea = nullptr;
    QVBoxLayout *m_pContentLayout = nullptr;

private:
    IMainWindowAccess *m_pMainWindow = nullptr;
};

#endif
