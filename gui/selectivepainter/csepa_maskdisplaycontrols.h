#ifndef CSEPA_MASKDISPLAYCONTROLS_H
#define CSEPA_MASKDISPLAYCONTROLS_H

#include <QColor>

#include "gui_globalsectionframe.h"

class CSelectivePainter;

// How the selected mask is laid over the canvas: its colour and opacity.
// The panel's own controls come later; until then it shows the mask in the
// mask container's colour at half opacity and takes no room.
class CSePa_MaskDisplayControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CSePa_MaskDisplayControls(CSelectivePainter* window);

    void Clear();
    void Update(quint32 flags);
    QColor GetMaskColor() const;
    float GetMaskOpacity() const { return 0.5f; }

signals:
    void SigUpdate(quint32 uiUpdateFlags);

private:
    CSelectivePainter* m_pWindow;
};

#endif
