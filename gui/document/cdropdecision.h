// What a drop onto the main window does, decided from the plug-in mode and
// the dropped URLs alone, so the window only carries the decision out.
#ifndef CDROPDECISION_H
#define CDROPDECISION_H

#include <QList>
#include <QString>
#include <QUrl>

class CDropDecision {
public:
    enum EAction {
        eFilterModeNotice, // the host's "FILTER" mode loads nothing: notice code 1
        eNothing,          // no URLs in the dropped data
        eOnlyOneFile,      // more than one URL: warn, load nothing
        eOpenProject,
        eImportAddon,
        eHandOverFile, // a ".lif" hand-over file
        eBrowseFolder,
        eLoadImage,
        eIgnore // a URL that is no local file
    };

    // The action for the drop; *path receives the one URL's local path.
    static EAction Decide(const QString &pluginType, const QList<QUrl> &urls, QString *path);
};

#endif
