// The history store's getters: each reads one key of an entry file
// ("hist_%09d.ini"). Stand-in until the history store is built: writing
// entries, listing them and clearing the folder belong to it, so the list is
// empty and clearing does nothing for now.
#include "tavmainwindow.h"

#include <QSettings>

namespace {
QVariant EntryValue(const QString& entry, const char* key, const QVariant& missing)
{
    QSettings settings(entry, QSettings::IniFormat);
    return settings.contains(key) ? settings.value(key) : missing;
}
} // namespace

void TavMainWindow::CreateHistoryLists(QStringList*, QStringList*, bool, bool, bool) {}

void TavMainWindow::HistoryClearAll() {}

QString TavMainWindow::GetHistoryEntryCameraData(const QString& entry)
{
    return EntryValue(entry, "CameraData", QString()).toString();
}

QStringList TavMainWindow::GetHistoryEntryFilePaths(const QString& entry)
{
    QStringList paths;
    QSettings settings(entry, QSettings::IniFormat);
    const int images = settings.value("Images", 0).toInt();
    // An entry file is outside input: never believe a count beyond the keys present.
    for (int i = 0; i < images; ++i) {
        const QString key = QString::asprintf("ImagePath_%05d", i);
        if (!settings.contains(key))
            break;
        paths.append(settings.value(key).toString());
    }
    return paths;
}

int TavMainWindow::GetHistoryEntryImages(const QString& entry)
{
    return EntryValue(entry, "Images", 1).toInt();
}

int TavMainWindow::GetHistoryEntryJulianDay(const QString& entry)
{
    return EntryValue(entry, "NumberOfDay", 134217727).toInt();
}

QString TavMainWindow::GetHistoryEntryProjectPath(const QString& entry)
{
    return EntryValue(entry, "ProjectPath", QString()).toString();
}

QString TavMainWindow::GetHistoryEntryTimeDate(const QString& entry)
{
    return EntryValue(entry, "Date", QString()).toString() + ", " + EntryValue(entry, "Time", QString()).toString();
}

int TavMainWindow::GetHistoryEntryWidth(const QString& entry)
{
    return EntryValue(entry, "Width", -1).toInt();
}

int TavMainWindow::GetHistoryEntryHeight(const QString& entry)
{
    return EntryValue(entry, "Height", -1).toInt();
}
