#ifndef CSEPA_LAYERCONTROLS_H
#define CSEPA_LAYERCONTROLS_H

#include <QWidget>

#include <functional>

class CSelectivePainter;
struct SSePa_MaskParam;
class QVBoxLayout;
namespace GUI {
class CPushButton;
class CSlider;
} // namespace GUI

// What the Composite and the Texture page of the mask panel share: the
// window they act on, sliders that write one relative value of the selected
// mask's record, and the button that puts the page's values back to their
// defaults. Each page is a standalone widget the mask panel hosts in its
// type stack; the panel forwards its updates to it.
class CSePa_LayerControls : public QWidget {
    Q_OBJECT
public:
    CSePa_LayerControls(CSelectivePainter *window, QWidget *parent);

    GUI::CPushButton *DefaultsButton() const { return m_pDefaults; }

signals:
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void Common_OnDefaults();

protected:
    struct SSliderDesc {
        const char *name;
        const char *stops;
        const char *tooltip;
        float (*resetRel)();
    };
    // A slider of the page: range 0..100, its reset value the field's
    // default; a move writes the field and recalculates.
    GUI::CSlider *CreateSlider(QVBoxLayout *layout, const SSliderDesc &desc);
    void CreateCommonControls(QVBoxLayout *layout);
    // The selected mask's record (the container's fallback when none is).
    SSePa_MaskParam &Param() const;
    bool IsMaskSelected() const;
    // The record differs from a freshly reset one.
    bool AreParamModified() const;
    // Recomputes the result picture and tells the window.
    void Recalculate(quint32 flags);
    void WriteSlider(GUI::CSlider *slider, float SSePa_MaskParam::*field);
    static QString Tip(const char *key);

    CSelectivePainter *m_pWindow;
    GUI::CPushButton *m_pDefaults = nullptr;
};

#endif
