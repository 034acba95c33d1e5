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
    emit documentClosed();
    DeleteExposureSeries();
}

void TavDocument::AnnounceOpened() { emit documentOpened(); }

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
    // Asked of the undo store only for a path that can be one of its points:
    // the store takes its folder (and its lock) when first asked.
    const QFileInfo file(m_sProjectPath);
    if (m_sProjectPath.isEmpty() || !file.fileName().startsWith(QLatin1String("undo.")))
        return false;
    const QFileInfo point(UndoProjectPath(0));
    return file.fileName() == point.fileName() &&
           QFileInfo(file.absolutePath()).absolutePath() == QFileInfo(point.absolutePath()).absolutePath();
}
