#include "exposure/decodechild.h"
#include "exposure/decodeprotocol.h"
#include "exposure/decodewire.h"
#include "mp_log.h"

#include <FreeImage.h>

#include <QFile>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <mutex>
#include <set>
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

class CFd {
public:
    explicit CFd(int fd = -1) : m_iFd(fd) {}
    ~CFd() { Close(); }
    CFd(const CFd &) = delete;
    CFd &operator=(const CFd &) = delete;
    int Get() const { return m_iFd; }
    void Close()
    {
        if (m_iFd >= 0)
            ::close(m_iFd);
        m_iFd = -1;
    }

private:
    int m_iFd;
};

bool WriteAll(int fd, const char *data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= std::size_t(n);
    }
    return true;
}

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
        m_Buffer.append(chunk, std::size_t(n));
        Parse();
        return true;
    }
    bool done = false, banded = false, garbage = false;
    int content = -2;
    bool stated = false;
    SStated header;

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
        case kDone:
        case kBanded:
            if (length != 0)
                return false;
            (kind == kDone ? done : banded) = true;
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
            return true;
        }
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

} // namespace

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
    // The file's bytes (when they come from memory) and the answer live in
    // memory files that only this process and the decoder hold.
    CFd input(request.memory != nullptr ? int(::memfd_create("quorvels-decode-in", MFD_CLOEXEC)) : -1);
    CFd result(int(::memfd_create("quorvels-decode-out", MFD_CLOEXEC)));
    const bool gate = bool(request.judge);
    int pipeFds[2] = {-1, -1}, verdictFds[2] = {-1, -1};
    if (result.Get() < 0 || (request.memory != nullptr && input.Get() < 0) || ::pipe2(pipeFds, O_CLOEXEC) != 0 ||
        (gate && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, verdictFds) != 0)) {
        qCWarning(lcEngine, "The decoder's shared memory could not be made: %s", std::strerror(errno));
        for (int fd : {pipeFds[0], pipeFds[1], verdictFds[0], verdictFds[1]})
            if (fd >= 0)
                ::close(fd);
        return outcome;
    }
    CFd reportRead(pipeFds[0]), reportWrite(pipeFds[1]), verdictRead(verdictFds[0]), verdictWrite(verdictFds[1]);
    if (request.memory != nullptr &&
        !WriteAll(input.Get(), request.memory->constData(), std::size_t(request.memory->size()))) {
        qCWarning(lcEngine, "The picture could not be handed to the decoder: %s", std::strerror(errno));
        return outcome;
    }

    const std::string format = std::to_string(request.format), flags = std::to_string(request.flags),
                      bands = std::to_string(request.bands), limit = std::to_string(request.memoryLimit),
                      parent = std::to_string(::getpid()), gated = gate ? "1" : "0";
    const QByteArray path = request.memory != nullptr ? QByteArray("-") : QFile::encodeName(request.path);
    const char *argv[] = {decoder.constData(), format.c_str(), flags.c_str(),    bands.c_str(), limit.c_str(),
                          parent.c_str(),      gated.c_str(),  path.constData(), nullptr};
    static_assert(sizeof(argv) / sizeof(argv[0]) == DecodeProtocol::kArguments + 1, "the decoder's arguments");

    // posix_spawn starts the decoder without running code of this (threaded)
    // process in between: its inherited file descriptors are only the three
    // given below, its signals at their defaults.
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (input.Get() >= 0)
        posix_spawn_file_actions_adddup2(&actions, input.Get(), kInputFd);
    posix_spawn_file_actions_adddup2(&actions, result.Get(), kResultFd);
    posix_spawn_file_actions_adddup2(&actions, reportWrite.Get(), kReportFd);
    if (gate)
        posix_spawn_file_actions_adddup2(&actions, verdictRead.Get(), kVerdictFd);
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
    // page faults otherwise. An advice to glibc's allocator only.
    std::vector<std::string> environment;
    bool tunables = false;
    for (char **e = environ; e != nullptr && *e != nullptr; ++e) {
        if (std::strncmp(*e, "GLIBC_TUNABLES=", 15) == 0) {
            environment.emplace_back(std::string(*e) + ":glibc.malloc.hugetlb=1");
            tunables = true;
        } else {
            environment.emplace_back(*e);
        }
    }
    if (!tunables)
        environment.emplace_back("GLIBC_TUNABLES=glibc.malloc.hugetlb=1");
    std::vector<char *> envp;
    for (std::string &e : environment)
        envp.push_back(&e[0]);
    envp.push_back(nullptr);
    pid_t pid = -1;
    const int spawned =
        ::posix_spawn(&pid, decoder.constData(), &actions, &attributes, const_cast<char **>(argv), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    reportWrite.Close();
    verdictRead.Close();
    if (spawned == 0)
        ++g_iStarts;
    if (spawned != 0) {
        qCWarning(lcEngine, "The decoder could not be started: %s", std::strerror(spawned));
        return outcome;
    }
    const CRunning running(pid);

    ::fcntl(reportRead.Get(), F_SETFL, O_NONBLOCK);
    CReport report;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(1, request.timeLimitMs));
    bool ended = false;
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
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
        pollfd p{reportRead.Get(), POLLIN, 0};
        const int ready = ::poll(&p, 1, int(std::min<long long>(20, std::max<long long>(1, left))));
        if (ready < 0 && errno != EINTR)
            break;
        if (ready > 0 && !report.ReadFrom(reportRead.Get())) {
            ended = true; // the decoder closed its end: it has ended
            break;
        }
        if (gate && report.stated && verdictWrite.Get() >= 0) {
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
                sent = ::send(verdictWrite.Get(), answer, sizeof(answer), MSG_NOSIGNAL);
            } while (sent < 0 && errno == EINTR);
            verdictWrite.Close();
        }
    }
    if (!ended)
        ::kill(pid, SIGKILL);
    int status = 0;
    pid_t waited;
    do {
        waited = ::waitpid(pid, &status, 0);
    } while (waited < 0 && errno == EINTR);
    if (!ended)
        return outcome; // stopped or out of time: nothing of the answer is read

    outcome.banded = report.banded;
    outcome.content = report.content;
    if (waited == pid && WIFSIGNALED(status)) {
        outcome.status = EStatus::Crashed;
        outcome.signal = WTERMSIG(status);
        return outcome;
    }
    if (gate && !report.stated && !report.garbage && waited == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        outcome.status = EStatus::Crashed; // it ended before it stated the header
        return outcome;
    }
    if (waited == pid && WIFEXITED(status) && WEXITSTATUS(status) == kExitOutOfMemory) {
        outcome.status = EStatus::OutOfMemory;
        return outcome;
    }
    if (report.garbage) {
        outcome.status = EStatus::Garbage;
        return outcome;
    }
    if (!report.done || (waited == pid && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))) {
        outcome.status = EStatus::Crashed;
        return outcome;
    }
    struct stat st;
    if (::fstat(result.Get(), &st) != 0 || st.st_size <= 0) {
        outcome.status = EStatus::Garbage;
        return outcome;
    }
    void *mapped = ::mmap(nullptr, std::size_t(st.st_size), PROT_READ, MAP_PRIVATE | MAP_POPULATE, result.Get(), 0);
    if (mapped == MAP_FAILED) {
        outcome.status = EStatus::OutOfMemory;
        return outcome;
    }
    bool valid = false;
    outcome.bitmap = DecodeWire::Read(static_cast<const unsigned char *>(mapped), std::size_t(st.st_size), &valid);
    ::munmap(mapped, std::size_t(st.st_size));
    outcome.status = valid ? EStatus::Decoded : EStatus::Garbage;
    return outcome;
}

} // namespace DecodeChild
