#ifndef CSEPA_CENTRALCONTROLS_H
#define CSEPA_CENTRALCONTROLS_H

#include <QColor>

#include "gui_localsectionframe.h"

class CSelectivePainter;
class CShortcutHelper;
class CSePa_ColorWheel;
class CSePa_Image;
class CSePa_Selector;
class QShortcut;
class QStackedWidget;

// The middle of the selective painting window: the canvas, the texture
// selector or the colour wheel, one at a time. Opening the selector or the
// wheel stops painting; closing it, or Escape, returns to the canvas.
class CSePa_CentralControls : public GUI::CLocalSectionFrame {
    Q_OBJECT
public:
    enum EArea { AreaImage = 0, AreaSelector = 1, AreaColorWheel = 2 };

    explicit CSePa_CentralControls(CSelectivePainter *window);

    void Init();
    void Exit();
    void Update(quint32 flags);
    void CreateShortcuts(CShortcutHelper *helper);
    bool IsImageActive() const;
    void ShowArea(EArea area);
    int CurrentArea() const;

    CSePa_Image *Image() const { return m_pImage; }
    CSePa_Selector *Selector() const { return m_pSelector; }
    CSePa_ColorWheel *ColorWheel() const { return m_pColorWheel; }
    QShortcut *EscapeShortcut() const { return m_pEscape; }

signals:
    void SigStopPainting();
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnOpenSelector(int iSelectedTextureIdx);
    void OnResetSelector();
    void OnOpenColorWheel(int iColorId, QColor colCurrent);
    void OnCloseCentralControls();

private:
    void CreateImageArea();
    void CreateSelectorArea();
    void CreateColorWheelAera();

    CSelectivePainter *m_pWindow;
    QStackedWidget *m_pStack = nullptr;
    QWidget *m_pImageArea = nullptr;
    CSePa_Selector *m_pSelector = nullptr;
    CSePa_ColorWheel *m_pColorWheel = nullptr;
    CSePa_Image *m_pImage = nullptr;
    QShortcut *m_pEscape = nullptr;
};

#endif
