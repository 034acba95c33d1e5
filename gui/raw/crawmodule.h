// The RAW adjustment window. Until the window itself is built, this holds
// what its panels reach through it: the record, the profile row, the
// description tables, the group data and the control panel, created in the
// window's order, and the routing between them. It is never shown yet, and
// nothing is handed over.
#ifndef CRAWMODULE_H
#define CRAWMODULE_H

#include "srawmoduledata.h"

#include <QDialog>
#include <QString>

class CRawModuleControls;
class CRawModuleGroupData;
class CRawModuleProfileControls;
class CRawModuleValueContainer;

class CRawModule : public QDialog
{
    Q_OBJECT
public:
    // What an update request asks for; panels combine them.
    enum EUpdateFlags : quint32
    {
        UpdatePreview = 0x01,
        UpdateExposureStrip = 0x02,
        UpdateControlPanel = 0x04
    };
    // The preview's modes that the panel's Escape ends.
    enum EPreviewMode
    {
        ePreviewPickColor = 2,
        ePreviewPickRotate = 3
    };

    explicit CRawModule(QWidget* parent);

    // Runs the window on the current series; on acceptance it hands its
    // value block to TavMainWindow::UpdateRAWAdjust before returning. Until
    // the window is built nothing is shown and nothing is handed over.
    void Show() {}

    void Update(quint32 uiUpdateFlags);

    SRawModuleData& GetData() { return m_Data; }
    CRawModuleValueContainer* GetValueContainer() const { return m_pValueContainer; }
    CRawModuleGroupData* GetGroupData() const { return m_pGroupData; }
    CRawModuleControls* GetControls() const { return m_pControls; }
    CRawModuleProfileControls* GetProfileControls() const { return m_pProfileControls; }

    // The preview is not built yet: no pick runs and no grid is drawn.
    int GetPreviewMode() const { return 0; }
    bool IsGridDrawn() const { return false; }

public slots:
    void OnUpdate(quint32 uiUpdateFlags);
    void OnResetToDefaults();
    void OnProfileDataSet(bool bOpenModifiedGroups, bool bUpdateImages);

private:
    CRawModuleProfileControls* m_pProfileControls = nullptr;
    CRawModuleValueContainer* m_pValueContainer = nullptr;
    CRawModuleControls* m_pControls = nullptr;
    CRawModuleGroupData* m_pGroupData = nullptr;
    SRawModuleData m_Data;
};

// The one RAW adjustment window, set from the start of its constructor on.
extern CRawModule* g_pRawModule;

#endif
