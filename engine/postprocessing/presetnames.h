#pragma once
// The locale under which preset names are shown. The options singleton sets
// it when it chooses the program's locale; the presets that come with the
// program carry German names, shown untranslated under "de_DE".
#include <QString>

#include <utility>
#include <vector>

namespace PresetNames {

void SetCurrentLocale(const QString &locale);
QString CurrentLocale();

// True for the category that marks a preset the user made ("user", exactly).
bool IsUserCategory(const QString &category);

// The translation context and German source text of every name and search
// tag of the presets that come with the program.
const std::vector<std::pair<const char *, const char *>> &ShippedTexts();

} // namespace PresetNames
