#include "sprojectheader.h"

#include <QSettings>

#include <limits>

void SProjectHeader::Write(QSettings &settings) const
{
    settings.setValue("Version", iVersion);
    settings.setValue("PostProcessing", bPostProcessing);
    settings.setValue("SaveMode", iSaveMode);
    settings.setValue("IsActualProjectUndo", bIsActualProjectUndo);
}

SProjectHeader SProjectHeader::Read(const QSettings &settings)
{
    SProjectHeader r;
    if (settings.contains("SaveMode"))
        r.iSaveMode = settings.value("SaveMode").toInt();
    // Outside input: a version that is no whole number in range (toInt gives
    // 0 for "nan" and for 2^32 + 101, which would pass as compatible) is
    // taken for one later than any, and so refused.
    if (settings.contains("Version")) {
        bool ok = false;
        const qlonglong v = settings.value("Version").toString().trimmed().toLongLong(&ok);
        r.iVersion = ok && v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()
                         ? int(v)
                         : std::numeric_limits<int>::max();
    } else {
        r.iVersion = 0;
    }
    r.bPostProcessing = settings.value("PostProcessing", false).toBool();
    r.bIsActualProjectUndo = settings.value("IsActualProjectUndo", false).toBool();
    return r;
}
