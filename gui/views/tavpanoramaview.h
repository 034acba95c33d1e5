// The panorama viewer: the current result as a 360-degree panorama seen from
// inside. Dragging turns the camera like a joystick, the wheel zooms, the
// automatic tour wanders on its own; a timer advances the camera, damps its
// speeds, eases the zoom and renders each frame with the library.
#ifndef TAVPANORAMAVIEW_H
#define TAVPANORAMAVIEW_H

#include "services/tavinfodialog.h"

#include <QString>

class QPushButton;
class QTimer;
class panoviewQLabel;
class panoviewQScrollArea;
class TavDocument;

class TavPanoramaView : public TavInfoDialog {
    Q_OBJECT
public:
    // document: the open document whose result is viewed; null views none
    // (a test's viewer brings its own picture).
    TavPanoramaView(QWidget *parent, TavDocument *document);
    ~TavPanoramaView() override;

    // The view size for a screen of screenWidth x screenHeight: 2:1,
    // multiples of 32, lower than the screen where possible.
    static void CalcViewSize(int screenWidth, int screenHeight, int *width, int *height);
    // "panorama.ini" in the application data folder.
    static QString SettingsPath();
    void MouseInvertToSettings();
    void MouseInvertFromSettings();
    void CloseControlled() override { reject(); }

    // The picture to show (the main window's current result; a test shows
    // its own).
    virtual unsigned short *ResultPicture(int *width, int *height);

    panoviewQScrollArea *m_pScrollArea = nullptr;
    panoviewQLabel *m_pViewLabel = nullptr;
    QPushButton *m_pResetButton = nullptr;
    QPushButton *m_pVertikalInvertButton = nullptr;
    QPushButton *m_pHorizontalInvertButton = nullptr;
    QPushButton *m_pAutoButton = nullptr;
    QPushButton *m_pExitButton = nullptr;
    QTimer *m_pTimer = nullptr;
    int m_iViewWidth = 0;
    int m_iViewHeight = 0;
    float m_fYaw = 0.0f;
    float m_fPitch = 0.0f;
    float m_fYawSpeed = 0.0f;
    float m_fPitchSpeed = 0.0f;
    float m_fZoom = 1.0f;
    float m_fZoomTarget = 1.0f;
    bool m_bForceCalc = false;
    bool m_bAutomatic = false;
    int m_iAutoStep = 0;
    bool m_bMouseVertikalInvert = false;
    bool m_bMouseHorizontalInvert = false;
    float m_fFrameTime = 1.0f;
    // Frames rendered so far.
    int m_iFramesRendered = 0;

public slots:
    void calcView();
    void resetClicked();
    void mouseVertikalInvertClicked();
    void mouseHorizontalInvertClicked();
    void autoClicked();
    void exitClicked();
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);
    void done(int r) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    TavDocument *m_pDocument = nullptr;
};

#endif
