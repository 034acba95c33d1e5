// The scale the live preview of an opened photo works at. Every slider move
// runs the whole filter stack again; on a photo much larger than the view the
// result is shown reduced anyway, so the stack runs on the preview-size copy,
// whose size follows the view, and the full-size run waits until the result
// is saved or the user asks for the 1:1 view.
#ifndef CLIVEPREVIEWSCALE_H
#define CLIVEPREVIEWSCALE_H

#include <QSize>

class CLivePreviewScale {
public:
    // Megapixels of the preview buffers for a view of `viewPixels` device
    // pixels: the view's own area, never below the library's default of one
    // megapixel (a small window still gets a sharp fitted picture) and never
    // above `kMaxMegapixels`.
    static float PreviewMegapixels(QSize viewPixels);
    // Whether a photo of `photo` pixels is worked on at preview scale: only
    // when it holds at least `kMinRatio` times the preview's pixels, so a photo
    // close to the view's size keeps its full-size live preview.
    static bool WantsPreviewScale(QSize photo, float previewMegapixels);

    static constexpr float kMinMegapixels = 1.0f;
    static constexpr float kMaxMegapixels = 16.0f;
    static constexpr float kMinRatio = 2.0f;
};

#endif
