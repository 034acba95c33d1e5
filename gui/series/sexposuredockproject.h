// The exposure dock's key in a project ("ExposureDock/Preset"): the weight
// preset chosen, as a plain record. The dock bounds the index by its box.
#ifndef SEXPOSUREDOCKPROJECT_H
#define SEXPOSUREDOCKPROJECT_H

class QSettings;

struct SExposureDockProject {
    int iPreset = 0;

    void Write(QSettings &settings) const;
    static SExposureDockProject Read(const QSettings &settings);

    bool operator==(const SExposureDockProject &o) const { return iPreset == o.iPreset; }
    bool operator!=(const SExposureDockProject &o) const { return !(*this == o); }
};

#endif
