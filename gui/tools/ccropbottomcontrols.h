// The crop window's bottom bar: Reset, and the accept and cancel buttons
// ("Speichern" for the result picture, "Übernehmen" for the exposure series).
#ifndef CCROPBOTTOMCONTROLS_H
#define CCROPBOTTOMCONTROLS_H

#include "gui_globalsectionframe.h"

class CCropWindow;
class QHBoxLayout;
class QPushButton;

class CCropBottomControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    explicit CCropBottomControls(CCropWindow *window);

    void UpdateControls();

    QPushButton *ResetButton() const { return m_pResetButton; }
    QPushButton *AcceptButton() const { return m_pAcceptButton; }
    QPushButton *CancelButton() const { return m_pCancelButton; }

private:
    void CreateControls(QHBoxLayout *layout);
    void CreateControlsA(QHBoxLayout *layout);
    void CreateControlsB(QHBoxLayout *layout);
    void AddAcceptAndCancel(QHBoxLayout *layout, const QString &accept, const QString &acceptTip,
                            const QString &cancelTip, bool keepAccept);

    CCropWindow *m_pCropWindow;
    QPushButton *m_pResetButton;
    // Only the exposure-series window keeps its accept button.
    QPushButton *m_pAcceptButton;
    QPushButton *m_pCancelButton;
};

#endif
