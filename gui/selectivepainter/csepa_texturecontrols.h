#ifndef CSEPA_TEXTURECONTROLS_H
#define CSEPA_TEXTURECONTROLS_H

#include "csepa_layercontrols.h"
#include "csepa_thumbnail.h"

// The Texture page of the mask panel: the texture a Texture mask blends in
// (clicking its thumbnail opens the texture selector) and eleven sliders
// that shape it.
class CSePa_TextureControls : public CSePa_LayerControls {
    Q_OBJECT
public:
    enum ESlider {
        eScale = 0,
        eLuminance,
        eContrast,
        eGammaR,
        eGammaG,
        eGammaB,
        eColorSource,
        eSpecularity,
        eImageStructure,
        eDistortH,
        eDistortV,
        eSliders
    };

    CSePa_TextureControls(CSelectivePainter *window, QWidget *parent);

    // Rebuilds what the chooser shows from the selected mask.
    void UpdateTextureParam();
    void UpdateControls(bool enabled);
    void Reset();

    CSePa_Thumbnail *Chooser() const { return m_pChooser; }
    GUI::CSlider *Slider(ESlider s) const { return m_apSliders[s]; }
    const CSePa_Thumbnail::SIconParam &IconParam() const { return m_IconParam; }

signals:
    void SigSelectTexture(int iTextureIdx);

public slots:
    void TXT_OnTextureClicked();
    void TXT_OnSelect(int iTextureIdx);
    void TXT_OnScale();
    void TXT_OnSpecularity();
    void TXT_OnLuminance();
    void TXT_OnContrast();
    void TXT_OnGammaR();
    void TXT_OnGammaG();
    void TXT_OnGammaB();
    void TXT_OnImageStructure();
    void TXT_OnDistortH();
    void TXT_OnDistortV();
    void TXT_OnColorSource();

private:
    void CreateTextureControls(QVBoxLayout *layout);

    CSePa_Thumbnail *m_pChooser = nullptr;
    GUI::CSlider *m_apSliders[eSliders] = {};
    CSePa_Thumbnail::SIconParam m_IconParam;
    bool m_bIconShown = false;
};

#endif
