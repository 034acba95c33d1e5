// The syntax of a message that asks the program to open something: a
// project, a hand-over file (".lif"), one image or several image paths joined
// with blanks, any of them possibly carrying the marker "-rawdevelopment ".
// Only the extension text decides: a blank inside a single path is kept.
#ifndef CRECEIVEDMESSAGE_H
#define CRECEIVEDMESSAGE_H

#include <QString>
#include <QStringList>

class CReceivedMessage {
public:
    enum EKind { eNOTHING, ePROJECT, eHANDOVER, eIMAGES };

    struct SParsed {
        EKind m_eKind = eNOTHING;
        bool m_bRawDevelopment = false; // the marker was present
        QStringList m_Paths;            // backslashes turned into slashes
        QString m_sExtension;           // the image extension that matched
    };

    static const QStringList &ImageExtensions();
    // Removes every "-rawdevelopment " marker; true when there was one.
    static bool TakeRawDevelopmentMarker(QString &message);
    static SParsed Parse(QString message);
};

#endif
