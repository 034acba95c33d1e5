// The compare window's top row: the four display modes, the radar switch and
// the magnifier with its two placements.
#ifndef CSURE_TOPCONTROLS_H
#define CSURE_TOPCONTROLS_H

#include "gui_globalsectionframe.h"

class CSRCompareWindow;
class CShortcutHelper;
class QButtonGroup;
class QPushButton;

class CSuRe_TopControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    // 0 split, zoomed left of the separator; 1 split, original left; 2 side by
    // side, zoomed left; 3 side by side, original left.
    enum EDisplayMode {
        eSPLIT_ZOOMED_LEFT = 0,
        eSPLIT_ORIGINAL_LEFT = 1,
        eSIDE_ZOOMED_LEFT = 2,
        eSIDE_ORIGINAL_LEFT = 3
    };

    explicit CSuRe_TopControls(CSRCompareWindow *window);

    void Init();
    void Reset();
    void Update(quint32 uiUpdateFlags);
    void CreateShortcuts(CShortcutHelper *helper);

    // 1 for the side-by-side modes, 0 for every other value.
    static int GetDisplayModeType(EDisplayMode mode);
    int GetDisplayModeType() const { return GetDisplayModeType(m_eDisplayMode); }

    EDisplayMode m_eDisplayMode = eSPLIT_ORIGINAL_LEFT;
    int m_iInterpolation = 0;
    int m_iZoomMode = 0;
    bool m_bRadarEnabled = true;
    bool m_bZoomEnabled = false;

    QPushButton *DisplayButton(int id) const;
    QPushButton *RadarButton() const { return m_pRadarButton; }
    QPushButton *ZoomButton() const { return m_pZoomButton; }
    QPushButton *ZoomModeButton(int id) const { return id == 0 ? m_pZoomMode0 : (id == 1 ? m_pZoomMode1 : nullptr); }

signals:
    void SigUpdate(quint32 uiUpdateFlags);
    void SigDisplayModeChanged();

public slots:
    void OnDisplayModeChanged(int iDisplayMode);
    void OnRadarEnabled(bool bState);
    void OnZoomEnabled(bool bState);
    void OnZoomModeChanged(int iZoomMode);

private:
    CSRCompareWindow *m_pWindow;
    QButtonGroup *m_pDisplayGroup = nullptr;
    QButtonGroup *m_pZoomGroup = nullptr;
    QPushButton *m_pDisplay[4] = {nullptr, nullptr, nullptr, nullptr};
    QPushButton *m_pRadarButton = nullptr;
    QPushButton *m_pZoomButton = nullptr;
    QPushButton *m_pZoomMode0 = nullptr;
    QPushButton *m_pZoomMode1 = nullptr;
};

#endif
