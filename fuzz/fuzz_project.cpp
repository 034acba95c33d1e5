// A whole project load: the project ini and the two buffer files of its data
// folder (picture and weight map), as the open-project road reads them.
#include "fuzz_util.h"

#include "exposureseries/exposureseries.h"

#include <QDir>
#include <QSettings>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Init();
    const QVector<QByteArray> parts = fuzz::SplitParts(data, size, 3);
    const QString folder = fuzz::ScratchFolder();
    const QString ini = fuzz::WriteFile(folder + QStringLiteral("/p.torvale"), parts[0]);
    const QString dataFolder = folder + QStringLiteral("/p.torvaledata");
    QDir().mkpath(dataFolder);
    if (!parts[1].isEmpty())
        fuzz::WriteFile(dataFolder + QStringLiteral("/CMap0000.dat"), parts[1]);
    if (!parts[2].isEmpty())
        fuzz::WriteFile(dataFolder + QStringLiteral("/MWMap0000.dat"), parts[2]);
    QSettings settings(ini, QSettings::IniFormat);
    // A synthetic picture has no file: its buffers are allocated and cleared
    // at the size the project names, which is honest work, but at the
    // largest sizes more than a fuzz input may take. Sizes are still checked
    // for every other project, the largest included.
    const qulonglong pixels = settings.value(QStringLiteral("ExposureSeries/Width")).toULongLong() *
                              settings.value(QStringLiteral("ExposureSeries/Height")).toULongLong();
    if (settings.value(QStringLiteral("Exposure0000/Synthetic")).toBool() && pixels > 16000000ull)
        return 0;
    CExposureSeries series;
    series.LoadProject(settings, dataFolder);
    return 0;
}
