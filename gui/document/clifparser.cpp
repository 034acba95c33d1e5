#include "clifparser.h"
#include "mp_log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextDocumentFragment>
#include <QTextStream>
#include <QXmlStreamReader>

#include <cstdio>
#include <unistd.h>

namespace {

QString PlainText(QXmlStreamReader &reader)
{
    const QString text = reader.readElementText();
    return QTextDocumentFragment::fromHtml(text).toPlainText();
}

// The index of an image entry "Image%04d", or -1 for any other name. The
// name is parsed, never searched for by counting up to the entry count, so
// a huge count costs nothing.
int ImageEntryIndex(QStringView name)
{
    if (!name.startsWith(QLatin1String("Image")))
        return -1;
    const QStringView digits = name.mid(5);
    if (digits.size() < 4 || digits.size() > 9)
        return -1;
    for (QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    bool ok = false;
    const int index = digits.toInt(&ok);
    // Only the spelling "%04d" gives: no extra leading zeros beyond four digits.
    if (!ok || QString::asprintf("%04d", index) != digits)
        return -1;
    return index;
}

} // namespace

CLifParser::SResult CLifParser::Parse(const QString &text)
{
    SResult r;
    QStringList names;
    QXmlStreamReader reader(text);
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::Invalid) {
            qCWarning(lcGui, "Invalid token found");
            break;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = reader.name();
        if (name == QLatin1String("SourceApplication")) {
            r.m_sSourceApplication = PlainText(reader);
        } else if (name == QLatin1String("ImageCount")) {
            bool ok = false;
            const int count = PlainText(reader).trimmed().toInt(&ok);
            r.m_iImageCount = ok ? count : 0;
        } else if (name == QLatin1String("ImportPath")) {
            r.m_sImportPath = PlainText(reader);
        } else if (name == QLatin1String("ExportPath")) {
            r.m_sExportPath = PlainText(reader);
        } else if (name == QLatin1String("PluginType")) {
            r.m_sPluginType = PlainText(reader);
        } else if (name == QLatin1String("ExportImage")) {
            r.m_sExportImage = PlainText(reader);
        } else if (name == QLatin1String("SourcePath")) {
            r.m_sSourcePath = PlainText(reader);
        } else {
            const int index = ImageEntryIndex(name);
            // An entry is judged by the count known when it is read.
            if (index >= 0 && index < r.m_iImageCount) {
                const QString file = PlainText(reader);
                if (IsPlainFileName(file))
                    names << file;
                else
                    r.m_Refused << file;
            }
        }
    }
    r.m_bXmlError = reader.hasError();
    // Joined with the import folder the file names last, the one that
    // CheckPaths looks at, wherever the element stands.
    for (const QString &file : names)
        r.m_Images << r.m_sImportPath + "/" + file;
    return r;
}

CLifParser::SResult CLifParser::ParseFile(const QString &path)
{
    QString text;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        QTextStream stream(&file);
        stream.setAutoDetectUnicode(true);
        text = stream.readAll();
    }
    SResult r = Parse(text);
    CheckPaths(r);
    return r;
}

namespace {

// A folder this user may list and read (import) or create files in (export).
bool IsFolderWithAccess(const QString &path, int mode)
{
    return !path.isEmpty() && QFileInfo(path).isDir() &&
           ::access(QFile::encodeName(path).constData(), mode | X_OK) == 0;
}

} // namespace

void CLifParser::CheckPaths(SResult &r)
{
    if (!r.m_Images.isEmpty() && !IsFolderWithAccess(r.m_sImportPath, R_OK)) {
        qCWarning(lcGui, "Hand-over: import folder does not exist: %s", r.m_sImportPath.toLocal8Bit().constData());
        r.m_Refused << r.m_Images;
        r.m_Images.clear();
    }
    const bool exportSet = !r.m_sExportPath.isEmpty() || !r.m_sExportImage.isEmpty();
    // The result is written into the folder named and nowhere else: an
    // existing entry of that name that is not a plain file (a link that
    // would carry the write elsewhere, a folder) is refused as well.
    const QFileInfo exportTarget(r.m_sExportPath + QLatin1Char('/') + r.m_sExportImage);
    const bool targetUsable = !exportTarget.isSymLink() && (!exportTarget.exists() || exportTarget.isFile());
    if (exportSet &&
        (!IsPlainFileName(r.m_sExportImage) || !IsFolderWithAccess(r.m_sExportPath, W_OK) || !targetUsable)) {
        qCWarning(lcGui, "Hand-over: export target refused: %s / %s", r.m_sExportPath.toLocal8Bit().constData(),
                  r.m_sExportImage.toLocal8Bit().constData());
        r.m_sExportPath.clear();
        r.m_sExportImage.clear();
    }
    // Masks are exported into the source folder: it must be one this user
    // can write.
    if (!r.m_sSourcePath.isEmpty() && r.m_sSourcePath != QLatin1String("NA") &&
        !IsFolderWithAccess(r.m_sSourcePath, W_OK)) {
        qCWarning(lcGui, "Hand-over: source folder refused: %s", r.m_sSourcePath.toLocal8Bit().constData());
        r.m_sSourcePath = QStringLiteral("NA");
    }
}

QString CLifParser::SourcePathMember(const QString &sourcePath)
{
    // No folder is never the root folder.
    return sourcePath == QLatin1String("NA") || sourcePath.isEmpty() ? QString() : sourcePath + "/";
}

bool CLifParser::IsPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}
