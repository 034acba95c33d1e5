/*
 * Chooses the text under which a preset is shown: the stored name as it is, or its translation.
 * The choice depends on the preset's category and on one locale string shared by the whole
 * process, which a mutex guards so that it can be set and read from different threads.
 * GetDisplayName asks for the category first, then for the locale, and only then looks in the
 * translation catalogues. The table of shipped texts takes no part in that lookup at run time; it
 * gives the translation tools the strings to collect and hands the same list to callers.
 */
#include "postprocessing/presetnames.h"

#include "postprocessing/postprocessing.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>

namespace {
// Guards s_strLocale. Both accessors take it for their whole body, and code added here that
// touches the string has to do the same.
QMutex s_LocaleMutex;
// Null until the first SetCurrentLocale call. Until then it does not equal "de_DE", so shipped
// names go through the translation lookup.
QString s_strLocale;
} // namespace

namespace PresetNames {

// Replaces the locale for all later calls. It installs no translator and tells nobody: names
// already fetched keep their text until GetDisplayName is called again.
void SetCurrentLocale(const QString &locale)
{
    QMutexLocker lock(&s_LocaleMutex);
    s_strLocale = locale;
}

// Returns a copy, not a reference, so the caller's string stays unchanged when another thread sets
// a new locale.
QString CurrentLocale()
{
    QMutexLocker lock(&s_LocaleMutex);
    // The return value is built before the lock's destructor runs, so the copy is still made under
    // the mutex.
    return s_strLocale;
}

// The comparison is case-sensitive and covers the whole string: "User" or "user, Sepia" is not a
// user category.
bool IsUserCategory(const QString &category) { return category == QLatin1String("user"); }

// The names ("PPPreset") and search tags ("PPPresetCategory") of the presets
// that come with the program (settings/torvalepp_*.ini), listed here so that
// lupdate puts them into the translation catalogues: the files carry the
// German source texts, which lupdate cannot see.
const std::vector<std::pair<const char *, const char *>> &ShippedTexts()
{
    // Built once, on the first call; C++ makes that initialisation thread-safe. QT_TRANSLATE_NOOP
    // yields only its second argument, so the context is written again as the pair's first member.
    // Both spellings have to agree, and a name has to match the preset's stored name exactly, or
    // the lookup finds no entry and the German text is shown.
    static const std::vector<std::pair<const char *, const char *>> texts = {
        {"PPPreset", QT_TRANSLATE_NOOP("PPPreset", "Klare Linien")},
        {"PPPreset", QT_TRANSLATE_NOOP("PPPreset", "Struktur betonen")},
        {"PPPreset", QT_TRANSLATE_NOOP("PPPreset", "Stadt bei Nacht")},
        {"PPPreset", QT_TRANSLATE_NOOP("PPPreset", "Kühle Moderne")},
        {"PPPreset", QT_TRANSLATE_NOOP("PPPreset", "Schwarzweiß klassisch")},
        {"PPPreset", QT_TRANSLATE_NOOP("PPPreset", "Schwarzweiß Rotfilter")},
        {"PPPreset", QT_TRANSLATE_NOOP("PPPreset", "Sepia")},
        {"PPPreset", QT_TRANSLATE_NOOP("PPPreset", "Vintage")},
        {"PPPreset", QT_TRANSLATE_NOOP("PPPreset", "Farbstich Cyan")},
        {"PPPreset", QT_TRANSLATE_NOOP("PPPreset", "Kino")},
        {"PPPreset", QT_TRANSLATE_NOOP("PPPreset", "Klare Sicht")},
        {"PPPreset", QT_TRANSLATE_NOOP("PPPreset", "Lokaler Kontrast")},
        {"PPPreset", QT_TRANSLATE_NOOP("PPPreset", "Himmel retten")},
        {"PPPreset", QT_TRANSLATE_NOOP("PPPreset", "Goldenes Licht")},
        {"PPPreset", QT_TRANSLATE_NOOP("PPPreset", "Dynamische Landschaft")},
        {"PPPreset", QT_TRANSLATE_NOOP("PPPreset", "Sanft schärfen")},
        {"PPPreset", QT_TRANSLATE_NOOP("PPPreset", "Schärfen mittel")},
        {"PPPreset", QT_TRANSLATE_NOOP("PPPreset", "Kräftig schärfen")},
        {"PPPreset", QT_TRANSLATE_NOOP("PPPreset", "Unschärfe mindern")},
        {"PPPreset", QT_TRANSLATE_NOOP("PPPreset", "Verwackelt retten")},
        {"PPPreset", QT_TRANSLATE_NOOP("PPPreset", "Leicht entrauschen")},
        {"PPPreset", QT_TRANSLATE_NOOP("PPPreset", "Stark entrauschen")},
        {"PPPreset", QT_TRANSLATE_NOOP("PPPreset", "Entrauschen und schärfen")},
        {"PPPreset", QT_TRANSLATE_NOOP("PPPreset", "Automatische Tonwerte")},
        {"PPPreset", QT_TRANSLATE_NOOP("PPPreset", "Wärmer")},
        {"PPPreset", QT_TRANSLATE_NOOP("PPPreset", "Kühler")},
        {"PPPreset", QT_TRANSLATE_NOOP("PPPreset", "Weiche Haut")},
        {"PPPreset", QT_TRANSLATE_NOOP("PPPreset", "Warmes Portrait")},
        {"PPPreset", QT_TRANSLATE_NOOP("PPPreset", "Spotlicht")},
        {"PPPreset", QT_TRANSLATE_NOOP("PPPreset", "Portrait Schwarzweiß")},
        {"PPPreset", QT_TRANSLATE_NOOP("PPPreset", "Helles Portrait")},
        {"PPPreset", QT_TRANSLATE_NOOP("PPPreset", "Dramatisch")},
        {"PPPreset", QT_TRANSLATE_NOOP("PPPreset", "Traumlicht")},
        {"PPPreset", QT_TRANSLATE_NOOP("PPPreset", "Bleach Bypass")},
        {"PPPresetCategory", QT_TRANSLATE_NOOP("PPPresetCategory", "Architektur, Schärfen")},
        {"PPPresetCategory", QT_TRANSLATE_NOOP("PPPresetCategory", "Struktur, Details")},
        {"PPPresetCategory", QT_TRANSLATE_NOOP("PPPresetCategory", "Nacht, Entrauschen")},
        {"PPPresetCategory", QT_TRANSLATE_NOOP("PPPresetCategory", "Kühl, Farbfilter")},
        {"PPPresetCategory", QT_TRANSLATE_NOOP("PPPresetCategory", "Schwarzweiß, klassisch")},
        {"PPPresetCategory", QT_TRANSLATE_NOOP("PPPresetCategory", "Schwarzweiß, Rotfilter")},
        {"PPPresetCategory", QT_TRANSLATE_NOOP("PPPresetCategory", "Foto-Stil, Sepia")},
        {"PPPresetCategory", QT_TRANSLATE_NOOP("PPPresetCategory", "Foto-Stil, Vintage")},
        {"PPPresetCategory", QT_TRANSLATE_NOOP("PPPresetCategory", "Foto-Stil, Cross")},
        {"PPPresetCategory", QT_TRANSLATE_NOOP("PPPresetCategory", "Filmlook, Künstlerisch")},
        {"PPPresetCategory", QT_TRANSLATE_NOOP("PPPresetCategory", "Dunst, Landschaft")},
        {"PPPresetCategory", QT_TRANSLATE_NOOP("PPPresetCategory", "Lokaler Kontrast, Details")},
        {"PPPresetCategory", QT_TRANSLATE_NOOP("PPPresetCategory", "Lichter, Himmel")},
        {"PPPresetCategory", QT_TRANSLATE_NOOP("PPPresetCategory", "Abendlicht, Farbtemperatur")},
        {"PPPresetCategory", QT_TRANSLATE_NOOP("PPPresetCategory", "Dynamik, Tonwerte")},
        {"PPPresetCategory", QT_TRANSLATE_NOOP("PPPresetCategory", "Schärfen, leicht")},
        {"PPPresetCategory", QT_TRANSLATE_NOOP("PPPresetCategory", "Schärfen, mittel")},
        {"PPPresetCategory", QT_TRANSLATE_NOOP("PPPresetCategory", "Schärfen, kräftig")},
        {"PPPresetCategory", QT_TRANSLATE_NOOP("PPPresetCategory", "Entfalten, Unschärfe")},
        {"PPPresetCategory", QT_TRANSLATE_NOOP("PPPresetCategory", "Verwacklung, Entfalten")},
        {"PPPresetCategory", QT_TRANSLATE_NOOP("PPPresetCategory", "Entrauschen, leicht")},
        {"PPPresetCategory", QT_TRANSLATE_NOOP("PPPresetCategory", "Entrauschen, kräftig")},
        {"PPPresetCategory", QT_TRANSLATE_NOOP("PPPresetCategory", "Entrauschen, Schärfen")},
        {"PPPresetCategory", QT_TRANSLATE_NOOP("PPPresetCategory", "Tonwerte, automatisch")},
        {"PPPresetCategory", QT_TRANSLATE_NOOP("PPPresetCategory", "Weißabgleich, Farbtemperatur")},
        {"PPPresetCategory", QT_TRANSLATE_NOOP("PPPresetCategory", "Portrait, Haut")},
        {"PPPresetCategory", QT_TRANSLATE_NOOP("PPPresetCategory", "Portrait, warm")},
        {"PPPresetCategory", QT_TRANSLATE_NOOP("PPPresetCategory", "Portrait, Vignette")},
        {"PPPresetCategory", QT_TRANSLATE_NOOP("PPPresetCategory", "Schwarzweiß, Portrait")},
        {"PPPresetCategory", QT_TRANSLATE_NOOP("PPPresetCategory", "Portrait, hell")},
        {"PPPresetCategory", QT_TRANSLATE_NOOP("PPPresetCategory", "Dramatik, Tonwerte")},
        {"PPPresetCategory", QT_TRANSLATE_NOOP("PPPresetCategory", "Traum, weich")},
        {"PPPresetCategory", QT_TRANSLATE_NOOP("PPPresetCategory", "Filmlook, Bleach")},
    };
    // The reference and the literals behind it stay valid after the call, so callers need not copy
    // the list.
    return texts;
}

} // namespace PresetNames

// The order of the tests matters: a user preset named "Sepia" stays "Sepia" in every locale,
// although the table has a shipped text of that name. Only "de_DE" skips the lookup; "de_AT" goes
// through it.
QString CPostProcessing::GetDisplayName() const
{
    // A user preset is shown as typed.
    if (PresetNames::IsUserCategory(m_strCategory))
        return m_strDisplayName;
    // The names that come with the program are German source texts.
    if (PresetNames::CurrentLocale() == QLatin1String("de_DE"))
        return m_strDisplayName;
    // A name without translation comes back unchanged (also with umlauts,
    // hence the UTF-8 source text).
    const QByteArray source = m_strDisplayName.toUtf8();
    // The named byte array keeps the pointer valid during the call. For "Wärmer" it holds seven
    // bytes for six characters, as "ä" takes two in UTF-8. The result comes from the translators
    // installed at this moment, not from the stored locale string.
    return QCoreApplication::translate("PPPreset", source.constData());
}

// The category is not added to the text; the result follows the same rules as GetDisplayName.
QString CPostProcessing::GetDisplayNameWithCategory() const { return GetDisplayName(); }
