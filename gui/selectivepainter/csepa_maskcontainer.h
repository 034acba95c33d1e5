#ifndef CSEPA_MASKCONTAINER_H
#define CSEPA_MASKCONTAINER_H

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPair>
#include <QSettings>

#include <array>
#include <memory>

#include "csepa_buffer.h"
#include "csepa_buffercontainer.h"
#include "csepa_maskdescription.h"
#include "ssepa_brush.h"
#include "ssepa_maskbufferparam.h"
#include "ssepa_maskparam.h"
#include "sselectivepainterproject.h"

class IMainWindowAccess;
class TavDocument;

using CSePa_MaskBuffer = CSePa_Buffer<Helper::CMono16Buffer, SSePa_MaskBufferParam>;

// Every mask of the selective painting window: one 16-bit grey buffer per
// slot with its records, the clipboard, undo and overlay buffers, the
// selected mask with its coloured display picture, and the operations on
// the selected mask as a whole.
class CSePa_MaskContainer : public QObject, public CSePa_BufferContainer<CSePa_MaskBuffer> {
    Q_OBJECT
public:
    enum EMaskOperations { eOpErode = 0, eOpDilate = 1, eOpSmooth = 2 };

    // The flat slot array: three internal buffers, then every type's slots.
    static constexpr int kClipboard = 0;
    static constexpr int kUndo = 1;
    static constexpr int kOverlay = 2;
    static constexpr int kStandardBase = 3;
    static constexpr int kCompositeBase = 17;
    static constexpr int kTextureBase = 21;
    static constexpr int k3DBase = 37;
    static constexpr int kCount = 39;

    // The names in a project (from the project record).
    static const QString ID_RESOLUTION;
    static const QString ID_STANDARD_MASK;
    static const QString ID_COMPOSITE_MASK;
    static const QString ID_TEXTURE_MASK;
    static const QString ID_3D_MASK;

    // document: where a saved mask goes as a picture; null saves none.
    CSePa_MaskContainer(CSelectivePainter *owner, TavDocument *document);
    ~CSePa_MaskContainer() override;

    // Creates the masks at a resolution; a set of the same size stays with
    // its contents. True when a set of another size was replaced while one
    // of its masks held painting (the window tells the user).
    bool tCreateMasks(const Helper::CSize &size);
    void DestroyMasks();
    void tInit();
    void Exit();
    void Reset();
    bool IsInitialised() const { return m_bInitialised; }

    // The colour masks are shown in (the mask display panel's choice).
    void SetMaskColor(const QColor &color) { m_MaskColor = color; }
    QColor GetMaskColor() const { return m_MaskColor; }

    CSePa_MaskBuffer *AccessMaskBuffer(const CSePa_MaskDescription &mask);
    const CSePa_MaskBuffer *AccessMaskBuffer(const CSePa_MaskDescription &mask) const;
    CSePa_MaskBuffer *AccessSelectedMaskBuffer() { return AccessMaskBuffer(m_Selected); }
    CSePa_MaskBuffer *AccessOverlayMaskBuffer() { return m_Masks[kOverlay].get(); }
    const CSePa_MaskBuffer *AccessOverlayMaskBuffer() const { return m_Masks[kOverlay].get(); }
    SSePa_MaskBufferParam *GetBufferParam(const CSePa_MaskDescription &mask);
    SSePa_MaskBufferParam *GetSelectedMaskBufferParam() { return GetBufferParam(m_Selected); }
    SSePa_MaskBufferParam *GetMasterBufferParam(const CSePa_MaskDescription &mask);
    SSePa_MaskBufferParam *GetSelectedMaskMasterBufferParam() { return GetMasterBufferParam(m_Selected); }

    SSePa_MaskParam &GetParam(const CSePa_MaskDescription &mask);
    const SSePa_MaskParam &GetParam(const CSePa_MaskDescription &mask) const;
    SSePa_MaskParam &GetSelectedMaskParam() { return GetParam(m_Selected); }
    const SSePa_MaskParam &GetSelectedMaskParam() const { return GetParam(m_Selected); }
    SSePa_MaskParam &GetMasterParam(const CSePa_MaskDescription &mask);
    void SetParam(const CSePa_MaskDescription &mask, const SSePa_MaskParam &param);
    void SetSelectedMaskParam(const SSePa_MaskParam &param) { SetParam(m_Selected, param); }

    const CSePa_MaskDescription &GetSelectedMask() const { return m_Selected; }
    bool IsMaskSelected() const;
    bool IsUndoAvailable() const;
    bool IsClipboardAvailable() const;
    void ClearUndo();
    const QImage &GetSelectedMaskImage() const;
    const QImage &GetOverlayMaskImage() const;

    void RefreshSelectedMaskImage();
    void GenerateSelectedMaskImage(const SSePa_Brush &brush);
    bool UtilizeSelectedMask(const SSePa_Brush &brush);

    bool ClearSelectedMask();
    bool InvertSelectedMask();
    bool PerformOnSelectedMask(EMaskOperations operation, bool strong);
    bool CopySelectedMaskToUndo();
    bool CopyUndoToSelectedMask();
    bool CopySelectedMaskToClipboard();
    bool CopyClipboardToSelectedMask();
    void SaveSelectedMask() const;
    bool LoadToSelectedMask();

    void GenerateOverlayMaskImage();
    void UtilizeOverlayMask();
    void ClearOverlayMask();

    // The masks' part of a project: the resolution and every slot's
    // records (nothing when no masks exist).
    void ExportTo(SSelectivePainterProject &project) const;
    // Writes the files of the occupied masks the record lists; throws
    // CExceptionIOFailure when one cannot be written.
    void tSaveBuffers(const SSelectivePainterProject &project, const QString &dir) const;
    // Creates the masks the record describes and reads their files. Returns
    // how many files could not be read or were found unable to hold their
    // mask: those masks stay blank and are not flagged occupied.
    int tApply(const SSelectivePainterProject &project, const QString &dir);

    // The picture the masks lie on is cut to `rect` (left, top, exclusive
    // right and bottom, in pixels of a picture of `picture`'s size) and the
    // masks are wanted at `target` afterwards. Masks kept at another
    // resolution than the picture (the preview's) take the same part of
    // themselves, sampled at `target`, so that every stroke stays on the
    // picture pixels it was painted on.
    void tCropToPicture(const Helper::CRect &rect, const Helper::CSize &picture, const Helper::CSize &target);

    void tPerformCrop(const SSePa_BufferDesc &desc, const Helper::CRect &rect, CSePa_MaskBuffer &work) override;
    void tPerformMirror(const SSePa_BufferDesc &desc, CSePa_MaskBuffer &work) override;
    void tPerformFlip(const SSePa_BufferDesc &desc, CSePa_MaskBuffer &work) override;
    void tPerformRotateLeft(const SSePa_BufferDesc &desc, CSePa_MaskBuffer &work) override;
    void tPerformRotateRight(const SSePa_BufferDesc &desc, CSePa_MaskBuffer &work) override;

signals:
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnSelectMask(const CSePa_MaskDescription &rMask);

private:
    void CreateStructures();
    void DestroyStructures();
    // The slot of a description (-1: none) and of its parameter record.
    static int SlotOf(const CSePa_MaskDescription &mask);
    int ParamIndexOf(const CSePa_MaskDescription &mask) const;
    // The buffer of a record's slot; null for a slot this set has not.
    CSePa_MaskBuffer *SlotBuffer(const SSelectivePainterProject::SMask &mask) const;
    // The enabled slots of every type, in saving order: (type, index, slot).
    template <typename F>
    static void ForEachEnabledSlot(F f);
    CSePa_MaskBuffer *UsableSelected();
    void RenderWhole(const CSePa_MaskBuffer &mask, Helper::CARGB32Buffer &display, QImage &image);
    void tPerformMaskTask(ETask task, const Helper::CRect &rect, CSePa_MaskBuffer &work);
    static bool CopyPixels(const CSePa_MaskBuffer &from, CSePa_MaskBuffer &to);

    TavDocument *m_pDocument;
    // The main window's file dialogs, from the owner; null without a window.
    IMainWindowAccess *m_pMainWindow = nullptr;
    std::array<std::unique_ptr<CSePa_MaskBuffer>, kCount> m_Masks;
    // 14 Standard, 4 Composite, 16 Texture, then the one 3D record.
    std::array<std::unique_ptr<SSePa_MaskParam>, 35> m_Params;
    std::unique_ptr<CSePa_MaskBuffer> m_pFallbackBuffer;
    SSePa_MaskBufferParam m_FallbackBufferParam;
    mutable SSePa_MaskParam m_FallbackParam;

    bool m_bInitialised = false;
    bool m_bSelectedImageValid = false;
    bool m_bOverlayImageValid = false;
    bool m_bUndoEnabled = true;
    CSePa_MaskDescription m_Selected;
    CSePa_MaskDescription m_Clipboard;
    CSePa_MaskDescription m_Undo;
    QImage m_SelectedImage;
    QImage m_OverlayImage;
    QImage m_EmptyImage;
    Helper::CARGB32Buffer m_SelectedDisplay;
    Helper::CARGB32Buffer m_OverlayDisplay;
    Helper::CARGB32Buffer m_Scratch;
    QColor m_MaskColor = QColor(224, 224, 32);
};

#endif
