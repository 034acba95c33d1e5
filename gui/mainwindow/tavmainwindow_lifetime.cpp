// Lifetime of the main window: closing (with the unsaved-work question),
// SIGTERM/SIGINT, the application-wide event filter, the engine's seams and
// the cross-thread pixmap hand-over.
#include "tavmainwindow.h"
#include "document/tavdocument.h"
#include "mp_log.h"

#include "MP_calc.h"
#include "gui_combobox.h"
#include "statistic/tavstatistic.h"
#include "views/tavimagepreview.h"
#include "services/tavinfodockwidget.h"
#include "services/tavmessagebox.h"
#include "options/coptionssnapshot.h"
#include "options/options.h"
#include "services/tavpixmapcreator.h"
#include "postprocessing/dock/tavpostprocessingdockwidget.h"
#include "presets/tavpresetsdockwidget.h"
#include "project/chistorystore.h"
#include "selectivepainter/cusertexturestore.h"
#include "services/tavprogressthread.h"
#include "services/tavprogresswindow.h"
#include "tavstyle.h"
#include "removetree.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QSocketNotifier>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

// ---------------------------------------------------------------- closing

void TavMainWindow::exit() { close(); }

void TavMainWindow::pushToFront()
{
    activateWindow();
    raise();
}

bool TavMainWindow::AsksToSaveOnQuit() const
{
    // A filter plug-in run hands its result back and ends without asking;
    // the plug-in export switches the ask mode off before it quits; an
    // example project is never saved over; and with "Sicherheitsabfragen
    // immer anzeigen" off the user has chosen to leave without questions.
    return m_pDocument->HasUnsavedChanges() && !IsFilterPluginMode() && MP_UI_GetAskForSaveProjectMode() != 0 &&
           !m_pDocument->IsExampleProject() && AlwaysAskSafetyQuestions();
}

bool TavMainWindow::AskToSaveChanges()
{
    // Asked before quitting, with "Abbrechen" as before opening another
    // document. Only "Nein" leaves without saving: Escape and the box's close
    // button keep the program open, as "Abbrechen" does.
    TavMessageBox box(this, QMessageBox::Question, tr("Projekt speichern"), tr("Warnung"), tr("Ja"), tr("Nein"));
    box.setInformativeText(tr("Projekt nicht gespeichert. Speichern?"));
    QPushButton *cancel = box.addButton(tr("Abbrechen"), QMessageBox::ActionRole);
    box.setStyleSheet("QPushButton{min-width:85px; min-height: 20px}");
    box.SetYesIsStandardButton();
    box.setEscapeButton(cancel);
    box.exec();
    if (!box.YesClicked())
        return box.AnsweredButton() != nullptr && box.AnsweredButton() == box.NoButton();
    saveProject();
    if (!m_pDocument->HasUnsavedChanges())
        return true;
    // A cancelled save dialog keeps the window open: nothing is lost. After
    // a save that failed the user may still leave without saving.
    if (!m_pDocument->LastProjectSaveFailed())
        return false;
    TavMessageBox again(this, QMessageBox::Warning, tr("Projekt speichern"),
                        tr("Das Projekt konnte nicht gespeichert werden. Ohne Speichern beenden?"),
                        tr("Ohne Speichern beenden"), tr("Abbrechen"));
    again.exec();
    return again.YesClicked();
}

void TavMainWindow::closeEvent(QCloseEvent *event)
{
    if (MP_UI_GetAnimMode() == 1 || MP_UI_GetIsCalculatingMode() == 1) {
        event->ignore();
        return;
    }
    if (AsksToSaveOnQuit() && !AskToSaveChanges()) {
        event->ignore();
        return;
    }
    m_uiCloseTime = static_cast<unsigned int>(QDateTime::currentDateTimeUtc().toSecsSinceEpoch());
    const unsigned int difference = m_uiStartTime < m_uiCloseTime ? m_uiCloseTime - m_uiStartTime : 0;
    qCDebug(lcTrace, "Starting Time: %u", m_uiStartTime);
    qCDebug(lcTrace, "Closing  Time: %u", m_uiCloseTime);
    qCDebug(lcTiming, "Difference   : %u sec", difference);
    if (postProcessingAct && postProcessingAct->isChecked() && m_pPresetsDockWidget)
        m_pPresetsDockWidget->StopAllPreviews();
    if (m_pPostProcessingDockWidget)
        m_pPostProcessingDockWidget->CollapsiblesToSettings();
    if (showFullscreenAct && showFullscreenAct->isChecked())
        showFullscreenAct->trigger();
    persistentWindowState(true);
    m_pDocument->clearUndo();
    TavProgressThread::ForcedQuit();
    // The newest history entry is written on the history's worker; the
    // program may end right after this close.
    History().WaitForPendingWork();
    event->accept();
    QMainWindow::closeEvent(event);
}

void TavMainWindow::showEvent(QShowEvent *event) { QMainWindow::showEvent(event); }

// ---------------------------------------------------------------- SIGTERM / SIGINT

namespace {
int s_SignalFds[2] = {-1, -1};

void OnTerminationSignal(int)
{
    const char c = 1;
    ssize_t written = ::write(s_SignalFds[0], &c, 1);
    (void)written;
}
} // namespace

bool TavMainWindow::InstallTerminationHandlers()
{
    if (s_SignalFds[0] >= 0)
        return true;
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, s_SignalFds) != 0)
        return false;
    auto *notifier = new QSocketNotifier(s_SignalFds[1], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char c = 0;
        ssize_t got = ::read(s_SignalFds[1], &c, 1);
        (void)got;
        // The normal close path: the unsaved-work question and the refusal
        // while the library calculates apply as on a window close. The
        // program's main window is a top-level widget; without one the
        // program just ends.
        QList<TavMainWindow *> windows;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *window = qobject_cast<TavMainWindow *>(widget))
                windows.append(window);
        if (windows.isEmpty())
            QCoreApplication::quit();
        for (TavMainWindow *window : windows)
            window->close();
    });
    struct sigaction action = {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return sigaction(SIGTERM, &action, nullptr) == 0 && sigaction(SIGINT, &action, nullptr) == 0;
}

// ---------------------------------------------------------------- event filter

bool TavMainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel && qobject_cast<QComboBox *>(watched) &&
        !qobject_cast<GUI::CComboBox *>(watched)) {
        qCDebug(lcTrace, "TavMainWindow::eventFilter() -> Wheel event of a 'QComboBox' caught.");
        return true;
    }
    if (event->type() == QEvent::KeyPress && showFullscreenAct && showFullscreenAct->isChecked() &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        SetFullscreenTo(false);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}


// ---------------------------------------------------------------- documents

void TavMainWindow::LoadAllTexturesIfNeeded()
{
    if (m_bTexturesLoaded)
        return;
    // From the textures folder given to the library at start-up; a missing
    // or damaged file leaves its slot empty and is logged by the loader.
    MP_UI_LoadTextures(nullptr, 1);
    // The user textures of the selective painting come from the user's
    // own data folder.
    CUserTextureStore::SelectivePainterUpdateTextures();
    m_bTexturesLoaded = true;
}

void TavMainWindow::FreeAllTextures()
{
    MP_UI_FreeTexturesData();
    m_bTexturesLoaded = false;
    qCDebug(lcTrace, "FreeAllTextures - Texture Memory: %g MB", MP_UI_GetTextureMemory() / (1024.0 * 1024.0));
}

// ---------------------------------------------------------------- kit host

QString TavMainWindow::ExpandStyleCodes(const QString &text)
{
    return m_pStyle->ReplaceStyleSheetCodes(text, 0x7fffffff);
}

void TavMainWindow::SetPreviewRadiusText(const QString &text)
{
    if (m_pImagePreview)
        m_pImagePreview->SetRadiusText(text);
}

bool TavMainWindow::AlwaysAskSafetyQuestions() const
{
    const SOptionsSnapshot options = COptionsSnapshot::Current();
    return !options.bOptionsWindow || options.bAutoSafeBox;
}

bool TavMainWindow::AskYesNo(QWidget *parent, const QString &title, const QString &text, const QString &yesText,
                             const QString &noText)
{
    TavMessageBox box(parent, QMessageBox::Question, title, text, yesText, noText);
    box.exec();
    return box.YesClicked();
}

// ---------------------------------------------------------------- engine seams

QPixmap TavMainWindow::CreatePixmap(const QImage &image)
{
    QImage copy = image;
    TavPixmapCreator creator(&copy);
    return creator.m_Pixmap;
}

void TavMainWindow::HandleStatisticValue(const QString &key, int amount)
{
    if (m_pTavStatistic)
        m_pTavStatistic->HandleValue(key, amount);
}

void TavMainWindow::OnMergeRun()
{
    // A merge of the series (a crop, a turn, an exposure's setting) changes
    // the document as a processed stack does: counted as well as marked, or
    // loading an undo point after a change shown only in the series view
    // would drop it without a question.
    m_pDocument->MarkChanged();
}

void TavMainWindow::OnResultChanged()
{
    // A new result is not by itself a change of the document: showing the
    // limits or switching the preview size processes the picture again too.
    // The edits mark the document changed where they are processed.
    updateWindowTitle();
}

void TavMainWindow::CriticalMessage(const QString &title, const QString &text)
{
    TavMessageBox box(this, QMessageBox::Critical, title, text, QString(), tr("OK"));
    box.exec();
}

void TavMainWindow::OpenCategory(unsigned int category, bool lock) { TavProgressThread::OpenCategory(category, lock); }

void TavMainWindow::SetTitle(const QString &title) { TavProgressThread::SetTitle(title); }

void TavMainWindow::AddMessage(int category, const QString &text, int type)
{
    m_pDocument->NoteProgressMessage(type);
    if (category >= 0)
        TavProgressThread::AddMessage(unsigned(category), text, unsigned(type));
}

void TavMainWindow::AddMessage(int category, const QString &text, int type, float progress)
{
    m_pDocument->NoteProgressMessage(type);
    if (category >= 0)
        TavProgressThread::AddMessage(unsigned(category), text, unsigned(type), progress);
}

void TavMainWindow::AddProgress(int category, float progress)
{
    if (category >= 0)
        TavProgressThread::AddMessage(unsigned(category), progress);
}

namespace {

// Lets user input reach one window only: the progress window's stop button
// is pressed while the rest of the program waits for the load.
class COnlyWindowInput : public QObject {
public:
    explicit COnlyWindowInput(QWidget *window) : m_pWindow(window) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::ContextMenu: {
            QWidget *w = qobject_cast<QWidget *>(watched);
            return !(w != nullptr && (w == m_pWindow || m_pWindow->isAncestorOf(w)));
        }
        default: return false;
        }
    }

private:
    QWidget *m_pWindow;
};

} // namespace

void TavMainWindow::OfferCancel()
{
    if (!Helper::OnApplicationThread())
        return;
    TavProgressThread *progress = TavProgressThread::Instance();
    TavProgressWindow *window = progress != nullptr ? progress->Window() : nullptr;
    if (window == nullptr)
        return;
    m_bLoadStopClicked = false;
    QPushButton *stop = window->EnableCancelButton(false);
    connect(stop, &QPushButton::clicked, this, &TavMainWindow::loadStopClicked, Qt::UniqueConnection);
    window->show();
}

bool TavMainWindow::CancelRequested()
{
    if (!Helper::OnApplicationThread())
        return false;
    TavProgressThread *progress = TavProgressThread::Instance();
    TavProgressWindow *window = progress != nullptr ? progress->Window() : nullptr;
    if (window != nullptr) {
        COnlyWindowInput filter(window);
        qApp->installEventFilter(&filter);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        qApp->removeEventFilter(&filter);
    }
    const bool stop = m_bLoadStopClicked;
    m_bLoadStopClicked = false;
    return stop;
}

void TavMainWindow::SyncEngineOptions()
{
    // COptions holds the switches the options window shows; the engine reads
    // a copy taken here on the GUI thread.
    Helper::EngineOptions().bPreview = COptions::getInstance()->m_bPreviewMode;
    Helper::EngineOptions().bRealTime = COptions::getInstance()->m_bRealTimeMode;
}

// ---------------------------------------------------------------- pixmaps

void TavMainWindow::CreatePixmapThreadSafe(TavPixmapCreator *creator)
{
    if (!creator)
        return;
    if (QThread::currentThread() == qApp->thread()) {
        creator->m_Pixmap = creator->m_pImage ? QPixmap::fromImage(*creator->m_pImage) : QPixmap();
        return;
    }
    // One request at a time: a second worker waits here until the first
    // one's conversion has been seen.
    QMutexLocker request(&m_PixmapRequestMutex);
    QMutexLocker lock(&m_PixmapMutex);
    m_pPixmapCreator = creator;
    m_bPixmapCreated = false;
    emit CreatePixmapThreadSafeSignal();
    while (!m_bPixmapCreated)
        m_PixmapWaitCondition.wait(&m_PixmapMutex, 5);
    m_pPixmapCreator = nullptr;
}

void TavMainWindow::CreatePixmapThreadSafeSlot()
{
    TavPixmapCreator *creator = nullptr;
    {
        QMutexLocker lock(&m_PixmapMutex);
        creator = m_pPixmapCreator;
    }
    if (creator) {
        QPixmap pixmap = creator->m_pImage ? QPixmap::fromImage(*creator->m_pImage) : QPixmap();
        creator->m_Pixmap = pixmap;
    }
    QMutexLocker lock(&m_PixmapMutex);
    m_bPixmapCreated = true;
    m_PixmapWaitCondition.wakeAll();
}
