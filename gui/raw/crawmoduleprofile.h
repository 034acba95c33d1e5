#ifndef CRAWMODULEPROFILE_H
#define CRAWMODULEPROFILE_H

// One camera profile: the file it lives in (inside the profile folder) and
// the adjustment values with their identity.

#include "srawmoduledata.h"

#include <QString>

class CRawModuleProfile {
public:
    static const char *const pcPROFILE_DIR_NAME;

    CRawModuleProfile();

    void Clr();
    bool IsSet() const;
    // The profile folder, ending in a slash.
    static QString GetDirName();
    // Writes the profile over its file, by way of a temporary copy that
    // replaces the file only once it is complete; false when the profile
    // is unset or the file could not be written.
    bool Store() const;
    QString GetFilePath() const { return GetDirName() + m_strFileName; }

    QString m_strFileName;
    SRawModuleData m_Data;
};

#endif
