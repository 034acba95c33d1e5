#ifndef CSEPA_PAINTCONTROLS_H
#define CSEPA_PAINTCONTROLS_H

#include "csepa_controlbase.h"
#include "csepa_maskdescription.h"
#include "csepa_paintparam.h"
#include "gui_globalsectionframe.h"

class QShortcut;
namespace GUI {
class CButtonGroup;
class CPushButton;
class CSlider;
}

// The brush panel above the canvas: the edit buttons that choose what a
// stroke does and the brush size. The brush records of every mask are the
// window's; this panel reads and writes the selected mask's one. (The full
// panel, with its clip, smooth, pick and fill tools and the other sliders,
// takes this one's place.)
class CSePa_PaintControls : public CSePa_ControlBase<GUI::CGlobalSectionFrame>
{
    Q_OBJECT
public:
    explicit CSePa_PaintControls(CSelectivePainter* window);
    ~CSePa_PaintControls() override;

    void Init();
    void Clear();
    void Update();
    CSePa_PaintParam& GetPaintParam(const CSePa_MaskDescription& mask);
    const CSePa_PaintParam& GetPaintParam(const CSePa_MaskDescription& mask) const;

    GUI::CSlider* SizeSlider() const { return m_pSize; }
    GUI::CPushButton* EditButton(int id) const;

signals:
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnEdit(int id);
    void OnBrushSize();
    void OnStopPainting();

private:
    GUI::CButtonGroup* m_pEditGroup = nullptr;
    GUI::CPushButton* m_pAdd = nullptr;
    GUI::CPushButton* m_pSubtract = nullptr;
    GUI::CSlider* m_pSize = nullptr;
    QShortcut* m_pEscape = nullptr;
};

#endif
