// Stand-ins for the parts of the series that are built elsewhere (the
// project keys and buffer files, the alignment from the RAW window), with
// their final names and signatures, replaced in place.
#include "exposureseries/exposureseries.h"

void CExposureSeries::SaveProject(QSettings &, QString const &) const {}

void CExposureSeries::LoadProject(QSettings &, QString const &) {}

void CExposureSeries::AlignAndOptimizeFromDialog(CExposure *, bool) {}
