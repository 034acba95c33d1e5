// A whole project load: the project ini and the two buffer files of its data
// folder (picture and weight map), as the open-project road reads them, and
// the keys of every other participant, read into their records as the
// windows would take them.
#include "fuzz_util.h"

#include "exposureseries/exposureseries.h"
#include "tools/scropdata.h"
#include "series/sexposuredockproject.h"
#include "series/soperatordockproject.h"
#include "postprocessing/panels/spostprocessingdockproject.h"
#include "presets/spresetsdockproject.h"
#include "project/sprojectheader.h"

#include <QDir>
#include <QSettings>

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Init();
    const QVector<QByteArray> parts = fuzz::SplitParts(data, size, 3);
    const QString folder = fuzz::ScratchFolder();
    const QString ini = fuzz::WriteFile(folder + QStringLiteral("/p.torvale"), parts[0]);
    const QString dataFolder = folder + QStringLiteral("/p.torvaledata");
    // The buffer files go where the project file looks for them: the
    // generation it names, or the data folder itself.
    QSettings settings(ini, QSettings::IniFormat);
    QString files = CExposureSeries::ProjectBufferFolder(settings, dataFolder);
    if (files.isEmpty())
        files = dataFolder;
    QDir().mkpath(files);
    if (!parts[1].isEmpty())
        fuzz::WriteFile(files + QStringLiteral("/CMap0000.dat"), parts[1]);
    if (!parts[2].isEmpty())
        fuzz::WriteFile(files + QStringLiteral("/MWMap0000.dat"), parts[2]);
    // Sizes are checked against the files that must back them for every
    // project, a synthetic one (whose map is its only file) included.
    CExposureSeries series;
    series.LoadProject(settings, dataFolder);

    const SProjectHeader header = SProjectHeader::Read(settings);
    (void)header.IsCompatible();
    (void)SExposureDockProject::Read(settings);
    (void)SPresetsDockProject::Read(settings);
    const SOperatorDockProject op = SOperatorDockProject::Read(settings);
    for (const SOperatorDockProject::SParameter &p : op.vecParameters)
        if (!std::isfinite(p.fValue))
            fuzz::Finding("operator parameter is no finite number");
    const SPostProcessingDockProject pp = SPostProcessingDockProject::Read(settings);
    if (pp.vecStencils.size() > SPostProcessingDockProject::kMaxStencils)
        fuzz::Finding("more stencils than the painter holds");
    for (const auto &f : pp.aoSharpenGeneral)
        if (f && !(*f >= 0.0f && *f <= 1.0f))
            fuzz::Finding("slider position outside 0..1");
    SCropData crop;
    settings.beginGroup(QStringLiteral("CCropWindow"));
    crop.Load(settings);
    settings.endGroup();
    return 0;
}
