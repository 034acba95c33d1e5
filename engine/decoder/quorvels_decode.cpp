// quorvels-decode: decodes one outside picture with FreeImage for the
// program, in a process of its own, so that a decoder that aborts, loops or
// takes all memory ends here and not in the window that asked. Its
// arguments, descriptors and records are those of decodeprotocol.h. When
// the picture's data ends before its last row it says so (kCutOff) and
// stops at once. Exiv2's EXIF read and LibRaw's preview probe run here as
// well, in the same request as the picture (decodeprotocol.h's extras), and
// so does the copy of a photo's metadata into a file the program saves.
#include "decoder_readers.h"
#include "exposure/decodeprotocol.h"
#include "exposure/decodetruncation.h"
#include "exposure/decodewire.h"
#include "exposure/jpegbands.h"
#include "exposure/tiffmessages.h"

#include <FreeImage.h>

#include <QByteArray>

#include <signal.h>
#include <fcntl.h>
#include <poll.h>
#include <dlfcn.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <malloc.h>
#include <atomic>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <vector>

// FreeImage's allocation of a bitmap with or without pixels: exported by the
// library, not in its public header.
extern "C" FIBITMAP *DLL_CALLCONV FreeImage_AllocateHeaderT(BOOL header_only, FREE_IMAGE_TYPE type, int width,
                                                            int height, int bpp, unsigned red_mask, unsigned green_mask,
                                                            unsigned blue_mask);

namespace {

using namespace DecodeProtocol;

void Send(const char *data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(kControlFd, data, size);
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

// Set for the read of pixels, once the request's verdict is given: a
// message that the data ended before the last row then ends the decode as
// cut off, before the rest of the picture is decoded from nothing. The
// header read and a spare's warm-up are not watched.
bool g_bWatchCutOff = false;
// An allocation of the decoders failed under the memory cap.
bool g_bOutOfMemory = false;
// The CPU time the readers after the answer may take.
constexpr rlim_t kExtrasCpuSeconds = 10;

[[noreturn]] void CutOff()
{
    SendRecord(kCutOff, nullptr, 0);
    _exit(0);
}

void Relay(FREE_IMAGE_FORMAT fif, const char *message)
{
    const std::size_t length = std::min<std::size_t>(message != nullptr ? std::strlen(message) : 0, 4096);
    const int32_t format = int32_t(fif);
    std::string body(reinterpret_cast<const char *>(&format), 4);
    body.append(message != nullptr ? message : "", length);
    SendRecord(kMessage, body.data(), uint32_t(body.size()));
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
    QByteArray fixed;
    if (bytes == nullptr && fif == FIF_BMP &&
        DecoderReaders::BmpForFreeImage(path, (flags & FIF_LOAD_NOPIXELS) != 0, &fixed)) {
        bytes = reinterpret_cast<BYTE *>(fixed.data());
        size = std::size_t(fixed.size());
    }
    if (bytes == nullptr)
        return FreeImage_Load(fif, path, flags);
    FIMEMORY *m = FreeImage_OpenMemory(bytes, DWORD(size));
    FIBITMAP *bitmap = FreeImage_LoadFromMemory(fif, m, flags);
    FreeImage_CloseMemory(m);
    return bitmap;
}

// A picture of the decoder's own through the decoders a photo takes (the
// banded JPEG decode, FreeImage's JPEG, PNG and TIFF readers), so that a
// spare has its code paged in and its symbols bound before its request.
void WarmUp()
{
    FIBITMAP *dib = FreeImage_Allocate(64, 192, 24);
    if (dib == nullptr)
        return;
    for (unsigned y = 0; y < 192; ++y) {
        BYTE *row = FreeImage_GetScanLine(dib, int(y));
        for (unsigned x = 0; x < 64 * 3; ++x)
            row[x] = BYTE(x * 5 + y * 3);
    }
    for (FREE_IMAGE_FORMAT fif : {FIF_JPEG, FIF_PNG, FIF_TIFF}) {
        FIMEMORY *m = FreeImage_OpenMemory();
        if (FreeImage_SaveToMemory(fif, dib, m, 0)) {
            BYTE *data = nullptr;
            DWORD size = 0;
            FreeImage_AcquireMemory(m, &data, &size);
            if (fif == FIF_JPEG) {
                const QByteArray file = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
                FreeImage_Unload(JpegBands::Decode(file, JPEG_ACCURATE, 2));
            }
            FreeImage_SeekMemory(m, 0, SEEK_SET);
            const FREE_IMAGE_FORMAT content = FreeImage_GetFileTypeFromMemory(m, 0);
            FreeImage_SeekMemory(m, 0, SEEK_SET);
            FreeImage_Unload(FreeImage_LoadFromMemory(content, m, 0));
        }
        FreeImage_CloseMemory(m);
    }
    FreeImage_Unload(dib);
}

// A RAW development's large buffers (the sensor data, LibRaw's four-channel
// picture) in one stretch of the heap made up front, its pages made on a
// thread beside the development while LibRaw reads and unpacks the file on
// one thread: this fresh process would otherwise fault in every page of them
// on the development's own threads, where the program's own process finds
// its heap warm (with the bitmap's pages, that made the development here up
// to a quarter slower than there).
struct SHeapFill {
    ~SHeapFill() { Join(); }
    void Join()
    {
        if (thread.joinable()) {
            stop = true;
            thread.join();
        }
    }
    std::thread thread;
    std::atomic<bool> stop{false};
};
SHeapFill g_HeapFill;

void WarmHeapForRaw(std::size_t bytes)
{
    constexpr int kLargeBlock = 1 << 30;
    if (bytes == 0 || bytes >= std::size_t(kLargeBlock))
        return;
    // Blocks of the development on the heap and the heap's freed top kept,
    // as in the program's own process.
    if (::mallopt(M_MMAP_THRESHOLD, kLargeBlock) != 1 || ::mallopt(M_TRIM_THRESHOLD, kLargeBlock) != 1)
        return;
    void *block = std::malloc(bytes);
    if (block == nullptr)
        return;
    const std::size_t page = std::size_t(::sysconf(_SC_PAGESIZE) > 0 ? ::sysconf(_SC_PAGESIZE) : 4096);
    const uintptr_t from = (uintptr_t(block) + page - 1) / page * page;
    const uintptr_t to = (uintptr_t(block) + bytes) / page * page;
    // Freed at once: the development's own allocations take its place.
    std::free(block);
    if (to <= from)
        return;
    try {
        g_HeapFill.thread = std::thread([from, to] {
            constexpr std::size_t kPiece = std::size_t(8) << 20;
            for (uintptr_t at = from; at < to && !g_HeapFill.stop.load(); at += kPiece) {
                // (Pages made ahead keep what is written in them.)
                if (::madvise(reinterpret_cast<void *>(at), std::min<std::size_t>(kPiece, to - at),
                              MADV_POPULATE_WRITE) != 0)
                    break;
            }
        });
    } catch (...) {
    }
}

// The size of the full-size RAW development's bitmap that FreeImage's RAW
// reader is about to allocate (its stated size, either way round for a
// turned camera): while set, that one allocation is placed in the answer.
struct SRawCatch {
    std::atomic<bool> armed{false};
    int width = 0, height = 0;
};
SRawCatch g_RawCatch;

// The request, with its memory files put in their places; false when it
// does not read as one.
bool ReadRequest(SRequestHead &head, std::string &path)
{
    char control[CMSG_SPACE(2 * sizeof(int))];
    std::memset(control, 0, sizeof(control));
    iovec io{&head, sizeof(head)};
    msghdr message{};
    message.msg_iov = &io;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof(control);
    ssize_t n;
    do {
        n = ::recvmsg(kControlFd, &message, MSG_CMSG_CLOEXEC);
    } while (n < 0 && errno == EINTR);
    if (n <= 0 || (message.msg_flags & MSG_CTRUNC) != 0)
        return false;
    int fds[2] = {-1, -1};
    int received = 0;
    for (cmsghdr *c = CMSG_FIRSTHDR(&message); c != nullptr; c = CMSG_NXTHDR(&message, c)) {
        if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_RIGHTS)
            continue;
        received = int((c->cmsg_len - CMSG_LEN(0)) / sizeof(int));
        if (received > 2)
            return false;
        std::memcpy(fds, CMSG_DATA(c), std::size_t(received) * sizeof(int));
    }
    if (std::size_t(n) < sizeof(head) &&
        !ReadAll(kControlFd, reinterpret_cast<char *>(&head) + n, sizeof(head) - std::size_t(n)))
        return false;
    if (head.magic != kRequestMagic || head.gate > 1 || head.input > 1 || received != 1 + int(head.input) ||
        head.pathLength > kLongestPath || (head.extras & ~kKnownExtras) != 0 ||
        ((head.extras & (kExtraRawPreviewElseDevelop | kExtraRawPreviewAndDevelop)) != 0 && head.input != 0))
        return false;
    // A metadata copy takes the program's file and the photo's path (none
    // where there is no photo); every other request one of the two.
    const bool copy = (head.extras & kExtraCopyMetadata) != 0;
    if (copy ? head.input == 0 : (head.input == 0) == (head.pathLength == 0))
        return false;
    if (!copy && ((head.extras & kExtraSetIptc) != 0 || head.tailLength != 0))
        return false;
    path.assign(head.pathLength, '\0');
    if (head.pathLength > 0 && !ReadAll(kControlFd, &path[0], head.pathLength))
        return false;
    if (path.find('\0') != std::string::npos)
        return false;
    // The received descriptors may sit where the other one goes: both are
    // moved out of the way first.
    const int result = ::fcntl(fds[0], F_DUPFD_CLOEXEC, kResultFd + 1);
    const int input = head.input != 0 ? ::fcntl(fds[1], F_DUPFD_CLOEXEC, kResultFd + 1) : -1;
    ::close(fds[0]);
    if (fds[1] >= 0)
        ::close(fds[1]);
    return result >= 0 && (head.input == 0 || input >= 0) && ::dup2(result, kResultFd) == kResultFd &&
           (head.input == 0 || ::dup2(input, kInputFd) == kInputFd);
}

// The readers that follow the answer: whatever becomes of them, the
// picture is whole. Their CPU time is bounded apart from the decode's.
void ReadExtras(const SRequestHead &request, const BYTE *bytes, std::size_t size, const char *path)
{
    if ((request.extras & kExtraExif) == 0)
        return;
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const rlim_t cap = rlim_t(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) + 1 + kExtrasCpuSeconds;
    struct rlimit current {};
    if (::getrlimit(RLIMIT_CPU, &current) == 0 && (current.rlim_cur == RLIM_INFINITY || current.rlim_cur > cap)) {
        struct rlimit limit {
            cap, cap + 2
        };
        ::setrlimit(RLIMIT_CPU, &limit);
    }
    SExif exif;
    DecoderReaders::ReadExif(bytes, size, bytes != nullptr ? nullptr : path, &exif);
    SendRecord(kExif, &exif, sizeof(exif));
}

} // namespace

// FreeImage's allocation of a bitmap with pixels, which its readers call
// through the library's own symbol table: defined here, it is the one they
// call in this process. Every allocation is FreeImage's own, but for the
// bitmap of a full-size RAW development, whose pixels LibRaw then writes
// straight into the answer's pages, made for them on a thread while the
// development ran, in place of a bitmap of the heap copied there after it.
extern "C" FIBITMAP *DLL_CALLCONV FreeImage_AllocateT(FREE_IMAGE_TYPE type, int width, int height, int bpp,
                                                      unsigned red_mask, unsigned green_mask, unsigned blue_mask)
{
    if (type == FIT_RGB16 && g_RawCatch.armed.load() &&
        ((width == g_RawCatch.width && height == g_RawCatch.height) ||
         (width == g_RawCatch.height && height == g_RawCatch.width))) {
        g_RawCatch.armed = false;
        if (FIBITMAP *dib = DecodeWire::AllocateInAnswer(kResultFd, FIT_RGB16, width, height, 48, 0, 0, 0))
            return dib;
    }
    using FAllocate = FIBITMAP *(DLL_CALLCONV *)(FREE_IMAGE_TYPE, int, int, int, unsigned, unsigned, unsigned);
    static const FAllocate library = reinterpret_cast<FAllocate>(::dlsym(RTLD_NEXT, "FreeImage_AllocateT"));
    if (library != nullptr)
        return library(type, width, height, bpp, red_mask, green_mask, blue_mask);
    // (What the library's own does.)
    return FreeImage_AllocateHeaderT(FALSE, type, width, height, bpp, red_mask, green_mask, blue_mask);
}

// FreeImage's turn of a bitmap upside down, which its RAW reader calls
// through the library's own symbol table once it has copied LibRaw's rows
// in (top row first) into the bitmap (bottom row first): defined here, it
// is the one called in this process. The bitmap of a full-size development
// lies in the answer, and its rows are swapped there by several threads side
// by side, each letting go of its rows' pages (the answer keeps them) once
// it has written them, so that the unmapping before the answer is sealed
// finds little left to take apart; one thread swapped them before, and the
// unmapping took as long again. Every other bitmap is the library's.
namespace {

// Swaps the rows y and height - 1 - y of the bitmap for y in [first, end),
// through row, a row's room.
void SwapRows(BYTE *bits, std::size_t pitch, unsigned height, unsigned first, unsigned end, BYTE *row)
{
    for (unsigned y = first; y < end; ++y) {
        BYTE *const top = bits + std::size_t(y) * pitch;
        BYTE *const bottom = bits + std::size_t(height - 1 - y) * pitch;
        std::memcpy(row, top, pitch);
        std::memcpy(top, bottom, pitch);
        std::memcpy(bottom, row, pitch);
    }
}

} // namespace

extern "C" BOOL DLL_CALLCONV FreeImage_FlipVertical(FIBITMAP *dib)
{
    if (DecodeWire::InAnswer(dib) && FreeImage_GetHeight(dib) >= 2) {
        const unsigned height = FreeImage_GetHeight(dib);
        const std::size_t pitch = FreeImage_GetPitch(dib);
        BYTE *const bits = FreeImage_GetBits(dib);
        const unsigned pairs = height / 2;
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        unsigned bands = std::max(1u, std::min({8u, cores, pairs / 64 + 1}));
        // A row's room for each band, taken before any row is swapped.
        std::unique_ptr<BYTE[]> rows(new (std::nothrow) BYTE[pitch * bands]);
        if (rows == nullptr) {
            bands = 1;
            rows.reset(new (std::nothrow) BYTE[pitch]);
        }
        // A development that cannot be turned is not answered upside down.
        if (rows == nullptr)
            _exit(kExitOutOfMemory);
        const auto swapBand = [=, &rows](unsigned band) {
            const unsigned first = unsigned(uint64_t(pairs) * band / bands);
            const unsigned end = unsigned(uint64_t(pairs) * (band + 1) / bands);
            SwapRows(bits, pitch, height, first, end, rows.get() + std::size_t(band) * pitch);
            DecodeWire::PixelsWritten(std::size_t(first) * pitch, std::size_t(end) * pitch);
            DecodeWire::PixelsWritten(std::size_t(height - end) * pitch, std::size_t(height - first) * pitch);
        };
        std::vector<std::thread> threads;
        for (unsigned band = 1; band < bands; ++band) {
            try {
                threads.emplace_back(swapBand, band);
            } catch (...) {
                break; // the bands without a thread are swapped here below
            }
        }
        swapBand(0);
        for (unsigned band = unsigned(threads.size()) + 1; band < bands; ++band)
            swapBand(band);
        for (std::thread &t : threads)
            t.join();
        return TRUE;
    }
    using FFlip = BOOL(DLL_CALLCONV *)(FIBITMAP *);
    static const FFlip library = reinterpret_cast<FFlip>(::dlsym(RTLD_NEXT, "FreeImage_FlipVertical"));
    if (library != nullptr)
        return library(dib);
    // (What the library's own does: every row of the pitch swapped.)
    if (dib == nullptr || !FreeImage_HasPixels(dib))
        return FALSE;
    const std::size_t pitch = FreeImage_GetPitch(dib);
    std::unique_ptr<BYTE[]> row(new (std::nothrow) BYTE[pitch]);
    if (row == nullptr)
        return FALSE;
    SwapRows(FreeImage_GetBits(dib), pitch, FreeImage_GetHeight(dib), 0, FreeImage_GetHeight(dib) / 2, row.get());
    return TRUE;
}

#ifdef MP_DECODER_TEST_READERS
// The tests' readers, built into the tests' decoder only: one that keeps a
// processor busy and one that waits, chosen by the file's name.
void TestReader(const char *path);
#endif

int main(int argc, char **argv)
{
    long long parent = 0, spare = 0;
    if (argc != kArguments || !Number(argv[1], parent) || !Number(argv[2], spare))
        return kExitUsage;
    // Descriptors the program had open without close-on-exec (a lock file,
    // a socket) are not kept alive by a decoder that hangs until it is ended.
    ::close_range(kControlFd + 1, ~0u, 0);
    // Ended with the thread that started it; gone already when that ended
    // before this line.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != pid_t(parent))
        return kExitUsage;
    // An abort leaves no core file behind.
    Cap(RLIMIT_CORE, 0);
    std::set_new_handler([] { _exit(kExitOutOfMemory); });

    FreeImage_Initialise(FALSE);
    TiffMessages::Route();
    if (spare != 0) {
        // The spare's own picture says nothing to anybody.
        FreeImage_SetOutputMessage([](FREE_IMAGE_FORMAT, const char *) {});
        WarmUp();
        // What the warm-up allocated goes back to the system: a spare waits
        // with as little memory as it can.
        ::malloc_trim(0);
    }
    FreeImage_SetOutputMessage(Relay);

    SRequestHead request;
    std::string pathText;
    if (!ReadRequest(request, pathText))
        return kExitUsage;
    SendRecord(kTaken, nullptr, 0);
    const long long format = request.format, flags = request.flags, bands = request.bands;
    const long long memoryLimit = (long long)std::min<uint64_t>(request.memoryLimit, uint64_t(1) << 62);
    const long long gate = request.gate;
    CapMemory(uint64_t(memoryLimit), gate == 0);
    if (request.cpuLimitMs > 0) {
        // The CPU time of all the decoder's threads, counted from the
        // request on (a spare's warm-up is its own): SIGXCPU ends it, a
        // SIGKILL a little later if that is caught. A busy machine slows the
        // decode down but does not use up its cap.
        rusage usage{};
        ::getrusage(RUSAGE_SELF, &usage);
        const rlim_t used = rlim_t(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) + 1;
        const rlim_t cap = used + (rlim_t(request.cpuLimitMs) + 999) / 1000;
        struct rlimit limit {
            cap, cap + 2
        };
        ::setrlimit(RLIMIT_CPU, &limit);
    }

    const FREE_IMAGE_FORMAT fif = FREE_IMAGE_FORMAT(format);
    const char *path = pathText.c_str();
    BYTE *bytes = nullptr;
    std::size_t size = 0;
    if (request.input != 0) {
        struct stat st;
        if (::fstat(kInputFd, &st) != 0 || st.st_size <= 0 || uint64_t(st.st_size) > 0x7FFFFFFFu)
            return kExitUsage;
        // A metadata copy's file is rewritten in place by Exiv2: its pages
        // become the decoder's own.
        const int protection = (request.extras & kExtraCopyMetadata) != 0 ? PROT_READ | PROT_WRITE : PROT_READ;
        void *mapped = ::mmap(nullptr, std::size_t(st.st_size), protection, MAP_PRIVATE, kInputFd, 0);
        if (mapped == MAP_FAILED)
            return errno == ENOMEM ? kExitOutOfMemory : kExitUsage;
        bytes = static_cast<BYTE *>(mapped);
        size = std::size_t(st.st_size);
    }
    if ((request.extras & kExtraCopyMetadata) != 0) {
        const bool setIptc = (request.extras & kExtraSetIptc) != 0;
        if (request.tailLength > size)
            return kExitUsage;
        const std::size_t fileSize = size - request.tailLength;
        SCopied copied;
        std::string rewritten;
        DecoderReaders::CopyMetadata(bytes, fileSize, path, setIptc ? bytes + fileSize : nullptr, request.tailLength,
                                     &copied, &rewritten);
        if (copied.file == 1 && !WriteAll(kResultFd, rewritten.data(), rewritten.size()))
            return errno == EFBIG || errno == ENOSPC || errno == ENOMEM ? kExitOutOfMemory : kExitUsage;
        SendRecord(kCopied, &copied, sizeof(copied));
        SendRecord(kDone, nullptr, 0);
        _exit(0);
    }
    // A JPEG's EXIF segment that FreeImage's EXIF reader would walk off is
    // left out first, for the header read as well.
    QByteArray jpeg;
    if (bytes != nullptr && fif == FIF_JPEG) {
        jpeg = QByteArray::fromRawData(reinterpret_cast<const char *>(bytes), qsizetype(size));
        if (DecoderReaders::DropDamagedExif(jpeg)) {
            SendRecord(kExifDropped, nullptr, 0);
            bytes = reinterpret_cast<BYTE *>(jpeg.data());
            size = std::size_t(jpeg.size());
        }
    }
    const bool headerOnly = (flags & FIF_LOAD_NOPIXELS) != 0;
    const bool noPicture = (request.extras & kExtraNoPicture) != 0;
    if (noPicture) {
        if (!DecodeWire::Write(kResultFd, nullptr))
            return kExitUsage;
        SendRecord(kDone, nullptr, 0);
        ReadExtras(request, bytes, size, path);
        _exit(0);
    }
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
    // The bytes of the pixels the stated header gives (0: not known).
    std::size_t statedBytes = 0;
    SStated stated;
    if (gate != 0) {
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
        if (!ReadAll(kControlFd, verdict, sizeof(verdict)) || verdict[0] != kGo)
            _exit(0);
        uint64_t limit = 0;
        std::memcpy(&limit, verdict + 1, 8);
        CapMemory(limit, true);
        // What the header read met under its own cap is not the decode's.
        g_bOutOfMemory = false;
        if (stated.header != 0 && stated.width > 0 && stated.height > 0 && stated.bpp > 0 && stated.bpp <= 128)
            statedBytes = std::size_t(((uint64_t(stated.width) * stated.bpp + 7) / 8 + 3) & ~uint64_t(3)) *
                          std::size_t(stated.height);
    }
    // A RAW file's embedded preview where it has one, else its development:
    // FreeImage's preview load would develop it in 8 bits instead.
    int readFlags = int(flags);
    if ((request.extras & kExtraRawPreviewElseDevelop) != 0 && fif == FIF_RAW && !headerOnly) {
        const int32_t preview = DecoderReaders::ProbeRawPreview(path);
        SendRecord(kRawPreview, &preview, 4);
        readFlags = preview == kPreviewAbsent ? readFlags & ~RAW_PREVIEW : readFlags | RAW_PREVIEW;
    }
    // A RAW file's embedded preview beside its development, in the one
    // request: read first, so that its memory is known before the
    // development's buffers are made.
    FIBITMAP *rawPreview = nullptr;
    if ((request.extras & kExtraRawPreviewAndDevelop) != 0 && fif == FIF_RAW && !headerOnly) {
        const int32_t preview = DecoderReaders::ProbeRawPreview(path);
        SendRecord(kRawPreview, &preview, 4);
        if (preview != kPreviewAbsent)
            rawPreview = LoadPicture(fif, bytes, size, path, (readFlags & ~RAW_PREVIEW) | RAW_PREVIEW);
        readFlags &= ~RAW_PREVIEW;
    }
    // A RAW development's many buffers in pages of the ordinary size: the
    // huge pages its allocations are otherwise advised into cost it more to
    // make (the kernel clears and gathers them) than they save in faults.
    if (fif == FIF_RAW && !headerOnly && (readFlags & RAW_PREVIEW) == 0)
        ::prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0);
    // A full-size development (not the half-size, 8-bit or unprocessed one):
    // its bitmap is placed in the answer as FreeImage's RAW reader allocates
    // it (FreeImage_AllocateT below), and the heap it needs besides, about 10
    // bytes a pixel (the sensor's 2 and LibRaw's four 16-bit channels; the
    // stated size counts the bitmap's 6), is made up front. That heap is
    // bounded by the file's size, as the answer's pages below, so that a
    // small file stating a huge picture makes little of it.
    bool rawCatch = false;
    constexpr int kRawKinds = RAW_PREVIEW | RAW_DISPLAY | RAW_HALFSIZE | RAW_UNPROCESSED;
    if (fif == FIF_RAW && !headerOnly && (readFlags & kRawKinds) == 0 && statedBytes > 0) {
        struct stat st;
        const uint64_t fileBytes = bytes != nullptr                                ? uint64_t(size)
                                   : ::stat(path, &st) == 0 && S_ISREG(st.st_mode) ? uint64_t(st.st_size)
                                                                                   : 0;
        constexpr uint64_t kMostPerFileByte = 32;
        WarmHeapForRaw(std::size_t(
            std::min<uint64_t>(uint64_t(statedBytes) / 6 * 10 + (uint64_t(16) << 20), kMostPerFileByte * fileBytes)));
        rawCatch = stated.width <= uint64_t(INT32_MAX) && stated.height <= uint64_t(INT32_MAX);
        g_RawCatch.width = int(stated.width);
        g_RawCatch.height = int(stated.height);
    }
    // The pages of the pixels FreeImage's readers give, made while they
    // decode (the JPEG bands make theirs once the size is read; a RAW
    // preview's size is not the one stated). A stated size that proves
    // wrong costs the pages made, nothing else: they are bounded by the
    // file's size, so that a small file stating a huge picture makes few.
    const bool banded = bytes != nullptr && fif == FIF_JPEG && bands >= 2;
    if (statedBytes > 0 && !headerOnly && !banded && !(fif == FIF_RAW && (readFlags & RAW_PREVIEW) != 0)) {
        struct stat st;
        const uint64_t fileBytes = bytes != nullptr                                ? uint64_t(size)
                                   : ::stat(path, &st) == 0 && S_ISREG(st.st_mode) ? uint64_t(st.st_size)
                                                                                   : 0;
        constexpr uint64_t kMostPerFileByte = 16;
        if (DecodeWire::PrepareAside(kResultFd,
                                     std::size_t(std::min<uint64_t>(statedBytes, kMostPerFileByte * fileBytes))))
            SendRecord(kSized, nullptr, 0);
    }
    // From here on the pixels are read, the probes first: a picture whose
    // data ends early is found before its full-size bitmap is allocated.
    g_bWatchCutOff = !headerOnly;
    if (g_bWatchCutOff && bytes != nullptr && fif == FIF_JPEG && DecodeTruncation::JpegWorthProbing(bytes, size) &&
        DecodeTruncation::JpegDataEndsEarly(bytes, size))
        CutOff();
    // (A TIFF whose rows libtiff cannot decode has no picture, though
    // FreeImage's reader would give one of zeros.)
    const bool decodes =
        !g_bWatchCutOff || bytes != nullptr || fif != FIF_TIFF || DecodeTruncation::TiffRowsDecode(path);
#ifdef MP_DECODER_TEST_READERS
    if (!headerOnly)
        TestReader(path);
#endif
    FIBITMAP *bitmap = nullptr;
    if (decodes && bytes != nullptr && fif == FIF_JPEG && bands >= 2) {
        const QByteArray file = QByteArray::fromRawData(reinterpret_cast<const char *>(bytes), qsizetype(size));
        // The bands write their rows straight into the answer, and each lets
        // go of its rows' pages once they are written.
        unsigned height = 0;
        std::size_t pitch = 0;
        bitmap = JpegBands::Decode(
            file, int(flags), int(bands),
            [&](unsigned w, unsigned h) {
                FIBITMAP *dib = DecodeWire::AllocateInAnswer(kResultFd, FIT_BITMAP, int(w), int(h), 24,
                                                             FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK);
                height = dib != nullptr ? h : 0;
                pitch = dib != nullptr ? FreeImage_GetPitch(dib) : 0;
                // The bands fault in their own rows; threads beside them
                // make the pages ahead, so that fewer of the rows wait.
                // The program maps the pages while they are written.
                if (dib != nullptr) {
                    DecodeWire::PrepareAside(kResultFd, std::size_t(pitch) * height);
                    SendRecord(kSized, nullptr, 0);
                }
                return dib;
            },
            [&](unsigned from, unsigned to) {
                // (The bitmap keeps its bottom row first.)
                if (to <= height)
                    DecodeWire::PixelsWritten(std::size_t(height - to) * pitch, std::size_t(height - from) * pitch);
            });
        if (bitmap != nullptr)
            SendRecord(kBanded, nullptr, 0);
    }
    if (decodes && bitmap == nullptr) {
        g_RawCatch.armed = rawCatch;
        bitmap = LoadPicture(fif, bytes, size, path, readFlags);
        g_RawCatch.armed = false;
    }
    if (rawPreview != nullptr) {
        // (The answer carries a thumbnail with its pixels.)
        if (bitmap != nullptr && FreeImage_HasPixels(rawPreview))
            FreeImage_SetThumbnail(bitmap, rawPreview);
        FreeImage_Unload(rawPreview);
        rawPreview = nullptr;
    }
    // FreeImage's own allocation of the bitmap failed: the memory cap, not
    // the file, stood in the way.
    if (bitmap == nullptr && g_bOutOfMemory)
        return kExitOutOfMemory;
    // The metadata of FreeImage's header read, asked for beside the pixels.
    FIBITMAP *companion = nullptr;
    if (bitmap != nullptr && (request.extras & kExtraMetadataBeside) != 0 && FreeImage_FIFSupportsNoPixels(fif))
        companion = LoadPicture(fif, bytes, size, path, FIF_LOAD_NOPIXELS);
    if (!DecodeWire::Write(kResultFd, bitmap, companion))
        return errno == EFBIG || errno == ENOSPC || errno == ENOMEM ? kExitOutOfMemory : kExitUsage;
    // The pixels are written: nothing maps the answer for writing any more.
    DecodeWire::ReleaseAnswer();
    SendRecord(kDone, nullptr, 0);
    g_bWatchCutOff = false;
    ReadExtras(request, bytes, size, path);
    // Nothing of FreeImage's or the libraries' clean-up is waited for.
    _exit(0);
}
