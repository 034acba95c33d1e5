// Stand-in until this window is built: the final class name, the
// constructor the main window calls and the signals it connects.
#ifndef TAVPOSTPROCESSINGDOCKWIDGET_H
#define TAVPOSTPROCESSINGDOCKWIDGET_H

#include "tavdockwidget.h"

#include <QString>

class TavPostProcessingDockWidget : public TavDockWidget
{
    Q_OBJECT
public:
    TavPostProcessingDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    void SetInitialUserPath(const QString& path) { m_sInitialUserPath = path; }
    void CollapsiblesFromSettings() {}
    void CollapsiblesToSettings() { ++m_iCollapsiblesSaved; }
    QString m_sInitialUserPath;
    int m_iCollapsiblesSaved = 0;

signals:
    void updateCurrentPostProcessing();
public slots:
    void GetInfoText(QString& text) override { text.clear(); }
};

#endif
