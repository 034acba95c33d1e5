#pragma once
// The post-processing dock's project record as a load gives it back: the keys
// written for reference only (and read by nobody) start over on every load.
#include "postprocessing/panels/spostprocessingdockproject.h"

#include <algorithm>

inline SPostProcessingDockProject ReadablePart(SPostProcessingDockProject r)
{
    const SPostProcessingDockProject fresh;
    r.oRadarOpen.reset();
    r.oFilmTyp.reset();
    r.oFilmTypIntensity.reset();
    r.oFilmTypGraining.reset();
    r.iTonemappingMultipleMode = fresh.iTonemappingMultipleMode;
    r.oTonemappingEdgeProtect.reset();
    r.bHasStructure = false;
    r.iStructureType = fresh.iStructureType;
    r.fStructureSmooth = fresh.fStructureSmooth;
    std::copy(fresh.afStructureValues, fresh.afStructureValues + 4, r.afStructureValues);
    for (int t = 0; t < SPostProcessingDockProject::kStructureTypes; ++t)
        std::copy(fresh.afStructureRecover[t], fresh.afStructureRecover[t] + 4, r.afStructureRecover[t]);
    r.oOptimizeOpacity.reset();
    for (int i = 0; i < SPostProcessingDockProject::kOptimizerRows; ++i) {
        r.aoOptimizerChecked[i].reset();
        r.afOptimizerTrend[i] = fresh.afOptimizerTrend[i];
    }
    r.fRadarActualX = fresh.fRadarActualX;
    r.fRadarActualY = fresh.fRadarActualY;
    r.iRadarMode = fresh.iRadarMode;
    r.fRadarLastX = fresh.fRadarLastX;
    r.fRadarLastY = fresh.fRadarLastY;
    r.bRadarLocked = fresh.bRadarLocked;
    return r;
}
