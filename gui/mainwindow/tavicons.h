// Icons are looked up by name in the desktop theme; where the theme has none,
// a small picture drawn by the program stands in, so that no button is empty.
// Also the program's rich-text form of tool tips.
#ifndef TAVICONS_H
#define TAVICONS_H

#include <QIcon>
#include <QString>

class TavIcons
{
public:
    static QIcon Icon(const QString& name);
    static QString ToolTip(const QString& text);
};

#endif
