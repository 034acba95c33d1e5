#ifndef CRAWMODULESPINBOXDESCCONTAINER_H
#define CRAWMODULESPINBOXDESCCONTAINER_H

// The white-balance factor boxes that the colour picker shows.

#include "crawmoduledesccontainer.h"

class CRawModuleSpinBoxDescContainer : public CRawModuleDescContainer<SRawModuleSpinBoxDesc> {
    Q_OBJECT
public:
    CRawModuleSpinBoxDescContainer();
};

#endif
