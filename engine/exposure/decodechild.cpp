#include "exposure/decodechild.h"
#include "exposure/decodewire.h"
#include "mp_log.h"

#include <FreeImage.h>

#include <QFile>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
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

// The decoder's exit code when it ran out of memory (its own new handler).
constexpr int kExitOutOfMemory = 3;
// The records of the decoder's report pipe (see the decoder's main).
constexpr char kMessage = 'M', kBanded = 'B', kDone = 'D', kCutOff = 'T';
// FreeImage messages passed on from one decode, and the length of each.
constexpr int kMostMessages = 200;
constexpr std::size_t kLongestMessage = 4096;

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
    bool done = false, banded = false, garbage = false, cutOff = false;

private:
    void Parse()
    {
        std::size_t at = 0;
        while (!garbage && at < m_Buffer.size()) {
            const char kind = m_Buffer[at];
            if (kind == kDone || kind == kBanded || kind == kCutOff) {
                (kind == kDone ? done : kind == kBanded ? banded : cutOff) = true;
                ++at;
                continue;
            }
            if (kind != kMessage) {
                garbage = true;
                break;
            }
            if (m_Buffer.size() - at < 9)
                break;
            uint32_t format = 0, length = 0;
            std::memcpy(&format, m_Buffer.data() + at + 1, 4);
            std::memcpy(&length, m_Buffer.data() + at + 5, 4);
            if (length > kLongestMessage) {
                garbage = true;
                break;
            }
            if (m_Buffer.size() - at - 9 < length)
                break;
            if (m_iMessages++ < kMostMessages) {
                const std::string text(m_Buffer.data() + at + 9, length);
                FreeImage_OutputMessageProc(int(int32_t(format)), "%s", text.c_str());
            }
            at += 9 + length;
        }
        m_Buffer.erase(0, at);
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
    int pipeFds[2] = {-1, -1};
    if (result.Get() < 0 || (request.memory != nullptr && input.Get() < 0) || ::pipe2(pipeFds, O_CLOEXEC) != 0) {
        qCWarning(lcEngine, "The decoder's shared memory could not be made: %s", std::strerror(errno));
        return outcome;
    }
    CFd reportRead(pipeFds[0]), reportWrite(pipeFds[1]);
    if (request.memory != nullptr &&
        !WriteAll(input.Get(), request.memory->constData(), std::size_t(request.memory->size()))) {
        qCWarning(lcEngine, "The picture could not be handed to the decoder: %s", std::strerror(errno));
        return outcome;
    }

    const std::string format = std::to_string(request.format), flags = std::to_string(request.flags),
                      bands = std::to_string(request.bands), limit = std::to_string(request.memoryLimit),
                      parent = std::to_string(::getpid());
    const QByteArray path = request.memory != nullptr ? QByteArray("-") : QFile::encodeName(request.path);
    const char *argv[] = {decoder.constData(), format.c_str(), flags.c_str(),    bands.c_str(),
                          limit.c_str(),       parent.c_str(), path.constData(), nullptr};

    // posix_spawn starts the decoder without running code of this (threaded)
    // process in between: its inherited file descriptors are only the three
    // given below, its signals at their defaults.
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (input.Get() >= 0)
        posix_spawn_file_actions_adddup2(&actions, input.Get(), 3);
    posix_spawn_file_actions_adddup2(&actions, result.Get(), 4);
    posix_spawn_file_actions_adddup2(&actions, reportWrite.Get(), 5);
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
    if (report.cutOff && !report.garbage) {
        outcome.status = EStatus::CutOff;
        return outcome;
    }
    if (waited == pid && WIFSIGNALED(status)) {
        outcome.status = EStatus::Crashed;
        outcome.signal = WTERMSIG(status);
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
