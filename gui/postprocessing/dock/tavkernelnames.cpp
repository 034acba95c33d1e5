/*
 * Maps the lower-case form of each dispatcher name to the dispatcher's spelling; both public
 * methods read this one table.
 */
#include "tavkernelnames.h"

#include "MP_calc.h"

#include <QHash>
#include <QStringList>

namespace {

const QHash<QString, QString> &ByLowerCase()
{
    // Filled at the first call and then kept, so later lookups do not ask the dispatcher again.
    static const QHash<QString, QString> names = [] {
        QHash<QString, QString> h;
        // The library's dispatcher is the one place that names the kernels.
        for (int i = 0; i < MP_DispatchRowCount(); ++i) {
            const QString name = QString::fromLatin1(MP_DispatchRowName(i));
            // Names that differ only in case share a key: the later row wins and Count() is lower
            // than the row count.
            h.insert(name.toLower(), name);
        }
        return h;
    }();
    return names;
}

} // namespace

QString TavKernelNames::Canonical(const QString &name) { return ByLowerCase().value(name.toLower()); }

int TavKernelNames::Count() { return ByLowerCase().size(); }
