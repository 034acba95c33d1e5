// Stand-in until this window is built: the final class name, the
// constructor the main window calls and the signals it connects.
#ifndef TAVRAWDEVELOPMENTWINDOW_H
#define TAVRAWDEVELOPMENTWINDOW_H

#include "tavinfodialog.h"

#include <QString>

class TavRAWDevelopmentWindow : public TavInfoDialog
{
    Q_OBJECT
public:
    explicit TavRAWDevelopmentWindow(QWidget* parent);
    // The development settings back to their defaults (nothing to reset in
    // the stand-in).
    void ResetToDefaultValues() {}

    // Until the window is built it is not shown: running it ends at once,
    // unconfirmed.
    int exec() override
    {
        m_bConfirmed = false;
        return QDialog::Rejected;
    }

    // True when the window was left through its confirm button since it
    // was last shown.
    bool m_bConfirmed = false;

    // What other windows read of its controls, with the values of a window
    // whose groups are all off: "Fenster immer anzeigen", the group
    // "Ausrichtung" with at least one of its three correction boxes on,
    // "Optimierung der Belichtung" and "Geisterbildkorrektur".
    bool IsShowAgainChecked() const { return false; }
    bool IsAlignmentCorrectionOn() const { return false; }
    bool IsOptimizeChecked() const { return false; }
    bool IsDeGhostChecked() const { return false; }
};

#endif
