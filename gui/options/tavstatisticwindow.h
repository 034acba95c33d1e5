// The statistic window: the program's local usage counters as an HTML page,
// built anew each time the window is shown.
#ifndef TAVSTATISTICWINDOW_H
#define TAVSTATISTICWINDOW_H

#include "services/tavinfodialog.h"

#include <QString>

class QPushButton;
class QTextBrowser;

class TavStatisticWindow : public TavInfoDialog {
    Q_OBJECT
public:
    explicit TavStatisticWindow(QWidget *parent);

    QTextBrowser *TextView() const { return m_pTextView; }
    // Fills the text view from the usage counters (empty without them).
    void UpdateText();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QTextBrowser *m_pTextView = nullptr;
    QPushButton *m_pCloseButton = nullptr;
};

#endif
