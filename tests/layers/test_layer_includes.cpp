#include "layer_map.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <map>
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

namespace {

// Every source of every layer, relative to the tree, and by file name (where a
// bare include could be found if a wrong include path leaked in).
struct STree {
    QStringList sources;
    std::multimap<QString, QString> byName;
};

const STree &Tree()
{
    static const STree tree = [] {
        STree t;
        QSet<QString> listed;
        for (const Layers::SLayer &layer : Layers::All())
            for (const QString &path : Sources(Under(QLatin1String(layer.dir)))) {
                const QString relative = QDir(kRoot).relativeFilePath(path);
                if (Layers::Of(relative) < 0)
                    continue;
                if (listed.contains(relative))
                    continue;
                listed.insert(relative);
                t.sources << relative;
                t.byName.emplace(QFileInfo(path).fileName(), relative);
            }
        t.sources.sort();
        return t;
    }();
    return tree;
}

// The includes in `text` (the contents of `source`, relative to the tree)
// that reach a layer its layer may not reach. An include resolves from the
// source's folder, then through the include folders of the layers it may
// reach; one that resolves there into a layer out of reach (by "../"), or
// only through another layer's include folders, or not at all while a layer
// out of reach holds a file by that path, is a violation.
std::vector<SViolation> ReachingIncludes(const QString &source, const QString &text, int &seen)
{
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*[\"<]([^\">]+)[\">]"),
                                            QRegularExpression::MultilineOption);
    const int from = Layers::Of(source);
    QStringList reachable, others;
    for (int l = 0; l < int(Layers::All().size()); ++l)
        for (const QString &dir : Layers::All()[size_t(l)].includes)
            (Layers::MayReach(from, l) ? reachable : others) << dir;
    std::vector<SViolation> found;
    auto violation = [&](const QString &header, const QString &where) {
        found.push_back(
            {source.toStdString(), (header + QStringLiteral(" (") + where + QLatin1Char(')')).toStdString()});
    };
    for (auto it = include.globalMatch(text); it.hasNext();) {
        const QString header = it.next().captured(1);
        ++seen;
        auto resolve = [&](const QStringList &dirs) {
            for (const QString &dir : dirs) {
                const QString candidate = QDir::cleanPath(dir + QLatin1Char('/') + header);
                if (Exists(Under(candidate)))
                    return candidate;
            }
            return QString();
        };
        QString resolved = resolve(QStringList{QFileInfo(source).path()} + reachable);
        if (resolved.isEmpty())
            resolved = resolve(others);
        if (!resolved.isEmpty()) {
            const int to = Layers::Of(resolved);
            if (to >= 0 && !Layers::MayReach(from, to))
                violation(header, resolved);
            continue;
        }
        // Not found on any include path: a file of that path in a layer out
        // of reach is what it would find if such a path leaked in.
        const QString name = QFileInfo(header).fileName();
        for (auto [b, e] = Tree().byName.equal_range(name); b != e; ++b) {
            const int to = Layers::Of(b->second);
            if ((b->second == header || b->second.endsWith(QLatin1Char('/') + header)) && to >= 0 &&
                !Layers::MayReach(from, to)) {
                violation(header, b->second);
                break;
            }
        }
    }
    return found;
}

} // namespace

// Every arrow of the layering: each layer's sources include only their own
// layer's headers and those of the layers below (the image library and the
// platform queries reach nothing of each other, the widget kit no GUI area,
// nothing below the application shell reaches into app/).
TEST(Layers, EveryLayerIncludesOnlyWhatSitsBelowIt)
{
    const STree &tree = Tree();
    std::map<int, int> seenPerLayer;
    for (const QString &source : tree.sources) {
        QFile f(Under(source));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << source.toStdString();
        int seen = 0;
        for (const SViolation &v : ReachingIncludes(source, QString::fromUtf8(f.readAll()), seen))
            ADD_FAILURE() << v.source << " (layer " << Layers::Name(Layers::Of(source)).toStdString() << ") includes "
                          << v.header << ", which its layer may not reach";
        seenPerLayer[Layers::Of(source)] += seen;
    }
    for (const char *layer : {"imagelib", "platform", "engine", "gui/kit", "gui", "app"})
        EXPECT_GT(seenPerLayer[Layers::Of(QLatin1String(layer))], 0) << layer;
}

// The check itself, on includes written into probes of each layer (read, never
// written): a reach sideways or upwards is caught, by a path through an
// include folder, by "../" or by a bare name; a reach downwards or within the
// layer is not.
TEST(Layers, TheCheckFindsEveryReachSidewaysOrUpwards)
{
    struct SCase {
        const char *probe;
        const char *include;
        bool caught;
    } cases[] = {
        {"imagelib/core/probe.cpp", "#include \"appdata.h\"", true},       // platform, beside it
        {"imagelib/core/probe.cpp", "#include \"kernelthreads.h\"", true}, // engine, above
        {"imagelib/core/probe.cpp", "#include \"../../engine/tasks/kernelthreads.h\"", true},
        {"imagelib/core/probe.cpp", "#include \"core/mp_core.h\"", false},
        {"platform/probe.cpp", "#include \"MP_calc.h\"", true},
        {"engine/opencl/probe.cpp", "#include \"postprocessing/inifile.h\"", false}, // its own layer
        {"engine/tasks/probe.cpp", "#include \"MP_calc.h\"", false},
        {"engine/helper/probe.cpp", "#include \"gui_style.h\"", true},
        {"gui/kit/probe.cpp", "#include \"mainwindow/tavmainwindow.h\"", true},
        {"gui/kit/probe.cpp", "#include \"helper/helper_types.h\"", false},
        {"gui/content/probe.cpp", "#include \"startup.h\"", true}, // app, above
        {"gui/content/probe.cpp", "#include <tavapplication.h>", true},
        {"gui/content/probe.cpp", "#include \"mainwindow/filedownloader.h\"", false},
        {"gui/content/probe.cpp", "#include \"progressentry.h\"", false},
        {"gui/content/probe.cpp", "#include <QString>", false},
        {"gui/content/probe.cpp", "// #include \"startup.h\"", false},
        {"app/probe.cpp", "#include \"mainwindow/tavmainwindow.h\"", false},
    };
    for (const SCase &c : cases) {
        int seen = 0;
        const bool caught =
            !ReachingIncludes(QLatin1String(c.probe), QLatin1String(c.include) + QLatin1Char('\n'), seen).empty();
        EXPECT_EQ(caught, c.caught) << c.probe << ": " << c.include;
    }
}
