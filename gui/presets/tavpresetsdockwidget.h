// Stand-in until this window is built: the final class name, the
// constructor the main window calls and the signals it connects.
#ifndef TAVPRESETSDOCKWIDGET_H
#define TAVPRESETSDOCKWIDGET_H

#include "tavdockwidget.h"

#include <QString>

class TavPresetsDockWidget : public TavDockWidget
{
    Q_OBJECT
public:
    TavPresetsDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    void StopAllPreviews() { ++m_iPreviewStops; }
    int m_iPreviewStops = 0;

signals:
    void combineClicked();
public slots:
    void GetInfoText(QString& text) override { text.clear(); }
};

#endif
