// The sequence player: plays the images of the current exposure series one
// after another, cross-fading between neighbours and weighting each pixel by
// its fusion weight to an adjustable degree. A 10 ms timer advances the play
// position; a frame is rendered every 50 ms.
#ifndef CSEQUENCEPLAYER_H
#define CSEQUENCEPLAYER_H

#include "gui_dialog.h"
#include "splayparam.h"
#include "ssequencemetric.h"

#include <QString>

class QButtonGroup;
class QPushButton;
class QTimer;
class TavSlider;
class CSequenceImageLabel;
class CSequenceTimelineLabel;
class CSePlTopControls;
class CSePlBottomControls;
class CExposureSeries;
class TavDocument;

class CSequencePlayer : public GUI::CDialog {
    Q_OBJECT
public:
    // document: the open document whose series is played; null plays none
    // (a test's player brings its own).
    CSequencePlayer(QWidget *parent, TavDocument *document);
    ~CSequencePlayer() override;

    void Clear();
    void Reset();
    void Update(bool updateControls, bool updateImage);
    void UpdateControls();
    void InitSequence();
    void CreateTimer();
    void StartTimer();
    void StopTimer();

    // The images of the series (the main window's exposure series; a test
    // plays a synthetic one): count, picture size in the engine's current
    // mode, the 16-bit RGB pictures, their weight maps and file names.
    virtual int ImageCount() const;
    virtual int PictureWidth() const;
    virtual int PictureHeight() const;
    virtual unsigned short *ImageBuffer(int index) const;
    virtual unsigned short *AutoWeightBuffer(int index) const;
    virtual unsigned short *ManualWeightBuffer(int index) const;
    virtual QString ImageFileName(int index) const;

    // Milliseconds of the play clock; null restores the library clock.
    static void SetClock(double (*clock)());
    static double Now();

    bool IsTimelineDragging() const;

    int m_iWidth = 0;
    int m_iHeight = 0;
    bool m_bPlaying = false;
    double m_dLastTime = 0.0;
    float m_fImageTime = 0.0f;
    SPlayParam m_PlayParam;
    SSequenceMetric m_Metric;
    QTimer *m_pTimer = nullptr;
    CSequenceImageLabel *m_pImageLabel = nullptr;
    CSequenceTimelineLabel *m_pTimelineLabel = nullptr;
    QButtonGroup *m_pModeGroup = nullptr;
    QPushButton *m_pPlayButton = nullptr;
    QPushButton *m_pModeButtons[3] = {};
    TavSlider *m_pSpeedSlider = nullptr;
    CSePlTopControls *m_pTopControls = nullptr;
    CSePlBottomControls *m_pBottomControls = nullptr;
    // Frames rendered by the timer (one every 50 ms of play).
    int m_iFramesRendered = 0;

public slots:
    void OnUpdate(bool updateControls);
    void OnTimer();
    void OnDefault();
    void OnFinish();
    void OnPlay();
    void OnModeChanged(int mode);
    void OnSpeedUpdated();
    void OnSequencePosRel(float position);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    CExposureSeries *Series() const;

    TavDocument *m_pDocument = nullptr;
};

#endif
