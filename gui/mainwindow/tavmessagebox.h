// The program's one message box: an icon, a title, a text, an optional yes
// button and a no button that is the default.
#ifndef TAVMESSAGEBOX_H
#define TAVMESSAGEBOX_H

#include <QMessageBox>

class QPushButton;

class TavMessageBox : public QMessageBox
{
public:
    TavMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                  const QString& text, const QString& yesText, const QString& noText);

    bool YesClicked() const;
    void SetYesIsStandardButton();

private:
    QPushButton* m_pYesButton = nullptr;
    QPushButton* m_pNoButton = nullptr;
};

#endif
