// What the document asks of the window that shows it, beyond its view, its
// timeline and its commands: the project writer's and reader's seams, the
// history entry of a save, the hand-over state of a calling host, the file
// dialogs and the project dialogs' filters and folders, the caption the
// result crop window lays out, the parent of its message boxes and the
// histogram's size. What the window does on the document's roads it learns
// from the document's signals. The main window implements it.
#ifndef IDOCUMENTHOST_H
#define IDOCUMENTHOST_H

#include <QSize>
#include <QString>
#include <QStringList>

class IDocumentView;
class IExposure;
class QPainter;
class QWidget;
struct SCropData;

class IDocumentHost {
public:
    virtual ~IDocumentHost() = default;

    // The view the document shows its photo in (null before it is built).
    virtual IDocumentView *DocumentView() const = 0;
    // The window the document's message boxes and questions belong to.
    virtual QWidget *DialogParent() = 0;
    // The series' working picture and its size, as the engine's seam gives
    // it (a test may replace that seam); null without one.
    virtual unsigned short *WorkingPicture(int *w, int *h) = 0;
    // The project writer and reader; tests replace them.
    virtual bool SaveProjectFromFilePath(const QString &path) = 0;
    virtual bool OpenProjectFromFilePath(const QString &path) = 0;
    // The history entry of a saved project.
    virtual void HistoryCreateEntry(bool isProject) = 0;
    // Filter plug-in mode refuses projects, with the notice of the code.
    virtual bool IsFilterPluginMode() const = 0;
    virtual void ShowFilterPluginModeInformation(int code) = 0;
    // The series is being edited (its dock shown), not the result.
    virtual bool IsSeriesModeShown() const = 0;
    // The project dialogs' filters and the folder they start in without a
    // remembered one.
    virtual QString ProjectFileFilter() const = 0;
    virtual QString ProjectOpenFileFilter() const = 0;
    virtual QString HomePath() const = 0;
    // The folder of the picture a calling host handed over (empty: none).
    virtual QString PluginSourcePath() const = 0;
    // The size of the histogram dock's picture (invalid without the dock).
    virtual QSize HistogramLabelSize() const = 0;
    // Where a file dialog of the options' default folder `optionsPath` (a
    // OptionsPaths::EPaths value) starts, and the folder of the file
    // chosen in it remembered.
    virtual QString DialogStartFolder(int optionsPath, const QString &fallback) const = 0;
    virtual void RememberDialogFolder(const QString &chosenFile, int optionsPath) = 0;
    // The window's save and open dialogs (tests replace them); empty when
    // cancelled. `selectedFilter` may be null.
    virtual QString AskSaveFileName(const QString &caption, const QString &start, const QString &filter,
                                    QString *selectedFilter) = 0;
    virtual QString AskOpenFileName(const QString &caption, const QString &folder, const QString &filter) = 0;
    // The calling host and its paths; an undo point restored keeps them.
    virtual QStringList HandOverState() const = 0;
    virtual void RestoreHandOverState(const QStringList &state) = 0;
    // The result crop window's caption on a picture being saved.
    virtual void DrawCropCaption(QPainter &painter, const SCropData &data) = 0;
};

#endif
