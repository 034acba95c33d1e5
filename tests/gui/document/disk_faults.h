#pragma once
// A disk that fails the safe writer the way real disks do: full after a
// number of bytes, a failed sync, a failed close. The writer's seams are
// set for the faults asked for and put back when the scope ends.
#include "document/csafefilewriter.h"

#include <QtGlobal>

#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace diskfaults {

enum EFault { eWrite, eSync, eClose };

class CFailingDisk {
public:
    // eWrite: the disk takes `room` bytes, then every write fails with
    // ENOSPC; eSync: fsync fails with EIO; eClose: close fails with EDQUOT.
    CFailingDisk(EFault fault, qint64 room) : m_Left(room)
    {
        if (fault == eWrite)
            CSafeFileWriter::s_Write = [this](int fd, const void *data, size_t size) -> ssize_t {
                if (m_Left <= 0) {
                    errno = ENOSPC;
                    return -1;
                }
                const size_t n = size_t(std::min<qint64>(m_Left, qint64(size)));
                m_Left -= qint64(n);
                return ::write(fd, data, n);
            };
        CSafeFileWriter::s_Sync = [fault](int fd) {
            if (fault == eSync) {
                errno = EIO;
                return -1;
            }
            return ::fsync(fd);
        };
        CSafeFileWriter::s_Close = [fault](int) {
            if (fault == eClose) {
                errno = EDQUOT;
                return -1;
            }
            return 0;
        };
    }
    ~CFailingDisk()
    {
        CSafeFileWriter::s_Write = nullptr;
        CSafeFileWriter::s_Sync = nullptr;
        CSafeFileWriter::s_Close = nullptr;
    }
    CFailingDisk(const CFailingDisk &) = delete;
    CFailingDisk &operator=(const CFailingDisk &) = delete;

private:
    qint64 m_Left;
};

} // namespace diskfaults
