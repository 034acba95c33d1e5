/*
 * Lets the user load, flip, scale and shift the picture of the selected composite mask.
 * SelectedSlot ties the mask to its image buffer, and the picture actions do nothing without one.
 * Input handlers write to the mask's parameters or to the buffer, then call Recalculate. The way
 * back has two steps: UpdateImageParam picks up the buffer for the preview, and UpdateControls
 * copies the parameters into the widgets and sets what is enabled. After the pixels change,
 * UpdateImageParam has to run before UpdateControls, or the chooser keeps its former preview.
 */
#include "csepa_compositecontrols.h"

#include "document/cimagefileaccess.h"
#include "cselectivepainter.h"
#include "csepa_imagecontainer.h"
#include "csepa_maskcontainer.h"
#include "gui_pushbutton.h"
#include "gui_slider.h"
#include "ssepa_maskparam.h"
#include "services/tavicons.h"
#include "mainwindow/tavfiledialogs.h"
#include "mainwindow/tavmainwindowaccess.h"
#include "services/tavmessagebox.h"

#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>


namespace {

using D = CSePa_MaskDescription;
using P = SSePa_MaskParam;

// Gradient stops from dark to light grey, shared by all five sliders.
const char *const kGrey = "stop:0 #3f3f3f, stop:1 #bfbfbf";


// Names a load error for the trace log only; the message box shows the path instead. Success (0)
// is handled before this is called, so it has no case here.
QString LoadResultText(int result)
{
    switch (result) {
    case -8: return QStringLiteral("MP_NOPATH");
    case -7: return QStringLiteral("MP_NORESOLUTION");
    case -2: return QStringLiteral("MP_ZEROPOINTER");
    case -1: return QStringLiteral("MP_OUTOFMEMORY");
    default: return QStringLiteral("___UNKNOWN___");
    }
}

} // namespace

CSePa_CompositeControls::CSePa_CompositeControls(CSelectivePainter *window, QWidget *parent)
    : CSePa_LayerControls(window, parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    CreateCompositeControls(layout);
    CreateCommonControls(layout);
    // Start with an empty chooser; a preview needs a valid image from UpdateImageParam.
    m_pChooser->Clear();
}

void CSePa_CompositeControls::CreateCompositeControls(QVBoxLayout *layout)
{
    m_pChooser = new CSePa_Thumbnail(true, this);
    m_pChooser->SetFixedSize(Helper::CSize(240, 180));
    // QT_TRANSLATE_NOOP only marks the text for translation and returns it unchanged. It is filed
    // under the context CSePa_LayerControls, not this class, so a lookup has to use that same
    // context.
    m_pChooser->setToolTip(
        Tip(QT_TRANSLATE_NOOP("CSePa_LayerControls", "tooltip Selective Painter Window Composite Image Selector")));
    layout->addWidget(m_pChooser, 0, Qt::AlignHCenter);
    connect(m_pChooser, &QPushButton::clicked, this, &CSePa_CompositeControls::COM_OnImageClicked);

    auto *row = new QHBoxLayout;
    // Called before the first and after the last button: the two expanding items share the spare
    // width and keep the group centred.
    auto spacer = [row] { row->addItem(new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed)); };
    auto button = [this, row](const char *icon, const char *tooltip, bool checkable) {
        auto *b = new GUI::CPushButton(this, true);
        b->setFixedSize(30, 30);
        b->setCheckable(checkable);
        b->setIcon(TavIcons::Icon(QString::fromLatin1(icon)));
        b->setToolTip(Tip(tooltip));
        row->addWidget(b, 0, Qt::AlignLeft);
        return b;
    };
    spacer();
    m_pTiling = button(
        "SP_Tiling",
        QT_TRANSLATE_NOOP("CSePa_LayerControls", "tooltip Selective Painter Window Composite Image Tiling"), true);
    m_pAutoAspect = button(
        "SP_AspectLock",
        QT_TRANSLATE_NOOP("CSePa_LayerControls", "tooltip Selective Painter Window Composite Image Auto Aspect"), true);
    row->addSpacing(15);
    m_pFlipX = button(
        "SP_ComposingMirror",
        QT_TRANSLATE_NOOP("CSePa_LayerControls", "tooltip Selective Painter Window Composite Image Flip Horizontally"),
        false);
    m_pFlipY = button(
        "SP_ComposingFlip",
        QT_TRANSLATE_NOOP("CSePa_LayerControls", "tooltip Selective Painter Window Composite Image Flip Vertically"),
        false);
    spacer();
    layout->addLayout(row);
    connect(m_pTiling, &QPushButton::clicked, this, &CSePa_CompositeControls::COM_OnTiling);
    connect(m_pAutoAspect, &QPushButton::clicked, this, &CSePa_CompositeControls::COM_OnAutoAspect);
    connect(m_pFlipX, &QPushButton::clicked, this, &CSePa_CompositeControls::COM_OnImageFlipX);
    connect(m_pFlipY, &QPushButton::clicked, this, &CSePa_CompositeControls::COM_OnImageFlipY);

    // The rows follow the order of the constants that index m_apSliders: aspect, zoom, horizontal
    // scroll, vertical scroll, luminance. The handler table below has the same order; a row moved
    // in just one of them would connect a slider to another slider's parameter.
    const SSliderDesc sliders[eSliders] = {
        {QT_TRANSLATE_NOOP("CSePa_LayerControls", "Aspect"), kGrey,
         QT_TRANSLATE_NOOP("CSePa_LayerControls", "tooltip Selective Painter Window Composite Image Aspect"),
         &P::sfCOM_DefaultAspectRel},
        {QT_TRANSLATE_NOOP("CSePa_LayerControls", "Zoom"), kGrey,
         QT_TRANSLATE_NOOP("CSePa_LayerControls", "tooltip Selective Painter Window Composite Image Zoom"),
         &P::sfCOM_DefaultZoomRel},
        {QT_TRANSLATE_NOOP("CSePa_LayerControls", "Scroll horizontal"), kGrey,
         QT_TRANSLATE_NOOP("CSePa_LayerControls", "tooltip Selective Painter Window Composite Image Scroll Horizontal"),
         &P::sfCOM_DefaultScrollHRel},
        {QT_TRANSLATE_NOOP("CSePa_LayerControls", "Scroll vertical"), kGrey,
         QT_TRANSLATE_NOOP("CSePa_LayerControls", "tooltip Selective Painter Window Composite Image Scroll Vertical"),
         &P::sfCOM_DefaultScrollVRel},
        {QT_TRANSLATE_NOOP("CSePa_LayerControls", "Luminance"), kGrey,
         QT_TRANSLATE_NOOP("CSePa_LayerControls", "tooltip Selective Painter Window Composite Image Luminance"),
         &P::sfCOM_DefaultLuminanceRel},
    };
    void (CSePa_CompositeControls::*handlers[eSliders])() = {
        &CSePa_CompositeControls::COM_OnAspect, &CSePa_CompositeControls::COM_OnZoom,
        &CSePa_CompositeControls::COM_OnScrollH, &CSePa_CompositeControls::COM_OnScrollV,
        &CSePa_CompositeControls::COM_OnLuminance};
    for (int i = 0; i < eSliders; ++i) {
        m_apSliders[i] = CreateSlider(layout, sliders[i]);
        connect(m_apSliders[i], &GUI::CSlider::SigValueChanged, this, handlers[i]);
    }
}

// Returns the image slot of the selected mask, or -1 if no valid mask is selected or it is not a
// composite one. Callers must test for a negative value before the cast to unsigned, which would
// turn -1 into 4294967295 with a 32 bit type.
int CSePa_CompositeControls::SelectedSlot() const
{
    const D &mask = m_pWindow->MaskContainer()->GetSelectedMask();
    if (!mask.IsValid() || mask.Type() != D::eTypeComposite)
        return -1;
    return mask.SubTypeIdx();
}

// Each handler pairs a slider with the parameter it writes. UpdateControls holds the same pairs
// for the opposite direction, so a new slider needs an entry in both places.
void CSePa_CompositeControls::COM_OnZoom() { WriteSlider(m_apSliders[eZoom], &P::fCOM_ZoomRel); }
void CSePa_CompositeControls::COM_OnScrollH() { WriteSlider(m_apSliders[eScrollH], &P::fCOM_ScrollHRel); }
void CSePa_CompositeControls::COM_OnScrollV() { WriteSlider(m_apSliders[eScrollV], &P::fCOM_ScrollVRel); }
void CSePa_CompositeControls::COM_OnLuminance() { WriteSlider(m_apSliders[eLuminance], &P::fCOM_LuminanceRel); }
void CSePa_CompositeControls::COM_OnAspect() { WriteSlider(m_apSliders[eAspect], &P::fCOM_AspectRel); }

void CSePa_CompositeControls::COM_OnTiling()
{
    // The parameter is stored before Recalculate, so the new result is based on it. Only settings
    // change here, hence 1; loading and flipping, which alter pixels, pass 0x11.
    Param().bCOM_Tiling = m_pTiling->isChecked();
    Recalculate(1);
}

void CSePa_CompositeControls::COM_OnAutoAspect()
{
    Param().bCOM_AutoAspect = m_pAutoAspect->isChecked();
    Recalculate(1);
}

void CSePa_CompositeControls::COM_OnImageClicked()
{
    // A cancelled dialog or a failed load returns false and starts no recalculation.
    if (LoadImage())
        Recalculate(0x11);
}

// Asks for a file and reads it into the buffer of the selected slot. Returns true only when the
// picture was loaded. Without a slot or main window, or when the dialog is cancelled, it returns
// false silently; a failed load shows a warning first.
bool CSePa_CompositeControls::LoadImage()
{
    const int slot = SelectedSlot();
    if (slot < 0 || !m_pWindow->MainWindow())
        return false;
    const QString path = m_pWindow->MainWindow()->FileDialogs()->ImageFileDialog();
    if (path.isEmpty())
        return false;
    CSePa_ImageBuffer *buffer = m_pWindow->ImageContainer()->AccessCompositeImageBuffer(unsigned(slot));
    // Stays at -2 if the buffer has no pixels to load into, so that case takes the same error path
    // as a failed read.
    int result = -2;
    int width = 0;
    int height = 0;
    // The buffer's own width and height go in as the target size, while width and height receive
    // the size of the file, which is recorded below as the original size.
    if (buffer->HasPixels())
        result = CImageFileAccess::LoadImageToRGB48Buffer(path, buffer->GetWidth(), buffer->GetHeight(),
                                                          buffer->GetData(), &width, &height, true);
    P &param = Param();
    if (result == 0) {
        // The path and the file's size change only with the picture, so
        // the record never names a picture the slot does not hold.
        buffer->Param().bOccupied = true;
        param.strCOM_ImagePath = path;
        param.iCOM_OriginalWidth = width;
        param.iCOM_OriginalHeight = height;
        qCDebug(lcTrace, "%s",
                qPrintable(QStringLiteral("CSePa_MaskControls::LoadImage() -> Size: %1 / %2   File: %3")
                               .arg(width)
                               .arg(height)
                               .arg(path)));
        return true;
    }
    qCDebug(lcTrace, "%s", qPrintable(QStringLiteral("CSePa_MaskControls::LoadImage() -> ") + LoadResultText(result)));
    TavMessageBox box(this, QMessageBox::Warning, tr("Bild einladen"),
                      tr("Das Bild konnte nicht geladen werden:\n%1").arg(path), QString(), tr("Ok"));
    box.exec();
    return false;
}

// Replaces the slot's pixels with a checkerboard. The mask's parameters, including the path, stay
// as they are, and unlike loading or flipping it does not call Recalculate.
void CSePa_CompositeControls::RemoveImage()
{
    const int slot = SelectedSlot();
    if (slot < 0)
        return;
    CSePa_ImageBuffer *buffer = m_pWindow->ImageContainer()->AccessCompositeImageBuffer(unsigned(slot));
    if (!buffer->HasPixels())
        return;
    qCDebug(lcTrace, "CSePa_MaskControls::RemoveImage()");
    buffer->SetCheckerboard();
}

void CSePa_CompositeControls::COM_OnImageFlipX()
{
    qCDebug(lcTrace, "CSePa_MaskControls::COM_OnImageFlipX()");
    Flip(true);
}

void CSePa_CompositeControls::COM_OnImageFlipY()
{
    qCDebug(lcTrace, "CSePa_MaskControls::COM_OnImageFlipY()");
    Flip(false);
}

// Changes the pixels in the slot's buffer, not a parameter, so the selected file path stays the
// same. The transform and the recalculation share one try block, so a standard exception from
// either ends up in the window's ProcessException instead of leaving the slot.
void CSePa_CompositeControls::Flip(bool horizontally)
{
    const int slot = SelectedSlot();
    if (slot < 0)
        return;
    try {
        CSePa_ImageContainer *images = m_pWindow->ImageContainer();
        if (images->IsCreated())
            images->tTransform(horizontally ? CSePa_ImageContainer::eTaskMirror : CSePa_ImageContainer::eTaskFlip,
                               CSePa_ImageContainer::SSePa_BufferDesc(slot));
        Recalculate(0x11);
    } catch (const std::exception &e) {
        m_pWindow->ProcessException(e, false);
    }
}

// Prepares the preview but does not draw it. The reset comes first, so each early return (no
// composite mask, no path) leaves an invalid image, and UpdateControls then clears the chooser.
void CSePa_CompositeControls::UpdateImageParam()
{
    m_IconParam.Reset();
    const int slot = SelectedSlot();
    if (slot < 0)
        return;
    qCDebug(lcTrace, "CSePa_MaskControls::UpdateImageParam()");
    if (Param().strCOM_ImagePath.isEmpty())
        return;
    CSePa_ImageBuffer *buffer = m_pWindow->ImageContainer()->AccessCompositeImageBuffer(unsigned(slot));
    const Helper::SImageMetric image(buffer->HasPixels() ? buffer->GetData() : nullptr, buffer->GetSize());
    if (image.IsValid())
        m_IconParam.Image = image;
    // Makes the next UpdateControls call draw the preview again, even if the same buffer is used
    // with new pixels.
    m_bIconShown = false;
}

void CSePa_CompositeControls::UpdateControls(bool enabled)
{
    if (!m_IconParam.Image.IsValid()) {
        m_pChooser->Clear();
    } else if (!m_bIconShown) {
        // Set before the attempt, so a picture that cannot be shown is not tried again on every
        // update. The flag also spares the scaling work while just the sliders change.
        m_bIconShown = true;
        try {
            m_pChooser->SetImage(m_IconParam);
        } catch (const std::exception &) {
            // A picture too narrow to show at the chooser's size (a side
            // below one pixel): the chooser stays empty, the picture is used.
            m_pChooser->Clear();
        }
    }
    const P &p = Param();
    m_apSliders[eZoom]->SetValueFloat(p.fCOM_ZoomRel, true);
    m_apSliders[eScrollH]->SetValueFloat(p.fCOM_ScrollHRel, true);
    m_apSliders[eScrollV]->SetValueFloat(p.fCOM_ScrollVRel, true);
    m_apSliders[eLuminance]->SetValueFloat(p.fCOM_LuminanceRel, true);
    m_apSliders[eAspect]->SetValueFloat(p.fCOM_AspectRel, true);
    m_pTiling->SetChecked(p.bCOM_Tiling, true);
    m_pAutoAspect->SetChecked(p.bCOM_AutoAspect, true);
    // The chooser depends on enabled alone, because it is the way to load the first picture. The
    // others also need a path: with enabled true and an empty path, only the chooser can be used.
    const bool c = enabled && !p.strCOM_ImagePath.isEmpty();
    m_pChooser->setEnabled(enabled);
    for (QWidget *w : {static_cast<QWidget *>(m_apSliders[eZoom]), static_cast<QWidget *>(m_apSliders[eScrollH]),
                       static_cast<QWidget *>(m_apSliders[eScrollV]), static_cast<QWidget *>(m_apSliders[eLuminance]),
                       static_cast<QWidget *>(m_pTiling), static_cast<QWidget *>(m_pAutoAspect),
                       static_cast<QWidget *>(m_pFlipX), static_cast<QWidget *>(m_pFlipY)})
        w->setEnabled(c);
    // Left out of the loop above since it has one more condition: with auto aspect on, the manual
    // ratio is locked.
    m_apSliders[eAspect]->setEnabled(c && !p.bCOM_AutoAspect);
    m_pDefaults->setEnabled(c && AreParamModified());
}

// Forgets the preview only; parameters and image buffers are untouched. The chooser then stays
// empty through later UpdateControls calls until UpdateImageParam supplies a valid image.
void CSePa_CompositeControls::Reset()
{
    m_IconParam.Reset();
    m_bIconShown = false;
    m_pChooser->Clear();
}
