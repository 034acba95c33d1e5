// The geometry painter's bottom bar: reset, add, invert, duplicate, delete
// and step through geometries, the three-way display choice of the
// preview, and the finish button.
#ifndef CGEPABOTTOMCONTROLS_H
#define CGEPABOTTOMCONTROLS_H

#include "gui_globalsectionframe.h"

// The painter, the shortcut helper, the layout and the buttons appear here just as pointers, so
// forward declarations are enough; code that calls into them needs their own headers.
class CGeometryPainter;
class CShortcutHelper;
class QHBoxLayout;
class QPushButton;
class QShortcut;
namespace GUI {
class CContextMenuPushButton;
}

class CGePaBottomControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    explicit CGePaBottomControls(CGeometryPainter *painter);

    void Update();
    void ResetsDialogControls();
    void CreateShortcuts(CShortcutHelper *helper);
    void EnableShortcuts(bool enable);

    int GetDisplayGeometries() const { return m_iDisplayGeometries; }
    float OverlayWeight() const { return m_fOverlayWeight; }

    // Values run from 0 (eRESET) to 9 (ePREVIOUS). The three display buttons have no value here
    // and are reached by index through DisplayButton.
    enum EButton { eRESET, eFINISH, eADD_POS, eADD_NEG, eINVERT, eDUPLICATE, eDELETE, eINVERT_ALL, eNEXT, ePREVIOUS };
    QPushButton *Button(EButton b) const;
    // An index outside 0 to 2 gives nullptr, and the array itself starts out null, so callers have
    // to test the result.
    GUI::CContextMenuPushButton *DisplayButton(int i) const
    {
        return (i >= 0 && i < 3) ? m_ppDisplayButtons[i] : nullptr;
    }

signals:
    // Neither signal carries data; a receiver reads the current state back through the getters
    // above.
    void SigUpdate();
    void SigUpdateGeometry();

private slots:
    void OnAddPos();
    void OnAddNeg();
    void OnSelectOther(int iMode);
    void OnInvertSelected();
    void OnDuplicateSelected();
    void OnDeleteSelected();
    void OnInvertAll();
    void OnDisplayGeometriesChanged(int iButtonId);

private:
    void CreateControls(QHBoxLayout *layout);

    // This pointer has no default value, unlike the members below, so the constructor has to set
    // it.
    CGeometryPainter *m_pPainter;
    bool m_bShortcutsCreated = false;
    float m_fOverlayWeight = 0.5f;
    int m_iDisplayGeometries = 0;
    QPushButton *m_pResetButton = nullptr;
    QPushButton *m_pFinishButton = nullptr;
    QPushButton *m_pAddPosButton = nullptr;
    QPushButton *m_pAddNegButton = nullptr;
    QPushButton *m_pInvertButton = nullptr;
    QPushButton *m_pDuplicateButton = nullptr;
    QPushButton *m_pDeleteButton = nullptr;
    QPushButton *m_pInvertAllButton = nullptr;
    GUI::CContextMenuPushButton *m_ppDisplayButtons[3] = {};
    QPushButton *m_pNextButton = nullptr;
    QPushButton *m_pPreviousButton = nullptr;
    // The shortcuts start out null and are not part of construction's arguments: CreateShortcuts
    // takes the helper later, so code using them must allow for null.
    QShortcut *m_pDeleteShortcut = nullptr;
    QShortcut *m_pPreviousShortcut = nullptr;
    QShortcut *m_pNextShortcut = nullptr;
    QShortcut *m_pDisplayShortcuts[3] = {};
};

#endif
