/*
 * Turns stored settings values into typed ones, falling back to the caller's default when a value
 * is missing or cannot be used. The readers are static and keep no state.
 */
#include "csepa_settingsreader.h"

#include "helper/helper_types.h"

#include <QVariant>

#include <cmath>
#include <limits>

bool CSePa_SettingsReader::ReadBool(const QSettings &settings, const QString &key, bool def)
{
    const QVariant v = settings.value(key);
    if (!v.isValid())
        return def;
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    // Truth values stored as text arrive here. Case and outer blanks do not matter, so " TRUE " is
    // true, while "yes" matches neither list and gives the default.
    const QString s = v.toString().trimmed().toLower();
    if (s == QLatin1String("true") || s == QLatin1String("1"))
        return true;
    if (s == QLatin1String("false") || s == QLatin1String("0"))
        return false;
    return def;
}

int CSePa_SettingsReader::ReadInt(const QSettings &settings, const QString &key, int def)
{
    const QVariant v = settings.value(key);
    if (!v.isValid())
        return def;
    // Read in 64 bits: a number beyond an int is refused, never wrapped
    // into one (4294967298 is no 2).
    bool ok = false;
    const qlonglong i = v.toLongLong(&ok);
    if (!ok || i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
        return def;
    return int(i);
}

float CSePa_SettingsReader::ReadFloat(const QSettings &settings, const QString &key, float def)
{
    const QVariant v = settings.value(key);
    if (!v.isValid())
        return def;
    bool ok = false;
    const float f = v.toFloat(&ok);
    // A conversion can succeed and still yield infinity or NaN, hence the second test.
    return (ok && std::isfinite(f)) ? f : def;
}

float CSePa_SettingsReader::ReadRel(const QSettings &settings, const QString &key, float def)
{
    // The default passes through the clamp too: a missing key with def 1.5 gives 1.0.
    return Helper::MathClamp(ReadFloat(settings, key, def), 0.0f, 1.0f);
}

QString CSePa_SettingsReader::ReadString(const QSettings &settings, const QString &key, const QString &def)
{
    const QVariant v = settings.value(key);
    if (!v.isValid())
        return def;
    return v.toString();
}
