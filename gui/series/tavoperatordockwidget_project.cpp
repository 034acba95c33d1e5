// The operator dock's keys in a project ("OperatorDock/...") and in a
// profile file of its own, which adds a version header. The keys are read
// and written by SOperatorDockProject; here the controls fill that record
// and take it back.
#include "tavoperatordockwidget.h"
#include "mp_log.h"
#include "postprocessing/inifile.h"

#include "gui_combobox.h"
#include "tavslider.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The header that SaveProfile writes and IsProfileCompatible compares with. Major, minor and build
// are merged into one number there, 2, 23 and 2756 giving 202302756, so the minor must stay below
// 1000 and the build below 100000.
constexpr int kVersionMajor = 2;
constexpr int kVersionMinor = 23;
constexpr int kVersionBuild = 2756;
constexpr int kVersionFamily = 11;
constexpr int kVersionVersion = 100;

} // namespace

SOperatorDockProject TavOperatorDockWidget::ToProjectState() const
{
    SOperatorDockProject r;
    r.iPreset = m_pHDRPresetComboBox->currentIndex();
    r.iOperator = m_pOperatorListWidget->currentRow();
    for (int i = 0; i < m_iOperatorCount; ++i)
        for (int j = 0; j < kSlots; ++j)
            if (TavSlider *slider = SliderAt(i, j))
                r.vecParameters.push_back({i, j, slider->GetValueF()});
    r.oSigmoid = m_pSigmoidSlider->GetValueF();
    r.oDepthSmooth = m_pDepthmapSmoothSlider->GetValueF();
    r.bDepthInverted = m_pDepthmapInvertButton->isChecked();
    r.oDeGhost = m_DeGhost.pGroupBox->isChecked();
    r.oDeGhostLocal = m_DeGhost.pLocalCheckBox->isChecked();
    r.oDeGhostLocalIndex = m_DeGhost.pLocalComboBox->currentIndex();
    r.oDeGhostBlend = m_DeGhost.pBlendSlider->GetValueF();
    r.oDeGhostValue = m_DeGhost.pSlider->GetValueF();
    r.oDeGhostPanorama = m_DeGhost.pPanoramaCheckBox->isChecked();
    return r;
}

void TavOperatorDockWidget::ApplyProjectState(const SOperatorDockProject &r)
{
    // Holds back the signals the dock itself emits until all values are in; the sliders and boxes
    // still emit theirs.
    const bool dockBlocked = blockSignals(true);
    for (int i = 0; i < m_iOperatorCount; ++i)
        for (int j = 0; j < kSlots; ++j)
            if (TavSlider *slider = SliderAt(i, j))
                slider->SetValueF(r.Parameter(i, j));

    // Stored indexes are outside input: they select only what the list and
    // the box hold.
    if (m_iOperatorCount > 0)
        m_pOperatorListWidget->setCurrentRow(qBound(0, r.iOperator, m_iOperatorCount - 1));
    // -1 is kept as no selection, and an empty box gives the range -1 to -1. With 20 presets a
    // stored 35 becomes 19.
    m_pHDRPresetComboBox->setCurrentIndex(qBound(-1, r.iPreset, m_pHDRPresetComboBox->count() - 1));

    // A value the record lacks sends the slider to its centre, so it does not keep the setting of
    // the project before.
    if (r.oSigmoid)
        m_pSigmoidSlider->SetValueF(*r.oSigmoid);
    else
        m_pSigmoidSlider->SetToCenterValue();
    UpdateHDRSigmoidLabel();
    if (r.oDepthSmooth)
        m_pDepthmapSmoothSlider->SetValueF(*r.oDepthSmooth);
    else
        m_pDepthmapSmoothSlider->SetToCenterValue();
    m_pDepthmapInvertButton->setChecked(r.bDepthInverted);

    // The record has no fusion fields, so both boxes go back to their first entry on each load.
    // SetHdrFusionButtonState follows when both indexes are final.
    m_pHDRFusionMetricComboBox->SetCurrentIndex(0, true);
    m_pHDRFusionComboBox->SetCurrentIndex(0, true);
    SetHdrFusionButtonState();

    // The group box is not in this list, so its toggled signal still goes out. The count 5 is
    // repeated in blocked and in both loops and must change with the list.
    QObject *controls[] = {m_DeGhost.pLocalCheckBox, m_DeGhost.pLocalComboBox, m_DeGhost.pBlendSlider,
                           m_DeGhost.pSlider, m_DeGhost.pPanoramaCheckBox};
    bool blocked[5];
    for (int i = 0; i < 5; ++i)
        blocked[i] = controls[i]->blockSignals(true);
    // Defaults first, then what the record holds on top: a record with only oDeGhost set to true
    // ends with the group on, local on, entry 2 and both sliders centred.
    m_DeGhost.pGroupBox->setChecked(false);
    m_DeGhost.pLocalCheckBox->setChecked(true);
    m_DeGhost.pLocalComboBox->setCurrentIndex(2);
    m_DeGhost.pBlendSlider->SetToCenterValue();
    m_DeGhost.pSlider->SetToCenterValue();
    if (r.oDeGhost)
        m_DeGhost.pGroupBox->setChecked(*r.oDeGhost);
    if (r.oDeGhostLocal)
        m_DeGhost.pLocalCheckBox->setChecked(*r.oDeGhostLocal);
    if (r.oDeGhostLocalIndex)
        m_DeGhost.pLocalComboBox->setCurrentIndex(
            qBound(0, *r.oDeGhostLocalIndex, m_DeGhost.pLocalComboBox->count() - 1));
    if (r.oDeGhostBlend)
        m_DeGhost.pBlendSlider->SetValueF(*r.oDeGhostBlend);
    if (r.oDeGhostValue)
        m_DeGhost.pSlider->SetValueF(*r.oDeGhostValue);
    if (r.oDeGhostPanorama)
        m_DeGhost.pPanoramaCheckBox->setChecked(*r.oDeGhostPanorama);

    // The blocked controls told no one of their new values, so this runs once by hand, after the
    // last one is set and before they may signal again.
    PushDeGhostValues();
    SetDeGhostComboBoxTypeDisabledState();
    for (int i = 0; i < 5; ++i)
        controls[i]->blockSignals(blocked[i]);
    blockSignals(dockBlocked);
}

void TavOperatorDockWidget::WriteKeys(QSettings &settings) const { ToProjectState().Write(settings); }

void TavOperatorDockWidget::ReadKeys(QSettings &settings) { ApplyProjectState(SOperatorDockProject::Read(settings)); }

void TavOperatorDockWidget::SaveProject(QSettings &settings, QString const &) const { WriteKeys(settings); }

void TavOperatorDockWidget::LoadProject(QSettings &settings, QString const &) { ReadKeys(settings); }

void TavOperatorDockWidget::SaveProfile(QString path)
{
    // Gathered on a scratch file, written in one checked step.
    QTemporaryDir scratch;
    IniFile::Entries entries;
    if (scratch.isValid()) {
        QSettings settings(scratch.filePath(QStringLiteral("profile.ini")), QSettings::IniFormat);
        settings.setValue("VersionMajor", kVersionMajor);
        settings.setValue("VersionMinor", kVersionMinor);
        settings.setValue("VersionBuild", kVersionBuild);
        settings.setValue("VersionFamily", kVersionFamily);
        settings.setValue("VersionVersion", kVersionVersion);
        WriteKeys(settings);
        // Taken while settings is still open; it closes at the end of this block, before scratch
        // removes its directory.
        entries = IniFile::AllEntries(settings);
    }
    // Without a scratch directory Write is not called at all, so an existing profile is not
    // replaced by an empty one.
    if (!scratch.isValid() || !IniFile::Write(path, entries, true))
        qCWarning(lcGui, "Cannot write %s", qPrintable(path));
}

// Does not look at the version header; IsProfileCompatible does that. The result is the row after
// bounding: with 12 operators a stored row of 40 gives 11.
int TavOperatorDockWidget::LoadProfile(QString path)
{
    QSettings settings(path, QSettings::IniFormat);
    ReadKeys(settings);
    return m_pOperatorListWidget->currentRow();
}

// Returns 1 for a profile that fits, -1 for another family, -2 for another version and -3 for a
// newer build. A missing or empty file has no family key and gives -1.
int TavOperatorDockWidget::IsProfileCompatible(QString path)
{
    QSettings settings(path, QSettings::IniFormat);
    qint64 n = 0;
    if (settings.contains("VersionMajor"))
        n += settings.value("VersionMajor").toLongLong() * 100000000LL;
    if (settings.contains("VersionMinor"))
        n += settings.value("VersionMinor").toLongLong() * 100000LL;
    if (settings.contains("VersionBuild"))
        n += settings.value("VersionBuild").toLongLong();
    const int family = settings.value("VersionFamily", -1).toInt();
    const int version = settings.value("VersionVersion", 0).toInt();
    if (family != kVersionFamily)
        return -1;
    if (version != kVersionVersion)
        return -2;
    // Higher parts outweigh lower ones: 2.22 with build 9000 is 202209000 and passes, 2.24 with
    // build 0 is 202400000 and returns -3.
    const qint64 current = qint64(kVersionMajor) * 100000000LL + qint64(kVersionMinor) * 100000LL + kVersionBuild;
    return n <= current ? 1 : -3;
}
