// What the image preview needs of the window that shows it as its central
// view: the preview-mode switch, the picture's turns, the save of the result
// and whether a post-processing dock takes the radar point. The main window
// implements it and hands itself over to its own preview; a preview built
// without a host (a test's own) leaves these to nobody, styles nothing and
// takes 1:1 and fit for itself.
#ifndef IIMAGEPREVIEWHOST_H
#define IIMAGEPREVIEWHOST_H

class QPushButton;

class IImagePreviewHost {
public:
    virtual ~IImagePreviewHost() = default;

    enum class ECommand { eCrop, eMirror, eFlip, eRotateLeft, eRotateRight };

    // The host follows the preview-mode button's toggles (connected once,
    // before the preview's own reaction).
    virtual void ConnectPreviewModeButton(QPushButton *button) = 0;
    // The picture cropped, mirrored, flipped or turned by the tool-bar buttons.
    virtual void PictureCommand(ECommand command) = 0;
    // The large save button below the picture.
    virtual void SaveResultFromPreview() = 0;
    // A post-processing dock is there to take the point under the mouse.
    virtual bool TakesRadarPoint() const = 0;
};

#endif
