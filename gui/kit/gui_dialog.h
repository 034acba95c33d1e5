// Modal tool-window base with a three-valued result.
#ifndef GUI_DIALOG_H
#define GUI_DIALOG_H

#include <QDialog>

namespace GUI {

class CDialog : public QDialog {
    Q_OBJECT
public:
    enum EResult { eACCEPTED = 0, eREJECTED = 1, eCONTROLLED_CLOSED = 2 };

    explicit CDialog(QWidget *parent);
    ~CDialog() override;

    EResult Show();
    void CloseControlled();

private:
    bool m_bControlledClose;
};

} // namespace GUI

#endif
