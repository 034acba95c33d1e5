/*
 * Remembers between sessions which picture format was saved last, which folders the dialogs used
 * and which file filter was chosen, and turns a typed name plus a filter into a path to save. The
 * format is kept as an index into one table that also supplies the dialog filter and the file
 * ending. Format code and dialog folders share one ini file, while the filter has its own. Reads
 * fall back to a default when nothing is stored, and failed writes are only logged.
 */
#include "clastsaveformat.h"
#include "helper/helper_regularfile.h"
#include "mp_log.h"
#include "postprocessing/inifile.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

#include <cstdio>

namespace {
struct SRow {
    const char *filter;
    const char *ending;
};
// The row index is the code stored on disk, so reordering rows would change the meaning of
// settings already saved. The count 10 is repeated in CodeForPath and FilterForCode.
const SRow kRows[10] = {
    {"TIF 8-Bit (*.tif)", ".tif"},
    {"Jpeg 8-Bit (*.jpg)", ".jpg"},
    {"TIFF 16-Bit (*.tiff)", ".tiff"},
    {"Radiance RGBE (*.hdr)", ".hdr"},
    {"Open EXR (*.exr)", ".exr"},
    {"TIFF 32-Bit (*.tif32 *.tif)", ".tif32"},
    {"Portable Floatmap 32-Bit (*.pfm)", ".pfm"},
    {"PNG 16-Bit (*.png)", ".png"},
    {"Jpeg 16-Bit (*.jp2)", ".jp2"},
    {"PPM 16-Bit (*.ppm)", ".ppm"},
};
const char *const kCodeKey = "lastSavedFormat";
const char *const kFolderKey = "lastDialogPath";
} // namespace

CLastSaveFormat::CLastSaveFormat(const QString &appDataFolder)
    : m_sPath(appDataFolder + (appDataFolder.endsWith('/') ? "" : "/") + "lastsaveformat.ini"),
      m_sFilterPath(appDataFolder + (appDataFolder.endsWith('/') ? "" : "/") + "lastfilefilter.ini")
{
}

// Falls back to 1, the 8-bit Jpeg row, when the file, the key or a readable number is missing. The
// value is not range-checked here; FilterForCode answers an empty string for codes of 10 and
// above.
unsigned int CLastSaveFormat::ReadCode() const
{
    if (!QFileInfo::exists(m_sPath))
        return 1;
    QSettings s(Helper::SettingsPath(m_sPath), QSettings::IniFormat);
    // The file may exist without this key, since dialog folders are written to it too.
    if (!s.contains(kCodeKey))
        return 1;
    bool ok = false;
    const unsigned int v = s.value(kCodeKey).toUInt(&ok);
    return ok ? v : 1;
}

void CLastSaveFormat::WriteCode(unsigned int code) const
{
    if (!IniFile::Write(m_sPath, {{QString::fromLatin1(kCodeKey), code}}, true))
        qCWarning(lcGui, "Cannot write %s", qPrintable(m_sPath));
}

// True means that the ending is in the table, not that the code reached the disk: WriteCode only
// logs a failure.
bool CLastSaveFormat::RememberPath(const QString &path) const
{
    const int code = CodeForPath(path);
    if (code < 0)
        return false;
    // Saving in the format remembered already leaves the file alone: every
    // result saved would otherwise pay a checked rewrite of the file, with
    // its sync to the disk, for the value it holds.
    if (!StoresCode(unsigned(code)))
        WriteCode(unsigned(code));
    return true;
}

// Not replaceable by comparing with ReadCode: its default of 1 would make a missing entry look
// like a stored Jpeg, and that first choice would never be written.
bool CLastSaveFormat::StoresCode(unsigned int code) const
{
    if (!QFileInfo::exists(m_sPath))
        return false;
    QSettings s(Helper::SettingsPath(m_sPath), QSettings::IniFormat);
    if (s.status() != QSettings::NoError || !s.contains(kCodeKey))
        return false;
    bool ok = false;
    const unsigned int v = s.value(kCodeKey).toUInt(&ok);
    return ok && v == code;
}

QString CLastSaveFormat::ReadDialogPath(const QString &key) const
{
    if (!QFile::exists(m_sPath))
        return QString();
    const QSettings s(Helper::SettingsPath(m_sPath), QSettings::IniFormat);
    return s.value(key).toString();
}

void CLastSaveFormat::WriteDialogPath(const QString &path, const QString &key, bool cutFileName) const
{
    if (!IniFile::Write(m_sPath, {{key, FolderToStore(path, cutFileName)}}, true))
        qCWarning(lcGui, "Cannot write %s", qPrintable(m_sPath));
}

void CLastSaveFormat::WriteDialogPathOfFile(const QString &filePath) const
{
    WriteDialogPath(filePath, QLatin1String(kFolderKey), true);
}

// With cutFileName, "C:\pics\a.tif" becomes "C:/pics"; a path without any slash stays whole.
QString CLastSaveFormat::FolderToStore(const QString &path, bool cutFileName)
{
    // "C:\..." / "C:/..." or a "\\server\share" path came from Windows (an
    // old setting, a hand-over); a Linux name may hold a backslash itself.
    static const QRegularExpression windowsPath(QStringLiteral("^(?:[A-Za-z]:[\\\\/]|\\\\\\\\)"));
    QString result = path;
    if (windowsPath.match(result).hasMatch())
        result.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (cutFileName) {
        const int slash = result.lastIndexOf(QLatin1Char('/'));
        if (slash >= 0)
            result.truncate(slash);
    }
    return result;
}

QString CLastSaveFormat::ReadFileFilter() const
{
    if (!QFile::exists(m_sFilterPath))
        return QString();
    const QSettings s(Helper::SettingsPath(m_sFilterPath), QSettings::IniFormat);
    return s.value(QStringLiteral("FileFilter")).toString();
}

void CLastSaveFormat::WriteFileFilter(const QString &filter) const
{
    if (!IniFile::Write(m_sFilterPath, {{QStringLiteral("FileFilter"), filter}}, true))
        qCWarning(lcGui, "Cannot write %s", qPrintable(m_sFilterPath));
}

// No ending in the table is the tail of another, so row order does not affect the match: "a.TIFF"
// gives 2 and "a.tif32" gives 5, never 0.
int CLastSaveFormat::CodeForPath(const QString &path)
{
    const QString lower = path.toLower();
    for (int i = 0; i < 10; ++i)
        if (lower.endsWith(QLatin1String(kRows[i].ending)))
            return i;
    return -1;
}

QString CLastSaveFormat::FilterForCode(unsigned int code)
{
    return code < 10 ? QString::fromLatin1(kRows[code].filter) : QString();
}

// Takes the first pattern only, so "(*.tif32 *.tif)" yields ".tif32"; "*.*" yields an empty
// string.
QString CLastSaveFormat::FilterExtension(const QString &filter)
{
    static const QRegularExpression re(QStringLiteral("\\*(\\.[A-Za-z0-9]+)"));
    const QRegularExpressionMatch m = re.match(filter);
    return m.hasMatch() ? m.captured(1) : QString();
}

// An empty result means that no usable path can be formed. "photo" with the Jpeg 8-Bit filter
// becomes "photo.jpg", but "photo.v2" is refused because its suffix is not in the table.
QString CLastSaveFormat::CompletePath(const QString &path, const QString &selectedFilter)
{
    if (path.isEmpty())
        return QString();
    const QFileInfo info(path);
    if (!info.suffix().isEmpty())
        return CodeForPath(path) >= 0 ? path : QString();
    const QString extension = FilterExtension(selectedFilter);
    if (extension.isEmpty() || CodeForPath(extension) < 0)
        return QString();
    // A trailing dot counts as an empty suffix, so "photo." gets here and must lose the dot to
    // avoid "photo..jpg".
    QString base = path;
    while (base.endsWith(QLatin1Char('.')))
        base.chop(1);
    // Nothing is left to name the file, as with "..", or only a folder remains, as with "dir/".
    if (base.isEmpty() || base.endsWith(QLatin1Char('/')))
        return QString();
    return base + extension;
}
