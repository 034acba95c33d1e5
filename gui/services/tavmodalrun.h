// How a tool window is run modally: through exec(), or, when a test has
// installed a hook, through the hook, so no modal loop blocks the test. A
// window that no hook answers and TavUserWait ends is closed as rejected.
#ifndef TAVMODALRUN_H
#define TAVMODALRUN_H

#include "tavuserwait.h"

#include <QDialog>

#include <functional>

template <class TWindow>
class TavModalRun {
public:
    // Runs the window modally, or through the installed hook.
    static int Run(TWindow *window)
    {
        if (s_RunHook)
            return s_RunHook(window);
        if (TavUserWait::EndUnanswered(window->windowTitle(), window->metaObject()->className()))
            return QDialog::Rejected;
        return window->exec();
    }

    inline static std::function<int(TWindow *)> s_RunHook;
};

#endif
