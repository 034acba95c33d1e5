#include "options.h"
#include "helper/helper_regularfile.h"
#include "mp_log.h"
#include "postprocessing/inifile.h"

#include "MP_calc.h"
#include "appdata.h"
#include "installation.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>

#include <iostream>

COptions *COptions::m_pInstance = nullptr;
QString COptions::s_sTranslationsFolder;
QString COptions::s_sQtTranslationsFolder;

const char *const COptions::LOCALES[8] = {"de_DE", "en_GB", "en_US", "fr_FR", "it_IT", "es_ES", "jp_JP", "ru_RU"};

COptions::COptions() : m_bPreviewMode(true), m_bRealTimeMode(true) {}

COptions::~COptions() = default;

COptions *COptions::getInstance()
{
    if (!m_pInstance)
        m_pInstance = new COptions();
    return m_pInstance;
}

void COptions::destroy()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

QString COptions::TranslationsFolder()
{
    if (!s_sTranslationsFolder.isEmpty())
        return s_sTranslationsFolder;
    return Platform::InstallationFolder() + "/translations";
}

void COptions::SetTranslationsFolder(const QString &folder) { s_sTranslationsFolder = folder; }

QString COptions::QtTranslationsFolder()
{
    if (!s_sQtTranslationsFolder.isEmpty())
        return s_sQtTranslationsFolder;
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

void COptions::SetQtTranslationsFolder(const QString &folder) { s_sQtTranslationsFolder = folder; }

QLocale COptions::UiLocale(const QString &locale)
{
    if (!CheckValidLocale(locale))
        return QLocale::system();
    if (locale == QLatin1String("jp_JP"))
        return QLocale(QLocale::Japanese, QLocale::Japan);
    return QLocale(locale);
}

QString COptions::DateTimeText(const QDateTime &moment) const
{
    const QLocale locale = UiLocale(m_sLocale);
    // The long time format is the one with seconds; its time zone ("t",
    // "(t)" in Spanish) is left out, as the undo points never had one.
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    timeFormat.remove(QRegularExpression(QStringLiteral("\\s*\\(?t\\)?\\s*$")));
    return locale.toString(moment.date(), QLocale::ShortFormat) + QStringLiteral(" - ") +
           locale.toString(moment.time(), timeFormat);
}

QString COptions::NumberText(double value, int decimals) const
{
    QLocale locale = UiLocale(m_sLocale);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}

void COptions::InstallTranslators()
{
    QCoreApplication::installTranslator(&m_QtTranslator);
    QCoreApplication::installTranslator(&m_Translator);
}

QString COptions::LanguageIniPath() { return Platform::AppDataFolder() + "language.ini"; }

bool COptions::CheckValidLocale(const QString &locale)
{
    for (const char *name : LOCALES)
        if (locale == QLatin1String(name))
            return true;
    return false;
}

bool COptions::LoadTranslation(QTranslator &translator, const QString &locale)
{
    return translator.load("tavquorvels_" + locale, TranslationsFolder());
}

bool COptions::Translates(const QTranslator &translator)
{
    return !translator.isEmpty() && !translator.translate("Program", "VERSION_NAME TORVALE").isEmpty();
}

bool COptions::IsLocaleAvailable(const QString &locale) const
{
    QTranslator probe;
    LoadTranslation(probe, locale);
    return Translates(probe);
}

bool COptions::SetLocale(const QString &locale)
{
    if (!CheckValidLocale(locale))
        return true;
    // Checked: on a nearly full disk QSettings can cut the file and still
    // report success.
    // A choice that could not be stored is not taken either: the running
    // program would speak a language that is gone at the next start.
    if (!IniFile::Write(LanguageIniPath(), {{QStringLiteral("locale"), locale}}, true)) {
        qCWarning(lcEngine).noquote().nospace() << "Cannot write " << LanguageIniPath();
        return false;
    }
    m_sLocale = locale;
    return true;
}

QString COptions::MapSystemLocale(const QString &systemName)
{
    // By language: "de_AT", "ja_JP" (the Japanese translation is "jp_JP"),
    // "ru_UA"; an encoding or modifier ("de_DE.UTF-8", "sr_RS@latin") is not
    // part of Qt's names but is cut off all the same.
    static const struct {
        const char *language;
        const char *locale;
    } table[] = {{"de", "de_DE"}, {"fr", "fr_FR"}, {"it", "it_IT"}, {"es", "es_ES"},
                 {"ja", "jp_JP"}, {"jp", "jp_JP"}, {"ru", "ru_RU"}};
    QString name = systemName;
    const int end = name.indexOf(QRegularExpression(QStringLiteral("[.@]")));
    if (end >= 0)
        name.truncate(end);
    const QString language = name.section(QLatin1Char('_'), 0, 0).toLower();
    const QString country = name.section(QLatin1Char('_'), 1, 1).toUpper();
    if (language == QLatin1String("en"))
        return country == QLatin1String("US") ? QStringLiteral("en_US") : QStringLiteral("en_GB");
    for (const auto &row : table)
        if (language == QLatin1String(row.language))
            return QLatin1String(row.locale);
    return systemName;
}

void COptions::init() { init(QLocale::system().name()); }

void COptions::init(const QString &systemLocale)
{
    m_bPreviewMode = true;
    if (MP_UI_GetIsBatchMode() == 0)
        m_bPreviewMode = false;
    m_bRealTimeMode = true;

    QString candidate;
    const QString iniPath = LanguageIniPath();
    // Only a language the user chose is stored: until then every start takes
    // the desktop's, so a changed desktop language is followed.
    const bool chosen = QFileInfo::exists(iniPath);
    if (chosen) {
        QSettings settings(Helper::SettingsPath(iniPath), QSettings::IniFormat);
        candidate = settings.value("locale").toString();
    } else {
        candidate = MapSystemLocale(systemLocale);
    }
    if (!CheckValidLocale(candidate))
        candidate = "en_GB";

    LoadTranslation(m_Translator, candidate);
    if (!Translates(m_Translator)) {
        for (const char *name : LOCALES) {
            if (IsLocaleAvailable(QLatin1String(name))) {
                candidate = QLatin1String(name);
                LoadTranslation(m_Translator, candidate);
                break;
            }
        }
    }

    // Qt's own dialogs (the file dialogs' labels, the standard buttons)
    // speak the same language; English needs none, and a language Qt has no
    // file for keeps Qt's English.
    if (!m_QtTranslator.load(UiLocale(candidate), QStringLiteral("qtbase"), QStringLiteral("_"),
                             QtTranslationsFolder()) &&
        !candidate.startsWith(QLatin1String("en")))
        qCWarning(lcEngine).noquote().nospace()
            << "No Qt translation for " << candidate << " in " << QtTranslationsFolder();

    qCInfo(lcStartup).noquote().nospace() << "Selected Locale: " << candidate;
    // The program starts in the language whose translation is loaded, stored
    // or not; the start-up tells the user when it could not be stored. The
    // desktop's locale is followed, and not stored, until the user chooses.
    m_sLocale = candidate;
    m_bLanguageIniWritten = chosen ? SetLocale(candidate) : true;
}
