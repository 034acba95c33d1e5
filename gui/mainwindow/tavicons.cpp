#include "tavicons.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>

namespace {

// Theme names of the freedesktop icon naming standard for the program's names.
const QHash<QString, QString>& ThemeNames()
{
    static const QHash<QString, QString> names = {
        {"ProgressWait", "process-working"}, {"ProgressContinue", "go-next"},
        {"ProgressStop", "process-stop"},    {"help", "help-contents"},
        {"newProject", "go-home"},           {"openProject", "document-open"},
        {"saveProject", "document-save"},    {"saveProjectAs", "document-save-as"},
        {"loadImage", "image-x-generic"},    {"saveResultImage", "document-save"},
        {"ErgebnisbildDrucken", "document-print"}, {"Clipboard", "edit-copy"},
        {"ProgramQuit", "application-exit"}, {"properties", "preferences-system"},
        {"About", "help-about"},             {"Web", "internet-web-browser"},
        {"History", "document-open-recent"}, {"batchbrowser", "folder"},
        {"batch", "system-run"},             {"HideInterface", "view-fullscreen"},
    };
    return names;
}

QIcon DrawnIcon(const QString& name)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const uint hue = qHash(name) % 360;
    painter.setBrush(QColor::fromHsv(int(hue), 90, 190));
    painter.setPen(QPen(QColor(30, 30, 30), 1.5));
    painter.drawRoundedRect(QRectF(3, 3, 26, 26), 5, 5);
    painter.setPen(QColor(20, 20, 20));
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(15);
    painter.setFont(font);
    painter.drawText(QRect(3, 3, 26, 26), Qt::AlignCenter, name.left(1).toUpper());
    return QIcon(pixmap);
}

} // namespace

QIcon TavIcons::Icon(const QString& name)
{
    static QHash<QString, QIcon> cache;
    auto it = cache.find(name);
    if (it != cache.end())
        return *it;
    const QString themeName = ThemeNames().value(name, name);
    QIcon icon = QIcon::hasThemeIcon(themeName) ? QIcon::fromTheme(themeName) : DrawnIcon(name);
    cache.insert(name, icon);
    return icon;
}

QString TavIcons::ToolTip(const QString& text)
{
    return "<H3><p>" + text + "</p></H3><p></p>";
}
