// The program's about box: product, version and legal notice, the credits and
// the licences, each in its own framed box, and an OK button.
#ifndef TAVABOUTWINDOW_H
#define TAVABOUTWINDOW_H

#include "services/tavinfodialog.h"
#include "services/tavmodalrun.h"

#include <QString>

#include <functional>

class QPushButton;
class QTextBrowser;

class TavAboutWindow : public TavInfoDialog, public TavModalRun<TavAboutWindow> {
    Q_OBJECT
public:
    explicit TavAboutWindow(QWidget *parent);

    void CloseControlled() override { reject(); }
    // The first box's text: product, variant, version and the legal notice,
    // with the homepage address filled in.
    static QString VersionText(const QString &homepageUrl);

    QPushButton *m_pOkButton = nullptr;
    QTextBrowser *m_pBrowsers[3] = {};

public slots:
    void confirmClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent *event) override;
};

#endif
