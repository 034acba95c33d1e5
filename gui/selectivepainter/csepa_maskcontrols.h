#ifndef CSEPA_MASKCONTROLS_H
#define CSEPA_MASKCONTROLS_H

#include <QColor>

#include "csepa_controlbase.h"
#include "csepa_maskdescription.h"
#include "gui_globalsectionframe.h"

class QListWidget;

// The mask panel: which mask the brush paints. This form offers the
// Standard masks in their display order; the full panel (types, intensity,
// undo, copy, load and save, composite and texture controls) takes its place.
class CSePa_MaskControls : public CSePa_ControlBase<GUI::CGlobalSectionFrame>
{
    Q_OBJECT
public:
    explicit CSePa_MaskControls(CSelectivePainter* window);

    void Update(quint32 flags);
    static QString SubTypeName(CSePa_MaskDescription::ESubType subType);
    QListWidget* Selector() const { return m_pSelector; }

signals:
    void SigUpdate(quint32 uiUpdateFlags);
    void SigStopPainting();
    void SigSelected(const CSePa_MaskDescription& mask);
    void SigSelectTexture(int index);
    void SigOpenColorWheel(int id, QColor colour);

public slots:
    void OnSubTypeSelected(int row);
    void TXT_OnSelect(int) {}
    void OnImageEntered() {}

private:
    QListWidget* m_pSelector = nullptr;
};

#endif
