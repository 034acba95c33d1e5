// A translator read straight from a locale's .ts file of the source tree, so
// a test reads what the translators wrote and needs no compiled .qm.
#ifndef TS_TRANSLATOR_H
#define TS_TRANSLATOR_H

#include <QFile>
#include <QHash>
#include <QSet>
#include <QString>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

class CTsTranslator : public QTranslator {
public:
    explicit CTsTranslator(const QString &locale)
    {
        QFile file(QStringLiteral(MP_SOURCE_DIR) + "/app/translations/tavquorvels_" + locale + ".ts");
        m_bLoaded = file.open(QIODevice::ReadOnly);
        QXmlStreamReader xml(&file);
        QString context, source;
        while (m_bLoaded && !xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("context"))
                context.clear();
            else if (xml.name() == QLatin1String("name") && context.isEmpty())
                context = xml.readElementText();
            else if (xml.name() == QLatin1String("source"))
                source = xml.readElementText();
            else if (xml.name() == QLatin1String("translation")) {
                const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                m_Texts.insert(context + '\n' + source, text);
                if (text != source)
                    m_Sources.insert(source);
            }
        }
        m_bLoaded = m_bLoaded && !xml.hasError() && !m_Texts.isEmpty();
    }
    bool isEmpty() const override { return !m_bLoaded; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return m_Texts.value(QString::fromUtf8(context) + '\n' + QString::fromUtf8(source));
    }
    // A shown text that is a source translated to something else: the
    // untranslated key (or German text) reached the user.
    bool IsUntranslatedSource(const QString &text) const { return m_Sources.contains(text); }
    bool m_bLoaded = false;

private:
    QHash<QString, QString> m_Texts;
    QSet<QString> m_Sources;
};

} // namespace

#endif
