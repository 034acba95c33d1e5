#ifndef CSEPA_TEXTUREDATABASECONTROLS_H
#define CSEPA_TEXTUREDATABASECONTROLS_H

#include <QWidget>

namespace GUI {
class CPushButtonHideCapsule;
}
class CSePa_Selector;
class QPushButton;

// The texture database button under the texture selector's grid: a click
// reveals load, save and reset of the whole set of user textures beside
// it; leaving the controls or showing them again hides those three.
class CSePa_TextureDatabaseControls : public QWidget {
    Q_OBJECT
public:
    CSePa_TextureDatabaseControls(QWidget *parent, CSePa_Selector *selector);

    void Update();
    void ShowSetControls(bool show);
    bool AreSetControlsShown() const { return m_bSetControlsShown; }
    QPushButton *DatabaseButton() const { return m_pDatabaseButton; }
    QPushButton *LoadButton() const { return m_pLoadButton; }
    QPushButton *SaveButton() const { return m_pSaveButton; }
    QPushButton *ResetButton() const { return m_pResetButton; }

public slots:
    void OnShowSetControls();
    void OnHideSetControls();

protected:
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void CreateControls();

    CSePa_Selector *m_pSelector;
    bool m_bSetControlsShown = false;
    QPushButton *m_pDatabaseButton = nullptr;
    QPushButton *m_pLoadButton = nullptr;
    QPushButton *m_pSaveButton = nullptr;
    QPushButton *m_pResetButton = nullptr;
    GUI::CPushButtonHideCapsule *m_pLoadHolder = nullptr;
    GUI::CPushButtonHideCapsule *m_pSaveHolder = nullptr;
    GUI::CPushButtonHideCapsule *m_pResetHolder = nullptr;
};

#endif
