// Icons are looked up by the program's name for them: first in the desktop's
// icon theme under the freedesktop name that fits the command (or under the
// program's own name, which stays an alias), then among the program's own
// SVG pictures (resources/icons/, ":/icons/<name>.svg"), so no command is
// without an icon when no theme is installed.
// Also the program's rich-text form of tool tips.
#ifndef TAVICONS_H
#define TAVICONS_H

#include <QIcon>
#include <QString>

class TavIcons {
public:
    static QIcon Icon(const QString &name);
    static QString ToolTip(const QString &text);

    // The theme the program asks for when no desktop session names one.
    static const char *const kDefaultTheme;
    // Called once at start-up: without a theme from the desktop session
    // (none, or the bare "hicolor"), the program's default theme is used.
    static void SetUpTheme();
    // Whether the program has an icon of its own for this name.
    static bool HasOwnIcon(const QString &name);
    // Whether the icon is only a drawn stand-in (a name with neither a theme
    // icon nor a picture of the program's own).
    static bool IsStandIn(const QIcon &icon);

private:
    static QIcon Find(const QString &name);
    static QIcon DrawnIcon(const QString &name);
};

#endif
