#ifndef CSEPA_THUMBNAIL_H
#define CSEPA_THUMBNAIL_H

#include <QPushButton>

#include "helper/helper_buffers.h"
#include "helper/helper_types.h"

// A push button whose icon shows nothing, a checkerboard, a scaled-down
// 16-bit picture or one texture of the library. The icon is drawn again
// only when what it shows changes.
class CSePa_Thumbnail : public QPushButton {
    Q_OBJECT
public:
    // What a thumbnail shows.
    struct SIconParam {
        SIconParam() { Reset(); }
        void Reset()
        {
            bSelected = false;
            bUserTexture = false;
            iTextureIdx = -1;
            Image.Reset();
        }
        bool bSelected;             // drawn as the current choice (textures only)
        bool bUserTexture;          // the slot holds a user texture
        int iTextureIdx;            // library slot, -1 none
        Helper::SImageMetric Image; // 16-bit RGB pixels, not owned
    };

    enum EIconKind { eKindNone = 0, eKindEmpty = 1, eKindCheckerboard = 2, eKindImage = 3, eKindTexture = 4 };

    // A picture buffer every thumbnail draws through, one after the other
    // on the GUI thread; it only grows.
    template <typename T>
    struct SSharedBuffer {
        Helper::CGrowingBuffer<T> Buffer;
        int iWidth = 0;
        int iHeight = 0;
        T *Grow(int width, int height, int valuesPerPixel);
        void Release();
    };
    static SSharedBuffer<unsigned short> sRGB48BUFFER;
    static SSharedBuffer<unsigned int> sARGB32BUFFER;

    CSePa_Thumbnail(bool checkerboardWhenEmpty, QWidget *parent);
    ~CSePa_Thumbnail() override;

    // The button size (each side at least 20); the icon is 10 pixels smaller.
    void SetFixedSize(const Helper::CSize &size);
    void Clear();
    void SetImage(const SIconParam &param);
    void SetTexture(const SIconParam &param);

    const SIconParam &IconParam() const { return m_Param; }
    int ShownKind() const { return m_iShownKind; }
    // The icon's place inside the button.
    QRect GetIconRect() const;

protected:
    SIconParam m_Param;

private:
    void SetIcon();
    void SetImage();
    void SetTexture();
    void SetCheckerboard();

    bool m_bCheckerboardWhenEmpty;
    int m_iShownKind = eKindNone;
    int m_iWantedKind = eKindNone;
};

#endif
