// The ini files the program keeps: the usage counters read a damaged
// "statistic.ini" and must still save, and the safe ini writer keeps the
// other keys of a damaged file and must write and read back its own.
#include "fuzz_util.h"

#include "postprocessing/inifile.h"
#include "statistic/tavstatistic.h"

#include <QSettings>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Init();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString folder = fuzz::ScratchFolder() + QLatin1Char('/');
    fuzz::WriteFile(folder + QStringLiteral("statistic.ini"), bytes);
    {
        TavStatistic statistic(folder);
        statistic.HandleValue(QStringLiteral("ProgramStarted"), 1);
        if (!statistic.ToSettings())
            fuzz::Finding("the counters could not be saved over a damaged file");
    }

    const QString path = fuzz::WriteFile(folder + QStringLiteral("kernel.ini"), bytes);
    const IniFile::Entries entries = {
        {QStringLiteral("Kernel/Count"), 3},
        {QStringLiteral("Kernel/Name"), QStringLiteral("Schärfen \"HD\"")},
        {QStringLiteral("Top"), 1.5},
    };
    if (!IniFile::Write(path, entries, true))
        fuzz::Finding("the ini writer refused a damaged file's keys");
    QSettings back(path, QSettings::IniFormat);
    for (const auto &e : entries)
        if (back.value(e.first).toString() != e.second.toString())
            fuzz::Finding("an ini value did not read back");
    return 0;
}
