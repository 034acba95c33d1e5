// The modal compare window: an original and a processed (or zoomed) picture of
// one scene in a large canvas, split at a separator or side by side, with a
// radar overview and a magnifier.
#ifndef CSRCOMPAREWINDOW_H
#define CSRCOMPAREWINDOW_H

#include "MP_calc.h"
#include "gui_dialog.h"

#include <QSize>

class CShortcutHelper;
class CSuRe_TopControls;
class CSuRe_InfoAera;
class CSuRe_Image;
class CSuRe_PageControls;

class CSRCompareWindow : public GUI::CDialog {
    Q_OBJECT
public:
    static constexpr float fWINDOW_SCALE = 0.85f;

    explicit CSRCompareWindow(QWidget *parent);

    // Copies the record, resets the controls and the canvas and runs the
    // window modally. A record without both pictures (or with a picture of
    // no pixels) opens nothing and gives eREJECTED.
    EResult Show(const MP_SRCOMPARE_DATA &data);
    void Init(const MP_SRCOMPARE_DATA &data);
    void Reset();
    void Update(quint32 uiUpdateFlags);
    void CreateShortcuts(CShortcutHelper *helper);

    // Whether the record holds two pictures the canvas can show.
    static bool IsShowable(const MP_SRCOMPARE_DATA &data);

    MP_SRCOMPARE_DATA &Data() { return m_Data; }
    const MP_SRCOMPARE_DATA &Data() const { return m_Data; }
    CSuRe_TopControls *TopControls() const { return m_pTopControls; }
    CSuRe_InfoAera *InfoArea() const { return m_pInfoArea; }
    CSuRe_Image *Image() const { return m_pImage; }
    CSuRe_PageControls *PageControls() const { return m_pPageControls; }

public slots:
    void OnDiscard();
    void OnAccept();
    void OnUpdate(quint32 uiUpdateFlags);

protected:
    void showEvent(QShowEvent *event) override;

private:
    MP_SRCOMPARE_DATA m_Data;
    QSize m_WindowSize;
    CSuRe_TopControls *m_pTopControls = nullptr;
    CSuRe_InfoAera *m_pInfoArea = nullptr;
    CSuRe_Image *m_pImage = nullptr;
    CSuRe_PageControls *m_pPageControls = nullptr;
};

#endif
