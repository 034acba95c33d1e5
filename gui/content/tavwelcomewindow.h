// The welcome window with the start page. Stand-in until the window is built:
// it shows the start text and closes; the main window shows it once per run.
#ifndef TAVWELCOMEWINDOW_H
#define TAVWELCOMEWINDOW_H

#include "services/tavinfodialog.h"

#include <QString>

class QTextBrowser;

class TavWelcomeWindow : public TavInfoDialog {
    Q_OBJECT
public:
    TavWelcomeWindow(const QString &text, const QString &appDataPath, QWidget *parent);
    // Replaces the shown start text.
    void SetText(const QString &text);
    QString m_sText;
    QString m_sAppDataPath;

private:
    QTextBrowser *m_pBrowser = nullptr;
};

#endif
