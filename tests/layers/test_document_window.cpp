#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// The document (the TavDocument sources, tavdocument*.h/.cpp wherever they
// live below gui/) reaches the window that shows it only through the narrow
// interfaces the window implements: none of its files includes a header of
// the window's own (tavmainwindow*.h), so a change of the window's class
// never rebuilds the document and the document can be built with another
// host.
namespace {

const QString kRoot = QStringLiteral(MP_SOURCE_DIR);

bool IsDocumentFile(const QString &path) { return QFileInfo(path).fileName().startsWith(QLatin1String("tavdocument")); }

// (file, text) -> "file: header" for every include of a window header.
QStringList WindowIncludes(const std::vector<std::pair<QString, QString>> &files)
{
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*[\"<]([^\">]+)[\">]"),
                                            QRegularExpression::MultilineOption);
    QStringList found;
    for (const auto &[path, text] : files) {
        if (!IsDocumentFile(path))
            continue;
        for (auto m = include.globalMatch(text); m.hasNext();) {
            const QString header = m.next().captured(1);
            if (QFileInfo(header).fileName().startsWith(QLatin1String("tavmainwindow")))
                found << path + ": " + header;
        }
    }
    return found;
}

std::vector<std::pair<QString, QString>> GuiSources()
{
    std::vector<std::pair<QString, QString>> files;
    QDirIterator it(kRoot + QStringLiteral("/gui"), {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            files.emplace_back(path.mid(kRoot.size() + 1), QString::fromUtf8(f.readAll()));
    }
    return files;
}

TEST(DocumentLayer, NoDocumentFileIncludesTheWindow)
{
    const auto files = GuiSources();
    int documentFiles = 0;
    for (const auto &file : files)
        documentFiles += IsDocumentFile(file.first) ? 1 : 0;
    // The header and its sources: a rename that hid them from the check
    // would make it pass on nothing.
    EXPECT_GE(documentFiles, 2);
    const QStringList found = WindowIncludes(files);
    EXPECT_TRUE(found.isEmpty()) << found.join("\n").toStdString();
}

TEST(DocumentLayer, TheCheckFindsAWindowIncludeAndSparesTheOthers)
{
    const QStringList found = WindowIncludes({
        {"gui/project/tavdocument_x.cpp",
         "#include \"document/tavdocument.h\"\n#include \"mainwindow/tavmainwindow.h\"\n"},
        {"gui/document/tavdocument_y.cpp", "  #  include <tavmainwindowaccess.h>\n"},
        {"gui/document/tavdocument_z.cpp",
         "#include \"idocumenthost.h\"\n// #include \"tavmainwindow.h\" said in words\n"},
        {"gui/document/tavmainwindow_document.cpp", "#include \"mainwindow/tavmainwindow.h\"\n"},
    });
    EXPECT_EQ(found, QStringList({"gui/project/tavdocument_x.cpp: mainwindow/tavmainwindow.h",
                                  "gui/document/tavdocument_y.cpp: tavmainwindowaccess.h"}));
}

} // namespace
