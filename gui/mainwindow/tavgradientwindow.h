// A picker of 56 gradient presets shown as small icon buttons; it records the
// index of the button clicked and closes.
#ifndef TAVGRADIENTWINDOW_H
#define TAVGRADIENTWINDOW_H

#include "services/tavinfodialog.h"

class QPushButton;

class TavGradientWindow : public TavInfoDialog {
    Q_OBJECT
public:
    explicit TavGradientWindow(QWidget *parent);

    void CloseControlled() override { reject(); }

    static constexpr int kCount = 56;
    int m_iSelectedGradient = -1;
    QPushButton *m_pGradientButtons[kCount] = {};
    QPushButton *m_pCloseButton = nullptr;

public slots:
    void gradientButtonClicked();
    void confirmClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent *event) override;
};

#endif
