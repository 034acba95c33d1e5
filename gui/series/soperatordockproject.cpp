/*
 * Moves the operator dock's record into a QSettings store and back. Slider values go under one key
 * per row and slot, the other settings under fixed names. Read() finds the slider keys by pattern
 * and sorts them, because Parameter() searches the list by halving and the comparison goes entry
 * by entry. An empty optional is written as 0 or false and so reads back as a present value.
 */
#include "soperatordockproject.h"

#include <QRegularExpression>
#include <QSettings>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace {

// Row 3, slot 12 gives "OperatorDock/Operator0003/Parameter0012". Read() matches exactly four
// digits, so rows and slots must stay within 0 to 9999 to be found again.
QString ParameterKey(int row, int slot)
{
    return QString::asprintf("OperatorDock/Operator%04i/Parameter%04i", row, slot);
}

// A float stored as a float variant; a text that is no number, or no finite
// number, reads as 0.
float ReadFloat(const QSettings &settings, const QString &key)
{
    const float f = settings.value(key, 0.0f).toFloat();
    // The text "nan" converts without an error, and a NaN is unequal even to itself, so a record
    // holding one would never compare equal to its own copy.
    return std::isfinite(f) ? f : 0.0f;
}

// Asks for the key first, because a default value alone could not tell a missing key from a stored
// 0.
std::optional<float> ReadOptFloat(const QSettings &settings, const QString &key)
{
    if (!settings.contains(key))
        return std::nullopt;
    return ReadFloat(settings, key);
}

std::optional<bool> ReadOptBool(const QSettings &settings, const QString &key)
{
    if (!settings.contains(key))
        return std::nullopt;
    return settings.value(key).toBool();
}

} // namespace

float SOperatorDockProject::Parameter(int row, int slot) const
{
    // The list is in row, then slot order: a file with many keys costs one
    // search per slider, not one pass.
    const auto at = std::lower_bound(vecParameters.begin(), vecParameters.end(), SParameter{row, slot, 0.0f},
                                     [](const SParameter &a, const SParameter &b) {
                                         // Must be the same order as the sort in Read(); the value
                                         // plays no part, so the 0 in the searched entry is a mere
                                         // filler.
                                         return a.iRow != b.iRow ? a.iRow < b.iRow : a.iSlot < b.iSlot;
                                     });
    // The search stops at the first entry not below the wanted one. With (0,1) and (0,3) stored,
    // looking for (0,2) lands on (0,3), so row and slot are compared before the value is taken.
    return at != vecParameters.end() && at->iRow == row && at->iSlot == slot ? at->fValue : 0.0f;
}

void SOperatorDockProject::Write(QSettings &settings) const
{
    settings.setValue("OperatorDock/Preset", iPreset);
    settings.setValue("OperatorDock/Operator", iOperator);
    for (const SParameter &p : vecParameters)
        settings.setValue(ParameterKey(p.iRow, p.iSlot), QVariant(p.fValue));
    settings.setValue("OperatorDock/Sigmoid", QVariant(oSigmoid.value_or(0.0f)));
    settings.setValue("OperatorDock/DepthSmooth", QVariant(oDepthSmooth.value_or(0.0f)));
    settings.setValue("OperatorDock/DepthInverted", bDepthInverted);
    settings.setValue("OperatorDock/m_pDeGhostGroupBox", oDeGhost.value_or(false));
    settings.setValue("OperatorDock/m_pDeGhostLocalCheckBox", oDeGhostLocal.value_or(false));
    settings.setValue("OperatorDock/m_pDeGhostLocalComboBox", oDeGhostLocalIndex.value_or(0));
    settings.setValue("OperatorDock/m_pDeGhostBlendSlider", QVariant(oDeGhostBlend.value_or(0.0f)));
    settings.setValue("OperatorDock/m_pDeGhostSlider", QVariant(oDeGhostValue.value_or(0.0f)));
    settings.setValue("OperatorDock/m_pDeGhostPanoramaCheckBox", oDeGhostPanorama.value_or(false));
}

SOperatorDockProject SOperatorDockProject::Read(const QSettings &settings)
{
    SOperatorDockProject r;
    // Every stored parameter; the dock takes those its sliders have.
    static const QRegularExpression parameter(QStringLiteral("^OperatorDock/Operator([0-9]{4})/Parameter([0-9]{4})$"));
    for (const QString &key : settings.allKeys()) {
        const QRegularExpressionMatch m = parameter.match(key);
        if (m.hasMatch())
            r.vecParameters.push_back({m.captured(1).toInt(), m.captured(2).toInt(), ReadFloat(settings, key)});
    }
    // The key order of the store is not relied on: unsorted entries would make Parameter() miss
    // values and make equal records differ.
    std::sort(r.vecParameters.begin(), r.vecParameters.end(), [](const SParameter &a, const SParameter &b) {
        return a.iRow != b.iRow ? a.iRow < b.iRow : a.iSlot < b.iSlot;
    });
    r.iOperator = settings.value("OperatorDock/Operator", 0).toInt();
    r.iPreset = settings.value("OperatorDock/Preset", 0).toInt();
    r.oSigmoid = ReadOptFloat(settings, "OperatorDock/Sigmoid");
    r.oDepthSmooth = ReadOptFloat(settings, "OperatorDock/DepthSmooth");
    r.bDepthInverted = settings.value("OperatorDock/DepthInverted", false).toBool();
    r.oDeGhost = ReadOptBool(settings, "OperatorDock/m_pDeGhostGroupBox");
    r.oDeGhostLocal = ReadOptBool(settings, "OperatorDock/m_pDeGhostLocalCheckBox");
    if (settings.contains("OperatorDock/m_pDeGhostLocalComboBox"))
        r.oDeGhostLocalIndex = settings.value("OperatorDock/m_pDeGhostLocalComboBox").toInt();
    r.oDeGhostBlend = ReadOptFloat(settings, "OperatorDock/m_pDeGhostBlendSlider");
    r.oDeGhostValue = ReadOptFloat(settings, "OperatorDock/m_pDeGhostSlider");
    r.oDeGhostPanorama = ReadOptBool(settings, "OperatorDock/m_pDeGhostPanoramaCheckBox");
    return r;
}

bool SOperatorDockProject::operator==(const SOperatorDockProject &o) const
{
    // Floats are compared exactly, and an empty optional differs from one that holds 0 or false.
    return iPreset == o.iPreset && iOperator == o.iOperator && vecParameters == o.vecParameters &&
           oSigmoid == o.oSigmoid && oDepthSmooth == o.oDepthSmooth && bDepthInverted == o.bDepthInverted &&
           oDeGhost == o.oDeGhost && oDeGhostLocal == o.oDeGhostLocal && oDeGhostLocalIndex == o.oDeGhostLocalIndex &&
           oDeGhostBlend == o.oDeGhostBlend && oDeGhostValue == o.oDeGhostValue &&
           oDeGhostPanorama == o.oDeGhostPanorama;
}
