/*
 * Turns a record's kind and slot index into the name of its settings group and opens or closes
 * that group. Writing uses OpenGroup and CloseGroup, reading uses the prefix alone, and both build
 * on GroupPrefix and so agree on the name.
 */
#include "ssepa_parambase.h"

SSePa_ParamBase::SSePa_ParamBase(EType type, unsigned int index, bool flag)
    : m_eParamType(type), m_uIndex(index), m_bFlag(flag)
{
}

QString SSePa_ParamBase::GroupName(const QString &first, const QString &second) const
{
    if (m_uIndex == kNoIndex)
        return QStringLiteral("%1_%2").arg(first, second);
    return QStringLiteral("%1_%2_%3").arg(first, second).arg(m_uIndex, 2, 10, QLatin1Char('0'));
}

QString SSePa_ParamBase::GroupPrefix(EType override) const
{
    const int type = override != eParamNone ? int(override) : int(m_eParamType);
    // Also catches a record whose own kind is eParamNone.
    if (type < eParamTypeStandard || type > eImageComposite)
        return QString();
    static const char *const kFirst[] = {"Type", "PaintParam", "Mask"};
    static const char *const kSecond[] = {"Standard", "Composite", "Texture", "3D"};
    QString first, second;
    if (type == eImageComposite) {
        first = QStringLiteral("Image");
        second = QStringLiteral("Composite");
    } else {
        // Kinds 1 to 12 form three rows of four, so the enum order must match both arrays:
        // eMaskComposite = 10 gives 9 / 4 = 2, "Mask", and 9 % 4 = 1, "Composite".
        first = QLatin1String(kFirst[(type - 1) / 4]);
        second = QLatin1String(kSecond[(type - 1) % 4]);
    }
    return GroupName(first, second) + QLatin1Char('/');
}

bool SSePa_ParamBase::OpenGroup(QSettings &settings, EType override) const
{
    const QString prefix = GroupPrefix(override);
    if (prefix.isEmpty())
        return false;
    // Drops the closing slash, which belongs to the key prefix and not to the group name.
    settings.beginGroup(prefix.chopped(1));
    return true;
}

void SSePa_ParamBase::CloseGroup(QSettings &settings) const { settings.endGroup(); }
