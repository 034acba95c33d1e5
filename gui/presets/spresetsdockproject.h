// The presets dock's keys in a project ("PresetsDock/..." and the category
// filter buttons "Filter/Button<n>"), as a plain record. The dock's changed
// preset files travel in the project's generation folder, not here.
#ifndef SPRESETSDOCKPROJECT_H
#define SPRESETSDOCKPROJECT_H

class QSettings;

struct SPresetsDockProject {
    static constexpr int kCategoryCount = 8;

    int iSelected = 0; // the highlighted tile; -1 none
    int iScrollVerPos = 0;
    int iScrollHorPos = 0;
    bool abFilterButtons[kCategoryCount] = {};
    // The selected tile's file holds the document's own stack (what crops
    // and turns moved), which a load gives the document, not the tile.
    // Written only when set.
    bool bDocumentStack = false;

    void Write(QSettings &settings) const;
    static SPresetsDockProject Read(const QSettings &settings);

    bool operator==(const SPresetsDockProject &o) const;
    bool operator!=(const SPresetsDockProject &o) const { return !(*this == o); }
};

#endif
