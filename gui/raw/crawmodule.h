// The RAW adjustment window: a modal dialog in which the user adjusts the
// RAW values of the current image on a live preview, picks a camera
// profile, and applies the values ("Anwenden") or closes without. It owns
// the current record, builds and wires the panels, routes update requests
// between them, and blocks input while a preview is calculated or a picker
// is active.
#ifndef CRAWMODULE_H
#define CRAWMODULE_H

#include "srawmoduledata.h"

#include "gui_dialog.h"

#include <QString>

#include <functional>

class CRawModuleControls;
class CRawModuleExposureSeries;
class CRawModuleGroupData;
class CRawModuleImage;
class CRawModuleLowerControls;
class CRawModuleOptions;
class CRawModuleProfileControls;
class CRawModuleSelector;
class CRawModuleTopControls;
class CRawModuleValueContainer;
class CShortcutHelper;
class TavDocument;

class CRawModule : public GUI::CDialog {
    Q_OBJECT
public:
    // What an update request asks for; panels combine them.
    enum EUpdateFlags : quint32 { UpdatePreview = 0x01, UpdateExposureStrip = 0x02, UpdateControlPanel = 0x04 };
    // The preview's modes that the panel's Escape ends.
    enum EPreviewMode { ePreviewPickColor = 2, ePreviewPickRotate = 3 };

    // document: the open document whose series is developed and which
    // takes the accepted values; null for a window of its own.
    CRawModule(QWidget *parent, TavDocument *document);
    ~CRawModule() override;

    // Runs the window on the current series; on acceptance it hands its
    // value block to TavDocument::UpdateRAWAdjust before returning.
    void Show();
    void CreateShortcuts(CShortcutHelper *shortcuts);

    void Update(quint32 uiUpdateFlags);
    void UpdateControls();

    // The busy mechanism: while set, the window swallows user input (the
    // receiver alone still gets mouse input) and refuses to close.
    bool DisableControls(QObject *receiver);
    void EnableControls();
    bool IsBusy() const { return m_bBusy; }

    SRawModuleData &GetData() { return m_Data; }
    CRawModuleValueContainer *GetValueContainer() const { return m_pValueContainer; }
    CRawModuleGroupData *GetGroupData() const { return m_pGroupData; }
    CRawModuleControls *GetControls() const { return m_pControls; }
    CRawModuleProfileControls *GetProfileControls() const { return m_pProfileControls; }
    CRawModuleImage *GetImage() const { return m_pImage; }
    CRawModuleExposureSeries *GetExposureSeries() const { return m_pExposureSeries; }
    CRawModuleOptions *GetOptions() const { return m_pOptions; }
    CRawModuleTopControls *GetTopControls() const { return m_pTopControls; }
    CRawModuleSelector *GetSelector() const { return m_pSelector; }
    CRawModuleLowerControls *GetLowerControls() const { return m_pLowerControls; }

    int GetPreviewMode() const;
    bool IsGridDrawn() const;

    // Runs the modal part of Show(); tests answer it without a modal loop.
    static std::function<GUI::CDialog::EResult(CRawModule *)> s_RunDialog;

signals:
    void SigAbort();

public slots:
    void accept() override;
    void reject() override;
    void OnUpdate(quint32 uiUpdateFlags);
    void OnResetToDefaults();
    void OnProfileDataSet(bool bOpenModifiedGroups, bool bUpdateImages);
    void OnClose();
    void OnFinish();

protected:
    bool eventFilter(QObject *object, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    TavDocument *m_pDocument = nullptr;
    int m_iWidth = 0;
    int m_iHeight = 0;
    bool m_bBusy = false;
    CRawModuleExposureSeries *m_pExposureSeries = nullptr;
    CRawModuleValueContainer *m_pValueContainer = nullptr;
    CRawModuleOptions *m_pOptions = nullptr;
    CRawModuleTopControls *m_pTopControls = nullptr;
    CRawModuleSelector *m_pSelector = nullptr;
    CRawModuleProfileControls *m_pProfileControls = nullptr;
    CRawModuleControls *m_pControls = nullptr;
    CRawModuleLowerControls *m_pLowerControls = nullptr;
    CRawModuleImage *m_pImage = nullptr;
    QObject *m_pAbortReceiver = nullptr;
    CRawModuleGroupData *m_pGroupData = nullptr;
    SRawModuleData m_Data;
};

// The one RAW adjustment window, set from the start of its constructor on.
extern CRawModule *g_pRawModule;

#endif
