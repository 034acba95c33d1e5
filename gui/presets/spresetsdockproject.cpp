/*
 * Saves the selection, scroll position, filter buttons and document-stack flag of the presets dock
 * to a QSettings store and restores them. Read() uses the same keys as Write(), so a key has to be
 * changed in both. The comparison covers the same fields, so a new one belongs in all three
 * methods.
 */
#include "spresetsdockproject.h"

#include <QSettings>

#include <algorithm>

void SPresetsDockProject::Write(QSettings &settings) const
{
    settings.setValue("PresetsDock/Selected", iSelected);
    settings.setValue("PresetsDock/ScrollVerPos", iScrollVerPos);
    settings.setValue("PresetsDock/ScrollHorPos", iScrollHorPos);
    for (int i = 0; i < kCategoryCount; ++i)
        settings.setValue(QStringLiteral("Filter/Button%1").arg(i), abFilterButtons[i]);
    // Written only when set; Read() takes a missing key as false.
    if (bDocumentStack)
        settings.setValue("PresetsDock/DocumentStack", true);
}

SPresetsDockProject SPresetsDockProject::Read(const QSettings &settings)
{
    SPresetsDockProject r;
    r.iSelected = settings.value("PresetsDock/Selected", 0).toInt();
    r.iScrollVerPos = settings.value("PresetsDock/ScrollVerPos", 0).toInt();
    r.iScrollHorPos = settings.value("PresetsDock/ScrollHorPos", 0).toInt();
    // Buttons without a stored key come back unchecked.
    for (int i = 0; i < kCategoryCount; ++i)
        r.abFilterButtons[i] = settings.value(QStringLiteral("Filter/Button%1").arg(i), false).toBool();
    r.bDocumentStack = settings.value("PresetsDock/DocumentStack", false).toBool();
    return r;
}

bool SPresetsDockProject::operator==(const SPresetsDockProject &o) const
{
    return iSelected == o.iSelected && iScrollVerPos == o.iScrollVerPos && iScrollHorPos == o.iScrollHorPos &&
           std::equal(abFilterButtons, abFilterButtons + kCategoryCount, o.abFilterButtons) &&
           bDocumentStack == o.bDocumentStack;
}
