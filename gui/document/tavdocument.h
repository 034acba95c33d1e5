// The open document: its exposure series and the filter stack being edited,
// the pictures read from them, the undo points and their timeline, the
// project file and the scale the photo is edited at. The main window owns one
// for its whole life and hands it to the docks; the window itself keeps the
// widgets, menus and tool windows.
#ifndef TAVDOCUMENT_H
#define TAVDOCUMENT_H

class TavMainWindow;

class TavDocument {
public:
    explicit TavDocument(TavMainWindow &window);
    ~TavDocument();
    TavDocument(const TavDocument &) = delete;
    TavDocument &operator=(const TavDocument &) = delete;

    // The window that shows the document.
    TavMainWindow &Window() const { return m_Window; }

    // ---- undo points, the timeline and the project file

    // ---- the pictures: working buffers, live-preview scale, the saved result

private:
    TavMainWindow &m_Window;
};

#endif
