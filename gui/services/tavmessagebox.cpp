#include "tavmessagebox.h"

#include "tavuserwait.h"

#include <QPushButton>

namespace {
TavMessageBox::AnswerHook &Hook()
{
    static TavMessageBox::AnswerHook hook;
    return hook;
}
} // namespace

TavMessageBox::TavMessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                             const QString &yesText, const QString &noText)
    : QMessageBox(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setIcon(icon);
    setWindowTitle(title);
    setText(text);
    setStyleSheet("QPushButton{min-width:50px; min-height: 20px}");
    if (!yesText.isEmpty())
        m_pYesButton = addButton(yesText, QMessageBox::YesRole);
    // A box with one answer gets one button with its text, never a second,
    // empty one beside it.
    if (!noText.isEmpty() || m_pYesButton == nullptr)
        m_pNoButton = addButton(noText, QMessageBox::NoRole);
    QPushButton *const standard = m_pNoButton ? m_pNoButton : m_pYesButton;
    setDefaultButton(standard);
    setEscapeButton(standard);
}

bool TavMessageBox::YesClicked() const
{
    // Without a yes button nothing the user does can mean yes.
    return m_pYesButton != nullptr && AnsweredButton() == m_pYesButton;
}

QAbstractButton *TavMessageBox::AnsweredButton() const { return m_iHookAnswer >= 0 ? m_pHookButton : clickedButton(); }

void TavMessageBox::SetYesIsStandardButton()
{
    if (m_pYesButton)
        setDefaultButton(m_pYesButton);
}

int TavMessageBox::exec()
{
    // A box no hook answers and TavUserWait ends is closed as by Escape.
    const bool hooked = bool(Hook());
    if (hooked || TavUserWait::EndUnanswered(windowTitle(), text())) {
        const int answer = hooked ? Hook()(*this) : int(eAnswerRejected);
        m_iHookAnswer = answer == eAnswerYes || answer == eAnswerRejected ? answer : eAnswerNo;
        if (m_iHookAnswer == eAnswerYes)
            m_pHookButton = m_pYesButton;
        else if (m_iHookAnswer == eAnswerNo)
            m_pHookButton = m_pNoButton;
        else // Escape and the close button press the escape button, if any
            m_pHookButton = escapeButton() ? escapeButton() : buttons().size() == 1 ? buttons().first() : nullptr;
        return m_iHookAnswer;
    }
    m_iHookAnswer = -1;
    m_pHookButton = nullptr;
    return QMessageBox::exec();
}

bool TavMessageBox::Ask(QWidget *parent, const QString &title, const QString &text, const QString &yesText,
                        const QString &noText, bool yesIsDefault)
{
    TavMessageBox box(parent, QMessageBox::Question, title, text, yesText, noText);
    if (yesIsDefault)
        box.SetYesIsStandardButton();
    box.exec();
    return box.YesClicked();
}

TavMessageBox::AnswerHook TavMessageBox::SetAnswerHook(AnswerHook hook)
{
    AnswerHook previous = Hook();
    Hook() = std::move(hook);
    return previous;
}
