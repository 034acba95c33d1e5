#include "options.h"
#include "postprocessing/inifile.h"

#include "MP_calc.h"
#include "appdata.h"
#include "installation.h"

#include <QFileInfo>
#include <QLocale>
#include <QSettings>

#include <iostream>

COptions *COptions::m_pInstance = nullptr;
QString COptions::s_sTranslationsFolder;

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
        std::cout << "Cannot write " << LanguageIniPath().toStdString() << std::endl;
        return false;
    }
    m_sLocale = locale;
    return true;
}

QString COptions::MapSystemLocale(const QString &systemName)
{
    static const struct {
        const char *from;
        const char *to;
    } table[] = {
        {"de_AT", "de_DE"}, {"de_CH", "de_DE"}, {"de_LU", "de_DE"}, {"de_LI", "de_DE"}, {"en_AU", "en_GB"},
        {"en_BZ", "en_GB"}, {"en_CA", "en_GB"}, {"en_CB", "en_GB"}, {"en_IN", "en_GB"}, {"en_IE", "en_GB"},
        {"en_JM", "en_GB"}, {"en_NZ", "en_GB"}, {"en_PH", "en_GB"}, {"en_ZA", "en_GB"}, {"en_TT", "en_GB"},
        {"fr_BE", "fr_FR"}, {"fr_CA", "fr_FR"}, {"fr_LU", "fr_FR"}, {"fr_CH", "fr_FR"},
    };
    QString name = systemName;
    for (const auto &row : table)
        name.replace(QLatin1String(row.from), QLatin1String(row.to), Qt::CaseInsensitive);
    return name;
}

void COptions::init()
{
    m_bPreviewMode = true;
    if (MP_UI_GetIsBatchMode() == 0)
        m_bPreviewMode = false;
    m_bRealTimeMode = true;

    QString candidate;
    const QString iniPath = LanguageIniPath();
    if (QFileInfo::exists(iniPath)) {
        QSettings settings(iniPath, QSettings::IniFormat);
        candidate = settings.value("locale").toString();
    } else {
        candidate = MapSystemLocale(QLocale::system().name());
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

    std::cout << "Selected Locale: " << candidate.toStdString() << std::endl;
    // The program starts in the language whose translation is loaded, stored
    // or not; the start-up tells the user when it could not be stored.
    m_sLocale = candidate;
    m_bLanguageIniWritten = SetLocale(candidate);
}
