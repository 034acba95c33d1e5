// The variants browser: up to 512 rendered variants of the current image in
// an animated grid that the user zooms, drags and picks from. The callers
// hand the pictures over, run it modally and read the selected index.
#ifndef TAVALGORITHMBROWSER_H
#define TAVALGORITHMBROWSER_H

#include "tavframeviewdialog.h"
#include "services/tavmodalrun.h"

#include <QString>
#include <QStringList>

#include <functional>

class QPushButton;
class QTimer;
class algorithmviewQLabel;
class algorithmviewQScrollArea;

class TavAlgorithmBrowser : public TavFrameViewDialog, public TavModalRun<TavAlgorithmBrowser> {
    Q_OBJECT
public:
    static constexpr int kMaxImages = 512;

    explicit TavAlgorithmBrowser(QWidget *parent);

    // Picture `index` (8-bit RGB, rows packed); ignored for a null buffer
    // or an index outside 0..511.
    void SetImageBufferPointer(unsigned char *buffer, int index, int width, int height);
    void CloseControlled() override;
    void CreateShortcuts(CShortcutHelper *helper);

    // The grid (columns x rows) for n pictures of the given orientation.
    static void GridFor(int n, bool portrait, int *columns, int *rows);

    algorithmviewQScrollArea *m_pViewArea = nullptr;
    algorithmviewQLabel *m_pViewLabel = nullptr;
    QPushButton *m_pExitButton = nullptr;
    QTimer *m_pViewTimer = nullptr;
    int m_iViewWidth = 0, m_iViewHeight = 0;
    int m_iColumns = 1, m_iRows = 1;
    float m_fFramePeriod = 1.0f;
    int m_iImageCount = 0;
    unsigned char *m_pImageBuffers[kMaxImages] = {};
    int m_iImageWidths[kMaxImages] = {};
    int m_iImageHeights[kMaxImages] = {};
    float m_fGrow[kMaxImages] = {};
    int m_iHoveredIndex = -1;
    int m_iSelectedIndex = -1;
    QStringList m_Names;
    float m_fTargetZoom = 1.0f, m_fTargetX = 0.5f, m_fTargetY = 0.5f;
    float m_fZoom = 1.0f, m_fX = 0.5f, m_fY = 0.5f;
    float m_fMaxZoom = 2.2f;
    float m_fMarginX = 0.1f, m_fMarginY = 0.1f;
    QShortcut *m_pShortcuts[9] = {};

public slots:
    void calcView() override;
    void exitClicked();
    void doubleClick() override;
    void wheelZoom(qint32 iDelta) override;
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY) override;
    void mousePressed(qint32 iPosX, qint32 iPosY) override;
    void mouseReferenceReleased(qint32 iPosX, qint32 iPosY);
    void shortcutZoomIn();
    void shortcutZoomOut();
    void shortcutMoveLeft();
    void shortcutMoveRight();
    void shortcutMoveUp();
    void shortcutMoveDown();
    void shortcutToStart();
    void shortcutToCenter();
    void shortcutSelect();
    void done(int r) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void ClampTargets();
};

#endif
