#include "exposure/inputfile.h"
#include "exposure/sharedpixels.h"
#include "helper/helper_regularfile.h"

#include <QFile>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

CInputFile::~CInputFile() { Release(); }

void CInputFile::Release()
{
    m_Bytes = QByteArray();
    if (m_pMapped != nullptr)
        ::munmap(m_pMapped, m_uSize);
    m_pMapped = nullptr;
    m_uSize = 0;
    // The last close frees the pages: apart from the caller.
    SharedPixels::CloseLater(m_iFile);
    m_iFile = -1;
}

bool CInputFile::Read(const QString &path)
{
    Release();
    // A FIFO or device in the picture's place is never read.
    const int in = Helper::OpenRegularFd(path, O_RDONLY);
    if (in < 0)
        return false;
    struct stat st;
    m_iFile = int(::memfd_create("quorvels-decode-in", MFD_CLOEXEC | MFD_ALLOW_SEALING));
    bool read = m_iFile >= 0;
    // Copied by the kernel from the file's pages into the memory file's,
    // to the end the file has while it is read.
    while (read) {
        const ssize_t n = ::sendfile(m_iFile, in, nullptr, std::size_t(1) << 30);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            read = n == 0;
            break;
        }
    }
    ::close(in);
    constexpr int kSeals = F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL;
    if (!read || ::fstat(m_iFile, &st) != 0 || st.st_size <= 0 || uint64_t(st.st_size) > uint64_t(INT_MAX) ||
        ::fcntl(m_iFile, F_ADD_SEALS, kSeals) != 0) {
        Release();
        return false;
    }
    void *mapped = ::mmap(nullptr, std::size_t(st.st_size), PROT_READ, MAP_PRIVATE, m_iFile, 0);
    if (mapped == MAP_FAILED) {
        Release();
        return false;
    }
    m_pMapped = mapped;
    m_uSize = std::size_t(st.st_size);
    m_Bytes = QByteArray::fromRawData(static_cast<const char *>(mapped), qsizetype(m_uSize));
    return true;
}
