#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <string>
#include <vector>

// The layers of the program: the image library at the bottom, the engine on
// it, the GUI on top. The library and the engine never reach up into the GUI:
// no source below imagelib/ or engine/ includes a header that lives below gui/,
// whether by a path into gui/ or by a bare name that only a GUI folder holds.
// (The widget kit's own rule is checked with the kit.)
namespace {

const QString kRoot = QStringLiteral(MP_SOURCE_DIR);

QString Under(const QString &relative) { return QDir::cleanPath(kRoot + QLatin1Char('/') + relative); }

bool IsBelow(const QString &path, const QString &dir)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    return clean.startsWith(dir + QLatin1Char('/'));
}

bool Exists(const QString &path) { return QFileInfo(path).isFile(); }

QStringList Sources(const QString &dir)
{
    QStringList files;
    QDirIterator it(dir, {"*.h", "*.hpp", "*.c", "*.cpp", "*.def"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

// Every folder below gui/ that holds a header: the places a bare name could
// be found in if a GUI include path leaked into a lower layer.
QStringList GuiFolders()
{
    QStringList dirs{Under("gui")};
    QDirIterator it(Under("gui"), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        dirs << it.next();
    return dirs;
}

struct SViolation {
    std::string source;
    std::string header;
};

// The includes in `text`, the contents of `source`, that name a GUI header.
// `roots` are the include folders of the layer (searched after the source's
// own folder).
std::vector<SViolation> GuiIncludes(const QString &source, const QString &text, const QStringList &roots,
                                    const QStringList &guiFolders, int &seen)
{
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*[\"<]([^\">]+)[\">]"),
                                            QRegularExpression::MultilineOption);
    const QString gui = Under("gui");
    std::vector<SViolation> found;
    for (auto it = include.globalMatch(text); it.hasNext();) {
        const QString header = it.next().captured(1);
        ++seen;
        QStringList candidates{QFileInfo(source).absolutePath() + QLatin1Char('/') + header};
        for (const QString &root : roots)
            candidates << root + QLatin1Char('/') + header;
        QString resolved;
        for (const QString &c : candidates)
            if (Exists(c)) {
                resolved = c;
                break;
            }
        bool bad = !resolved.isEmpty() && IsBelow(resolved, gui);
        if (resolved.isEmpty())
            for (const QString &dir : guiFolders)
                bad = bad || Exists(dir + QLatin1Char('/') + header);
        if (bad)
            found.push_back({QDir(kRoot).relativeFilePath(source).toStdString(), header.toStdString()});
    }
    return found;
}

} // namespace

TEST(Layers, LibraryAndEngineIncludeNothingFromTheGui)
{
    // The include folders the library and the engine are built with.
    const QStringList roots{Under("imagelib"), Under("engine"), Under("engine/tasks"), Under("platform")};
    const QStringList guiFolders = GuiFolders();
    ASSERT_GT(guiFolders.size(), 1);
    for (const char *layer : {"imagelib", "engine"}) {
        const QStringList sources = Sources(Under(QLatin1String(layer)));
        ASSERT_FALSE(sources.isEmpty()) << layer;
        int seen = 0;
        for (const QString &source : sources) {
            QFile f(source);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << source.toStdString();
            const QString text = QString::fromUtf8(f.readAll());
            for (const SViolation &v : GuiIncludes(source, text, roots, guiFolders, seen))
                ADD_FAILURE() << v.source << " includes the GUI header " << v.header;
        }
        EXPECT_GT(seen, 0) << layer;
    }
}

// The check itself: a source that reaches a GUI header by a path or by a
// bare name is caught; the layer's own headers and system headers are not.
TEST(Layers, TheCheckFindsAPathOrABareNameIntoTheGui)
{
    // A GUI header that no lower layer holds under the same name.
    QString guiHeader;
    QDirIterator it(Under("gui"), {"*.h"}, QDir::Files, QDirIterator::Subdirectories);
    const QStringList roots{Under("imagelib"), Under("engine"), Under("engine/tasks"), Under("platform")};
    while (it.hasNext() && guiHeader.isEmpty()) {
        const QString path = it.next();
        bool elsewhere = false;
        for (const QString &r : roots)
            elsewhere = elsewhere || Exists(r + QLatin1Char('/') + QFileInfo(path).fileName());
        if (!elsewhere && !IsBelow(path, Under("gui/kit")))
            guiHeader = path;
    }
    ASSERT_FALSE(guiHeader.isEmpty());
    const QString bare = QFileInfo(guiHeader).fileName();
    const QString byPath = QDir(Under("engine/postprocessing")).relativeFilePath(guiHeader);

    // Read as if it were an engine source, so paths resolve from its folder
    // (it is never written).
    const QString source = Under("engine/postprocessing") + QStringLiteral("/probe.cpp");
    struct SCase {
        QString include;
        bool caught;
    } cases[] = {
        {QStringLiteral("#include \"%1\"").arg(bare), true},
        {QStringLiteral("  #  include <%1>").arg(bare), true},
        {QStringLiteral("#include \"%1\"").arg(byPath), true},
        {QStringLiteral("#include \"postprocessing/postprocessing.h\""), false},
        {QStringLiteral("#include \"MP_calc.h\""), false},
        {QStringLiteral("#include <QString>"), false},
        {QStringLiteral("// #include \"%1\"").arg(bare), false},
    };
    const QStringList guiFolders = GuiFolders();
    for (const SCase &c : cases) {
        int seen = 0;
        const bool caught = !GuiIncludes(source, c.include + QLatin1Char('\n'), roots, guiFolders, seen).empty();
        EXPECT_EQ(caught, c.caught) << c.include.toStdString();
    }
}
