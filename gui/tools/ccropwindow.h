// The modal crop window: the user chooses a crop rectangle on the current
// result picture, optionally at an aspect ratio, with composition help lines
// and (for the result picture only) a caption. Two instances exist, one for
// the result picture and one for the exposure series; both work on their
// document's one crop record, which the first of them saves with a project.
#ifndef CCROPWINDOW_H
#define CCROPWINDOW_H

#include "caspectratio.h"
#include "gui_dialog.h"
#include "scropresult.h"

#include "helper/helper_buffers.h"
#include "project/iproject.h"

#include <functional>
#include <memory>

class CCropBottomControls;
class CCropLabel;
class CCropSubtitleControls;
class CCropTopControls;
class CShortcutHelper;
class QVBoxLayout;
class TavDocument;

class CCropWindow : public GUI::CDialog, public IProject {
    Q_OBJECT
public:
    enum EMode { eMODE_RESULT_IMAGE = 0, eMODE_EXPOSURE_SERIES = 1 };

    static constexpr float fWINDOW_SCALE = 0.8f;
    static constexpr float fGOLDEN_RATIO = 0.38196602f;
    static constexpr float fRULE_OF_THIRDS = 0.33333334f;
    static constexpr float fHANDLE_BASE_SIZE = 3.0f;
    static constexpr float fHANDLE_SIZE_REFERENCE = 1440.0f;

    // Answers the dialog in place of its modal loop: called while the window
    // is shown, returns the dialog's result (0 accepted).
    static std::function<int(CCropWindow *)> s_RunHook;

    // document: the open document whose result is cut and whose crop record
    // the window works on; null cuts none and keeps a record of the window's
    // own.
    CCropWindow(QWidget *parent, TavDocument *document, EMode mode);
    ~CCropWindow() override;

    // The crop settings the window shows and changes: its document's record,
    // shared with the document's other crop window.
    SCropData &Data() const { return *m_pData; }

    // A switch of the crop settings turned by one of the control rows: the
    // change is traced on the console ("<control>(): 0/1") and stored.
    void SetCropFlag(const char *control, bool SCropData::*flag, bool state);

    SCropResult Show();
    void Reset(bool bResetData, bool bResetAspectRatios);
    // The crop settings belong to the picture: the next content starts with
    // them reset (a project or an undo point brings its own after this).
    void OnDocumentClosed() { Reset(true, true); }
    // The caption of the settings over the painter's whole device, without
    // the background band.
    void DrawText(QPainter &painter, const SCropData &data) const;
    void CreateShortcuts(CShortcutHelper *helper);
    void SetAspect(float a, float b);
    void SetAspect(CAspectRatio::ERatios ratio);
    void Update(unsigned int uiUpdateFlags);
    void SyncData();
    SCropData ExtractData(const SCropData &source) const;

    void SaveProject(QSettings &settings, const QString &dataFolder) const override;
    void LoadProject(QSettings &settings, const QString &dataFolder) override;

    CCropLabel *Label() const { return m_pCropLabel; }
    CCropTopControls *TopControls() const { return m_pTopControls; }
    CCropSubtitleControls *SubtitleControls() const { return m_pSubtitleControls; }
    CCropBottomControls *BottomControls() const { return m_pBottomControls; }

    EMode m_eMode;
    unsigned int m_uiInstance;
    int m_iWindowWidth;
    int m_iWindowHeight;
    int m_iHandleSize;

protected:
    bool eventFilter(QObject *object, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void OnUpdate(quint32 uiUpdateFlags);
    void OnResetClicked();
    void OnAccept();
    void OnReject();

private:
    friend class CCropBottomControls;
    void SetDialogTitle();
    void CreateImage(QVBoxLayout *layout);
    void CreateSperator(QVBoxLayout *layout);
    unsigned short *ResultImage(int *width, int *height) const;

    TavDocument *m_pDocument;
    // Held with the document, so a window that outlives its document never
    // reaches a freed record.
    std::shared_ptr<SCropData> m_pData;
    Helper::CGrowingBuffer<unsigned int> m_ViewBuffer;
    CCropLabel *m_pCropLabel;
    CCropTopControls *m_pTopControls;
    CCropSubtitleControls *m_pSubtitleControls;
    CCropBottomControls *m_pBottomControls;
};

#endif
