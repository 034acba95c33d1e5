// Base of the program's tool windows: a fixed-size, window-modal dialog whose
// horizontal main layout takes the derived window's content on the left and,
// for the windows that build it, a help area on the right that shows the info
// dock's text and follows the main window's "Informationsfenster" action.
#ifndef TAVINFODIALOG_H
#define TAVINFODIALOG_H

#include <QDialog>

class IMainWindowAccess;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;
class _QTextBrowser;

class TavInfoDialog : public QDialog {
    Q_OBJECT
public:
    explicit TavInfoDialog(QWidget *parent);
    ~TavInfoDialog() override;

    void CreateInfoArea();
    void Resize(bool centre);
    // Closes the window as its own exit would.
    virtual void CloseControlled() { done(QDialog::Rejected); }

    QPushButton *InfoButton() const { return m_pInfoButton; }
    _QTextBrowser *InfoBrowser() const { return m_pInfoBrowser; }

signals:
    void showInfo(bool bShow);

public slots:
    void done(int r) override;
    void infoButtonClicked();

protected:
    void showEvent(QShowEvent *event) override;
    // The main window's services when the window was made with the main
    // window as its parent; null for a window of its own.
    IMainWindowAccess *MainWindow() const { return m_pMainWindow; }

    QHBoxLayout *m_pMainLayout = nullptr;
    QVBoxLayout *m_pInfoLayout = nullptr;
    QPushButton *m_pInfoButton = nullptr;
    _QTextBrowser *m_pInfoBrowser = nullptr;

private:
    IMainWindowAccess *m_pMainWindow = nullptr;
};

#endif
