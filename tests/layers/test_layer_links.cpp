#include "layer_map.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <set>
#include <string>
#include <vector>

// The link graph of the build's own targets (written by tests/layers/CMakeLists.txt
// when the build is configured): no target reaches itself through its links,
// and a library links only libraries of its own layer or of the layers below.
namespace {

struct STarget {
    QString type;
    QString dir; // source folder, relative to the tree
    QStringList links;
};

using Graph = QMap<QString, STarget>;

Graph ReadGraph(const QString &path, bool &ok)
{
    Graph graph;
    QFile f(path);
    ok = f.open(QIODevice::ReadOnly);
    if (!ok)
        return graph;
    for (const QByteArray &raw : f.readAll().split('\n')) {
        const QStringList fields = QString::fromUtf8(raw).split(QLatin1Char('\t'));
        if (fields.size() != 4)
            continue;
        graph[fields[0]] = {fields[1], fields[2], fields[3].split(QLatin1Char(' '), Qt::SkipEmptyParts)};
    }
    return graph;
}

// Every cycle found by a depth-first walk, as the path that closes it
// ("a -> b -> a"); empty when the graph has none.
std::vector<std::string> Cycles(const Graph &graph)
{
    std::vector<std::string> cycles;
    QMap<QString, int> state; // 1 on the walk's path, 2 done
    QStringList path;
    std::function<void(const QString &)> walk = [&](const QString &node) {
        state[node] = 1;
        path << node;
        for (const QString &next : graph.value(node).links) {
            if (state.value(next) == 1)
                cycles.push_back((path.mid(path.indexOf(next)) << next).join(QStringLiteral(" -> ")).toStdString());
            else if (state.value(next) == 0)
                walk(next);
        }
        path.removeLast();
        state[node] = 2;
    };
    for (auto it = graph.cbegin(); it != graph.cend(); ++it)
        if (state.value(it.key()) == 0)
            walk(it.key());
    return cycles;
}

// The links that leave a target's layer sideways or upwards. A bundle of
// usage requirements (an interface library) is not code and is left out as
// a start; so are targets outside every layer (tests, benchmarks).
std::vector<std::string> UpwardLinks(const Graph &graph)
{
    std::vector<std::string> found;
    for (auto it = graph.cbegin(); it != graph.cend(); ++it) {
        const int from = Layers::Of(it->dir);
        if (from < 0 || it->type == QLatin1String("INTERFACE_LIBRARY"))
            continue;
        for (const QString &link : it->links) {
            const int to = Layers::Of(graph.value(link).dir);
            if (graph.contains(link) && to >= 0 && !Layers::MayReach(from, to))
                found.push_back(it.key().toStdString() + " (" + Layers::Name(from).toStdString() + ") links " +
                                link.toStdString() + " (" + Layers::Name(to).toStdString() + ")");
        }
    }
    return found;
}

const Graph &BuildGraph()
{
    static bool ok = false;
    static const Graph graph = ReadGraph(QStringLiteral(MP_LINK_GRAPH), ok);
    return graph;
}

} // namespace

TEST(LayerLinks, TheBuildsTargetsLinkWithoutACycle)
{
    const Graph &graph = BuildGraph();
    // The graph was written and holds the program's libraries (the shell only
    // in a build with the program).
    for (const char *target : {"imagelib", "tasklayer", "engine", "openclrt", "platform", "guikit", "gui"})
        ASSERT_TRUE(graph.contains(QLatin1String(target))) << target << " missing from " << MP_LINK_GRAPH;
    for (const std::string &cycle : Cycles(graph))
        ADD_FAILURE() << "link cycle: " << cycle;
}

TEST(LayerLinks, EveryLibraryLinksOnlyWhatSitsBelowIt)
{
    const Graph &graph = BuildGraph();
    ASSERT_TRUE(graph.contains(QStringLiteral("engine")));
    for (const std::string &link : UpwardLinks(graph))
        ADD_FAILURE() << link;
}

// The checks themselves, on small graphs: a cycle of two, a longer one and a
// link upwards are each found; a graph that only links downwards passes.
TEST(LayerLinks, TheChecksFindACycleAndALinkUpwards)
{
    const QString lib = QStringLiteral("STATIC_LIBRARY");
    const Graph clean{{"lib", {lib, "imagelib", {}}},
                      {"eng", {lib, "engine", {"lib"}}},
                      {"ui", {lib, "gui", {"eng", "lib"}}},
                      {"shell", {lib, "app", {"ui", "eng"}}}};
    EXPECT_TRUE(Cycles(clean).empty());
    EXPECT_TRUE(UpwardLinks(clean).empty());

    Graph two = clean;
    two["ui"].links << QStringLiteral("shell");
    ASSERT_EQ(Cycles(two).size(), 1u);
    EXPECT_EQ(Cycles(two).front(), "shell -> ui -> shell");
    EXPECT_EQ(UpwardLinks(two).size(), 1u);

    Graph three = clean;
    three["lib"].links << QStringLiteral("shell");
    EXPECT_FALSE(Cycles(three).empty()); // lib -> shell -> ui -> eng -> lib, and shorter ones
    EXPECT_EQ(UpwardLinks(three).size(), 1u);

    Graph beside = clean;
    beside["plat"] = {lib, "platform", {}};
    beside["lib"].links << QStringLiteral("plat");
    EXPECT_TRUE(Cycles(beside).empty());
    EXPECT_EQ(UpwardLinks(beside).size(), 1u); // the library and the platform sit side by side
}
