#ifndef CSEPA_PAINTER_H
#define CSEPA_PAINTER_H

#include <QObject>

#include "helper/helper_buffers.h"
#include "helper/helper_types.h"
#include "ssepa_brush.h"
#include "ssepa_data.h"

class CSelectivePainter;

// Turns the canvas's mouse gestures into edits of the selected mask (brush
// stamps, fills, picks) and keeps the result picture in which the effects of
// every mask are applied. It owns the block through which the library
// computes those effects.
class CSePa_Painter : public QObject {
    Q_OBJECT
public:
    enum EMode : qint32 {
        eModeNone = 0,
        eModeAdd = 1,
        eModeAddClip = 2,
        eModeSubtract = 3,
        eModeSubtractClip = 4,
        eModeSmooth = 5,
        eModePick = 6,
        eModePickMask = 7,
        eModeFill = 8
    };
    enum EBlock { eBlockNone = 0, eBlockDraw = 1, eBlockPick = 2, eBlockPickMask = 3, eBlockFill = 4 };

    explicit CSePa_Painter(CSelectivePainter *window);
    ~CSePa_Painter() override;

    void tInit();
    void Exit();
    void Reset();
    void ResetData();
    void PrepareData(bool bInternal);

    void SetActive(EMode mode, int dataId);
    EMode GetMode() const { return m_eMode; }
    int GetBlock() const { return m_iBlock; }
    int GetDataId() const { return m_iDataId; }
    bool IsActive() const { return m_eMode != eModeNone; }
    bool IsDrawMode() const { return m_eMode >= eModeAdd && m_eMode <= eModeSmooth; }
    bool IsClipMode() const { return m_eMode == eModeAddClip || m_eMode == eModeSubtractClip; }
    bool IsPickMode() const { return m_eMode == eModePick; }
    bool IsPickMaskMode() const { return m_eMode == eModePickMask; }
    bool IsFillMode() const { return m_eMode == eModeFill; }
    bool IsDrawBlock() const { return m_iBlock == eBlockDraw; }

    const SSePa_Brush &GetBrush() const;
    Helper::SImageMetric GetDestImage() const;
    int MinAddDistance() const;
    bool IsPositionAvailable(const Helper::CPoint &p) const;
    unsigned int BrushCount() const { return m_iBrushCount; }
    const Helper::CPoint &LastPosition() const { return m_ptLast; }

    // The result of the last effects run ("MP_SUCCESS" = 0).
    int CalcResult(const SSePa_Brush &brush);
    void GenerateBrush(const Helper::CPoint &canvasPos, const Helper::CPoint &picturePos);
    // True when a stamp was committed (the result is then recalculated for
    // the stamp's square, so the canvas can show it at once).
    bool CommitBrush();
    // The square of the picture the last committed stamp changed, in picture
    // pixels (empty when none).
    QRect LastStampRect() const { return m_rectLastStamp; }

    void BeginDrawBlock();
    bool EndDrawBlock();
    void BeginFillBlock();
    bool EndFillBlock();
    void BeginPickBlock();
    bool EndPickBlock();
    void BeginPickMaskBlock();
    bool EndPickMaskBlock();
    void Fill(const Helper::CPoint &picturePos);
    void Pick(const Helper::CPoint &picturePos, bool bOverlay);

    SSePa_Data *Data() { return &m_data; }
    const SSePa_Data *Data() const { return &m_data; }

    // The square (picture pixels) the effects engine works on for a stamp.
    static QRect StampRect(const SSePa_Brush &brush, const QSize &picture);

signals:
    void SigUpdate(quint32 uiUpdateFlags);
    void SigStopPainting();

private:
    bool IsPictureValid() const;
    bool BeginBlock(int block, const char *name);
    // A fill or pick block ends with one recalculation of the whole picture.
    bool EndWholeBlock(bool inMode, int block, const char *line);

    CSelectivePainter *m_pWindow;
    EMode m_eMode = eModeNone;
    int m_iBlock = eBlockNone;
    bool m_bMaskWasDisabled = false;
    unsigned int m_iBrushCount = 0;
    int m_iDataId = -1;
    Helper::CPoint m_ptLast{-1, -1};
    SSePa_Brush m_brushDraw;
    SSePa_Brush m_brushOther;
    // The last stamp committed in the current block: a release recalculates
    // around it, not around where the mouse went since.
    SSePa_Brush m_brushCommitted;
    QRect m_rectLastStamp;
    SSePa_Data m_data;

    Helper::SImageMetric m_Base;
    Helper::SImageMetric m_Source;
    Helper::CRGB48Buffer m_Result;
    Helper::CARGB32Buffer m_BrushPreview;
};

#endif
