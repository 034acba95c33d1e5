// Finds one of Qt's own tools (lupdate, lrelease) for the tests that check the
// translation files; empty when it is not installed.
#ifndef QT_TOOL_H
#define QT_TOOL_H

#include <QFileInfo>
#include <QLibraryInfo>
#include <QString>

inline QString FindQtTool(const QString& name)
{
    const QString candidates[] = {QLibraryInfo::path(QLibraryInfo::BinariesPath) + "/" + name,
                                  QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + "/" + name,
                                  "/usr/lib/qt6/bin/" + name};
    for (const QString& c : candidates)
        if (QFileInfo(c).isExecutable())
            return c;
    return QString();
}

#endif
