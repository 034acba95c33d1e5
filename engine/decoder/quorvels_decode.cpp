// quorvels-decode: decodes one outside picture with FreeImage for the
// program, in a process of its own, so that a decoder that aborts, loops or
// takes all memory ends here and not in the window that asked.
//
//   quorvels-decode FORMAT FLAGS BANDS MEMORY_LIMIT PARENT_PID PATH
//
// PATH "-" reads the file's bytes from descriptor 3. The bitmap is written
// to descriptor 4 (a memory file of the parent's); descriptor 5 reports
// FreeImage's messages as they come, whether the JPEG was decoded in bands,
// that the picture's data ended before its last row ('T', after which the
// decoder stops at once) and the end of the answer. Exit code 3: out of
// memory.
#include "exposure/decodetruncation.h"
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

constexpr int kInput = 3, kResult = 4, kReport = 5;
constexpr int kExitUsage = 2, kExitOutOfMemory = 3;

void Send(const char *data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(kReport, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            _exit(kExitUsage); // nobody listens any more
        data += n;
        size -= std::size_t(n);
    }
}

// Set for a read of pixels: a message that the data ended before the last
// row then ends the decode as cut off, before the rest of the picture is
// decoded from nothing.
bool g_bWatchCutOff = false;
// An allocation of the decoders failed under the memory cap.
bool g_bOutOfMemory = false;

[[noreturn]] void CutOff()
{
    Send("T", 1);
    _exit(0);
}

void Relay(FREE_IMAGE_FORMAT fif, const char *message)
{
    std::string record(9, '\0');
    const std::size_t length = std::min<std::size_t>(message != nullptr ? std::strlen(message) : 0, 4096);
    const int32_t format = int32_t(fif);
    const uint32_t size = uint32_t(length);
    record[0] = 'M';
    std::memcpy(&record[1], &format, 4);
    std::memcpy(&record[5], &size, 4);
    record.append(message != nullptr ? message : "", length);
    Send(record.data(), record.size());
    if (g_bWatchCutOff && DecodeTruncation::MessageSaysCutOff(int(fif), message))
        CutOff();
    g_bOutOfMemory = g_bOutOfMemory || DecodeTruncation::MessageSaysOutOfMemory(message);
}

bool Number(const char *text, long long &value)
{
    char *end = nullptr;
    errno = 0;
    value = std::strtoll(text, &end, 10);
    return errno == 0 && end != text && *end == '\0';
}

void Cap(int resource, rlim_t value)
{
    struct rlimit limit {
        value, value
    };
    ::setrlimit(resource, &limit);
}

} // namespace

int main(int argc, char **argv)
{
    long long format = 0, flags = 0, bands = 0, memoryLimit = 0, parent = 0;
    if (argc != 7 || !Number(argv[1], format) || !Number(argv[2], flags) || !Number(argv[3], bands) ||
        !Number(argv[4], memoryLimit) || !Number(argv[5], parent) || memoryLimit < 0)
        return kExitUsage;
    // Descriptors the program had open without close-on-exec (a lock file,
    // a socket) are not kept alive by a decoder that hangs until it is ended.
    ::close_range(kReport + 1, ~0u, 0);
    // Ended with the thread that started it; gone already when that ended
    // before this line.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != pid_t(parent))
        return kExitUsage;
    // An abort leaves no core file behind.
    Cap(RLIMIT_CORE, 0);
    if (memoryLimit > 0) {
        // The cap is on the memory written to (RLIMIT_DATA). Address space
        // only reserved, as malloc's per-thread arenas and the stacks of a
        // decoder's worker threads are, counts against a looser bound, so
        // that a RAW development's threads do not use up the cap.
        Cap(RLIMIT_DATA, rlim_t(memoryLimit));
        Cap(RLIMIT_AS, rlim_t(memoryLimit) * 2 + (rlim_t(2) << 30));
        Cap(RLIMIT_FSIZE, rlim_t(memoryLimit));
    }
    std::set_new_handler([] { _exit(kExitOutOfMemory); });

    FreeImage_Initialise(FALSE);
    FreeImage_SetOutputMessage(Relay);
    TiffMessages::Route();

    const FREE_IMAGE_FORMAT fif = FREE_IMAGE_FORMAT(format);
    g_bWatchCutOff = (flags & FIF_LOAD_NOPIXELS) == 0;
    FIBITMAP *bitmap = nullptr;
    if (std::strcmp(argv[6], "-") == 0) {
        struct stat st;
        if (::fstat(kInput, &st) != 0 || st.st_size <= 0 || uint64_t(st.st_size) > 0x7FFFFFFFu)
            return kExitUsage;
        void *bytes = ::mmap(nullptr, std::size_t(st.st_size), PROT_READ, MAP_PRIVATE, kInput, 0);
        if (bytes == MAP_FAILED)
            return errno == ENOMEM ? kExitOutOfMemory : kExitUsage;
        const QByteArray file = QByteArray::fromRawData(static_cast<const char *>(bytes), qsizetype(st.st_size));
        const auto *data = static_cast<const unsigned char *>(bytes);
        if (fif == FIF_JPEG && g_bWatchCutOff && DecodeTruncation::JpegWorthProbing(data, std::size_t(st.st_size)) &&
            DecodeTruncation::JpegDataEndsEarly(data, std::size_t(st.st_size)))
            CutOff();
        if (fif == FIF_JPEG && bands >= 2) {
            bitmap = JpegBands::Decode(file, int(flags), int(bands));
            if (bitmap != nullptr)
                Send("B", 1);
        }
        if (bitmap == nullptr) {
            FIMEMORY *m = FreeImage_OpenMemory(static_cast<BYTE *>(bytes), DWORD(st.st_size));
            bitmap = FreeImage_LoadFromMemory(fif, m, int(flags));
            FreeImage_CloseMemory(m);
        }
    } else if (fif != FIF_TIFF || !g_bWatchCutOff || DecodeTruncation::TiffRowsDecode(argv[6])) {
        // (A TIFF whose rows libtiff cannot decode has no picture, though
        // FreeImage's reader would give one of zeros.)
        bitmap = FreeImage_Load(fif, argv[6], int(flags));
    }
    // FreeImage's own allocation of the bitmap failed: the memory cap, not
    // the file, stood in the way.
    if (bitmap == nullptr && g_bOutOfMemory)
        return kExitOutOfMemory;
    if (!DecodeWire::Write(kResult, bitmap))
        return errno == EFBIG || errno == ENOSPC || errno == ENOMEM ? kExitOutOfMemory : kExitUsage;
    Send("D", 1);
    // Nothing of FreeImage's or the libraries' clean-up is waited for.
    _exit(0);
}
