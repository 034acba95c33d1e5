#include "cselectivepainter.h"

#include "csepa_imagecontainer.h"
#include "csepa_maskcontainer.h"
#include "csepa_paintparamset.h"
#include "csepa_projectstorage.h"

const QString CSelectivePainter::STR_DIR_NAME = QStringLiteral("SelectivePainter");
const QString CSelectivePainter::ID_FILE_VERSION_MAJOR = QStringLiteral("VersionMajor");
const QString CSelectivePainter::ID_FILE_VERSION_MINOR = QStringLiteral("VersionMinor");

CSelectivePainter::CSelectivePainter(QWidget* parent)
    : QDialog(parent), IProject()
{
    // Both containers are children of the window and go with it.
    m_pMaskContainer = new CSePa_MaskContainer(this);
    m_pImageContainer = new CSePa_ImageContainer(this);
    m_pPaintParams = std::make_unique<CSePa_PaintParamSet>();
    m_pStorage = std::make_unique<CSePa_ProjectStorage>(*m_pMaskContainer, *m_pImageContainer, *m_pPaintParams);
}

CSelectivePainter::~CSelectivePainter() = default;

QString CSelectivePainter::SettingsFilepath(const QString& folder)
{
    return folder + QStringLiteral("/SelectivePainter.ini");
}

void CSelectivePainter::SaveProject(QSettings&, const QString& dataFolder) const
{
    m_pStorage->Save(dataFolder);
}

void CSelectivePainter::LoadProject(QSettings&, const QString& dataFolder)
{
    m_pStorage->Load(dataFolder);
}
