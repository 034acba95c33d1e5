#include "postprocessing/presetnames.h"

#include "postprocessing/postprocessing.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex s_LocaleMutex;
QString s_strLocale;
} // namespace

namespace PresetNames {

void SetCurrentLocale(const QString &locale)
{
    QMutexLocker lock(&s_LocaleMutex);
    s_strLocale = locale;
}

QString CurrentLocale()
{
    QMutexLocker lock(&s_LocaleMutex);
    return s_strLocale;
}

bool IsUserCategory(const QString &category) { return category == QLatin1String("user"); }

} // namespace PresetNames

QString CPostProcessing::GetDisplayName() const
{
    // A user preset is shown as typed.
    if (PresetNames::IsUserCategory(m_strCategory))
        return m_strDisplayName;
    // The names that come with the program are German source texts.
    if (PresetNames::CurrentLocale() == QLatin1String("de_DE"))
        return m_strDisplayName;
    // A name without translation comes back unchanged (also with umlauts,
    // hence the UTF-8 source text).
    const QByteArray source = m_strDisplayName.toUtf8();
    return QCoreApplication::translate("PPPreset", source.constData());
}

QString CPostProcessing::GetDisplayNameWithCategory() const { return GetDisplayName(); }
