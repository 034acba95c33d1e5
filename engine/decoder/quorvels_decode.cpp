// quorvels-decode: decodes one outside picture with FreeImage for the
// program, in a process of its own, so that a decoder that aborts, loops or
// takes all memory ends here and not in the window that asked. Its
// arguments, descriptors and records are those of decodeprotocol.h.
#include "exposure/decodeprotocol.h"
#include "exposure/decodewire.h"
#include "exposure/jpegbands.h"
#include "exposure/tiffmessages.h"

#include <FreeImage.h>

#include <QByteArray>

#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>


namespace {

using namespace DecodeProtocol;

void Send(const char *data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(kReportFd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            _exit(kExitUsage); // nobody listens any more
        data += n;
        size -= std::size_t(n);
    }
}

void SendRecord(char kind, const void *body, uint32_t length)
{
    std::string record;
    AppendRecord(record, kind, body, length);
    Send(record.data(), record.size());
}

void Relay(FREE_IMAGE_FORMAT fif, const char *message)
{
    const std::size_t length = std::min<std::size_t>(message != nullptr ? std::strlen(message) : 0, 4096);
    const int32_t format = int32_t(fif);
    std::string body(reinterpret_cast<const char *>(&format), 4);
    body.append(message != nullptr ? message : "", length);
    SendRecord(kMessage, body.data(), uint32_t(body.size()));
}

bool ReadAll(int fd, void *data, std::size_t size)
{
    char *p = static_cast<char *>(data);
    while (size > 0) {
        const ssize_t n = ::read(fd, p, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        size -= std::size_t(n);
    }
    return true;
}

bool Number(const char *text, long long &value)
{
    char *end = nullptr;
    errno = 0;
    value = std::strtoll(text, &end, 10);
    return errno == 0 && end != text && *end == '\0';
}

// A cap of `value`; where a verdict may still move it, the hard limit stays
// open until then.
void Cap(int resource, rlim_t value, bool final = true)
{
    struct rlimit limit {
        value, final ? value : RLIM_INFINITY
    };
    ::setrlimit(resource, &limit);
}

// The caps on the memory the decoder writes to (RLIMIT_DATA) and, looser,
// on the address space it reserves (malloc's per-thread arenas and the
// stacks of a decoder's worker threads count there), so that a RAW
// development's threads do not use up the cap.
void CapMemory(uint64_t memoryLimit, bool final)
{
    if (memoryLimit == 0)
        return;
    Cap(RLIMIT_DATA, rlim_t(memoryLimit), final);
    Cap(RLIMIT_AS, rlim_t(memoryLimit) * 2 + (rlim_t(2) << 30), final);
    Cap(RLIMIT_FSIZE, rlim_t(memoryLimit), final);
}

// FreeImage's read of the picture: from the bytes in memory where they were
// handed over, else from the path.
FIBITMAP *LoadPicture(FREE_IMAGE_FORMAT fif, BYTE *bytes, std::size_t size, const char *path, int flags)
{
    if (bytes == nullptr)
        return FreeImage_Load(fif, path, flags);
    FIMEMORY *m = FreeImage_OpenMemory(bytes, DWORD(size));
    FIBITMAP *bitmap = FreeImage_LoadFromMemory(fif, m, flags);
    FreeImage_CloseMemory(m);
    return bitmap;
}

} // namespace

int main(int argc, char **argv)
{
    long long format = 0, flags = 0, bands = 0, memoryLimit = 0, parent = 0, gate = 0;
    if (argc != kArguments || !Number(argv[1], format) || !Number(argv[2], flags) || !Number(argv[3], bands) ||
        !Number(argv[4], memoryLimit) || !Number(argv[5], parent) || !Number(argv[6], gate) || memoryLimit < 0 ||
        gate < 0 || gate > 1)
        return kExitUsage;
    // Descriptors the program had open without close-on-exec (a lock file,
    // a socket) are not kept alive by a decoder that hangs until it is ended.
    ::close_range(kVerdictFd + 1, ~0u, 0);
    // Ended with the thread that started it; gone already when that ended
    // before this line.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != pid_t(parent))
        return kExitUsage;
    // An abort leaves no core file behind.
    Cap(RLIMIT_CORE, 0);
    CapMemory(uint64_t(memoryLimit), gate == 0);
    std::set_new_handler([] { _exit(kExitOutOfMemory); });

    FreeImage_Initialise(FALSE);
    FreeImage_SetOutputMessage(Relay);
    TiffMessages::Route();

    const FREE_IMAGE_FORMAT fif = FREE_IMAGE_FORMAT(format);
    const char *path = argv[7];
    BYTE *bytes = nullptr;
    std::size_t size = 0;
    if (std::strcmp(path, "-") == 0) {
        struct stat st;
        if (::fstat(kInputFd, &st) != 0 || st.st_size <= 0 || uint64_t(st.st_size) > 0x7FFFFFFFu)
            return kExitUsage;
        void *mapped = ::mmap(nullptr, std::size_t(st.st_size), PROT_READ, MAP_PRIVATE, kInputFd, 0);
        if (mapped == MAP_FAILED)
            return errno == ENOMEM ? kExitOutOfMemory : kExitUsage;
        bytes = static_cast<BYTE *>(mapped);
        size = std::size_t(st.st_size);
    }
    const bool headerOnly = (flags & FIF_LOAD_NOPIXELS) != 0;
    if (!headerOnly) {
        // What the bytes are by their content, for the program's refusal
        // of a file that does not decode.
        FREE_IMAGE_FORMAT content = FIF_UNKNOWN;
        if (bytes != nullptr) {
            FIMEMORY *m = FreeImage_OpenMemory(bytes, DWORD(size));
            content = FreeImage_GetFileTypeFromMemory(m, 0);
            FreeImage_CloseMemory(m);
        } else {
            content = FreeImage_GetFileType(path, 0);
        }
        const int32_t type = int32_t(content);
        SendRecord(kContent, &type, 4);
    }
    if (gate != 0) {
        SStated stated;
        if (FreeImage_FIFSupportsNoPixels(fif)) {
            if (FIBITMAP *header = LoadPicture(fif, bytes, size, path, int(flags) | FIF_LOAD_NOPIXELS)) {
                stated.header = 1;
                stated.width = FreeImage_GetWidth(header);
                stated.height = FreeImage_GetHeight(header);
                stated.bpp = FreeImage_GetBPP(header);
                FreeImage_Unload(header);
            }
        }
        SendRecord(kStated, &stated, sizeof(stated));
        char verdict[kVerdictSize];
        if (!ReadAll(kVerdictFd, verdict, sizeof(verdict)) || verdict[0] != kGo)
            _exit(0);
        uint64_t limit = 0;
        std::memcpy(&limit, verdict + 1, 8);
        CapMemory(limit, true);
    }
    FIBITMAP *bitmap = nullptr;
    if (bytes != nullptr && fif == FIF_JPEG && bands >= 2) {
        const QByteArray file = QByteArray::fromRawData(reinterpret_cast<const char *>(bytes), qsizetype(size));
        bitmap = JpegBands::Decode(file, int(flags), int(bands));
        if (bitmap != nullptr)
            SendRecord(kBanded, nullptr, 0);
    }
    if (bitmap == nullptr)
        bitmap = LoadPicture(fif, bytes, size, path, int(flags));
    if (!DecodeWire::Write(kResultFd, bitmap))
        return errno == EFBIG || errno == ENOSPC || errno == ENOMEM ? kExitOutOfMemory : kExitUsage;
    SendRecord(kDone, nullptr, 0);
    // Nothing of FreeImage's or the libraries' clean-up is waited for.
    _exit(0);
}
