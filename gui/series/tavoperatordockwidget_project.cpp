// The operator dock's keys in a project ("OperatorDock/...") and in a
// profile file of its own, which adds a version header.
#include "tavoperatordockwidget.h"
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

QString ParameterKey(int row, int slot)
{
    return QString::asprintf("OperatorDock/Operator%04i/Parameter%04i", row, slot);
}

// A float stored as a float variant; a text that is no number reads as 0.
float ReadFloat(const QSettings& settings, const QString& key)
{
    return settings.value(key, 0.0f).toFloat();
}

constexpr int kVersionMajor = 2;
constexpr int kVersionMinor = 23;
constexpr int kVersionBuild = 2756;
constexpr int kVersionFamily = 11;
constexpr int kVersionVersion = 100;

} // namespace

void TavOperatorDockWidget::WriteKeys(QSettings& settings) const
{
    settings.setValue("OperatorDock/Preset", m_pHDRPresetComboBox->currentIndex());
    settings.setValue("OperatorDock/Operator", m_pOperatorListWidget->currentRow());
    for (int i = 0; i < m_iOperatorCount; ++i)
        for (int j = 0; j < kSlots; ++j)
            if (TavSlider* slider = SliderAt(i, j))
                settings.setValue(ParameterKey(i, j), QVariant(slider->GetValueF()));
    settings.setValue("OperatorDock/Sigmoid", QVariant(m_pSigmoidSlider->GetValueF()));
    settings.setValue("OperatorDock/DepthSmooth", QVariant(m_pDepthmapSmoothSlider->GetValueF()));
    settings.setValue("OperatorDock/DepthInverted", m_pDepthmapInvertButton->isChecked());
    settings.setValue("OperatorDock/m_pDeGhostGroupBox", m_DeGhost.pGroupBox->isChecked());
    settings.setValue("OperatorDock/m_pDeGhostLocalCheckBox", m_DeGhost.pLocalCheckBox->isChecked());
    settings.setValue("OperatorDock/m_pDeGhostLocalComboBox", m_DeGhost.pLocalComboBox->currentIndex());
    settings.setValue("OperatorDock/m_pDeGhostBlendSlider", QVariant(m_DeGhost.pBlendSlider->GetValueF()));
    settings.setValue("OperatorDock/m_pDeGhostSlider", QVariant(m_DeGhost.pSlider->GetValueF()));
    settings.setValue("OperatorDock/m_pDeGhostPanoramaCheckBox", m_DeGhost.pPanoramaCheckBox->isChecked());
}

void TavOperatorDockWidget::ReadKeys(QSettings& settings)
{
    const bool dockBlocked = blockSignals(true);
    for (int i = 0; i < m_iOperatorCount; ++i)
        for (int j = 0; j < kSlots; ++j)
            if (TavSlider* slider = SliderAt(i, j))
                slider->SetValueF(ReadFloat(settings, ParameterKey(i, j)));

    // Stored indexes are outside input: they select only what the list and
    // the box hold.
    if (m_iOperatorCount > 0)
        m_pOperatorListWidget->setCurrentRow(
            qBound(0, settings.value("OperatorDock/Operator", 0).toInt(), m_iOperatorCount - 1));
    m_pHDRPresetComboBox->setCurrentIndex(
        qBound(-1, settings.value("OperatorDock/Preset", 0).toInt(), m_pHDRPresetComboBox->count() - 1));

    if (settings.contains("OperatorDock/Sigmoid"))
        m_pSigmoidSlider->SetValueF(ReadFloat(settings, "OperatorDock/Sigmoid"));
    else
        m_pSigmoidSlider->SetToCenterValue();
    UpdateHDRSigmoidLabel();
    if (settings.contains("OperatorDock/DepthSmooth"))
        m_pDepthmapSmoothSlider->SetValueF(ReadFloat(settings, "OperatorDock/DepthSmooth"));
    else
        m_pDepthmapSmoothSlider->SetToCenterValue();
    m_pDepthmapInvertButton->setChecked(settings.value("OperatorDock/DepthInverted", false).toBool());

    m_pHDRFusionMetricComboBox->SetCurrentIndex(0, true);
    m_pHDRFusionComboBox->SetCurrentIndex(0, true);
    SetHdrFusionButtonState();

    QObject* controls[] = {m_DeGhost.pLocalCheckBox, m_DeGhost.pLocalComboBox, m_DeGhost.pBlendSlider, m_DeGhost.pSlider,
                           m_DeGhost.pPanoramaCheckBox};
    bool blocked[5];
    for (int i = 0; i < 5; ++i)
        blocked[i] = controls[i]->blockSignals(true);
    m_DeGhost.pGroupBox->setChecked(false);
    m_DeGhost.pLocalCheckBox->setChecked(true);
    m_DeGhost.pLocalComboBox->setCurrentIndex(2);
    m_DeGhost.pBlendSlider->SetToCenterValue();
    m_DeGhost.pSlider->SetToCenterValue();
    if (settings.contains("OperatorDock/m_pDeGhostGroupBox"))
        m_DeGhost.pGroupBox->setChecked(settings.value("OperatorDock/m_pDeGhostGroupBox").toBool());
    if (settings.contains("OperatorDock/m_pDeGhostLocalCheckBox"))
        m_DeGhost.pLocalCheckBox->setChecked(settings.value("OperatorDock/m_pDeGhostLocalCheckBox").toBool());
    if (settings.contains("OperatorDock/m_pDeGhostLocalComboBox"))
        m_DeGhost.pLocalComboBox->setCurrentIndex(qBound(
            0, settings.value("OperatorDock/m_pDeGhostLocalComboBox").toInt(), m_DeGhost.pLocalComboBox->count() - 1));
    if (settings.contains("OperatorDock/m_pDeGhostBlendSlider"))
        m_DeGhost.pBlendSlider->SetValueF(ReadFloat(settings, "OperatorDock/m_pDeGhostBlendSlider"));
    if (settings.contains("OperatorDock/m_pDeGhostSlider"))
        m_DeGhost.pSlider->SetValueF(ReadFloat(settings, "OperatorDock/m_pDeGhostSlider"));
    if (settings.contains("OperatorDock/m_pDeGhostPanoramaCheckBox"))
        m_DeGhost.pPanoramaCheckBox->setChecked(settings.value("OperatorDock/m_pDeGhostPanoramaCheckBox").toBool());

    PushDeGhostValues();
    SetDeGhostComboBoxTypeDisabledState();
    for (int i = 0; i < 5; ++i)
        controls[i]->blockSignals(blocked[i]);
    blockSignals(dockBlocked);
}

void TavOperatorDockWidget::SaveProject(QSettings& settings, QString const&) const
{
    WriteKeys(settings);
}

void TavOperatorDockWidget::LoadProject(QSettings& settings, QString const&)
{
    ReadKeys(settings);
}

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
        entries = IniFile::AllEntries(settings);
    }
    if (!scratch.isValid() || !IniFile::Write(path, entries, true))
        std::printf("Cannot write %s\n", qPrintable(path));
}

int TavOperatorDockWidget::LoadProfile(QString path)
{
    QSettings settings(path, QSettings::IniFormat);
    ReadKeys(settings);
    return m_pOperatorListWidget->currentRow();
}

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
    const qint64 current = qint64(kVersionMajor) * 100000000LL + qint64(kVersionMinor) * 100000LL + kVersionBuild;
    return n <= current ? 1 : -3;
}
