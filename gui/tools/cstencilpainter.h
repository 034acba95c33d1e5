// The stencil painter: the modal window in which clone stencils are placed
// on the post-processed picture to remove scratches and sensor dust. It
// holds the picture while it is shown, the corrected and the uncorrected
// display pictures, the canvas, the overview and the controls. The stencils
// stay in the window between showings; the processing reads them with
// GetStencilRawData and a project stores them through the slot functions.
#ifndef CSTENCILPAINTER_H
#define CSTENCILPAINTER_H

#include "gui_dialog.h"
#include "helper/helper_buffers.h"
#include "spicturegeometrychange.h"
#include "sstencildata.h"

#include <QPixmap>
#include <QRectF>
#include <QSize>

class CShortcutHelper;
class CStencilLabel;
class CStencilPainterRadarLabel;
class TavDocument;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QShortcut;
class QVBoxLayout;
class TavPixmapCreator;
class TavSlider;

namespace GUI {
class CSlider;
class COpacityGroupBox;
class COpacityPushButton;
} // namespace GUI

class CStencilPainter : public GUI::CDialog {
    Q_OBJECT
public:
    static constexpr unsigned kMaxStencils = 200;
    static constexpr float fWINDOW_SCALE = 0.85f;
    static constexpr float fDEFAULT_VARIATION_INTENSITY = 0.5f;

    // document: its old content going clears the stencils; null in tests.
    explicit CStencilPainter(QWidget *parent, TavDocument *document = nullptr);
    ~CStencilPainter() override;

    // Runs the window modally on the picture; false for no picture or when
    // the buffers cannot be made.
    bool Show(unsigned short *image, unsigned int width, unsigned int height);
    // Whether the stencils differ from those before the last Show: a window
    // closed without a change leaves the document unchanged.
    bool ChangedByLastShow() const { return m_bChangedByLastShow; }
    void Clear();

    unsigned GetNumStencils() const;
    const SStencilData &GetStencilData(unsigned i) const;
    void SetStencilData(unsigned i, const SStencilData &data);
    SStencilRawData *GetStencilRawData();
    // A copy of the valid stencils for another thread; the window's own block
    // is left alone.
    void CopyStencilRawData(SStencilRawData &raw) const;
    // The picture was cropped, turned or flipped: the stencils go with it,
    // but for those a crop leaves unable to work (see CStencilLabel).
    void ApplyGeometryChange(const SPictureGeometryChange &change);
    // Before the change: the stencils it will remove, as they are now.
    void FillStencilsTheChangeDrops(const SPictureGeometryChange &change, SStencilRawData &raw) const;
    void CreateShortcuts(CShortcutHelper *helper);

    // For the canvas and the overview.
    QPixmap *GetPixmap(unsigned int index);
    QRectF GetZoomRect() const;
    const Helper::SImageMetric &GetImageMetric() const { return m_ImageMetric; }
    bool IsNewStencilMode() const { return m_bNewStencil; }
    const SStencilData &GetDefaultStencilData() const { return m_DefaultStencilData; }
    bool IsShowSources() const { return m_bShowSources; }
    bool IsMouseInside() const { return m_bMouseInside; }
    bool IsVariationShown() const { return m_bVariationShown; }
    bool AreStencilsEnabled() const { return m_bStencilsEnabled; }
    float VariationIntensity() const { return m_fVariationIntensity; }
    bool AreResourcesValid() const;
    QShortcut *Shortcut(const QString &name) const;

    CStencilLabel *m_pStencilLabel = nullptr;
    CStencilPainterRadarLabel *m_pRadarLabel = nullptr;
    QPushButton *m_pShowVariationButton = nullptr;
    TavSlider *m_pVariationSlider = nullptr;
    QPushButton *m_pStencilsActiveButton = nullptr;
    QPushButton *m_pShowSourcesButton = nullptr;
    GUI::CSlider *m_pZoomSlider = nullptr;
    GUI::COpacityGroupBox *m_pRadarGroupBox = nullptr;
    GUI::COpacityGroupBox *m_pStencilsGroupBox = nullptr;
    GUI::COpacityPushButton *m_pNewStencilButton = nullptr;
    GUI::CSlider *m_pNewSizeSlider = nullptr;
    GUI::COpacityPushButton *m_pRecalcAllButton = nullptr;
    GUI::COpacityPushButton *m_pDeleteAllButton = nullptr;
    GUI::COpacityGroupBox *m_pSelectedGroupBox = nullptr;
    GUI::CSlider *m_pSelectedSizeSlider = nullptr;
    GUI::COpacityPushButton *m_pBestMatchButton = nullptr;
    GUI::COpacityPushButton *m_pDeleteButton = nullptr;
    QPushButton *m_pFinishButton = nullptr;

public slots:
    void OnUpdate();
    void OnSetNewStencil(bool bState);
    void OnCreatePixmap();
    void OnZoomUpdated();
    void OnEnableVariation(bool bState);
    void OnVariationIntensityUpdated();
    void OnEnableStencils(bool bState);
    void OnShowSources(bool bState);
    void OnRecalcAll();
    void OnDeleteAll();
    void OnNewStencil(bool bState);
    void OnNewSizeUpdated();
    void OnSizeUpdated();
    void OnSizeUpdateFinished();
    void OnBestMatch();
    void OnToggleBestMatch();
    void OnDeleteSelected();
    void OnFinish();
    void OnSelectOther(int iMode);
    void OnMoveStencil(int iIdx);
    void OnSizePlus();
    void OnSizeMinus();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void Reset();
    // The stencils as the document stores them, field by field.
    QByteArray Fingerprint() const;
    void Update();
    void UpdateControls();
    void UpdateShortcuts();
    bool CreateResources(unsigned int width, unsigned int height);
    void FreeResources();
    void UpdateBestMatch(bool toggle);
    void UpdateSelectedSize(bool finished);
    void SetNewStencil(bool state);
    void SetShowSources(bool state);
    void SetStencilsEnabled(bool state);
    void SetVariationEnabled(bool state);
    void CreateImage(QVBoxLayout *layout);
    void CreateRadarControl(QVBoxLayout *layout);
    void CreateStencilControl(QVBoxLayout *layout);
    void CreateSelectedStencilControl(QVBoxLayout *layout);
    void CreatePageControls(QVBoxLayout *layout);

    QSize m_WindowSize = QSize(-1, -1);
    float m_fVariationIntensity = fDEFAULT_VARIATION_INTENSITY;
    bool m_bShortcutsCreated = false;
    bool m_bPixmapsDirty = true;
    bool m_bMouseInside = false;
    bool m_bNewStencil = false;
    bool m_bVariationShown = false;
    bool m_bStencilsEnabled = true;
    bool m_bShowSources = false;
    bool m_bChangedByLastShow = false;
    Helper::SImageMetric m_ImageMetric;
    SStencilData m_DefaultStencilData;
    Helper::CGrowingBuffer<unsigned int> m_DisplayBuffer;
    Helper::CGrowingBuffer<unsigned short> m_WorkBuffer;
    TavPixmapCreator *m_apPixmapCreator[2] = {nullptr, nullptr};

    struct SShortcut {
        const char *name;
        int modifier;
        QShortcut *shortcut;
    };
    QList<SShortcut> m_Shortcuts;
};

#endif
