// How a tool window is run modally: through exec(), or, when a test has
// installed a hook, through the hook, so no modal loop blocks the test.
#ifndef TAVMODALRUN_H
#define TAVMODALRUN_H

#include <functional>

template <class TWindow>
class TavModalRun
{
public:
    // Runs the window modally, or through the installed hook.
    static int Run(TWindow* window) { return s_RunHook ? s_RunHook(window) : window->exec(); }

    inline static std::function<int(TWindow*)> s_RunHook;
};

#endif
