/*
 * Gives widgets that do not know the window's class a way to its services and signals: Of returns
 * an IMainWindowAccess whose calls go straight to the window, and the Connect functions wire a
 * dock's signals to its slots. All three first test whether the given parent is itself a
 * TavMainWindow; for another parent Of returns null and the Connect functions do nothing. The
 * adapter keeps no state but a reference to its window; Of creates it on the first call and finds
 * it again on later ones.
 */
#include "tavmainwindowaccess.h"

#include "tavmainwindow.h"

#include "document/cimagewriter.h"
#include "exposure/exposure.h"
#include "exposureseries/rawadjustdata.h"
#include "postprocessing/postprocessing.h"
#include "presets/tavpresetgroupbox.h"
#include "presets/tavpresetsdockwidget.h"
#include "series/tavexposuregroupbox.h"

#include <QPixmap>
#include <QPushButton>

namespace TavMainWindowAccess {

namespace {

// The window's services, forwarded to the methods of the same names. One per
// window, a child of it, so it lives as long as the widgets that hold it.
class CMainWindowAccess final : public QObject, public IMainWindowAccess {
public:
    explicit CMainWindowAccess(TavMainWindow &window) : QObject(&window), m_Window(window)
    {
        // Of looks the object up by this name, so the two literals have to stay equal; if they
        // differed, each call of Of would add another child to the window.
        setObjectName(QStringLiteral("mainWindowAccess"));
    }

    SMainWindowParts Parts() const override { return m_Window.Parts(); }
    void CreatePixmapThreadSafe(TavPixmapCreator *creator) override { m_Window.CreatePixmapThreadSafe(creator); }
    void LoadAllTexturesIfNeeded() override { m_Window.LoadAllTexturesIfNeeded(); }
    void InterpretReceivedMessage(const QString &message, bool atStart) override
    {
        m_Window.InterpretReceivedMessage(message, atStart);
    }
    void SetShowInfoActChecked(bool checked) override { m_Window.SetShowInfoActChecked(checked); }
    void SendToImportApplication() override { m_Window.SendToImportApplication(); }
    void exit() override { m_Window.exit(); }
    void previewModeToggled(bool bEnabled) override { m_Window.previewModeToggled(bEnabled); }
    void updateWindowTitle() override { m_Window.updateWindowTitle(); }
    void saveResultImage(const QString &path, bool sendTo) override { m_Window.saveResultImage(path, sendTo); }
    void SetPaintPanoramaActionByMode() override { m_Window.SetPaintPanoramaActionByMode(); }
    void SetPaintPanoramaButtonState(bool state) override { m_Window.SetPaintPanoramaButtonState(state); }
    void ClearAllSelectedExposureDockStates() override { m_Window.ClearAllSelectedExposureDockStates(); }
    void DeGhostFull(bool merge) override { m_Window.DeGhostFull(merge); }
    // The window returns these three by reference and the adapter passes on the address, so the
    // pointers are never null and the callers do not own them.
    CHistoryStore *History() override { return &m_Window.History(); }
    TavFileDialogs *FileDialogs() override { return &m_Window.FileDialogs(); }
    CUserTextureStore *UserTextures() override { return &m_Window.UserTextures(); }

private:
    TavMainWindow &m_Window;
};

} // namespace

IMainWindowAccess *Of(QObject *parent)
{
    auto *window = qobject_cast<TavMainWindow *>(parent);
    if (window == nullptr)
        return nullptr;
    // The class has no Q_OBJECT and so shares QObject's meta-object: the search cannot tell the
    // types apart and goes by the name alone. No other direct child of the window may carry it.
    auto *access =
        window->findChild<CMainWindowAccess *>(QStringLiteral("mainWindowAccess"), Qt::FindDirectChildrenOnly);
    return access ? access : new CMainWindowAccess(*window);
}
void ConnectPresetsDock(QWidget *parent, TavPresetsDockWidget *dock)
{
    if (auto *mainWindow = qobject_cast<TavMainWindow *>(parent)) {
        // updatePostProcessing is overloaded on both sides, so qOverload picks the pair with two
        // parameters here and the pair with the bool below; a plain member address would be
        // ambiguous.
        QObject::connect(
            dock, qOverload<CPostProcessing *, TavPresetGroupBox *>(&TavPresetsDockWidget::updatePostProcessing),
            mainWindow, qOverload<CPostProcessing *, TavPresetGroupBox *>(&TavMainWindow::updatePostProcessing));
        QObject::connect(
            dock, qOverload<CPostProcessing *, TavPresetGroupBox *, bool>(&TavPresetsDockWidget::updatePostProcessing),
            mainWindow, qOverload<CPostProcessing *, TavPresetGroupBox *, bool>(&TavMainWindow::updatePostProcessing));
    }
}
void ConnectExposureGroupBox(QWidget *parent, TavExposureGroupBox *b)
{
    // The connections are plain ones, so a second call with the same box would run each slot twice
    // per signal.
    if (auto *mw = qobject_cast<TavMainWindow *>(parent)) {
        QObject::connect(b, &TavExposureGroupBox::activateExposure, mw, &TavMainWindow::activateExposure);
        QObject::connect(b, &TavExposureGroupBox::syntheticExposure, mw, &TavMainWindow::syntheticExposure);
        QObject::connect(b, &TavExposureGroupBox::deleteExposure, mw, &TavMainWindow::deleteExposure);
        QObject::connect(b, &TavExposureGroupBox::displayExposureColour, mw, &TavMainWindow::displayExposureColour);
        QObject::connect(b, &TavExposureGroupBox::displayExposureWeightmap, mw,
                         &TavMainWindow::displayExposureWeightmap);
        QObject::connect(b, &TavExposureGroupBox::globalWeightChanged, mw, &TavMainWindow::globalWeightChanged);
        QObject::connect(b, &TavExposureGroupBox::synExposureValueChanged, mw, &TavMainWindow::synExposureValueChanged);
    }
}
// Refers to the static member itself, as the three below do, so an assignment through it holds for
// the whole program until it is set back.
std::function<bool(const QUrl &)> &OpenUrlHook() { return TavMainWindow::s_OpenUrl; }
std::function<QStringList(QWidget *, const QString &, const QString &, const QString &)> &OpenFileNamesHook()
{
    return TavMainWindow::s_OpenFileNames;
}
std::function<QString(QWidget *, const QString &, const QString &, const QString &)> &SaveFileNameHook()
{
    return TavMainWindow::s_SaveFileName;
}
std::function<int(QDialog *)> &RunToolWindowHook() { return TavMainWindow::s_RunToolWindow; }

} // namespace TavMainWindowAccess
