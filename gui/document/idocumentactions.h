// What the document asks of the window's commands: the state of "Projekt
// speichern" (enabled exactly while the document has unsaved changes),
// "Projekt speichern unter", "Undopunkt holen", the post-processing mode's
// check, the example that was chosen, and the title that shows the project.
// The main window implements it over its actions; a missing action reads as
// disabled or unchecked and takes no setting.
#ifndef IDOCUMENTACTIONS_H
#define IDOCUMENTACTIONS_H

#include <QString>

class IDocumentActions {
public:
    virtual ~IDocumentActions() = default;

    virtual bool HasSaveProjectAction() const = 0;
    virtual bool IsSaveProjectEnabled() const = 0;
    virtual void SetSaveProjectEnabled(bool enabled) = 0;
    virtual bool IsSaveProjectAsEnabled() const = 0;
    virtual void SetSaveProjectAsEnabled(bool enabled) = 0;
    // "Undopunkt holen": enabled while a point is there; its icon (a theme
    // name) shows how many there are.
    virtual bool HasGetUndoAction() const = 0;
    virtual void SetGetUndoEnabled(bool enabled) = 0;
    virtual void SetGetUndoIcon(const QString &name) = 0;
    // The post-processing mode is on (its command checked).
    virtual bool IsPostProcessingMode() const = 0;
    // The number (1..3) of the example command that sent the signal being
    // handled; 0 for anything else.
    virtual int SendingExample() const = 0;
    virtual void updateWindowTitle() = 0;
};

#endif
