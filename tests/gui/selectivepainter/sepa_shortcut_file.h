// A shortcut settings file written for one test, removed with it.
#ifndef SEPA_SHORTCUT_FILE_H
#define SEPA_SHORTCUT_FILE_H

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

struct SSePaShortcutFile {
    QTemporaryDir dir;
    QString path;

    explicit SSePaShortcutFile(const QByteArray &ini) : path(dir.filePath("shortcuts.ini"))
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(ini);
    }
};

#endif
