/*
 * Copies file trees, draws checkerboards, widens packed pixels and wraps a few runtime calls, as
 * functions that keep no state between calls. CopyPath rejects empty paths and hands over to
 * CopyPathImpl, which calls itself for each folder entry with top set to false. The first failing
 * entry ends the whole copy with false, and whatever was copied before it stays in the target.
 */
#include "helper/helper_utils.h"
#include "helper/helper_buffers.h"
#include "helper/helper_types.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QThread>

#include <cerrno>
#include <filesystem>
#include <system_error>

#if defined(__GLIBC__)
#include <malloc.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace Helper {

namespace {

bool CopyPathImpl(const QString &source, const QString &target, bool overwrite, bool createParents, bool top)
{
    const QFileInfo src(source);
    // Inside a copied folder a link is recreated as a link, never followed.
    if (!top && src.isSymLink()) {
        const QFileInfo dst(target);
        // exists() looks through a link and is false for a dangling one, so isSymLink() is needed
        // to notice that the name is taken.
        if (dst.exists() || dst.isSymLink()) {
            if (!overwrite)
                return true;
            if (!QFile::remove(target))
                return false;
        }
        std::error_code ec;
        std::filesystem::copy_symlink(std::filesystem::path(source.toStdString()),
                                      std::filesystem::path(target.toStdString()), ec);
        return !ec;
    }
    if (!src.exists())
        return false;
    if (src.isDir()) {
        const QFileInfo tgt(target);
        // Nor is a link already lying in the target followed.
        if (!top && tgt.isSymLink())
            return false;
        const QString parent = tgt.absolutePath();
        // The result of mkpath is left to the check below. Without createParents only the last
        // folder level can be made.
        if (createParents && !tgt.exists())
            QDir().mkpath(parent);
        QDir parentDir(parent);
        if (!parentDir.exists())
            return false;
        const QString name = tgt.fileName();
        if (!parentDir.exists(name) && !parentDir.mkdir(name))
            return false;
        // A folder copied into itself would never end.
        const QString srcCanon = src.canonicalFilePath();
        // The canonical path is empty for a missing folder, so this has to come after mkdir.
        // Copying /a to /a/b is refused, while /ab passes because of the added slash.
        const QString tgtCanon = QFileInfo(target).canonicalFilePath();
        if (tgtCanon.isEmpty() || tgtCanon == srcCanon || tgtCanon.startsWith(srcCanon + "/"))
            return false;
        QDir sourceDir(source);
        // QDir::System also lists dangling links, which would otherwise be left out of the copy.
        const QStringList entries =
            sourceDir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
        for (const QString &e : entries) {
            if (!CopyPathImpl(source + "/" + e, target + "/" + e, overwrite, createParents, false))
                return false;
        }
        return true;
    }
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
        if (!overwrite)
            return true;
        // QFile::copy does not replace an existing file, so the old one has to go first.
        if (!QFile::remove(target))
            return false;
    }
    return QFile::copy(source, target);
}

} // namespace

bool CopyPath(const QString &source, const QString &target, bool overwrite, bool createParents)
{
    if (source.isEmpty() || target.isEmpty())
        return false;
    return CopyPathImpl(source, target, overwrite, createParents, true);
}

bool DrawCheckerboard(QImage &image, int n, const QColor &background, const QColor &squares)
{
    if (image.isNull() || n < 1 || !background.isValid() || !squares.isValid())
        return false;
    QPainter painter(&image);
    if (!painter.isActive())
        return false;
    // Source mode stores the colours with their alpha instead of blending them over the old
    // pixels.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(image.rect(), background);
    // The longer side sets the square size: 800x600 with n = 8 gives 100, and rows 6 and 7 fall
    // outside and are skipped below.
    const float s = MathMax(float(MathMax(image.width(), image.height())) / float(n), 16.0f);
    for (int r = 0; r < n; ++r) {
        // Even rows start at column 1 and odd rows at 0, so the top left square keeps the
        // background.
        for (int c = 1 - (r % 2); c < n; c += 2) {
            const float x = float(c) * s;
            const float y = float(r) * s;
            if (x < float(image.width()) && y < float(image.height())) {
                const float w = c == n - 1 ? s + 1.0f : s;
                const float h = r == n - 1 ? s + 1.0f : s;
                painter.fillRect(QRectF(x, y, w, h), squares);
            }
        }
    }
    painter.end();
    return true;
}

void ConvertRGB888toRGB48(const QSize &size, unsigned short *target, const unsigned int *source)
{
    if (target == nullptr || source == nullptr)
        return;
    const int w = size.width();
    const int h = size.height();
    for (int i = 0; i < h; ++i) {
        for (int j = 0; j < w; ++j) {
            const std::size_t k = std::size_t(i) * std::size_t(w) + std::size_t(j);
            const unsigned int p = source[k];
            // Multiplying by 257 repeats the byte in both halves, so 255 becomes 65535 and 0x80
            // becomes 0x8080. The target needs room for three values per pixel.
            target[3 * k + 0] = static_cast<unsigned short>(((p >> 16) & 0xFF) * 257);
            target[3 * k + 1] = static_cast<unsigned short>(((p >> 8) & 0xFF) * 257);
            target[3 * k + 2] = static_cast<unsigned short>((p & 0xFF) * 257);
        }
    }
}

QString GetAppDataPath() { return QString(); }

void CSleep::msleep(unsigned long ms) { QThread::msleep(ms); }

void ReturnFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void RegisterHelperMetaTypes()
{
    // Queued connections look argument types up by name, so this must run before such a signal is
    // connected.
    qRegisterMetaType<Helper::CRectF>("Helper::CRectF");
    qRegisterMetaType<Helper::CMono16Buffer::SPixel>("Helper::CMono16Buffer::SPixel");
}

} // namespace Helper
