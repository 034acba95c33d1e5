#ifndef CRAWMODULECOLORPICKER_H
#define CRAWMODULECOLORPICKER_H

// The white-balance colour row: a pipette that picks the colour from the
// preview, a reset button, the three factor boxes and a swatch.

#include "crawmodulecustomcontrol.h"

#include <QColor>

class QLabel;
class QPixmap;
class CRawModuleControls;
class CRawModuleSpinBox;
namespace GUI {
class CPushButton;
}

class CRawModuleColorPicker : public CRawModuleCustomControl {
    Q_OBJECT
public:
    CRawModuleColorPicker(CRawModuleControls *controls, int iGroup, const SRawModuleCustomControlDesc &desc);
    ~CRawModuleColorPicker() override;

    void Init() override;
    void Update() override;
    void SetColorField(const QColor &colour, bool bForce);

    CRawModuleControls *m_pControls = nullptr;
    GUI::CPushButton *m_pPickButton = nullptr;
    GUI::CPushButton *m_pResetButton = nullptr;
    QLabel *m_pColorLabel = nullptr;
    QPixmap *m_pColorPixmap = nullptr;
    QColor m_Color;

signals:
    void SigControlUpdate();
    void SigPickColor(bool bState);

public slots:
    void OnControlUpdated();
    void OnPickColor(bool bState);
    void OnSetColor(QColor Color);
    void OnResetColor();

private:
    // The factor box of white-balance item 1, 2 or 3; null when none.
    CRawModuleSpinBox *SpinBox(int channel) const;
};

#endif
