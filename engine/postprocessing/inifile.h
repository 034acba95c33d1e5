#pragma once
// Safe writing of ini files in QSettings' format.
//
// QSettings replaces a file through a save file, but a short write while the
// disk is full is committed as if it were complete: the old file is then
// replaced by a truncated one. Files written here are therefore rendered into
// a temporary file beside the target, read back and compared key by key, and
// only then renamed over the target. On any failure the old file stays.
// Everything a write needs on the way sits in one scratch folder
// ".<name>.tmp-<pid>-XXXXXX" beside the target; one left by a killed write is
// removed by the next write of the same target.
#include <QPair>
#include <functional>
#include <QSettings>
#include <QString>
#include <QVariant>
#include <QVector>

namespace IniFile {

// Keys are full paths ("Group/Sub/key"); top-level keys stand in [General].
using Entries = QVector<QPair<QString, QVariant>>;

// Writes the entries as the whole file at `path`; a `path` that is a
// symbolic link stays one, and the file it leads to is written (a link that
// leads to no file is refused). With keepOtherKeys, the keys
// of the existing file that are not among the entries are kept, except keys
// that would not read back as themselves (a damaged file's empty or garbled
// keys): those are dropped and logged, so one damaged file cannot block every
// later write. Returns false
// (the old file untouched) when the new file could not be written completely.
// `beforeReplace`, when given, is asked once the new file is complete and on
// disk, right before it replaces the target: false keeps the old file.
bool Write(const QString &path, const Entries &entries, bool keepOtherKeys,
           const std::function<bool()> &beforeReplace = {});

// Every key of `settings` (its pending changes included) as entries.
Entries AllEntries(const QSettings &settings);

// A QSettings that gathers the keys of a file in memory must not stand on the
// file itself: QSettings writes its pending changes (unchecked) when it is
// destroyed. Such a collector stands on a scratch file and names the file it
// is gathered for; Target() is that file, or the QSettings' own file.
void SetTarget(QSettings &collector, const QString &target);
QString Target(const QSettings &settings);

// Writes every key of `settings` as the whole file Target(settings), checked
// like Write(). False (the stored file untouched) when it could not.
bool WriteAll(const QSettings &settings, const std::function<bool()> &beforeReplace = {});

} // namespace IniFile
