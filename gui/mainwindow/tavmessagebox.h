// The program's one message box: an icon, a title, a text, an optional yes
// button and a no button that is the default. A test (or a headless run)
// installs an answer hook, which then answers every box without a modal loop.
#ifndef TAVMESSAGEBOX_H
#define TAVMESSAGEBOX_H

#include <QMessageBox>

#include <functional>

class QPushButton;

class TavMessageBox : public QMessageBox
{
    Q_OBJECT
public:
    TavMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                  const QString& yesText, const QString& noText);

    bool YesClicked() const;
    void SetYesIsStandardButton();
    QPushButton* YesButton() const { return m_pYesButton; }
    QPushButton* NoButton() const { return m_pNoButton; }

    // Runs the box modally, or asks the installed hook (true: yes pressed).
    int exec() override;

    // A question box run at once: true when yes was chosen. yesIsDefault makes
    // yes the button that Enter presses.
    static bool Ask(QWidget* parent, const QString& title, const QString& text, const QString& yesText,
                    const QString& noText, bool yesIsDefault = false);

    using AnswerHook = std::function<bool(const TavMessageBox&)>;
    // Installs the hook (an empty function removes it); returns the previous one.
    static AnswerHook SetAnswerHook(AnswerHook hook);

private:
    QPushButton* m_pYesButton = nullptr;
    QPushButton* m_pNoButton = nullptr;
    int m_iHookAnswer = -1; // -1 not answered by a hook, 0 no, 1 yes
};

#endif
