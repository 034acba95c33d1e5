#ifndef CSEPA_IMAGECONTAINER_H
#define CSEPA_IMAGECONTAINER_H

#include <QObject>
#include <QPair>
#include <QSettings>

#include <array>
#include <memory>

#include "csepa_buffer.h"
#include "csepa_buffercontainer.h"
#include "ssepa_bufferparam.h"
#include "sselectivepainterproject.h"

using CSePa_ImageBuffer = CSePa_Buffer<Helper::CRGB48Buffer, SSePa_BufferParam>;

// The four 16-bit RGB pictures that the four Composite masks blend in.
class CSePa_ImageContainer : public QObject, public CSePa_BufferContainer<CSePa_ImageBuffer> {
    Q_OBJECT
public:
    // The names in a project (from the project record).
    static const QString ID_COMPOSITE_RESOLUTION;
    static const QString ID_COMPOSITE_IMAGE;
    static constexpr int kSlots = 4;

    explicit CSePa_ImageContainer(CSelectivePainter *owner);
    ~CSePa_ImageContainer() override;

    // Creates the pictures (checkerboards) at a resolution; a set of the
    // same size stays as it is. True when a set of another size was replaced
    // and one of its pictures was occupied (the caller tells the user).
    bool tCreateImages(const Helper::CSize &size);
    void DestroyImages();

    // The slot's picture, or for a slot above 3 or without a set the emptied
    // fallback; never null.
    CSePa_ImageBuffer *AccessCompositeImageBuffer(unsigned int slot);

    void tInit();
    void Exit();
    void Reset();
    bool IsInitialised() const { return m_bInitialised; }

    // The pictures' part of a project: the resolution and every slot's
    // record (nothing when no pictures exist).
    void ExportTo(SSelectivePainterProject &project) const;
    // Writes the files of the occupied pictures the record lists; throws
    // CExceptionIOFailure when one cannot be written.
    void tSaveBuffers(const SSelectivePainterProject &project, const QString &dir) const;
    // Creates the pictures the record describes and reads their files.
    // Returns how many files could not be read or were found unable to hold
    // their picture: those pictures stay blank and are not flagged occupied.
    int tApply(const SSelectivePainterProject &project, const QString &dir);

    void tPerformCrop(const SSePa_BufferDesc &desc, const Helper::CRect &rect, CSePa_ImageBuffer &work) override;
    void tPerformMirror(const SSePa_BufferDesc &desc, CSePa_ImageBuffer &work) override;
    void tPerformFlip(const SSePa_BufferDesc &desc, CSePa_ImageBuffer &work) override;
    void tPerformRotateLeft(const SSePa_BufferDesc &desc, CSePa_ImageBuffer &work) override;
    void tPerformRotateRight(const SSePa_BufferDesc &desc, CSePa_ImageBuffer &work) override;

private:
    // The picture of a record's slot; null for a slot this set has not.
    CSePa_ImageBuffer *SlotBuffer(const SSelectivePainterProject::SImage &image) const;
    void CreateStructures();
    void DestroyStructures();
    void tPerformImageTask(ETask task, const SSePa_BufferDesc &desc, const Helper::CRect &rect,
                           CSePa_ImageBuffer &work);

    std::array<std::unique_ptr<CSePa_ImageBuffer>, kSlots> m_Images;
    std::unique_ptr<CSePa_ImageBuffer> m_pFallback;
    bool m_bInitialised = false;
};

#endif
