// What the compiled-in operator catalogue (":/operators/PPOperators.xml")
// offers the post-processing dock, counted from the XML itself and not by the
// dock's code: the tests compare the dock against these, so a new operator in
// the catalogue changes no test, and a dock that shows something else than
// the catalogue says still fails.
#ifndef PP_CATALOGUE_FACTS_H
#define PP_CATALOGUE_FACTS_H

#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QString>
#include <QStringList>

struct SCatalogueFacts {
    bool read = false;
    int elements = 0;        // every <operator> element, shown or not
    int shown = 0;           // visible="1" and a version below 2: the dock's entries
    int tonemapping = 0;     // shown, of type "tonemapping": the tone-mapping list
    int filters = 0;         // shown, of any other type: the filter list
    int pano = 0;            // shown and marked for panoramas
    int panoFilters = 0;     // filters marked for panoramas
    int masks = 0;           // filters of type "mask"
    int sliders = 0;         // the sliders of the shown operators
    int hiddenSliders = 0;   // ... of them visible="0"
    QStringList names;       // the shown operators' names, in catalogue order
    QStringList filterNames; // the filters' names, in catalogue order

    // Filters whose name holds `text`, letter case ignored (the list's search).
    int FiltersNamed(const QString &text) const
    {
        int n = 0;
        for (const QString &name : filterNames)
            n += name.contains(text, Qt::CaseInsensitive) ? 1 : 0;
        return n;
    }
};

inline SCatalogueFacts ReadCatalogueFacts(const QString &path = QStringLiteral(":/operators/PPOperators.xml"))
{
    SCatalogueFacts f;
    QFile file(path);
    QDomDocument doc;
    if (!file.open(QIODevice::ReadOnly) || !doc.setContent(&file))
        return f;
    f.read = true;
    const QDomNodeList ops = doc.elementsByTagName("operator");
    f.elements = ops.count();
    for (int i = 0; i < ops.count(); ++i) {
        const QDomElement op = ops.at(i).toElement();
        if (op.attribute("visible") != "1" || op.attribute("version").toInt() >= 2)
            continue;
        ++f.shown;
        f.names << op.attribute("name");
        const bool pano = op.attribute("pano") == "1";
        f.pano += pano ? 1 : 0;
        if (op.attribute("type") == "tonemapping") {
            ++f.tonemapping;
        } else {
            ++f.filters;
            f.panoFilters += pano ? 1 : 0;
            f.masks += op.attribute("type") == "mask" ? 1 : 0;
            f.filterNames << op.attribute("name");
        }
        const QDomNodeList sliders = op.elementsByTagName("slider");
        f.sliders += sliders.count();
        for (int s = 0; s < sliders.count(); ++s)
            f.hiddenSliders += sliders.at(s).toElement().attribute("visible") == "0" ? 1 : 0;
    }
    return f;
}

#endif
