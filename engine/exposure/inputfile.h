#pragma once
// A picture file's bytes, read once into a memory file that is sealed then
// (no process can change, grow or shrink it) and mapped here read-only: the
// bytes this process checks are the very pages the decoding process is
// handed, without a copy of the file in between.
#include <QByteArray>
#include <QString>

#include <cstddef>

class CInputFile {
public:
    CInputFile() = default;
    ~CInputFile();
    CInputFile(const CInputFile &) = delete;
    CInputFile &operator=(const CInputFile &) = delete;

    // Reads the file whole, to its end as it is when read; false (and
    // nothing held) when it is empty or cannot be read so, for the caller
    // to read it another way.
    bool Read(const QString &path);

    // The bytes, valid while this lives (a copy of the array points into
    // the same mapping: nothing keeps one beyond it).
    const QByteArray &Bytes() const { return m_Bytes; }
    // The sealed memory file holding them; -1 when nothing is held.
    int File() const { return m_iFile; }

private:
    void Release();
    QByteArray m_Bytes;
    void *m_pMapped = nullptr;
    std::size_t m_uSize = 0;
    int m_iFile = -1;
};
