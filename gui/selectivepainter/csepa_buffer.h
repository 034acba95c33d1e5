#ifndef CSEPA_BUFFER_H
#define CSEPA_BUFFER_H

#include "helper/helper_buffers.h"
#include "ssepa_parambase.h"

// A pixel buffer of the selective painting window with its parameter record.
// The display flag tells how its display picture is made: true, the pixel
// value is the alpha (a mask is transparent where it is 0); false, opaque.
template <class T_IMAGE, class T_PARAM>
class CSePa_Buffer : public T_IMAGE {
public:
    using ImageType = T_IMAGE;
    using ParamType = T_PARAM;

    CSePa_Buffer(bool displayAlpha, SSePa_ParamBase::EType type, unsigned int index, bool flag)
        : m_bDisplayAlpha(displayAlpha), m_Param(type, index, flag)
    {
    }

    // Memory, values and a size of at least 1 x 1.
    bool HasPixels() const
    {
        return this->GetData() != nullptr && this->GetCount() != 0 && this->GetWidth() > 0 && this->GetHeight() > 0;
    }
    // Width x height x channels: the values the pixels take.
    uint64_t PixelValues() const
    {
        return uint64_t(this->GetWidth()) * uint64_t(this->GetHeight()) * uint64_t(T_IMAGE::ValuesPerPixel);
    }

    bool IsDisplayAlpha() const { return m_bDisplayAlpha; }
    T_PARAM &Param() { return m_Param; }
    const T_PARAM &Param() const { return m_Param; }

private:
    bool m_bDisplayAlpha;
    T_PARAM m_Param;
};

#endif
