/*
 * Holds the 16-bit grey masks with their settings, plus three internal buffers for overlay, undo
 * and clipboard at the front of m_Masks. The buffer objects live as long as the container;
 * tCreateMasks() gives them pixels at one shared resolution and tInit() then creates the display
 * buffers, and edits need both. An edit gets its mask from UsableSelected(), changes the pixels
 * and redraws through GenerateSelectedMaskImage(). ExportTo() and tSaveBuffers() store the state
 * in a project, and tApply() rebuilds it. Geometry tasks run over every enabled slot and forget
 * undo and clipboard.
 */
#include "csepa_maskcontainer.h"

#include "document/cimagefileaccess.h"
#include "cselectivepainter.h"
#include "csepa_exceptions.h"
#include "exposure/picturelimits.h"
#include "mainwindow/tavfiledialogs.h"
#include "mainwindow/tavmainwindowaccess.h"
#include "services/tavmessagebox.h"

#include "MP_calc.h"

#include <QSize>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

const QString CSePa_MaskContainer::ID_RESOLUTION = SSelectivePainterProject::MaskResolutionKey();
const QString CSePa_MaskContainer::ID_STANDARD_MASK =
    SSelectivePainterProject::MaskFileName(CSePa_MaskDescription::eTypeStandard);
const QString CSePa_MaskContainer::ID_COMPOSITE_MASK =
    SSelectivePainterProject::MaskFileName(CSePa_MaskDescription::eTypeComposite);
const QString CSePa_MaskContainer::ID_TEXTURE_MASK =
    SSelectivePainterProject::MaskFileName(CSePa_MaskDescription::eTypeTexture);
const QString CSePa_MaskContainer::ID_3D_MASK = SSelectivePainterProject::MaskFileName(CSePa_MaskDescription::eType3D);

namespace {

// Ties a mask type to the kinds given to its buffers and records, and to where its run starts in
// m_Masks and m_Params. Both indices are base plus sub type, so composite mask 2 has its record at
// 14 + 2 = 16.
struct SMaskType {
    CSePa_MaskDescription::EType type;
    SSePa_ParamBase::EType bufferKind;
    SSePa_ParamBase::EType paramKind;
    int slotBase;
    int paramBase;
};

// The record bases leave room for 14 standard, 4 composite and 16 texture records before index 34,
// which the 3D masks share. sMaxSubTypes() must not outgrow these runs, or two types would use the
// same record.
const SMaskType kTypes[] = {
    {CSePa_MaskDescription::eTypeStandard, SSePa_ParamBase::eMaskStandard, SSePa_ParamBase::eParamTypeStandard,
     CSePa_MaskContainer::kStandardBase, 0},
    {CSePa_MaskDescription::eTypeComposite, SSePa_ParamBase::eMaskComposite, SSePa_ParamBase::eParamTypeComposite,
     CSePa_MaskContainer::kCompositeBase, 14},
    {CSePa_MaskDescription::eTypeTexture, SSePa_ParamBase::eMaskTexture, SSePa_ParamBase::eParamTypeTexture,
     CSePa_MaskContainer::kTextureBase, 18},
    {CSePa_MaskDescription::eType3D, SSePa_ParamBase::eMask3D, SSePa_ParamBase::eParamType3D,
     CSePa_MaskContainer::k3DBase, 34},
};

// Null for a type outside the table. Callers that use the result untested have already passed
// SlotOf() or SlotBuffer(), which reject such types.
const SMaskType *TypeOf(CSePa_MaskDescription::EType type)
{
    for (const SMaskType &t : kTypes)
        if (t.type == type)
            return &t;
    return nullptr;
}

// Serves the log only. LoadToSelectedMask() uses -1 for its own failed allocation too, which is
// why that case is logged as MP_OUTOFMEMORY.
const char *ResultName(int result)
{
    switch (result) {
    case 0: return "MP_SUCCESS";
    case -1: return "MP_OUTOFMEMORY";
    case -2: return "MP_ZEROPOINTER";
    case -7: return "MP_NORESOLUTION";
    case -8: return "MP_NOPATH";
    default: return "___UNKNOWN___";
    }
}

} // namespace

CSePa_MaskContainer::CSePa_MaskContainer(CSelectivePainter *owner, TavDocument *document)
    : QObject(owner), CSePa_BufferContainer<CSePa_MaskBuffer>(owner), m_pDocument(document),
      m_pMainWindow(owner ? owner->MainWindow() : nullptr),
      m_FallbackBufferParam(SSePa_ParamBase::eParamNone, SSePa_ParamBase::kNoIndex, true),
      m_FallbackParam(SSePa_ParamBase::eParamNone, SSePa_ParamBase::kNoIndex)
{
    CreateStructures();
    Reset();
}

CSePa_MaskContainer::~CSePa_MaskContainer()
{
    // Must come first, as it goes through the buffers and records that DestroyStructures()
    // deletes.
    DestroyMasks();
    DestroyStructures();
}

// Builds a buffer object for every sub type, enabled or not, so that each valid slot index can be
// dereferenced. Only enabled slots get pixels later, in tCreateMasks().
void CSePa_MaskContainer::CreateStructures()
{
    for (int i = 0; i < 3; ++i)
        m_Masks[std::size_t(i)] =
            std::make_unique<CSePa_MaskBuffer>(true, SSePa_ParamBase::eParamNone, SSePa_ParamBase::kNoIndex, true);
    for (const SMaskType &t : kTypes) {
        const int slotCount = CSePa_MaskDescription::sMaxSubTypes(t.type);
        for (int i = 0; i < slotCount; ++i) {
            // The 3D masks show opaque; the second one has no parameters of
            // its own.
            const bool is3D = t.type == CSePa_MaskDescription::eType3D;
            m_Masks[std::size_t(t.slotBase + i)] =
                std::make_unique<CSePa_MaskBuffer>(!is3D, t.bufferKind, unsigned(i), !(is3D && i == 1));
            if (!is3D)
                m_Params[std::size_t(t.paramBase + i)] = std::make_unique<SSePa_MaskParam>(t.paramKind, unsigned(i));
        }
    }
    m_Params[34] = std::make_unique<SSePa_MaskParam>(SSePa_ParamBase::eParamType3D, SSePa_ParamBase::kNoIndex);
    m_pFallbackBuffer =
        std::make_unique<CSePa_MaskBuffer>(true, SSePa_ParamBase::eParamNone, SSePa_ParamBase::kNoIndex, true);
}

void CSePa_MaskContainer::DestroyStructures()
{
    for (auto &m : m_Masks)
        m.reset();
    for (auto &p : m_Params)
        p.reset();
    m_pFallbackBuffer.reset();
}

// Calls f with the table entry and the sub type index, in table order. The three internal buffers
// belong to no type, so callers must handle them separately.
template <typename F>
void CSePa_MaskContainer::ForEachEnabledSlot(F f)
{
    for (const SMaskType &t : kTypes) {
        const int slotCount = CSePa_MaskDescription::sMaxSubTypes(t.type);
        for (int i = 0; i < slotCount; ++i)
            if (CSePa_MaskDescription::sIsEnabled(t.type, unsigned(i)))
                f(t, i);
    }
}

// Gives the index in m_Masks, or -1 for an invalid description or a sub type out of range. It
// looks neither at the enabled state nor at the pixels, so a valid slot may still be empty.
int CSePa_MaskContainer::SlotOf(const CSePa_MaskDescription &mask)
{
    if (!mask.IsValid())
        return -1;
    const SMaskType *t = TypeOf(mask.Type());
    const int idx = mask.SubTypeIdx();
    if (t == nullptr || idx < 0 || idx >= CSePa_MaskDescription::sMaxSubTypes(mask.Type()))
        return -1;
    return t->slotBase + idx;
}

// Without a resolution no record is available, and GetParam() then returns its fallback. Otherwise
// texture mask 5 gives 18 + 5 = 23, and either 3D mask gives 34.
int CSePa_MaskContainer::ParamIndexOf(const CSePa_MaskDescription &mask) const
{
    if (!HasResolution() || SlotOf(mask) < 0)
        return -1;
    const SMaskType *t = TypeOf(mask.Type());
    // Both 3D masks share one record.
    return mask.Type() == CSePa_MaskDescription::eType3D ? 34 : t->paramBase + mask.SubTypeIdx();
}

// ------------------------------------------------------------------ creation

bool CSePa_MaskContainer::tCreateMasks(const Helper::CSize &size)
{
    bool discarded = false;
    if (m_bCreated) {
        bool valid = true;
        for (int i = 0; i < 3 && valid; ++i)
            valid = IsBufferValid(*m_Masks[std::size_t(i)], size);
        // The walk over the slots cannot be stopped early, so after the first mismatch the flag
        // turns the remaining calls into no-ops.
        ForEachEnabledSlot([&](const SMaskType &t, int i) {
            if (valid)
                valid = IsBufferValid(*m_Masks[std::size_t(t.slotBase + i)], size);
        });
        if (valid)
            return false;
        // The flags must be read before DestroyMasks() resets them. The internal buffers are not
        // counted, so a lost undo or clipboard copy alone does not make the result true.
        ForEachEnabledSlot([&](const SMaskType &t, int i) {
            discarded = discarded || m_Masks[std::size_t(t.slotBase + i)]->Param().bOccupied;
        });
        DestroyMasks();
    }
    ClearCreated();
    if (size.width() < 1 || size.height() < 1)
        throw Helper::CExceptionInvalidParameter();
    for (int i = 0; i < 3; ++i)
        CreateBuffer(*m_Masks[std::size_t(i)], size);
    ForEachEnabledSlot([&](const SMaskType &t, int i) { CreateBuffer(*m_Masks[std::size_t(t.slotBase + i)], size); });
    // Comes last, so a throw from the size test or from CreateBuffer() leaves no set marked as
    // created.
    SetCreated(size);
    return discarded;
}

// Frees the pixels of every slot and returns the records to their reset values, but keeps the
// objects. Selection, undo and clipboard marks are not touched; Reset(), which tInit() runs,
// clears them.
void CSePa_MaskContainer::DestroyMasks()
{
    ClearCreated();
    for (int i = 0; i < 3; ++i)
        DestroyBuffer(*m_Masks[std::size_t(i)]);
    for (const SMaskType &t : kTypes) {
        const int slotCount = CSePa_MaskDescription::sMaxSubTypes(t.type);
        for (int i = 0; i < slotCount; ++i) {
            CSePa_MaskBuffer &m = *m_Masks[std::size_t(t.slotBase + i)];
            DestroyBuffer(m);
            m.Param().Reset();
            if (t.type != CSePa_MaskDescription::eType3D)
                m_Params[std::size_t(t.paramBase + i)]->Reset();
        }
    }
    // The 3D masks share this record, so it is reset once, outside the loop.
    m_Params[34]->Reset();
    CommitDestroy();
    m_bSelectedImageValid = false;
    m_bOverlayImageValid = false;
}

// Needs a set from tCreateMasks(). It also forgets the selection, undo and clipboard, so a mask
// has to be selected again afterwards. m_bInitialised is raised last; if creating a display buffer
// throws, the edit methods stay inactive.
void CSePa_MaskContainer::tInit()
{
    Exit();
    Reset();
    if (!m_bCreated)
        throw CSePa_ExceptionMasksNotAvailable();
    if (m_Resolution.width() < 1 || m_Resolution.height() < 1)
        throw Helper::CExceptionInvalidParameter();
    m_SelectedDisplay.tCreate(m_Resolution);
    m_OverlayDisplay.tCreate(m_Resolution);
    m_bInitialised = true;
}

// The two images only point into the display buffers, as RenderWhole() sets them up, so they have
// to go together. A copy of an image that shares its data must not be used after this call.
void CSePa_MaskContainer::Exit()
{
    m_SelectedDisplay.Destroy();
    m_OverlayDisplay.Destroy();
    m_Scratch.Destroy();
    m_SelectedImage = QImage();
    m_OverlayImage = QImage();
    m_bSelectedImageValid = false;
    m_bOverlayImageValid = false;
    m_bInitialised = false;
}

void CSePa_MaskContainer::Reset()
{
    m_bInitialised = false;
    m_bSelectedImageValid = false;
    m_bOverlayImageValid = false;
    m_bUndoEnabled = true;
    m_Selected.Reset();
    m_Clipboard.Reset();
    m_Undo.Reset();
}

// ------------------------------------------------------------------ access

CSePa_MaskBuffer *CSePa_MaskContainer::AccessMaskBuffer(const CSePa_MaskDescription &mask)
{
    // A slot is used only while the masks exist; otherwise the shared fallback is returned,
    // emptied on each such call, so the result is never null. A disabled slot returns its own
    // buffer, which has no pixels.
    const int slot = m_bCreated ? SlotOf(mask) : -1;
    if (slot >= 0)
        return m_Masks[std::size_t(slot)].get();
    m_pFallbackBuffer->Destroy();
    m_pFallbackBuffer->Param().Reset();
    return m_pFallbackBuffer.get();
}

const CSePa_MaskBuffer *CSePa_MaskContainer::AccessMaskBuffer(const CSePa_MaskDescription &mask) const
{
    // The cast lets both versions share one lookup. Even the const one may empty the fallback
    // buffer.
    return const_cast<CSePa_MaskContainer *>(this)->AccessMaskBuffer(mask);
}

SSePa_MaskBufferParam *CSePa_MaskContainer::GetBufferParam(const CSePa_MaskDescription &mask)
{
    return &AccessMaskBuffer(mask)->Param();
}

// Finds the record whose m_bFlag is set: the mask's own first, then the lowest flagged sub type of
// the same type. If only sub type 1 is flagged, asking for sub type 3 gives the record of 1. With
// none flagged the result is a reset fallback, and writing to it changes no mask.
SSePa_MaskBufferParam *CSePa_MaskContainer::GetMasterBufferParam(const CSePa_MaskDescription &mask)
{
    SSePa_MaskBufferParam *own = GetBufferParam(mask);
    if (SlotOf(mask) >= 0 && own->m_bFlag)
        return own;
    for (int i = 0; i < mask.NumSubTypes(); ++i) {
        const CSePa_MaskDescription other(mask.Type(), unsigned(i));
        if (SlotOf(other) >= 0 && m_bCreated && GetBufferParam(other)->m_bFlag)
            return GetBufferParam(other);
    }
    m_FallbackBufferParam.Reset();
    return &m_FallbackBufferParam;
}

SSePa_MaskParam &CSePa_MaskContainer::GetParam(const CSePa_MaskDescription &mask)
{
    const int idx = ParamIndexOf(mask);
    if (idx >= 0)
        return *m_Params[std::size_t(idx)];
    Log(QStringLiteral(
        "CSePa_MaskContainer::GetParam() -> Parameter of selected mask are not available -> using fallback."));
    // Reset on each use, so that values written by an earlier caller do not reach the next one.
    m_FallbackParam.Reset();
    return m_FallbackParam;
}

const SSePa_MaskParam &CSePa_MaskContainer::GetParam(const CSePa_MaskDescription &mask) const
{
    return const_cast<CSePa_MaskContainer *>(this)->GetParam(mask);
}

// The same search as in GetMasterBufferParam(), but it returns the settings record of the mask
// found.
SSePa_MaskParam &CSePa_MaskContainer::GetMasterParam(const CSePa_MaskDescription &mask)
{
    if (SlotOf(mask) >= 0 && m_bCreated && GetBufferParam(mask)->m_bFlag)
        return GetParam(mask);
    for (int i = 0; i < mask.NumSubTypes(); ++i) {
        const CSePa_MaskDescription other(mask.Type(), unsigned(i));
        if (SlotOf(other) >= 0 && m_bCreated && GetBufferParam(other)->m_bFlag)
            return GetParam(other);
    }
    m_FallbackParam.Reset();
    return m_FallbackParam;
}

// The values are copied; the slot's record keeps its own kind and index, so
// it still saves into its own group whatever record it was given.
void CSePa_MaskContainer::SetParam(const CSePa_MaskDescription &mask, const SSePa_MaskParam &param)
{
    if (!m_bInitialised)
        return;
    const int idx = ParamIndexOf(mask);
    if (idx < 0)
        return;
    SSePa_MaskParam &target = *m_Params[std::size_t(idx)];
    // Copies just the base part, which holds the kind and index. The full assignment below
    // overwrites it, and the cast puts it back without touching the copied values.
    const SSePa_ParamBase identity = target;
    target = param;
    static_cast<SSePa_ParamBase &>(target) = identity;
}

bool CSePa_MaskContainer::IsMaskSelected() const { return m_bInitialised && m_Selected.IsValid(); }

// There is one undo step, and it belongs to the mask it was taken from. Selecting another mask
// makes it unavailable; selecting the first one again brings it back, as OnSelectMask() leaves
// m_Undo alone.
bool CSePa_MaskContainer::IsUndoAvailable() const
{
    return m_bUndoEnabled && IsMaskSelected() && m_Undo.IsValid() && m_Undo == m_Selected;
}

// Unlike undo, the clipboard may come from another mask than the selected one.
bool CSePa_MaskContainer::IsClipboardAvailable() const { return IsMaskSelected() && m_Clipboard.IsValid(); }

void CSePa_MaskContainer::ClearUndo() { m_Undo.Reset(); }

// Gives an empty image while the rendered one is out of date, so a caller never gets the picture
// of an earlier mask.
const QImage &CSePa_MaskContainer::GetSelectedMaskImage() const
{
    return (IsMaskSelected() && m_bSelectedImageValid) ? m_SelectedImage : m_EmptyImage;
}

const QImage &CSePa_MaskContainer::GetOverlayMaskImage() const
{
    return m_bOverlayImageValid ? m_OverlayImage : m_EmptyImage;
}

// ------------------------------------------------------------------ selected mask

void CSePa_MaskContainer::OnSelectMask(const CSePa_MaskDescription &rMask)
{
    if (!m_bInitialised)
        return;
    m_Selected = rMask;
    // Dropped before rendering, which forces a full redraw. If the new mask has no pixels the
    // renderer returns early, the flag stays false, and GetSelectedMaskImage() gives the empty
    // image.
    m_bSelectedImageValid = false;
    GenerateSelectedMaskImage(SSePa_Brush());
    emit SigUpdate(17);
}

void CSePa_MaskContainer::RefreshSelectedMaskImage() { GenerateSelectedMaskImage(SSePa_Brush()); }

// The common gate for edits: null unless the container is initialised, a mask is selected and it
// has pixels. Callers take null as nothing to do and leave the state as it is.
CSePa_MaskBuffer *CSePa_MaskContainer::UsableSelected()
{
    if (!IsMaskSelected())
        return nullptr;
    CSePa_MaskBuffer *mask = AccessSelectedMaskBuffer();
    return mask->HasPixels() ? mask : nullptr;
}

void CSePa_MaskContainer::RenderWhole(const CSePa_MaskBuffer &mask, Helper::CARGB32Buffer &display, QImage &image)
{
    const int w = mask.GetWidth(), h = mask.GetHeight();
    if (display.GetWidth() != w || display.GetHeight() != h)
        display.tCreate(mask.GetSize());
    const QColor c = m_MaskColor;
    MP_MT_ConvertGrey16toARGB8888(w, h, 0, 0, w, h, 1.0f, w, h, mask.GetData(), display.GetData(),
                                  mask.IsDisplayAlpha() ? 1 : 0, c.red(), c.green(), c.blue());
    // This QImage constructor does not copy, so the image is a view on the display buffer, which
    // must outlive it. In return, pixels that a brush redraw writes to the buffer show in the
    // image without building it again.
    image = QImage(reinterpret_cast<uchar *>(display.GetData()), w, h, 4 * w, QImage::Format_ARGB32);
}

void CSePa_MaskContainer::GenerateSelectedMaskImage(const SSePa_Brush &brush)
{
    CSePa_MaskBuffer *mask = UsableSelected();
    if (mask == nullptr)
        return;
    const int w = mask->GetWidth(), h = mask->GetHeight();
    // A brush redraw only patches an existing picture, so it needs one that is valid and of the
    // right size. An invalid brush asks for the whole mask.
    if (!m_bSelectedImageValid || !brush.IsValid() || m_SelectedDisplay.GetWidth() != w ||
        m_SelectedDisplay.GetHeight() != h) {
        m_bSelectedImageValid = false;
        RenderWhole(*mask, m_SelectedDisplay, m_SelectedImage);
        m_bSelectedImageValid = true;
        return;
    }
    // Only the brush's square, where it lies on the mask.
    const int s = brush.iSize;
    // The area is the brush's square plus two pixels on each side, cut to the mask. With size 10
    // at x = 100, half is 5, x0 is 100 - 5 - 2 = 93 and x1 is 100 - 5 + 10 + 1 = 106, both
    // inclusive, so 14 columns are redrawn.
    const int half = Helper::MathRound(float(s) * 0.5f);
    const int x0 = std::max(brush.ptImage.x() - half - 2, 0), x1 = std::min(brush.ptImage.x() - half + s + 1, w - 1);
    const int y0 = std::max(brush.ptImage.y() - half - 2, 0), y1 = std::min(brush.ptImage.y() - half + s + 1, h - 1);
    // True when the brush lies wholly off the mask: size 10 at x = -50 gives x0 = 0 and x1 = -44.
    if (x1 < x0 || y1 < y0)
        return;
    const int aw = x1 - x0 + 1, ah = y1 - y0 + 1;
    m_Scratch.tCreate(Helper::CSize(aw, ah));
    const QColor c = m_MaskColor;
    // The end coordinates are exclusive here, hence the + 1. The result is packed at the width of
    // the area, so it goes to the scratch buffer first and is then copied row by row into the
    // wider display buffer.
    MP_MT_ConvertGrey16toARGB8888(w, h, x0, y0, x1 + 1, y1 + 1, 1.0f, aw, ah, mask->GetData(), m_Scratch.GetData(),
                                  mask->IsDisplayAlpha() ? 1 : 0, c.red(), c.green(), c.blue());
    for (int y = 0; y < ah; ++y)
        std::memcpy(m_SelectedDisplay.GetData() + std::size_t(y0 + y) * w + x0,
                    m_Scratch.GetData() + std::size_t(y) * aw, std::size_t(aw) * sizeof(unsigned int));
}

// To be called after painting into the mask. The occupied flag matters beyond the display:
// tCropToPicture() keeps the pixels of occupied masks only. The brush limits the redraw to the
// area it touched.
bool CSePa_MaskContainer::UtilizeSelectedMask(const SSePa_Brush &brush)
{
    CSePa_MaskBuffer *mask = UsableSelected();
    if (mask == nullptr)
        return false;
    mask->Param().bOccupied = true;
    mask->Param().bActive = true;
    GenerateSelectedMaskImage(brush);
    return true;
}

// Takes no undo copy, and neither do InvertSelectedMask() and PerformOnSelectedMask(); a caller
// that wants one calls CopySelectedMaskToUndo() first. The active flag keeps its value.
bool CSePa_MaskContainer::ClearSelectedMask()
{
    CSePa_MaskBuffer *mask = UsableSelected();
    if (mask == nullptr)
        return false;
    mask->Param().bOccupied = false;
    std::memset(mask->GetData(), 0, std::size_t(mask->PixelValues()) * sizeof(unsigned short));
    m_bSelectedImageValid = false;
    GenerateSelectedMaskImage(SSePa_Brush());
    return true;
}

bool CSePa_MaskContainer::InvertSelectedMask()
{
    CSePa_MaskBuffer *mask = UsableSelected();
    if (mask == nullptr)
        return false;
    mask->Param().bOccupied = true;
    unsigned short *p = mask->GetData();
    const std::size_t n = std::size_t(mask->PixelValues());
    for (std::size_t i = 0; i < n; ++i)
        p[i] = static_cast<unsigned short>(65535u - p[i]);
    m_bSelectedImageValid = false;
    GenerateSelectedMaskImage(SSePa_Brush());
    return true;
}

// The library calls work in place on the mask's pixels. Strong means 5 instead of 1 for erode and
// dilate, but 1 instead of 0 for smooth. An unknown operation or a nonzero result returns false
// without a redraw, and the mask's flags are left alone.
bool CSePa_MaskContainer::PerformOnSelectedMask(EMaskOperations operation, bool strong)
{
    CSePa_MaskBuffer *mask = UsableSelected();
    if (mask == nullptr)
        return false;
    Log(QStringLiteral("CSePa_MaskContainer::PerformOnSelectedMask() -> Operation: %1   Strong: %2")
            .arg(int(operation))
            .arg(strong ? 1 : 0));
    const int w = mask->GetWidth(), h = mask->GetHeight();
    int result = 0;
    switch (operation) {
    case eOpErode: result = MP_MT_CalcSPGrey16Erode(strong ? 5 : 1, w, h, mask->GetData()); break;
    case eOpDilate: result = MP_MT_CalcSPGrey16Dilate(strong ? 5 : 1, w, h, mask->GetData()); break;
    case eOpSmooth: result = MP_MT_CalcSPGrey16Smooth(strong ? 1 : 0, w, h, mask->GetData()); break;
    default: return false;
    }
    if (result != 0)
        return false;
    m_bSelectedImageValid = false;
    GenerateSelectedMaskImage(SSePa_Brush());
    return true;
}

// Compares the number of values, not width and height, and so relies on both buffers having the
// resolution of the set. Returns false without copying when either one is empty.
bool CSePa_MaskContainer::CopyPixels(const CSePa_MaskBuffer &from, CSePa_MaskBuffer &to)
{
    if (!from.HasPixels() || !to.HasPixels() || from.PixelValues() != to.PixelValues())
        return false;
    std::memcpy(to.GetData(), from.GetData(), std::size_t(from.PixelValues()) * sizeof(unsigned short));
    return true;
}

bool CSePa_MaskContainer::CopySelectedMaskToUndo()
{
    CSePa_MaskBuffer *mask = UsableSelected();
    if (mask == nullptr || !CopyPixels(*mask, *m_Masks[kUndo]))
        return false;
    // Set only after the copy succeeded, so the mark never names a mask whose pixels are not in
    // the buffer.
    m_Undo = m_Selected;
    return true;
}

bool CSePa_MaskContainer::CopyUndoToSelectedMask()
{
    CSePa_MaskBuffer *mask = UsableSelected();
    if (mask == nullptr || !IsUndoAvailable() || !CopyPixels(*m_Masks[kUndo], *mask))
        return false;
    mask->Param().bOccupied = true;
    // The step is used up: a second undo does nothing until a new copy is taken.
    m_Undo.Reset();
    m_bSelectedImageValid = false;
    GenerateSelectedMaskImage(SSePa_Brush());
    return true;
}

bool CSePa_MaskContainer::CopySelectedMaskToClipboard()
{
    CSePa_MaskBuffer *mask = UsableSelected();
    if (mask == nullptr || !CopyPixels(*mask, *m_Masks[kClipboard]))
        return false;
    m_Clipboard = m_Selected;
    return true;
}

// Makes the mask occupied and active, as painting does. The clipboard mark stays, so the same
// content can be pasted into several masks.
bool CSePa_MaskContainer::CopyClipboardToSelectedMask()
{
    CSePa_MaskBuffer *mask = UsableSelected();
    if (mask == nullptr || !IsClipboardAvailable() || !CopyPixels(*m_Masks[kClipboard], *mask))
        return false;
    mask->Param().bOccupied = true;
    mask->Param().bActive = true;
    m_bSelectedImageValid = false;
    GenerateSelectedMaskImage(SSePa_Brush());
    return true;
}

void CSePa_MaskContainer::SaveSelectedMask() const
{
    const CSePa_MaskBuffer *mask = AccessMaskBuffer(m_Selected);
    Log(QStringLiteral("CSePa_MaskContainer::SaveSelectedMask() -> Resolution: %1/%2")
            .arg(mask->GetWidth())
            .arg(mask->GetHeight()));
    if (m_pDocument != nullptr)
        m_pDocument->SaveGrey16BufferToImage(mask->GetWidth(), mask->GetHeight(), mask->GetData());
}

bool CSePa_MaskContainer::LoadToSelectedMask()
{
    CSePa_MaskBuffer *mask = UsableSelected();
    if (mask == nullptr || m_pMainWindow == nullptr)
        return false;
    const QString path = m_pMainWindow->FileDialogs()->ImageFileDialog();
    // A cancelled dialog returns false without a message; only a failed read shows the warning
    // below.
    if (path.isEmpty())
        return false;
    // Read into a buffer of its own: a file that cannot be read leaves the
    // mask, its record and the previous undo step as they were. Only a
    // successful import takes the undo copy, so undo brings back the mask
    // from before the import.
    std::vector<unsigned short> loaded;
    int result = -1;
    try {
        loaded.resize(std::size_t(mask->PixelValues()));
        result = CImageFileAccess::LoadImageToGrey16Buffer(path, mask->GetWidth(), mask->GetHeight(), loaded.data());
    } catch (const std::bad_alloc &) {
        result = -1;
    }
    if (result == 0) {
        // Must come before the memcpy, while the buffer still holds the old pixels.
        CopySelectedMaskToUndo();
        std::memcpy(mask->GetData(), loaded.data(), loaded.size() * sizeof(unsigned short));
        mask->Param().bOccupied = true;
        mask->Param().bActive = true;
    }
    m_bSelectedImageValid = false;
    GenerateSelectedMaskImage(SSePa_Brush());
    Log(QStringLiteral("CSePa_MaskContainer::LoadToSelectedMask() -> Resolution: %1/%2    Result: %3")
            .arg(mask->GetWidth())
            .arg(mask->GetHeight())
            .arg(QLatin1String(ResultName(result))));
    if (result != 0) {
        TavMessageBox box(qobject_cast<QWidget *>(parent()), QMessageBox::Warning, tr("Maske laden"),
                          tr("Die Datei konnte nicht als Maske geladen werden. Die Maske bleibt unverändert.") +
                              QStringLiteral("\n") + path,
                          QString(), tr("OK"));
        box.exec();
    }
    return result == 0;
}

// ------------------------------------------------------------------ overlay

void CSePa_MaskContainer::GenerateOverlayMaskImage()
{
    // Dropped first, so that without overlay pixels GetOverlayMaskImage() returns the empty image.
    m_bOverlayImageValid = false;
    const CSePa_MaskBuffer &overlay = *m_Masks[kOverlay];
    if (!overlay.HasPixels())
        return;
    RenderWhole(overlay, m_OverlayDisplay, m_OverlayImage);
    m_bOverlayImageValid = true;
}

void CSePa_MaskContainer::UtilizeOverlayMask()
{
    CSePa_MaskBuffer &overlay = *m_Masks[kOverlay];
    if (!overlay.HasPixels())
        return;
    overlay.Param().bOccupied = true;
    GenerateOverlayMaskImage();
}

void CSePa_MaskContainer::ClearOverlayMask()
{
    CSePa_MaskBuffer &overlay = *m_Masks[kOverlay];
    // An overlay that is not occupied needs no clearing, which saves the memset and the redraw.
    if (!overlay.HasPixels() || !overlay.Param().bOccupied)
        return;
    overlay.Param().bOccupied = false;
    std::memset(overlay.GetData(), 0, std::size_t(overlay.PixelValues()) * sizeof(unsigned short));
    GenerateOverlayMaskImage();
    Log(QStringLiteral("CSePa_MaskContainer::ClearOverlayMask() -> Done."));
}

// ------------------------------------------------------------------ storage

CSePa_MaskBuffer *CSePa_MaskContainer::SlotBuffer(const SSelectivePainterProject::SMask &mask) const
{
    // Looks up by the project's own type and index and, unlike SlotOf(), takes no mask
    // description. Disabled slots are returned too, so callers test for pixels before writing any.
    const SMaskType *t = TypeOf(mask.eType);
    if (t == nullptr || mask.iIndex < 0 || mask.iIndex >= CSePa_MaskDescription::sMaxSubTypes(mask.eType))
        return nullptr;
    return m_Masks[std::size_t(t->slotBase + mask.iIndex)].get();
}

// Fills in the masks the project already lists and adds none. The resolution is cleared first, so
// a container without masks leaves a record that tApply() reads as nothing to load.
void CSePa_MaskContainer::ExportTo(SSelectivePainterProject &project) const
{
    Log(QStringLiteral("CSePa_MaskContainer::ExportTo()"));
    project.oMaskResolution.reset();
    if (!HasResolution()) {
        Log(QStringLiteral("CSePa_MaskContainer::ExportTo() -> There is nothing to save..."));
        return;
    }
    project.oMaskResolution = QSize(m_Resolution);
    for (SSelectivePainterProject::SMask &m : project.vecMasks) {
        const CSePa_MaskBuffer *buffer = SlotBuffer(m);
        if (buffer == nullptr)
            continue;
        const SSePa_MaskBufferParam &from = buffer->Param();
        m.buffer.bOccupied = from.bOccupied;
        m.buffer.bActive = from.bActive;
        m.buffer.fIntensityRel = from.fIntensityRel;
        m.buffer.iLayerFX = from.iLayerFX;
        // The 3D masks are left out because they share one record, which is stored once after the
        // loop.
        if (m.oParam && m.eType != CSePa_MaskDescription::eType3D)
            *m.oParam = *m_Params[std::size_t(TypeOf(m.eType)->paramBase + m.iIndex)];
    }
    project.param3D = *m_Params[34];
}

void CSePa_MaskContainer::tSaveBuffers(const SSelectivePainterProject &project, const QString &dir) const
{
    // The file list is built from the project's record, not from the live masks, so ExportTo() has
    // to fill that record first. Clearing drops entries of an earlier save or load.
    m_IO.ClrIOParam();
    for (const SSelectivePainterProject::SBufferFile &f : project.BufferFiles(dir)) {
        CSePa_MaskBuffer *buffer = f.iMask >= 0 ? SlotBuffer(project.vecMasks[std::size_t(f.iMask)]) : nullptr;
        if (buffer != nullptr)
            m_IO.AddIOParam(f.sPath, buffer);
    }
    tSaveListed();
}

int CSePa_MaskContainer::tApply(const SSelectivePainterProject &project, const QString &dir)
{
    Log(QStringLiteral("CSePa_MaskContainer::tApply()"));
    // Frees the old masks and resets their records before anything is checked, so a project
    // without masks or with a rejected size leaves none of the former content.
    DestroyMasks();
    if (!project.oMaskResolution) {
        Log(QStringLiteral("CSePa_MaskContainer::tApply() -> There is nothing to load..."));
        return 0;
    }
    // The record holds a size within the picture limits; checked once more
    // in 64 bits before anything is allocated.
    const QSize size = *project.oMaskResolution;
    if (size.width() < 1 || size.height() < 1 || !PictureLimits::Fits(uint64_t(size.width()), uint64_t(size.height())))
        throw Helper::CExceptionInvalidParameter();
    tCreateMasks(Helper::CSize(size));
    if (!m_bCreated)
        throw CSePa_ExceptionMasksNotAvailable();
    int unbacked = 0;
    for (const SSelectivePainterProject::SMask &m : project.vecMasks) {
        CSePa_MaskBuffer *buffer = SlotBuffer(m);
        if (buffer == nullptr)
            continue;
        // The records are filled only now, after the reset in DestroyMasks(), which would
        // otherwise wipe them.
        SSePa_MaskBufferParam &to = buffer->Param();
        to.bOccupied = m.buffer.bOccupied;
        to.bActive = m.buffer.bActive;
        to.fIntensityRel = m.buffer.fIntensityRel;
        to.iLayerFX = m.buffer.iLayerFX;
        if (m.oParam && m.eType != CSePa_MaskDescription::eType3D)
            *m_Params[std::size_t(TypeOf(m.eType)->paramBase + m.iIndex)] = *m.oParam;
        if (m.bUnbacked) {
            // As a file that could not be read: blank, not occupied.
            ++unbacked;
            to.bOccupied = false;
            if (buffer->HasPixels())
                std::memset(buffer->GetData(), 0, std::size_t(buffer->PixelValues()) * sizeof(unsigned short));
        }
    }
    *m_Params[34] = project.param3D;
    m_IO.ClrIOParam();
    for (const SSelectivePainterProject::SBufferFile &f : project.BufferFiles(dir)) {
        CSePa_MaskBuffer *buffer = f.iMask >= 0 ? SlotBuffer(project.vecMasks[std::size_t(f.iMask)]) : nullptr;
        if (buffer != nullptr)
            m_IO.AddIOParam(f.sPath, buffer);
    }
    // Masks without a usable file and files that failed to load count alike: 1 and 2 give 3.
    return unbacked + tLoadListed();
}

// ------------------------------------------------------------------ geometry

// Undo and clipboard are forgotten; the internal buffers become blank at the
// new size; every enabled slot follows the picture.
void CSePa_MaskContainer::tPerformMaskTask(ETask task, const Helper::CRect &rect, CSePa_MaskBuffer &work)
{
    // Both copies hold pixels in the old geometry and would land in the wrong place if pasted
    // after the task.
    m_Undo.Reset();
    m_Clipboard.Reset();
    if (work.GetWidth() < 1 || work.GetHeight() < 1)
        throw Helper::CExceptionInvalidParameter();
    for (int i = 0; i < 3; ++i)
        RecreateBlank(*m_Masks[std::size_t(i)], work.GetSize());
    const bool rotate = task == eTaskRotateLeft || task == eTaskRotateRight;
    ForEachEnabledSlot([&](const SMaskType &t, int i) {
        tPerformTask(task, rect, work, *m_Masks[std::size_t(t.slotBase + i)]);
        if (rotate && t.type == CSePa_MaskDescription::eTypeComposite) {
            SSePa_MaskParam &p = *m_Params[std::size_t(t.paramBase + i)];
            // A quarter turn either way exchanges the sides of the composite picture: 4000 x 3000
            // becomes 3000 x 4000. Mirror, flip and crop leave the stored size alone.
            std::swap(p.iCOM_OriginalWidth, p.iCOM_OriginalHeight);
        }
    });
    // Nothing is rendered here. Until the next render the getters return the empty image.
    m_bSelectedImageValid = false;
    m_bOverlayImageValid = false;
}

// Crops masks whose resolution may differ from the picture's. The rectangle is in picture pixels
// and target is the new mask size, so the masks are resampled by picking the nearest old pixel,
// without blending. Without masks the call does nothing.
void CSePa_MaskContainer::tCropToPicture(const Helper::CRect &rect, const Helper::CSize &picture,
                                         const Helper::CSize &target)
{
    if (!m_bCreated)
        return;
    const int64_t W = picture.width(), H = picture.height();
    const int64_t x1 = rect.left(), y1 = rect.top(), x2 = rect.right(), y2 = rect.bottom();
    // Right and bottom are exclusive: x2 may equal W, and x2 - x1 is the width. An empty or
    // outlying rectangle throws before any mask changes.
    if (W < 1 || H < 1 || x1 < 0 || y1 < 0 || x2 <= x1 || y2 <= y1 || x2 > W || y2 > H || target.width() < 1 ||
        target.height() < 1)
        throw Helper::CExceptionInvalidParameter();
    const int MW = m_Resolution.width(), MH = m_Resolution.height();
    // Masks at picture size need no resampling, so the ordinary crop does the work.
    if (MW == W && MH == H && target.width() == x2 - x1 && target.height() == y2 - y1) {
        tCrop(SSePa_BufferDesc(-1), rect);
        return;
    }
    if (MW < 1 || MH < 1)
        throw Helper::CExceptionInvalidParameter();
    Log(QStringLiteral("CSePa_MaskContainer::tCropToPicture() -> %1/%2 - %3/%4 of %5 x %6, masks %7 x %8 -> %9 x %10")
            .arg(x1)
            .arg(y1)
            .arg(x2)
            .arg(y2)
            .arg(W)
            .arg(H)
            .arg(MW)
            .arg(MH)
            .arg(target.width())
            .arg(target.height()));
    // Each new mask pixel takes the mask pixel under the centre of the
    // picture area it stands for.
    auto map = [](int count, int64_t lo, int64_t hi, int64_t side, int sideMask) {
        std::vector<int> m(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            // Takes the centre of new pixel i in picture coordinates, then scales it to the old
            // mask. With a picture 4000 wide, a crop from 1000 to 3000, masks 2000 wide and a
            // target of 1000, pixel 0 gives p = 1001 and column 500, and pixel 999 gives p = 2999
            // and column 1499.
            const double p = double(lo) + (double(i) + 0.5) * double(hi - lo) / double(count);
            m[std::size_t(i)] = std::clamp(int(std::floor(p * double(sideMask) / double(side))), 0, sideMask - 1);
        }
        return m;
    };
    // One table per axis is enough, because the column does not depend on the row. All slots share
    // the tables.
    const std::vector<int> cols = map(target.width(), x1, x2, W, MW);
    const std::vector<int> rows = map(target.height(), y1, y2, H, MH);
    m_Undo.Reset();
    m_Clipboard.Reset();
    for (int i = 0; i < 3; ++i)
        RecreateBlank(*m_Masks[std::size_t(i)], target);
    std::vector<unsigned short> old;
    ForEachEnabledSlot([&](const SMaskType &t, int i) {
        CSePa_MaskBuffer &mask = *m_Masks[std::size_t(t.slotBase + i)];
        // Only an occupied mask of the old resolution has content to carry over. Its pixels are
        // copied out first, because the buffer is destroyed before it is created at the new size;
        // the vector is reused from slot to slot.
        const bool keep = mask.Param().bOccupied && mask.HasPixels() && mask.GetWidth() == MW && mask.GetHeight() == MH;
        if (keep)
            old.assign(mask.GetData(), mask.GetData() + std::size_t(MW) * std::size_t(MH));
        else
            mask.Param().bOccupied = false;
        // Leaves this slot only; the walk goes on with the next one. A mask without pixels is not
        // given any.
        if (mask.GetData() == nullptr)
            return;
        mask.Destroy();
        mask.tCreate(target);
        if (!keep)
            return;
        unsigned short *to = mask.GetData();
        for (std::size_t y = 0; y < rows.size(); ++y) {
            const unsigned short *from = old.data() + std::size_t(rows[y]) * std::size_t(MW);
            for (std::size_t x = 0; x < cols.size(); ++x)
                *to++ = from[cols[x]];
        }
    });
    // Set after all slots are done; the tables and the copies above use the old size, kept in MW
    // and MH.
    m_Resolution = target;
    m_bSelectedImageValid = false;
    m_bOverlayImageValid = false;
}

// The buffer selection is ignored here and in the methods below: every enabled mask has to follow
// the picture, unlike the composite pictures, which can be chosen one by one.
void CSePa_MaskContainer::tPerformCrop(const SSePa_BufferDesc &, const Helper::CRect &rect, CSePa_MaskBuffer &work)
{
    Log(QStringLiteral("CSePa_MaskContainer::tPerformCrop()"));
    tPerformMaskTask(eTaskCrop, rect, work);
}

void CSePa_MaskContainer::tPerformMirror(const SSePa_BufferDesc &, CSePa_MaskBuffer &work)
{
    Log(QStringLiteral("CSePa_MaskContainer::tPerformMirror()"));
    tPerformMaskTask(eTaskMirror, Helper::CRect(), work);
}

void CSePa_MaskContainer::tPerformFlip(const SSePa_BufferDesc &, CSePa_MaskBuffer &work)
{
    Log(QStringLiteral("CSePa_MaskContainer::tPerformFlip()"));
    tPerformMaskTask(eTaskFlip, Helper::CRect(), work);
}

void CSePa_MaskContainer::tPerformRotateLeft(const SSePa_BufferDesc &, CSePa_MaskBuffer &work)
{
    Log(QStringLiteral("CSePa_MaskContainer::tPerformRotateLeft()"));
    tPerformMaskTask(eTaskRotateLeft, Helper::CRect(), work);
}

void CSePa_MaskContainer::tPerformRotateRight(const SSePa_BufferDesc &, CSePa_MaskBuffer &work)
{
    Log(QStringLiteral("CSePa_MaskContainer::tPerformRotateRight()"));
    tPerformMaskTask(eTaskRotateRight, Helper::CRect(), work);
}
