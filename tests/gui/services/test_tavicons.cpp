// The main window's commands show real icons: from the installed icon theme,
// and from the program's own pictures when no theme can be found.
#include "services/tavicons.h"
#include "mainwindow/tavmainwindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

#include <functional>
#include "tavmainwindow_testaccess.h"

namespace {

// Separators and embedded widgets are no commands.
bool IsCommand(QAction *a) { return !a->isSeparator() && !qobject_cast<QWidgetAction *>(a); }

// Every command of the tool bars (in both of their layouts) and the menus,
// named for the failure messages.
std::vector<std::pair<QString, QAction *>> Commands(TavMainWindow &window)
{
    std::vector<std::pair<QString, QAction *>> out;
    auto add = [&out](const QString &where, QAction *a) {
        if (IsCommand(a))
            out.emplace_back(where + ": " + a->text(), a);
    };
    for (bool working : {false, true}) {
        TavMainWindowTestAccess::setupToolBar(window, working);
        for (QAction *a : TavMainWindowTestAccess::m_pToolBar(window)->actions())
            add(QStringLiteral("tool bar"), a);
    }
    std::function<void(QMenu *)> walk = [&](QMenu *menu) {
        for (QAction *a : menu->actions()) {
            if (a->menu())
                walk(a->menu());
            add(menu->title(), a);
        }
    };
    for (QAction *a : window.menuBar()->actions())
        if (a->menu())
            walk(a->menu());
    return out;
}

// Sets the theme search path and name for one test and puts them back.
struct ThemeScope {
    QStringList paths = QIcon::themeSearchPaths();
    QString name = QIcon::themeName();
    ThemeScope(const QStringList &searchPaths, const QString &theme)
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
    for (const auto &[what, action] : commands) {
        SCOPED_TRACE(what.toStdString());
        EXPECT_FALSE(action->icon().isNull());
        EXPECT_FALSE(TavIcons::IsStandIn(action->icon())) << "a letter tile, not an icon";
        EXPECT_FALSE(action->icon().pixmap(32, 32).isNull());
    }
    // The image tool bar has its own drawn pictures.
    for (QAction *a : TavMainWindowTestAccess::m_pToolBarImage(window)->actions())
        if (IsCommand(a)) {
            EXPECT_FALSE(a->icon().isNull()) << a->text().toStdString();
        }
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
    TavMainWindowTestAccess::setupToolBar(window, false);
    const QList<QAction *> start = TavMainWindowTestAccess::m_pToolBar(window)->actions();
    TavMainWindowTestAccess::setupToolBar(window, true);
    for (QAction *a : start + TavMainWindowTestAccess::m_pToolBar(window)->actions()) {
        if (!IsCommand(a))
            continue;
        EXPECT_FALSE(a->icon().name().isEmpty()) << a->text().toStdString() << ": not from the theme";
        EXPECT_TRUE(QIcon::hasThemeIcon(a->icon().name())) << a->icon().name().toStdString();
    }
}

TEST(TavIconsTest, ThemeIsSetOnlyWhenTheDesktopNamesNone)
{
    const struct {
        const char *before;
        const char *after;
    } cases[] = {
        {"", TavIcons::kDefaultTheme},
        {"hicolor", TavIcons::kDefaultTheme},
        {"Adwaita", "Adwaita"},
    };
    for (const auto &c : cases) {
        ThemeScope scope(QIcon::themeSearchPaths(), QString::fromLatin1(c.before));
        TavIcons::SetUpTheme();
        EXPECT_EQ(QIcon::themeName().toStdString(), c.after) << c.before;
    }
}

namespace {

// Pixels of a light picture on the dark tool bar.
int BrightPixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) > 180)
                ++n;
    return n;
}

} // namespace

// The theme's light pictures on the dark window: a tool-bar command that
// cannot run looks so, as it is greyed in the menu. "Projekt speichern" of a
// document without changes is drawn faded; once enabled it is drawn in full
// and its button triggers the command, as the menu entry does.
TEST(TavIconsTest, ADisabledToolBarCommandLooksDisabled)
{
    ThemeScope scope(QIcon::themeSearchPaths(), QString());
    TavIcons::SetUpTheme();
    ASSERT_TRUE(QIcon::hasThemeIcon("document-save"))
        << "the icon theme " << TavIcons::kDefaultTheme << " is not installed (tools/setup.sh installs it)";
    TavMainWindow window(-1, QString(), "Linux");
    window.show();
    TavMainWindowTestAccess::setupToolBar(window, true);
    QAction *save = window.Parts().pSaveProjectAction;
    auto *button = qobject_cast<QToolButton *>(TavMainWindowTestAccess::m_pToolBar(window)->widgetForAction(save));
    ASSERT_NE(button, nullptr);
    QSignalSpy triggered(save, &QAction::triggered);

    save->setEnabled(false);
    EXPECT_FALSE(button->isEnabled());
    const int disabled = BrightPixels(button->grab().toImage());
    button->click();
    EXPECT_EQ(triggered.count(), 0);

    save->setEnabled(true);
    EXPECT_TRUE(button->isEnabled());
    const int enabled = BrightPixels(button->grab().toImage());
    ASSERT_GT(enabled, 20) << "no light picture on the button";
    const auto previous = TavMainWindow::s_SaveFileName;
    int dialogs = 0;
    TavMainWindow::s_SaveFileName = [&](QWidget *, const QString &, const QString &, const QString &) {
        ++dialogs;
        return QString(); // cancelled
    };
    button->click(); // without a project: the save dialog, as from the menu
    TavMainWindow::s_SaveFileName = previous;
    EXPECT_EQ(triggered.count(), 1);
    EXPECT_EQ(dialogs, 1);
    EXPECT_LT(disabled * 4, enabled) << disabled << " of " << enabled << " light pixels stay when disabled";
    // The other icons of the window fade alike; one from the menus:
    const QIcon open = TavMainWindowTestAccess::openProjectAct(window)->icon();
    EXPECT_LT(BrightPixels(open.pixmap(32, QIcon::Disabled).toImage()) * 4,
              BrightPixels(open.pixmap(32, QIcon::Normal).toImage()));
    EXPECT_EQ(open.name(), QIcon::fromTheme(open.name()).name()); // still the theme's icon
    save->setEnabled(false);
}
