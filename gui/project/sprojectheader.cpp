#include "sprojectheader.h"

#include <QSettings>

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
    r.iVersion = settings.value("Version", 0).toInt();
    r.bPostProcessing = settings.value("PostProcessing", false).toBool();
    r.bIsActualProjectUndo = settings.value("IsActualProjectUndo", false).toBool();
    return r;
}
