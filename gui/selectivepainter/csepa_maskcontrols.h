#ifndef CSEPA_MASKCONTROLS_H
#define CSEPA_MASKCONTROLS_H

#include <QColor>
#include <QIcon>
#include <QVarLengthArray>

#include "csepa_controlbase.h"
#include "csepa_maskcontainer.h"
#include "csepa_maskdescription.h"
#include "csepa_scrollarea.h"
#include "helper/helper_buffers.h"

class CShortcutHelper;
class CSePa_TypeControlStack;
class QButtonGroup;
class QGroupBox;
class QPushButton;
class QSignalMapper;
class QVBoxLayout;

namespace GUI {
class CComboBox;
class CPushButton;
class CSlider;
} // namespace GUI

class CSePa_CompositeControls;
class CSePa_TextureControls;

// The mask panel on the right of the selective painting window: which type
// and which mask the brush works on, whether that mask takes part, its
// intensity and layer blend mode, the operations on the mask as a whole
// (undo, erode, dilate, smooth, invert, clear, copy, paste, save, load,
// remove) and, below them, one page of controls per mask type.
class CSePa_MaskControls : public CSePa_ControlBase<CSePa_ScrollArea> {
    Q_OBJECT
public:
    // Position of a type button -> mask type.
    static const CSePa_MaskDescription::EType s_pType[4];
    // The twelve buttons of the general rows, in this order.
    enum EButton {
        eButtonErodeLight = 0,
        eButtonErodeStrong,
        eButtonDilateLight,
        eButtonDilateStrong,
        eButtonSmoothLight,
        eButtonSmoothStrong,
        eButtonInvert,
        eButtonClear,
        eButtonCopy,
        eButtonPaste,
        eButtonSave,
        eButtonLoad,
        eButtonCount
    };

    explicit CSePa_MaskControls(CSelectivePainter *window);
    ~CSePa_MaskControls() override;

    void Init() {}
    void Update(quint32 uiUpdateFlags);
    void UpdateControls();
    void Reset();
    bool AreControlsEnabled() const;
    bool IsMaskAvailable(const CSePa_MaskDescription &mask) const;
    void DeactivateDependantMasks() {}
    void CreateShortcuts(CShortcutHelper *helper);
    void ShowLayerMethodControls(bool show);

    bool IsTypeIdxValid(int typeIdx) const { return typeIdx >= 0 && typeIdx <= 3; }
    int MapToSubTypeIdx(int typeIdx, unsigned int row) const;
    QString SubTypeName(int typeIdx, unsigned int subTypeIdx) const;
    void InitSubTypeSelector();
    void UpdateTextureParam();
    int CurrentTypeIdx() const;

    // The controls, for the window's tests and the pages built on the panel.
    QPushButton *TypeButton(int typeIdx) const;
    GUI::CPushButton *ActivateButton() const { return m_pActivate; }
    GUI::CComboBox *Selector() const { return m_pSubTypeSelector; }
    GUI::CPushButton *RemoveButton() const { return m_pRemove; }
    GUI::CSlider *IntensitySlider() const { return m_pIntensity; }
    GUI::CComboBox *LayerFXSelector() const { return m_pLayerFX; }
    GUI::CPushButton *UndoButton() const { return m_pUndo; }
    GUI::CPushButton *Button(EButton button) const;
    CSePa_TypeControlStack *TypeStack() const { return m_pTypeStack; }

signals:
    void SigUpdate(quint32 uiUpdateFlags);
    void SigStopPainting();
    // A mask was chosen in the list: the next stroke paints on it.
    void SigStartPainting();
    void SigSelected(const CSePa_MaskDescription &mask);
    void SigSelectTexture(int index);
    void SigOpenColorWheel(int id, QColor colour);

public slots:
    void OnTypeSelected(int iTypeIdx, bool bForce);
    void OnTypeSelected(int iTypeIdx);
    void OnSubTypeSelected(int iCBIdx);
    void OnImageEntered() {}
    void OnLayerFXSelected(int iCBIdx);
    void OnActivate();
    void OnIntensity();
    void OnRemove();
    void OnUndo();
    void OnOperation(int iIdx);
    void OnInvert();
    void OnClear();
    void OnCopy();
    void OnPaste();
    void OnSave();
    void OnLoad();
    void TXT_OnTextureClicked();
    void TXT_OnSelect(int iTextureIdx);
    void Common_OnDefaults();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // What the texture chooser shows: the texture of the selected mask.
    struct STextureParam {
        bool bSelected = false;
        bool bUserTexture = false;
        int iTextureIdx = -1;
        Helper::SImageMetric Image;
        void Reset() { *this = STextureParam(); }
    };

    void CreateTypeSelector(QGroupBox *box);
    void CreateMaskSelector(QGroupBox *box);
    void CreateMaskControls(QGroupBox *box);
    void CreateGeneralControls(QGroupBox *box);
    void CreateTypeControls(QGroupBox *box);
    void CreateCommonControls(QVBoxLayout *layout, GUI::CPushButton **defaultsButton);
    void CreateStandardControls(QVBoxLayout *layout);
    void CreateCompositeControls(QVBoxLayout *layout);
    void CreateTextureControls(QVBoxLayout *layout);
    GUI::CPushButton *MakeButton(QWidget *parent, const char *icon, const char *tooltip);

    void InitTypeSelector();
    void InitTypeControls();
    void UpdateSubTypeSelector();
    void PerformOperation(CSePa_MaskContainer::EMaskOperations operation, bool strong);
    void RemoveImage();
    // Rebuilds the result from the masks without painting a stroke.
    void Recompute();
    CSePa_MaskContainer *Masks() const;
    SSePa_MaskBufferParam &SelectedBufferParam() const;

    int m_iNumEnabledTypes = 0;
    int m_iStartTypeIdx = -1;
    QIcon m_InactiveIcon;
    QIcon m_ActiveIcon;
    QVarLengthArray<unsigned int, 256> m_StandardOrder;
    STextureParam m_TextureParam;
    bool m_bTextureIconShown = false;

    QButtonGroup *m_pTypeGroup = nullptr;
    QPushButton *m_pTypeButtons[4] = {};
    GUI::CPushButton *m_pActivate = nullptr;
    GUI::CComboBox *m_pSubTypeSelector = nullptr;
    GUI::CPushButton *m_pRemove = nullptr;
    GUI::CSlider *m_pIntensity = nullptr;
    GUI::CComboBox *m_pLayerFX = nullptr;
    GUI::CPushButton *m_pUndo = nullptr;
    GUI::CPushButton *m_pButtons[eButtonCount] = {};
    QSignalMapper *m_pOperationMapper = nullptr;
    CSePa_TypeControlStack *m_pTypeStack = nullptr;
    GUI::CPushButton *m_pCompositeDefaults = nullptr;
    GUI::CPushButton *m_pTextureDefaults = nullptr;
    CSePa_CompositeControls *m_pCompositePage = nullptr;
    CSePa_TextureControls *m_pTexturePage = nullptr;
};

#endif
