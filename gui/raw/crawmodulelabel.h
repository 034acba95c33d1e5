// The picture label of the RAW module: knows whether its picture is out of
// date, asks the one calculation thread for a new one, shows a spinner while
// it waits and turns the finished 16-bit result into its pixmap. The preview
// canvas and the strip thumbnails are built on it.
#ifndef CRAWMODULELABEL_H
#define CRAWMODULELABEL_H

#include "srawmoduleimageparam.h"

#include "gui_baselabel.h"
#include "helper/helper_buffers.h"

#include <QString>
#include <QTimer>

class CExposureSeries;
class CRawModuleCalcThread;
class TavDocument;

class CRawModuleLabel : public GUI::CBaseLabel {
    Q_OBJECT
public:
    // Why StartCalc did not start a calculation.
    enum EStart {
        eSTARTED = 0,
        eBUSY,       // a calculation runs or the window's input is blocked: asked again later
        eNO_PICTURE, // no series, no such exposure, or a picture too large to hold
    };

    // document: the open document whose exposures are developed; null
    // develops none.
    CRawModuleLabel(QWidget *parent, bool bSmall, TavDocument *document);
    ~CRawModuleLabel() override;

    void Init();
    bool NeedsCalc() const { return m_bNeedsCalc; }
    void SetNeedsCalc(bool bNeedsCalc);
    EStart StartCalc(unsigned int uiIdx, const SRawModuleData &data);
    EStart StartCalcThread(const SRawModuleCalcThreadParam &param);
    void ShowImageBuffer(const SRawModuleImageParam &param);
    void ShowCalcImage();
    void ShowSourceImage();
    void DrawInnerProgress(QPainter &painter, int iRadius);

    bool IsCalculating() const { return m_bCalculating; }
    bool IsSpinnerVisible() const { return m_bSpinnerVisible; }
    int GetSpinnerStep() const { return m_iSpinnerStep; }
    bool IsProgressTicking() const { return m_ProgressTimer.isActive(); }
    // Why the last calculation gave no new picture; empty when it did.
    const QString &GetFailureText() const { return m_strFailure; }

    // The running calculation of the whole program, or null.
    static CRawModuleCalcThread *g_pCalcThread;
    // The 32-bit display bitmap all labels share; it only grows.
    static Helper::CGrowingBuffer<unsigned int> g_uiBitmapBuffer;

signals:
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnProgressTimeout();
    void OnCalcFinished();

protected:
    virtual Helper::CGrowingBuffer<unsigned short> &GetCalcBuffer() = 0;
    virtual void SpecialUpdate(const SRawModuleImageParam &param) = 0;
    void paintEvent(QPaintEvent *event) override;
    // Grows a calculation buffer to hold w x h RGB pixels; false when that
    // many values cannot be held.
    static bool GrowCalcBuffer(Helper::CGrowingBuffer<unsigned short> &buffer, unsigned int w, unsigned int h);

    bool m_bSmall;
    bool m_bNeedsCalc = false;
    bool m_bCalculating = false;
    bool m_bSpinnerVisible = false;
    int m_iSpinnerStep = 0;
    SRawModuleImageParam m_Source;
    SRawModuleImageParam m_Result;
    QTimer m_DelayTimer;
    QTimer m_ProgressTimer;
    QString m_strFailure;

private:
    CExposureSeries *Series() const;
    void StopWaiting();
    void DrawFailure(QPainter &painter);

    TavDocument *m_pDocument;
};

#endif
