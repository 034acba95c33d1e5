#pragma once
// Small shared utilities: folder copy, checkerboards, pixel widening, the
// application-data folder and a sleep for code that is not a QThread.
#include <QColor>
#include <QFile>
#include <QImage>
#include <QSize>
#include <QString>

#include "helper/helper_regularfile.h"

namespace Helper {

// Copies a file or a folder tree. Symbolic links inside a copied folder are
// recreated as links and never followed, so nothing outside the folder is
// read or written through them.
bool CopyPath(const QString &source, const QString &target, bool overwrite, bool createParents);

bool DrawCheckerboard(QImage &image, int n, const QColor &background, const QColor &squares);

// 0xAARRGGBB words (no row padding) to 16-bit RGB; alpha is dropped.
void ConvertRGB888toRGB48(const QSize &size, unsigned short *target, const unsigned int *source);

// The roaming application-data root of the Windows build; empty on Linux, as
// on macOS (the program's own data folder is platform/appdata.h's).
QString GetAppDataPath();

class CSleep {
public:
    static void msleep(unsigned long ms);
};

// Hands the free pages inside the heap back to the system. The program
// keeps freed picture buffers for reuse (see the allocator settings at
// start-up); where a large block is gone for good, such as a decoded file
// after its conversion, its pages would otherwise stay resident beside the
// next picture.
void ReturnFreedMemory();

// Registers the helper types that travel through queued signals.
void RegisterHelperMetaTypes();

} // namespace Helper
