// The geometry-mask painter: the modal window in which the user draws the
// up to 32 geometries of one geometry parameter of a filter, over the
// current result picture and the mask its geometries make. Every finished
// edit is written back into the parameter's picker at once.
#ifndef CGEOMETRYPAINTER_H
#define CGEOMETRYPAINTER_H

#include "gui_dialog.h"

#include <QSize>
#include <QString>

#include <functional>

class CGePaBottomControls;
class CGePaTopControls;
class CGeometryLabel;
class CShortcutHelper;
class QLabel;
class QShortcut;
class QTimer;
class QVBoxLayout;
class TavDocument;
class TavPositionPicker;

class CGeometryPainter : public GUI::CDialog {
    Q_OBJECT
public:
    // document: the open document whose result the geometries are drawn
    // on; null draws on no picture.
    CGeometryPainter(QWidget *parent, TavDocument *document);
    ~CGeometryPainter() override;

    bool Show(TavPositionPicker *picker, const QString &title);
    bool Refresh();
    bool ShowGeometries() const { return m_bShowGeometries; }
    void Update();
    void ResetsDialogControls();
    void CreateShortcuts(CShortcutHelper *helper);
    void EnableShortcuts(bool enable);

    // The bottom bar's display choice (0 none, 1 single, 2 all) and overlay weight.
    int GetDisplayGeometries() const;
    float OverlayWeight() const;

    CGeometryLabel *Canvas() const { return m_pCanvas; }
    CGePaTopControls *TopControls() const { return m_pTopControls; }
    CGePaBottomControls *BottomControls() const { return m_pBottomControls; }
    TavPositionPicker *Picker() const { return m_pPicker; }
    QLabel *Title() const { return m_pTitle; }

    // Test seam: runs the window in place of the modal loop and returns its
    // GUI::CDialog::EResult.
    static std::function<int(CGeometryPainter *)> s_RunHook;

public slots:
    void OnUpdate();
    void OnUpdateGeometry();
    void OnReset();
    void OnMoveGeometry(int iIdx);
    void OnFinish();
    void OnTimer();
    void OnSelectionChanged();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void CreateTimer();
    void StartTimer();
    void StopTimer();
    void CreateTitle(QVBoxLayout *layout);
    void CreateImage(QVBoxLayout *layout);

    TavDocument *m_pDocument = nullptr;
    QSize m_WindowSize;
    double m_dLastTick = 0.0;
    bool m_bShortcutsCreated = false;
    bool m_bShowGeometries = false;
    TavPositionPicker *m_pPicker = nullptr;
    CGeometryLabel *m_pCanvas = nullptr;
    QLabel *m_pTitle = nullptr;
    CGePaTopControls *m_pTopControls = nullptr;
    CGePaBottomControls *m_pBottomControls = nullptr;
    QShortcut *m_ppMoveShortcuts[12] = {};
    QTimer *m_pTimer = nullptr;
};

// The one geometry painter, built by the main window.
extern CGeometryPainter *g_pGeometryPainter;

#endif
