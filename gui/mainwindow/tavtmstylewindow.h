// A picker of five tone-mapping style presets shown as large picture buttons;
// it records the index of the button clicked and closes.
#ifndef TAVTMSTYLEWINDOW_H
#define TAVTMSTYLEWINDOW_H

#include "services/tavinfodialog.h"

class QLabel;
class QPushButton;

class TavTMStyleWindow : public TavInfoDialog {
    Q_OBJECT
public:
    explicit TavTMStyleWindow(QWidget *parent);

    void CloseControlled() override { reject(); }

    int m_iSelectedStyle = -1;
    QLabel *m_pQuestionLabel = nullptr;
    QLabel *m_pNameLabels[5] = {};
    QPushButton *m_pStyleButtons[5] = {};

public slots:
    void tmstyleButtonClicked();
    void confirmClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent *event) override;
};

#endif
