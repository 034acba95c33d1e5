// Keeps the keyboard with the open modal dialog. An activation that reaches a
// window the dialog blocks (the activation a finished operation hands back
// to the window it took it from, arriving after a file dialog opened; a
// window raised for a hand-over) would take the keyboard from the dialog:
// its file-name field would lose the focus and typing would go nowhere
// until a click. Such an activation goes on to the dialog, whose own focus
// (the file-name field of a file dialog) comes back with it.
#ifndef TAVMODALFOCUS_H
#define TAVMODALFOCUS_H

class QWidget;
class QWindow;

class TavModalFocus {
public:
    // Watches the application's activations from now on (once; more calls
    // change nothing).
    static void Install();

    // The widget that should hold the activation instead of `activated`: the
    // modal dialog that blocks it, or null when `activated` is not blocked.
    static QWidget *BlockingModal(QWindow *activated);
};

#endif
