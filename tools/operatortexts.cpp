// Writes the source that marks the display texts of the compiled-in operator
// catalogue for the translator: the names of the operators the
// post-processing dock shows (visible, version below 2) and of their
// controls, in the context "PPOperators.xml" in which the dock translates
// them. The build runs it on resources/operators/PPOperators.xml, so a new
// operator's texts reach lupdate without a hand-kept list.
//
//   operatortexts <catalogue.xml> <output.cpp>
#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

// The controls whose "name" the dock shows translated.
bool IsNamedControl(QStringView tag)
{
    return tag == u"slider" || tag == u"position" || tag == u"line" || tag == u"spline" || tag == u"color";
}

// The texts of the operators the dock accepts, sorted, each once; false
// with `error` set when the catalogue cannot be read.
bool ReadTexts(const QString &path, QStringList &texts, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = path + ": " + file.errorString();
        return false;
    }
    QSet<QString> found;
    QXmlStreamReader xml(&file);
    int operators = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != u"operator")
            continue;
        ++operators;
        const QXmlStreamAttributes op = xml.attributes();
        if (op.value("visible") != u"1" || op.value("version").toInt() >= 2) {
            xml.skipCurrentElement();
            continue;
        }
        found.insert(op.value("name").toString());
        // The operator's controls, up to its end tag.
        int depth = 1;
        while (depth > 0 && !xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                ++depth;
                if (IsNamedControl(xml.name()) && xml.attributes().hasAttribute("name"))
                    found.insert(xml.attributes().value("name").toString());
            } else if (xml.isEndElement()) {
                --depth;
            }
        }
    }
    if (xml.hasError()) {
        error = QString("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
        return false;
    }
    if (operators == 0) {
        error = path + ": no operator";
        return false;
    }
    found.remove(QString());
    texts = QStringList(found.begin(), found.end());
    texts.sort(Qt::CaseSensitive);
    return true;
}

// A C string literal of `text` in UTF-8.
QByteArray Literal(const QString &text)
{
    QByteArray out("\"");
    for (const char c : text.toUtf8()) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    out += '"';
    return out;
}

QByteArray Source(const QStringList &texts)
{
    QByteArray s;
    s += "// Generated at build time from resources/operators/PPOperators.xml by\n"
         "// tools/operatortexts.cpp: edit the catalogue, not this file.\n";
    s += "#include \"postprocessing/dock/tavoperatortexts.h\"\n\n#include <QtGlobal>\n\n";
    s += "QStringList TavOperatorTexts::Sources()\n{\n    static const char *const texts[] = {\n";
    for (const QString &t : texts)
        s += "        QT_TRANSLATE_NOOP(\"PPOperators.xml\", " + Literal(t) + "),\n";
    s += "    };\n    QStringList list;\n    for (const char *t : texts)\n"
         "        list << QString::fromUtf8(t);\n    return list;\n}\n";
    return s;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: operatortexts <catalogue.xml> <output.cpp>\n");
        return 2;
    }
    QStringList texts;
    QString error;
    if (!ReadTexts(QString::fromLocal8Bit(argv[1]), texts, error)) {
        std::fprintf(stderr, "operatortexts: %s\n", qPrintable(error));
        return 1;
    }
    const QString outPath = QString::fromLocal8Bit(argv[2]);
    const QByteArray source = Source(texts);
    QSaveFile out(outPath);
    if (!out.open(QIODevice::WriteOnly) || out.write(source) != source.size() || !out.commit()) {
        std::fprintf(stderr, "operatortexts: cannot write %s: %s\n", argv[2], qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}
