#include "cdropdecision.h"

#include <QFileInfo>

CDropDecision::EAction CDropDecision::Decide(const QString &pluginType, const QList<QUrl> &urls, QString *path)
{
    if (path)
        path->clear();
    if (pluginType == QLatin1String("FILTER"))
        return eFilterModeNotice;
    if (urls.isEmpty())
        return eNothing;
    if (urls.size() > 1)
        return eOnlyOneFile;
    const QString local = urls.first().toLocalFile();
    if (path)
        *path = local;
    if (local.isEmpty())
        return eIgnore;
    // The endings are compared in their exact letter case: a file named
    // "x.TORVALEPROJECT" is not taken for a project.
    if (local.endsWith(QLatin1String(".torvaleProject")) || local.endsWith(QLatin1String("UNUSED_STRING")))
        return eOpenProject;
    if (local.endsWith(QLatin1String(".rivaver")))
        return eImportAddon;
    if (local.endsWith(QLatin1String(".lif")))
        return eHandOverFile;
    if (QFileInfo(local).isDir())
        return eBrowseFolder;
    return eLoadImage;
}
