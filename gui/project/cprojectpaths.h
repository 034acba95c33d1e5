// The names a project's files take, derived from the project file's path the
// same way by the writer and the reader: /data/Haus.torvaleProject has the
// data folder /data/Haus.torvaledata.
#pragma once

#include <QString>

class CProjectPaths {
public:
    explicit CProjectPaths(const QString &projectPath);

    QString m_sFileName;      // after the last "/"
    QString m_sBaseName;      // the file name up to its last "." (all of it without one)
    QString m_sProjectFolder; // up to the last "/"
    QString m_sDataFolder;    // project folder + "/" + base name + the data suffix

    // The data suffix: ".torvaledata", or the old extension's own for a path
    // of the disused format.
    static QString DataSuffix(const QString &projectPath);
};
