#ifndef CRAWMODULECHECKBOXDESCCONTAINER_H
#define CRAWMODULECHECKBOXDESCCONTAINER_H

// The two switches of the RAW adjustment panel.

#include "crawmoduledesccontainer.h"

class CRawModuleCheckBoxDescContainer : public CRawModuleDescContainer<SRawModuleCheckBoxDesc> {
    Q_OBJECT
public:
    CRawModuleCheckBoxDescContainer();
};

#endif
