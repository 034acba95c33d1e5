/*
 * Stores a buffer's occupied flag in the settings group that its base record names. Save and Load
 * find the group and leave the values to the virtual SaveData and LoadData, so a derived record
 * only overrides those two.
 */
#include "ssepa_bufferparam.h"

#include "csepa_settingsreader.h"

SSePa_BufferParam::SSePa_BufferParam(EType type, unsigned int index, bool flag)
    : SSePa_ParamBase(type, index, flag), bOccupied(false)
{
    SSePa_BufferParam::Reset();
}

void SSePa_BufferParam::Reset() { bOccupied = false; }

void SSePa_BufferParam::SaveData(QSettings &settings) const
{
    settings.setValue(QStringLiteral("bOccupied"), bOccupied);
}

void SSePa_BufferParam::LoadData(const QSettings &settings, const QString &group, QPair<int, int> &)
{
    bOccupied = CSePa_SettingsReader::ReadBool(settings, group + QStringLiteral("bOccupied"), bOccupied);
}

bool SSePa_BufferParam::Save(QSettings &settings) const
{
    if (!OpenGroup(settings))
        return false;
    // SaveData writes bare keys, so it has to run while the group is open.
    SaveData(settings);
    CloseGroup(settings);
    return true;
}

bool SSePa_BufferParam::Load(const QSettings &settings, QPair<int, int> &version)
{
    // Virtual, so a derived record's values are cleared too, even when there is no group and Load
    // returns false.
    Reset();
    const QString group = GroupPrefix();
    if (group.isEmpty())
        return false;
    LoadData(settings, group, version);
    return true;
}
