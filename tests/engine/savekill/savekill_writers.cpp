/*
 * Writes numbered generations of three kinds of file and checks them, so that a test can kill a
 * writer in mid-save and judge what is left on disk. For presets and options, Save derives the
 * content from the generation number, and LoadedGeneration recomputes it from the number it finds
 * in the file. Both sides therefore have to agree on SliderValue, OptionKey, kOptionKeys and the
 * six operators of a preset. Seed has to run before the first options save, because loading
 * demands the key it stores.
 */
#include "savekill_writers.h"

#include "postprocessing/inifile.h"
#include "postprocessing/postprocessing.h"
#include "statistic/tavstatistic.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cmath>

namespace savekill {

namespace {

const int kOptionKeys = 24;

// The keys of a complete counter file, from one written afresh.
int StatisticKeys()
{
    // Counted once per process. The file is read while fresh still lives, so it has to be on disk
    // when the constructor returns.
    static const int keys = [] {
        QTemporaryDir dir;
        TavStatistic fresh(dir.path() + QLatin1Char('/'));
        return int(QSettings(dir.filePath(QStringLiteral("statistic.ini")), QSettings::IniFormat).allKeys().size());
    }();
    return keys;
}

SParameter Slider(float v)
{
    SParameter p(eSLIDER);
    p.pfValues[0] = v;
    return p;
}

// Eighths, never 0: stored exactly in the preset's thousandths.
float SliderValue(int n, int i) { return float((n + i) % 8 + 1) / 8.0f; }

// The group repeats every five keys and the index keeps the names distinct: 7 gives group2/value7.
QString OptionKey(int i) { return QStringLiteral("group%1/value%2").arg(i % 5).arg(i); }

} // namespace

QString TargetPath(EWriter writer, const QString &folder)
{
    switch (writer) {
    case ePreset: return folder + QStringLiteral("/Landschaft.ini");
    case eStatistic: return folder + QStringLiteral("/statistic.ini");
    case eOptions: break;
    }
    return folder + QStringLiteral("/options.ini");
}

void Seed(EWriter writer, const QString &folder)
{
    if (writer != eOptions)
        return;
    IniFile::Write(TargetPath(writer, folder), {{QStringLiteral("future/kept"), QStringLiteral("yes")}}, false);
}

bool Save(EWriter writer, const QString &folder, int n)
{
    const QString path = TargetPath(writer, folder);
    switch (writer) {
    case ePreset: {
        CPostProcessing pp;
        pp.SetDisplayName(QStringLiteral("Generation %1").arg(n));
        pp.SetCategory(QString::number(n));
        for (int i = 0; i < 6; ++i) {
            SOperator op(QStringLiteral("MP_calcPixelVignette"));
            op.vaParameters.append(Slider(SliderValue(n, i)));
            pp.m_veOperators.append(op);
        }
        return pp.ToSettings(path, false);
    }
    case eStatistic: {
        // The counters come from the file, as at every program start.
        TavStatistic statistic(folder + QLatin1Char('/'));
        // n is not used here: the generation of this file is the counter itself, which the file
        // carries from one save to the next.
        statistic.HandleValue(QStringLiteral("m_iProgramStarted"), 1);
        return statistic.ToSettings();
    }
    case eOptions: break;
    }
    IniFile::Entries e;
    e.append({QStringLiteral("generation"), n});
    // Each value depends on n, so a leftover of another generation shows: for n = 3, group0/value0
    // holds 3 and group3/value23 holds 26.
    for (int i = 0; i < kOptionKeys; ++i)
        e.append({OptionKey(i), n + i});
    return IniFile::Write(path, e, true);
}

int LoadedGeneration(EWriter writer, const QString &folder, QString *why)
{
    const QString path = TargetPath(writer, folder);
    // Gives -1 so that a check can leave with its reason in one statement; why must point to a
    // string and is set on failure only.
    auto fail = [why](const QString &reason) {
        *why = reason;
        return -1;
    };
    if (!QFile::exists(path))
        return fail(QStringLiteral("missing"));
    switch (writer) {
    case ePreset: {
        CPostProcessing pp;
        pp.SetSettingsPath(path);
        if (!pp.FromSettings())
            return fail(QStringLiteral("does not load"));
        bool ok = false;
        const int n = pp.GetCategory().toInt(&ok);
        // The number stands in two separate keys, and both must name the same generation.
        if (!ok || pp.GetStoredDisplayName() != QStringLiteral("Generation %1").arg(n))
            return fail(QStringLiteral("header is not one generation"));
        if (pp.m_veOperators.size() != 6)
            return fail(QStringLiteral("%1 operators").arg(pp.m_veOperators.size()));
        // Neighbouring generations differ in every slider: a header of 9 over operators of 8 fails
        // at i = 0, where 250 thousandths are expected and 125 found. The pattern repeats after
        // eight generations.
        for (int i = 0; i < 6; ++i) {
            const auto &params = pp.m_veOperators[i].vaParameters;
            if (params.isEmpty() ||
                std::lround(params[0].pfValues[0] * 1000.0f) != std::lround(SliderValue(n, i) * 1000.0f))
                return fail(QStringLiteral("operator %1 is not generation %2").arg(i).arg(n));
        }
        return n;
    }
    case eStatistic: {
        const QSettings s(path, QSettings::IniFormat);
        if (s.status() != QSettings::NoError)
            return fail(QStringLiteral("does not parse"));
        for (const char *key : {"Title", "VERSION_BUILD", "m_iProgramStarted", "m_iSequencePlayerOpened"})
            if (!s.contains(QLatin1String(key)))
                return fail(QStringLiteral("%1 missing").arg(QLatin1String(key)));
        // The count catches the loss of a key that is not named above.
        if (s.allKeys().size() != StatisticKeys())
            return fail(QStringLiteral("%1 keys").arg(s.allKeys().size()));
        return s.value(QStringLiteral("m_iProgramStarted")).toInt();
    }
    case eOptions: break;
    }
    const QSettings s(path, QSettings::IniFormat);
    if (s.status() != QSettings::NoError)
        return fail(QStringLiteral("does not parse"));
    if (s.value(QStringLiteral("future/kept")).toString() != QStringLiteral("yes"))
        return fail(QStringLiteral("the other version's key was lost"));
    // Before the first complete write the file is the seed alone.
    if (!s.contains(QStringLiteral("generation")))
        return s.allKeys().size() == 1 ? 0 : fail(QStringLiteral("keys without a generation"));
    const int n = s.value(QStringLiteral("generation")).toInt();
    // A missing key reads as 0, which is the right value for value0 of generation 0, so its
    // presence is checked too.
    for (int i = 0; i < kOptionKeys; ++i)
        if (s.value(OptionKey(i)).toInt() != n + i || !s.contains(OptionKey(i)))
            return fail(QStringLiteral("%1 is not generation %2").arg(OptionKey(i)).arg(n));
    return n;
}

} // namespace savekill
