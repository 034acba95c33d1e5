#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

// The GUI areas (the folders below gui/ but the kit) reach each other only
// downwards: apart from the main window's own files, which own every dock and
// may reach every area, no chain of includes leads from an area back to
// itself. The window's own files are the TavMainWindow sources
// (tavmainwindow*.h/.cpp, its access functions among them), wherever they
// live: below gui/mainwindow/ or in the areas they serve. The other files
// below gui/mainwindow/ form the area "mainwindow" like any other, and the
// services every area uses (gui/services/) are an area too.
namespace {

const QString kRoot = QStringLiteral(MP_SOURCE_DIR);

bool IsWindowFile(const QString &relative)
{
    return QFileInfo(relative).fileName().startsWith(QLatin1String("tavmainwindow"));
}

// The area of a path relative to the tree ("gui/views/x.h" -> "views"); empty
// for the kit, the style sheets and anything outside an area.
QString AreaOf(const QString &relative)
{
    const QStringList parts = relative.split(QLatin1Char('/'));
    if (parts.size() < 3 || parts[0] != QLatin1String("gui") || parts[1] == QLatin1String("kit") ||
        parts[1] == QLatin1String("resources"))
        return QString();
    return parts[1];
}

struct SInclude {
    QString source; // relative to the tree
    QString header; // as written
    QString target; // the file it resolves to, relative to the tree
};

// Area -> area -> the includes that make the arrow, over every source of the
// areas but the window's own.
using AreaGraph = QMap<QString, QMap<QString, std::vector<SInclude>>>;

void AddInclude(AreaGraph &graph, const SInclude &include)
{
    const QString from = AreaOf(include.source), to = AreaOf(include.target);
    if (from.isEmpty() || to.isEmpty() || from == to || IsWindowFile(include.source) || IsWindowFile(include.target))
        return;
    graph[from][to].push_back(include);
}

// Every include of the sources below `folder` that match `names` (and of its
// subfolders with `deep`), resolved as the build does: beside the source,
// then below gui/.
std::vector<SInclude> GuiIncludes(const QString &folder, const QStringList &names, bool deep)
{
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""),
                                            QRegularExpression::MultilineOption);
    std::vector<SInclude> found;
    const QString gui = kRoot + QStringLiteral("/gui");
    QDirIterator it(folder, names, QDir::Files, deep ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        for (auto m = include.globalMatch(text); m.hasNext();) {
            const QString header = m.next().captured(1);
            for (const QString &dir : {QFileInfo(path).absolutePath(), gui}) {
                const QString candidate = QDir::cleanPath(dir + QLatin1Char('/') + header);
                if (QFileInfo(candidate).isFile()) {
                    found.push_back(
                        {QDir(kRoot).relativeFilePath(path), header, QDir(kRoot).relativeFilePath(candidate)});
                    break;
                }
            }
        }
    }
    return found;
}

AreaGraph ReadAreas()
{
    AreaGraph graph;
    for (const SInclude &i : GuiIncludes(kRoot + QStringLiteral("/gui"), {"*.h", "*.cpp"}, true))
        AddInclude(graph, i);
    return graph;
}

// The groups of areas that reach each other (strongly connected, two or more
// areas), each sorted, in name order (Tarjan's walk).
QList<QStringList> Cycles(const AreaGraph &graph)
{
    QSet<QString> nodes;
    for (auto a = graph.cbegin(); a != graph.cend(); ++a) {
        nodes.insert(a.key());
        for (auto b = a->cbegin(); b != a->cend(); ++b)
            nodes.insert(b.key());
    }
    QStringList order = nodes.values();
    order.sort();
    QMap<QString, int> index, low;
    QStringList stack;
    QList<QStringList> groups;
    int next = 0;
    std::function<void(const QString &)> visit = [&](const QString &v) {
        index[v] = low[v] = next++;
        stack << v;
        for (auto w = graph.value(v).cbegin(); w != graph.value(v).cend(); ++w) {
            if (!index.contains(w.key())) {
                visit(w.key());
                low[v] = qMin(low[v], low[w.key()]);
            } else if (stack.contains(w.key())) {
                low[v] = qMin(low[v], index[w.key()]);
            }
        }
        if (low[v] == index[v]) {
            QStringList group;
            QString w;
            do {
                w = stack.takeLast();
                group << w;
            } while (w != v);
            if (group.size() > 1) {
                group.sort();
                groups << group;
            }
        }
    };
    for (const QString &v : order)
        if (!index.contains(v))
            visit(v);
    std::sort(groups.begin(), groups.end());
    return groups;
}

// The includes between the areas of `group`: the arrows of its cycle.
std::string CycleIncludes(const AreaGraph &graph, const QStringList &group)
{
    std::string text;
    for (const QString &from : group)
        for (const QString &to : group)
            for (const SInclude &i : graph.value(from).value(to))
                text += "\n  " + from.toStdString() + " -> " + to.toStdString() + ": " + i.source.toStdString() +
                        " includes " + i.header.toStdString();
    return text;
}

} // namespace

TEST(GuiAreas, NoAreaReachesItselfThroughTheOthers)
{
    const AreaGraph graph = ReadAreas();
    ASSERT_TRUE(graph.contains(QStringLiteral("postprocessing")));
    for (const QStringList &group : Cycles(graph))
        ADD_FAILURE() << "the GUI areas " << group.join(QStringLiteral(", ")).toStdString()
                      << " include each other in a cycle:" << CycleIncludes(graph, group);
}

// The check itself: a chain back to the first area is found with the includes
// that make it; the window's own files, the kit and includes within an area
// make no arrow, but a file below gui/mainwindow/ that is not the window's
// own does.
TEST(GuiAreas, TheCheckFindsAChainBackAndSparesTheWindow)
{
    AreaGraph graph;
    AddInclude(graph, {"gui/views/a.cpp", "tools/b.h", "gui/tools/b.h"});
    AddInclude(graph, {"gui/tools/b.cpp", "document/c.h", "gui/document/c.h"});
    AddInclude(graph, {"gui/document/c.cpp", "views/a.h", "gui/views/a.h"});
    AddInclude(graph, {"gui/series/d.cpp", "views/a.h", "gui/views/a.h"});
    const QList<QStringList> found = Cycles(graph);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.front(), (QStringList{"document", "tools", "views"}));
    EXPECT_NE(CycleIncludes(graph, found.front()).find("gui/tools/b.cpp includes document/c.h"), std::string::npos);

    AreaGraph spared;
    AddInclude(spared, {"gui/views/a.cpp", "tools/b.h", "gui/tools/b.h"});
    AddInclude(spared, {"gui/tools/tavmainwindow_tools.cpp", "views/a.h", "gui/views/a.h"});
    AddInclude(spared, {"gui/tools/b.cpp", "mainwindow/tavmainwindow.h", "gui/mainwindow/tavmainwindow.h"});
    AddInclude(spared, {"gui/mainwindow/tavmainwindow.cpp", "tools/b.h", "gui/tools/b.h"});
    AddInclude(spared, {"gui/tools/b.cpp", "gui_combobox.h", "gui/kit/gui_combobox.h"});
    AddInclude(spared, {"gui/tools/b.cpp", "b.h", "gui/tools/b.h"});
    AddInclude(spared, {"gui/tools/b.cpp", "mainwindow/tavmainwindowaccess.h", "gui/mainwindow/tavmainwindowaccess.h"});
    AddInclude(spared, {"gui/mainwindow/tavmainwindowaccess.h", "tools/b.h", "gui/tools/b.h"});
    EXPECT_TRUE(Cycles(spared).empty());

    // A helper below gui/mainwindow/ is no window file: with an include of a
    // tool it closes a cycle with the tool that includes it.
    AreaGraph helper;
    AddInclude(helper, {"gui/tools/b.cpp", "mainwindow/tavcursor.h", "gui/mainwindow/tavcursor.h"});
    AddInclude(helper, {"gui/mainwindow/tavcursor.cpp", "tools/b.h", "gui/tools/b.h"});
    const QList<QStringList> closed = Cycles(helper);
    ASSERT_EQ(closed.size(), 1);
    EXPECT_EQ(closed.front(), (QStringList{"mainwindow", "tools"}));
    EXPECT_NE(CycleIncludes(helper, closed.front()).find("gui/mainwindow/tavcursor.cpp includes tools/b.h"),
              std::string::npos);
}

// The document reaches the window only through its narrow interfaces: its own
// sources (tavdocument*.h/.cpp) do not include the window's class header.
// A source listed here may while its last call on the window goes; the list
// only shrinks (it is empty now), and a source that is not on it and
// includes the header fails the check.
namespace {

const QString kWindowHeader = QStringLiteral("gui/mainwindow/tavmainwindow.h");

const QStringList kDocumentSourcesStillIncludingTheWindow{};

bool IsDocumentSource(const QString &relative)
{
    return relative.startsWith(QLatin1String("gui/document/")) &&
           QFileInfo(relative).fileName().startsWith(QLatin1String("tavdocument"));
}

// The document's includes of the window header made by sources not allowed to.
std::vector<SInclude> WindowIncludesOutside(const std::vector<SInclude> &includes, const QStringList &allowed)
{
    std::vector<SInclude> found;
    for (const SInclude &i : includes)
        if (IsDocumentSource(i.source) && i.target == kWindowHeader && !allowed.contains(i.source))
            found.push_back(i);
    return found;
}

// Every include of the document's own sources, resolved as the build does
// (beside the source, then below gui/).
std::vector<SInclude> DocumentIncludes()
{
    return GuiIncludes(kRoot + QStringLiteral("/gui/document"), {"tavdocument*.h", "tavdocument*.cpp"}, false);
}

} // namespace

TEST(GuiAreas, TheDocumentIncludesTheWindowHeaderOnlyWhereStillListed)
{
    const std::vector<SInclude> includes = DocumentIncludes();
    ASSERT_FALSE(includes.empty());
    for (const SInclude &i : WindowIncludesOutside(includes, kDocumentSourcesStillIncludingTheWindow))
        ADD_FAILURE() << i.source.toStdString() << " includes " << i.header.toStdString()
                      << ": the document reaches the window through its interfaces, not the window's header";
}

// The check itself: a new document source that includes the window header is
// found, by any path that resolves to it; a listed source, another header of
// the window and a file outside the document's own sources are not.
TEST(GuiAreas, TheCheckFindsANewDocumentSourceIncludingTheWindow)
{
    const std::vector<SInclude> includes{
        {"gui/document/tavdocument_new.cpp", "mainwindow/tavmainwindow.h", kWindowHeader},
        {"gui/document/tavdocument_other.h", "../mainwindow/tavmainwindow.h", kWindowHeader},
        {"gui/document/tavdocument.cpp", "mainwindow/tavmainwindow.h", kWindowHeader},
        {"gui/document/tavdocument_x.cpp", "mainwindow/tavmainwindowaccess.h", "gui/mainwindow/tavmainwindowaccess.h"},
        {"gui/document/tavmainwindow_document.cpp", "mainwindow/tavmainwindow.h", kWindowHeader},
        {"gui/document/cimagewriter.cpp", "mainwindow/tavmainwindow.h", kWindowHeader},
    };
    const std::vector<SInclude> found = WindowIncludesOutside(includes, {"gui/document/tavdocument.cpp"});
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].source, QStringLiteral("gui/document/tavdocument_new.cpp"));
    EXPECT_EQ(found[1].source, QStringLiteral("gui/document/tavdocument_other.h"));
}

// The panels see the dock that holds them only through the panel host's
// interface: no file below gui/postprocessing/panels/ includes the dock's
// header, so the dock may include the panels without a cycle.
namespace {

const QString kDockHeader = QStringLiteral("gui/postprocessing/dock/tavpostprocessingdockwidget.h");

std::vector<SInclude> DockIncludesOfPanels(const std::vector<SInclude> &includes)
{
    std::vector<SInclude> found;
    for (const SInclude &i : includes)
        if (i.source.startsWith(QLatin1String("gui/postprocessing/panels/")) && i.target == kDockHeader)
            found.push_back(i);
    return found;
}

} // namespace

TEST(GuiAreas, NoPanelFileIncludesTheDock)
{
    const std::vector<SInclude> includes =
        GuiIncludes(kRoot + QStringLiteral("/gui/postprocessing/panels"), {"*.h", "*.cpp"}, true);
    // The panels include their host's interface: a scan that read nothing
    // would pass on nothing.
    ASSERT_TRUE(std::any_of(includes.begin(), includes.end(), [](const SInclude &i) {
        return i.target == QLatin1String("gui/postprocessing/panels/ipanelhost.h");
    }));
    for (const SInclude &i : DockIncludesOfPanels(includes))
        ADD_FAILURE() << i.source.toStdString() << " includes " << i.header.toStdString()
                      << ": a panel reaches the dock through IPanelHost, not the dock's header";
}

// The check itself: a panel file that includes the dock's header by any path
// that resolves to it is found; the dock's own files, the host's interface
// and another header of the dock's folder are not.
TEST(GuiAreas, TheCheckFindsAPanelIncludingTheDock)
{
    const std::vector<SInclude> includes{
        {"gui/postprocessing/panels/cnewpanel.cpp", "postprocessing/dock/tavpostprocessingdockwidget.h", kDockHeader},
        {"gui/postprocessing/panels/cnewpanel.h", "../dock/tavpostprocessingdockwidget.h", kDockHeader},
        {"gui/postprocessing/panels/cnewpanel.cpp", "ipanelhost.h", "gui/postprocessing/panels/ipanelhost.h"},
        {"gui/postprocessing/panels/cnewpanel.cpp", "postprocessing/dock/tavkernelnames.h",
         "gui/postprocessing/dock/tavkernelnames.h"},
        {"gui/postprocessing/dock/tavpostprocessingdockwidget_project.cpp", "tavpostprocessingdockwidget.h",
         kDockHeader},
        {"gui/mainwindow/tavmainwindow.cpp", "postprocessing/dock/tavpostprocessingdockwidget.h", kDockHeader},
    };
    const std::vector<SInclude> found = DockIncludesOfPanels(includes);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].source, QStringLiteral("gui/postprocessing/panels/cnewpanel.cpp"));
    EXPECT_EQ(found[1].source, QStringLiteral("gui/postprocessing/panels/cnewpanel.h"));
}
