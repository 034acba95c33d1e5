#include "postprocessing/inifile.h"
#include "mp_log.h"

#include "helper/helper_stalefiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace IniFile {

namespace {

bool SameValue(const QVariant &a, const QVariant &b)
{
    // Lists (a value with commas) have no single string form.
    if (a.typeId() == QMetaType::QStringList || b.typeId() == QMetaType::QStringList)
        return a.toStringList() == b.toStringList();
    // Bytes (a window's geometry) compare as bytes, not as text.
    if (a.typeId() == QMetaType::QByteArray || b.typeId() == QMetaType::QByteArray)
        return a.toByteArray() == b.toByteArray();
    return a.toString() == b.toString();
}

// Every file a write needs on its way (QSettings' own lock files included)
// lives in one scratch folder beside the target, so that a write killed at
// any moment leaves one temporary item, which the next write removes. Each
// file in it gets a fresh name: QSettings keeps parsed files cached by name.
class CScratch {
public:
    explicit CScratch(const QString &target) : m_Dir(Helper::TemporaryTemplate(target)), m_InUse(m_Dir.path()) {}
    bool isValid() const { return m_Dir.isValid(); }
    QString NextName() { return m_Dir.filePath(QStringLiteral("%1.ini").arg(++m_iCount)); }

private:
    QTemporaryDir m_Dir;
    Helper::CTemporaryInUse m_InUse;
    int m_iCount = 0;
};

// Removes a scratch file and the lock file QSettings may leave beside it.
void Discard(const QString &name)
{
    QFile::remove(name);
    QFile::remove(name + QStringLiteral(".lock"));
}

// Reads `bytes` back through QSettings from a file of a fresh name, so the
// bytes themselves are parsed and not a cached copy.
bool ParsesTo(CScratch &scratch, const QByteArray &bytes, const QHash<QString, QVariant> &expected)
{
    const QString probeName = scratch.NextName();
    struct SDiscard {
        QString name;
        ~SDiscard() { Discard(name); }
    } discard{probeName};
    {
        QFile f(probeName);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
            return false;
        if (f.write(bytes) != bytes.size())
            return false;
        f.close();
        if (f.error() != QFileDevice::NoError)
            return false;
    }
    QSettings parsed(probeName, QSettings::IniFormat);
    if (parsed.status() != QSettings::NoError)
        return false;
    const QStringList keys = parsed.allKeys();
    if (keys.size() != expected.size())
        return false;
    for (const QString &key : keys) {
        const auto it = expected.constFind(key);
        if (it == expected.constEnd() || !SameValue(parsed.value(key), it.value()))
            return false;
    }
    return true;
}

// Renders the entries the way QSettings writes them and returns the bytes.
bool Render(CScratch &scratch, const Entries &entries, QByteArray *bytes)
{
    const QString probeName = scratch.NextName();
    struct SDiscard {
        QString name;
        ~SDiscard() { Discard(name); }
    } discard{probeName};
    {
        QSettings out(probeName, QSettings::IniFormat);
        out.clear();
        for (const auto &e : entries)
            out.setValue(e.first, e.second);
        out.sync();
        if (out.status() != QSettings::NoError)
            return false;
    }
    QFile f(probeName);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    *bytes = f.readAll();
    return true;
}

// The entries that come back as themselves once written. A damaged file can
// hold keys that do not (an empty key, doubled backslashes, a key-less line
// under a group), and keeping such a key would make every later read-back
// check fail.
Entries RoundTripping(CScratch &scratch, const Entries &entries)
{
    if (entries.isEmpty())
        return entries;
    QHash<QString, QVariant> expected;
    bool emptyKey = false;
    for (const auto &e : entries) {
        expected.insert(e.first, e.second);
        emptyKey |= e.first.isEmpty();
    }
    QByteArray bytes;
    if (!emptyKey && expected.size() == entries.size() && Render(scratch, entries, &bytes) &&
        ParsesTo(scratch, bytes, expected))
        return entries;
    if (entries.size() == 1)
        return Entries();
    const qsizetype half = entries.size() / 2;
    return RoundTripping(scratch, entries.mid(0, half)) + RoundTripping(scratch, entries.mid(half));
}

// Whether a file of `bytes` bytes can be written in the scratch folder. A
// probe that a full disk cut looks like a key that does not read back; a key
// is dropped only when the disk had room for it.
bool RoomFor(CScratch &scratch, qint64 bytes)
{
    const QString name = scratch.NextName();
    bool room = false;
    {
        QFile f(name);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
            const QByteArray block(64 * 1024, '\0');
            qint64 left = bytes;
            room = true;
            while (room && left > 0) {
                const qint64 n = std::min<qint64>(left, block.size());
                room = f.write(block.constData(), n) == n;
                left -= n;
            }
            f.close();
            room = room && f.error() == QFileDevice::NoError;
        }
    }
    Discard(name);
    return room;
}

qint64 TextSize(const QPair<QString, QVariant> &entry)
{
    const QVariant &v = entry.second;
    const qint64 value = v.typeId() == QMetaType::QByteArray ? v.toByteArray().size()
                         : v.typeId() == QMetaType::QStringList
                             ? v.toStringList().join(QLatin1Char(',')).toUtf8().size()
                             : v.toString().toUtf8().size();
    return entry.first.toUtf8().size() + value;
}

// The file a write replaces. A settings file kept as a symbolic link (to a
// file a dotfile manager keeps elsewhere) stays a link: the file at the end
// of the links is written, with its temporary beside it, so that the rename
// stays on its file system. A link that leads nowhere, or round in a circle,
// is refused: writing there would create a file the user did not name.
bool Resolve(const QString &path, QString *resolved)
{
    QString at = QFileInfo(path).absoluteFilePath();
    for (int hops = 0; hops < 40; ++hops) {
        const QFileInfo info(at);
        if (!info.isSymLink()) {
            *resolved = at;
            return true;
        }
        if (!info.exists())
            return false;
        QString next = info.symLinkTarget();
        if (next.isEmpty())
            return false;
        at = QDir::cleanPath(next);
    }
    return false;
}

} // namespace

bool Write(const QString &named, const Entries &entries, bool keepOtherKeys, const std::function<bool()> &beforeReplace)
{
    if (named.isEmpty())
        return false;
    QString path;
    if (!Resolve(named, &path)) {
        qCWarning(lcIo, "Ini file \"%s\": a link that leads to no file is not written", qUtf8Printable(named));
        return false;
    }
    const QFileInfo target(path);
    // A FIFO, folder or device in the file's place is never opened nor
    // replaced (QSettings would wait for ever on a FIFO).
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
        qCWarning(lcIo, "Ini file \"%s\": not a regular file, not written", qUtf8Printable(named));
        return false;
    }
    // QSettings creates missing leading folders; so do we.
    if (!QDir().mkpath(target.absolutePath()))
        return false;
    // What an earlier, killed write of this target left behind.
    Helper::RemoveStaleTemporaries(path);
    CScratch scratch(path);
    if (!scratch.isValid())
        return false;

    Entries all = entries;
    QHash<QString, QVariant> expected;
    for (const auto &e : entries)
        expected.insert(e.first, e.second);
    if (keepOtherKeys && target.exists()) {
        QSettings old(path, QSettings::IniFormat);
        Entries kept;
        for (const QString &key : old.allKeys())
            if (!expected.contains(key))
                kept.append({key, old.value(key)});
        // Every probe is a file written through QSettings (with its lock
        // file): a sound file costs one probe for all kept keys, a damaged
        // one a few more per bad key (halves are probed until the bad keys
        // are found), never one probe per key.
        for (const auto &e : RoundTripping(scratch, kept)) {
            all.append(e);
            expected.insert(e.first, e.second);
        }
        qint64 dropped = 0;
        for (const auto &e : kept)
            if (!expected.contains(e.first))
                dropped += TextSize(e) + 16;
        if (dropped > 0 && !RoomFor(scratch, dropped))
            return false;
        for (const auto &e : kept)
            if (!expected.contains(e.first))
                qCWarning(lcIo, "Ini file \"%s\": key \"%s\" cannot be written back and is dropped",
                          qUtf8Printable(path), qUtf8Printable(e.first));
    }

    // The new file is rendered beside the target (in the scratch folder), so
    // that the final rename stays on one file system.
    const QString tempName = scratch.NextName();
    {
        QSettings out(tempName, QSettings::IniFormat);
        out.clear();
        for (const auto &e : all)
            out.setValue(e.first, e.second);
        out.sync();
        if (out.status() != QSettings::NoError)
            return false;
    }

    QFile rendered(tempName);
    if (!rendered.open(QIODevice::ReadWrite))
        return false;
    const QByteArray bytes = rendered.readAll();
    if (!ParsesTo(scratch, bytes, expected))
        return false;

    // QSettings re-reads a cached file only when its size or time stamp
    // changed: make sure a replacement of equal size gets a new time stamp.
    if (target.exists() && target.size() == bytes.size()) {
        const QDateTime oldTime = target.lastModified();
        if (QFileInfo(tempName).lastModified() <= oldTime)
            rendered.setFileTime(oldTime.addMSecs(1), QFileDevice::FileModificationTime);
    }
    // The temporary file was made private; the preset or counter file keeps
    // the permissions it had, a new one gets the usual ones.
    rendered.setPermissions(target.exists()
                                ? target.permissions()
                                : (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                   QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    // On disk before it replaces the target (QSettings' own writer ignores a
    // failed fsync): a failed fsync fails the write like a failed write.
    if (::fsync(rendered.handle()) != 0)
        return false;
    rendered.close();
    if (beforeReplace && !beforeReplace())
        return false;

    // The scratch folder (with anything QSettings left in it) goes when
    // `scratch` does.
    return std::rename(QFile::encodeName(tempName).constData(), QFile::encodeName(path).constData()) == 0;
}

Entries AllEntries(const QSettings &settings)
{
    Entries entries;
    for (const QString &key : settings.allKeys())
        entries.append({key, settings.value(key)});
    return entries;
}

namespace {
const char kTargetProperty[] = "iniFileTarget";
}

void SetTarget(QSettings &collector, const QString &target) { collector.setProperty(kTargetProperty, target); }

QString Target(const QSettings &settings)
{
    const QVariant target = settings.property(kTargetProperty);
    return target.isValid() ? target.toString() : settings.fileName();
}

bool WriteAll(const QSettings &settings, const std::function<bool()> &beforeReplace)
{
    return Write(Target(settings), AllEntries(settings), false, beforeReplace);
}

} // namespace IniFile
