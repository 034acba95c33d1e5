#ifndef CSEPA_SETTINGSREADER_H
#define CSEPA_SETTINGSREADER_H

#include <QSettings>
#include <QString>

// Reads one value of a project's selective painting file. The file is
// outside input: a missing key, a text that is not a number (or not a
// truth value), a number beyond an int and a non-finite float all keep the
// given default.
class CSePa_SettingsReader {
public:
    static bool ReadBool(const QSettings &settings, const QString &key, bool def);
    static int ReadInt(const QSettings &settings, const QString &key, int def);
    static float ReadFloat(const QSettings &settings, const QString &key, float def);
    // A relative position: read as ReadFloat, then clamped to 0..1.
    static float ReadRel(const QSettings &settings, const QString &key, float def);
    static QString ReadString(const QSettings &settings, const QString &key, const QString &def);
};

#endif
