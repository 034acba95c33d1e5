// A 16-bit RGB picture handed between the RAW module's labels and its
// calculation thread: a pointer and a size, owning nothing, and the job of
// one calculation (source, destination and a full copy of the record).
#ifndef SRAWMODULEIMAGEPARAM_H
#define SRAWMODULEIMAGEPARAM_H

#include "srawmoduledata.h"

#include <QSize>

struct SRawModuleImageParam {
    SRawModuleImageParam() = default;
    SRawModuleImageParam(unsigned short *pusBuffer, const QSize &size) : m_pusBuffer(pusBuffer), m_Size(size) {}

    void Clr()
    {
        m_pusBuffer = nullptr;
        m_Size = QSize(0, 0);
    }
    bool IsValid() const { return m_pusBuffer != nullptr && m_Size.width() > 0 && m_Size.height() > 0; }

    unsigned short *m_pusBuffer = nullptr;
    QSize m_Size = QSize(0, 0);
};

struct SRawModuleCalcThreadParam {
    SRawModuleCalcThreadParam() = default;
    SRawModuleCalcThreadParam(const SRawModuleImageParam &source, const SRawModuleImageParam &destination,
                              const SRawModuleData &data)
        : m_Source(source), m_Destination(destination), m_Data(data)
    {
    }
    bool IsValid() const { return m_Source.IsValid() && m_Destination.IsValid(); }

    SRawModuleImageParam m_Source;
    SRawModuleImageParam m_Destination;
    SRawModuleData m_Data;
};

#endif
