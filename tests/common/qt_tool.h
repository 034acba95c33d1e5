// Finds one of Qt's own tools (lupdate, lrelease) for the tests that check the
// translation files; empty when it is not installed.
#ifndef QT_TOOL_H
#define QT_TOOL_H

#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QString>

inline QString FindQtTool(const QString &name)
{
    const QString candidates[] = {QLibraryInfo::path(QLibraryInfo::BinariesPath) + "/" + name,
                                  QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + "/" + name,
                                  "/usr/lib/qt6/bin/" + name};
    for (const QString &c : candidates)
        if (QFileInfo(c).isExecutable())
            return c;
    return QString();
}

// Compiles the program's catalogue of one locale into <folder>/<locale>.qm;
// the .qm path, or empty with the tool's complaint in *error.
inline QString CompileCatalogue(const QString &lrelease, const QString &sourceDir, const QString &locale,
                                const QString &folder, QString *error)
{
    const QString ts = sourceDir + "/app/translations/tavquorvels_" + locale + ".ts";
    const QString qm = folder + "/" + locale + ".qm";
    QProcess process;
    process.start(lrelease, {"-silent", ts, "-qm", qm});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        if (error)
            *error = QString::fromLocal8Bit(process.readAllStandardError());
        return QString();
    }
    return qm;
}

#endif
