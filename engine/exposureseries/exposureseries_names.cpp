// Names derived from the series' exposures: the camera's display name, the
// camera profile name and the base name proposed for derived files.
#include "exposureseries/exposureseries.h"

#include <QStringList>

#include <algorithm>

namespace {

// One string for the whole process, shared by every series. As a function-local static it is built
// on first use, so it can be set before other globals are ready, and the returned reference lets
// the setter and the reader reach the same object.
QString &ImportApplication()
{
    static QString application;
    return application;
}

// The order counts where a maker text contains several of these names: the earlier entry wins. The
// spelling here is also the one shown to the user.
QStringList KnownMakers()
{
    return {QStringLiteral("Canon"),
            QStringLiteral("Fujifilm"),
            QStringLiteral("Leica"),
            QStringLiteral("Nikon"),
            QStringLiteral("Olympus"),
            QStringLiteral("Panasonic"),
            QStringLiteral("Pentax"),
            QStringLiteral("Ricoh"),
            QStringLiteral("Samsung"),
            QStringLiteral("Sigma"),
            QStringLiteral("Sony"),
            QStringLiteral("Apple"),
            QStringLiteral("Asus"),
            QStringLiteral("BenQ"),
            QStringLiteral("Casio"),
            QStringLiteral("Epson"),
            QStringLiteral("Hewlett Packard"),
            QStringLiteral("HTC"),
            QStringLiteral("JVC"),
            QStringLiteral("Kodak"),
            QStringLiteral("Konica"),
            QStringLiteral("Kyocera"),
            QStringLiteral("LG Electronics"),
            QStringLiteral("Maxell"),
            QStringLiteral("Medion"),
            QStringLiteral("Minolta"),
            QStringLiteral("Motorola"),
            QStringLiteral("Sanyo"),
            QStringLiteral("Sony Ericsson"),
            QStringLiteral("Toshiba")};
}

// Only the last extension goes: "a.b.jpg" becomes "a.b", and a name without a dot stays whole.
QString BaseName(const QString &fileName)
{
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? fileName : fileName.left(dot);
}

} // namespace

void CExposureSeries::SetImportApplication(QString const &application) { ImportApplication() = application; }

bool CExposureSeries::caseInsensitiveLessThan(QString const &a, QString const &b) { return a.toLower() < b.toLower(); }

bool CExposureSeries::caseInsensitiveGreaterThan(QString const &a, QString const &b)
{
    // The operands are swapped rather than the result negated, so names equal but for case give
    // false both ways, as std::sort requires of its comparison.
    return b.toLower() < a.toLower();
}

QString CExposureSeries::GetMakerAndCameraName(bool withIso) const
{
    const QStringList known = KnownMakers();
    QString result;
    for (const CExposure *e : m_Exposures) {
        // Only master exposures contribute, so a series without one yields an empty string.
        if (!e->m_bMaster)
            continue;
        QString maker = e->m_sCameraMaker.trimmed();
        QString model = e->m_sCameraModel.trimmed();
        for (const QString &name : known)
            if (maker.contains(name, Qt::CaseInsensitive))
                maker = name;
        // A model that already names a known maker makes the separate maker redundant: "Canon"
        // with "Canon EOS 5D" gives "Canon EOS 5D", not the maker twice.
        for (const QString &name : known) {
            if (model.contains(name, Qt::CaseInsensitive)) {
                maker.clear();
                break;
            }
        }
        if (model.size() > 25)
            model = model.left(25);
        if (maker.size() > 20)
            maker = maker.left(20);
        if (maker.size() >= 2)
            result += maker + QLatin1Char(' ');
        // The ISO part hangs on the model: without a usable model it is left out even when withIso
        // is set.
        if (model.size() >= 2) {
            result += model;
            if (withIso && e->m_iISOSpeedRatings > 0)
                result += QStringLiteral(" - ISO ") + QString::number(e->m_iISOSpeedRatings);
        }
        // This evens out makers written in capitals inside the model: "NIKON D90" becomes "Nikon
        // D90". The search is case-sensitive, so other spellings stay as they are.
        for (const QString &name : known) {
            const QString upper = name.toUpper();
            if (result.contains(upper, Qt::CaseSensitive))
                result.replace(upper, name, Qt::CaseSensitive);
        }
    }
    return result;
}

QString CExposureSeries::GetProfileName(bool restrict) const
{
    QString name = GetMakerAndCameraName(true);
    if (name.isEmpty())
        return QStringLiteral("Unknown");
    if (restrict) {
        static const QString allowed =
            QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ ");
        for (int i = 0; i < name.size(); ++i) {
            const QChar c = name.at(i);
            // Every occurrence of the character is replaced at once, one for one, so the length
            // and the index stay valid. The underscore is itself in the allowed set.
            if (!allowed.contains(c))
                name.replace(c, QLatin1Char('_'));
        }
        name = name.trimmed();
    }
    return name;
}

QString CExposureSeries::GetMergedFilename(int maxLength, bool) const
{
    QStringList names;
    for (const CExposure *e : m_Exposures)
        if (!e->m_bSynthetic)
            names.append(BaseName(e->m_sFileName));
    // No picture of its own: no name (callers then propose their default).
    if (names.isEmpty())
        return QString();
    // The order decides which name is kept whole at the front: the last in the alphabet for this
    // application, the first otherwise, including when none was set.
    if (ImportApplication() == QLatin1String("Lightroom"))
        std::sort(names.begin(), names.end(), caseInsensitiveGreaterThan);
    else
        std::sort(names.begin(), names.end(), caseInsensitiveLessThan);

    int shortest = names.first().size();
    for (const QString &n : names)
        shortest = std::min<int>(shortest, n.size());
    // Finds the longest beginning shared by all names. It compares case-sensitively, although the
    // sort ignores case. For IMG_001, IMG_002 and IMG_003 it ends at 6, the length of "IMG_00".
    int prefix = 0;
    for (int n = 1; n <= shortest; ++n) {
        bool same = true;
        for (const QString &s : names)
            if (s.left(n) != names.first().left(n)) {
                same = false;
                break;
            }
        if (!same)
            break;
        prefix = n;
    }
    // The first name keeps the shared beginning and the others lose it, so the example joins to
    // "IMG_001_2_3". A single name is its own prefix but is never cut.
    for (int i = 1; i < names.size(); ++i)
        names[i] = names[i].mid(prefix);

    QString result = names.first();
    for (int i = 1; i < names.size(); ++i)
        result += QLatin1Char('_') + names[i];
    // The short form keeps the first two names and the last, with three underscores before the
    // last: IMG_001 to IMG_005 give "IMG_001_2___5".
    if (result.size() > maxLength) {
        result = names.first();
        if (names.size() >= 2)
            result += QLatin1Char('_') + names[1];
        if (names.size() >= 3)
            result += QStringLiteral("___") + names.last();
    }
    return result;
}
