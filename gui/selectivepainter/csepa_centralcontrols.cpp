/*
 * Stacks three pages and switches between them: the canvas, the texture selector and the colour
 * wheel. Opening a page loads its request first, then shows it through ShowArea, then emits
 * SigStopPainting and SigUpdate. The close signals of both pages and the Escape shortcut meet in
 * OnCloseCentralControls, which goes back to the canvas. Init, Exit, Update and CreateShortcuts
 * reach only the canvas widget.
 */
#include "csepa_centralcontrols.h"
#include "mp_log.h"

#include "cselectivepainter.h"
#include "csepa_colorwheel.h"
#include "csepa_image.h"
#include "csepa_selector.h"

#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cstdio>

CSePa_CentralControls::CSePa_CentralControls(CSelectivePainter *window)
    : GUI::CLocalSectionFrame(window), m_pWindow(window)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto *layout = new QVBoxLayout(this);
    m_pStack = new QStackedWidget(this);
    layout->addWidget(m_pStack);
    // The order of these three calls fixes the stack indices 0, 1 and 2, and ShowArea and
    // IsImageActive use EArea values as those indices. A page added in another place would make
    // them address the wrong widget.
    CreateImageArea();
    CreateSelectorArea();
    CreateColorWheelAera();
    m_pEscape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_pEscape->setContext(Qt::WindowShortcut);
    // Starts disabled because the canvas is page 0 and is current first; ShowArea switches it on
    // and off from then on.
    m_pEscape->setEnabled(false);
    connect(m_pEscape, &QShortcut::activated, this, &CSePa_CentralControls::OnCloseCentralControls);
}

void CSePa_CentralControls::CreateImageArea()
{
    m_pImageArea = new QWidget(m_pStack);
    m_pImageArea->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto *layout = new QVBoxLayout(m_pImageArea);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pImage = new CSePa_Image(m_pWindow);
    layout->addWidget(m_pImage);
    m_pStack->addWidget(m_pImageArea);
}

void CSePa_CentralControls::CreateSelectorArea()
{
    m_pSelector = new CSePa_Selector(m_pStack, m_pWindow->MainWindow());
    m_pStack->addWidget(m_pSelector);
    connect(m_pSelector, &CSePa_Selector::SigClose, this, &CSePa_CentralControls::OnCloseCentralControls);
}

void CSePa_CentralControls::CreateColorWheelAera()
{
    m_pColorWheel = new CSePa_ColorWheel(m_pStack);
    m_pStack->addWidget(m_pColorWheel);
    connect(m_pColorWheel, &CSePa_ColorWheel::SigClose, this, &CSePa_CentralControls::OnCloseCentralControls);
}

void CSePa_CentralControls::Init()
{
    ShowArea(AreaImage);
    m_pImage->Init();
}

void CSePa_CentralControls::Exit() { m_pImage->Exit(); }

void CSePa_CentralControls::Update(quint32 flags) { m_pImage->Update(flags); }

void CSePa_CentralControls::CreateShortcuts(CShortcutHelper *helper)
{
    if (helper)
        m_pImage->CreateShortcuts(helper);
}

bool CSePa_CentralControls::IsImageActive() const { return m_pStack->currentIndex() == AreaImage; }

int CSePa_CentralControls::CurrentArea() const { return m_pStack->currentIndex(); }

void CSePa_CentralControls::ShowArea(EArea area)
{
    // A window-wide shortcut would take Escape even while the canvas is shown, so it is live only
    // on the two pages that can be closed.
    m_pEscape->setEnabled(area == AreaSelector || area == AreaColorWheel);
    m_pStack->setCurrentIndex(int(area));
}

void CSePa_CentralControls::OnOpenSelector(int iSelectedTextureIdx)
{
    m_pSelector->Init(iSelectedTextureIdx);
    ShowArea(AreaSelector);
    emit SigStopPainting();
    emit SigUpdate(0);
}

void CSePa_CentralControls::OnResetSelector()
{
    qCDebug(lcTrace, "CSePa_CentralControls::OnResetSelector()");
    m_pSelector->Reset();
}

void CSePa_CentralControls::OnOpenColorWheel(int iColorId, QColor colCurrent)
{
    // Init must precede ShowArea: showing the page makes the chart place its marker from the
    // colour stored here.
    m_pColorWheel->Init(iColorId, colCurrent);
    ShowArea(AreaColorWheel);
    emit SigStopPainting();
    emit SigUpdate(0);
}

void CSePa_CentralControls::OnCloseCentralControls()
{
    ShowArea(AreaImage);
    emit SigUpdate(0);
}
