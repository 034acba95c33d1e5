#include "tavdocument.h"

#include "mainwindow/tavmainwindow.h"

#include "exposureseries/exposureseries.h"
#include "postprocessing/postprocessing.h"

TavDocument::TavDocument(TavMainWindow &window)
    : m_Window(window), m_Host(window), m_Timeline(window), m_Actions(window)
{
}

TavDocument::~TavDocument() = default;

Helper::IProgressSink &TavDocument::Progress() const { return m_Window; }

Helper::IMainWindowServices &TavDocument::Services() const { return m_Window; }

IKitHost &TavDocument::Kit() const { return m_Window; }

void TavDocument::NewExposureSeries()
{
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
