#ifndef CRAWMODULEPROFILECONTROLS_H
#define CRAWMODULEPROFILECONTROLS_H

// The camera-profile row of the RAW adjustment window: the profiles of the
// profile folder in a combo box, a profile made for the current camera when
// it has none, and buttons to reset to the defaults or the profile, to save
// the profile and to return to the camera's profile.

#include "crawmoduleprofile.h"

#include "gui_globalsectionframe.h"

#include <QVarLengthArray>

class QLabel;
class TavDocument;
namespace GUI {
class CComboBox;
class CPushButton;
}

class CRawModuleProfileControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    static const char *const pcPROFILE_EXTENSION;
    static const char *const pcFILENAME_SALT;

    // document: the open document whose camera names the profiles; null:
    // an unknown camera.
    CRawModuleProfileControls(QWidget *parent, TavDocument *document);

    void Init();
    void UpdateControls();
    const SRawModuleData &GetCurrentProfileData() const { return m_CurrentProfile.m_Data; }
    int FindProfile(QString name) const;
    QString HashFilename(const QString &fileName) const;
    void SaveProfile();
    void SaveProfileQuestion();

    int m_iAutoProfileIdx = -1;
    CRawModuleProfile m_CurrentProfile;
    QVarLengthArray<CRawModuleProfile, 256> m_vProfiles;
    QLabel *m_pLabel = nullptr;
    GUI::CPushButton *m_pResetToDefaultsButton = nullptr;
    GUI::CPushButton *m_pResetToProfileButton = nullptr;
    GUI::CPushButton *m_pSaveProfileButton = nullptr;
    GUI::CPushButton *m_pAutoProfileButton = nullptr;
    GUI::CComboBox *m_pProfileComboBox = nullptr;

signals:
    void SigProfileDataSet(bool bOpenModifiedGroups, bool bUpdateImages);

public slots:
    void OnSetAutoProfile();

private slots:
    void OnProfileSelected(int iCBIdx);
    void OnResetToProfile();
    void OnSaveProfile();

private:
    TavDocument *m_pDocument = nullptr;

    const SRawModuleData &Defaults() const;
    // Writes the profile; a failed write is told to the user.
    bool StoreProfile(const CRawModuleProfile &profile);
};

#endif
