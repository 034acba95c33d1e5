/*
 * Owns the record of the two pictures and runs the dialog around it, while the canvas and the
 * controls read that record and each other's state through the window's accessors. Show() checks
 * the record, copies it, resets the children, blocks in the dialog and then has the canvas release
 * its bitmaps. Changes in the top controls arrive at OnUpdate() as a set of flag bits, which
 * Update() hands to the canvas and back to the controls.
 */
#include "csrcomparewindow.h"
#include "mp_log.h"

#include "cshortcuthelper.h"
#include "csure_image.h"
#include "csure_infoaera.h"
#include "csure_pagecontrols.h"
#include "csure_topcontrols.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include <cstdio>
#include <cstring>

CSRCompareWindow::CSRCompareWindow(QWidget *parent) : GUI::CDialog(parent)
{
    std::memset(&m_Data, 0, sizeof m_Data);
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a screen a size of 1280 x 1024 is assumed, which at 0.85 gives a window of 1088 x
    // 870.
    const QRect geometry = screen ? screen->geometry() : QRect(0, 0, 1280, 1024);
    m_WindowSize = QSize(int(float(geometry.width()) * fWINDOW_SCALE), int(float(geometry.height()) * fWINDOW_SCALE));
    setWindowFlags(Qt::WindowFlags(0x0A001103));
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(m_WindowSize);
    setWindowOpacity(1.0);

    auto *layout = new QVBoxLayout(this);
    m_pTopControls = new CSuRe_TopControls(this);
    connect(m_pTopControls, &CSuRe_TopControls::SigUpdate, this, &CSRCompareWindow::OnUpdate);
    layout->addWidget(m_pTopControls, 0);
    m_pInfoArea = new CSuRe_InfoAera(this);
    connect(m_pTopControls, &CSuRe_TopControls::SigDisplayModeChanged, m_pInfoArea, &CSuRe_InfoAera::OnSetInfo);
    layout->addWidget(m_pInfoArea, 0);
    m_pImage = new CSuRe_Image(this);
    layout->addWidget(m_pImage, 0);
    m_pPageControls = new CSuRe_PageControls(this);
    layout->addWidget(m_pPageControls, 0);
    Reset();
}

bool CSRCompareWindow::IsShowable(const MP_SRCOMPARE_DATA &data)
{
    return data.pictureA && data.pictureB && data.widthA > 0 && data.heightA > 0 && data.widthB > 0 && data.heightB > 0;
}

GUI::CDialog::EResult CSRCompareWindow::Show(const MP_SRCOMPARE_DATA &data)
{
    // Without two pictures there is nothing to compare, and a canvas of no
    // pixels cannot be built: the window stays closed.
    if (!IsShowable(data)) {
        qCDebug(lcTrace, "CSRCompareWindow::Show()-> no pictures to compare");
        return eREJECTED;
    }
    // The record has to be in place before the dialog opens, because showEvent() lays out and
    // renders from it.
    Init(data);
    m_pTopControls->Init();
    m_pImage->Init();
    qCDebug(lcTrace, "CSRCompareWindow::Show()-> Original: %d / %d    Zoomed: %d / %d", data.widthA, data.heightA,
            data.widthB, data.heightB);
    const EResult result = GUI::CDialog::Show();
    // Frees the canvas's bitmaps once the dialog has ended; the next Show() builds them again
    // through showEvent().
    m_pImage->Exit();
    return result;
}

void CSRCompareWindow::Init(const MP_SRCOMPARE_DATA &data)
{
    setWindowTitle(data.title ? QString::fromWCharArray(data.title) : QStringLiteral("Compare view"));
    Reset();
    // A flat copy: the picture pointers still refer to the caller's memory, which must stay valid
    // while the window is open. The canvas writes its bitmap request into this copy, so the
    // caller's record stays unchanged.
    std::memcpy(&m_Data, &data, sizeof m_Data);
}

void CSRCompareWindow::Reset() { std::memset(&m_Data, 0, sizeof m_Data); }

void CSRCompareWindow::Update(quint32 uiUpdateFlags)
{
    m_pImage->Update(uiUpdateFlags);
    m_pTopControls->Update(uiUpdateFlags);
}

void CSRCompareWindow::OnDiscard()
{
    qCDebug(lcTrace, "CSRCompareWindow::OnDiscard()");
    reject();
}

void CSRCompareWindow::OnAccept()
{
    qCDebug(lcTrace, "CSRCompareWindow::OnAccept()");
    accept();
}

void CSRCompareWindow::OnUpdate(quint32 uiUpdateFlags) { Update(uiUpdateFlags); }

void CSRCompareWindow::CreateShortcuts(CShortcutHelper *helper)
{
    if (!helper)
        return;
    helper->SetCategory("SRCompareWindow");
    m_pTopControls->CreateShortcuts(helper);
}

void CSRCompareWindow::showEvent(QShowEvent *event)
{
    adjustSize();
    // 0x3E asks for the checkerboards (0x08), a new layout (0x02) centred as the record says
    // (0x04), the view (0x10) and the radar (0x20).
    Update(0x3E);
    GUI::CDialog::showEvent(event);
}
