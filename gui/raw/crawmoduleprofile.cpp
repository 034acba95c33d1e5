#include "crawmoduleprofile.h"
#include "postprocessing/inifile.h"

#include "appdata.h"
#include "helper/helper_markers.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>

const char *const CRawModuleProfile::pcPROFILE_DIR_NAME = "Camera Profiles";

CRawModuleProfile::CRawModuleProfile() { Clr(); }

void CRawModuleProfile::Clr()
{
    m_strFileName = QString::fromLatin1(Helper::pcEMPTY);
    m_Data.Clr();
}

bool CRawModuleProfile::IsSet() const { return m_strFileName != QLatin1String(Helper::pcEMPTY); }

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
    // The record is gathered on a scratch file (a QSettings on the profile
    // itself would write its keys unchecked) and written in one checked
    // step; keys of values not written this time stay as they were.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return false;
    IniFile::Entries entries;
    {
        QSettings settings(scratch.filePath(QStringLiteral("profile.ini")), QSettings::IniFormat);
        m_Data.Store(settings);
        entries = IniFile::AllEntries(settings);
    }
    if (!IniFile::Write(target, entries, true))
        return false;
    return true;
}
