// The bare main window (the style state, its services for the widgets made
// with it as parent and the widget kit's host, no docks) for the tests of
// widgets that need nothing else of it.
// It is built in its own file, so a test that holds one does not compile the
// window's class and is not rebuilt when that changes.
#ifndef BARE_MAIN_WINDOW_H
#define BARE_MAIN_WINDOW_H

#include <memory>

class QWidget;
class TavDocument;
class TavMainWindow;

class CBareMainWindow {
public:
    CBareMainWindow();
    ~CBareMainWindow();
    CBareMainWindow(const CBareMainWindow &) = delete;
    CBareMainWindow &operator=(const CBareMainWindow &) = delete;

    // The window, as the parent of the widget under test.
    QWidget *get() const;
    // The window's document, for the docks built beside it.
    TavDocument *Document() const;

private:
    std::unique_ptr<TavMainWindow> m_pWindow;
};

#endif
