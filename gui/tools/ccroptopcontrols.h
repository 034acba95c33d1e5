// The crop window's top bar: the aspect-ratio list, the A : B inputs of a
// ratio of one's own, the composition help lines, the centre mark and the
// spiral's mirror toggles. Choices go straight into the shared crop record;
// SigUpdate asks the window to render again.
#ifndef CCROPTOPCONTROLS_H
#define CCROPTOPCONTROLS_H

#include "caspectratio.h"
#include "gui_globalsectionframe.h"

#include <QVector>

class CCropWindow;
class QButtonGroup;
class QDoubleSpinBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
struct SCropData;

namespace GUI {
class CComboBox;
class CPushButton;
} // namespace GUI

class CCropTopControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    static const QString strDESC_SEPARATOR;
    static const CAspectRatio::ERatios peASPECT_ITEM_RATIO[CAspectRatio::iRATIO_COUNT];
    static const QString pstrASPECT_ITEM_DESC[CAspectRatio::iRATIO_COUNT];

    explicit CCropTopControls(CCropWindow *window);

    void SetUpAspectRatios();
    void UpdateControls(bool bMoveFocus);
    void SyncData(const SCropData &data);
    void Reset(bool bResetAspectRatios);

    GUI::CComboBox *AspectCombo() const { return m_pAspectCombo; }
    QDoubleSpinBox *AspectValue(int i) const { return m_ppAspectValue[i]; }
    QPushButton *HelperButton(int i) const { return m_ppHelperButton[i]; }
    QPushButton *AspectResetButton() const { return m_pAspectResetButton; }
    GUI::CPushButton *CenterButton() const { return m_pCenterButton; }
    GUI::CPushButton *FlipXButton() const { return m_pFlipXButton; }
    GUI::CPushButton *FlipYButton() const { return m_pFlipYButton; }

signals:
    void SigUpdate(quint32 uiUpdateFlags);

private slots:
    void OnAspectSelected(int iIdx);
    void OnAspectValueChanged(int iIdx);
    void OnAspectReset();
    void OnHelperChanged(int iButtonId);
    void OnEnableCenter(bool bState);
    void OnHelperFlipX(bool bState);
    void OnHelperFlipY(bool bState);

private:
    void CreateControls(QHBoxLayout *layout);

    CCropWindow *m_pCropWindow;
    QPushButton *m_pAspectResetButton;
    GUI::CPushButton *m_pCenterButton;
    GUI::CPushButton *m_pFlipXButton;
    GUI::CPushButton *m_pFlipYButton;
    GUI::CComboBox *m_pAspectCombo;
    QLabel *m_pAspectColonLabel;
    QButtonGroup *m_pHelperGroup;
    QDoubleSpinBox *m_ppAspectValue[2];
    QPushButton *m_ppHelperButton[4];
    QVector<CAspectRatio::ERatios> m_vecItemRatio;
    QVector<int> m_vecItemIndex;
    bool m_bAspectRatiosSetUp;
};

#endif
