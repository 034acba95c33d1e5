#pragma once
// COptions: the engine's two run-time switches (preview or full size,
// automatic recalculation) and the user-interface locale with its
// translator. Persists nothing but the chosen locale ("language.ini").
#include <QLocale>
#include <QString>
#include <QTranslator>

class QDateTime;

class COptions {
public:
    static COptions *getInstance();
    static void destroy();

    // Sets the switches, chooses the locale, loads its translator and logs
    // the choice. A locale the user chose ("language.ini") is written back
    // (LanguageIniWritten tells whether that worked, for the start-up to
    // report); without one the desktop's locale is followed at every start
    // and nothing is stored.
    void init();
    // As init, with the desktop's locale name given (tests).
    void init(const QString &systemLocale);
    bool LanguageIniWritten() const { return m_bLanguageIniWritten; }

    static bool CheckValidLocale(const QString &locale);
    bool IsLocaleAvailable(const QString &locale) const;
    // Stores a known locale in "language.ini" and takes it; false (and the
    // locale in use kept) when the file could not be written. An unknown
    // name is ignored and gives true.
    bool SetLocale(const QString &locale);

    // The system locale name mapped onto the supported languages by its
    // language: every German, French, Italian, Spanish, Japanese and Russian
    // variant onto the one locale of that language, American English onto
    // "en_US" and every other English onto "en_GB"; a name of another
    // language passes unchanged.
    static QString MapSystemLocale(const QString &systemName);

    // "<installation>/translations" and "<application data>/language.ini".
    static QString TranslationsFolder();
    static QString LanguageIniPath();
    // Test seam: another translations folder (empty: the installation's).
    static void SetTranslationsFolder(const QString &folder);

    // The QLocale of a supported locale name ("jp_JP" is Qt's "ja_JP"); an
    // empty or unknown name gives the desktop's.
    static QLocale UiLocale(const QString &locale);
    // A moment as the chosen language writes it: its short date and its
    // time to the second, without the time zone.
    QString DateTimeText(const QDateTime &moment) const;
    // A number with the given decimals as the chosen language writes it
    // ("0,25" in German, "0.25" in English), without group separators.
    QString NumberText(double value, int decimals) const;
    // Installs the program's translator and Qt's own one (the labels of
    // Qt's dialogs) in the application.
    void InstallTranslators();
    // Qt's translations folder (qtbase_<language>.qm); a test seam may
    // point it elsewhere (empty: Qt's own).
    static QString QtTranslationsFolder();
    static void SetQtTranslationsFolder(const QString &folder);

    static const char *const LOCALES[8];

    bool m_bPreviewMode;
    bool m_bRealTimeMode;
    QString m_sLocale;
    bool m_bLanguageIniWritten = true;
    QTranslator m_Translator;
    // Qt's own texts in the chosen language; empty when Qt has none for it.
    QTranslator m_QtTranslator;

private:
    COptions();
    ~COptions();
    COptions(const COptions &) = delete;
    COptions &operator=(const COptions &) = delete;

    static bool LoadTranslation(QTranslator &translator, const QString &locale);
    static bool Translates(const QTranslator &translator);

    static COptions *m_pInstance;
    static QString s_sTranslationsFolder;
    static QString s_sQtTranslationsFolder;
};
