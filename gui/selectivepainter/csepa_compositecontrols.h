#ifndef CSEPA_COMPOSITECONTROLS_H
#define CSEPA_COMPOSITECONTROLS_H

#include "csepa_layercontrols.h"
#include "csepa_thumbnail.h"

// The Composite page of the mask panel: the picture a Composite mask blends
// in (chosen by clicking its thumbnail, flipped by two buttons) and the
// zoom, scroll, aspect and luminance with which it lies over the photo.
class CSePa_CompositeControls : public CSePa_LayerControls {
    Q_OBJECT
public:
    enum ESlider { eAspect = 0, eZoom, eScrollH, eScrollV, eLuminance, eSliders };

    CSePa_CompositeControls(CSelectivePainter *window, QWidget *parent);

    // Asks for a picture and loads it into the selected Composite slot;
    // true when it was loaded. A picture that cannot be read is reported,
    // and the mask keeps the picture (and path) it had.
    bool LoadImage();
    // Blanks the selected Composite slot's picture (the caller clears its
    // path and occupied mark).
    void RemoveImage();
    // Rebuilds what the chooser shows from the selected mask.
    void UpdateImageParam();
    // Shows the selected mask's values; `enabled`: the panel is usable.
    void UpdateControls(bool enabled);
    void Reset();

    CSePa_Thumbnail *Chooser() const { return m_pChooser; }
    GUI::CSlider *Slider(ESlider s) const { return m_apSliders[s]; }
    GUI::CPushButton *TilingButton() const { return m_pTiling; }
    GUI::CPushButton *AutoAspectButton() const { return m_pAutoAspect; }
    GUI::CPushButton *FlipXButton() const { return m_pFlipX; }
    GUI::CPushButton *FlipYButton() const { return m_pFlipY; }
    const CSePa_Thumbnail::SIconParam &IconParam() const { return m_IconParam; }

public slots:
    void COM_OnImageClicked();
    void COM_OnZoom();
    void COM_OnScrollH();
    void COM_OnScrollV();
    void COM_OnLuminance();
    void COM_OnAspect();
    void COM_OnTiling();
    void COM_OnAutoAspect();
    void COM_OnImageFlipX();
    void COM_OnImageFlipY();

private:
    void CreateCompositeControls(QVBoxLayout *layout);
    // The Composite slot of the selected mask, -1 when another is selected.
    int SelectedSlot() const;
    void Flip(bool horizontally);

    CSePa_Thumbnail *m_pChooser = nullptr;
    GUI::CPushButton *m_pTiling = nullptr;
    GUI::CPushButton *m_pAutoAspect = nullptr;
    GUI::CPushButton *m_pFlipX = nullptr;
    GUI::CPushButton *m_pFlipY = nullptr;
    GUI::CSlider *m_apSliders[eSliders] = {};
    CSePa_Thumbnail::SIconParam m_IconParam;
    bool m_bIconShown = false;
};

#endif
