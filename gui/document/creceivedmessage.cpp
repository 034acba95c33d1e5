#include "creceivedmessage.h"

#include "exposure/pictureformats.h"

namespace {
const QLatin1String kMarker("-rawdevelopment ");

// Lower case letter by letter, so that positions stay the same as in the
// original text (full case mapping may change the length).
QString LowerSameLength(const QString &text)
{
    QString lower = text;
    for (QChar &c : lower)
        c = c.toLower();
    return lower;
}

// The positions where the extension ends a path: followed by a blank or by
// the end of the text. ".jpe" inside ".jpeg" or ".tif" inside ".tif32" does
// not end a path and must not cut the message there.
QList<int> PathEnds(const QString &lower, const QString &ext)
{
    QList<int> ends;
    for (int at = lower.indexOf(ext); at >= 0; at = lower.indexOf(ext, at + 1)) {
        const int end = at + int(ext.size());
        if (end == lower.size() || lower.at(end) == QLatin1Char(' '))
            ends << end;
    }
    return ends;
}
} // namespace

const QStringList &CReceivedMessage::ImageExtensions() { return PictureFormats::HandOverExtensions(); }

bool CReceivedMessage::TakeRawDevelopmentMarker(QString &message)
{
    if (!message.contains(kMarker))
        return false;
    message.remove(kMarker);
    return true;
}

CReceivedMessage::SParsed CReceivedMessage::Parse(QString message)
{
    SParsed parsed;
    parsed.m_bRawDevelopment = TakeRawDevelopmentMarker(message);
    if (message.isEmpty())
        return parsed;
    if (message.endsWith(QLatin1String(".torvaleProject")) || message.endsWith(QLatin1String("UNUSED_STRING"))) {
        parsed.m_eKind = ePROJECT;
        parsed.m_Paths << message.replace(QLatin1Char('\\'), QLatin1Char('/'));
        return parsed;
    }
    if (message.endsWith(QLatin1String(".lif"))) {
        parsed.m_eKind = eHANDOVER;
        parsed.m_Paths << message;
        return parsed;
    }
    const QString lower = LowerSameLength(message);
    for (const QString &ext : ImageExtensions()) {
        const QList<int> ends = PathEnds(lower, ext);
        // One path must end the message; a single extension in the middle
        // leaves the message to the later extensions of the list.
        if (ends.isEmpty() || (ends.size() == 1 && ends.first() != message.size()))
            continue;
        message.replace(QLatin1Char('\\'), QLatin1Char('/'));
        parsed.m_eKind = eIMAGES;
        parsed.m_sExtension = ext;
        if (ends.size() == 1) {
            parsed.m_Paths << message;
            return parsed;
        }
        // Several paths, each cut after its extension; the one character
        // after it (the separating blank) is dropped.
        int start = 0;
        for (int end : ends) {
            parsed.m_Paths << message.mid(start, end - start);
            start = end + 1;
        }
        return parsed;
    }
    return parsed;
}
