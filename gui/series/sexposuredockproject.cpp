/*
 * Stores the chosen preset index under one key; a missing key or non-numeric text reads as 0.
 */
#include "sexposuredockproject.h"

#include <QSettings>

void SExposureDockProject::Write(QSettings &settings) const { settings.setValue("ExposureDock/Preset", iPreset); }

SExposureDockProject SExposureDockProject::Read(const QSettings &settings)
{
    SExposureDockProject r;
    r.iPreset = settings.value("ExposureDock/Preset", 0).toInt();
    return r;
}
