// Stand-in until this window is built: the final class name, the
// constructor the main window calls and the signals it connects.
#ifndef TAVWELCOMEWINDOW_H
#define TAVWELCOMEWINDOW_H

#include "tavinfodialog.h"

#include <QString>

class TavWelcomeWindow : public TavInfoDialog
{
    Q_OBJECT
public:
    TavWelcomeWindow(const QString& text, const QString& appDataPath, QWidget* parent);
    QString m_sText;
    QString m_sAppDataPath;

};

#endif
