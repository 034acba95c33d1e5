// A whole project load: the project ini and the two buffer files of its data
// folder (picture and weight map), as the open-project road reads them, the
// keys of every other participant, read into their records as the windows
// would take them, and the selective painter's folder (its settings file and
// the buffer file of its first occupied slot), read through its record.
#include "fuzz_util.h"

#include "exposure/picturelimits.h"
#include "exposureseries/exposureseries.h"
#include "tools/scropdata.h"
#include "series/sexposuredockproject.h"
#include "series/soperatordockproject.h"
#include "postprocessing/panels/spostprocessingdockproject.h"
#include "presets/spresetsdockproject.h"
#include "project/sprojectheader.h"
#include "selectivepainter/sselectivepainterproject.h"

#include <QDir>
#include <QSettings>

#include <cmath>
#include <new>
#include <vector>

namespace {

bool Rel(float v) { return v >= 0.0f && v <= 1.0f; }

// The painter's folder: every value its record holds is bounded as the
// containers take it, and a buffer is allocated only for a file that can
// hold it.
void PainterFolder(const QString &dataFolder, const QByteArray &ini, const QByteArray &buffer)
{
    const QString folder = dataFolder + QLatin1Char('/') + SSelectivePainterProject::FolderName();
    QDir().mkpath(folder);
    const QString settingsPath = fuzz::WriteFile(SSelectivePainterProject::SettingsFilePath(folder), ini);
    {
        QSettings settings(settingsPath, QSettings::IniFormat);
        const SSelectivePainterProject named = SSelectivePainterProject::Read(settings);
        const auto files = named.BufferFiles(folder);
        if (!files.empty() && !buffer.isEmpty())
            fuzz::WriteFile(files.front().sPath, buffer);
    }
    const std::optional<SSelectivePainterProject> found = SSelectivePainterProject::ReadFolder(folder);
    if (!found)
        return;
    const SSelectivePainterProject &p = *found;
    const SSelectivePainterProject fresh;
    if (p.vecMasks.size() != fresh.vecMasks.size() || p.vecImages.size() != fresh.vecImages.size() ||
        p.vecBrushes.size() != fresh.vecBrushes.size())
        fuzz::Finding("painter slots other than the switched-on ones");
    if (!p.IsReadable() && (p.oMaskResolution || p.oImageResolution))
        fuzz::Finding("painter data of an unread version taken");
    for (const auto &size : {p.oMaskResolution, p.oImageResolution})
        if (size && !PictureLimits::Fits(uint64_t(size->width()), uint64_t(size->height())))
            fuzz::Finding("painter resolution beyond the picture limits");
    for (const SSelectivePainterProject::SMask &m : p.vecMasks) {
        if (!Rel(m.buffer.fIntensityRel) || m.buffer.iLayerFX < 0 ||
            m.buffer.iLayerFX >= SSePa_MaskBufferParam::kLayerFXCount)
            fuzz::Finding("mask record out of its range");
        if (m.oParam &&
            (!Rel(m.oParam->fCOM_ZoomRel) || !Rel(m.oParam->fCOM_LuminanceRel) || m.oParam->iCOM_OriginalWidth < 0 ||
             m.oParam->iCOM_OriginalHeight < 0 || m.oParam->iTXT_TextureIdx < -1))
            fuzz::Finding("mask parameter out of its range");
    }
    for (const SSelectivePainterProject::SBrush &b : p.vecBrushes)
        if (b.oValues &&
            (!Rel(b.oValues->m_fBrushSizeRel) || !Rel(b.oValues->m_fOpacityRel) || !Rel(b.oValues->m_fEdgeDetectRel) ||
             !Rel(b.oValues->m_fSoftnessRel) || !Rel(b.oValues->m_fToleranceRel)))
            fuzz::Finding("brush value outside 0..1");
    for (const SSelectivePainterProject::SBufferFile &f : p.BufferFiles(folder)) {
        if (!SSelectivePainterProject::FileCanHold(f.sPath, f.Bytes()))
            fuzz::Finding("painter buffer listed without a file that can hold it");
        std::vector<unsigned short> pixels;
        try {
            pixels.resize(std::size_t(f.Bytes() / 2));
        } catch (const std::bad_alloc &) {
            continue;
        }
        (void)SSelectivePainterProject::ReadBufferFile(f, pixels.data());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Init();
    const QVector<QByteArray> parts = fuzz::SplitParts(data, size, 5);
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
    crop.Read(settings);
    settings.endGroup();
    PainterFolder(dataFolder, parts[3], parts[4]);
    return 0;
}
