// One series of the batch window: a checkable group box with a row of
// thumbnails of its images, a larger preview of the processed series and a
// context menu. Also the two thumbnail labels it is built from.
#ifndef TAVBATCHEXPOSUREWIDGET_H
#define TAVBATCHEXPOSUREWIDGET_H

#include "tavexposurelabel.h"

#include "exposureseries/exposureseries.h"

#include <QGroupBox>
#include <QVarLengthArray>
#include <QVector>

class QAction;
class TavPresetsDockWidget;
class CExposureBatch;

// A thumbnail that draws its pixmap fitted and centred.
class _TavExposureLabel : public TavExposureLabel {
    Q_OBJECT
public:
    explicit _TavExposureLabel(QWidget *parent = nullptr) : TavExposureLabel(parent) {}

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The series preview: reports a double click.
class TavPreviewLabel : public _TavExposureLabel {
    Q_OBJECT
public:
    explicit TavPreviewLabel(QWidget *parent = nullptr) : _TavExposureLabel(parent) {}

signals:
    void SigDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

class TavBatchExposureWidget : public QGroupBox {
    Q_OBJECT
public:
    // A series holds at most this many exposures, each with its thumbnail;
    // the row of thumbnails is as wide as kThumbnailSlots of them.
    static constexpr int kThumbnails = 3;
    static constexpr int kThumbnailSlots = 15;

    // presetsDock: the presets dock whose tile the thumbnail is processed
    // with; null processes with a neutral stack.
    explicit TavBatchExposureWidget(int mode, TavPresetsDockWidget *presetsDock = nullptr);
    ~TavBatchExposureWidget() override;

    bool AddExposureBatch(CExposureBatch *exposure);
    CExposure *RemoveExposureBatch(TavExposureLabel *label, bool deleteIt);
    void RefreshExposureSeries(bool force);
    void GenerateFileName();
    void RememberFilePaths();
    void DeleteExposureSeries();
    float CalculateMatch(CExposureBatch *exposure);
    TavExposureLabel *FindExposureLabel(TavExposureLabel *label);
    bool ExposureLabelIsChecked(int index) const;
    // The preview of the series with the batch preset (the merge first when
    // asked), computed on the GUI thread.
    void CalculatePreview(bool withHDR);
    // The merge of the series' previews; `force` merges also where the
    // series has not changed since the last merge.
    void CalculateHDR(bool force = false);
    void CalculatePP();
    // The exposure's preview as a pixmap at its own size (null when there
    // is no such exposure).
    QPixmap ExposurePixmap(int index) const;
    int NumExposures() const { return m_pBatchSeries ? m_pBatchSeries->GetExposures().size() : 0; }

    QVarLengthArray<TavExposureLabel *, 256> m_ExposureLabels;
    TavPreviewLabel *m_pPreviewLabel = nullptr;
    CExposureSeries *m_pBatchSeries = nullptr;
    QVector<SExposure> m_vecFilePaths;
    QAction *m_pOpenAction = nullptr, *m_pDeactivateAction = nullptr, *m_pRemoveSeriesAction = nullptr,
            *m_pNewSeriesAction = nullptr, *m_pCutAction = nullptr, *m_pPasteAction = nullptr,
            *m_pRemoveImageAction = nullptr;
    bool m_bContextMenuEnabled = false;
    TavExposureLabel *m_pContextMenuLabel = nullptr;
    int m_iMode = 0;
    TavPresetsDockWidget *m_pPresetsDock = nullptr;
    // Whether the options add the extension to the title (read on the GUI
    // thread by the window).
    static bool s_bAddExtensionToTitle;

signals:
    void openSeriesAsProject();
    void removeSeries();
    void createNewSeries(TavExposureLabel *label);
    void cutExposure(TavExposureLabel *label);
    void pasteExposure();
    void removeExposure(TavExposureLabel *label);

public slots:
    void contextMenuClicked();
    void labelEntered();
    void labelLeft();
    void OnPreviewDoubleClicked();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
};

#endif
