/*
 * Joins the kit check box with its description; the parent goes last because the base class
 * forwards trailing arguments to the kit widget.
 */
#ifndef CRAWMODULECHECKBOX_H
#define CRAWMODULECHECKBOX_H

#include "crawmodulecontrol.h"
#include "srawmodulevaluedesc.h"

#include "gui_checkbox.h"

class CRawModuleCheckBox : public CRawModuleControl<GUI::CCheckBox, SRawModuleCheckBoxDesc> {
    Q_OBJECT
public:
    CRawModuleCheckBox(QWidget *parent, int iGroup, const SRawModuleCheckBoxDesc &desc)
        : CRawModuleControl(iGroup, desc, parent)
    {
        setText(desc.m_strCaption);
    }
};

#endif
