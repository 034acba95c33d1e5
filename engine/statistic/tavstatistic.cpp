/*
 * Keeps the program's usage counters in memory and in statistic.ini, and renders a selection of
 * them as HTML. One table ties ini keys to members; reading, writing and HandleValue all go
 * through it. The constructor sets the folder, reads the file and writes it back; after that a
 * reported value is written at once, or once at the end when a CHold is open. The counters, the
 * hold count and the text share one recursive mutex. A process-wide pointer lets other code reach
 * the registered object.
 */
#include "statistic/tavstatistic.h"
#include "helper/helper_regularfile.h"
#include "mp_log.h"

#include "postprocessing/inifile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>

#include <atomic>

// One row of the table: the key in the ini file and a pointer to member, which names a field of
// the class and not of one object. It yields a value only together with an object, as in
// this->*member.
struct TavStatistic::SCounter {
    const char *key;
    int TavStatistic::*member;
};

// In file order.
const TavStatistic::SCounter *TavStatistic::Counters(int *count)
{
    // Being static, the array outlives the call, so the returned pointer stays valid. The count
    // comes from the array's size, so a new row is read, written and reported without touching
    // those loops. The key text is the file format: with a changed key, the value stored under the
    // old one is no longer found.
    static const SCounter counters[] = {
        {"m_iProgramStarted", &TavStatistic::m_iProgramStarted},
        {"m_iSCPImports", &TavStatistic::m_iSCPImports},
        {"m_iSCPImagesLoaded", &TavStatistic::m_iSCPImagesLoaded},
        {"m_iImagesSaved", &TavStatistic::m_iImagesSaved},
        {"m_iExposureSeriesLoaded", &TavStatistic::m_iExposureSeriesLoaded},
        {"m_iSingleImagesLoaded", &TavStatistic::m_iSingleImagesLoaded},
        {"m_iLIFImports", &TavStatistic::m_iLIFImports},
        {"m_iLIFImagesLoaded", &TavStatistic::m_iLIFImagesLoaded},
        {"m_iProjectsLoaded", &TavStatistic::m_iProjectsLoaded},
        {"m_iProjectsSaved", &TavStatistic::m_iProjectsSaved},
        {"m_iUndoLoaded", &TavStatistic::m_iUndoLoaded},
        {"m_iUndoSaved", &TavStatistic::m_iUndoSaved},
        {"m_iImagesExported", &TavStatistic::m_iImagesExported},
        {"m_iExposureSeriesExported", &TavStatistic::m_iExposureSeriesExported},
        {"m_iPanoramaViewerOpened", &TavStatistic::m_iPanoramaViewerOpened},
        {"m_iHDRPainterOpened", &TavStatistic::m_iHDRPainterOpened},
        {"m_iImageBrowserOpened", &TavStatistic::m_iImageBrowserOpened},
        {"m_iBatchProcessingOpened", &TavStatistic::m_iBatchProcessingOpened},
        {"m_iDragDropLoadProject", &TavStatistic::m_iDragDropLoadProject},
        {"m_iDragDropLoadImage", &TavStatistic::m_iDragDropLoadImage},
        {"m_iDragDropLoadSeries", &TavStatistic::m_iDragDropLoadSeries},
        {"m_iDragDropLoadFolder", &TavStatistic::m_iDragDropLoadFolder},
        {"m_iImagesFromPlugin", &TavStatistic::m_iImagesFromPlugin},
        {"m_iBenchmarkOpened", &TavStatistic::m_iBenchmarkOpened},
        {"m_iHomepageOpened", &TavStatistic::m_iHomepageOpened},
        {"m_iHelpOpened", &TavStatistic::m_iHelpOpened},
        {"m_iAboutOpened", &TavStatistic::m_iAboutOpened},
        {"m_iOptionsOpened", &TavStatistic::m_iOptionsOpened},
        {"m_iWindowsResetted", &TavStatistic::m_iWindowsResetted},
        {"m_iHMirrorClicked", &TavStatistic::m_iHMirrorClicked},
        {"m_iVMirrorClicked", &TavStatistic::m_iVMirrorClicked},
        {"m_iRotateLeftClicked", &TavStatistic::m_iRotateLeftClicked},
        {"m_iRotateRightClicked", &TavStatistic::m_iRotateRightClicked},
        {"m_iAlignScrollClicked", &TavStatistic::m_iAlignScrollClicked},
        {"m_iAlignRotateClicked", &TavStatistic::m_iAlignRotateClicked},
        {"m_iAlignZoomClicked", &TavStatistic::m_iAlignZoomClicked},
        {"m_iAlignDetailClicked", &TavStatistic::m_iAlignDetailClicked},
        {"m_iAlignMikroDetailClicked", &TavStatistic::m_iAlignMikroDetailClicked},
        {"m_iPresetCombinerOpened", &TavStatistic::m_iPresetCombinerOpened},
        {"m_iPresetGalleryCreated", &TavStatistic::m_iPresetGalleryCreated},
        {"m_iPresetCreated", &TavStatistic::m_iPresetCreated},
        {"m_iPresetDeleted", &TavStatistic::m_iPresetDeleted},
        {"m_iPresetsImported", &TavStatistic::m_iPresetsImported},
        {"m_iPresetsExported", &TavStatistic::m_iPresetsExported},
        {"m_iAddonImported", &TavStatistic::m_iAddonImported},
        {"m_iAddonDeleted", &TavStatistic::m_iAddonDeleted},
        {"m_iExifViewed", &TavStatistic::m_iExifViewed},
        {"m_iHistogramViewed", &TavStatistic::m_iHistogramViewed},
        {"m_iCompareWindowViewed", &TavStatistic::m_iCompareWindowViewed},
        {"m_iBorderPixelViewed", &TavStatistic::m_iBorderPixelViewed},
        {"m_iLuminanceMapViewed", &TavStatistic::m_iLuminanceMapViewed},
        {"m_iLargestImageLoaded", &TavStatistic::m_iLargestImageLoaded},
        {"m_iExposureSeriesImagesLoaded", &TavStatistic::m_iExposureSeriesImagesLoaded},
        {"m_iSeriesHighestImageAmount", &TavStatistic::m_iSeriesHighestImageAmount},
        {"m_iAnimModeUsed", &TavStatistic::m_iAnimModeUsed},
        {"m_iHDRDynamicHighUsed", &TavStatistic::m_iHDRDynamicHighUsed},
        {"m_iHDRDynamicOptimalUsed", &TavStatistic::m_iHDRDynamicOptimalUsed},
        {"m_iHDRDynamicCompressedUsed", &TavStatistic::m_iHDRDynamicCompressedUsed},
        {"m_iHighestPPCalcTime", &TavStatistic::m_iHighestPPCalcTime},
        {"m_iPresetRenamed", &TavStatistic::m_iPresetRenamed},
        {"m_iPresetResorted", &TavStatistic::m_iPresetResorted},
        {"m_iRawDevMotiv0", &TavStatistic::m_iRawDevMotiv0},
        {"m_iRawDevMotiv1", &TavStatistic::m_iRawDevMotiv1},
        {"m_iRawDevMotiv2", &TavStatistic::m_iRawDevMotiv2},
        {"m_iRawDevMotiv3", &TavStatistic::m_iRawDevMotiv3},
        {"m_iRawDevMotiv4", &TavStatistic::m_iRawDevMotiv4},
        {"m_iRawDevMotiv5", &TavStatistic::m_iRawDevMotiv5},
        {"m_iRawDevMotiv6", &TavStatistic::m_iRawDevMotiv6},
        {"m_iRawDevMotiv7", &TavStatistic::m_iRawDevMotiv7},
        {"m_iRawDevMotiv8", &TavStatistic::m_iRawDevMotiv8},
        {"m_iRawDevMotiv9", &TavStatistic::m_iRawDevMotiv9},
        {"m_iWebAnimCreated", &TavStatistic::m_iWebAnimCreated},
        {"m_iVideoCreated", &TavStatistic::m_iVideoCreated},
        {"m_iVrmlCreated", &TavStatistic::m_iVrmlCreated},
        {"m_iRawWindowOpened", &TavStatistic::m_iRawWindowOpened},
        {"m_iStencilWindowOpened", &TavStatistic::m_iStencilWindowOpened},
        {"m_iSelectivePaintWindowOpened", &TavStatistic::m_iSelectivePaintWindowOpened},
        {"m_iHistoryBrowserOpened", &TavStatistic::m_iHistoryBrowserOpened},
        {"m_iOriginalImageCropOpened", &TavStatistic::m_iOriginalImageCropOpened},
        {"m_iSequencePlayerOpened", &TavStatistic::m_iSequencePlayerOpened},
    };
    *count = int(sizeof(counters) / sizeof(counters[0]));
    return counters;
}

namespace {

// Tells the counters that keep the largest value reported from those that add up. The names must
// match the keys in Counters letter for letter; a key not listed here is summed.
bool IsMaximumCounter(const QString &key)
{
    return key == QLatin1String("m_iLargestImageLoaded") || key == QLatin1String("m_iSeriesHighestImageAmount") ||
           key == QLatin1String("m_iHighestPPCalcTime");
}

// Looks the text up in the context "Statistic", the same one the QT_TRANSLATE_NOOP marks in
// CreateText name. Without a matching translation Qt returns the source text itself.
QString Tr(const char *text) { return QCoreApplication::translate("Statistic", text); }

// Null until SetUsageCounters is called. The atomic covers only the pointer, so it can be set and
// fetched on different threads; the object's own data is guarded by its m_Mutex.
std::atomic<TavStatistic *> s_pUsageCounters{nullptr};

} // namespace

// Takes no ownership: the object must stay alive for as long as it can be fetched here, and
// passing null withdraws it.
void SetUsageCounters(TavStatistic *statistic) { s_pUsageCounters.store(statistic); }
// May return null, which CHold accepts but a direct member call does not.
TavStatistic *UsageCounters() { return s_pUsageCounters.load(); }

// The order matters: both steps after the first need the path, and writing before reading would
// replace the stored counts with zeros.
TavStatistic::TavStatistic(QString iniFolder)
{
    SetIniPath(iniFolder);
    // The counters start at 0 (member initialisers).
    FromSettings();
    // Writing straight after reading puts every key of the table into the file, including counters
    // that an older file lacks. A failure is only logged by WriteLocked and does not stop
    // construction.
    ToSettings();
}

TavStatistic::~TavStatistic() = default;

// Changes only the path. The counters in memory stay as they are and nothing is read, so the next
// write puts them into the new folder.
void TavStatistic::SetIniPath(QString iniFolder)
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    m_strIniPath = iniFolder;
}

// Adds no separator, so the folder has to end with one: "/data/cfg/" gives
// "/data/cfg/statistic.ini", while "/data/cfg" would give "/data/cfgstatistic.ini". It takes no
// lock; FromSettings and WriteLocked call it with m_Mutex held.
QString TavStatistic::FilePath() const { return m_strIniPath + QStringLiteral("statistic.ini"); }

void TavStatistic::FromSettings()
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    const QString path = FilePath();
    // Without a file the counters keep their present values; they are not reset to 0.
    if (!QFile::exists(path))
        return;
    QSettings settings(Helper::SettingsPath(path), QSettings::IniFormat);
    int count = 0;
    const SCounter *counters = Counters(&count);
    for (int i = 0; i < count; ++i) {
        const QLatin1String key(counters[i].key);
        // A key the file lacks leaves its member untouched, unlike a key with an unreadable value.
        if (settings.contains(key)) {
            // A value that is not an integer (or out of range) reads as 0.
            bool ok = false;
            // Going through trimmed text makes " 12 " read as 12, while "abc" and "3000000000",
            // which does not fit an int, leave ok false.
            const int v = settings.value(key).toString().trimmed().toInt(&ok);
            this->*counters[i].member = ok ? v : 0;
        }
    }
}

// Writes at once even while a CHold is open, because the hold count is looked at only in
// HandleValue. Returns false when the file could not be written.
bool TavStatistic::ToSettings()
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    return WriteLocked();
}

// The caller must hold m_Mutex, as ToSettings, HandleValue and the end of a CHold do; otherwise
// the values gathered here could change halfway through the list.
bool TavStatistic::WriteLocked()
{
    const QString path = FilePath();
    // The list starts with the descriptive fields and goes on with the counters in table order.
    IniFile::Entries e;
    e.append({QStringLiteral("Title"), QStringLiteral("This values are generated for support and debug purposes.")});
    e.append({QStringLiteral("VERSION_FAMILY"), QStringLiteral("Torvale quorvels")});
    e.append({QStringLiteral("VERSION"), 100});
    e.append({QStringLiteral("VERSION_MAJOR"), 2});
    e.append({QStringLiteral("VERSION_MINOR"), 23});
    e.append({QStringLiteral("VERSION_BUILD"), 2756});
    int count = 0;
    const SCounter *counters = Counters(&count);
    for (int i = 0; i < count; ++i)
        e.append({QLatin1String(counters[i].key), this->*counters[i].member});
    // Other keys of the file stay; the file is replaced only by a completely
    // written new one.
    if (!IniFile::Write(path, e, true)) {
        // The counters in memory are unaffected by a failed write, so the next successful one
        // still carries the counts reported meanwhile.
        qCWarning(lcIo, "Usage counters not saved: \"%s\"", qUtf8Printable(path));
        return false;
    }
    return true;
}

// Finds the counter by its key with a linear search and changes it under the lock. A key that is
// not in the table changes no counter, but the call still goes on to the write or to the held flag
// below.
void TavStatistic::HandleValue(QString key, int amount)
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    int count = 0;
    const SCounter *counters = Counters(&count);
    for (int i = 0; i < count; ++i) {
        if (key != QLatin1String(counters[i].key))
            continue;
        // A reference, so both branches below change the member itself. In the summing branch 5
        // plus a reported 3 gives 8, and 2147483647 plus 1 goes on at -2147483648.
        int &value = this->*counters[i].member;
        // With 24000000 stored, a report of 12000000 changes nothing and one of 36000000 replaces
        // it.
        if (IsMaximumCounter(key)) {
            if (amount > value)
                value = amount;
        } else {
            // Wraps like the 32-bit counter it is, without signed overflow.
            value = int(unsigned(value) + unsigned(amount));
        }
        break;
    }
    // During a hold only the fact that something was reported is noted; the new value is already
    // in the member, so the write at the end of the hold needs no list of reports.
    if (m_iHolds > 0)
        m_bReportedWhileHeld = true;
    else
        WriteLocked();
}

// Holds are counted, not switched on and off, so they may nest or overlap. A null statistic gives
// a hold that does nothing, which allows passing the result of UsageCounters() unchecked. The
// object must outlive the hold, whose destructor locks its mutex again.
TavStatistic::CHold::CHold(TavStatistic *statistic) : m_pStatistic(statistic)
{
    if (m_pStatistic == nullptr)
        return;
    std::lock_guard<std::recursive_mutex> lock(m_pStatistic->m_Mutex);
    ++m_pStatistic->m_iHolds;
}

TavStatistic::CHold::~CHold()
{
    if (m_pStatistic == nullptr)
        return;
    std::lock_guard<std::recursive_mutex> lock(m_pStatistic->m_Mutex);
    // The decrement stands first so that it runs at every release, whatever the flag says. With
    // two holds open and three reports made, the first release goes from 2 to 1 and returns; the
    // second reaches 0 and writes the file once.
    if (--m_pStatistic->m_iHolds > 0 || !m_pStatistic->m_bReportedWhileHeld)
        return;
    // Cleared before the write, so a later hold without any report ends without writing.
    m_pStatistic->m_bReportedWhileHeld = false;
    m_pStatistic->WriteLocked();
}

// Builds the whole text anew under the lock, so its numbers belong to one moment. The returned
// reference is to the member, which the next call empties and fills again; a caller that keeps the
// text needs its own copy.
const QString &TavStatistic::CreateText()
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    QString &t = m_strStatisticText;
    t = QString();

    // arg() binds to the ": %1" literal alone, before the caption is joined to it, so a percent
    // sign in a translated caption cannot be taken for the placeholder.
    auto line = [&t](const char *caption, int value) {
        t += Tr(caption) + QStringLiteral(": %1").arg(value) + QStringLiteral("<br/>");
    };
    auto heading = [&t](const char *caption) {
        t += QStringLiteral("<b>") + Tr(caption) + QStringLiteral("</b><br/>");
    };
    // Each count adds one break. As line and heading end with a break of their own, blank() leaves
    // one empty line and blank(3) three.
    auto blank = [&t](int n = 1) {
        for (int i = 0; i < n; ++i)
            t += QStringLiteral("<br/>");
    };

    t += QStringLiteral("<center>");
    t += QStringLiteral("<font size=\"5\">");
    t += QCoreApplication::translate("Program", "VERSION_NAME TORVALE") + QStringLiteral(" ") +
         QCoreApplication::translate("Program", "TORVALE VERSION_PRAVISEL") + QStringLiteral(" - ") +
         QStringLiteral("V2.23.02756") + QStringLiteral(" - ") + Tr(QT_TRANSLATE_NOOP("Statistic", "Statistik")) +
         QStringLiteral("<br/><br/>");
    t += QStringLiteral("</font>");
    // The title's larger font is closed just above; this one spans all the sections and is closed
    // at the end, before the centering.
    t += QStringLiteral("<font size=\"4\">");

    // QT_TRANSLATE_NOOP returns its text unchanged and only marks it for Qt's translation tools,
    // which could not find it behind the variable in Tr. The German captions are thus lookup keys
    // as well: an edited caption no longer matches its existing translation.
    line(QT_TRANSLATE_NOOP("Statistic", "Programmstarts"), m_iProgramStarted);
    blank();
    heading(QT_TRANSLATE_NOOP("Statistic", "Laden & Speichern"));
    blank();
    line(QT_TRANSLATE_NOOP("Statistic", "Einzelbilder eingeladen"), m_iSingleImagesLoaded);
    line(QT_TRANSLATE_NOOP("Statistic", "Ergebnisbilder gespeichert"), m_iImagesSaved);
    blank();
    line(QT_TRANSLATE_NOOP("Statistic", "Bestehende Projekte eingeladen"), m_iProjectsLoaded);
    line(QT_TRANSLATE_NOOP("Statistic", "Neue Projekte angelegt"), m_iProjectsSaved);
    blank();
    // Written out by hand because line takes only an int. The counter is divided by a million to
    // give megapixels: 24500000 becomes 24.50, padded on the left to six characters.
    t += Tr(QT_TRANSLATE_NOOP("Statistic", "Größte geladene Bilddatei (in Megapixel)")) +
         QString::asprintf(": %6.2f", double(float(m_iLargestImageLoaded) / 1000000.0f)) + QStringLiteral("<br/>");
    blank();
    line(QT_TRANSLATE_NOOP("Statistic", "An Externe Programme übertragene Bilddateien"), m_iImagesExported);
    line(QT_TRANSLATE_NOOP("Statistic", "Vom Plugin importierte Bilddateien"), m_iImagesFromPlugin);
    blank();
    line(QT_TRANSLATE_NOOP("Statistic", "Gesicherte Wiederherstellungspunkte"), m_iUndoSaved);
    line(QT_TRANSLATE_NOOP("Statistic", "Geladene Wiederherstellungspunkte"), m_iUndoLoaded);
    blank();
    line(QT_TRANSLATE_NOOP("Statistic", "Einzelbilder per Drag & Drop geladen"), m_iDragDropLoadImage);
    line(QT_TRANSLATE_NOOP("Statistic", "Projekte per Drag & Drop geladen"), m_iDragDropLoadProject);
    line(QT_TRANSLATE_NOOP("Statistic", "Ordner per Drag & Drop geladen"), m_iDragDropLoadFolder);
    blank();
    line(QT_TRANSLATE_NOOP("Statistic", "Addons importiert"), m_iAddonImported);
    line(QT_TRANSLATE_NOOP("Statistic", "Addons entfernt"), m_iAddonDeleted);
    blank(2);
    heading(QT_TRANSLATE_NOOP("Statistic", "Post-Processing & Voreinstellungen"));
    blank();
    // The stored number is in milliseconds, so 1534 is displayed as 1.53 seconds.
    t += Tr(QT_TRANSLATE_NOOP("Statistic", "Aufwendigste Berechnung (in Sekunden)")) +
         QString::asprintf(": %.2f", double(float(m_iHighestPPCalcTime) / 1000.0f)) + QStringLiteral("<br/>");
    blank();
    line(QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen erzeugt"), m_iPresetCreated);
    line(QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen gelöscht"), m_iPresetDeleted);
    line(QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen umbenannt"), m_iPresetRenamed);
    blank(3);
    // Only part of the table reaches this text: m_iPanoramaViewerOpened and m_iVideoCreated, for
    // example, are counted and saved but have no line. A new row in Counters needs its own line()
    // call to be displayed.
    heading(QT_TRANSLATE_NOOP("Statistic", "Modulnutzung"));
    blank();
    line(QT_TRANSLATE_NOOP("Statistic", "Bilddaten-Browser geöffnet"), m_iImageBrowserOpened);
    line(QT_TRANSLATE_NOOP("Statistic", "Stapelverarbeitung geöffnet"), m_iBatchProcessingOpened);
    line(QT_TRANSLATE_NOOP("Statistic", "EXIF-Informationen geöffnet"), m_iExifViewed);
    line(QT_TRANSLATE_NOOP("Statistic", "Histogramm geöffnet"), m_iHistogramViewed);
    line(QT_TRANSLATE_NOOP("Statistic", "Vergleichsfenster geöffnet"), m_iCompareWindowViewed);
    line(QT_TRANSLATE_NOOP("Statistic", "RAW-Entwicklung geöffnet"), m_iRawWindowOpened);
    line(QT_TRANSLATE_NOOP("Statistic", "Kratzer & Sensorfehlerkorrektur geöffnet"), m_iStencilWindowOpened);
    line(QT_TRANSLATE_NOOP("Statistic", "lokale Anpassungen geöffnet"), m_iSelectivePaintWindowOpened);
    line(QT_TRANSLATE_NOOP("Statistic", "Verlaufs-Browser geöffnet"), m_iHistoryBrowserOpened);
    blank();
    line(QT_TRANSLATE_NOOP("Statistic", "Grenzpixelanzeige angesehen"), m_iBorderPixelViewed);
    blank();
    line(QT_TRANSLATE_NOOP("Statistic", "Einstellungen geöffnet"), m_iOptionsOpened);
    line(QT_TRANSLATE_NOOP("Statistic", "Benchmark geöffnet"), m_iBenchmarkOpened);
    line(QT_TRANSLATE_NOOP("Statistic", "Hilfe geöffnet"), m_iHelpOpened);
    line(QT_TRANSLATE_NOOP("Statistic", "Homepage aufgerufen"), m_iHomepageOpened);
    line(QT_TRANSLATE_NOOP("Statistic", "About Fenster angezeigt"), m_iAboutOpened);
    blank();
    line(QT_TRANSLATE_NOOP("Statistic", "Fenster zurückgesetzt"), m_iWindowsResetted);
    blank(2);
    heading(QT_TRANSLATE_NOOP("Statistic", "Zusatzfunktionen"));
    blank();
    line(QT_TRANSLATE_NOOP("Statistic", "Eingangsbilddaten zugeschnitten"), m_iOriginalImageCropOpened);
    blank();
    line(QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe horizontal gespiegelt"), m_iHMirrorClicked);
    line(QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe vertikal gespiegelt"), m_iVMirrorClicked);
    line(QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe nach links rotiert"), m_iRotateLeftClicked);
    line(QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe nach rechts rotiert"), m_iRotateRightClicked);

    t += QStringLiteral("</font>");
    t += QStringLiteral("</center>");
    return t;
}
