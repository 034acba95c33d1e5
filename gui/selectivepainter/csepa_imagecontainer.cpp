/*
 * Keeps the 16-bit RGB pictures behind the composite masks, one slot per mask, at one shared
 * resolution. The constructor builds the buffer objects, tCreateImages() gives the enabled slots
 * their pixels, and tInit() then marks the set ready or throws if there is none. ExportTo() puts
 * the state into a project record and tSaveBuffers() writes the files that record lists; tApply()
 * goes the other way and replaces the whole set. Crop, mirror, flip and rotate all end in
 * tPerformImageTask(), which hands each selected slot to the shared buffer code.
 */
#include "csepa_imagecontainer.h"

#include "cselectivepainter.h"
#include "csepa_exceptions.h"
#include "csepa_maskdescription.h"
#include "exposure/picturelimits.h"

#include <QSize>

#include <cstring>

// Both names come from the project record, so the keys used here cannot drift from those in a
// saved project.
const QString CSePa_ImageContainer::ID_COMPOSITE_RESOLUTION = SSelectivePainterProject::ImageResolutionKey();
const QString CSePa_ImageContainer::ID_COMPOSITE_IMAGE = SSelectivePainterProject::ImageFileName();

namespace {
// A picture slot is in use exactly when the composite mask with the same index is enabled; a
// disabled slot keeps its buffer object but gets no pixels.
bool SlotEnabled(int slot)
{
    return CSePa_MaskDescription::sIsEnabled(CSePa_MaskDescription::eTypeComposite, unsigned(slot));
}
} // namespace

CSePa_ImageContainer::CSePa_ImageContainer(CSelectivePainter *owner)
    : QObject(owner), CSePa_BufferContainer<CSePa_ImageBuffer>(owner)
{
    CreateStructures();
    Reset();
}

CSePa_ImageContainer::~CSePa_ImageContainer()
{
    // Must come first: it goes through every buffer object, and DestroyStructures() leaves null
    // pointers behind.
    DestroyImages();
    DestroyStructures();
}

// The buffer objects live as long as the container. Creating or destroying the pictures does not
// replace them, so pointers handed out stay valid, though they may have no pixels.
void CSePa_ImageContainer::CreateStructures()
{
    for (int i = 0; i < kSlots; ++i)
        m_Images[std::size_t(i)] =
            std::make_unique<CSePa_ImageBuffer>(true, SSePa_ParamBase::eImageComposite, unsigned(i), true);
    m_pFallback =
        std::make_unique<CSePa_ImageBuffer>(true, SSePa_ParamBase::eParamNone, SSePa_ParamBase::kNoIndex, true);
}

void CSePa_ImageContainer::DestroyStructures()
{
    for (auto &image : m_Images)
        image.reset();
    m_pFallback.reset();
}

bool CSePa_ImageContainer::tCreateImages(const Helper::CSize &size)
{
    bool discarded = false;
    if (m_bCreated) {
        for (int i = 0; i < kSlots; ++i) {
            // One enabled slot of another size is enough to replace the whole set, as all pictures
            // share a resolution.
            if (SlotEnabled(i) && !IsBufferValid(*m_Images[std::size_t(i)], size)) {
                // The occupied flags are read before the teardown, because the caller is told
                // whether real content was lost.
                for (const auto &image : m_Images)
                    discarded = discarded || image->Param().bOccupied;
                DestroyImages();
                break;
            }
        }
        if (m_bCreated)
            return false;
    }
    ClearCreated();
    for (int i = 0; i < kSlots; ++i) {
        if (!SlotEnabled(i))
            continue;
        if (size.width() < 1 || size.height() < 1)
            throw Helper::CExceptionInvalidParameter();
        CreateBuffer(*m_Images[std::size_t(i)], size);
    }
    SetCreated(size);
    if (m_uiCount != 0)
        for (int i = 0; i < kSlots; ++i)
            if (SlotEnabled(i))
                m_Images[std::size_t(i)]->SetCheckerboard();
    return discarded;
}

void CSePa_ImageContainer::DestroyImages()
{
    ClearCreated();
    for (auto &image : m_Images)
        DestroyBuffer(*image);
    CommitDestroy();
}

CSePa_ImageBuffer *CSePa_ImageContainer::AccessCompositeImageBuffer(unsigned int slot)
{
    if (m_bCreated && slot < unsigned(kSlots))
        return m_Images[slot].get();
    // The fallback is shared and emptied on each such call, so nothing written to it lasts, and
    // its pixels must be tested before use.
    m_pFallback->Destroy();
    m_pFallback->Param().Reset();
    return m_pFallback.get();
}

void CSePa_ImageContainer::tInit()
{
    Exit();
    Reset();
    if (!m_bCreated)
        throw CSePa_ExceptionImagesNotAvailable();
    if (m_Resolution.width() < 1 || m_Resolution.height() < 1)
        throw Helper::CExceptionInvalidParameter();
    // Raised last, so a throw above leaves the set uninitialised.
    m_bInitialised = true;
}

void CSePa_ImageContainer::Exit() { m_bInitialised = false; }

void CSePa_ImageContainer::Reset() { m_bInitialised = false; }

CSePa_ImageBuffer *CSePa_ImageContainer::SlotBuffer(const SSelectivePainterProject::SImage &image) const
{
    if (image.iIndex < 0 || image.iIndex >= kSlots || !SlotEnabled(image.iIndex))
        return nullptr;
    return m_Images[std::size_t(image.iIndex)].get();
}

void CSePa_ImageContainer::ExportTo(SSelectivePainterProject &project) const
{
    Log(QStringLiteral("CSePa_ImageContainer::ExportTo()"));
    // Cleared first so that an old resolution cannot survive in the record; tApply() takes a
    // missing one as no pictures.
    project.oImageResolution.reset();
    if (!HasResolution()) {
        Log(QStringLiteral("CSePa_ImageContainer::ExportTo() -> There is nothing to save..."));
        return;
    }
    project.oImageResolution = QSize(m_Resolution);
    for (SSelectivePainterProject::SImage &image : project.vecImages)
        if (const CSePa_ImageBuffer *buffer = SlotBuffer(image))
            image.buffer.bOccupied = buffer->Param().bOccupied;
}

void CSePa_ImageContainer::tSaveBuffers(const SSelectivePainterProject &project, const QString &dir) const
{
    m_IO.ClrIOParam();
    for (const SSelectivePainterProject::SBufferFile &f : project.BufferFiles(dir)) {
        // A negative iImage marks an entry that is no picture. Other indices go unchecked into
        // vecImages, so the list must come from the same project.
        CSePa_ImageBuffer *buffer = f.iImage >= 0 ? SlotBuffer(project.vecImages[std::size_t(f.iImage)]) : nullptr;
        if (buffer != nullptr)
            m_IO.AddIOParam(f.sPath, buffer);
    }
    tSaveListed();
}

int CSePa_ImageContainer::tApply(const SSelectivePainterProject &project, const QString &dir)
{
    Log(QStringLiteral("CSePa_ImageContainer::tApply()"));
    // The old pictures go before anything is checked, so neither a project without pictures nor a
    // rejected size leaves them behind.
    DestroyImages();
    if (!project.oImageResolution) {
        Log(QStringLiteral("CSePa_ImageContainer::tApply() -> There is nothing to load..."));
        return 0;
    }
    const QSize size = *project.oImageResolution;
    // The tests against 1 come first: a negative side cast to uint64_t would turn into a huge
    // number.
    if (size.width() < 1 || size.height() < 1 || !PictureLimits::Fits(uint64_t(size.width()), uint64_t(size.height())))
        throw Helper::CExceptionInvalidParameter();
    tCreateImages(Helper::CSize(size));
    if (!m_bCreated)
        throw CSePa_ExceptionImagesNotAvailable();
    int unbacked = 0;
    for (const SSelectivePainterProject::SImage &image : project.vecImages) {
        CSePa_ImageBuffer *buffer = SlotBuffer(image);
        if (buffer == nullptr)
            continue;
        buffer->Param().bOccupied = image.buffer.bOccupied;
        if (image.bUnbacked) {
            // As a file that could not be read: blank, not occupied.
            ++unbacked;
            buffer->Param().bOccupied = false;
            // Replaces any checkerboard that tCreateImages() drew.
            if (buffer->HasPixels())
                std::memset(buffer->GetData(), 0, std::size_t(buffer->PixelValues()) * sizeof(unsigned short));
        }
    }
    m_IO.ClrIOParam();
    for (const SSelectivePainterProject::SBufferFile &f : project.BufferFiles(dir)) {
        CSePa_ImageBuffer *buffer = f.iImage >= 0 ? SlotBuffer(project.vecImages[std::size_t(f.iImage)]) : nullptr;
        if (buffer != nullptr)
            m_IO.AddIOParam(f.sPath, buffer);
    }
    // Adds both kinds of failure: one unbacked record and two unreadable files give 3.
    return unbacked + tLoadListed();
}

void CSePa_ImageContainer::tPerformImageTask(ETask task, const SSePa_BufferDesc &desc, const Helper::CRect &rect,
                                             CSePa_ImageBuffer &work)
{
    // Tested before the loop, so an empty work buffer throws while every picture is still
    // unchanged.
    if (work.GetWidth() < 1 || work.GetHeight() < 1)
        throw Helper::CExceptionInvalidParameter();
    for (int i = 0; i < kSlots; ++i)
        if (SlotEnabled(i) && desc.Selects(i, kSlots))
            tPerformTask(task, rect, work, *m_Images[std::size_t(i)]);
}

void CSePa_ImageContainer::tPerformCrop(const SSePa_BufferDesc &desc, const Helper::CRect &rect,
                                        CSePa_ImageBuffer &work)
{
    Log(QStringLiteral("CSePa_ImageContainer::tPerformCrop()"));
    tPerformImageTask(eTaskCrop, desc, rect, work);
}

void CSePa_ImageContainer::tPerformMirror(const SSePa_BufferDesc &desc, CSePa_ImageBuffer &work)
{
    Log(QStringLiteral("CSePa_ImageContainer::tPerformMirror()"));
    tPerformImageTask(eTaskMirror, desc, Helper::CRect(), work);
}

void CSePa_ImageContainer::tPerformFlip(const SSePa_BufferDesc &desc, CSePa_ImageBuffer &work)
{
    Log(QStringLiteral("CSePa_ImageContainer::tPerformFlip()"));
    tPerformImageTask(eTaskFlip, desc, Helper::CRect(), work);
}

void CSePa_ImageContainer::tPerformRotateLeft(const SSePa_BufferDesc &desc, CSePa_ImageBuffer &work)
{
    Log(QStringLiteral("CSePa_ImageContainer::tPerformRotateLeft()"));
    tPerformImageTask(eTaskRotateLeft, desc, Helper::CRect(), work);
}

void CSePa_ImageContainer::tPerformRotateRight(const SSePa_BufferDesc &desc, CSePa_ImageBuffer &work)
{
    Log(QStringLiteral("CSePa_ImageContainer::tPerformRotateRight()"));
    tPerformImageTask(eTaskRotateRight, desc, Helper::CRect(), work);
}
