#ifndef CSEPA_MASKDISPLAYCONTROLS_H
#define CSEPA_MASKDISPLAYCONTROLS_H

#include <QColor>

#include "csepa_controlbase.h"
#include "gui_globalsectionframe.h"

class CShortcutHelper;
class QButtonGroup;
class QPushButton;
namespace GUI {
class CSlider;
}

// How the selected mask is laid over the picture: the overlay colour (one
// of eight) and its opacity. A key forces the overlay fully transparent or
// fully opaque for a moment without moving the slider; pressing it again
// returns to the slider's opacity.
class CSePa_MaskDisplayControls : public CSePa_ControlBase<GUI::CGlobalSectionFrame> {
    Q_OBJECT
public:
    static constexpr int kColors = 8;
    static constexpr float fMASK_OPACITY_OVERWRITE_MIN = 0.0f;
    static constexpr float fMASK_OPACITY_OVERWRITE_MAX = 1.0f;

    explicit CSePa_MaskDisplayControls(CSelectivePainter *window);
    ~CSePa_MaskDisplayControls() override;

    void Clear();
    // Shows the opacity without emitting the slider's signal; the slider is
    // off while an override is on.
    void Update(quint32 flags);
    QColor GetMaskColor() const;
    int GetMaskColorIndex() const { return m_iColorIdx; }
    float GetMaskOpacity() const;
    bool IsOpacityOverwritten() const { return m_bOpacityOverwrite; }
    void SetMaskOpacitySliderStyle();
    void CreateShortcuts(CShortcutHelper *helper);
    void ToggleMaskOpacityOverwrite(float value);

    // The overlay colour of a colour index; white outside 0..7.
    static QColor sMaskColor(int index);
    // The style-sheet stops of the opacity slider for a mask colour.
    static QString sOpacitySliderStops(const QColor &color);

    GUI::CSlider *OpacitySlider() const { return m_pOpacity; }
    QPushButton *ColorButton(int index) const;

signals:
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnMaskOpacity();
    void OnOpacityOverwriteMin();
    void OnOpacityOverwriteMax();
    void OnMaskColorChanged(int index);

private:
    void CreateMaskColorControls(QLayout *parent);

    GUI::CSlider *m_pOpacity = nullptr;
    QPushButton *m_pColor[kColors] = {};
    QButtonGroup *m_pColorGroup = nullptr;
    float m_fMaskOpacity = 0.5f;
    float m_fOpacityOverwrite = 0.0f;
    bool m_bOpacityOverwrite = false;
    int m_iColorIdx = 3;
};

#endif
