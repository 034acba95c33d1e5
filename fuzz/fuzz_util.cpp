/*
 * Gives the fuzz programs their common ground: quiet library start-up, files on disk for readers
 * that take a path, and one way to report a failure. A program calls Init first, since it is cheap
 * to repeat, then asks for the scratch folder and writes its input there. Failures of the set-up
 * itself also end in Finding, so they abort the process just as a broken promise does.
 */
#include "fuzz_util.h"

#include "helper/helper_services.h"
#include "removetree.h"

#include "MP_calc.h"

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace fuzz {

namespace {

class CSilentSink : public Helper::IProgressSink {
public:
    void OpenCategory(unsigned int, bool) override {}
    void SetTitle(const QString &) override {}
    void AddMessage(int, const QString &, int) override {}
    void AddMessage(int, const QString &, int, float) override {}
    void AddProgress(int, float) override {}
};

void SilentFreeImage(FREE_IMAGE_FORMAT, const char *) {}

} // namespace

const char kSeparator[] = "\n--next-file--\n";

void Init()
{
    static bool done = false;
    if (done)
        return;
    // The sink is static because its address stays registered after this call returns.
    done = true;
    FreeImage_Initialise(FALSE);
    FreeImage_SetOutputMessage(SilentFreeImage);
    MP_UI_Init("", 4);
    static CSilentSink sink;
    Helper::SetProgressSink(&sink);
}

// Each call empties the folder, so an input made of several files needs one call, with the path
// kept for all of them.
QString ScratchFolder()
{
    static std::unique_ptr<QTemporaryDir> dir;
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/quorvels-fuzz-XXXXXX"));
        if (!dir->isValid())
            Finding("no scratch folder");
    }
    QDir d(dir->path());
    for (const QString &e : d.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        Platform::RemoveTree(d.filePath(e));
    }
    return dir->path();
}

// The file object closes on return, which flushes its buffer before a reader opens the path.
QString WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        Finding("cannot write the input file");
    return path;
}

// Always yields at least one part; with maxParts 3, "A", separator, "B" gives "A", "B" and an
// empty part.
QVector<QByteArray> SplitParts(const uint8_t *data, size_t size, int maxParts)
{
    const QByteArray all(reinterpret_cast<const char *>(data), qsizetype(size));
    const QByteArray sep(kSeparator);
    QVector<QByteArray> parts;
    qsizetype from = 0;
    while (parts.size() + 1 < maxParts) {
        const qsizetype at = all.indexOf(sep, from);
        if (at < 0)
            break;
        parts << all.mid(from, at - from);
        from = at + sep.size();
    }
    // The last part takes the whole remainder, including any further separators.
    parts << all.mid(from);
    while (parts.size() < maxParts)
        parts << QByteArray();
    return parts;
}

void Finding(const char *what)
{
    std::fprintf(stderr, "FINDING: %s\n", what);
    std::abort();
}

} // namespace fuzz
