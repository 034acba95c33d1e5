// The read-only text browser of a tool window's help area: no context menu.
#ifndef _QTEXTBROWSER_H
#define _QTEXTBROWSER_H

#include <QTextBrowser>

class _QTextBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit _QTextBrowser(QWidget *parent = nullptr) : QTextBrowser(parent) {}

protected:
    void contextMenuEvent(QContextMenuEvent *) override {}
};

#endif
