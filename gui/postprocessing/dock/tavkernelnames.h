// The names of the image library's kernels, as the kernel list spells them.
// Catalogue entries may only name these kernels; names are compared without
// regard to letter case everywhere, and an entry always carries the list's
// spelling, so its hash and every later lookup agree.
#ifndef TAVKERNELNAMES_H
#define TAVKERNELNAMES_H

#include <QString>

class TavKernelNames {
public:
    // The kernel list's spelling of name (compared ignoring case), or an
    // empty string when the library has no such kernel.
    static QString Canonical(const QString &name);
    static int Count();
};

#endif
