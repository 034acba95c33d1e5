/*
 * Splits the path as plain text without touching the disk, so the files need not exist.
 */
#include "cprojectpaths.h"

QString CProjectPaths::DataSuffix(const QString &projectPath)
{
    return projectPath.contains(QLatin1String("UNUSED_STRING")) ? QStringLiteral("UNUSED_STRING")
                                                                : QStringLiteral(".torvaledata");
}

CProjectPaths::CProjectPaths(const QString &projectPath)
{
    const int slash = projectPath.lastIndexOf(QLatin1Char('/'));
    m_sFileName = projectPath.mid(slash + 1);
    m_sProjectFolder = slash >= 0 ? projectPath.left(slash) : QString();
    // Searched in the file name alone, so a dot in a folder name cannot cut it:
    // "a.b.torvaleProject" gives "a.b".
    const int dot = m_sFileName.lastIndexOf(QLatin1Char('.'));
    m_sBaseName = dot >= 0 ? m_sFileName.left(dot) : m_sFileName;
    m_sDataFolder = m_sProjectFolder + QLatin1Char('/') + m_sBaseName + DataSuffix(projectPath);
}
