#include "tavkernelnames.h"

#include <QHash>
#include <QStringList>

namespace {

// The library's kernel list is the one place that names the kernels; only the
// names are taken from it here.
const char* const kKernelNames[] = {
#define MP_KERNEL(ROW, NAME, ...) "MP_calcPixel" #NAME,
#define MP_NAME_ONLY(ROW, NAME, ...) "MP_calcPixel" #NAME,
#include "../../../imagelib/dispatch/mp_kernels.def"
#undef MP_KERNEL
#undef MP_NAME_ONLY
};

const QHash<QString, QString>& ByLowerCase()
{
    static const QHash<QString, QString> names = [] {
        QHash<QString, QString> h;
        for (const char* n : kKernelNames) {
            const QString name = QString::fromLatin1(n);
            h.insert(name.toLower(), name);
        }
        return h;
    }();
    return names;
}

} // namespace

QString TavKernelNames::Canonical(const QString& name)
{
    return ByLowerCase().value(name.toLower());
}

int TavKernelNames::Count() { return ByLowerCase().size(); }
