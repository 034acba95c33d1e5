#include "tavinputdialog.h"

#include "services/tavuserwait.h"

namespace {
TavInputDialog::AnswerHook &Hook()
{
    static TavInputDialog::AnswerHook hook;
    return hook;
}
} // namespace

TavInputDialog::TavInputDialog(QWidget *parent, const QString &title, const QString &label, const QString &text,
                               const QString &okText, const QString &cancelText)
    : QInputDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setInputMode(QInputDialog::TextInput);
    setWindowTitle(title);
    // The blanks widen the dialog.
    setLabelText(label + QString(50, QLatin1Char(' ')));
    setTextValue(text);
    setOkButtonText(okText);
    setCancelButtonText(cancelText);
}

int TavInputDialog::exec()
{
    // A prompt no hook answers and TavUserWait ends is cancelled.
    const bool hooked = bool(Hook());
    if (hooked || TavUserWait::EndUnanswered(windowTitle(), labelText().trimmed())) {
        const int result = hooked && Hook()(*this) ? QDialog::Accepted : QDialog::Rejected;
        setResult(result);
        return result;
    }
    return QInputDialog::exec();
}

TavInputDialog::AnswerHook TavInputDialog::SetAnswerHook(AnswerHook hook)
{
    AnswerHook previous = Hook();
    Hook() = std::move(hook);
    return previous;
}
