#ifndef CRAWMODULEVALUECONTAINER_H
#define CRAWMODULEVALUECONTAINER_H

// The three description tables of one RAW adjustment window.

#include "crawmodulecheckboxdesccontainer.h"
#include "crawmodulesliderdesccontainer.h"
#include "crawmodulespinboxdesccontainer.h"

#include <QObject>

class CRawModuleValueContainer : public QObject {
    Q_OBJECT
public:
    explicit CRawModuleValueContainer(QObject *parent = nullptr) : QObject(parent) {}

    const CRawModuleSliderDescContainer &GetSliderDescs() const { return m_SliderDescs; }
    const CRawModuleSpinBoxDescContainer &GetSpinBoxDescs() const { return m_SpinBoxDescs; }
    const CRawModuleCheckBoxDescContainer &GetCheckBoxDescs() const { return m_CheckBoxDescs; }

    // The record with every described value at its described default; its
    // name and digest stay unset.
    SRawModuleData GetDefaultData() const;

private:
    CRawModuleSliderDescContainer m_SliderDescs;
    CRawModuleSpinBoxDescContainer m_SpinBoxDescs;
    CRawModuleCheckBoxDescContainer m_CheckBoxDescs;
};

#endif
