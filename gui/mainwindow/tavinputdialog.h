// The program's one single-line text prompt.
#ifndef TAVINPUTDIALOG_H
#define TAVINPUTDIALOG_H

#include <QInputDialog>

#include <functional>

class TavInputDialog : public QInputDialog {
    Q_OBJECT
public:
    TavInputDialog(QWidget *parent, const QString &title, const QString &label, const QString &text,
                   const QString &okText, const QString &cancelText);

    // Runs modally, or asks the installed hook, which may change the text
    // and returns true for OK. Without a hook TavUserWait may cancel it.
    int exec() override;

    using AnswerHook = std::function<bool(TavInputDialog &)>;
    static AnswerHook SetAnswerHook(AnswerHook hook);
};

#endif
