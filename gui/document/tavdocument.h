// The open document: its exposure series and the filter stack being edited,
// the pictures read from them, the undo points and their timeline, the
// project file and the scale the photo is edited at. The main window owns one
// for its whole life and hands it to the docks; the window itself keeps the
// widgets, menus and tool windows.
#ifndef TAVDOCUMENT_H
#define TAVDOCUMENT_H

#include <QString>

#include <functional>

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
    // (gui/project/tavdocument_project.cpp and tavdocument_undo.cpp)
    // The crash-recovery save: true when the document was written there.
    // Goes through the window's seam, which tests replace.
    bool SaveProjectFromFilePath(const QString &path);
    // The project reader's seam for undo points: makes the project at path
    // the document (a new document, then the project opened into it). False
    // when it could not be read; the current document is then kept. Goes
    // through the window's seam, which tests replace.
    bool OpenProjectFromFilePath(const QString &path);
    // The writer and the reader behind the window's seams.
    bool DefaultSaveProjectFromFilePath(const QString &path);
    bool DefaultOpenProjectFromFilePath(const QString &path);
    bool HasUnsavedChanges() const;
    void clearUndo();
    static bool removeDir(const QString &path);

    // The project file with its data folder.
    // Leaves the document (after the save question); false when the user
    // kept it ("Abbrechen", or "Ja" and the save did not happen).
    bool newProject();
    bool newProjectFromAction();
    // 1 "Ja" and saved, 0 "Nein" or no question, -1 keep the document.
    int askToSaveProject();
    // The window's "Projekt speichern".
    void saveProject();
    void saveProjectAs();
    void saveProjectUndo();
    // Writes the project at the project path; false when nothing was replaced.
    bool saveProjectFile();
    // The writing part of saveProjectFile, inside its progress run.
    bool writeProjectFiles();
    void openProjectFromAction(QString path = QString());
    // The example of the window's example action that sent the signal.
    void exampleProject();
    void openProject(QString path);
    void openProjectFile();
    // Copies a folder tree; symbolic links inside are neither followed nor copied.
    static bool copyDir(const QString &source, const QString &target, bool overwrite);
    // Answers the three-button save question in tests: 1 "Ja", 0 "Nein", -1 "Abbrechen".
    static std::function<int()> s_SaveQuestion;
    // The project file (empty: none) and the save mode read from it.
    const QString &ProjectPath() const { return m_sProjectPath; }
    void SetProjectPath(const QString &path) { m_sProjectPath = path; }
    int ProjectSaveMode() const { return m_iProjectSaveMode; }
    // An example project is never saved over nor sent elsewhere.
    bool IsExampleProject() const { return m_bExampleProject; }
    // Set by a save that was tried and did not replace the project.
    bool LastProjectSaveFailed() const { return m_bLastProjectSaveFailed; }
    // A progress message of the given type: an error (2) reported while the
    // project is written fails that save.
    void NoteProgressMessage(int type);

    // Undo points and their timeline.
    // Saves an undo point of the current document and lists it in the timeline.
    void SaveUndo();
    // Opens undo point level as the document, keeping the timeline's entries;
    // false (the document and the point untouched) when it cannot be read.
    bool RestoreTimeline(int level);
    // Sets a point (the window's "Undopunkt setzen", the automatic undo
    // points), then cleans up the oldest ones.
    void SetUndo();
    // The window's "Undopunkt holen": back to the newest point, which goes.
    void getUndo();
    // Deletes the oldest points beyond the options' count and disk limits.
    void AutoDeleteTimeline(bool ask);
    // The project file of undo point level.
    static QString UndoProjectPath(int level);
    // The project's side of the timeline: copies the points 0..UndoLevel()
    // into the new generation of a save (false when a copy failed, which
    // fails the save), and puts them back into the undo folders when it is
    // opened.
    bool CopyTimelineToProject(const QString &generationFolder);
    void RestoreTimelineFromProject(const QString &dataFolder);
    // Stores the undo level (-1: none) and enables the get-undo action by it.
    void setUndoLevel(int level);
    int UndoLevel() const { return m_iUndoLevel; }
    // The size of the timeline's large preview: a third of the screen, 4:3.
    void GetTimeLineImageSize(int *width, int *height) const;
    // Shows the timeline exactly when it has at least one entry.
    void SetTimelineVisibleByEntryAmount();
    // The recalculation counter of a document that equals an undo point (just
    // saved or loaded): each change from there raises it.
    static constexpr int kCounterAtUndoPoint = 2;
    int RecalcCounter() const { return m_iRecalcCounter; }
    // A document just opened: no recalculation yet.
    void ResetRecalcCounter() { m_iRecalcCounter = 0; }
    // One more recalculation of the document; from the third on the undo
    // timeline loses its selection.
    void CountRecalculation();

private:
    // The tests set up and read this state through the window's table.
    friend struct TavMainWindowTestAccess;
    // The project file; empty while the document has none.
    QString m_sProjectPath;
    int m_iProjectSaveMode = 8;
    bool m_bExampleProject = false;
    // Set by a save that was tried and did not replace the project.
    bool m_bLastProjectSaveFailed = false;
    // Error messages participants reported while the project is written.
    bool m_bSavingProject = false;
    int m_iProjectSaveErrors = 0;
    int m_iUndoLevel = -1, m_iUndoLevelHighest = -1, m_iUndoCounter = 0;
    bool m_bIsActualProjectUndo = false;
    int m_iUndoClears = 0;
    // Undo points restored so far and the last one (-1 before the first).
    int m_iRestoredUndoPoints = 0;
    int m_iLastRestoredUndoPoint = -1;
    // Recalculations since the document was opened or an undo point saved;
    // from the third on the undo timeline loses its selection.
    int m_iRecalcCounter = 0;

public:
    // ---- the pictures: working buffers, live-preview scale, the saved result

private:
    TavMainWindow &m_Window;
};

#endif
