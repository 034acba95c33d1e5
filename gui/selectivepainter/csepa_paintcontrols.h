#ifndef CSEPA_PAINTCONTROLS_H
#define CSEPA_PAINTCONTROLS_H

#include "csepa_maskdescription.h"
#include "csepa_painter.h"
#include "csepa_paintparam.h"
#include "gui_globalsectionframe.h"

class CSelectivePainter;
class CShortcutHelper;
class QButtonGroup;
class QPushButton;
class QShortcut;
namespace GUI {
class CButtonGroup;
class CPushButton;
class CPushButtonHideCapsule;
class CSlider;
class CSliderHideCapsule;
}

// The brush panel above the canvas: seven edit buttons that choose what a
// stroke does, the brush-mode (fill / ray cast) and pick-mode (colour /
// luminance) buttons, and the sliders for brush size or pick tolerance,
// opacity, edge detection and softness. Only the controls that matter for
// the current painter mode are shown; hidden ones keep their place, so the
// panel never jumps. Every mask slot keeps its own brush (the window's
// paint-parameter set); the panel shows and edits the selected mask's one.
class CSePa_PaintControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    enum ESlider { eSliderSize, eSliderTolerance, eSliderOpacity, eSliderEdgeDetect, eSliderSoftness, eSliderCount };
    static constexpr int kEditButtons = 7;
    static constexpr int kSliderCapsules = 4;

    explicit CSePa_PaintControls(CSelectivePainter *window);
    ~CSePa_PaintControls() override;

    void Init();
    void Clear();
    // Shows the selected mask's brush without emitting any change signal.
    void Update();
    void EnableControls();
    CSePa_PaintParam &GetPaintParam(const CSePa_MaskDescription &mask);
    const CSePa_PaintParam &GetPaintParam(const CSePa_MaskDescription &mask) const;

    // Switches the painter when the call is consistent (a locked start names
    // a data index, a panel start none); lock keeps the edit buttons off
    // while a painter started from outside the panel runs.
    void SetPainterActive(CSePa_Painter::EMode mode, int index, bool lock);
    void SetPainterActive(CSePa_Painter::EMode mode, int index) { SetPainterActive(mode, index, true); }
    void CreateShortcuts(CShortcutHelper *helper);

    GUI::CPushButton *EditButton(int id) const;
    QPushButton *BrushModeButton(int id) const;
    QPushButton *PickModeButton(int id) const;
    GUI::CSlider *Slider(ESlider slider) const;
    GUI::CSlider *SizeSlider() const { return Slider(eSliderSize); }
    GUI::CSliderHideCapsule *SliderCapsule(int capsule) const;
    GUI::CPushButtonHideCapsule *ModeCapsule(int capsule) const;
    bool IsLocked() const { return m_bLocked; }
    bool IsEscapeEnabled() const;

signals:
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnEdit(int id);
    void OnBrushMode(int id);
    void OnPickMode(int id);
    void OnBrushSize();
    void OnTolerance();
    void OnOpacity();
    void OnEdgeDetect();
    void OnSoftness();
    void OnStopPainting();
    // Takes up the add brush where a stroke can paint.
    void OnStartPainting();

private:
    void CreateEditButtons(QLayout *parent);
    void CreateModeButtons(QLayout *parent);
    void CreateSlider(QLayout *parent);
    void OnSlider(ESlider slider);
    CSePa_PaintParam &SelectedParam();

    CSelectivePainter *m_pWindow;
    GUI::CSliderHideCapsule *m_pSliderCapsule[kSliderCapsules] = {};
    GUI::CButtonGroup *m_pEditGroup = nullptr;
    GUI::CPushButton *m_pEdit[kEditButtons] = {};
    GUI::CPushButtonHideCapsule *m_pModeCapsule[2] = {};
    QButtonGroup *m_pBrushModeGroup = nullptr;
    QButtonGroup *m_pPickModeGroup = nullptr;
    QShortcut *m_pEscape = nullptr;
    int m_iBrushModeIdx = -1;
    int m_iPickModeIdx = -1;
    int m_iSliderIdx[eSliderCount] = {-1, -1, -1, -1, -1};
    bool m_bLocked = false;
};

#endif
