#ifndef CRAWMODULECONTROLS_H
#define CRAWMODULECONTROLS_H

// The scrolling column of the ten parameter groups of the RAW adjustment
// window. Built from the group lists and description tables, it keeps every
// control in step with the window's record, writes the user's changes into
// it, marks and opens modified groups, offers a defaults button per group,
// hides what the current picture cannot use, and relays colour and rotation
// picking between the pickers and the preview.

#include "crawmodulegroupdata.h"
#include "srawmoduledata.h"

#include "gui_scrollarea.h"

#include <QColor>
#include <QIcon>
#include <QVarLengthArray>

class QBoxLayout;
class QShortcut;
class CRawModuleCheckBox;
class CRawModuleControlBase;
class CRawModuleControlSpacer;
class CRawModuleCustomControl;
class CRawModuleGroup;
class CRawModuleSlider;
class CRawModuleSpinBox;
class TavDocument;
namespace GUI {
class CPushButton;
}
// A tooltip text in the program's tooltip form.
QString RawModuleTooltip(const QString &text);
// A theme icon, with the program's own drawing (":/icons/<file>.svg",
// <file> defaulting to the theme name) where the theme has none.
QIcon RawModuleIcon(const QString &themeName, const QString &file = QString());
// A blank widget of fixed size that keeps a gap in a row or column.
QWidget *RawModuleBlank(QWidget *parent, int width, int height);
// A flat 22 x 22 button of a picker row, unchecked.
GUI::CPushButton *RawModuleIconButton(QWidget *parent, const QString &icon, const QString &tooltip, bool checkable);

class CRawModuleControls : public GUI::CScrollArea {
    Q_OBJECT
public:
    // document: the open document whose picture size decides which values
    // are usable; null: only values that need no picture.
    CRawModuleControls(QWidget *parent, TavDocument *document);

    void Init();
    void Update(bool bUpdate);
    void SetResetValues();
    void SetOpenModifiedGroups(bool bOpen) { m_bOpenModifiedGroups = bOpen; }

    bool IsGroupModified(int iGroup) const;
    bool IsGridEnabled() const;
    float GetGridSizeRel() const;
    float GetGridOpacityRel() const;
    bool IsRotateValidSpanEnabled() const;
    int GetRotateLineThickness() const;

    CRawModuleSlider *CreateSlider(CRawModuleGroupData::EItem eItem, int iGroup);
    CRawModuleSpinBox *CreateSpinBox(CRawModuleGroupData::EItem eItem, int iGroup);

    CRawModuleControlBase *FindControlPrivate(CRawModuleGroupData::EItem eItem) const;
    CRawModuleControlBase *FindControlPrivate(int iId) const;

    bool SetValue(SRawModuleData::EValueFloat eValue, float fValue);
    bool SetValue(SRawModuleData::EValueBool eValue, bool bValue);
    int GetGroupIdx(int iId) const;

    // True when the value needs no picture or the loaded picture's shorter
    // side is at least the given size.
    bool IsValueUsable(int iMinImageSize) const;

    SRawModuleData m_DefaultData;

    bool m_bOpenModifiedGroups = false;
    bool m_bEnableGroupPending = true;
    int m_iSelectedGroup = -1;
    QShortcut *m_pAbortShortcut = nullptr;

    QVarLengthArray<CRawModuleSlider *, 256> m_vpSliders;
    QVarLengthArray<CRawModuleSpinBox *, 256> m_vpSpinBoxes;
    QVarLengthArray<CRawModuleCheckBox *, 256> m_vpCheckBoxes;
    QVarLengthArray<CRawModuleCustomControl *, 256> m_vpCustomControls;
    QVarLengthArray<CRawModuleGroup *, 256> m_vpGroups;
    QVarLengthArray<GUI::CPushButton *, 256> m_vpGroupDefaultButtons;
    QVarLengthArray<QWidget *, 256> m_vpGroupGaps;
    QVarLengthArray<CRawModuleControlSpacer *, 256> m_vpSpacers;

signals:
    void SigUpdate(quint32 uiUpdateFlags);
    void SigPickColor(bool bState);
    void SigSetColor(QColor Color);
    void SigPickRotate(bool bState);
    void SigSetRotate(int iRotate);

public slots:
    void OnUpdate(quint32 uiUpdateFlags);
    void OnControlUpdated();
    void OnPickColor(bool bState);
    void OnSetColor(QColor Color);
    void OnPickRotate(bool bState);
    void OnSetRotate(int iRotate);
    void OnGroupSelected(int iSelectedGroup);
    void OnCollapseGroup();
    void OnGroupDefaults(int iGroup);
    void OnAbort();

private:
    TavDocument *m_pDocument = nullptr;

    void SetUpDefaultData();
    void CreateGroups(QBoxLayout *layout);
    void CreateGroupItems();
    void CreateGroupDefaultButtons();
    CRawModuleCheckBox *CreateCheckBox(CRawModuleGroupData::EItem eItem, int iGroup);
    void CreateSliderItem(CRawModuleGroupData::EItem eItem, int iGroup);
    void CreateSpinBoxItem(CRawModuleGroupData::EItem eItem, int iGroup);
    void CreateCheckBoxItem(CRawModuleGroupData::EItem eItem, int iGroup);
    void CreateCustomItem(CRawModuleGroupData::EItem eItem, int iGroup);
    template <class Control, class Signal>
    void PlaceItem(Control *control, int iGroup, Signal finished);
    void CreateSpacerItem(int iGroup);
    void ConnectControlWithSpacer(CRawModuleControlBase *control, int iGroup);
    void SetValuesActive();
    void InitControls();
    void ActivateControls();
    void EnableGroup();
    void MarkModifiedGroups();
    void OpenModifiedGroups();
    void EnableGroupDefaultButtons();
    CRawModuleGroup *GroupOf(int iGroup) const;

    // While the item lists are walked: the height of the spacer that waits
    // for the next control, and the spacer that collects the current run.
    int m_iPendingSpacerHeight = -1;
    CRawModuleControlSpacer *m_pCurrentSpacer = nullptr;
};

#endif
