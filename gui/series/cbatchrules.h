// The batch window's rules that need no widget: which files of a folder are
// listed, how large the series area and a loading wave are, the renaming
// mask, the output names of a run and the remaining-time line. The window
// and its threads call them; tests check them directly.
#ifndef CBATCHRULES_H
#define CBATCHRULES_H

#include <QCoreApplication>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>

class CBatchRules {
    Q_DECLARE_TR_FUNCTIONS(TavBatchWindow)

public:
    // The extensions of the file-type bits (1 JPEG family, 2 TIFF, 4 HDR
    // formats, 8 camera RAW, 16 PNG, 32 further formats), with the dot.
    static QStringList ExtensionsForBits(int bits);
    // Every entry of the folder (recursive: of its whole tree, links not
    // followed; else the names with a dot), in descending case-insensitive
    // order; empty for an empty path.
    static QStringList ListFolder(const QString &folder, bool recursive);
    // What a listing of the batch window gives: the entries of ListFolder
    // that FilterFiles keeps, in the same order. `stopped` is asked after
    // every entry the walk looks at; once it says true the walk ends and
    // nothing is listed, so that a listing of a large tree (a whole disk)
    // ends at once when it is no longer wanted. `entries` (when given)
    // takes the number of entries before the filters.
    static QStringList ListImageFiles(const QString &folder, bool recursive, int bits, const QString &filterText,
                                      const std::function<bool()> &stopped = std::function<bool()>(),
                                      int *entries = nullptr);
    // The paths that end in one of the bits' extensions and whose name
    // (from the last "/" on) holds the filter text, both case-insensitive.
    static QStringList FilterFiles(const QStringList &paths, int bits, const QString &filterText);
    // True when a sorts after b, both lower-cased.
    static bool caseInsensitiveGreaterThan(const QString &a, const QString &b);

    // Height of the series area for a main window `mainWidth` pixels wide.
    static int SeriesAreaHeight(bool browser, bool small, int mainWidth);
    // The height cut to what the screen leaves for the area, never below
    // the smallest area of 120 pixels.
    static int FitSeriesAreaHeight(int height, int available) { return std::max(120, std::min(height, available)); }
    // Where a window whose frame is `frame` goes so that it lies inside the
    // screen's free area: moved up and left as far as needed, never above or
    // left of the area. `decoration` is the height of the title bar and
    // frame below the frame's top that `frame` does not include yet.
    static QPoint KeepOnScreen(const QRect &frame, int decoration, const QRect &available);
    // Threads of one loading wave: the group size, or the ideal thread
    // count (at least 1) for automatic grouping.
    static int WaveSize(int matchMode, int idealThreads);
    // Loads that may run at once: a wave, or the ideal thread count where
    // that is more. The files are still handled one by one in list order,
    // so loading ahead changes nothing but the wait.
    static int LoadsAtOnce(int matchMode, int idealThreads);

    // The characters a renaming mask may hold.
    static const char *const kMaskCharacters;
    static QString SanitizeMask(const QString &mask);
    // The mask with every run of "#" turned into a number field; the name
    // of image `image` of series `series` (further fields are 0).
    static QString MaskFormat(const QString &mask);
    static QString RenamedFile(const QString &mask, int series, int image, const QString &extension);

    // The path of a result in `folder` for the series title and the target
    // extension: title + extension, else title_0, title_1, ... + extension,
    // the first whose written file (".tif32" is written as ".tif") does not
    // exist, differs from every entry of the folder in more than letter
    // case, and is none of `sources`. Empty when no free name is found.
    static QString UniqueOutputPath(const QString &folder, const QString &title, const QString &extension,
                                    const QStringList &sources = QStringList());

    // "done/total abgeschlossen", with the estimated remaining time from the
    // mean time per series when there is some left.
    static QString ProgressLine(int done, int total, double elapsedMs);
    // The end of a run: how many results were written, how many failed and
    // how many listed files were skipped; a cancelled run says so and counts
    // the series it left unprocessed.
    static QString RunSummary(int succeeded, int failed, int skipped, bool cancelled = false, int notProcessed = 0);
};

#endif
