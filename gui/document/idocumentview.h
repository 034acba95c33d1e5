// What the document asks of the view that shows its photo: the result put on
// screen, the preview-mode and fit buttons, the view's size and position.
// The photo's preview widget implements it, so the document needs no header
// of the views.
#ifndef IDOCUMENTVIEW_H
#define IDOCUMENTVIEW_H

#include <QPixmap>
#include <QSize>

class IDocumentView {
public:
    virtual ~IDocumentView() = default;

    // The result: the whole photo (width x height, loaded at loadScale), so
    // the view's zoom is the photo's own scale.
    virtual void ShowPhoto(const QPixmap &pixmap, unsigned width, unsigned height, float loadScale) = 0;
    virtual void SetPreviewButtonVisible(bool visible) = 0;
    // The preview-mode button shows the mode the engine works in.
    virtual void ShowPreviewMode(bool previewMode) = 0;
    // The visible area in device pixels; an invalid size while the view has
    // no scroll area yet.
    virtual QSize ViewDeviceSize() const = 0;
    // The view's 1:1 and fit commands, and the fit button's state.
    virtual void ShowActualSize() = 0;
    virtual void ShowFitted() = 0;
    virtual bool IsFitChecked() const = 0;
    virtual void SetFitChecked(bool checked) = 0;
    // The scroll position kept across a switch of the picture's scale.
    virtual void RememberImagePosition() = 0;
    virtual void RecoverImagePosition() = 0;
};

#endif
