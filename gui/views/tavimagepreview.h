// The main window's central widget: the current picture scaled by a zoom
// factor inside a scroll area, the view controls in the main tool bar
// (preview mode, display quality, clipped pixels, 1:1, zoom slider, fit, and
// the hideable crop, mirror, flip and rotate group), a large save button below
// the picture and a status bar that reads out the pixel under the mouse.
// Zoom is the slider value in percent (5..1000, 100 = one pixel of the photo
// per screen pixel): the label is always picture size x zoom / 100, where the
// picture size is the photo's own size when the pixmap shows it at another
// scale (the preview buffer, or a photo the load enlarged or reduced), so the
// field reads the photo's scale on screen whatever the pixmap's.
#ifndef TAVIMAGEPREVIEW_H
#define TAVIMAGEPREVIEW_H

#include <QPixmap>
#include <QPoint>
#include <QRgb>
#include <QSize>
#include <QString>
#include <QWidget>

#include "document/idocumentview.h"

class IImagePreviewHost;
class QAction;
class QLabel;
class QPushButton;
class QToolBar;
class TavDocument;
class TavSlider;
class _QPreviewLabel;
class _QScrollArea;

class TavImagePreview : public QWidget, public IDocumentView {
    Q_OBJECT
public:
    // Without a tool bar the controls go into a hidden tool bar of its own.
    // document: the open document the view shows; null for a view of its own
    // (it then swaps no picture and marks nothing changed).
    // host: the window whose central view this is (null: a view of its own).
    TavImagePreview(QWidget *parent, TavDocument *document);
    TavImagePreview(QWidget *parent, TavDocument *document, QToolBar *toolBar, QToolBar *secondToolBar,
                    IImagePreviewHost *host = nullptr);
    ~TavImagePreview() override;

    void SetPixmap(const QPixmap &pixmap);
    // pictureSize: the size of the photo the pixmap shows at its own scale;
    // an empty size is the pixmap's own.
    void SetPixmap(const QPixmap &pixmap, QSize pictureSize);
    QPixmap GetPixmap() const;
    void Clear();
    void FitToScreen();
    void CenterImageToScreen();
    void MoveToPosition(float x, float y);
    void GetPosition(float *x, float *y) const;
    void RememberImagePosition() override;
    void RecoverImagePosition() override;
    void SetIsHistogram(bool isHistogram);
    void SetInitialButtonState();
    void SetPreviewButtonVisible(bool visible) override;
    // ---- the document's view
    void ShowPhoto(const QPixmap &pixmap, unsigned width, unsigned height, float loadScale) override;
    void ShowPreviewMode(bool previewMode) override;
    QSize ViewDeviceSize() const override;
    void ShowActualSize() override { actualSizeClicked(); }
    void ShowFitted() override { fitToScreenClicked(); }
    bool IsFitChecked() const override;
    void SetFitChecked(bool checked) override;
    void EnableShowLimits();
    void DisableShowLimits();
    void EnableShowHeatmap() {}
    void DisableShowHeatmap() {}
    // True: the shown result is older than the document (a change waits
    // for the refresh); it also marks the document changed.
    void SetRefreshButtonEnabled(bool enabled);
    bool GetRefreshButtonEnabled() const { return m_bRefreshEnabled; }
    void SetNextRefreshButtonEnabledIgnore(bool ignore) { m_bNextRefreshIgnore = ignore; }
    void SetDisplayText(QString text) { m_strDisplayText = text; }
    void SetRadiusText(QString text) { m_strRadiusText = text; }
    QString GetRadiusText() const { return m_strRadiusText; }
    int GetZoom() const;
    void SetButtonIconsByState();

    // Zoom arithmetic, shared with the tests.
    static int ZoomInValue(int v);
    static int ZoomOutValue(int v);
    static int WheelZoomValue(int v, qint32 delta);
    static int FitZoomValue(QSize area, QSize pixmap);
    // The size of the photo behind a picture of w x h pixels that the load
    // resized by loadScale (picture pixels per photo pixel; any value that is
    // not a positive number counts as 1).
    static QSize PhotoSize(unsigned w, unsigned h, float loadScale);

    // ---- what the main window and the docks read and do of the view
    QSize PixmapSize() const { return m_PixmapSize; }
    bool IsHistogram() const { return m_bIsHistogram; }
    // The label that shows the picture (whose first paint others wait for).
    QLabel *PictureLabel() const;
    bool IsPreviewModeButton(const QObject *object) const;
    bool IsPreviewModeButtonVisible() const;
    // The preview-mode button clicked, or toggled (false: it cannot be).
    void ClickPreviewModeButton();
    bool TogglePreviewModeButton();
    // The crop, mirror, flip and rotate group shown in the tool bar.
    bool IsAdditionalGroupShown() const;
    void SetAdditionalGroupShown(bool shown);

signals:
    void showLimitsClicked();
    void showHeatmapClicked();
    void geometryClicked();
    void alignScrollClicked();
    void alignRotateClicked();
    void alignZoomClicked();
    void alignDetailClicked();
    void alignMikroClicked();
    // The picture point under the mouse as a fraction of the picture (0..1
    // each), for the radar of the post-processing dock.
    void radarPointed(float x, float y);

public slots:
    void actualSizeClicked();
    void fitToScreenClicked();
    void resizeLabel(bool bKeepScrollBarPos);
    void resizeLabel();
    void updateFrameColor(bool bAmbient);
    void OnSwapImage(bool bSource);

private slots:
    void zoomOutClicked();
    void zoomInClicked();
    void fitToScreenResize();
    void wheelZoom(qint32 iDelta, QPoint iPos);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY, quint32 uiScrollStartX, quint32 uiScrollStartY);
    void doubleClick();
    void previewModeToggled(bool bEnabled);
    void sliderValueUpdated();
    void updateDisplayQuality();
    void updateShowLimits();
    void updateMirror();
    void updateFlip();
    void updateRotateLeft();
    void updateRotateRight();
    void updateStatusBar(QPoint pos, QRgb rgb);
    void clearStatusBar();
    void saveResultImage();
    void additionalButtonToggled(bool bChecked);

private:
    // The tests set up and read the controls through this.
    friend struct TavImagePreviewTestAccess;

    TavDocument *m_pDocument = nullptr;
    IImagePreviewHost *m_pHost = nullptr;
    QPushButton *m_pPreviewModeButton = nullptr;
    QAction *m_pPreviewModeAction = nullptr;
    bool m_bNextRefreshIgnore = false;
    bool m_bRefreshEnabled = false;
    unsigned char m_AmbientColor[3] = {46, 46, 46};
    QPushButton *m_pDisplayQualityButton = nullptr;
    QAction *m_pDisplayQualityAction = nullptr;
    QPushButton *m_pBorderPixelButton = nullptr;
    QAction *m_pBorderPixelAction = nullptr;
    TavSlider *m_pZoomSlider = nullptr;
    QPushButton *m_pZoom1to1Button = nullptr;
    QPushButton *m_pFitToScreenButton = nullptr;
    QPushButton *m_pAdditionalButton = nullptr;
    QWidget *m_pAdditionalPlaceholder = nullptr;
    QAction *m_pAdditionalPlaceholderAction = nullptr;
    QPushButton *m_pCropButton = nullptr;
    QPushButton *m_pMirrorButton = nullptr;
    QPushButton *m_pFlipButton = nullptr;
    QPushButton *m_pRotateLeftButton = nullptr;
    QPushButton *m_pRotateRightButton = nullptr;
    _QScrollArea *m_pScrollArea = nullptr;
    _QPreviewLabel *m_pPreviewLabel = nullptr;
    QSize m_PixmapSize = QSize(-1, -1);
    // The size of the photo the pixmap shows, the base of all zoom arithmetic.
    QSize m_PictureSize = QSize(-1, -1);
    bool m_bIsHistogram = false;
    bool m_bAmbient = false;
    QLabel *m_pStatusFileLabel = nullptr;
    QLabel *m_pStatusCameraLabel = nullptr;
    QLabel *m_pStatusPositionTitleLabel = nullptr;
    QLabel *m_pStatusPositionLabel = nullptr;
    QLabel *m_pStatusRedLabel = nullptr;
    QLabel *m_pStatusGreenLabel = nullptr;
    QLabel *m_pStatusBlueLabel = nullptr;
    QLabel *m_pStatusColorLabel = nullptr;
    float m_fRememberedZoom = 0.0f;
    bool m_bRememberedFit = false;
    float m_fRememberedScrollX = 0.0f;
    float m_fRememberedScrollY = 0.0f;
    QPushButton *m_pSaveButton = nullptr;
    QString m_strDisplayText;
    QString m_strRadiusText;
    // The tool-bar actions of crop, mirror, flip and the two rotations.
    QAction *m_pAdditionalActions[5] = {};

    QPushButton *AddToolButton(QToolBar *toolBar, const QString &icon, const QString &toolTip, QAction **action);
    void UncheckFit();
    void UpdateRadar(QPoint pixel);
};

extern TavImagePreview *g_pTavImagePreview;
extern class QLabel *g_pPreviewImage;

#endif
