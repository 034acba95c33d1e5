#include "kit_test_util.h"

#include "gui_dialog.h"

#include <QTimer>

using namespace kittest;

TEST(KitDialog, ShowReportsHowTheDialogClosed)
{
    GUI::CDialog dlg(nullptr);
    QTimer::singleShot(0, &dlg, &QDialog::accept);
    EXPECT_EQ(dlg.Show(), GUI::CDialog::eACCEPTED);
    QTimer::singleShot(0, &dlg, &QDialog::reject);
    EXPECT_EQ(dlg.Show(), GUI::CDialog::eREJECTED);
    QTimer::singleShot(0, [&dlg]() { dlg.done(7); });
    EXPECT_EQ(dlg.Show(), GUI::CDialog::eCONTROLLED_CLOSED);

    std::string out;
    QTimer::singleShot(0, [&dlg]() { dlg.CloseControlled(); });
    out = CaptureOut([&] { EXPECT_EQ(dlg.Show(), GUI::CDialog::eCONTROLLED_CLOSED); });
    EXPECT_NE(out.find("GUI::CDialog::CloseControlled() -> Window closed."), std::string::npos);
    EXPECT_NE(out.find("GUI::CDialog::Show() -> Return value: eCONTROLLED_CLOSED"), std::string::npos);

    // On a hidden dialog it does nothing: the next Show reports the user's choice.
    dlg.CloseControlled();
    QTimer::singleShot(0, &dlg, &QDialog::accept);
    EXPECT_EQ(dlg.Show(), GUI::CDialog::eACCEPTED);
}

namespace {
// A dialog whose own reject is counted, to see that CloseControlled calls it.
class CountingDialog : public GUI::CDialog {
public:
    CountingDialog() : GUI::CDialog(nullptr) {}
    void reject() override
    {
        ++rejects;
        GUI::CDialog::reject();
    }
    int rejects = 0;
};
} // namespace

TEST(KitDialog, CloseControlledRunsTheSubclassReject)
{
    CountingDialog dlg;
    QTimer::singleShot(0, [&dlg]() { dlg.CloseControlled(); });
    EXPECT_EQ(dlg.Show(), GUI::CDialog::eCONTROLLED_CLOSED);
    EXPECT_EQ(dlg.rejects, 1);
}
