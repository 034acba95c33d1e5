// The info dock: a read-only HTML browser showing the help text of the
// highlighted dock or tool window; a second instance shows the start page.
#ifndef TAVINFODOCKWIDGET_H
#define TAVINFODOCKWIDGET_H

#include "tavclosabledockwidget.h"

class QTextBrowser;
class QUrl;

class TavInfoDockWidget : public TavClosableDockWidget {
    Q_OBJECT
public:
    TavInfoDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags = Qt::WindowFlags());

    void UpdateText(const QString &text);
    QString Text() const { return m_sText; }
    void SetIsTitleScreen(bool titleScreen) { m_bTitleScreen = titleScreen; }
    void EnableFixedSize(bool fixed);
    QTextBrowser *Browser() const { return m_pBrowser; }
    QSize sizeHint() const override { return QSize(1, 1); }

signals:
    // A link of the text was clicked; the main window opens it, so an address
    // written without a scheme reaches the browser like the menu's entries.
    void linkClicked(const QUrl &url);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void ApplySizeRules();
    void CentreAndHideScrollBars();

    QTextBrowser *m_pBrowser = nullptr;
    QString m_sText;
    // The browser's palette when the text was set: its colours (the links')
    // are taken then, so a changed style sets the text anew.
    qint64 m_iTextPaletteKey = 0;
    bool m_bFixedSize = false;
    bool m_bTitleScreen = false;
};

extern TavInfoDockWidget *g_pInfoDockWidget;

#endif
