// The tool window that lists the keyboard shortcuts in force, grouped by
// category, under a title and the version line; a button writes the same text
// as "shortcuts.html" into the application data folder and opens it in the
// desktop's browser.
#ifndef TAVSHORTCUTWINDOW_H
#define TAVSHORTCUTWINDOW_H

#include "services/tavinfodialog.h"

#include <QKeySequence>
#include <QString>

class CShortcutHelper;
class QPushButton;
class QTextBrowser;
class QUrl;

class TavShortcutWindow : public TavInfoDialog {
    Q_OBJECT
public:
    explicit TavShortcutWindow(QWidget *parent);
    ~TavShortcutWindow() override;

    // Rebuilds the HTML text from the table's record and shows it; a null
    // table empties the text and leaves the view as it was.
    void CreateText(CShortcutHelper *table);
    void AddShortcutEntryToText(QString category, QString name, QString description, CShortcutHelper *table);
    void CloseControlled() override;

    // How a written file is handed to the desktop; null restores the
    // desktop's default handler.
    using UrlOpener = bool (*)(const QUrl &);
    static void SetUrlOpener(UrlOpener opener);

public slots:
    void browserClicked();
    void confirmClicked();
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString DisplayText(const QKeySequence &sequence) const;

    QPushButton *m_pBrowserButton = nullptr;
    QPushButton *m_pCloseButton = nullptr;
    QTextBrowser *m_pTextBrowser = nullptr;
    QString m_sText;
    int m_iTextWidth = 0;
    int m_iTextHeight = 0;
};

#endif
