/*
 * Builds and runs the raw adjustment dialog around one settings record, m_Data. Show() initialises
 * the child widgets, waits for the dialog's result and hands the value block to the document only
 * on acceptance. In between, the children's update signals end in Update(), which passes m_Data on
 * to the image and the exposure strip, while a newly set profile replaces m_Data first.
 * DisableControls() and EnableControls() bracket a busy phase, in which an application-wide event
 * filter holds back input except mouse events for one abort receiver.
 */
#include "crawmodule.h"

#include "crawmodulecontrols.h"
#include "crawmoduleexposureseries.h"
#include "crawmodulegroupdata.h"
#include "crawmoduleimage.h"
#include "crawmodulelowercontrols.h"
#include "crawmoduleoptions.h"
#include "crawmoduleprofilecontrols.h"
#include "crawmoduleselector.h"
#include "crawmoduletopcontrols.h"
#include "crawmodulevaluecontainer.h"
#include "cshortcuthelper.h"
#include "document/tavdocument.h"

#include "gui_kit.h"
#include "exposureseries/exposureseries.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

CRawModule *g_pRawModule = nullptr;
// When set, it runs in place of GUI::CDialog::Show(), and its result alone decides whether the
// settings reach the document.
std::function<GUI::CDialog::EResult(CRawModule *)> CRawModule::s_RunDialog;

CRawModule::CRawModule(QWidget *parent, TavDocument *document) : GUI::CDialog(parent), m_pDocument(document)
{
    g_pRawModule = this;
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect geometry = screen ? screen->geometry() : QRect(0, 0, 1600, 1000);
    // Nine tenths of the primary screen; without a screen the 1600 x 1000 fallback gives a window
    // of 1440 x 900.
    m_iWidth = int(float(geometry.width()) * 0.9f);
    m_iHeight = int(float(geometry.height()) * 0.9f);

    setWindowTitle(tr("Raw Adjust Window"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(m_iWidth, m_iHeight);
    setWindowOpacity(1.0);

    auto *outer = new QVBoxLayout(this);
    auto *columns = new QHBoxLayout;
    outer->addLayout(columns);
    auto *left = new QVBoxLayout;
    auto *middle = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    columns->addLayout(left);
    // The stretch of 1 gives spare width to the middle column, so the image grows with the screen
    // rather than the side panels.
    columns->addLayout(middle, 1);
    columns->addLayout(right);

    m_pExposureSeries = new CRawModuleExposureSeries(this, m_pDocument);
    left->addWidget(m_pExposureSeries);
    connect(m_pExposureSeries, &CRawModuleExposureSeries::SigUpdate, this, &CRawModule::OnUpdate);

    m_pProfileControls = new CRawModuleProfileControls(this, m_pDocument);
    middle->addWidget(m_pProfileControls);
    connect(m_pProfileControls, &CRawModuleProfileControls::SigProfileDataSet, this, &CRawModule::OnProfileDataSet);
    m_pImage = new CRawModuleImage(this, m_pDocument);
    middle->addWidget(m_pImage, 1);
    connect(m_pImage, &CRawModuleImage::SigUpdate, this, &CRawModule::OnUpdate);

    // The tables and groups exist before the panel, which builds its
    // default record and its groups from them.
    m_pValueContainer = new CRawModuleValueContainer(this);

    m_pOptions = new CRawModuleOptions(this);
    right->addWidget(m_pOptions);
    connect(m_pOptions, &CRawModuleOptions::SigResetZoom, m_pImage, &CRawModuleImage::OnResetZoom);
    connect(m_pOptions, &CRawModuleOptions::SigUpdate, this, &CRawModule::OnUpdate);
    m_pTopControls = new CRawModuleTopControls(this);
    right->addWidget(m_pTopControls);
    connect(m_pTopControls, &CRawModuleTopControls::SigUpdate, this, &CRawModule::OnUpdate);
    m_pGroupData = new CRawModuleGroupData(this);
    m_pSelector = new CRawModuleSelector(this);
    right->addWidget(m_pSelector);
    m_pControls = new CRawModuleControls(this, m_pDocument);
    right->addWidget(m_pControls, 1);
    connect(m_pControls, &CRawModuleControls::SigUpdate, this, &CRawModule::OnUpdate);
    // Picking is wired both ways: the panel's pick signals go to the image, and the image's pick
    // and set signals come back to the panel. Both widgets must exist by this point.
    connect(m_pControls, &CRawModuleControls::SigPickColor, m_pImage, &CRawModuleImage::OnPickColor);
    connect(m_pControls, &CRawModuleControls::SigPickRotate, m_pImage, &CRawModuleImage::OnPickRotate);
    connect(m_pImage, &CRawModuleImage::SigPickColor, m_pControls, &CRawModuleControls::OnPickColor);
    connect(m_pImage, &CRawModuleImage::SigSetColor, m_pControls, &CRawModuleControls::OnSetColor);
    connect(m_pImage, &CRawModuleImage::SigPickRotate, m_pControls, &CRawModuleControls::OnPickRotate);
    connect(m_pImage, &CRawModuleImage::SigSetRotate, m_pControls, &CRawModuleControls::OnSetRotate);
    connect(m_pSelector, &CRawModuleSelector::SigGroupSelected, m_pControls, &CRawModuleControls::OnGroupSelected);
    m_pLowerControls = new CRawModuleLowerControls(this);
    right->addWidget(m_pLowerControls);
}

CRawModule::~CRawModule()
{
    // The labels first: a running calculation writes into their buffers.
    delete m_pImage;
    // GetPreviewMode() and IsGridDrawn() test this pointer, so a call during the rest of the
    // teardown gets 0 or false instead of reaching a deleted widget.
    m_pImage = nullptr;
    delete m_pExposureSeries;
    m_pExposureSeries = nullptr;
    // The override cursor belongs to the application, not to this window, and would stay after it
    // if a busy phase were not ended here.
    if (m_bBusy)
        EnableControls();
}

void CRawModule::CreateShortcuts(CShortcutHelper *shortcuts)
{
    if (shortcuts == nullptr)
        return;
    shortcuts->SetCategory("RawModule");
    m_pImage->CreateShortcuts(shortcuts);
}

// Without a document, a series or at least one exposure nothing opens, and neither the Init() nor
// the Exit() calls run. Otherwise both Exit() calls follow whatever the dialog's result was.
void CRawModule::Show()
{
    const CExposureSeries *series = m_pDocument ? m_pDocument->ExposureSeries() : nullptr;
    if (series == nullptr || series->GetExposures().isEmpty())
        return;
    m_pOptions->Init();
    m_pControls->Init();
    m_pSelector->Init();
    m_pImage->Init();
    m_pExposureSeries->Init();
    m_pTopControls->Init();
    m_pProfileControls->Init();
    const GUI::CDialog::EResult result = s_RunDialog ? s_RunDialog(this) : GUI::CDialog::Show();
    if (result == GUI::CDialog::eACCEPTED && m_pDocument) {
        // Only the value block reaches the image: the profile's name, hash
        // and versions stay with the window.
        const MP_RAWADJUST_DATA block = m_Data.GetBlock();
        m_pDocument->UpdateRAWAdjust(block);
    }
    m_pImage->Exit();
    m_pExposureSeries->Exit();
}

void CRawModule::showEvent(QShowEvent *event)
{
    m_pProfileControls->OnSetAutoProfile();
    setFocus(Qt::OtherFocusReason);
    GUI::CDialog::showEvent(event);
}

void CRawModule::accept()
{
    m_pProfileControls->SaveProfileQuestion();
    GUI::CDialog::accept();
}

void CRawModule::reject()
{
    // A close request in a busy phase is dropped: the window stays open and the profile question
    // is not asked.
    if (m_bBusy)
        return;
    m_pProfileControls->SaveProfileQuestion();
    GUI::CDialog::reject();
}

void CRawModule::OnFinish() { accept(); }
void CRawModule::OnClose() { reject(); }

void CRawModule::UpdateControls()
{
    m_pProfileControls->UpdateControls();
    m_pLowerControls->UpdateControls();
}

int CRawModule::GetPreviewMode() const { return m_pImage ? m_pImage->GetMode() : 0; }
bool CRawModule::IsGridDrawn() const { return m_pImage && m_pImage->IsGridDrawn(); }

// The flags only tell the control panel, the image and the strip whether their own part is due;
// the calls themselves are made each time. With flags of 0 all three still run, but are passed
// false.
void CRawModule::Update(quint32 uiUpdateFlags)
{
    UpdateControls();
    m_pOptions->Update();
    m_pControls->Update((uiUpdateFlags & UpdateControlPanel) != 0);
    m_pImage->Update((uiUpdateFlags & UpdatePreview) != 0, unsigned(m_pExposureSeries->GetSelectedExposureSourceIdx()),
                     m_Data);
    m_pExposureSeries->Update((uiUpdateFlags & UpdateExposureStrip) != 0, m_Data);
    m_pSelector->Update();
}

void CRawModule::OnUpdate(quint32 uiUpdateFlags) { Update(uiUpdateFlags); }

void CRawModule::OnProfileDataSet(bool bOpenModifiedGroups, bool bUpdateImages)
{
    // The record is replaced before Update(), which hands it to the image and the strip. Without
    // bUpdateImages those two are passed false and only the control panel's flag is set.
    m_Data = m_pProfileControls->GetCurrentProfileData();
    m_pControls->SetResetValues();
    m_pControls->SetOpenModifiedGroups(bOpenModifiedGroups);
    Update(bUpdateImages ? (UpdatePreview | UpdateExposureStrip | UpdateControlPanel) : UpdateControlPanel);
}

void CRawModule::OnResetToDefaults()
{
    // Any answer but yes leaves m_Data and the panels as they were.
    if (!GUI::SecurityQuery(this, tr("Einstellungen zurücksetzen"),
                            tr("Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    m_Data.CopySettings(m_pControls->m_DefaultData);
    m_pControls->SetResetValues();
    m_pControls->SetOpenModifiedGroups(true);
    Update(UpdatePreview | UpdateExposureStrip | UpdateControlPanel);
}

// Busy phases do not nest. A second call returns false and keeps the first receiver; its caller
// must not call EnableControls(), which would end the phase that is still running.
bool CRawModule::DisableControls(QObject *receiver)
{
    if (m_bBusy)
        return false;
    m_pAbortReceiver = receiver;
    // Installed on the application object, the filter sees events for other windows' widgets too,
    // not just this dialog's children.
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::ForbiddenCursor);
    // The connection is made by name, so the receiver can be of any QObject class with an
    // OnAbort() slot. A null receiver is allowed and leaves nothing to click.
    if (receiver)
        connect(this, SIGNAL(SigAbort()), receiver, SLOT(OnAbort()));
    m_bBusy = true;
    return true;
}

void CRawModule::EnableControls()
{
    // Restoring the cursor must match exactly one override, so a call outside a busy phase does
    // nothing.
    if (!m_bBusy)
        return;
    // Drops all connections of SigAbort, not just the receiver's; the next busy phase connects its
    // own.
    if (m_pAbortReceiver)
        disconnect(this, &CRawModule::SigAbort, nullptr, nullptr);
    m_pAbortReceiver = nullptr;
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
    m_bBusy = false;
}

bool CRawModule::eventFilter(QObject *object, QEvent *event)
{
    // Returning true swallows the event. Keys, wheel, hover, focus and tooltips are stopped even
    // for the abort receiver.
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::FocusIn:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ToolTip:
    case QEvent::HoverEnter:
    case QEvent::HoverMove: return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        // A top-level window passes the event on to the widget under the
        // pointer, where it is decided.
        if (object->isWindowType())
            return false;
        // Only the abort receiver gets the mouse; with none set, the result is true for each
        // widget.
        return !(m_pAbortReceiver && object == m_pAbortReceiver);
    // Other events, such as painting and timers, go to the base class, so a busy phase does not
    // stop them here.
    default: return GUI::CDialog::eventFilter(object, event);
    }
}
