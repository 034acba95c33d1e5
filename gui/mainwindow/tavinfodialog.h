// Stand-in for the base of the tool windows until the main-window shell
// exists: a dialog with a title bar and a close button, window-modal, whose
// horizontal main layout receives the derived window's content layout.
#ifndef TAVINFODIALOG_H
#define TAVINFODIALOG_H

#include <QDialog>

class QHBoxLayout;

class TavInfoDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TavInfoDialog(QWidget* parent);
    ~TavInfoDialog() override;

public slots:
    void showInfo(bool show);
    void done(int result) override;
    void infoButtonClicked();

protected:
    void showEvent(QShowEvent* event) override;

    QHBoxLayout* m_pMainLayout = nullptr;
};

#endif
