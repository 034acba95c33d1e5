#include "cbatchrules.h"

#include "document/cimagewriter.h"
#include "exposure/pictureformats.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A free name is searched among this many numbered alternatives; a folder
// that holds them all gets no result rather than an endless search.
constexpr int kMaxAlternatives = 100000;

} // namespace

const char *const CBatchRules::kMaskCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ #&$";

QStringList CBatchRules::ExtensionsForBits(int bits) { return PictureFormats::BatchExtensions(bits); }

bool CBatchRules::caseInsensitiveGreaterThan(const QString &a, const QString &b) { return a.toLower() > b.toLower(); }

namespace {

// The entries of the folder in the order the file system gives them; false
// when `stopped` said so before the walk was through.
bool WalkFolder(const QString &folder, bool recursive, const std::function<bool()> &stopped, QStringList *files)
{
    if (folder.isEmpty())
        return true;
    const QDir dir(folder);
    if (recursive) {
        QDirIterator it(dir.absolutePath(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            if (stopped && stopped())
                return false;
            it.next();
            if (!it.fileInfo().isDir())
                *files << it.filePath();
        }
        return true;
    }
    // The folder's own files whose name holds a dot, in name order, which
    // the case-insensitive order below keeps among names that differ only
    // in case.
    QStringList names;
    QDirIterator it(folder, QStringList{QStringLiteral("*.*")}, QDir::Files);
    while (it.hasNext()) {
        if (stopped && stopped())
            return false;
        names << it.nextFileInfo().fileName();
    }
    std::sort(names.begin(), names.end());
    for (const QString &name : names)
        *files << folder + QLatin1Char('/') + name;
    return true;
}

// Descending case-insensitive order, stable (caseInsensitiveGreaterThan),
// with each name lower-cased once rather than in every comparison.
void SortDescending(QStringList &files)
{
    QStringList keys;
    keys.reserve(files.size());
    for (const QString &f : files)
        keys << f.toLower();
    std::vector<int> order(std::size_t(files.size()));
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) { return keys[a] > keys[b]; });
    QStringList sorted;
    sorted.reserve(files.size());
    for (int i : order)
        sorted << files[i];
    files.swap(sorted);
}

} // namespace

QStringList CBatchRules::ListFolder(const QString &folder, bool recursive)
{
    QStringList files;
    WalkFolder(folder, recursive, std::function<bool()>(), &files);
    SortDescending(files);
    return files;
}

QStringList CBatchRules::ListImageFiles(const QString &folder, bool recursive, int bits, const QString &filterText,
                                        const std::function<bool()> &stopped, int *entries)
{
    QStringList files;
    const bool whole = WalkFolder(folder, recursive, stopped, &files);
    if (entries)
        *entries = whole ? int(files.size()) : 0;
    if (!whole)
        return QStringList();
    // Filtered first: the filter keeps the order, so sorting what is left
    // gives the same list as sorting all and filtering then.
    files = FilterFiles(files, bits, filterText);
    SortDescending(files);
    return files;
}

QStringList CBatchRules::FilterFiles(const QStringList &paths, int bits, const QString &filterText)
{
    const QStringList extensions = ExtensionsForBits(bits);
    QStringList kept;
    for (const QString &path : paths) {
        bool typeOk = false;
        for (const QString &e : extensions)
            if (path.endsWith(e, Qt::CaseInsensitive)) {
                typeOk = true;
                break;
            }
        if (!typeOk)
            continue;
        const int slash = path.lastIndexOf(QLatin1Char('/'));
        const QString name = slash >= 0 ? path.mid(slash) : path;
        if (filterText.isEmpty() || name.contains(filterText, Qt::CaseInsensitive))
            kept << path;
    }
    return kept;
}

int CBatchRules::SeriesAreaHeight(bool browser, bool small, int mainWidth)
{
    if (browser)
        return std::max(265, mainWidth - 470);
    if (small)
        return 120;
    return std::max(120, mainWidth - 590);
}

QPoint CBatchRules::KeepOnScreen(const QRect &frame, int decoration, const QRect &available)
{
    const int width = frame.width(), height = frame.height() + std::max(0, decoration);
    const int x = std::max(available.left(), std::min(frame.left(), available.left() + available.width() - width));
    const int y = std::max(available.top(), std::min(frame.top(), available.top() + available.height() - height));
    return QPoint(x, y);
}

int CBatchRules::WaveSize(int matchMode, int idealThreads)
{
    if (matchMode > 0)
        return matchMode;
    return std::max(1, idealThreads);
}

int CBatchRules::LoadsAtOnce(int matchMode, int idealThreads)
{
    return std::max(WaveSize(matchMode, idealThreads), idealThreads);
}

QString CBatchRules::SanitizeMask(const QString &mask)
{
    const QString allowed = QLatin1String(kMaskCharacters);
    QString text = mask;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!allowed.contains(c, Qt::CaseSensitive))
            text.replace(c, QLatin1Char('_'));
    }
    return text;
}

QString CBatchRules::MaskFormat(const QString &mask)
{
    QString format;
    int runs = 0;
    for (int i = 0; i < mask.size();) {
        if (mask.at(i) == QLatin1Char('#')) {
            int n = 0;
            while (i < mask.size() && mask.at(i) == QLatin1Char('#')) {
                ++n;
                ++i;
            }
            format += QStringLiteral("%0") + QString::number(n) + QLatin1Char('d');
            ++runs;
        } else {
            // A "%" cannot be typed (the mask check replaces it); the format
            // is built by hand below, so nothing here is a printf format.
            format += mask.at(i);
            ++i;
        }
    }
    if (runs == 0)
        format += QStringLiteral("_%03d_%02d");
    else if (runs == 1)
        format += QStringLiteral("_%02d");
    return format;
}

QString CBatchRules::RenamedFile(const QString &mask, int series, int image, const QString &extension)
{
    // The fields are filled here rather than by a printf call, so that no
    // text of the user's reaches a format function.
    const QString format = MaskFormat(mask);
    QString out;
    int field = 0;
    for (int i = 0; i < format.size();) {
        if (format.at(i) == QLatin1Char('%') && i + 1 < format.size() && format.at(i + 1) == QLatin1Char('0')) {
            int j = i + 2;
            int width = 0;
            while (j < format.size() && format.at(j).isDigit()) {
                width = std::min(width * 10 + format.at(j).digitValue(), 64);
                ++j;
            }
            if (j < format.size() && format.at(j) == QLatin1Char('d')) {
                const int value = field == 0 ? series : field == 1 ? image : 0;
                out += QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
                ++field;
                i = j + 1;
                continue;
            }
        }
        out += format.at(i);
        ++i;
    }
    return out + extension;
}

QString CBatchRules::UniqueOutputPath(const QString &folder, const QString &title, const QString &extension,
                                      const QStringList &sources)
{
    // A name that differs from a file of the folder only in letter case
    // would stand beside it as its twin: the window lists both under one
    // title, and on a disk that ignores case (a memory card, a shared
    // folder) one of them hides or replaces the other.
    QSet<QString> present;
    for (const QString &name :
         QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        present.insert(name.toCaseFolded());
    auto taken = [&sources, &present](const QString &path) {
        const QString written = CImageWriter::FilePathForWriting(path);
        if (QFileInfo::exists(written) || present.contains(QFileInfo(written).fileName().toCaseFolded()))
            return true;
        const QString canonical = QFileInfo(written).absoluteFilePath();
        for (const QString &s : sources)
            if (QFileInfo(s).absoluteFilePath() == canonical)
                return true;
        return false;
    };
    const QString base = folder + QLatin1Char('/');
    QString path = base + title + extension;
    for (int k = 0; taken(path); ++k) {
        if (k >= kMaxAlternatives)
            return QString();
        path = base + QStringLiteral("%1_%2%3").arg(title).arg(k).arg(extension);
    }
    return path;
}

QString CBatchRules::ProgressLine(int done, int total, double elapsedMs)
{
    QString line = QStringLiteral("%1/%2 ").arg(done).arg(total) + tr("abgeschlossen");
    if (done <= 0 || !std::isfinite(elapsedMs) || elapsedMs < 0.0)
        return line;
    const double remaining = double(total - done) * elapsedMs / double(done);
    const long long minutes = (long long)(remaining / 60000.0);
    const long long seconds = (long long)(remaining / 1000.0) % 60;
    if (minutes > 0 || seconds > 0) {
        line += QStringLiteral(" - ") + tr("geschätze Restzeit") + QStringLiteral(": ");
        if (minutes >= 2)
            line += QString::number(minutes) + QLatin1Char(' ') + tr("Minuten") + QLatin1Char(' ');
        else if (minutes == 1)
            line += QStringLiteral("1 ") + tr("Minute") + QLatin1Char(' ');
        if (seconds >= 2)
            line += QString::number(seconds) + QLatin1Char(' ') + tr("Sekunden");
        else if (seconds == 1)
            line += QStringLiteral("1 ") + tr("Sekunde");
    }
    return line;
}

QString CBatchRules::RunSummary(int succeeded, int failed, int skipped, bool cancelled, int notProcessed)
{
    if (cancelled)
        return tr("Stapelverarbeitung abgebrochen: %1 gespeichert, %2 fehlgeschlagen, %3 übersprungen, %4 nicht "
                  "bearbeitet")
            .arg(succeeded)
            .arg(failed)
            .arg(skipped)
            .arg(notProcessed);
    return tr("Stapelverarbeitung beendet: %1 gespeichert, %2 fehlgeschlagen, %3 übersprungen")
        .arg(succeeded)
        .arg(failed)
        .arg(skipped);
}
