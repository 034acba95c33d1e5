// The last word on a wait for the user that nobody answered. Every place that
// would wait for a person (the progress window's "Fortfahren", a message box,
// a modal window) first asks its own answer hook, which a test installs when
// it expects that wait. Where none is installed it asks this hook before it
// waits: a test program installs one that fails the running test with the
// window's text and ends the wait at once, so a fault that opens an
// unexpected wait fails where it happens instead of hanging the test run.
// The program itself installs nothing here and waits for the user as usual.
// Header only, so a test entry can install it without linking the windows.
#ifndef TAVUSERWAIT_H
#define TAVUSERWAIT_H

#include <QString>

#include <functional>
#include <utility>

class TavUserWait {
public:
    // what: the window or wait ("Fortfahren", a box's title); text: what it
    // says. True: the wait ends at once, as if closed without an answer;
    // false: it waits for the user.
    using Hook = std::function<bool(const QString &what, const QString &text)>;

    // Installs the hook (an empty function removes it); returns the previous one.
    static Hook SetUnansweredHook(Hook hook)
    {
        Hook previous = std::move(s_Hook);
        s_Hook = std::move(hook);
        return previous;
    }

    // Asked right before a wait that no answer hook took: true ends it at once.
    static bool EndUnanswered(const QString &what, const QString &text) { return s_Hook && s_Hook(what, text); }

private:
    inline static Hook s_Hook;
};

#endif
