// The before/after dock: two versions of the current picture in one view,
// split by a divider the user drags, optionally marking the pixels whose
// luminance lies in or around two thresholds set on the bar below the view.
#ifndef CCOMPAREDOCKWIDGET_H
#define CCOMPAREDOCKWIDGET_H

#include <QDockWidget>
#include <QString>

#include <functional>

class CCompareLabel;
class CLuminanceLabel;
class QButtonGroup;
class QPushButton;
class TavDocument;

class CCompareDockWidget : public QDockWidget {
    Q_OBJECT
public:
    // document: the open document the view compares; null compares nothing.
    // The dock follows it by itself: new content resets the view, and a new
    // result is shown while a dock that changes it is open.
    CCompareDockWidget(QWidget *parent, TavDocument *document, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CCompareDockWidget() override;

    void Reset();
    bool Refresh();
    // Refresh while a dock that changes the result is open, as the window
    // that owns those docks tells (without its answer: never); false when
    // nothing was refreshed.
    bool RefreshWhileEditing();
    void SetEditingOpen(std::function<bool()> editingOpen) { m_EditingOpen = std::move(editingOpen); }
    void Update();
    void SetDefaultSizing(bool adjust);
    void UpdateTitle();
    void EnableControls();
    void SetOrientationModeIcon();
    void SetLuminanceModeIcon();
    // The render mode both labels get: 0 with the luminance view off, else
    // the luminance mode + 1.
    unsigned int RenderMode() const { return m_bLuminanceEnabled ? m_uiLuminanceMode + 1 : 0; }
    // The theme name of the icon each button shows now.
    QString m_strOrientationIcons[4];
    QString m_strLuminanceModeIcon;

    bool m_bFlipSide = false;
    bool m_bLuminanceEnabled = false;
    bool m_bGrey = false;
    unsigned int m_uiLuminanceMode = 0;
    QString m_strTitle;
    TavDocument *m_pDocument = nullptr;
    CCompareLabel *m_pCompareLabel = nullptr;
    QPushButton *m_apOrientationButtons[4] = {};
    QPushButton *m_pFlipButton = nullptr;
    QPushButton *m_pLuminanceToggle = nullptr;
    QPushButton *m_pLuminanceModeButton = nullptr;
    CLuminanceLabel *m_pLuminanceLabel = nullptr;
    QButtonGroup *m_pOrientationGroup = nullptr;

signals:
    void SigClosed();

public slots:
    void OnUpdate();
    void OnOrientationChanged(int iOrientationId);
    void OnFlipSide(bool bChecked);
    void OnLuminanceEnable(bool bChecked);
    void OnLuminanceMode();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    std::function<bool()> m_EditingOpen;
    void SetFixedSize();
    void SetDynamicSize();
    void CreateUpperControls(class QVBoxLayout *layout);
    void CreateImage(class QVBoxLayout *layout);
    void CreateLowerControls(class QVBoxLayout *layout);
};

#endif
