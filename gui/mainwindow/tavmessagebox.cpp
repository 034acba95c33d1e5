/*
 * Builds the box with its one or two buttons and keeps pointers to them, by which the other
 * methods tell or set the chosen one.
 */
#include "tavmessagebox.h"

#include <QPushButton>

TavMessageBox::TavMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                             const QString& text, const QString& yesText, const QString& noText)
    : QMessageBox(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setIcon(icon);
    setWindowTitle(title);
    setText(text);
    setStyleSheet("QPushButton{min-width:50px; min-height: 20px}");
    // An empty yesText gives a box with the no button alone; m_pYesButton then stays null.
    if (!yesText.isEmpty())
        m_pYesButton = addButton(yesText, QMessageBox::YesRole);
    m_pNoButton = addButton(noText, QMessageBox::NoRole);
    setDefaultButton(m_pNoButton);
}

bool TavMessageBox::YesClicked() const
{
    // Without a yes button nothing the user does can mean yes.
    return m_pYesButton != nullptr && clickedButton() == m_pYesButton;
}

void TavMessageBox::SetYesIsStandardButton()
{
    if (m_pYesButton)
        setDefaultButton(m_pYesButton);
}
