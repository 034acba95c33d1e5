#pragma once
// Pixel stores of the interactive tools and the descriptor lists that hand
// many of them at once to the main window's parallel buffer save and load.
#include "helper/helper_exceptions.h"
#include "mp_log.h"
#include "helper/helper_types.h"

#include <QMetaType>
#include <QString>
#include <QVarLengthArray>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

namespace Helper {

// A heap block that only ever grows: re-creating it at the same or a smaller
// count costs nothing and keeps the contents.
template <typename T>
class CGrowingBuffer {
public:
    CGrowingBuffer() = default;
    CGrowingBuffer(const CGrowingBuffer &) = delete;
    CGrowingBuffer &operator=(const CGrowingBuffer &) = delete;
    virtual ~CGrowingBuffer() { CGrowingBuffer::Destroy(); }

    void tCreate(uint32_t count)
    {
        if (m_pData != nullptr && count <= m_uiCount)
            return;
        Destroy();
        m_pData = new T[count];
        m_uiCount = count;
        if (m_pData != nullptr && count > 0)
            std::memset(static_cast<void *>(m_pData), 0, std::size_t(count) * sizeof(T));
        qCDebug(lcTrace, "CGrowingBuffer::tCreate() -> Size: %llu", static_cast<unsigned long long>(count) * sizeof(T));
    }

    virtual void Destroy()
    {
        if (m_pData == nullptr && m_uiCount == 0)
            return;
        qCDebug(lcTrace, "CGrowingBuffer::Destroy() -> Size: %llu",
                static_cast<unsigned long long>(m_uiCount) * sizeof(T));
        m_uiCount = 0;
        delete[] m_pData;
        m_pData = nullptr;
    }

    T *GetData() const { return m_uiCount != 0 ? m_pData : nullptr; }
    uint32_t GetCount() const { return m_uiCount; }

private:
    uint32_t m_uiCount = 0;
    T *m_pData = nullptr;
};

// An image of N values of T per pixel, rows from the top without padding.
template <typename T, int N>
class CImageBuffer : public CGrowingBuffer<T> {
public:
    static constexpr int ValuesPerPixel = N;
    static constexpr int BytesPerPixel = int(sizeof(T)) * N;
    using ValueType = T;

    struct SNestedPixelData {
        T v[N];
    };
    using SPixel = SNestedPixelData;

    CImageBuffer() = default;
    ~CImageBuffer() override { CImageBuffer::Destroy(); }

    // Throws CExceptionInvalidParameter for a size below 1 x 1, or one whose
    // value count does not fit the 32-bit count; the buffer is then unchanged.
    void tCreate(const CSize &size)
    {
        if (size.width() < 1 || size.height() < 1)
            throw CExceptionInvalidParameter();
        const uint64_t count = uint64_t(size.width()) * uint64_t(size.height()) * uint64_t(N);
        if (count > std::numeric_limits<uint32_t>::max())
            throw CExceptionInvalidParameter();
        CGrowingBuffer<T>::tCreate(uint32_t(count));
        m_Size = size;
    }

    void Destroy() override
    {
        m_Size = CSize(0, 0);
        CGrowingBuffer<T>::Destroy();
    }

    int GetWidth() const { return m_Size.width(); }
    int GetHeight() const { return m_Size.height(); }
    const CSize &GetSize() const { return m_Size; }

private:
    CSize m_Size;
};

class CRGB48Buffer : public CImageBuffer<unsigned short, 3> {
public:
    // Fills the buffer with the grey checkerboard of an empty layer.
    bool SetCheckerboard();
};

class CMono16Buffer : public CImageBuffer<unsigned short, 1> {};

class CARGB32Buffer : public CImageBuffer<unsigned int, 1> {};

// A non-owning view of a 16-bit picture.
struct SImageMetric {
    SImageMetric() = default;
    SImageMetric(unsigned short *data, const CSize &size) { Set(data, size); }
    void Set(unsigned short *data, const CSize &size)
    {
        Reset();
        m_pData = data;
        m_Size = size;
    }
    void Reset()
    {
        m_pData = nullptr;
        m_Size = CSize(0, 0);
    }
    bool IsValid() const { return m_pData != nullptr && m_Size.width() > 0 && m_Size.height() > 0; }
    bool operator==(const SImageMetric &o) const { return m_pData == o.m_pData && m_Size == o.m_Size; }

    unsigned short *m_pData = nullptr;
    CSize m_Size;
};

// Five parallel lists describing buffer files: path, data (null: skipped),
// width, height, bytes per pixel.
class CImageBufferIOBase {
public:
    CImageBufferIOBase() = default;
    virtual ~CImageBufferIOBase() = default;

    void ClrIOBuffer();
    void AddIOBuffer(const QString &path, unsigned char *data, int width, int height, int bytesPerPixel);

    // Both throw CExceptionIOFailure on an empty or inconsistent list or when
    // the main window's save / load reports a failure.
    void tSaveIOBuffer();
    void tLoadIOBuffer();

    int GetIOBufferCount() const { return int(m_Paths.size()); }

    QVarLengthArray<QString, 256> m_Paths;
    QVarLengthArray<unsigned char *, 256> m_Data;
    QVarLengthArray<int, 256> m_Widths;
    QVarLengthArray<int, 256> m_Heights;
    QVarLengthArray<int, 256> m_BytesPerPixel;

private:
    void CheckLists() const;
};

// Fills the descriptor lists from the selective painter's buffers.
template <typename TBuffer>
class CImageBufferIO : public CImageBufferIOBase {
public:
    struct SIOParam {
        QString sPath;
        TBuffer *pBuffer = nullptr;
    };

    void ClrIOParam() { m_IOParams.clear(); }
    void AddIOParam(const QString &path, TBuffer *buffer) { m_IOParams.append(SIOParam{path, buffer}); }

    int tSetUpIOBuffer()
    {
        ClrIOBuffer();
        if (m_IOParams.isEmpty())
            throw CExceptionIOFailure();
        for (const SIOParam &p : m_IOParams) {
            unsigned char *data = nullptr;
            int w = 0, h = 0;
            if (p.pBuffer != nullptr) {
                data = reinterpret_cast<unsigned char *>(p.pBuffer->GetData());
                w = p.pBuffer->GetWidth();
                h = p.pBuffer->GetHeight();
            }
            const int bpp = TBuffer::BytesPerPixel;
            AddIOBuffer(p.sPath, data, w, h, bpp);
            qCDebug(lcTrace, "%s",
                    QStringLiteral("%1  0x%2   %3   %4   %5")
                        .arg(p.sPath)
                        .arg(quintptr(data), 0, 16)
                        .arg(w)
                        .arg(h)
                        .arg(bpp)
                        .toLocal8Bit()
                        .constData());
        }
        return int(m_IOParams.size());
    }

    QVarLengthArray<SIOParam, 256> m_IOParams;
};

} // namespace Helper

Q_DECLARE_METATYPE(Helper::CMono16Buffer::SPixel)
