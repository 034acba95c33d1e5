/*
 * Draws a push button's icon as nothing, a checkerboard, a scaled 16-bit picture or a library
 * texture. The public setters store the parameters and the wanted kind; SetIcon then compares that
 * with the shown kind and calls the matching drawing method. Setting a new picture, texture or
 * size first resets the shown kind to eKindNone, which forces a redraw even when the kind stays
 * the same. Pictures and textures are rendered through static buffers shared by all thumbnails, so
 * drawing has to stay on one thread.
 */
#include "gui_style.h"
#include "csepa_thumbnail.h"

#include "MP_calc.h"
#include "helper/helper_exceptions.h"
#include "helper/helper_utils.h"
#include "ikithost.h"
#include "services/tavpixmapcreator.h"

#include <QImage>
#include <QPainter>

namespace {

// The frame between the button's edge and its icon.
constexpr int kIconFrame = 5;

// The colour the style marks a chosen item with; none when the style code
// does not read as a hexadecimal colour.
bool SelectColour(QColor &colour)
{
    // Without a current host no colour is looked up, and the caller then leaves out the selection
    // frame.
    if (!IKitHost::Current())
        return false;
    bool ok = false;
    const unsigned rgb =
        GUI::CStyle::ReplaceStyleSheetCodes(QStringLiteral("STYLE_SELECTCOLOR")).trimmed().toUInt(&ok, 16);
    if (ok)
        colour = QColor::fromRgb(QRgb(rgb));
    return ok;
}

void SetPixmapIcon(QPushButton *button, QImage &image)
{
    TavPixmapCreator creator;
    creator.Create(&image);
    button->setIcon(QIcon(creator.m_Pixmap));
}

} // namespace

template <typename T>
T *CSePa_Thumbnail::SSharedBuffer<T>::Grow(int width, int height, int valuesPerPixel)
{
    // The product is formed in 64 bits so that it cannot wrap before the check against the 32-bit
    // count passed to tCreate. An area of 100 x 50 pixels with 3 values each gives 15000 elements.
    const uint64_t count = uint64_t(width) * uint64_t(height) * uint64_t(valuesPerPixel);
    if (width < 1 || height < 1 || count > 0xffffffffull)
        throw Helper::CExceptionInvalidParameter();
    Buffer.tCreate(uint32_t(count));
    iWidth = width;
    iHeight = height;
    return Buffer.GetData();
}

template <typename T>
void CSePa_Thumbnail::SSharedBuffer<T>::Release()
{
    Buffer.Destroy();
    iWidth = iHeight = 0;
}

CSePa_Thumbnail::SSharedBuffer<unsigned short> CSePa_Thumbnail::sRGB48BUFFER;
CSePa_Thumbnail::SSharedBuffer<unsigned int> CSePa_Thumbnail::sARGB32BUFFER;

CSePa_Thumbnail::CSePa_Thumbnail(bool checkerboardWhenEmpty, QWidget *parent)
    : QPushButton(parent), m_bCheckerboardWhenEmpty(checkerboardWhenEmpty)
{
    SetFixedSize(Helper::CSize(20, 20));
}

CSePa_Thumbnail::~CSePa_Thumbnail()
{
    // Destroying any one thumbnail frees the buffers for all of them. Each drawing that needs them
    // calls Grow again, so no pointer into them may be kept between drawings.
    sRGB48BUFFER.Release();
    sARGB32BUFFER.Release();
}

void CSePa_Thumbnail::SetFixedSize(const Helper::CSize &size)
{
    if (size.width() < 1 || size.height() < 1)
        return;
    // A side of 20 leaves a 10 pixel icon, the smallest that the drawing methods accept.
    const QSize s(std::max(size.width(), 20), std::max(size.height(), 20));
    if (minimumSize() == s && maximumSize() == s)
        return;
    QWidget::setFixedSize(s);
    setIconSize(s - QSize(10, 10));
    // The old icon no longer fits, so the same kind must be drawn again. In the constructor the
    // wanted kind is still eKindNone and SetIcon does nothing.
    m_iShownKind = eKindNone;
    SetIcon();
}

QRect CSePa_Thumbnail::GetIconRect() const { return QRect(QPoint(kIconFrame, kIconFrame), iconSize()); }

void CSePa_Thumbnail::Clear()
{
    m_Param.Reset();
    // The shown kind is not reset here, so clearing an already cleared thumbnail redraws nothing.
    m_iWantedKind = m_bCheckerboardWhenEmpty ? eKindCheckerboard : eKindEmpty;
    SetIcon();
}

void CSePa_Thumbnail::SetImage(const SIconParam &param)
{
    if (!param.Image.IsValid()) {
        Clear();
        return;
    }
    // A later change of size reads the pixels again, so they must stay valid until the thumbnail
    // is cleared or given other content.
    m_Param = param;
    m_iShownKind = eKindNone;
    m_iWantedKind = eKindImage;
    SetIcon();
}

void CSePa_Thumbnail::SetTexture(const SIconParam &param)
{
    if (param.iTextureIdx < 0) {
        Clear();
        return;
    }
    m_Param = param;
    m_iShownKind = eKindNone;
    m_iWantedKind = eKindTexture;
    SetIcon();
}

void CSePa_Thumbnail::SetIcon()
{
    if (m_iWantedKind == m_iShownKind)
        return;
    switch (m_iWantedKind) {
    case eKindEmpty:
        if (!icon().isNull())
            setIcon(QIcon());
        break;
    case eKindCheckerboard: SetCheckerboard(); break;
    case eKindImage: SetImage(); break;
    case eKindTexture: SetTexture(); break;
    default: break;
    }
    // Recorded even when the drawing method returned early, so the drawing is not tried again
    // until a setter or a new size resets the shown kind.
    m_iShownKind = m_iWantedKind;
}

void CSePa_Thumbnail::SetImage()
{
    const QSize icon = iconSize();
    if (icon.width() <= 9 || icon.height() <= 9 || !m_Param.Image.IsValid())
        return;
    const QSize image(m_Param.Image.m_Size.width(), m_Param.Image.m_Size.height());
    const QSize target = Helper::MathAdjustAspect(icon, image);
    if (target.width() < 1 || target.height() < 1)
        throw Helper::CExceptionInvalidParameter();
    const int w = target.width();
    const int h = target.height();
    // The picture is scaled as 16-bit RGB, three values per pixel, and then converted to one
    // 32-bit value per pixel for the icon.
    unsigned short *rgb = sRGB48BUFFER.Grow(w, h, 3);
    unsigned int *argb = sARGB32BUFFER.Grow(w, h, 1);
    MP_MT_zoomPreviewPicture(m_Param.Image.m_pData, rgb, float(w), float(h), float(w), float(image.width()),
                             float(image.height()), 0.0f, 0.0f, float(image.width()), float(image.height()));
    MP_UI_ConvertRGB48toARGB8888(w, h, rgb, argb);
    // QImage only wraps the shared buffer without copying it, so the icon has to be made before
    // that buffer is grown or released again.
    QImage picture(reinterpret_cast<uchar *>(argb), w, h, 4 * w, QImage::Format_ARGB32);
    SetPixmapIcon(this, picture);
}

void CSePa_Thumbnail::SetTexture()
{
    const int w = iconSize().width();
    const int h = iconSize().height();
    if (w < 10 || h < 10 || m_Param.iTextureIdx < 0)
        return;
    unsigned int *argb = sARGB32BUFFER.Grow(w, h, 1);
    // An empty slot leaves the icon as it was.
    if (MP_UI_previewTextureView(w, h, argb, m_Param.iTextureIdx) != 1)
        return;
    QImage picture(reinterpret_cast<uchar *>(argb), w, h, 4 * w, QImage::Format_ARGB32);
    QColor select;
    if (m_Param.bSelected && SelectColour(select)) {
        // With a one pixel pen drawRect covers one pixel more than the rectangle's width. For w =
        // 80 the first rectangle is 79 wide and its outline spans columns 0 to 79. The next two
        // outlines each lie one pixel further in.
        QPainter p(&picture);
        p.setPen(select);
        p.drawRect(QRect(QPoint(0, 0), QPoint(w - 2, h - 2)));
        p.drawRect(QRect(QPoint(1, 1), QPoint(w - 3, h - 3)));
        p.setPen(QColor(0x2E2E2E));
        p.drawRect(QRect(QPoint(2, 2), QPoint(w - 4, h - 4)));
    }
    SetPixmapIcon(this, picture);
}

void CSePa_Thumbnail::SetCheckerboard()
{
    const QSize icon = iconSize();
    if (icon.width() < 10 || icon.height() < 10)
        return;
    // This image has its own memory, so the shared buffers are not touched.
    QImage picture(icon, QImage::Format_ARGB32);
    if (Helper::DrawCheckerboard(picture, 8, QColor(0x585858), QColor(0xA8A8A8)))
        SetPixmapIcon(this, picture);
}
