// The welcome window with the start page and the choice "Fenster immer
// anzeigen": while it is ticked the main window shows the window once per
// run; the choice is kept in welcome.ini of the application data folder, and
// Reset() ticks it again (the window layout's reset does).
#ifndef TAVWELCOMEWINDOW_H
#define TAVWELCOMEWINDOW_H

#include "services/tavinfodialog.h"

#include <QString>

class QCheckBox;
class QTextBrowser;

class TavWelcomeWindow : public TavInfoDialog {
    Q_OBJECT
public:
    // appDataPath: the application data folder (ending in a slash) that holds
    // welcome.ini.
    TavWelcomeWindow(const QString &text, const QString &appDataPath, QWidget *parent);
    // Replaces the shown start text.
    void SetText(const QString &text);
    // True while "Fenster immer anzeigen" is ticked.
    bool ShowsAtStart() const;
    // Ticks "Fenster immer anzeigen" again and stores it.
    void Reset();
    QString SettingsPath() const;
    QString m_sText;
    QString m_sAppDataPath;

private:
    void StoreChoice();

    QTextBrowser *m_pBrowser = nullptr;
    QCheckBox *m_pShowAgainCheckBox = nullptr;
};

#endif
