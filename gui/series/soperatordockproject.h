// The HDR operator dock's keys ("OperatorDock/..."), in a project and in the
// dock's profile files, as a plain record. Write() and Read() are the one
// place that knows the keys and their value types; the dock fills the record
// and applies it, bounding the stored indexes by what its list and boxes
// hold.
#ifndef SOPERATORDOCKPROJECT_H
#define SOPERATORDOCKPROJECT_H

#include <optional>
#include <vector>

class QSettings;

struct SOperatorDockProject {
    // One operator parameter slider's value.
    struct SParameter {
        int iRow = 0;
        int iSlot = 0;
        float fValue = 0.0f;
        bool operator==(const SParameter &o) const { return iRow == o.iRow && iSlot == o.iSlot && fValue == o.fValue; }
    };

    int iPreset = 0;
    int iOperator = 0;
    // In row, then slot order (Parameter() relies on it); a slider without a
    // stored value reads 0.
    std::vector<SParameter> vecParameters;
    std::optional<float> oSigmoid;     // absent: the slider's centre
    std::optional<float> oDepthSmooth; // absent: the slider's centre
    bool bDepthInverted = false;
    std::optional<bool> oDeGhost;
    std::optional<bool> oDeGhostLocal;
    std::optional<int> oDeGhostLocalIndex;
    std::optional<float> oDeGhostBlend;
    std::optional<float> oDeGhostValue;
    std::optional<bool> oDeGhostPanorama;

    // The stored value of one parameter, 0 when there is none.
    float Parameter(int row, int slot) const;

    void Write(QSettings &settings) const;
    static SOperatorDockProject Read(const QSettings &settings);

    bool operator==(const SOperatorDockProject &o) const;
    bool operator!=(const SOperatorDockProject &o) const { return !(*this == o); }
};

#endif
