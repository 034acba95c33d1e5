#ifndef CRAWMODULECONTROL_H
#define CRAWMODULECONTROL_H

// Every control of the RAW adjustment panel: a kit widget joined with a
// process-wide id, the index of its group, an "active" flag that decides
// whether it may ever be shown, and its own copy of the description it was
// built from.

#include <QString>
#include "mp_log.h"
#include <QWidget>

#include <cstdio>
#include <utility>

class CRawModuleControlBase {
public:
    // Takes the next id of the process and the group; ids are never reused.
    void Construct(int iGroup, bool bActive);

    bool m_bActive = false;
    int m_iId = -1;
    int m_iGroup = -1;

    static int g_iId;
};

template <class W, class Desc>
class CRawModuleControl : public W, public CRawModuleControlBase {
public:
    // The arguments after the description build the kit widget.
    template <typename... WArgs>
    CRawModuleControl(int iGroup, const Desc &desc, WArgs &&...widgetArgs)
        : W(std::forward<WArgs>(widgetArgs)...), m_Desc(desc)
    {
        Construct(iGroup, false);
    }

    // An inactive control stays hidden whatever its group asks for.
    void setVisible(bool bVisible) override
    {
        if (bVisible && !m_bActive) {
            qCDebug(lcTrace, "CRawModuleControl::setVisible() -> Hide control %d since it's not active.", m_iId);
            bVisible = false;
        }
        W::setVisible(bVisible);
    }

    const Desc &GetDesc() const { return m_Desc; }

    Desc m_Desc;
};

#endif
