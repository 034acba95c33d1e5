// The hand-over file (".lif") that a host application's plug-in writes: an
// XML text naming the host, the images handed over and where the result is
// expected. Every start element at any depth is compared with the known
// names; the text of a known element is read as an HTML fragment. Reading
// stops at the first XML error and keeps what was read until then.
#ifndef CLIFPARSER_H
#define CLIFPARSER_H

#include <QString>
#include <QStringList>

class CLifParser {
public:
    struct SResult {
        QString m_sSourceApplication;
        int m_iImageCount = 1; // default when the element is missing
        QString m_sImportPath;
        QString m_sExportPath;
        QString m_sPluginType;
        QString m_sExportImage;
        QString m_sSourcePath;
        // The image entries in file order, each as ImportPath + "/" + name.
        QStringList m_Images;
        // Entries refused because their name would leave the import folder.
        QStringList m_Refused;
        bool m_bXmlError = false;
    };

    // Parses the text of a hand-over file. The paths are taken as written.
    static SResult Parse(const QString &text);
    // Reads the file as text (byte-order marks recognised; a file that
    // cannot be opened reads as empty text), parses it and checks the paths:
    // see CheckPaths.
    static SResult ParseFile(const QString &path);
    // The import folder must exist, else no image is taken; the export
    // target must be a plain file name inside an existing folder, else both
    // export values are emptied so that nothing is ever written elsewhere.
    static void CheckPaths(SResult &result);
    // "NA" means no source folder; any other folder gets one slash appended.
    static QString SourcePathMember(const QString &sourcePath);
    // A plain file name: not empty, no folder separator, not "." or "..".
    static bool IsPlainFileName(const QString &name);
};

#endif
