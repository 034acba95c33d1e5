/*
 * Reads the camera profiles from the profile folder, offers them by name and keeps a working copy
 * of the selected one in m_CurrentProfile. Init fills the list and leaves nothing selected; a
 * selection then copies an entry and emits SigProfileDataSet, whose receivers can fetch the values
 * with GetCurrentProfileData. Saving runs the other way: the module's data goes into the working
 * copy, to disk and back into the list. Module and defaults are reached through g_pRawModule,
 * which is tested for null before use.
 */
#include "crawmoduleprofilecontrols.h"
#include "mp_log.h"

#include "crawmodule.h"
#include "crawmodulecontrols.h"
#include "document/tavdocument.h"

#include "exposureseries/exposureseries.h"
#include "gui_combobox.h"
#include "gui_kit.h"
#include "gui_pushbutton.h"
#include "helper/helper_markers.h"
#include "helper/helper_types.h"
#include "ikithost.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QSettings>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <numeric>

// Serves both as the search filter in Init and as the ending of new files, so after a change the
// existing profiles would no longer be found.
const char *const CRawModuleProfileControls::pcPROFILE_EXTENSION = ".prf";
// Part of every file name hash; a different value changes the hash that Init passes to IsValid for
// profiles already on disk.
const char *const CRawModuleProfileControls::pcFILENAME_SALT = "QvRwPrf1";

namespace {

GUI::CPushButton *ProfileButton(QWidget *parent, const char *icon, const QString &tooltip, const char *file = "")
{
    auto *b = new GUI::CPushButton(parent, false);
    b->setFixedSize(30, 30);
    b->setIcon(RawModuleIcon(icon, QString::fromLatin1(file)));
    b->setToolTip(RawModuleTooltip(tooltip));
    return b;
}

// Defaults returns a reference, so its fallback has to outlive the call; the function-local static
// does.
const SRawModuleData &EmptyRecord()
{
    static const SRawModuleData empty;
    return empty;
}

} // namespace

CRawModuleProfileControls::CRawModuleProfileControls(QWidget *parent, TavDocument *document)
    : GUI::CGlobalSectionFrame(parent), m_pDocument(document)
{
    auto *outer = new QVBoxLayout(this);
    GUI::AdjustLayout(outer);
    QMargins m = outer->contentsMargins();
    outer->setContentsMargins(m.left(), qMax(0, m.top() - 7), m.right(), qMax(0, m.bottom() - 7));
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout;
    GUI::AdjustLayout(row);
    outer->addLayout(row);

    row->addItem(new QSpacerItem(10, 30, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    m_pLabel = new QLabel(this);
    row->addWidget(m_pLabel);
    row->addSpacing(GUI::AdjustWidth(15));
    m_pResetToDefaultsButton =
        ProfileButton(this, "RAWunbearbeitet", tr("tooltip Raw Adjust Window Reset To Defaults"));
    row->addWidget(m_pResetToDefaultsButton);
    // The module is looked up at the time of the click, not captured here, so the button does
    // nothing while there is none.
    connect(m_pResetToDefaultsButton, &QPushButton::clicked, this, [] {
        if (g_pRawModule)
            g_pRawModule->OnResetToDefaults();
    });
    m_pResetToProfileButton =
        ProfileButton(this, "RAWreset", tr("tooltip Raw Adjust Window Reset To Profile"), "reset");
    row->addWidget(m_pResetToProfileButton);
    connect(m_pResetToProfileButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnResetToProfile);
    m_pProfileComboBox = new GUI::CComboBox(this);
    m_pProfileComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pProfileComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pProfileComboBox->setMaxVisibleItems(30);
    m_pProfileComboBox->setToolTip(RawModuleTooltip(tr("tooltip Raw Adjust Window List Of Profiles")));
    row->addWidget(m_pProfileComboBox);
    // Also fires when the code changes the index, which is how OnSetAutoProfile gets its profile
    // loaded.
    connect(m_pProfileComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CRawModuleProfileControls::OnProfileSelected);
    m_pSaveProfileButton = ProfileButton(this, "RAWsave", tr("tooltip Raw Adjust Window Save Profile"), "save");
    row->addWidget(m_pSaveProfileButton);
    connect(m_pSaveProfileButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnSaveProfile);
    row->addSpacing(GUI::AdjustWidth(60));
    m_pAutoProfileButton = ProfileButton(this, "AutoProfile", tr("tooltip Raw Adjust Window Set Auto Profile"));
    row->addWidget(m_pAutoProfileButton);
    connect(m_pAutoProfileButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnSetAutoProfile);
    row->addItem(new QSpacerItem(10, 30, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
}

// The reference points into the control panel's own record when there is a panel; copy it if it
// must outlast the panel.
const SRawModuleData &CRawModuleProfileControls::Defaults() const
{
    if (g_pRawModule && g_pRawModule->GetControls())
        return g_pRawModule->GetControls()->m_DefaultData;
    return EmptyRecord();
}

// Takes the bare file name with its extension, without the folder. The result is 32 lowercase hex
// digits (16 bytes of MD5). As the name goes into it, a renamed file no longer yields the hash it
// was created with.
QString CRawModuleProfileControls::HashFilename(const QString &fileName) const
{
    const QByteArray bytes = fileName.toUtf8() + QByteArray(pcFILENAME_SALT);
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

// Compares the name stored in the record, not the file name, and is case-sensitive. Returns the
// first match or -1.
int CRawModuleProfileControls::FindProfile(QString name) const
{
    for (int i = 0; i < m_vProfiles.size(); ++i) {
        if (m_vProfiles[i].m_Data.strName == name)
            return i;
    }
    return -1;
}

bool CRawModuleProfileControls::StoreProfile(const CRawModuleProfile &profile)
{
    // An unset profile counts as success. It has to be caught before Store, which returns false
    // for it and would bring up the failure message for a profile that is meant to stay in memory.
    if (!profile.IsSet() || profile.Store())
        return true;
    const QString title = tr("Profil speichern");
    const QString text = tr("Das Profil konnte nicht gespeichert werden:") + "\n" + profile.GetFilePath();
    qCDebug(lcTrace, "%s", qPrintable("CRawModuleProfileControls -> " + text));
    if (IKitHost *host = IKitHost::Current())
        host->AskYesNo(this, title, text, QString(), tr("Ok"));
    else
        QMessageBox::warning(this, title, text);
    return false;
}

void CRawModuleProfileControls::Init()
{
    m_CurrentProfile.Clr();
    m_iAutoProfileIdx = -1;
    // A copy, so that every file below is restored against the same values.
    const SRawModuleData defaults = Defaults();
    const CExposureSeries *series = m_pDocument ? m_pDocument->ExposureSeries() : nullptr;
    // The name keeps only letters, digits and "-+()_ " (no "/", no "."),
    // since it becomes the profile's file name.
    QString camera = series ? series->GetProfileName(true) : QString();
    if (camera.isEmpty())
        camera = QStringLiteral("Unknown");
    m_vProfiles.clear();

    const QString dir = CRawModuleProfile::GetDirName();
    const QStringList files =
        QDir(dir).entryList({"*" + QString::fromLatin1(pcPROFILE_EXTENSION)}, QDir::Files, QDir::Unsorted);
    for (const QString &file : files) {
        const QSettings settings(dir + file, QSettings::IniFormat);
        CRawModuleProfile profile;
        // Kept without the folder, since GetFilePath and Store put the folder in front.
        profile.m_strFileName = file;
        profile.m_Data.Restore(settings, defaults);
        // A file that fails the check is logged and left out of the list, but stays on disk.
        if (profile.m_Data.IsValid(HashFilename(file)))
            m_vProfiles.append(profile);
        else
            qCDebug(lcTrace, "%s", qPrintable("Profile isn't valid: " + file));
    }

    // Has to follow the loading loop. A file that was rejected there is not in the list, so its
    // camera gets a new profile here.
    if (FindProfile(camera) < 0) {
        CRawModuleProfile profile;
        profile.m_strFileName = camera + QString::fromLatin1(pcPROFILE_EXTENSION);
        profile.m_Data = defaults;
        profile.m_Data.strName = camera;
        // The file name must be set first, as the hash is taken over it: camera "Unknown" gives
        // the hash of "Unknown.prf".
        profile.m_Data.strHash = HashFilename(profile.m_strFileName);
        // A file of that name is there but did not validate: it may be the
        // user's own, so it is replaced only when the user agrees; else the
        // camera's profile lives in this session only and is never written.
        bool write = true;
        if (QFile::exists(dir + profile.m_strFileName))
            write = GUI::SecurityQuery(this, tr("Profil speichern"),
                                       tr("Die Profildatei \"%1\" ist ungültig. Soll sie durch ein neues Profil "
                                          "ersetzt werden?")
                                           .arg(profile.m_strFileName),
                                       tr("Ja"), tr("Nein"), true, false);
        // After a failed write the profile keeps its file name and its place in the list, so a
        // later save tries again. A refused one gets the unset marker instead, which makes
        // StoreProfile and SaveProfileQuestion pass it over.
        if (write)
            StoreProfile(profile);
        else
            profile.m_strFileName = QString::fromLatin1(Helper::pcEMPTY);
        m_vProfiles.append(profile);
    }

    m_pLabel->setText(tr("Profile (%1):").arg(m_vProfiles.size()));

    // Sorted by name; each entry keeps its own list index, so two profiles
    // of the same name are both reachable.
    QVector<int> order(m_vProfiles.size());
    // Indices are sorted and the profiles stay in place. With the names B, A, B the order becomes
    // 1, 0, 2; the stable sort keeps the two B entries in list order.
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [this](int a, int b) { return m_vProfiles[a].m_Data.strName < m_vProfiles[b].m_Data.strName; });
    {
        // Filling a combo box changes its current index. Unblocked, that would run
        // OnProfileSelected on a half-filled box and emit SigProfileDataSet.
        const QSignalBlocker block(m_pProfileComboBox);
        m_pProfileComboBox->clear();
        for (int i = 0; i < order.size(); ++i) {
            const QString &name = m_vProfiles[order[i]].m_Data.strName;
            m_pProfileComboBox->addItem(name, order[i]);
            // This is a position in the combo box, not an index into m_vProfiles. Of several
            // entries with the camera's name the last one stays.
            if (name == camera)
                m_iAutoProfileIdx = i;
        }
        // With no selection, a following OnSetAutoProfile is a real index change and so fires the
        // signal.
        m_pProfileComboBox->setCurrentIndex(-1);
    }
}

// Does nothing when the camera's profile is already selected, because the combo box signals only a
// change of index.
void CRawModuleProfileControls::OnSetAutoProfile()
{
    if (Helper::MathIsIndexValid(m_iAutoProfileIdx, m_pProfileComboBox->count()))
        m_pProfileComboBox->setCurrentIndex(m_iAutoProfileIdx);
}

void CRawModuleProfileControls::OnProfileSelected(int iCBIdx)
{
    m_CurrentProfile.Clr();
    // The starting point for an index that leads to no profile: unset, but with default values.
    // The signal below is sent in that case too.
    m_CurrentProfile.m_Data = Defaults();
    if (Helper::MathIsIndexValid(iCBIdx, m_pProfileComboBox->count())) {
        bool ok = false;
        // Combo box positions are sorted by name; the item data leads back to the list index.
        const int index = m_pProfileComboBox->itemData(iCBIdx).toInt(&ok);
        if (ok && Helper::MathIsIndexValid(index, int(m_vProfiles.size())))
            m_CurrentProfile = m_vProfiles[index];
    }
    emit SigProfileDataSet(true, true);
}

// m_CurrentProfile still holds the stored values, so sending the signal again is enough to have
// them applied.
void CRawModuleProfileControls::OnResetToProfile()
{
    if (GUI::SecurityQuery(this, tr("Einstellungen zurücksetzen"),
                           tr("Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?"), tr("Ja"),
                           tr("Nein"), true, true))
        emit SigProfileDataSet(true, true);
}

void CRawModuleProfileControls::SaveProfile()
{
    if (g_pRawModule == nullptr)
        return;
    // Replaces the whole record, strName and strHash included, so the search below relies on the
    // module's data carrying the profile's name.
    m_CurrentProfile.m_Data = g_pRawModule->GetData();
    StoreProfile(m_CurrentProfile);
    // The entry of this very file: with two profiles of one name, the name
    // alone would pick the wrong one.
    for (CRawModuleProfile &p : m_vProfiles) {
        if (p.m_strFileName == m_CurrentProfile.m_strFileName && p.m_Data.strName == m_CurrentProfile.m_Data.strName) {
            p = m_CurrentProfile;
            break;
        }
    }
}

void CRawModuleProfileControls::OnSaveProfile()
{
    if (!GUI::SecurityQuery(this, tr("Einstellungen speichern"), tr("Sollen die Einstellungen gespeichert werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    SaveProfile();
    // Unlike a selection or a reset, a save asks for neither opened groups nor new images, since
    // the values stay the same.
    emit SigProfileDataSet(false, false);
}

// Asks only when there is something to keep: a module, a profile with a file, and values that
// differ from it. No signal is sent after saving.
void CRawModuleProfileControls::SaveProfileQuestion()
{
    if (g_pRawModule == nullptr || !m_CurrentProfile.IsSet() ||
        g_pRawModule->GetData().AreSettingsEqual(m_CurrentProfile.m_Data))
        return;
    if (GUI::SecurityQuery(this, tr("Profil speichern"), tr("Soll das Profil gespeichert werden?"), tr("Ja"),
                           tr("Nein"), true, true))
        SaveProfile();
}

void CRawModuleProfileControls::UpdateControls()
{
    const int current = m_pProfileComboBox->currentIndex();
    // Without a selection or a module there is nothing to compare with, so all four buttons go
    // off.
    if (!Helper::MathIsIndexValid(current, m_pProfileComboBox->count()) || g_pRawModule == nullptr) {
        for (GUI::CPushButton *b :
             {m_pResetToDefaultsButton, m_pResetToProfileButton, m_pSaveProfileButton, m_pAutoProfileButton})
            b->setEnabled(false);
        return;
    }
    const SRawModuleData &data = g_pRawModule->GetData();
    // Compared with the working copy, which SaveProfile refreshes; after a save both buttons go
    // off at the next update.
    const bool differsFromProfile = !data.AreSettingsEqual(m_CurrentProfile.m_Data);
    m_pResetToDefaultsButton->setEnabled(!data.AreSettingsEqual(Defaults()));
    m_pResetToProfileButton->setEnabled(differsFromProfile);
    m_pSaveProfileButton->setEnabled(differsFromProfile);
    m_pAutoProfileButton->setEnabled(Helper::MathIsIndexValid(m_iAutoProfileIdx, m_pProfileComboBox->count()) &&
                                     m_iAutoProfileIdx != current);
}
