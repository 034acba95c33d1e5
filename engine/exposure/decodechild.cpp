#include "exposure/decodechild.h"
#include "exposure/apartworker.h"
#include "exposure/decodeprotocol.h"
#include "exposure/decodewire.h"
#include "exposure/sharedpixels.h"
#include "mp_log.h"

#include <FreeImage.h>

#include <QFile>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>
#include <string>

extern char **environ;

namespace DecodeChild {

namespace {

thread_local CStop *t_pStop = nullptr;

std::mutex g_Mutex;
std::set<int> g_Running;
std::atomic<int> g_iStarts{0};

using namespace DecodeProtocol;

// FreeImage messages passed on from one decode.
constexpr int kMostMessages = 200;
// The time by the clock the readers after a whole answer may take.
constexpr int kReadersWaitMs = 30000;

class CFd {
public:
    // `later`: a memory file whose pages are freed apart from the caller.
    explicit CFd(int fd = -1, bool later = false) : m_iFd(fd), m_bLater(later) {}
    ~CFd() { Close(); }
    CFd(const CFd &) = delete;
    CFd &operator=(const CFd &) = delete;
    int Get() const { return m_iFd; }
    void Release() { m_iFd = -1; }
    void Close()
    {
        if (m_iFd >= 0 && m_bLater)
            SharedPixels::CloseLater(m_iFd);
        else if (m_iFd >= 0)
            ::close(m_iFd);
        m_iFd = -1;
    }

private:
    int m_iFd;
    bool m_bLater;
};


QString ExecutableFolder()
{
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (n <= 0)
        return QString();
    buffer[n] = '\0';
    const QString exe = QFile::decodeName(buffer);
    return exe.left(exe.lastIndexOf(QLatin1Char('/')));
}

// The report pipe's records, read as they come: FreeImage's messages go on
// to this process's hook at once.
class CReport {
public:
    // False at the end of the pipe.
    bool ReadFrom(int fd)
    {
        char chunk[65536];
        ssize_t n;
        do {
            n = ::read(fd, chunk, sizeof(chunk));
        } while (n < 0 && errno == EINTR);
        if (n <= 0)
            return n < 0 && errno == EAGAIN;
        Feed(chunk, std::size_t(n));
        return true;
    }
    // The next bytes of the pipe, in whatever pieces they came.
    void Feed(const char *bytes, std::size_t size)
    {
        m_Buffer.append(bytes, size);
        Parse();
    }
    bool done = false, banded = false, garbage = false, taken = false, cutOff = false, exifDropped = false;
    bool sized = false; // the answer's file is sized for the pixels
    int content = -2;
    bool stated = false;
    SStated header;
    bool exif = false; // a kExif record came
    DecodeProtocol::SExif exifValues;
    int rawPreview = -1; // the kRawPreview record's value; -1 for none
    bool copied = false; // a kCopied record came
    DecodeProtocol::SCopied copy;

private:
    void Parse()
    {
        std::size_t at = 0;
        while (!garbage && m_Buffer.size() - at >= kRecordHead) {
            const char kind = m_Buffer[at];
            uint32_t length = 0;
            std::memcpy(&length, m_Buffer.data() + at + 1, 4);
            if (length > kLongestBody) {
                garbage = true;
                break;
            }
            if (m_Buffer.size() - at - kRecordHead < length)
                break;
            const char *body = m_Buffer.data() + at + kRecordHead;
            at += kRecordHead + length;
            if (!Take(kind, body, length))
                garbage = true;
        }
        m_Buffer.erase(0, at);
    }
    // False when the record is not one the decoder writes.
    bool Take(char kind, const char *body, uint32_t length)
    {
        switch (kind) {
        case kSized:
            // (It wakes the reader, which maps the answer's pixels ahead.)
            if (length != 0 || done)
                return false;
            sized = true;
            return true;
        case kDone:
        case kBanded:
        case kTaken:
        case kCutOff:
        case kExifDropped:
            if (length != 0)
                return false;
            (kind == kDone     ? done
             : kind == kBanded ? banded
             : kind == kTaken  ? taken
             : kind == kCutOff ? cutOff
                               : exifDropped) = true;
            return true;
        case kContent: {
            int32_t format = 0;
            if (length != 4)
                return false;
            std::memcpy(&format, body, 4);
            content = format < -1 ? -1 : int(format);
            return true;
        }
        case kStated: {
            DecodeProtocol::SStated s;
            if (length != sizeof(s) || stated)
                return false;
            std::memcpy(&s, body, sizeof(s));
            stated = true;
            header.header = s.header != 0;
            header.width = s.width;
            header.height = s.height;
            header.bpp = s.bpp;
            header.content = content;
            return true;
        }
        case kExif:
            if (length != sizeof(exifValues) || exif || !done)
                return false;
            std::memcpy(&exifValues, body, sizeof(exifValues));
            exif = true;
            return true;
        case kRawPreview: {
            int32_t value = 0;
            if (length != 4 || rawPreview >= 0)
                return false;
            std::memcpy(&value, body, 4);
            if (value < kPreviewPresent || value > kPreviewUnknown)
                return false;
            rawPreview = int(value);
            return true;
        }
        case kCopied:
            if (length != sizeof(copy) || copied || done)
                return false;
            std::memcpy(&copy, body, sizeof(copy));
            if (copy.file < -1 || copy.file > 1 || copy.photo < -1 || copy.photo > 1)
                return false;
            copied = true;
            return true;
        case kMessage: {
            if (length < 4)
                return false;
            int32_t format = 0;
            std::memcpy(&format, body, 4);
            if (m_iMessages++ < kMostMessages) {
                const std::string text(body + 4, length - 4);
                FreeImage_OutputMessageProc(int(format), "%s", text.c_str());
            }
            return true;
        }
        default: return false;
        }
    }
    std::string m_Buffer;
    int m_iMessages = 0;
};

// The values of a kExif record, their texts to their first zero.
void TakeExif(const DecodeProtocol::SExif &in, ExifReader::SValues *out)
{
    const auto text = [](const char(&t)[DecodeProtocol::kExifText]) {
        return QString::fromUtf8(t, int(qstrnlen(t, sizeof(t))));
    };
    out->orientation = in.orientation >= 1 && in.orientation <= 8 ? int(in.orientation) : 0;
    out->fNumber = std::isfinite(in.fNumber) && in.fNumber > 0.0 ? in.fNumber : -1.0;
    out->exposureNum = in.exposureDen > 0 ? in.exposureNum : 0;
    out->exposureDen = in.exposureNum > 0 ? in.exposureDen : 0;
    out->iso = in.iso > 0 ? int(in.iso) : -1;
    out->focalLength = std::isfinite(in.focalLength) && in.focalLength > 0.0 ? in.focalLength : -1.0;
    out->dateTimeOriginal = text(in.dateTimeOriginal);
    out->dateTime = text(in.dateTime);
}

class CRunning {
public:
    explicit CRunning(int pid) : m_iPid(pid)
    {
        std::lock_guard<std::mutex> lock(g_Mutex);
        g_Running.insert(pid);
    }
    ~CRunning()
    {
        std::lock_guard<std::mutex> lock(g_Mutex);
        g_Running.erase(m_iPid);
    }

private:
    int m_iPid;
};

// The decoders that gave their whole answer and were ended then are waited
// for apart, so that the caller takes the answer without waiting for the
// process to be torn down.
void WaitFor(pid_t pid)
{
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
}
using CReaper = CApartWorker<pid_t, WaitFor>;

} // namespace

SReport ReadReport(const char *bytes, std::size_t size, std::size_t piece)
{
    CReport report;
    piece = std::max<std::size_t>(1, piece);
    for (std::size_t at = 0; at < size; at += piece)
        report.Feed(bytes + at, std::min(piece, size - at));
    SReport r;
    r.done = report.done;
    r.banded = report.banded;
    r.garbage = report.garbage;
    r.taken = report.taken;
    r.cutOff = report.cutOff;
    r.content = report.content;
    r.stated = report.stated;
    r.header = report.header;
    return r;
}

CStopScope::CStopScope(CStop *stop) : m_pPrevious(t_pStop) { t_pStop = stop; }

CStopScope::~CStopScope() { t_pStop = m_pPrevious; }

QString DecoderPath()
{
    const QString folder = ExecutableFolder();
    if (folder.isEmpty())
        return QString();
    for (const QString &candidate :
         {folder + QStringLiteral("/quorvels-decode"),
          folder.left(folder.lastIndexOf(QLatin1Char('/'))) + QStringLiteral("/bin/quorvels-decode")}) {
        if (::access(QFile::encodeName(candidate).constData(), X_OK) == 0)
            return candidate;
    }
    return QString();
}

std::vector<int> RunningDecoders()
{
    std::lock_guard<std::mutex> lock(g_Mutex);
    return std::vector<int>(g_Running.begin(), g_Running.end());
}

int DecoderStarts() { return g_iStarts.load(); }

namespace {

// A decoder process waiting for its request: its id and this process's end
// of its control socket.
struct SSpare {
    pid_t pid = -1;
    int fd = -1;
    pid_t owner = -1; // the process that started it (a fork of this one has none)
};

// The decoder started with a control socket, waiting for its request; as a
// spare, it warms its decoders up first.
SSpare Spawn(const QByteArray &decoder, bool spare)
{
    SSpare started;
    int fds[2] = {-1, -1};
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) {
        qCWarning(lcEngine, "The decoder's socket could not be made: %s", std::strerror(errno));
        return started;
    }
    CFd mine(fds[0]), theirs(fds[1]);
    // A spare waits with no pages for a picture: they are made once the
    // request's picture states its size.
    const std::string parent = std::to_string(::getpid());
    const char *argv[] = {decoder.constData(), parent.c_str(), spare ? "1" : "0", nullptr};
    static_assert(sizeof(argv) / sizeof(argv[0]) == DecodeProtocol::kArguments + 1, "the decoder's arguments");

    // posix_spawn starts the decoder without running code of this (threaded)
    // process in between: its inherited file descriptors are only the ones
    // given below, its signals at their defaults.
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, theirs.Get(), kControlFd);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    sigdelset(&all, SIGKILL);
    sigdelset(&all, SIGSTOP);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    // The decoder's allocations (a photo's bitmap) in huge pages where the
    // system gives them on request: half the decode time of a photo goes to
    // page faults otherwise. An advice to glibc's allocator only. A spare
    // binds its libraries' symbols at its start, while it waits anyway.
    std::vector<std::string> environment;
    bool tunables = false;
    for (char **e = environ; e != nullptr && *e != nullptr; ++e) {
        if (std::strncmp(*e, "GLIBC_TUNABLES=", 15) == 0) {
            environment.emplace_back(std::string(*e) + ":glibc.malloc.hugetlb=1");
            tunables = true;
        } else if (std::strncmp(*e, "LD_BIND_NOW=", 12) != 0) {
            environment.emplace_back(*e);
        }
    }
    if (!tunables)
        environment.emplace_back("GLIBC_TUNABLES=glibc.malloc.hugetlb=1");
    if (spare)
        environment.emplace_back("LD_BIND_NOW=1");
    std::vector<char *> envp;
    for (std::string &e : environment)
        envp.push_back(&e[0]);
    envp.push_back(nullptr);
    pid_t pid = -1;
    const int spawned =
        ::posix_spawn(&pid, decoder.constData(), &actions, &attributes, const_cast<char **>(argv), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (spawned != 0) {
        qCWarning(lcEngine, "The decoder could not be started: %s", std::strerror(spawned));
        return started;
    }
    started.pid = pid;
    started.fd = fds[0];
    started.owner = ::getpid();
    mine.Release();
    return started;
}

void Reap(SSpare &s)
{
    if (s.pid > 0) {
        ::kill(s.pid, SIGKILL);
        while (::waitpid(s.pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    if (s.fd >= 0)
        ::close(s.fd);
    s = SSpare();
}

// Whether a spare still waits: it writes nothing before its request, so
// anything to read (its end closed) means it has gone.
bool Waiting(const SSpare &s)
{
    if (s.pid <= 0 || s.fd < 0 || s.owner != ::getpid())
        return false;
    pollfd p{s.fd, POLLIN, 0};
    if (::poll(&p, 1, 0) != 0)
        return false;
    int status = 0;
    return ::waitpid(s.pid, &status, WNOHANG) == 0;
}

// The spare decoder: one waits at all times after the first decode, started
// by a thread of its own that lives as long as this process (a decoder ends
// with the thread that started it).
class CSpares {
public:
    SSpare Take(const QByteArray &decoder)
    {
        SSpare taken;
        {
            std::unique_lock<std::mutex> lock(m_Mutex);
            if (m_Owner != ::getpid()) {
                // Not started yet, or this is a fork, which has no keeper
                // thread: a new one, and nothing of the parent's spare.
                m_Spare = SSpare();
                m_Owner = ::getpid();
                m_Decoder = decoder;
                try {
                    std::thread([this] { Keep(); }).detach();
                } catch (...) {
                    m_Owner = -1;
                }
            }
            // A spare being started is waited for (its start costs what a
            // start of another would), so that no spare is left stored
            // after the request that could have taken it.
            m_Changed.wait_for(lock, std::chrono::milliseconds(500), [this] { return !m_bSpawning; });
            taken = m_Spare;
            m_Spare = SSpare();
        }
        if (taken.pid > 0 && !Waiting(taken))
            Reap(taken);
        return taken;
    }
    // A spare is started to wait for the next request. Asked for once a
    // decode is over, not when it takes the spare: a decoder's start (its
    // exec, linking and warm-up) beside a decode slows that decode down.
    void Want()
    {
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            if (m_Owner != ::getpid())
                return;
            m_bWanted = true;
        }
        m_Changed.notify_all();
    }

private:
    void Keep()
    {
        const pid_t owner = ::getpid();
        std::unique_lock<std::mutex> lock(m_Mutex);
        for (;;) {
            m_Changed.wait(lock, [this] { return m_bWanted && m_Spare.pid < 0; });
            if (m_Owner != owner)
                return;
            m_bWanted = false;
            m_bSpawning = true;
            const QByteArray decoder = m_Decoder;
            lock.unlock();
            SSpare spare = Spawn(decoder, true);
            lock.lock();
            m_bSpawning = false;
            if (m_Spare.pid < 0)
                m_Spare = spare;
            else
                Reap(spare);
            m_Changed.notify_all();
        }
    }
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    SSpare m_Spare;
    pid_t m_Owner = -1;
    bool m_bWanted = false;
    bool m_bSpawning = false; // a spare is being started
    QByteArray m_Decoder;
};

CSpares *g_pSpares = nullptr;

CSpares &Spares()
{
    // Never destroyed: its thread may still wait when the program ends. A
    // fork of this process (which has none of its threads) starts with a
    // fresh one: the mutex may have been held by a thread that is not there.
    static CSpares *spares = [] {
        g_pSpares = new CSpares;
        ::pthread_atfork(nullptr, nullptr, [] {
            g_pSpares = new CSpares; // the old one is left as it is
        });
        return g_pSpares;
    }();
    (void)spares;
    return *g_pSpares;
}

// Sends the request with its memory files; false when the decoder did not
// take it.
bool SendRequest(int fd, const DecodeProtocol::SRequestHead &head, const QByteArray &path, int result, int input)
{
    iovec io[2] = {{const_cast<DecodeProtocol::SRequestHead *>(&head), sizeof(head)},
                   {const_cast<char *>(path.constData()), std::size_t(path.size())}};
    char control[CMSG_SPACE(2 * sizeof(int))];
    std::memset(control, 0, sizeof(control));
    const int count = input >= 0 ? 2 : 1;
    msghdr message{};
    message.msg_iov = io;
    message.msg_iovlen = path.isEmpty() ? 1 : 2;
    message.msg_control = control;
    message.msg_controllen = CMSG_SPACE(std::size_t(count) * sizeof(int));
    cmsghdr *c = CMSG_FIRSTHDR(&message);
    c->cmsg_level = SOL_SOCKET;
    c->cmsg_type = SCM_RIGHTS;
    c->cmsg_len = CMSG_LEN(std::size_t(count) * sizeof(int));
    const int fds[2] = {result, input};
    std::memcpy(CMSG_DATA(c), fds, std::size_t(count) * sizeof(int));
    const std::size_t total = sizeof(head) + std::size_t(path.size());
    ssize_t n;
    do {
        n = ::sendmsg(fd, &message, MSG_NOSIGNAL);
    } while (n < 0 && errno == EINTR);
    if (n < 0)
        return false;
    // The rest, where the socket took only a part (the fds went with it).
    std::string rest(reinterpret_cast<const char *>(&head), sizeof(head));
    rest.append(path.constData(), std::size_t(path.size()));
    for (std::size_t at = std::size_t(n); at < total;) {
        const ssize_t m = ::send(fd, rest.data() + at, total - at, MSG_NOSIGNAL);
        if (m < 0 && errno == EINTR)
            continue;
        if (m <= 0)
            return false;
        at += std::size_t(m);
    }
    return true;
}

// Seals the answer against every change; false when a writable mapping of
// it stayed for a tenth of a second.
bool SealAnswer(int fd)
{
    constexpr int kSeals = F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL;
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (::fcntl(fd, F_ADD_SEALS, kSeals) == 0)
            return true;
        if (errno != EBUSY)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

// The pages of the answer file mapped here while the decoder decodes into
// them: once the decoder has sized the file for the picture's pixels, its
// pages are mapped (privately) and their page-table entries filled on a
// thread of their own, so that the answer, once sealed, is read from a
// mapping that no longer faults page by page. The mapping is of the same
// pages the decoder writes; nothing reads it before the seal, and a page
// the decoder drops or adds is dropped from it or faulted in as in any
// mapping of the file.
class CAnswerAhead {
public:
    CAnswerAhead() = default;
    CAnswerAhead(const CAnswerAhead &) = delete;
    CAnswerAhead &operator=(const CAnswerAhead &) = delete;
    ~CAnswerAhead()
    {
        Join();
        if (m_pAddress != nullptr)
            ::munmap(m_pAddress, m_uLength);
    }
    // Maps the file `fd` as far as it reaches now (nothing where it is
    // empty) and fills the mapping's entries apart from the caller; false
    // while it is empty, true once it was mapped or cannot be.
    bool Start(int fd)
    {
        struct stat st;
        if (::fstat(fd, &st) != 0)
            return true;
        // (Below a page it holds no pixels yet: only the head of an answer.)
        if (st.st_size <= off_t(::sysconf(_SC_PAGESIZE)))
            return false;
        const std::size_t length = std::size_t(st.st_size);
        // Writable (privately) from the start, so that the answer needs no
        // change of its entries' protection; nothing writes to it before
        // the seal, and a write after it makes the page this process's own.
        void *mapped = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, 0);
        if (mapped == MAP_FAILED)
            return true;
        m_pAddress = mapped;
        m_uLength = length;
        try {
            // A page gone meanwhile (the file made shorter) ends the fill
            // with an error, never with a signal as a touch would.
            m_Fill = std::thread([mapped, length] { (void)::madvise(mapped, length, MADV_POPULATE_READ); });
        } catch (...) {
        }
        return true;
    }
    // The mapping of the file's first `size` bytes, readable and writable
    // (privately), made of the mapping ahead where there is one; null when
    // there is none or it cannot be made so. The caller owns it then.
    void *Take(std::size_t size)
    {
        Join();
        if (m_pAddress == nullptr)
            return nullptr;
        void *address = m_pAddress;
        const std::size_t length = m_uLength;
        m_pAddress = nullptr;
        const std::size_t page = std::size_t(::sysconf(_SC_PAGESIZE));
        const std::size_t have = (length + page - 1) / page * page, want = (size + page - 1) / page * page;
        if (have != want) {
            void *moved = ::mremap(address, have, want, MREMAP_MAYMOVE);
            if (moved == MAP_FAILED) {
                ::munmap(address, have);
                return nullptr;
            }
            address = moved;
        }
        return address;
    }

private:
    void Join()
    {
        if (m_Fill.joinable())
            m_Fill.join();
    }
    void *m_pAddress = nullptr;
    std::size_t m_uLength = 0;
    std::thread m_Fill;
};

// Whether `fd` is a memory file that holds `bytes` and that nobody can
// change any more: sealed against writes, growing and shrinking, of their
// size.
bool SealedAs(int fd, const QByteArray &bytes)
{
    if (fd < 0)
        return false;
    constexpr int kSeals = F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE;
    const int seals = ::fcntl(fd, F_GET_SEALS);
    struct stat st;
    return seals >= 0 && (seals & kSeals) == kSeals && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
           st.st_size == off_t(bytes.size());
}

} // namespace

void PrepareSpare()
{
    static const QByteArray decoder = QFile::encodeName(DecoderPath());
    if (decoder.isEmpty())
        return;
    SSpare s = Spares().Take(decoder);
    Reap(s);
    Spares().Want();
}

namespace {
// The CPU time (clock ticks, all threads) a process has used, from
// /proc/<pid>/stat; -1 where it cannot be read.
long long CpuTicks(pid_t pid)
{
    char name[64];
    std::snprintf(name, sizeof(name), "/proc/%d/stat", int(pid));
    const int fd = ::open(name, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    char buffer[1024];
    const ssize_t n = ::read(fd, buffer, sizeof(buffer) - 1);
    ::close(fd);
    if (n <= 0)
        return -1;
    buffer[n] = '\0';
    // The name in parentheses may hold blanks: fields count from its end.
    const char *p = std::strrchr(buffer, ')');
    if (p == nullptr)
        return -1;
    unsigned long long utime = 0, stime = 0;
    // Fields 3 (state) to 13 are skipped; 14 and 15 are utime and stime.
    if (std::sscanf(p + 1, " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu", &utime, &stime) != 2)
        return -1;
    return (long long)(utime + stime);
}
} // namespace

SOutcome Decode(const SRequest &request)
{
    SOutcome outcome;
    CStop *const stop = t_pStop;
    if (stop != nullptr && stop->Requested()) {
        outcome.status = EStatus::Stopped;
        return outcome;
    }
    static const QByteArray decoder = QFile::encodeName(DecoderPath());
    if (decoder.isEmpty()) {
        qCWarning(lcEngine, "The decoder quorvels-decode is not installed beside the program");
        return outcome;
    }
    // The next request's spare, started when this one is over.
    struct SWantSpare {
        ~SWantSpare() { Spares().Want(); }
    } const wantSpare;
    // The file's bytes (when they come from memory) and the answer live in
    // memory files that only this process and the decoder hold.
    const bool copy = (request.extras & kExtraCopyMetadata) != 0;
    const bool handed = !copy && request.memory != nullptr && SealedAs(request.memoryFile, *request.memory);
    CFd input(request.memory == nullptr ? -1
              : handed                  ? ::fcntl(request.memoryFile, F_DUPFD_CLOEXEC, 0)
                                        : int(::memfd_create("quorvels-decode-in", MFD_CLOEXEC)),
              true);
    const bool gate = bool(request.judge);
    if (request.memory != nullptr && input.Get() < 0) {
        qCWarning(lcEngine, "The decoder's shared memory could not be made: %s", std::strerror(errno));
        return outcome;
    }
    if (request.memory != nullptr && !handed &&
        !WriteAll(input.Get(), request.memory->constData(), std::size_t(request.memory->size()))) {
        qCWarning(lcEngine, "The picture could not be handed to the decoder: %s", std::strerror(errno));
        return outcome;
    }
    if (copy && (request.memory == nullptr ||
                 (request.tail != nullptr && request.tail->size() > 0 &&
                  !WriteAll(input.Get(), request.tail->constData(), std::size_t(request.tail->size()))))) {
        qCWarning(lcEngine, "The file could not be handed to the decoder: %s", std::strerror(errno));
        return outcome;
    }
    const QByteArray path = request.memory != nullptr && !copy ? QByteArray() : QFile::encodeName(request.path);
    if ((request.memory == nullptr || copy) &&
        ((path.isEmpty() && !copy) || path.size() > qsizetype(kLongestPath) || path.contains('\0'))) {
        qCWarning(lcEngine, "The picture's path cannot be handed to the decoder");
        return outcome;
    }
    DecodeProtocol::SRequestHead head;
    head.format = request.format;
    head.flags = request.flags;
    head.bands = request.bands;
    head.gate = gate ? 1 : 0;
    head.input = request.memory != nullptr ? 1 : 0;
    head.memoryLimit = request.memoryLimit;
    head.pathLength = uint32_t(path.size());
    head.cpuLimitMs = uint32_t(std::max(0, request.cpuLimitMs));
    head.extras = request.extras;
    head.tailLength = copy && request.tail != nullptr ? uint32_t(request.tail->size()) : 0;

    // The spare that waits, else one started now; each serves this one
    // request and ends. A spare that died while it waited (it took no
    // request) leaves the request to a new process.
    for (int attempt = 0;; ++attempt) {
        SSpare spare = attempt == 0 ? Spares().Take(decoder) : SSpare();
        if (spare.pid < 0)
            spare = Spawn(decoder, false);
        if (spare.pid < 0)
            return outcome;
        // The answer's file is sealed once the decoder has ended, before it
        // is read (see below).
        CFd result(int(::memfd_create("quorvels-decode-out", MFD_CLOEXEC | MFD_ALLOW_SEALING)));
        if (result.Get() < 0) {
            qCWarning(lcEngine, "The decoder's shared memory could not be made: %s", std::strerror(errno));
            Reap(spare);
            return outcome;
        }
        const pid_t pid = spare.pid;
        CFd control(spare.fd);
        const CRunning running(pid);
        SendRequest(control.Get(), head, path, result.Get(), input.Get());
        // A picture's pixels, mapped here while the decoder writes them,
        // once it has sized its answer for them.
        CAnswerAhead ahead;
        bool mapAhead = !copy && (request.flags & FIF_LOAD_NOPIXELS) == 0 && (request.extras & kExtraNoPicture) == 0;
        CFd &reportRead = control;
        ::fcntl(reportRead.Get(), F_SETFL, O_NONBLOCK);
        CReport report;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(1, request.timeLimitMs));
        bool ended = false, judged = false, shortened = false, whole = false;
        // Progress: CPU time used, or a report read.
        auto progressed = std::chrono::steady_clock::now();
        auto looked = progressed;
        long long ticks = CpuTicks(pid);
        for (;;) {
            // The stop is looked at every 20 ms while the decoder runs.
            const auto now = std::chrono::steady_clock::now();
            if (stop != nullptr && stop->Requested()) {
                outcome.status = EStatus::Stopped;
                break;
            }
            if (now >= deadline) {
                outcome.status = EStatus::OutOfTime;
                break;
            }
            if (request.stallLimitMs > 0 && now - looked >= std::chrono::milliseconds(100)) {
                looked = now;
                const long long used = CpuTicks(pid);
                if (used != ticks) {
                    ticks = used;
                    progressed = now;
                } else if (now - progressed >= std::chrono::milliseconds(request.stallLimitMs)) {
                    outcome.status = EStatus::Stalled;
                    break;
                }
            }
            // The readers after a whole answer get a time of their own.
            if (report.done && !shortened && (request.extras & kExtraExif) != 0) {
                shortened = true;
                deadline = std::min(deadline, now + std::chrono::milliseconds(kReadersWaitMs));
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
            pollfd p{reportRead.Get(), POLLIN, 0};
            const int ready = ::poll(&p, 1, int(std::min<long long>(20, std::max<long long>(1, left))));
            if (ready < 0 && errno != EINTR)
                break;
            if (ready > 0 && !report.ReadFrom(reportRead.Get())) {
                ended = true; // the decoder closed its end: it has ended
                break;
            }
            if (ready > 0)
                progressed = std::chrono::steady_clock::now();
            if (mapAhead && !report.done)
                mapAhead = !ahead.Start(result.Get());
            // The picture's answer is whole, with the values asked besides
            // it: nothing the decoder does after it (its end) is waited for.
            if (!copy && report.done && !report.garbage && !report.cutOff &&
                ((request.extras & kExtraExif) == 0 || report.exif)) {
                whole = true;
                break;
            }
            if (gate && report.stated && !judged) {
                judged = true;
                const SVerdict verdict = request.judge(report.header);
                if (!verdict.decode) {
                    outcome.status = EStatus::Refused;
                    break;
                }
                char answer[kVerdictSize] = {kGo};
                std::memcpy(answer + 1, &verdict.memoryLimit, 8);
                // A decoder that no longer reads is seen at the end of its report
                // (and raises no SIGPIPE here).
                ssize_t sent;
                do {
                    sent = ::send(control.Get(), answer, sizeof(answer), MSG_NOSIGNAL);
                } while (sent < 0 && errno == EINTR);
                // The decoder waited for the verdict, however long the judge
                // took: that was no stall of its own.
                progressed = std::chrono::steady_clock::now();
            }
        }
        if (!ended)
            ::kill(pid, SIGKILL);
        int status = 0;
        rusage usage{};
        pid_t waited = pid;
        if (whole) {
            // It said all it had to say and is ended (and waited for) apart
            // from the answer; its exit is taken as the clean one it was to be.
            ended = true;
            CReaper::Hand(pid);
        } else {
            do {
                waited = ::wait4(pid, &status, 0, &usage);
            } while (waited < 0 && errno == EINTR);
        }
        if (report.taken)
            ++g_iStarts;
        if (ended && !report.taken && !report.garbage && attempt == 0)
            continue;
        if (copy) {
            // A metadata copy's answer is the file's bytes, where it says so.
            if (!ended)
                return outcome; // stopped or out of time
            if (report.garbage) {
                outcome.status = EStatus::Garbage;
                return outcome;
            }
            if (waited == pid && WIFEXITED(status) && WEXITSTATUS(status) == kExitOutOfMemory) {
                outcome.status = EStatus::OutOfMemory;
                return outcome;
            }
            if (waited == pid && WIFSIGNALED(status) && WTERMSIG(status) == SIGXCPU) {
                outcome.status = EStatus::OutOfTime;
                return outcome;
            }
            if (!report.done || !report.copied || waited != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                outcome.status = EStatus::Crashed;
                outcome.signal = waited == pid && WIFSIGNALED(status) ? WTERMSIG(status) : 0;
                return outcome;
            }
            struct stat st;
            if (::fstat(result.Get(), &st) != 0 || st.st_size < 0 || (report.copy.file == 1) != (st.st_size > 0) ||
                (request.memoryLimit > 0 && uint64_t(st.st_size) > request.memoryLimit)) {
                outcome.status = EStatus::Garbage;
                return outcome;
            }
            try {
                outcome.file.resize(qsizetype(st.st_size));
            } catch (...) {
                outcome.status = EStatus::OutOfMemory;
                return outcome;
            }
            for (qsizetype at = 0; at < outcome.file.size();) {
                const ssize_t n =
                    ::pread(result.Get(), outcome.file.data() + at, std::size_t(outcome.file.size() - at), off_t(at));
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0) {
                    outcome.file.clear();
                    outcome.status = EStatus::Garbage;
                    return outcome;
                }
                at += n;
            }
            outcome.copied = true;
            outcome.copiedFile = report.copy.file;
            outcome.copiedPhoto = report.copy.photo;
            outcome.status = EStatus::Decoded;
            return outcome;
        }
        // Stopped or out of time: nothing of the answer is read, unless it was
        // whole and only the readers after it ran out of time.
        if (!ended && !(outcome.status == EStatus::OutOfTime && report.done && !report.garbage &&
                        (request.extras & kExtraExif) != 0))
            return outcome;

        outcome.banded = report.banded;
        outcome.content = report.content;
        outcome.exifDropped = report.exifDropped;
        outcome.rawPreview = report.rawPreview == kPreviewPresent  ? ERawPreview::Present
                             : report.rawPreview == kPreviewAbsent ? ERawPreview::Absent
                             : report.rawPreview >= 0              ? ERawPreview::Unknown
                                                                   : ERawPreview::NotAsked;
        if (report.exif && !report.garbage && report.exifValues.read != 0) {
            TakeExif(report.exifValues, &outcome.exif);
            outcome.exifRead = true;
        }
        // The answer was whole before the readers that follow it ran: their
        // end, whatever it was, is not the picture's.
        const bool answered = report.done && !report.garbage && (request.extras & kExtraExif) != 0;
        // The decoder said the picture's data ended before its last row and
        // stopped there: whatever its exit, the picture is not whole.
        if (report.cutOff && !report.garbage) {
            outcome.status = EStatus::CutOff;
            return outcome;
        }
        if (waited == pid && WIFSIGNALED(status) && !answered) {
            // Ended by its CPU cap: SIGXCPU at the cap, SIGKILL past it.
            const double cpu = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                               double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
            if (WTERMSIG(status) == SIGXCPU ||
                (WTERMSIG(status) == SIGKILL && request.cpuLimitMs > 0 && cpu * 1000.0 >= request.cpuLimitMs)) {
                outcome.status = EStatus::OutOfTime;
                return outcome;
            }
            outcome.status = EStatus::Crashed;
            outcome.signal = WTERMSIG(status);
            return outcome;
        }
        if (gate && !report.stated && !report.garbage && waited == pid && WIFEXITED(status) &&
            WEXITSTATUS(status) == 0) {
            outcome.status = EStatus::Crashed; // it ended before it stated the header
            return outcome;
        }
        if (waited == pid && WIFEXITED(status) && WEXITSTATUS(status) == kExitOutOfMemory && !answered) {
            outcome.status = EStatus::OutOfMemory;
            return outcome;
        }
        if (report.garbage) {
            outcome.status = EStatus::Garbage;
            return outcome;
        }
        if (!report.done || (waited == pid && !(WIFEXITED(status) && WEXITSTATUS(status) == 0) && !answered)) {
            outcome.status = EStatus::Crashed;
            return outcome;
        }
        // Nothing may change or shrink the answer under the mapping: the
        // decoder has ended, and a process it may have left behind with the
        // file can neither resize it nor write to it. The write seal waits
        // for the last writable mapping to go (the decoder unmaps its own
        // before it says it is done; an ended process's memory can take a
        // moment longer to be torn down); where one stays, the pixels are
        // copied out instead of used in place, and no new writer can come.
        const bool sealed = SealAnswer(result.Get());
        if (!sealed && ::fcntl(result.Get(), F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_FUTURE_WRITE) != 0) {
            outcome.status = EStatus::Garbage;
            return outcome;
        }
        struct stat st;
        if (::fstat(result.Get(), &st) != 0 || st.st_size <= 0) {
            outcome.status = EStatus::Garbage;
            return outcome;
        }
        // Private: the program may write to the pixels of its bitmap; the
        // pages it writes become its own.
        const std::size_t size = std::size_t(st.st_size);
        void *mapped = ahead.Take(size);
        if (mapped == nullptr)
            mapped = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE, result.Get(), 0);
        if (mapped == MAP_FAILED) {
            outcome.status = EStatus::OutOfMemory;
            return outcome;
        }
        bool valid = false;
        std::size_t pixelOffset = 0, pixelBytes = 0;
        outcome.bitmap = DecodeWire::ReadInPlace(static_cast<unsigned char *>(mapped), size, &valid, &pixelOffset,
                                                 &pixelBytes, &outcome.metadata);
        if (outcome.bitmap != nullptr && pixelBytes > 0) {
            // The bitmap keeps the pages of its pixels only: the head and
            // the rest (read into the bitmap's header) go back now.
            const std::size_t page = std::size_t(::sysconf(_SC_PAGESIZE));
            const std::size_t from = pixelOffset / page * page;
            const std::size_t to = std::min(size, (pixelOffset + pixelBytes + page - 1) / page * page);
            auto *base = static_cast<unsigned char *>(mapped);
            if (from > 0)
                ::munmap(base, from);
            if (to < size)
                ::munmap(base + to, size - to);
            // The memory file goes with the mapping: its pages are freed
            // when the bitmap is unloaded, apart from the thread that does.
            SharedPixels::Adopt(outcome.bitmap, base + from, to - from, result.Get());
            result.Release();
        } else {
            ::munmap(mapped, size);
        }
        outcome.status = valid ? EStatus::Decoded : EStatus::Garbage;
        return outcome;
    }
}

} // namespace DecodeChild
