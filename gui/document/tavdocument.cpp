#include "tavdocument.h"

#include <QFileInfo>

#include "tools/scropdata.h"

#include "exposureseries/exposureseries.h"
#include "postprocessing/postprocessing.h"

TavDocument::TavDocument(IDocumentHost &host, IDocumentActions &actions, Helper::IProgressSink &progress,
                         Helper::IMainWindowServices &services, IKitHost &kit)
    : m_pCropRecord(std::make_shared<SCropData>()), m_Host(host), m_Actions(actions), m_Progress(progress),
      m_Services(services), m_Kit(kit)
{
}

TavDocument::~TavDocument() = default;

void TavDocument::NewExposureSeries()
{
    if (m_pExposureSeries == nullptr)
        emit contentReplacing();
    delete m_pExposureSeries;
    m_pExposureSeries = new CExposureSeries();
}

void TavDocument::DeleteExposureSeries()
{
    delete m_pExposureSeries;
    m_pExposureSeries = nullptr;
}

void TavDocument::CloseContent()
{
    if (m_iOpening > 0)
        m_bReplacedWhileOpening = true;
    emit documentClosed();
    DeleteExposureSeries();
}

void TavDocument::AnnounceOpened(EContent kind)
{
    if (m_iOpening > 0) {
        if (m_bAnnouncedWhileOpening)
            return;
        m_bAnnouncedWhileOpening = true;
        kind = m_eOpening;
    }
    emit documentOpened(kind);
}

TavDocument::EOpened TavDocument::Open(const SOpen &open)
{
    if (open.ask && !AskBeforeReplacing())
        return EOpened::eCancelled;
    // An open inside another (a window's road handing on to a picture road)
    // is the outer one's: it announces once, with its own kind.
    const bool outer = m_iOpening == 0;
    if (outer) {
        m_eOpening = open.kind;
        m_bReplacedWhileOpening = false;
        m_bAnnouncedWhileOpening = false;
    }
    ++m_iOpening;
    EOpened result = EOpened::eOpened;
    if (open.choose && !open.choose())
        result = EOpened::eCancelled;
    else if (open.readAside && !open.readAside())
        result = EOpened::eRefused;
    else if (open.swap && !open.swap())
        result = EOpened::eRefused;
    --m_iOpening;
    if (!outer)
        return result;
    // A window of the road (the batch window's run) may have closed the
    // document although nothing new came.
    const bool replaced = result == EOpened::eOpened || m_bReplacedWhileOpening;
    if (replaced && !m_bAnnouncedWhileOpening)
        emit documentOpened(m_eOpening);
    m_bReplacedWhileOpening = false;
    m_bAnnouncedWhileOpening = false;
    return result;
}

CPostProcessing *TavDocument::DefaultPostProcessing()
{
    if (m_pDefaultPostProcessing == nullptr)
        m_pDefaultPostProcessing = new CPostProcessing();
    return m_pDefaultPostProcessing;
}

void TavDocument::DeleteDefaultPostProcessing()
{
    delete m_pDefaultPostProcessing;
    m_pDefaultPostProcessing = nullptr;
}

bool TavDocument::ProjectPathIsUndoPoint() const
{
    if (m_bIsActualProjectUndo)
        return true;
    // Judged against this document's own store only: another document's
    // points are plain projects to it.
    return m_UndoStore.HoldsPointProject(m_sProjectPath);
}
