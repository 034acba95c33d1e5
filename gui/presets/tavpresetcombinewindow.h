// The preset combine window: two presets of the presets dock, A and B, are
// added into a new user preset whose filter stack is A's filters followed by
// B's. A, B and the result are shown as tiles; a confirmation names the
// result and hands its file to the dock.
#ifndef TAVPRESETCOMBINEWINDOW_H
#define TAVPRESETCOMBINEWINDOW_H

#include "services/tavinfodialog.h"

#include <QString>

class QPushButton;
class QShowEvent;
class QTabWidget;
class TavPresetGroupBox;
class TavPresetsDockWidget;

namespace GUI {
class CComboBox;
}

class TavPresetCombineWindow : public TavInfoDialog {
    Q_OBJECT
public:
    TavPresetCombineWindow(QWidget *parent, TavPresetsDockWidget *dock);

    void CloseControlled() override;
    // Prepares a new combination; showEvent runs it each time the window opens.
    void Prepare();
    // The temporary files of A and B in the application data folder.
    static QString TempPathA();
    static QString TempPathB();

    TavPresetsDockWidget *m_pPresetsDock = nullptr;
    QPushButton *m_pConfirmButton = nullptr;
    QPushButton *m_pCancelButton = nullptr;
    QTabWidget *m_pTabWidget = nullptr;
    GUI::CComboBox *m_pComboBoxA = nullptr;
    GUI::CComboBox *m_pComboBoxB = nullptr;
    TavPresetGroupBox *m_pPresetA = nullptr;
    TavPresetGroupBox *m_pPresetB = nullptr;
    TavPresetGroupBox *m_pPresetResult = nullptr;
    QString m_sResultPath;
    bool m_bConfirmed = false;

public slots:
    void presetSelected(int index);
    void tabChanged(int index);
    void confirmClicked();
    void cancelClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void RemoveOwnFiles(bool keepResult);

    QString m_sRememberedInfoText;
    // Only files this window wrote are ever deleted by it.
    bool m_bWroteA = false;
    bool m_bWroteB = false;
    bool m_bWroteResult = false;
};

#endif
