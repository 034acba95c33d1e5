// What the widget kit needs from the program above it: the current style's
// codes, the image preview's radius caption, the options' choice about safety
// questions and the program's yes/no box. The kit never includes a window of
// its own program; the main window implements this and installs itself, and a
// test installs a fake. Without a host the kit keeps style codes as they are,
// shows no radius caption, asks every question, and asks with a plain box.
#ifndef IKITHOST_H
#define IKITHOST_H

#include <QString>

class QWidget;

class IKitHost {
public:
    virtual ~IKitHost() = default;

    // The text with the current style's STYLE_ codes expanded; unknown codes stay.
    virtual QString ExpandStyleCodes(const QString &text) = 0;

    // Hands the caption of the radius a radius slider shows to the image preview.
    virtual void SetPreviewRadiusText(const QString &text) = 0;

    // False once the user switched the suppressible safety questions off.
    virtual bool AlwaysAskSafetyQuestions() const = 0;

    // Asks a yes/no question modally; true for yes. yesText may be empty (no
    // yes button); the no button is the default.
    virtual bool AskYesNo(QWidget *parent, const QString &title, const QString &text, const QString &yesText,
                          const QString &noText) = 0;

    // The installed host, or null.
    static IKitHost *Current();
    // Installs a host (null removes it).
    static void Install(IKitHost *host);
    // Removes the host only if it is the installed one (for destructors).
    static void Uninstall(IKitHost *host);
};

#endif
