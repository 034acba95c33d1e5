// The main window's commands show real icons: from the installed icon theme,
// and from the program's own pictures when no theme can be found.
#include "tavicons.h"
#include "tavmainwindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QWidgetAction>

#include <functional>

namespace {

// Separators and embedded widgets are no commands.
bool IsCommand(QAction* a) { return !a->isSeparator() && !qobject_cast<QWidgetAction*>(a); }

// Every command of the tool bars (in both of their layouts) and the menus,
// named for the failure messages.
std::vector<std::pair<QString, QAction*>> Commands(TavMainWindow& window)
{
    std::vector<std::pair<QString, QAction*>> out;
    auto add = [&out](const QString& where, QAction* a) {
        if (IsCommand(a))
            out.emplace_back(where + ": " + a->text(), a);
    };
    for (bool working : {false, true}) {
        window.setupToolBar(working);
        for (QAction* a : window.m_pToolBar->actions())
            add(QStringLiteral("tool bar"), a);
    }
    std::function<void(QMenu*)> walk = [&](QMenu* menu) {
        for (QAction* a : menu->actions()) {
            if (a->menu())
                walk(a->menu());
            add(menu->title(), a);
        }
    };
    for (QAction* a : window.menuBar()->actions())
        if (a->menu())
            walk(a->menu());
    return out;
}

// Sets the theme search path and name for one test and puts them back.
struct ThemeScope {
    QStringList paths = QIcon::themeSearchPaths();
    QString name = QIcon::themeName();
    ThemeScope(const QStringList& searchPaths, const QString& theme)
    {
        QIcon::setThemeSearchPaths(searchPaths);
        QIcon::setThemeName(theme);
    }
    ~ThemeScope()
    {
        QIcon::setThemeSearchPaths(paths);
        QIcon::setThemeName(name);
    }
};

} // namespace

TEST(TavIconsTest, WithoutAnyThemeEveryCommandShowsTheProgramsOwnIcon)
{
    QTemporaryDir empty;
    ThemeScope scope({empty.path()}, QString::fromLatin1(TavIcons::kDefaultTheme));
    ASSERT_FALSE(QIcon::hasThemeIcon("document-save"));
    TavMainWindow window(-1, QString(), "Linux");
    const auto commands = Commands(window);
    ASSERT_GT(commands.size(), 40u);
    for (const auto& [what, action] : commands) {
        SCOPED_TRACE(what.toStdString());
        EXPECT_FALSE(action->icon().isNull());
        EXPECT_FALSE(TavIcons::IsStandIn(action->icon())) << "a letter tile, not an icon";
        EXPECT_FALSE(action->icon().pixmap(32, 32).isNull());
    }
    // The image tool bar has its own drawn pictures.
    for (QAction* a : window.m_pToolBarImage->actions())
        if (IsCommand(a))
            EXPECT_FALSE(a->icon().isNull()) << a->text().toStdString();
    EXPECT_TRUE(TavIcons::HasOwnIcon("saveResultImage"));
    EXPECT_TRUE(TavIcons::HasOwnIcon("StyleSheet3"));
    EXPECT_FALSE(TavIcons::HasOwnIcon("NoSuchCommand"));
}

TEST(TavIconsTest, WithTheInstalledThemeTheToolBarIconsComeFromIt)
{
    // The theme and its folders as the program sets them up at start.
    ThemeScope scope(QIcon::themeSearchPaths(), QString());
    TavIcons::SetUpTheme();
    ASSERT_TRUE(QIcon::hasThemeIcon("document-save"))
        << "the icon theme " << TavIcons::kDefaultTheme << " is not installed (tools/setup.sh installs it)";
    TavMainWindow window(-1, QString(), "Linux");
    window.setupToolBar(false);
    const QList<QAction*> start = window.m_pToolBar->actions();
    window.setupToolBar(true);
    for (QAction* a : start + window.m_pToolBar->actions()) {
        if (!IsCommand(a))
            continue;
        EXPECT_FALSE(a->icon().name().isEmpty()) << a->text().toStdString() << ": not from the theme";
        EXPECT_TRUE(QIcon::hasThemeIcon(a->icon().name())) << a->icon().name().toStdString();
    }
}

TEST(TavIconsTest, ThemeIsSetOnlyWhenTheDesktopNamesNone)
{
    const struct { const char* before; const char* after; } cases[] = {
        {"", TavIcons::kDefaultTheme},
        {"hicolor", TavIcons::kDefaultTheme},
        {"Adwaita", "Adwaita"},
    };
    for (const auto& c : cases) {
        ThemeScope scope(QIcon::themeSearchPaths(), QString::fromLatin1(c.before));
        TavIcons::SetUpTheme();
        EXPECT_EQ(QIcon::themeName().toStdString(), c.after) << c.before;
    }
}
