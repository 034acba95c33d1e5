// The tests' way into the main window's private state: each function gives
// the member of the same name, for reading and for setting up a case. The
// program itself goes through the window's public accessors.
#ifndef TAVMAINWINDOW_TESTACCESS_H
#define TAVMAINWINDOW_TESTACCESS_H

#include "document/tavdocument.h"
#include "mainwindow/tavmainwindow.h"
#include "mainwindow/tavstyle.h"

#include <memory>
#include <utility>

struct TavMainWindowTestAccess {
    static auto &batchProcessingAct(TavMainWindow &w) { return w.batchProcessingAct; }
    static auto &batchProcessingAct(TavMainWindow *w) { return w->batchProcessingAct; }
    static auto &batchProcessingAct(const std::unique_ptr<TavMainWindow> &w) { return w->batchProcessingAct; }
    static const auto &batchProcessingAct(const TavMainWindow &w) { return w.batchProcessingAct; }
    static const auto &batchProcessingAct(const TavMainWindow *w) { return w->batchProcessingAct; }
    static auto &benchmarkAct(TavMainWindow &w) { return w.benchmarkAct; }
    static auto &benchmarkAct(TavMainWindow *w) { return w->benchmarkAct; }
    static auto &benchmarkAct(const std::unique_ptr<TavMainWindow> &w) { return w->benchmarkAct; }
    static const auto &benchmarkAct(const TavMainWindow &w) { return w.benchmarkAct; }
    static const auto &benchmarkAct(const TavMainWindow *w) { return w->benchmarkAct; }
    static auto &clipboardResultImageAct(TavMainWindow &w) { return w.clipboardResultImageAct; }
    static auto &clipboardResultImageAct(TavMainWindow *w) { return w->clipboardResultImageAct; }
    static auto &clipboardResultImageAct(const std::unique_ptr<TavMainWindow> &w) { return w->clipboardResultImageAct; }
    static const auto &clipboardResultImageAct(const TavMainWindow &w) { return w.clipboardResultImageAct; }
    static const auto &clipboardResultImageAct(const TavMainWindow *w) { return w->clipboardResultImageAct; }
    static auto &compareWindowAct(TavMainWindow &w) { return w.compareWindowAct; }
    static auto &compareWindowAct(TavMainWindow *w) { return w->compareWindowAct; }
    static auto &compareWindowAct(const std::unique_ptr<TavMainWindow> &w) { return w->compareWindowAct; }
    static const auto &compareWindowAct(const TavMainWindow &w) { return w.compareWindowAct; }
    static const auto &compareWindowAct(const TavMainWindow *w) { return w->compareWindowAct; }
    static auto &exitAct(TavMainWindow &w) { return w.exitAct; }
    static auto &exitAct(TavMainWindow *w) { return w->exitAct; }
    static auto &exitAct(const std::unique_ptr<TavMainWindow> &w) { return w->exitAct; }
    static const auto &exitAct(const TavMainWindow &w) { return w.exitAct; }
    static const auto &exitAct(const TavMainWindow *w) { return w->exitAct; }
    static auto &exposureSeriesBrowseAct(TavMainWindow &w) { return w.exposureSeriesBrowseAct; }
    static auto &exposureSeriesBrowseAct(TavMainWindow *w) { return w->exposureSeriesBrowseAct; }
    static auto &exposureSeriesBrowseAct(const std::unique_ptr<TavMainWindow> &w) { return w->exposureSeriesBrowseAct; }
    static const auto &exposureSeriesBrowseAct(const TavMainWindow &w) { return w.exposureSeriesBrowseAct; }
    static const auto &exposureSeriesBrowseAct(const TavMainWindow *w) { return w->exposureSeriesBrowseAct; }
    static auto &fontSizeActs(TavMainWindow &w) { return w.fontSizeActs; }
    static auto &fontSizeActs(TavMainWindow *w) { return w->fontSizeActs; }
    static auto &fontSizeActs(const std::unique_ptr<TavMainWindow> &w) { return w->fontSizeActs; }
    static const auto &fontSizeActs(const TavMainWindow &w) { return w.fontSizeActs; }
    static const auto &fontSizeActs(const TavMainWindow *w) { return w->fontSizeActs; }
    static auto &frameColorAct(TavMainWindow &w) { return w.frameColorAct; }
    static auto &frameColorAct(TavMainWindow *w) { return w->frameColorAct; }
    static auto &frameColorAct(const std::unique_ptr<TavMainWindow> &w) { return w->frameColorAct; }
    static const auto &frameColorAct(const TavMainWindow &w) { return w.frameColorAct; }
    static const auto &frameColorAct(const TavMainWindow *w) { return w->frameColorAct; }
    static auto &getUndoAct(TavMainWindow &w) { return w.getUndoAct; }
    static auto &getUndoAct(TavMainWindow *w) { return w->getUndoAct; }
    static auto &getUndoAct(const std::unique_ptr<TavMainWindow> &w) { return w->getUndoAct; }
    static const auto &getUndoAct(const TavMainWindow &w) { return w.getUndoAct; }
    static const auto &getUndoAct(const TavMainWindow *w) { return w->getUndoAct; }
    static auto &histogramAct(TavMainWindow &w) { return w.histogramAct; }
    static auto &histogramAct(TavMainWindow *w) { return w->histogramAct; }
    static auto &histogramAct(const std::unique_ptr<TavMainWindow> &w) { return w->histogramAct; }
    static const auto &histogramAct(const TavMainWindow &w) { return w.histogramAct; }
    static const auto &histogramAct(const TavMainWindow *w) { return w->histogramAct; }
    static auto &historyShowAct(TavMainWindow &w) { return w.historyShowAct; }
    static auto &historyShowAct(TavMainWindow *w) { return w->historyShowAct; }
    static auto &historyShowAct(const std::unique_ptr<TavMainWindow> &w) { return w->historyShowAct; }
    static const auto &historyShowAct(const TavMainWindow &w) { return w.historyShowAct; }
    static const auto &historyShowAct(const TavMainWindow *w) { return w->historyShowAct; }
    static auto &homepageAct(TavMainWindow &w) { return w.homepageAct; }
    static auto &homepageAct(TavMainWindow *w) { return w->homepageAct; }
    static auto &homepageAct(const std::unique_ptr<TavMainWindow> &w) { return w->homepageAct; }
    static const auto &homepageAct(const TavMainWindow &w) { return w.homepageAct; }
    static const auto &homepageAct(const TavMainWindow *w) { return w->homepageAct; }
    static auto &importAddonAct(TavMainWindow &w) { return w.importAddonAct; }
    static auto &importAddonAct(TavMainWindow *w) { return w->importAddonAct; }
    static auto &importAddonAct(const std::unique_ptr<TavMainWindow> &w) { return w->importAddonAct; }
    static const auto &importAddonAct(const TavMainWindow &w) { return w.importAddonAct; }
    static const auto &importAddonAct(const TavMainWindow *w) { return w->importAddonAct; }
    static auto &infoAddonAct(TavMainWindow &w) { return w.infoAddonAct; }
    static auto &infoAddonAct(TavMainWindow *w) { return w->infoAddonAct; }
    static auto &infoAddonAct(const std::unique_ptr<TavMainWindow> &w) { return w->infoAddonAct; }
    static const auto &infoAddonAct(const TavMainWindow &w) { return w.infoAddonAct; }
    static const auto &infoAddonAct(const TavMainWindow *w) { return w->infoAddonAct; }
    static auto &loadImageAct(TavMainWindow &w) { return w.loadImageAct; }
    static auto &loadImageAct(TavMainWindow *w) { return w->loadImageAct; }
    static auto &loadImageAct(const std::unique_ptr<TavMainWindow> &w) { return w->loadImageAct; }
    static const auto &loadImageAct(const TavMainWindow &w) { return w.loadImageAct; }
    static const auto &loadImageAct(const TavMainWindow *w) { return w->loadImageAct; }
    static auto &m_QuorvelsSeriesPrograms(TavMainWindow &w) { return w.m_QuorvelsSeriesPrograms; }
    static auto &m_QuorvelsSeriesPrograms(TavMainWindow *w) { return w->m_QuorvelsSeriesPrograms; }
    static auto &m_QuorvelsSeriesPrograms(const std::unique_ptr<TavMainWindow> &w)
    {
        return w->m_QuorvelsSeriesPrograms;
    }
    static const auto &m_QuorvelsSeriesPrograms(const TavMainWindow &w) { return w.m_QuorvelsSeriesPrograms; }
    static const auto &m_QuorvelsSeriesPrograms(const TavMainWindow *w) { return w->m_QuorvelsSeriesPrograms; }
    static auto &m_bExampleProject(TavMainWindow &w) { return w.Document().m_bExampleProject; }
    static auto &m_bExampleProject(TavMainWindow *w) { return w->Document().m_bExampleProject; }
    static auto &m_bExampleProject(const std::unique_ptr<TavMainWindow> &w) { return w->Document().m_bExampleProject; }
    static const auto &m_bExampleProject(const TavMainWindow &w) { return w.Document().m_bExampleProject; }
    static const auto &m_bExampleProject(const TavMainWindow *w) { return w->Document().m_bExampleProject; }
    static auto &m_bIsActualProjectUndo(TavMainWindow &w) { return w.Document().m_bIsActualProjectUndo; }
    static auto &m_bIsActualProjectUndo(TavMainWindow *w) { return w->Document().m_bIsActualProjectUndo; }
    static auto &m_bIsActualProjectUndo(const std::unique_ptr<TavMainWindow> &w)
    {
        return w->Document().m_bIsActualProjectUndo;
    }
    static const auto &m_bIsActualProjectUndo(const TavMainWindow &w) { return w.Document().m_bIsActualProjectUndo; }
    static const auto &m_bIsActualProjectUndo(const TavMainWindow *w) { return w->Document().m_bIsActualProjectUndo; }
    static auto &m_bLastProjectSaveFailed(TavMainWindow &w) { return w.Document().m_bLastProjectSaveFailed; }
    static auto &m_bLastProjectSaveFailed(TavMainWindow *w) { return w->Document().m_bLastProjectSaveFailed; }
    static auto &m_bLastProjectSaveFailed(const std::unique_ptr<TavMainWindow> &w)
    {
        return w->Document().m_bLastProjectSaveFailed;
    }
    static const auto &m_bLastProjectSaveFailed(const TavMainWindow &w)
    {
        return w.Document().m_bLastProjectSaveFailed;
    }
    static const auto &m_bLastProjectSaveFailed(const TavMainWindow *w)
    {
        return w->Document().m_bLastProjectSaveFailed;
    }
    static auto &m_bLivePreviewScale(TavMainWindow &w) { return w.m_pDocument->m_bLivePreviewScale; }
    static auto &m_bLivePreviewScale(TavMainWindow *w) { return w->m_pDocument->m_bLivePreviewScale; }
    static auto &m_bLivePreviewScale(const std::unique_ptr<TavMainWindow> &w)
    {
        return w->m_pDocument->m_bLivePreviewScale;
    }
    static const auto &m_bLivePreviewScale(const TavMainWindow &w) { return w.m_pDocument->m_bLivePreviewScale; }
    static const auto &m_bLivePreviewScale(const TavMainWindow *w) { return w->m_pDocument->m_bLivePreviewScale; }
    static auto &m_bTexturesLoaded(TavMainWindow &w) { return w.m_bTexturesLoaded; }
    static auto &m_bTexturesLoaded(TavMainWindow *w) { return w->m_bTexturesLoaded; }
    static auto &m_bTexturesLoaded(const std::unique_ptr<TavMainWindow> &w) { return w->m_bTexturesLoaded; }
    static const auto &m_bTexturesLoaded(const TavMainWindow &w) { return w.m_bTexturesLoaded; }
    static const auto &m_bTexturesLoaded(const TavMainWindow *w) { return w->m_bTexturesLoaded; }
    static auto &m_iLastRestoredUndoPoint(TavMainWindow &w) { return w.Document().m_iLastRestoredUndoPoint; }
    static auto &m_iLastRestoredUndoPoint(TavMainWindow *w) { return w->Document().m_iLastRestoredUndoPoint; }
    static auto &m_iLastRestoredUndoPoint(const std::unique_ptr<TavMainWindow> &w)
    {
        return w->Document().m_iLastRestoredUndoPoint;
    }
    static const auto &m_iLastRestoredUndoPoint(const TavMainWindow &w)
    {
        return w.Document().m_iLastRestoredUndoPoint;
    }
    static const auto &m_iLastRestoredUndoPoint(const TavMainWindow *w)
    {
        return w->Document().m_iLastRestoredUndoPoint;
    }
    static auto &m_iProjectSaveMode(TavMainWindow &w) { return w.Document().m_iProjectSaveMode; }
    static auto &m_iProjectSaveMode(TavMainWindow *w) { return w->Document().m_iProjectSaveMode; }
    static auto &m_iProjectSaveMode(const std::unique_ptr<TavMainWindow> &w)
    {
        return w->Document().m_iProjectSaveMode;
    }
    static const auto &m_iProjectSaveMode(const TavMainWindow &w) { return w.Document().m_iProjectSaveMode; }
    static const auto &m_iProjectSaveMode(const TavMainWindow *w) { return w->Document().m_iProjectSaveMode; }
    static auto &m_iRecalcCounter(TavMainWindow &w) { return w.Document().m_iRecalcCounter; }
    static auto &m_iRecalcCounter(TavMainWindow *w) { return w->Document().m_iRecalcCounter; }
    static auto &m_iRecalcCounter(const std::unique_ptr<TavMainWindow> &w) { return w->Document().m_iRecalcCounter; }
    static const auto &m_iRecalcCounter(const TavMainWindow &w) { return w.Document().m_iRecalcCounter; }
    static const auto &m_iRecalcCounter(const TavMainWindow *w) { return w->Document().m_iRecalcCounter; }
    static auto &m_iUndoClears(TavMainWindow &w) { return w.Document().m_iUndoClears; }
    static auto &m_iUndoClears(TavMainWindow *w) { return w->Document().m_iUndoClears; }
    static auto &m_iUndoClears(const std::unique_ptr<TavMainWindow> &w) { return w->Document().m_iUndoClears; }
    static const auto &m_iUndoClears(const TavMainWindow &w) { return w.Document().m_iUndoClears; }
    static const auto &m_iUndoClears(const TavMainWindow *w) { return w->Document().m_iUndoClears; }
    static auto &m_iUndoCounter(TavMainWindow &w) { return w.Document().m_iUndoCounter; }
    static auto &m_iUndoCounter(TavMainWindow *w) { return w->Document().m_iUndoCounter; }
    static auto &m_iUndoCounter(const std::unique_ptr<TavMainWindow> &w) { return w->Document().m_iUndoCounter; }
    static const auto &m_iUndoCounter(const TavMainWindow &w) { return w.Document().m_iUndoCounter; }
    static const auto &m_iUndoCounter(const TavMainWindow *w) { return w->Document().m_iUndoCounter; }
    static auto &m_iUndoLevel(TavMainWindow &w) { return w.Document().m_iUndoLevel; }
    static auto &m_iUndoLevel(TavMainWindow *w) { return w->Document().m_iUndoLevel; }
    static auto &m_iUndoLevel(const std::unique_ptr<TavMainWindow> &w) { return w->Document().m_iUndoLevel; }
    static const auto &m_iUndoLevel(const TavMainWindow &w) { return w.Document().m_iUndoLevel; }
    static const auto &m_iUndoLevel(const TavMainWindow *w) { return w->Document().m_iUndoLevel; }
    static auto &m_iWelcomeShown(TavMainWindow &w) { return w.m_iWelcomeShown; }
    static auto &m_iWelcomeShown(TavMainWindow *w) { return w->m_iWelcomeShown; }
    static auto &m_iWelcomeShown(const std::unique_ptr<TavMainWindow> &w) { return w->m_iWelcomeShown; }
    static const auto &m_iWelcomeShown(const TavMainWindow &w) { return w.m_iWelcomeShown; }
    static const auto &m_iWelcomeShown(const TavMainWindow *w) { return w->m_iWelcomeShown; }
    static auto &m_pAboutWindow(TavMainWindow &w) { return w.m_pAboutWindow; }
    static auto &m_pAboutWindow(TavMainWindow *w) { return w->m_pAboutWindow; }
    static auto &m_pAboutWindow(const std::unique_ptr<TavMainWindow> &w) { return w->m_pAboutWindow; }
    static const auto &m_pAboutWindow(const TavMainWindow &w) { return w.m_pAboutWindow; }
    static const auto &m_pAboutWindow(const TavMainWindow *w) { return w->m_pAboutWindow; }
    static auto &m_pCompareDock(TavMainWindow &w) { return w.m_pCompareDock; }
    static auto &m_pCompareDock(TavMainWindow *w) { return w->m_pCompareDock; }
    static auto &m_pCompareDock(const std::unique_ptr<TavMainWindow> &w) { return w->m_pCompareDock; }
    static const auto &m_pCompareDock(const TavMainWindow &w) { return w.m_pCompareDock; }
    static const auto &m_pCompareDock(const TavMainWindow *w) { return w->m_pCompareDock; }
    static auto &m_pExposureSeries(TavMainWindow &w) { return w.m_pDocument->m_pExposureSeries; }
    static auto &m_pExposureSeries(TavMainWindow *w) { return w->m_pDocument->m_pExposureSeries; }
    static auto &m_pExposureSeries(const std::unique_ptr<TavMainWindow> &w)
    {
        return w->m_pDocument->m_pExposureSeries;
    }
    static const auto &m_pExposureSeries(const TavMainWindow &w) { return w.m_pDocument->m_pExposureSeries; }
    static const auto &m_pExposureSeries(const TavMainWindow *w) { return w->m_pDocument->m_pExposureSeries; }
    static auto &m_pFontMenu(TavMainWindow &w) { return w.m_pFontMenu; }
    static auto &m_pFontMenu(TavMainWindow *w) { return w->m_pFontMenu; }
    static auto &m_pFontMenu(const std::unique_ptr<TavMainWindow> &w) { return w->m_pFontMenu; }
    static const auto &m_pFontMenu(const TavMainWindow &w) { return w.m_pFontMenu; }
    static const auto &m_pFontMenu(const TavMainWindow *w) { return w->m_pFontMenu; }
    static auto &m_pImagePreview(TavMainWindow &w) { return w.m_pImagePreview; }
    static auto &m_pImagePreview(TavMainWindow *w) { return w->m_pImagePreview; }
    static auto &m_pImagePreview(const std::unique_ptr<TavMainWindow> &w) { return w->m_pImagePreview; }
    static const auto &m_pImagePreview(const TavMainWindow &w) { return w.m_pImagePreview; }
    static const auto &m_pImagePreview(const TavMainWindow *w) { return w->m_pImagePreview; }
    static auto &m_pInfoDockWidgetStart(TavMainWindow &w) { return w.m_pInfoDockWidgetStart; }
    static auto &m_pInfoDockWidgetStart(TavMainWindow *w) { return w->m_pInfoDockWidgetStart; }
    static auto &m_pInfoDockWidgetStart(const std::unique_ptr<TavMainWindow> &w) { return w->m_pInfoDockWidgetStart; }
    static const auto &m_pInfoDockWidgetStart(const TavMainWindow &w) { return w.m_pInfoDockWidgetStart; }
    static const auto &m_pInfoDockWidgetStart(const TavMainWindow *w) { return w->m_pInfoDockWidgetStart; }
    static auto &m_pKestrowLogoButton(TavMainWindow &w) { return w.m_pKestrowLogoButton; }
    static auto &m_pKestrowLogoButton(TavMainWindow *w) { return w->m_pKestrowLogoButton; }
    static auto &m_pKestrowLogoButton(const std::unique_ptr<TavMainWindow> &w) { return w->m_pKestrowLogoButton; }
    static const auto &m_pKestrowLogoButton(const TavMainWindow &w) { return w.m_pKestrowLogoButton; }
    static const auto &m_pKestrowLogoButton(const TavMainWindow *w) { return w->m_pKestrowLogoButton; }
    static auto &m_pQuorvelsComboBox(TavMainWindow &w) { return w.m_pQuorvelsComboBox; }
    static auto &m_pQuorvelsComboBox(TavMainWindow *w) { return w->m_pQuorvelsComboBox; }
    static auto &m_pQuorvelsComboBox(const std::unique_ptr<TavMainWindow> &w) { return w->m_pQuorvelsComboBox; }
    static const auto &m_pQuorvelsComboBox(const TavMainWindow &w) { return w.m_pQuorvelsComboBox; }
    static const auto &m_pQuorvelsComboBox(const TavMainWindow *w) { return w->m_pQuorvelsComboBox; }
    static auto &m_pRadarShortcut(TavMainWindow &w) { return w.m_pRadarShortcut; }
    static auto &m_pRadarShortcut(TavMainWindow *w) { return w->m_pRadarShortcut; }
    static auto &m_pRadarShortcut(const std::unique_ptr<TavMainWindow> &w) { return w->m_pRadarShortcut; }
    static const auto &m_pRadarShortcut(const TavMainWindow &w) { return w.m_pRadarShortcut; }
    static const auto &m_pRadarShortcut(const TavMainWindow *w) { return w->m_pRadarShortcut; }
    static auto &m_pRawDevelopmentWindow(TavMainWindow &w) { return w.m_pRawDevelopmentWindow; }
    static auto &m_pRawDevelopmentWindow(TavMainWindow *w) { return w->m_pRawDevelopmentWindow; }
    static auto &m_pRawDevelopmentWindow(const std::unique_ptr<TavMainWindow> &w) { return w->m_pRawDevelopmentWindow; }
    static const auto &m_pRawDevelopmentWindow(const TavMainWindow &w) { return w.m_pRawDevelopmentWindow; }
    static const auto &m_pRawDevelopmentWindow(const TavMainWindow *w) { return w->m_pRawDevelopmentWindow; }
    static auto &m_pResetMenu(TavMainWindow &w) { return w.m_pResetMenu; }
    static auto &m_pResetMenu(TavMainWindow *w) { return w->m_pResetMenu; }
    static auto &m_pResetMenu(const std::unique_ptr<TavMainWindow> &w) { return w->m_pResetMenu; }
    static const auto &m_pResetMenu(const TavMainWindow &w) { return w.m_pResetMenu; }
    static const auto &m_pResetMenu(const TavMainWindow *w) { return w->m_pResetMenu; }
    static auto &m_pSelectedExposure(TavMainWindow &w) { return w.m_pDocument->m_pSelectedExposure; }
    static auto &m_pSelectedExposure(TavMainWindow *w) { return w->m_pDocument->m_pSelectedExposure; }
    static auto &m_pSelectedExposure(const std::unique_ptr<TavMainWindow> &w)
    {
        return w->m_pDocument->m_pSelectedExposure;
    }
    static const auto &m_pSelectedExposure(const TavMainWindow &w) { return w.m_pDocument->m_pSelectedExposure; }
    static const auto &m_pSelectedExposure(const TavMainWindow *w) { return w->m_pDocument->m_pSelectedExposure; }
    static auto &m_pSendResultImageToEntries(TavMainWindow &w) { return w.m_pSendResultImageToEntries; }
    static auto &m_pSendResultImageToEntries(TavMainWindow *w) { return w->m_pSendResultImageToEntries; }
    static auto &m_pSendResultImageToEntries(const std::unique_ptr<TavMainWindow> &w)
    {
        return w->m_pSendResultImageToEntries;
    }
    static const auto &m_pSendResultImageToEntries(const TavMainWindow &w) { return w.m_pSendResultImageToEntries; }
    static const auto &m_pSendResultImageToEntries(const TavMainWindow *w) { return w->m_pSendResultImageToEntries; }
    static auto &m_pSendResultImageToMenu(TavMainWindow &w) { return w.m_pSendResultImageToMenu; }
    static auto &m_pSendResultImageToMenu(TavMainWindow *w) { return w->m_pSendResultImageToMenu; }
    static auto &m_pSendResultImageToMenu(const std::unique_ptr<TavMainWindow> &w)
    {
        return w->m_pSendResultImageToMenu;
    }
    static const auto &m_pSendResultImageToMenu(const TavMainWindow &w) { return w.m_pSendResultImageToMenu; }
    static const auto &m_pSendResultImageToMenu(const TavMainWindow *w) { return w->m_pSendResultImageToMenu; }
    static auto &m_pStyleMenu(TavMainWindow &w) { return w.m_pStyleMenu; }
    static auto &m_pStyleMenu(TavMainWindow *w) { return w->m_pStyleMenu; }
    static auto &m_pStyleMenu(const std::unique_ptr<TavMainWindow> &w) { return w->m_pStyleMenu; }
    static const auto &m_pStyleMenu(const TavMainWindow &w) { return w.m_pStyleMenu; }
    static const auto &m_pStyleMenu(const TavMainWindow *w) { return w->m_pStyleMenu; }
    static auto &m_pStyleSelectWindow(TavMainWindow &w) { return w.m_pStyleSelectWindow; }
    static auto &m_pStyleSelectWindow(TavMainWindow *w) { return w->m_pStyleSelectWindow; }
    static auto &m_pStyleSelectWindow(const std::unique_ptr<TavMainWindow> &w) { return w->m_pStyleSelectWindow; }
    static const auto &m_pStyleSelectWindow(const TavMainWindow &w) { return w.m_pStyleSelectWindow; }
    static const auto &m_pStyleSelectWindow(const TavMainWindow *w) { return w->m_pStyleSelectWindow; }
    static auto &m_pTimelineDock(TavMainWindow &w) { return w.m_pTimelineDock; }
    static auto &m_pTimelineDock(TavMainWindow *w) { return w->m_pTimelineDock; }
    static auto &m_pTimelineDock(const std::unique_ptr<TavMainWindow> &w) { return w->m_pTimelineDock; }
    static const auto &m_pTimelineDock(const TavMainWindow &w) { return w.m_pTimelineDock; }
    static const auto &m_pTimelineDock(const TavMainWindow *w) { return w->m_pTimelineDock; }
    static auto &m_pToolBar(TavMainWindow &w) { return w.m_pToolBar; }
    static auto &m_pToolBar(TavMainWindow *w) { return w->m_pToolBar; }
    static auto &m_pToolBar(const std::unique_ptr<TavMainWindow> &w) { return w->m_pToolBar; }
    static const auto &m_pToolBar(const TavMainWindow &w) { return w.m_pToolBar; }
    static const auto &m_pToolBar(const TavMainWindow *w) { return w->m_pToolBar; }
    static auto &m_pToolBarImage(TavMainWindow &w) { return w.m_pToolBarImage; }
    static auto &m_pToolBarImage(TavMainWindow *w) { return w->m_pToolBarImage; }
    static auto &m_pToolBarImage(const std::unique_ptr<TavMainWindow> &w) { return w->m_pToolBarImage; }
    static const auto &m_pToolBarImage(const TavMainWindow &w) { return w.m_pToolBarImage; }
    static const auto &m_pToolBarImage(const TavMainWindow *w) { return w->m_pToolBarImage; }
    static auto &m_pWelcomeWindow(TavMainWindow &w) { return w.m_pWelcomeWindow; }
    static auto &m_pWelcomeWindow(TavMainWindow *w) { return w->m_pWelcomeWindow; }
    static auto &m_pWelcomeWindow(const std::unique_ptr<TavMainWindow> &w) { return w->m_pWelcomeWindow; }
    static const auto &m_pWelcomeWindow(const TavMainWindow &w) { return w.m_pWelcomeWindow; }
    static const auto &m_pWelcomeWindow(const TavMainWindow *w) { return w->m_pWelcomeWindow; }
    static auto &m_pZoomActualShortcut(TavMainWindow &w) { return w.m_pZoomActualShortcut; }
    static auto &m_pZoomActualShortcut(TavMainWindow *w) { return w->m_pZoomActualShortcut; }
    static auto &m_pZoomActualShortcut(const std::unique_ptr<TavMainWindow> &w) { return w->m_pZoomActualShortcut; }
    static const auto &m_pZoomActualShortcut(const TavMainWindow &w) { return w.m_pZoomActualShortcut; }
    static const auto &m_pZoomActualShortcut(const TavMainWindow *w) { return w->m_pZoomActualShortcut; }
    static auto &m_pZoomFitShortcut(TavMainWindow &w) { return w.m_pZoomFitShortcut; }
    static auto &m_pZoomFitShortcut(TavMainWindow *w) { return w->m_pZoomFitShortcut; }
    static auto &m_pZoomFitShortcut(const std::unique_ptr<TavMainWindow> &w) { return w->m_pZoomFitShortcut; }
    static const auto &m_pZoomFitShortcut(const TavMainWindow &w) { return w.m_pZoomFitShortcut; }
    static const auto &m_pZoomFitShortcut(const TavMainWindow *w) { return w->m_pZoomFitShortcut; }
    static auto &m_pZoomInShortcut(TavMainWindow &w) { return w.m_pZoomInShortcut; }
    static auto &m_pZoomInShortcut(TavMainWindow *w) { return w->m_pZoomInShortcut; }
    static auto &m_pZoomInShortcut(const std::unique_ptr<TavMainWindow> &w) { return w->m_pZoomInShortcut; }
    static const auto &m_pZoomInShortcut(const TavMainWindow &w) { return w.m_pZoomInShortcut; }
    static const auto &m_pZoomInShortcut(const TavMainWindow *w) { return w->m_pZoomInShortcut; }
    static auto &m_pZoomOutShortcut(TavMainWindow &w) { return w.m_pZoomOutShortcut; }
    static auto &m_pZoomOutShortcut(TavMainWindow *w) { return w->m_pZoomOutShortcut; }
    static auto &m_pZoomOutShortcut(const std::unique_ptr<TavMainWindow> &w) { return w->m_pZoomOutShortcut; }
    static const auto &m_pZoomOutShortcut(const TavMainWindow &w) { return w.m_pZoomOutShortcut; }
    static const auto &m_pZoomOutShortcut(const TavMainWindow *w) { return w->m_pZoomOutShortcut; }
    static auto &m_sAppDataPath(TavMainWindow &w) { return w.m_sAppDataPath; }
    static auto &m_sAppDataPath(TavMainWindow *w) { return w->m_sAppDataPath; }
    static auto &m_sAppDataPath(const std::unique_ptr<TavMainWindow> &w) { return w->m_sAppDataPath; }
    static const auto &m_sAppDataPath(const TavMainWindow &w) { return w.m_sAppDataPath; }
    static const auto &m_sAppDataPath(const TavMainWindow *w) { return w->m_sAppDataPath; }
    static auto &m_sImportApplication(TavMainWindow &w) { return w.m_sImportApplication; }
    static auto &m_sImportApplication(TavMainWindow *w) { return w->m_sImportApplication; }
    static auto &m_sImportApplication(const std::unique_ptr<TavMainWindow> &w) { return w->m_sImportApplication; }
    static const auto &m_sImportApplication(const TavMainWindow &w) { return w.m_sImportApplication; }
    static const auto &m_sImportApplication(const TavMainWindow *w) { return w->m_sImportApplication; }
    static auto &m_sLastReceivedMessage(TavMainWindow &w) { return w.m_sLastReceivedMessage; }
    static auto &m_sLastReceivedMessage(TavMainWindow *w) { return w->m_sLastReceivedMessage; }
    static auto &m_sLastReceivedMessage(const std::unique_ptr<TavMainWindow> &w) { return w->m_sLastReceivedMessage; }
    static const auto &m_sLastReceivedMessage(const TavMainWindow &w) { return w.m_sLastReceivedMessage; }
    static const auto &m_sLastReceivedMessage(const TavMainWindow *w) { return w->m_sLastReceivedMessage; }
    static auto &m_sNewsText(TavMainWindow &w) { return w.m_sNewsText; }
    static auto &m_sNewsText(TavMainWindow *w) { return w->m_sNewsText; }
    static auto &m_sNewsText(const std::unique_ptr<TavMainWindow> &w) { return w->m_sNewsText; }
    static const auto &m_sNewsText(const TavMainWindow &w) { return w.m_sNewsText; }
    static const auto &m_sNewsText(const TavMainWindow *w) { return w->m_sNewsText; }
    static auto &m_sOpenFileFilter(TavMainWindow &w) { return w.m_sOpenFileFilter; }
    static auto &m_sOpenFileFilter(TavMainWindow *w) { return w->m_sOpenFileFilter; }
    static auto &m_sOpenFileFilter(const std::unique_ptr<TavMainWindow> &w) { return w->m_sOpenFileFilter; }
    static const auto &m_sOpenFileFilter(const TavMainWindow &w) { return w.m_sOpenFileFilter; }
    static const auto &m_sOpenFileFilter(const TavMainWindow *w) { return w->m_sOpenFileFilter; }
    static auto &m_sPluginExportImage(TavMainWindow &w) { return w.m_sPluginExportImage; }
    static auto &m_sPluginExportImage(TavMainWindow *w) { return w->m_sPluginExportImage; }
    static auto &m_sPluginExportImage(const std::unique_ptr<TavMainWindow> &w) { return w->m_sPluginExportImage; }
    static const auto &m_sPluginExportImage(const TavMainWindow &w) { return w.m_sPluginExportImage; }
    static const auto &m_sPluginExportImage(const TavMainWindow *w) { return w->m_sPluginExportImage; }
    static auto &m_sPluginExportPath(TavMainWindow &w) { return w.m_sPluginExportPath; }
    static auto &m_sPluginExportPath(TavMainWindow *w) { return w->m_sPluginExportPath; }
    static auto &m_sPluginExportPath(const std::unique_ptr<TavMainWindow> &w) { return w->m_sPluginExportPath; }
    static const auto &m_sPluginExportPath(const TavMainWindow &w) { return w.m_sPluginExportPath; }
    static const auto &m_sPluginExportPath(const TavMainWindow *w) { return w->m_sPluginExportPath; }
    static auto &m_sPluginSourcePath(TavMainWindow &w) { return w.m_sPluginSourcePath; }
    static auto &m_sPluginSourcePath(TavMainWindow *w) { return w->m_sPluginSourcePath; }
    static auto &m_sPluginSourcePath(const std::unique_ptr<TavMainWindow> &w) { return w->m_sPluginSourcePath; }
    static const auto &m_sPluginSourcePath(const TavMainWindow &w) { return w.m_sPluginSourcePath; }
    static const auto &m_sPluginSourcePath(const TavMainWindow *w) { return w->m_sPluginSourcePath; }
    static auto &m_sPluginType(TavMainWindow &w) { return w.m_sPluginType; }
    static auto &m_sPluginType(TavMainWindow *w) { return w->m_sPluginType; }
    static auto &m_sPluginType(const std::unique_ptr<TavMainWindow> &w) { return w->m_sPluginType; }
    static const auto &m_sPluginType(const TavMainWindow &w) { return w.m_sPluginType; }
    static const auto &m_sPluginType(const TavMainWindow *w) { return w->m_sPluginType; }
    static auto &m_sProjectOpenFileFilter(TavMainWindow &w) { return w.m_sProjectOpenFileFilter; }
    static auto &m_sProjectOpenFileFilter(TavMainWindow *w) { return w->m_sProjectOpenFileFilter; }
    static auto &m_sProjectOpenFileFilter(const std::unique_ptr<TavMainWindow> &w)
    {
        return w->m_sProjectOpenFileFilter;
    }
    static const auto &m_sProjectOpenFileFilter(const TavMainWindow &w) { return w.m_sProjectOpenFileFilter; }
    static const auto &m_sProjectOpenFileFilter(const TavMainWindow *w) { return w->m_sProjectOpenFileFilter; }
    static auto &m_sProjectPath(TavMainWindow &w) { return w.Document().m_sProjectPath; }
    static auto &m_sProjectPath(TavMainWindow *w) { return w->Document().m_sProjectPath; }
    static auto &m_sProjectPath(const std::unique_ptr<TavMainWindow> &w) { return w->Document().m_sProjectPath; }
    static const auto &m_sProjectPath(const TavMainWindow &w) { return w.Document().m_sProjectPath; }
    static const auto &m_sProjectPath(const TavMainWindow *w) { return w->Document().m_sProjectPath; }
    static auto &m_sVersionText(TavMainWindow &w) { return w.m_sVersionText; }
    static auto &m_sVersionText(TavMainWindow *w) { return w->m_sVersionText; }
    static auto &m_sVersionText(const std::unique_ptr<TavMainWindow> &w) { return w->m_sVersionText; }
    static const auto &m_sVersionText(const TavMainWindow &w) { return w.m_sVersionText; }
    static const auto &m_sVersionText(const TavMainWindow *w) { return w->m_sVersionText; }
    static auto &newProjectAct(TavMainWindow &w) { return w.newProjectAct; }
    static auto &newProjectAct(TavMainWindow *w) { return w->newProjectAct; }
    static auto &newProjectAct(const std::unique_ptr<TavMainWindow> &w) { return w->newProjectAct; }
    static const auto &newProjectAct(const TavMainWindow &w) { return w.newProjectAct; }
    static const auto &newProjectAct(const TavMainWindow *w) { return w->newProjectAct; }
    static auto &openProjectAct(TavMainWindow &w) { return w.openProjectAct; }
    static auto &openProjectAct(TavMainWindow *w) { return w->openProjectAct; }
    static auto &openProjectAct(const std::unique_ptr<TavMainWindow> &w) { return w->openProjectAct; }
    static const auto &openProjectAct(const TavMainWindow &w) { return w.openProjectAct; }
    static const auto &openProjectAct(const TavMainWindow *w) { return w->openProjectAct; }
    static auto &orderpageAct(TavMainWindow &w) { return w.orderpageAct; }
    static auto &orderpageAct(TavMainWindow *w) { return w->orderpageAct; }
    static auto &orderpageAct(const std::unique_ptr<TavMainWindow> &w) { return w->orderpageAct; }
    static const auto &orderpageAct(const TavMainWindow &w) { return w.orderpageAct; }
    static const auto &orderpageAct(const TavMainWindow *w) { return w->orderpageAct; }
    static auto &printResultImageAct(TavMainWindow &w) { return w.printResultImageAct; }
    static auto &printResultImageAct(TavMainWindow *w) { return w->printResultImageAct; }
    static auto &printResultImageAct(const std::unique_ptr<TavMainWindow> &w) { return w->printResultImageAct; }
    static const auto &printResultImageAct(const TavMainWindow &w) { return w.printResultImageAct; }
    static const auto &printResultImageAct(const TavMainWindow *w) { return w->printResultImageAct; }
    static auto &propertiesAct(TavMainWindow &w) { return w.propertiesAct; }
    static auto &propertiesAct(TavMainWindow *w) { return w->propertiesAct; }
    static auto &propertiesAct(const std::unique_ptr<TavMainWindow> &w) { return w->propertiesAct; }
    static const auto &propertiesAct(const TavMainWindow &w) { return w.propertiesAct; }
    static const auto &propertiesAct(const TavMainWindow *w) { return w->propertiesAct; }
    static auto &rawDevelopmentAct(TavMainWindow &w) { return w.rawDevelopmentAct; }
    static auto &rawDevelopmentAct(TavMainWindow *w) { return w->rawDevelopmentAct; }
    static auto &rawDevelopmentAct(const std::unique_ptr<TavMainWindow> &w) { return w->rawDevelopmentAct; }
    static const auto &rawDevelopmentAct(const TavMainWindow &w) { return w.rawDevelopmentAct; }
    static const auto &rawDevelopmentAct(const TavMainWindow *w) { return w->rawDevelopmentAct; }
    static auto &rawModuleAct(TavMainWindow &w) { return w.rawModuleAct; }
    static auto &rawModuleAct(TavMainWindow *w) { return w->rawModuleAct; }
    static auto &rawModuleAct(const std::unique_ptr<TavMainWindow> &w) { return w->rawModuleAct; }
    static const auto &rawModuleAct(const TavMainWindow &w) { return w.rawModuleAct; }
    static const auto &rawModuleAct(const TavMainWindow *w) { return w->rawModuleAct; }
    static auto &rawformatWindowAct(TavMainWindow &w) { return w.rawformatWindowAct; }
    static auto &rawformatWindowAct(TavMainWindow *w) { return w->rawformatWindowAct; }
    static auto &rawformatWindowAct(const std::unique_ptr<TavMainWindow> &w) { return w->rawformatWindowAct; }
    static const auto &rawformatWindowAct(const TavMainWindow &w) { return w.rawformatWindowAct; }
    static const auto &rawformatWindowAct(const TavMainWindow *w) { return w->rawformatWindowAct; }
    static auto &removeAddonAct(TavMainWindow &w) { return w.removeAddonAct; }
    static auto &removeAddonAct(TavMainWindow *w) { return w->removeAddonAct; }
    static auto &removeAddonAct(const std::unique_ptr<TavMainWindow> &w) { return w->removeAddonAct; }
    static const auto &removeAddonAct(const TavMainWindow &w) { return w.removeAddonAct; }
    static const auto &removeAddonAct(const TavMainWindow *w) { return w->removeAddonAct; }
    static auto &resetGfxCalcSettingsAct(TavMainWindow &w) { return w.resetGfxCalcSettingsAct; }
    static auto &resetGfxCalcSettingsAct(TavMainWindow *w) { return w->resetGfxCalcSettingsAct; }
    static auto &resetGfxCalcSettingsAct(const std::unique_ptr<TavMainWindow> &w) { return w->resetGfxCalcSettingsAct; }
    static const auto &resetGfxCalcSettingsAct(const TavMainWindow &w) { return w.resetGfxCalcSettingsAct; }
    static const auto &resetGfxCalcSettingsAct(const TavMainWindow *w) { return w->resetGfxCalcSettingsAct; }
    static auto &resetInterfaceSettingsAct(TavMainWindow &w) { return w.resetInterfaceSettingsAct; }
    static auto &resetInterfaceSettingsAct(TavMainWindow *w) { return w->resetInterfaceSettingsAct; }
    static auto &resetInterfaceSettingsAct(const std::unique_ptr<TavMainWindow> &w)
    {
        return w->resetInterfaceSettingsAct;
    }
    static const auto &resetInterfaceSettingsAct(const TavMainWindow &w) { return w.resetInterfaceSettingsAct; }
    static const auto &resetInterfaceSettingsAct(const TavMainWindow *w) { return w->resetInterfaceSettingsAct; }
    static auto &restoreDefaultWindowStateAct(TavMainWindow &w) { return w.restoreDefaultWindowStateAct; }
    static auto &restoreDefaultWindowStateAct(TavMainWindow *w) { return w->restoreDefaultWindowStateAct; }
    static auto &restoreDefaultWindowStateAct(const std::unique_ptr<TavMainWindow> &w)
    {
        return w->restoreDefaultWindowStateAct;
    }
    static const auto &restoreDefaultWindowStateAct(const TavMainWindow &w) { return w.restoreDefaultWindowStateAct; }
    static const auto &restoreDefaultWindowStateAct(const TavMainWindow *w) { return w->restoreDefaultWindowStateAct; }
    static auto &saveProjectAct(TavMainWindow &w) { return w.saveProjectAct; }
    static auto &saveProjectAct(TavMainWindow *w) { return w->saveProjectAct; }
    static auto &saveProjectAct(const std::unique_ptr<TavMainWindow> &w) { return w->saveProjectAct; }
    static const auto &saveProjectAct(const TavMainWindow &w) { return w.saveProjectAct; }
    static const auto &saveProjectAct(const TavMainWindow *w) { return w->saveProjectAct; }
    static auto &saveProjectAsAct(TavMainWindow &w) { return w.saveProjectAsAct; }
    static auto &saveProjectAsAct(TavMainWindow *w) { return w->saveProjectAsAct; }
    static auto &saveProjectAsAct(const std::unique_ptr<TavMainWindow> &w) { return w->saveProjectAsAct; }
    static const auto &saveProjectAsAct(const TavMainWindow &w) { return w.saveProjectAsAct; }
    static const auto &saveProjectAsAct(const TavMainWindow *w) { return w->saveProjectAsAct; }
    static auto &saveResultImageAct(TavMainWindow &w) { return w.saveResultImageAct; }
    static auto &saveResultImageAct(TavMainWindow *w) { return w->saveResultImageAct; }
    static auto &saveResultImageAct(const std::unique_ptr<TavMainWindow> &w) { return w->saveResultImageAct; }
    static const auto &saveResultImageAct(const TavMainWindow &w) { return w.saveResultImageAct; }
    static const auto &saveResultImageAct(const TavMainWindow *w) { return w->saveResultImageAct; }
    static auto &sendResultImageToAct(TavMainWindow &w) { return w.sendResultImageToAct; }
    static auto &sendResultImageToAct(TavMainWindow *w) { return w->sendResultImageToAct; }
    static auto &sendResultImageToAct(const std::unique_ptr<TavMainWindow> &w) { return w->sendResultImageToAct; }
    static const auto &sendResultImageToAct(const TavMainWindow &w) { return w.sendResultImageToAct; }
    static const auto &sendResultImageToAct(const TavMainWindow *w) { return w->sendResultImageToAct; }
    static auto &sendResultImageToQuorvelsAct(TavMainWindow &w) { return w.sendResultImageToQuorvelsAct; }
    static auto &sendResultImageToQuorvelsAct(TavMainWindow *w) { return w->sendResultImageToQuorvelsAct; }
    static auto &sendResultImageToQuorvelsAct(const std::unique_ptr<TavMainWindow> &w)
    {
        return w->sendResultImageToQuorvelsAct;
    }
    static const auto &sendResultImageToQuorvelsAct(const TavMainWindow &w) { return w.sendResultImageToQuorvelsAct; }
    static const auto &sendResultImageToQuorvelsAct(const TavMainWindow *w) { return w->sendResultImageToQuorvelsAct; }
    static auto &setUndoAct(TavMainWindow &w) { return w.setUndoAct; }
    static auto &setUndoAct(TavMainWindow *w) { return w->setUndoAct; }
    static auto &setUndoAct(const std::unique_ptr<TavMainWindow> &w) { return w->setUndoAct; }
    static const auto &setUndoAct(const TavMainWindow &w) { return w.setUndoAct; }
    static const auto &setUndoAct(const TavMainWindow *w) { return w->setUndoAct; }
    static auto &shortcutWindowAct(TavMainWindow &w) { return w.shortcutWindowAct; }
    static auto &shortcutWindowAct(TavMainWindow *w) { return w->shortcutWindowAct; }
    static auto &shortcutWindowAct(const std::unique_ptr<TavMainWindow> &w) { return w->shortcutWindowAct; }
    static const auto &shortcutWindowAct(const TavMainWindow &w) { return w.shortcutWindowAct; }
    static const auto &shortcutWindowAct(const TavMainWindow *w) { return w->shortcutWindowAct; }
    static auto &showExifAct(TavMainWindow &w) { return w.showExifAct; }
    static auto &showExifAct(TavMainWindow *w) { return w->showExifAct; }
    static auto &showExifAct(const std::unique_ptr<TavMainWindow> &w) { return w->showExifAct; }
    static const auto &showExifAct(const TavMainWindow &w) { return w.showExifAct; }
    static const auto &showExifAct(const TavMainWindow *w) { return w->showExifAct; }
    static auto &showFullscreenAct(TavMainWindow &w) { return w.showFullscreenAct; }
    static auto &showFullscreenAct(TavMainWindow *w) { return w->showFullscreenAct; }
    static auto &showFullscreenAct(const std::unique_ptr<TavMainWindow> &w) { return w->showFullscreenAct; }
    static const auto &showFullscreenAct(const TavMainWindow &w) { return w.showFullscreenAct; }
    static const auto &showFullscreenAct(const TavMainWindow *w) { return w->showFullscreenAct; }
    static auto &showHistogramMenuAct(TavMainWindow &w) { return w.showHistogramMenuAct; }
    static auto &showHistogramMenuAct(TavMainWindow *w) { return w->showHistogramMenuAct; }
    static auto &showHistogramMenuAct(const std::unique_ptr<TavMainWindow> &w) { return w->showHistogramMenuAct; }
    static const auto &showHistogramMenuAct(const TavMainWindow &w) { return w.showHistogramMenuAct; }
    static const auto &showHistogramMenuAct(const TavMainWindow *w) { return w->showHistogramMenuAct; }
    static auto &styleSheetActs(TavMainWindow &w) { return w.styleSheetActs; }
    static auto &styleSheetActs(TavMainWindow *w) { return w->styleSheetActs; }
    static auto &styleSheetActs(const std::unique_ptr<TavMainWindow> &w) { return w->styleSheetActs; }
    static const auto &styleSheetActs(const TavMainWindow &w) { return w.styleSheetActs; }
    static const auto &styleSheetActs(const TavMainWindow *w) { return w->styleSheetActs; }
    static auto &styleSheetFreeAct(TavMainWindow &w) { return w.styleSheetFreeAct; }
    static auto &styleSheetFreeAct(TavMainWindow *w) { return w->styleSheetFreeAct; }
    static auto &styleSheetFreeAct(const std::unique_ptr<TavMainWindow> &w) { return w->styleSheetFreeAct; }
    static const auto &styleSheetFreeAct(const TavMainWindow &w) { return w.styleSheetFreeAct; }
    static const auto &styleSheetFreeAct(const TavMainWindow *w) { return w->styleSheetFreeAct; }
    static auto &timelineWindowAct(TavMainWindow &w) { return w.timelineWindowAct; }
    static auto &timelineWindowAct(TavMainWindow *w) { return w->timelineWindowAct; }
    static auto &timelineWindowAct(const std::unique_ptr<TavMainWindow> &w) { return w->timelineWindowAct; }
    static const auto &timelineWindowAct(const TavMainWindow &w) { return w.timelineWindowAct; }
    static const auto &timelineWindowAct(const TavMainWindow *w) { return w->timelineWindowAct; }
    static auto &updateCheckAct(TavMainWindow &w) { return w.updateCheckAct; }
    static auto &updateCheckAct(TavMainWindow *w) { return w->updateCheckAct; }
    static auto &updateCheckAct(const std::unique_ptr<TavMainWindow> &w) { return w->updateCheckAct; }
    static const auto &updateCheckAct(const TavMainWindow &w) { return w.updateCheckAct; }
    static const auto &updateCheckAct(const TavMainWindow *w) { return w->updateCheckAct; }
    // ---- the window's slots, interface overrides and helpers that only the window calls
    static TavMainWindow &Win(TavMainWindow &w) { return w; }
    static const TavMainWindow &Win(const TavMainWindow &w) { return w; }
    static TavMainWindow &Win(TavMainWindow *w) { return *w; }
    template <class T>
    static TavMainWindow &Win(const std::unique_ptr<T> &w)
    {
        return *w;
    }
#define TAV_TESTACCESS_CALL(name)                                                                                      \
    template <class W, class... A>                                                                                     \
    static decltype(auto) name(W &&w, A &&...a)                                                                        \
    {                                                                                                                  \
        return Win(w).name(std::forward<A>(a)...);                                                                     \
    }
    TAV_TESTACCESS_CALL(saveProject)
    TAV_TESTACCESS_CALL(setUndo)
    TAV_TESTACCESS_CALL(getUndo)
    TAV_TESTACCESS_CALL(historyShow)
    TAV_TESTACCESS_CALL(histogramDockClosed)
    TAV_TESTACCESS_CALL(statistic)
    TAV_TESTACCESS_CALL(panoramaView)
    TAV_TESTACCESS_CALL(sequencePlayer)
    TAV_TESTACCESS_CALL(properties)
    TAV_TESTACCESS_CALL(highlightPresetsDockWidget)
    TAV_TESTACCESS_CALL(highlightPostProcessingDockWidget)
    TAV_TESTACCESS_CALL(frameColorClicked)
    TAV_TESTACCESS_CALL(about)
    TAV_TESTACCESS_CALL(updateCurrentPostProcessing)
    TAV_TESTACCESS_CALL(loadImage)
    TAV_TESTACCESS_CALL(loadExposureLatitude)
    TAV_TESTACCESS_CALL(rawModule)
    TAV_TESTACCESS_CALL(editExposureLatitude)
    TAV_TESTACCESS_CALL(postProcessing)
    TAV_TESTACCESS_CALL(rawDevelopment)
    TAV_TESTACCESS_CALL(updatePostProcessing)
    TAV_TESTACCESS_CALL(realTimeModeToggled)
    TAV_TESTACCESS_CALL(refreshClicked)
    TAV_TESTACCESS_CALL(showLimitsClicked)
    TAV_TESTACCESS_CALL(showHeatmapClicked)
    TAV_TESTACCESS_CALL(alignZoomClicked)
    TAV_TESTACCESS_CALL(alignMikroClicked)
    TAV_TESTACCESS_CALL(printResultImage)
    TAV_TESTACCESS_CALL(clipboardResultImage)
    TAV_TESTACCESS_CALL(loadAndStackImages)
    TAV_TESTACCESS_CALL(showHistogram)
    TAV_TESTACCESS_CALL(weightSliderUpdated)
    TAV_TESTACCESS_CALL(setupToolBar)
    TAV_TESTACCESS_CALL(createShortcuts)
    TAV_TESTACCESS_CALL(persistentWindowState)
    TAV_TESTACCESS_CALL(SetFullscreenTo)
    TAV_TESTACCESS_CALL(IsFullscreen)
    TAV_TESTACCESS_CALL(ShowFilterPluginModeInformation)
    TAV_TESTACCESS_CALL(LoadAllLinkIniInformation)
    TAV_TESTACCESS_CALL(batchProcessing)
    TAV_TESTACCESS_CALL(FreeAllTextures)
    TAV_TESTACCESS_CALL(CalcWebAnim)
    TAV_TESTACCESS_CALL(CalcVideoAnim)
    TAV_TESTACCESS_CALL(GetClipboardPointer)
    TAV_TESTACCESS_CALL(MT_SaveDataBuffer)
    TAV_TESTACCESS_CALL(MT_LoadDataBuffer)
    TAV_TESTACCESS_CALL(OfferCancel)
    TAV_TESTACCESS_CALL(CancelRequested)
    TAV_TESTACCESS_CALL(AlwaysAskSafetyQuestions)
#undef TAV_TESTACCESS_CALL
    static QString FilterPluginModeText(int code) { return TavMainWindow::FilterPluginModeText(code); }
    // The window's own bodies, for a test window that overrides them and passes on.
    static void OpenCategory(TavMainWindow &w, unsigned int category, bool lock)
    {
        w.TavMainWindow::OpenCategory(category, lock);
    }
    static void SetTitle(TavMainWindow &w, const QString &title) { w.TavMainWindow::SetTitle(title); }
    static void OnMergeRun(TavMainWindow &w) { w.TavMainWindow::OnMergeRun(); }
    // Without a window: the slot itself, for checking its connections.
    static auto showLimitsClicked() { return &TavMainWindow::showLimitsClicked; }
    static auto showHeatmapClicked() { return &TavMainWindow::showHeatmapClicked; }
    static auto alignScrollClicked() { return &TavMainWindow::alignScrollClicked; }
    static auto alignRotateClicked() { return &TavMainWindow::alignRotateClicked; }
    static auto alignZoomClicked() { return &TavMainWindow::alignZoomClicked; }
    static auto alignDetailClicked() { return &TavMainWindow::alignDetailClicked; }
    static auto alignMikroClicked() { return &TavMainWindow::alignMikroClicked; }
    static auto rawModule() { return &TavMainWindow::rawModule; }
    static auto rawDevelopmentActionClicked() { return &TavMainWindow::rawDevelopmentActionClicked; }
    static auto styleSheetActClicked() { return &TavMainWindow::styleSheetActClicked; }
    // ---- history store: the window's commands that record or open an entry
    static void HistoryCreateEntry(TavMainWindow &w, bool isProject) { w.HistoryCreateEntry(isProject); }
    static void LoadFromHistoryEntry(TavMainWindow &w, const QString &entry) { w.LoadFromHistoryEntry(entry); }
    static void LoadFromHistoryEntry(TavMainWindow &w, int n) { w.LoadFromHistoryEntry(n); }
    // style codes and sheets: the style state lives in the window's TavStyle
    static auto &m_iStyleCode(TavMainWindow &w) { return w.Style().m_iStyleCode; }
    static auto &m_iStyleColor(TavMainWindow &w) { return w.Style().m_iStyleColor; }
    static auto &m_bStyleBorder(TavMainWindow &w) { return w.Style().m_bStyleBorder; }
    static auto &m_iStyleFontSize(TavMainWindow &w) { return w.Style().m_iStyleFontSize; }
};

#endif
