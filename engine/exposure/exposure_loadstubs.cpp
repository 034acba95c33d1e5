// Placeholders until the code that reads an image into an exposure is built;
// that code replaces this file.
#include "exposure/exposure.h"

bool CExposure::Load(QString const &, FIBITMAP *)
{
    return false;
}

bool CExposure::Prepare(FIBITMAP *, float)
{
    return false;
}

bool CExposure::ConvertToExposure(FIBITMAP *&, float)
{
    return false;
}
