#include "crawmoduleprofile.h"

#include "appdata.h"
#include "helper/helper_markers.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <cstdio>

const char* const CRawModuleProfile::pcPROFILE_DIR_NAME = "Camera Profiles";

CRawModuleProfile::CRawModuleProfile()
{
    Clr();
}

void CRawModuleProfile::Clr()
{
    m_strFileName = QString::fromLatin1(Helper::pcEMPTY);
    m_Data.Clr();
}

bool CRawModuleProfile::IsSet() const
{
    return m_strFileName != QLatin1String(Helper::pcEMPTY);
}

QString CRawModuleProfile::GetDirName()
{
    return Platform::FamilyFolder() + QString::fromLatin1(pcPROFILE_DIR_NAME) + "/";
}

bool CRawModuleProfile::Store() const
{
    if (m_strFileName.isEmpty() || !IsSet())
        return false;
    const QString dir = GetDirName();
    if (!QDir().mkpath(dir))
        return false;
    const QString target = dir + m_strFileName;
    // The temporary name does not end in the profile extension, so a
    // listing never takes it for a profile.
    const QString temporary = dir + "." + m_strFileName + ".tmp";
    QFile::remove(temporary);
    // Keys of values that are not written this time stay as they were.
    if (QFile::exists(target) && !QFile::copy(target, temporary))
        return false;
    {
        QSettings settings(temporary, QSettings::IniFormat);
        m_Data.Store(settings);
        settings.sync();
        if (settings.status() != QSettings::NoError) {
            QFile::remove(temporary);
            return false;
        }
    }
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) != 0) {
        QFile::remove(temporary);
        return false;
    }
    return true;
}
