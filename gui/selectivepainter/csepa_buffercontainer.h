#ifndef CSEPA_BUFFERCONTAINER_H
#define CSEPA_BUFFERCONTAINER_H

#include <QString>
#include "mp_log.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "gui_kit.h"
#include "helper/helper_buffers.h"
#include "helper/helper_exceptions.h"
#include "helper/helper_types.h"

#include "ssepa_parambase.h"

class CSelectivePainter;

// A set of equally sized buffers with their records: whether and at which
// resolution the set exists, and the geometry tasks (crop, mirror, flip,
// rotations) that make the painted data follow the picture.
template <class T_BUFFER>
class CSePa_BufferContainer {
public:
    enum ETask { eTaskCrop = 0, eTaskMirror = 1, eTaskFlip = 2, eTaskRotateLeft = 3, eTaskRotateRight = 4 };

    // The buffer a task applies to; -1 (or a value above the last slot): all.
    struct SSePa_BufferDesc {
        explicit SSePa_BufferDesc(int buffer = -1) : iBuffer(buffer) {}
        bool Selects(int slot, int count) const { return iBuffer < 0 || iBuffer >= count || iBuffer == slot; }
        int iBuffer;
    };

    explicit CSePa_BufferContainer(CSelectivePainter *owner)
        : m_pOwner(owner), m_WorkBuffer(true, SSePa_ParamBase::eParamNone, SSePa_ParamBase::kNoIndex, true)
    {
    }
    virtual ~CSePa_BufferContainer() = default;
    CSePa_BufferContainer(const CSePa_BufferContainer &) = delete;
    CSePa_BufferContainer &operator=(const CSePa_BufferContainer &) = delete;

    bool IsCreated() const { return m_bCreated; }
    const Helper::CSize &GetResolution() const { return m_Resolution; }
    // Created at a resolution of at least 1 x 1.
    bool HasResolution() const { return m_bCreated && !m_Resolution.isEmpty(); }

    // The buffer's size equals the size (its memory is not looked at).
    bool IsBufferValid(const T_BUFFER &buffer, const Helper::CSize &size) const
    {
        const bool valid = buffer.GetWidth() == size.width() && buffer.GetHeight() == size.height();
        Log(QStringLiteral("CSePa_BufferContainer< T_BUFFER >::IsBufferValid() -> Buffer size ( %1 / %2 ) - "
                           "Requested size: ( %3 / %4 ) -> %5")
                .arg(buffer.GetWidth())
                .arg(buffer.GetHeight())
                .arg(size.width())
                .arg(size.height())
                .arg(valid ? QStringLiteral("Valid") : QStringLiteral("Invalid")));
        return valid;
    }

    void SetCreated(const Helper::CSize &size)
    {
        m_bCreated = true;
        m_Resolution = size;
        if (m_uiCount != 0)
            Log(QStringLiteral("CSePa_BufferContainer::SetCreated() -> %1 Buffer created (%2/%3 = %4).")
                    .arg(m_uiCount)
                    .arg(size.width())
                    .arg(size.height())
                    .arg(GUI::CreateMemorySizeString((unsigned long)m_uiBytes)));
    }

    // One task on one buffer; the work buffer already has the target size.
    // An occupied buffer keeps its picture, transformed; an unoccupied one
    // becomes blank at the new size; an occupied one that cannot be
    // transformed becomes blank too, and is no longer flagged occupied.
    void tPerformTask(ETask task, const Helper::CRect &rect, T_BUFFER &work, T_BUFFER &buffer)
    {
        bool done = false;
        if (buffer.Param().bOccupied) {
            Log(QStringLiteral("CSePa_BufferContainer< T_BUFFER >::tPerformTask() -> Buffer is occupied -> "
                               "Performing task."));
            done = Transform(task, rect, buffer, work);
        }
        if (buffer.GetData() != nullptr) {
            buffer.Destroy();
            buffer.tCreate(work.GetSize());
        }
        if (done && buffer.HasPixels() && buffer.PixelValues() == work.PixelValues())
            std::memcpy(buffer.GetData(), work.GetData(), std::size_t(work.PixelValues()) * sizeof(ValueType));
        else if (buffer.Param().bOccupied)
            buffer.Param().bOccupied = false;
    }

    // Crops the whole set. The rectangle holds left, top and the exclusive
    // right and bottom edges (right = left + width).
    void tCrop(const SSePa_BufferDesc &desc, const Helper::CRect &rect)
    {
        if (!m_bCreated)
            return;
        const int64_t left = rect.left(), top = rect.top();
        const int64_t width = int64_t(rect.right()) - left, height = int64_t(rect.bottom()) - top;
        if (width < 1 || height < 1 || width > INT32_MAX || height > INT32_MAX)
            throw Helper::CExceptionInvalidParameter();
        const Helper::CRect inclusive(QPoint(int(left), int(top)), QPoint(rect.right() - 1, rect.bottom() - 1));
        if (!inclusive.IsGreater(Helper::CSize(0, 0)))
            throw Helper::CExceptionInvalidParameter();
        Log(QStringLiteral("CSePa_BufferContainer::Crop() -> TL = %1/%2   BR = %3/%4")
                .arg(inclusive.top())
                .arg(inclusive.left())
                .arg(inclusive.bottom())
                .arg(inclusive.right()));
        const Helper::CSize size{int(width), int(height)};
        SWorkScope scope(m_WorkBuffer, size);
        tPerformCrop(desc, inclusive, m_WorkBuffer);
        m_Resolution = size;
    }

    // Mirror, flip or a rotation of the set (or of one buffer of it).
    void tTransform(ETask task, const SSePa_BufferDesc &desc)
    {
        if (!m_bCreated || task == eTaskCrop)
            return;
        const int w = m_Resolution.width(), h = m_Resolution.height();
        if (w < 1 || h < 1)
            throw Helper::CExceptionInvalidParameter();
        const bool rotate = task == eTaskRotateLeft || task == eTaskRotateRight;
        {
            SWorkScope scope(m_WorkBuffer, rotate ? Helper::CSize(h, w) : Helper::CSize(w, h));
            switch (task) {
            case eTaskMirror: tPerformMirror(desc, m_WorkBuffer); break;
            case eTaskFlip: tPerformFlip(desc, m_WorkBuffer); break;
            case eTaskRotateLeft: tPerformRotateLeft(desc, m_WorkBuffer); break;
            default: tPerformRotateRight(desc, m_WorkBuffer); break;
            }
        }
        if (rotate)
            m_Resolution = Helper::CSize(h, w);
    }

    virtual void tPerformCrop(const SSePa_BufferDesc &desc, const Helper::CRect &rect, T_BUFFER &work) = 0;
    virtual void tPerformMirror(const SSePa_BufferDesc &desc, T_BUFFER &work) = 0;
    virtual void tPerformFlip(const SSePa_BufferDesc &desc, T_BUFFER &work) = 0;
    virtual void tPerformRotateLeft(const SSePa_BufferDesc &desc, T_BUFFER &work) = 0;
    virtual void tPerformRotateRight(const SSePa_BufferDesc &desc, T_BUFFER &work) = 0;

protected:
    using ValueType = typename T_BUFFER::ValueType;

    static void Log(const QString &line) { qCDebug(lcTrace, "%s", line.toLocal8Bit().constData()); }

    // The state of "no set": created false, resolution 0 x 0, counts 0.
    void ClearCreated()
    {
        m_bCreated = false;
        m_Resolution = Helper::CSize(0, 0);
        m_uiCount = 0;
        m_uiBytes = 0;
    }

    // Allocates the buffer (or keeps memory large enough, with its
    // contents), sets its size and resets its record; counted for the log.
    void CreateBuffer(T_BUFFER &buffer, const Helper::CSize &size)
    {
        buffer.tCreate(size);
        buffer.Param().Reset();
        ++m_uiCount;
        m_uiBytes += 2u * uint64_t(buffer.GetCount());
    }

    // Frees a buffer that has memory and resets its record; counted.
    void DestroyBuffer(T_BUFFER &buffer)
    {
        if (buffer.GetData() == nullptr)
            return;
        ++m_uiCount;
        m_uiBytes += 2u * uint64_t(buffer.GetCount());
        buffer.Destroy();
        buffer.Param().Reset();
    }

    void CommitDestroy()
    {
        if (m_uiCount != 0)
            Log(QStringLiteral("CSePa_BufferContainer< T_BUFFER >::CommitDestroy() -> %1 Buffer destroyed (%2).")
                    .arg(m_uiCount)
                    .arg(GUI::CreateMemorySizeString((unsigned long)m_uiBytes)));
    }

    // Destroys a buffer that has memory and creates it anew, blank, at the
    // size; its record stays.
    static void RecreateBlank(T_BUFFER &buffer, const Helper::CSize &size)
    {
        if (buffer.GetData() == nullptr)
            return;
        buffer.Destroy();
        buffer.tCreate(size);
    }

    // Writes the buffer files listed in the IO list, if any; throws
    // CExceptionIOFailure when one cannot be written.
    void tSaveListed() const
    {
        if (m_IO.m_IOParams.isEmpty())
            return;
        m_IO.tSetUpIOBuffer();
        m_IO.tSaveIOBuffer();
    }

    // Reads the buffer files listed in the IO list. Returns how many could
    // not be read: each of those buffers is left blank and no longer flagged
    // occupied, so nothing stale or partly read is taken for a mask.
    int tLoadListed()
    {
        if (m_IO.m_IOParams.isEmpty())
            return 0;
        m_IO.tSetUpIOBuffer();
        try {
            m_IO.tLoadIOBuffer();
            return 0;
        } catch (const Helper::CExceptionIOFailure &) {
        }
        // The list reports only that something failed: each file once more
        // on its own tells which.
        int failed = 0;
        for (const auto &p : m_IO.m_IOParams) {
            Helper::CImageBufferIO<T_BUFFER> one;
            one.AddIOParam(p.sPath, p.pBuffer);
            try {
                one.tSetUpIOBuffer();
                one.tLoadIOBuffer();
            } catch (const Helper::CExceptionIOFailure &) {
                ++failed;
                if (p.pBuffer != nullptr) {
                    if (p.pBuffer->GetData() != nullptr)
                        std::memset(p.pBuffer->GetData(), 0, std::size_t(p.pBuffer->GetCount()) * sizeof(ValueType));
                    p.pBuffer->Param().bOccupied = false;
                }
            }
        }
        return failed;
    }

    CSelectivePainter *m_pOwner;
    bool m_bCreated = false;
    Helper::CSize m_Resolution;
    uint64_t m_uiCount = 0;
    uint64_t m_uiBytes = 0;
    T_BUFFER m_WorkBuffer;
    mutable Helper::CImageBufferIO<T_BUFFER> m_IO;

private:
    // The work buffer at a task's target size for one task run, freed after
    // it (also when the task throws).
    struct SWorkScope {
        SWorkScope(T_BUFFER &work, const Helper::CSize &size) : m_Work(work)
        {
            m_Work.tCreate(size);
            m_Work.Param().Reset();
        }
        ~SWorkScope()
        {
            m_Work.Destroy();
            m_Work.Param().Reset();
        }
        T_BUFFER &m_Work;
    };

    // Source pixel (x, y) of a W x H buffer goes to work pixel:
    // crop (x - left, y - top), mirror (W-1-x, y), flip (x, H-1-y),
    // rotate left (y, W-1-x), rotate right (H-1-y, x).
    static bool Transform(ETask task, const Helper::CRect &rect, const T_BUFFER &src, T_BUFFER &work)
    {
        constexpr int N = T_BUFFER::ValuesPerPixel;
        if (!src.HasPixels() || !work.HasPixels())
            return false;
        const int w = src.GetWidth(), h = src.GetHeight();
        const int ww = work.GetWidth(), wh = work.GetHeight();
        const ValueType *s = src.GetData();
        ValueType *d = work.GetData();
        if (src.GetCount() < src.PixelValues() || work.GetCount() < work.PixelValues())
            return false;
        switch (task) {
        case eTaskCrop: {
            if (rect.left() < 0 || rect.top() < 0 || rect.right() >= w || rect.bottom() >= h ||
                rect.right() < rect.left() || rect.bottom() < rect.top())
                return false;
            const int cw = rect.right() - rect.left() + 1, ch = rect.bottom() - rect.top() + 1;
            if (cw != ww || ch != wh)
                return false;
            for (int y = 0; y < ch; ++y)
                std::memcpy(d + std::size_t(y) * ww * N, s + (std::size_t(rect.top() + y) * w + rect.left()) * N,
                            std::size_t(cw) * N * sizeof(ValueType));
            return true;
        }
        case eTaskMirror:
        case eTaskFlip:
            if (ww != w || wh != h)
                return false;
            break;
        default:
            if (ww != h || wh != w)
                return false;
            break;
        }
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                int dx = x, dy = y;
                switch (task) {
                case eTaskMirror: dx = w - 1 - x; break;
                case eTaskFlip: dy = h - 1 - y; break;
                case eTaskRotateLeft:
                    dx = y;
                    dy = w - 1 - x;
                    break;
                default:
                    dx = h - 1 - y;
                    dy = x;
                    break;
                }
                const ValueType *sp = s + (std::size_t(y) * w + x) * N;
                ValueType *dp = d + (std::size_t(dy) * ww + dx) * N;
                for (int c = 0; c < N; ++c)
                    dp[c] = sp[c];
            }
        }
        return true;
    }
};

#endif
