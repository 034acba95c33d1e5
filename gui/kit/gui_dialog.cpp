/*
 * Runs a modal dialog through exec and tells a close by the program from one by the user.
 */
#include "gui_dialog.h"
#include "gui_kitprivate.h"

namespace GUI {

CDialog::CDialog(QWidget *parent) : QDialog(parent), m_bControlledClose(false) {}

CDialog::~CDialog() = default;

CDialog::EResult CDialog::Show()
{
    m_bControlledClose = false;
    const int r = exec();
    EResult result;
    if (m_bControlledClose)
        result = eCONTROLLED_CLOSED;
    else if (r == QDialog::Accepted)
        result = eACCEPTED;
    else if (r == QDialog::Rejected)
        result = eREJECTED;
    else
        result = eCONTROLLED_CLOSED;
    // Indexed by the result, so the order must follow the values of EResult.
    static const char *names[] = {"eACCEPTED", "eREJECTED", "eCONTROLLED_CLOSED"};
    Kit::Log(QString("GUI::CDialog::Show() -> Return value: %1").arg(names[result]));
    return result;
}

void CDialog::CloseControlled()
{
    if (!isVisible())
        return;
    // Must be set before reject(), which ends exec() with Rejected; Show then reads the flag first
    // and returns eCONTROLLED_CLOSED.
    m_bControlledClose = true;
    reject();
    Kit::Log("GUI::CDialog::CloseControlled() -> Window closed.");
}

} // namespace GUI
