// The preset file: one filter stack as an ini file.
//
// [General]  TimeStamp, DisplayName, Category, SearchTag, Version*
// [Operator_000000] Kernel, eType, bActive, iprecalcSmooth, bReadBWPoint,
//                   bCalcBW, bCalcGradation and one group per parameter
//                   (Parameter_0 .. Parameter_9, Parameter_a .. Parameter_f)
//                   holding eType and the array pfValues of uiValue entries,
//                   each value in thousandths; positions that thousandths
//                   cannot give back carry their exact value in fValue.
//
// A preset file is outside input: counts, kinds and array sizes are checked
// before anything is stored, so no value lands outside a parameter row and
// no operator carries more parameters than a kernel has rows.
#include "postprocessing/postprocessing.h"
#include "mp_log.h"

#include "postprocessing/inifile.h"

#include "MP_calc.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSettings>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

const char *const KEY_SEARCHTAG = "SearchTag";
// Older presets spell the key this way; ini keys are case-sensitive here.
const char *const KEY_SEARCHTAG_OLD = "Searchtag";

QString OperatorGroupName(int index) { return QString::asprintf("Operator_%06i", index); }

// The value in thousandths as stored in `uiValue`: the product is formed in
// single precision and truncated toward zero. Values the format cannot hold
// (negative, not finite) are stored as 0; values above its range saturate.
uint32_t ToThousandths(float value)
{
    const float product = value * 1000.0f;
    if (!std::isfinite(product) || product <= 0.0f)
        return 0;
    if (product >= 4294967295.0f)
        return 0xffffffffu;
    return static_cast<uint32_t>(product);
}

// The kinds whose values are positions on the picture (a point, a line's
// ends, selective geometry shapes). A crop or turn moves them to any value,
// also outside 0..1, so the thousandths alone would move them on the next
// read: the exact value is stored beside `uiValue` as `fValue` whenever the
// thousandths do not give it back. Readers of the earlier format read the
// thousandths as before.
bool HoldsPositions(int kind) { return kind == ePOS || kind == eLINE || kind == eGEO; }

// The value the thousandths read back as.
float FromThousandths(uint32_t u) { return static_cast<float>(u) * 0.001f; }

// Whether slot k of a row of the kind may hold a value below zero: a
// point's coordinates may (a crop can put them before the picture), the
// other values of a geometry shape (type, radii, falloff, intensity) stay in
// the unsigned range the thousandths have always given the kernels.
bool MayBeNegative(int kind, int k) { return kind != eGEO || k % 8 == 6 || k % 8 == 7; }

// How far outside the picture an exact position may lie, in picture sizes:
// far beyond any crop, and small enough that a kernel's position in pixels
// of any picture stays a plain int.
constexpr double kExactLimit = 10000.0;

// An exact value from a file: a finite number within the limit (not below
// zero where the slot may not be), else none.
bool ReadExact(const QSettings &settings, int kind, int k, float *value)
{
    if (!settings.contains("fValue"))
        return false;
    bool ok = false;
    const double v = settings.value("fValue").toString().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v) || std::fabs(v) > kExactLimit || (v < 0.0 && !MayBeNegative(kind, k)))
        return false;
    *value = static_cast<float>(v);
    return true;
}

QStringList SortedChildGroups(const QSettings &settings)
{
    QStringList groups = settings.childGroups();
    // By character code, so that Parameter_9 comes before Parameter_a.
    std::sort(groups.begin(), groups.end());
    return groups;
}

} // namespace

QString CPostProcessing::GetGroupNameByIndex(int index)
{
    if (index >= 0 && index <= 9)
        return QStringLiteral("Parameter_%1").arg(index);
    if (index >= 10 && index <= 15)
        return QStringLiteral("Parameter_") + QChar('a' + (index - 10));
    return QString();
}

bool CPostProcessing::ToSettings(bool asUser)
{
    const bool saveAsUser = asUser && m_strCategory != QLatin1String("user");
    const uint32_t timeStamp =
        saveAsUser ? static_cast<uint32_t>(QDateTime::currentDateTimeUtc().toSecsSinceEpoch()) : m_uiTimeStamp;
    // The file is rewritten whole.
    IniFile::Entries e;
    e.append({QStringLiteral("TimeStamp"), timeStamp});
    e.append({QStringLiteral("DisplayName"), m_strDisplayName});
    e.append({QStringLiteral("Category"), saveAsUser ? QStringLiteral("user") : m_strCategory});
    e.append({QLatin1String(KEY_SEARCHTAG), m_strSearchTag});
    e.append({QStringLiteral("VersionMajor"), 2});
    e.append({QStringLiteral("VersionMinor"), 23});
    e.append({QStringLiteral("VersionBuild"), 2756});
    e.append({QStringLiteral("VersionFamily"), 11});

    for (int i = 0; i < m_veOperators.size(); ++i) {
        const SOperator &op = m_veOperators[i];
        const QString g = OperatorGroupName(i) + QLatin1Char('/');
        e.append({g + QStringLiteral("Kernel"), op.strKernel});
        e.append({g + QStringLiteral("eType"), op.eType});
        e.append({g + QStringLiteral("bActive"), op.bActive});
        e.append({g + QStringLiteral("iprecalcSmooth"), op.iprecalcSmooth});
        e.append({g + QStringLiteral("bReadBWPoint"), op.bReadBWPoint});
        e.append({g + QStringLiteral("bCalcBW"), op.bCalcBW});
        e.append({g + QStringLiteral("bCalcGradation"), op.bCalcGradation});
        for (int j = 0; j < op.vaParameters.size(); ++j) {
            const QString group = GetGroupNameByIndex(j);
            // Only 16 parameter groups have names; writing further ones into
            // the operator's own group would overwrite its keys.
            if (group.isEmpty())
                break;
            const SParameter &param = op.vaParameters[j];
            const QString pg = g + group + QLatin1Char('/');
            e.append({pg + QStringLiteral("eType"), param.eType});
            int n = 0;
            for (int k = SParameter::VALUE_COUNT - 1; k >= 0; --k) {
                if (param.pfValues[k] != 0.0f) {
                    n = k + 1;
                    break;
                }
            }
            // The array as QSettings writes one: entries numbered from 1.
            e.append({pg + QStringLiteral("pfValues/size"), n});
            for (int k = 0; k < n; ++k) {
                if (param.pfValues[k] == 0.0f)
                    continue;
                const float v = param.pfValues[k];
                const uint32_t u = ToThousandths(v);
                e.append({pg + QStringLiteral("pfValues/%1/uiValue").arg(k + 1), u});
                if (HoldsPositions(param.eType) && std::isfinite(v) && FromThousandths(u) != v)
                    e.append(
                        {pg + QStringLiteral("pfValues/%1/fValue").arg(k + 1), QString::number(double(v), 'g', 9)});
            }
        }
    }

    if (!IniFile::Write(m_strSettingsPath, e, false)) {
        qCWarning(lcIo, "Preset not saved: \"%s\"", qUtf8Printable(m_strSettingsPath));
        return false;
    }
    return true;
}

bool CPostProcessing::ToSettings(const QString &path, bool asUser)
{
    const QString saved = m_strSettingsPath;
    m_strSettingsPath = path;
    const bool ok = ToSettings(asUser);
    m_strSettingsPath = saved;
    return ok;
}

bool CPostProcessing::FromSettings()
{
    QSettings settings(m_strSettingsPath, QSettings::IniFormat);
    bool result = true;

    if (!m_bAppendOperators) {
        m_veOperators.clear();
        // Stored as unsigned, older files as signed: keep the low 32 bits.
        m_uiTimeStamp = static_cast<uint32_t>(settings.value("TimeStamp").toLongLong());
        m_strDisplayName = settings.value("DisplayName").toString();
        m_strCategory = settings.value("Category").toString();
        const char *tagKey = settings.contains(KEY_SEARCHTAG)       ? KEY_SEARCHTAG
                             : settings.contains(KEY_SEARCHTAG_OLD) ? KEY_SEARCHTAG_OLD
                                                                    : nullptr;
        if (tagKey) {
            SetSearchTag(settings.value(tagKey).toString());
        } else {
            m_strSearchTag = QString();
            m_strSearchTagText = QLatin1String("");
        }
    }

    IKernelCatalogue *catalogue = KernelCatalogue();
    const QStringList operatorGroups = SortedChildGroups(settings);
    for (int i = 0; i < operatorGroups.size(); ++i) {
        // Operators are numbered from 0 without gaps; anything else ends them.
        if (operatorGroups[i] != OperatorGroupName(i))
            break;
        settings.beginGroup(operatorGroups[i]);
        SOperator op;
        op.strKernel = settings.value("Kernel").toString();
        if (catalogue && !catalogue->IsKernelInWidgetList(op.strKernel)) {
            qCDebug(lcTrace, "%s - Missing Effect: %s", m_strSettingsPath.toLatin1().constData(),
                    op.strKernel.toLatin1().constData());
            settings.endGroup();
            result = false;
            continue;
        }
        op.SetKernel(op.strKernel);
        op.eType = settings.value("eType").toInt();
        op.bActive = settings.value("bActive", false).toBool();
        op.iprecalcSmooth = settings.value("iprecalcSmooth").toInt();
        op.bReadBWPoint = settings.value("bReadBWPoint", false).toBool();
        op.bCalcBW = settings.value("bCalcBW", false).toBool();
        op.bCalcGradation = settings.value("bCalcGradation", false).toBool();

        // A kernel has MP_MAX_PARAMETER parameter rows: no operator keeps more
        // parameters than that, the geometry parameter included.
        const QStringList paramGroups = SortedChildGroups(settings);
        bool capped = false;
        for (int j = 0; j < paramGroups.size(); ++j) {
            if (paramGroups[j] != GetGroupNameByIndex(j))
                break;
            if (op.vaParameters.size() >= MP_MAX_PARAMETER) {
                capped = true;
                break;
            }
            settings.beginGroup(paramGroups[j]);
            SParameter param(settings.value("eType").toInt());
            const int size = settings.beginReadArray("pfValues");
            const int n = std::clamp(size, 0, SParameter::ValueCountOfType(param.eType));
            for (int k = 0; k < n; ++k) {
                settings.setArrayIndex(k);
                if (!settings.contains("uiValue"))
                    continue;
                bool ok = false;
                const uint32_t u = settings.value("uiValue").toString().trimmed().toUInt(&ok);
                // Only unsigned thousandths are accepted; the product is
                // always finite.
                param.pfValues[k] = ok ? FromThousandths(u) : 0.0f;
                if (HoldsPositions(param.eType))
                    ReadExact(settings, param.eType, k, &param.pfValues[k]);
            }
            settings.endArray();
            settings.endGroup();
            if (SParameter::IsValidType(param.eType))
                op.vaParameters.append(param);
        }

        op.CompleteRows();
        if (op.FindParameter(eGEO) < 0) {
            qCDebug(lcTrace, "%s - added missing eGEO Param", op.strKernel.toLatin1().constData());
            if (op.vaParameters.size() >= MP_MAX_PARAMETER) {
                op.vaParameters.resize(MP_MAX_PARAMETER - 1);
                capped = true;
            }
            op.vaParameters.append(SParameter(eGEO));
        }
        if (capped)
            qCWarning(lcEngine, "%s - parameters beyond %d ignored", op.strKernel.toLatin1().constData(),
                      MP_MAX_PARAMETER);

        m_veOperators.append(op);
        settings.endGroup();
    }
    return result;
}

void CPostProcessing::FromSettings(const QString &path)
{
    const QString saved = m_strSettingsPath;
    m_strSettingsPath = path;
    m_bAppendOperators = true;
    FromSettings();
    m_bAppendOperators = false;
    m_strSettingsPath = saved;
}
