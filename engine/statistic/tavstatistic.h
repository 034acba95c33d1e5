#pragma once
// Local usage counters, kept in "statistic.ini" in the application data
// folder and shown as an HTML page by the statistic window. Every report
// rewrites the file at once, except while a hold is taken: one operation
// (opening a photo reports three or four counters) then writes the file once,
// when its hold ends. Reports may come from the GUI thread and from the batch
// processing thread at the same time, so an update and the write that
// follows it are done under one lock.
#include <QString>

#include <mutex>

class TavStatistic {
public:
    // iniFolder ends with a path separator; the file is iniFolder +
    // "statistic.ini". Reads the file and writes it back at once.
    explicit TavStatistic(QString iniFolder);
    virtual ~TavStatistic();

    TavStatistic(const TavStatistic &) = delete;
    TavStatistic &operator=(const TavStatistic &) = delete;

    void SetIniPath(QString iniFolder);
    void FromSettings();
    // Writes the whole file; the old file is replaced only by a complete new
    // one. False (and a warning) when the write failed.
    bool ToSettings();
    // Adds amount to the counter named key (the three maximum counters take
    // it only when larger), then rewrites the file. An unknown key changes no
    // counter.
    void HandleValue(QString key, int amount);
    // Builds the page anew and returns it; the text lives until the next call.
    const QString &CreateText();

    // While a hold is taken (holds nest), reports change the counters at
    // once and the file is rewritten when the last hold ends, once, if a
    // report came in meanwhile. A null statistic holds nothing.
    class CHold {
    public:
        explicit CHold(TavStatistic *statistic);
        ~CHold();
        CHold(const CHold &) = delete;
        CHold &operator=(const CHold &) = delete;

    private:
        TavStatistic *m_pStatistic;
    };

private:
    struct SCounter;
    static const SCounter *Counters(int *count);
    QString FilePath() const;
    bool WriteLocked();

    mutable std::recursive_mutex m_Mutex;
    // Holds taken, and whether a report came in under them (under m_Mutex).
    int m_iHolds = 0;
    bool m_bReportedWhileHeld = false;

    QString m_strIniPath;
    QString m_strStatisticText;

    int m_iProgramStarted = 0;
    int m_iExposureSeriesLoaded = 0;
    int m_iSingleImagesLoaded = 0;
    int m_iLIFImports = 0;
    int m_iLIFImagesLoaded = 0;
    int m_iSCPImports = 0;
    int m_iSCPImagesLoaded = 0;
    int m_iImagesSaved = 0;
    int m_iProjectsLoaded = 0;
    int m_iProjectsSaved = 0;
    int m_iUndoLoaded = 0;
    int m_iUndoSaved = 0;
    int m_iImagesExported = 0;
    int m_iExposureSeriesExported = 0;
    int m_iPanoramaViewerOpened = 0;
    int m_iHDRPainterOpened = 0;
    int m_iImageBrowserOpened = 0;
    int m_iBatchProcessingOpened = 0;
    int m_iDragDropLoadProject = 0;
    int m_iDragDropLoadImage = 0;
    int m_iDragDropLoadSeries = 0;
    int m_iDragDropLoadFolder = 0;
    int m_iImagesFromPlugin = 0;
    int m_iBenchmarkOpened = 0;
    int m_iHomepageOpened = 0;
    int m_iHelpOpened = 0;
    int m_iAboutOpened = 0;
    int m_iOptionsOpened = 0;
    int m_iWindowsResetted = 0;
    int m_iHMirrorClicked = 0;
    int m_iVMirrorClicked = 0;
    int m_iRotateLeftClicked = 0;
    int m_iRotateRightClicked = 0;
    int m_iAlignScrollClicked = 0;
    int m_iAlignRotateClicked = 0;
    int m_iAlignZoomClicked = 0;
    int m_iAlignDetailClicked = 0;
    int m_iAlignMikroDetailClicked = 0;
    int m_iPresetCombinerOpened = 0;
    int m_iPresetGalleryCreated = 0;
    int m_iPresetCreated = 0;
    int m_iPresetDeleted = 0;
    int m_iPresetsImported = 0;
    int m_iPresetsExported = 0;
    int m_iAddonImported = 0;
    int m_iAddonDeleted = 0;
    int m_iExifViewed = 0;
    int m_iHistogramViewed = 0;
    int m_iCompareWindowViewed = 0;
    int m_iBorderPixelViewed = 0;
    int m_iLuminanceMapViewed = 0;
    int m_iLargestImageLoaded = 0;
    int m_iExposureSeriesImagesLoaded = 0;
    int m_iSeriesHighestImageAmount = 0;
    int m_iAnimModeUsed = 0;
    int m_iHDRDynamicHighUsed = 0;
    int m_iHDRDynamicOptimalUsed = 0;
    int m_iHDRDynamicCompressedUsed = 0;
    int m_iHighestPPCalcTime = 0;
    int m_iPresetRenamed = 0;
    int m_iPresetResorted = 0;
    int m_iRawDevMotiv0 = 0;
    int m_iRawDevMotiv1 = 0;
    int m_iRawDevMotiv2 = 0;
    int m_iRawDevMotiv3 = 0;
    int m_iRawDevMotiv4 = 0;
    int m_iRawDevMotiv5 = 0;
    int m_iRawDevMotiv6 = 0;
    int m_iRawDevMotiv7 = 0;
    int m_iRawDevMotiv8 = 0;
    int m_iRawDevMotiv9 = 0;
    int m_iWebAnimCreated = 0;
    int m_iVideoCreated = 0;
    int m_iVrmlCreated = 0;
    int m_iRawWindowOpened = 0;
    int m_iStencilWindowOpened = 0;
    int m_iSelectivePaintWindowOpened = 0;
    int m_iHistoryBrowserOpened = 0;
    int m_iOriginalImageCropOpened = 0;
    int m_iSequencePlayerOpened = 0;
};

// The main window's instance, reached by the engine (null while none exists).
void SetUsageCounters(TavStatistic *statistic);
TavStatistic *UsageCounters();
