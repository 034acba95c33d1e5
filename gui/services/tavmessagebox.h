// The program's one message box: an icon, a title, a text, an optional yes
// button and a no button that is the default. A test (or a headless run)
// installs an answer hook, which then answers every box without a modal loop:
// yes, no, or the box closed by Escape or its close button, which presses the
// box's escape button as a real box does.
#ifndef TAVMESSAGEBOX_H
#define TAVMESSAGEBOX_H

#include <QMessageBox>

#include <functional>

class QAbstractButton;
class QPushButton;

class TavMessageBox : public QMessageBox {
    Q_OBJECT
public:
    TavMessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                  const QString &yesText, const QString &noText);

    bool YesClicked() const;
    // The button that ended the box, by the user or by the hook's answer
    // (null when nothing was pressed).
    QAbstractButton *AnsweredButton() const;
    void SetYesIsStandardButton();
    QPushButton *YesButton() const { return m_pYesButton; }
    QPushButton *NoButton() const { return m_pNoButton; }

    // Runs the box modally, or asks the installed hook (true: yes pressed).
    // Without a hook TavUserWait may end it as Escape would.
    int exec() override;

    // A question box run at once: true when yes was chosen. yesIsDefault makes
    // yes the button that Enter presses.
    static bool Ask(QWidget *parent, const QString &title, const QString &text, const QString &yesText,
                    const QString &noText, bool yesIsDefault = false);

    // What a hook answers; true and false stand for yes and no.
    enum EAnswer { eAnswerNo = 0, eAnswerYes = 1, eAnswerRejected = 2 };
    using AnswerHook = std::function<int(const TavMessageBox &)>;
    // Installs the hook (an empty function removes it); returns the previous one.
    static AnswerHook SetAnswerHook(AnswerHook hook);

private:
    QPushButton *m_pYesButton = nullptr;
    QPushButton *m_pNoButton = nullptr;
    int m_iHookAnswer = -1; // -1 not answered by a hook, else an EAnswer
    QAbstractButton *m_pHookButton = nullptr;
};

#endif
