/* Loaded with LD_PRELOAD into a child of the project failure test: counts
 * the file-system steps that can fail on a full or failing disk (creating or
 * opening a file for writing, writing to a file, renaming, making a folder,
 * linking, copying between files) below one folder while armed, and makes
 * the chosen step fail with the chosen error, as the disk would: only that
 * step, or (sticky) that one and every later one. The child arms it through
 * projectfail_arm, found with dlsym. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

static char g_root[4096];
static size_t g_rootLength = 0;
static volatile int g_armed = 0;
static long g_failAt = -1;
static int g_error = ENOSPC;
static int g_sticky = 0;
static long g_count = 0;
static long g_failed = 0;

void projectfail_arm(const char *root, long failAt, int error, int sticky)
{
    strncpy(g_root, root, sizeof(g_root) - 1);
    g_rootLength = strlen(g_root);
    g_failAt = failAt;
    g_error = error;
    g_sticky = sticky;
    __atomic_store_n(&g_count, 0, __ATOMIC_SEQ_CST);
    __atomic_store_n(&g_failed, 0, __ATOMIC_SEQ_CST);
    g_armed = 1;
}

/* The number of steps counted; *failed: how many were made to fail. */
long projectfail_disarm(long *failed)
{
    g_armed = 0;
    if (failed != NULL)
        *failed = __atomic_load_n(&g_failed, __ATOMIC_SEQ_CST);
    return __atomic_load_n(&g_count, __ATOMIC_SEQ_CST);
}

static int below(const char *path)
{
    return path != NULL && path[0] == '/' && strncmp(path, g_root, g_rootLength) == 0;
}

/* Whether the step fails; errno is set when it does. */
static int step(const char *call, const char *path)
{
    if (!g_armed || !below(path))
        return 0;
    const long n = __atomic_fetch_add(&g_count, 1, __ATOMIC_SEQ_CST);
    const int fail = g_failAt >= 0 && (n == g_failAt || (g_sticky && n > g_failAt));
    if (getenv("PROJECTFAIL_LOG") != NULL)
        fprintf(stderr, "step %ld %s %s%s\n", n, call, path + g_rootLength, fail ? " FAILS" : "");
    if (!fail)
        return 0;
    __atomic_fetch_add(&g_failed, 1, __ATOMIC_SEQ_CST);
    errno = g_error;
    return 1;
}

static int writes(int flags)
{
    return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
}

/* Descriptors opened for writing below the folder while armed: their writes
 * and copies into them are steps too. */
static unsigned char g_watched[65536];

static void watch(int fd, const char *path)
{
    if (fd >= 0 && fd < (int)sizeof(g_watched))
        g_watched[fd] = g_armed && below(path);
}

static int fdStep(const char *call, int fd)
{
    if (!g_armed || fd < 0 || fd >= (int)sizeof(g_watched) || !g_watched[fd])
        return 0;
    return step(call, g_root);
}

/* The failing syncs so far (see below), and for each descriptor how many
 * there had been when it was opened: a file system keeps a write-back error
 * for every descriptor opened before it, and syncfs reports it (once per
 * descriptor), as Linux does. */
static long g_syncFailures = 0;
static long g_syncSample[65536];

static void sample(int fd)
{
    if (fd >= 0 && fd < (int)(sizeof(g_syncSample) / sizeof(g_syncSample[0])))
        g_syncSample[fd] = __atomic_load_n(&g_syncFailures, __ATOMIC_SEQ_CST);
}

#define REAL(name)                                                                                                     \
    static __typeof__(&name) real_##name;                                                                              \
    if (!real_##name)                                                                                                  \
    real_##name = (__typeof__(&name))dlsym(RTLD_NEXT, #name)

/* An absolute form of a path given relative to a folder descriptor, for the
 * check whether it lies below the folder. */
static const char *absolute(int dir, const char *path, char *buffer, size_t size)
{
    if (path == NULL || path[0] == '/' || dir == AT_FDCWD) {
        if (path != NULL && path[0] != '/' && getcwd(buffer, size) != NULL) {
            strncat(buffer, "/", size - strlen(buffer) - 1);
            strncat(buffer, path, size - strlen(buffer) - 1);
            return buffer;
        }
        return path;
    }
    char link[64];
    snprintf(link, sizeof(link), "/proc/self/fd/%d", dir);
    const ssize_t n = readlink(link, buffer, size - 1);
    if (n <= 0)
        return path;
    buffer[n] = '\0';
    strncat(buffer, "/", size - strlen(buffer) - 1);
    strncat(buffer, path, size - strlen(buffer) - 1);
    return buffer;
}

#define OPEN_BODY(name, where)                                                                                         \
    mode_t mode = 0;                                                                                                   \
    if ((flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE) {                                                       \
        va_list ap;                                                                                                    \
        va_start(ap, flags);                                                                                           \
        mode = va_arg(ap, mode_t);                                                                                     \
        va_end(ap);                                                                                                    \
    }                                                                                                                  \
    if (writes(flags) && step(#name, where))                                                                           \
        return -1;

int open(const char *path, int flags, ...)
{
    REAL(open);
    char buffer[4096];
    const char *where = absolute(AT_FDCWD, path, buffer, sizeof(buffer));
    OPEN_BODY(open, where)
    const int fd = real_open(path, flags, mode);
    sample(fd);
    watch(fd, writes(flags) ? where : NULL);
    return fd;
}

int open64(const char *path, int flags, ...)
{
    REAL(open64);
    char buffer[4096];
    const char *where = absolute(AT_FDCWD, path, buffer, sizeof(buffer));
    OPEN_BODY(open64, where)
    const int fd = real_open64(path, flags, mode);
    sample(fd);
    watch(fd, writes(flags) ? where : NULL);
    return fd;
}

int openat(int dir, const char *path, int flags, ...)
{
    REAL(openat);
    char buffer[4096];
    const char *where = absolute(dir, path, buffer, sizeof(buffer));
    OPEN_BODY(openat, where)
    const int fd = real_openat(dir, path, flags, mode);
    sample(fd);
    watch(fd, writes(flags) ? where : NULL);
    return fd;
}

int openat64(int dir, const char *path, int flags, ...)
{
    REAL(openat64);
    char buffer[4096];
    const char *where = absolute(dir, path, buffer, sizeof(buffer));
    OPEN_BODY(openat64, where)
    const int fd = real_openat64(dir, path, flags, mode);
    sample(fd);
    watch(fd, writes(flags) ? where : NULL);
    return fd;
}

int creat(const char *path, mode_t mode)
{
    REAL(creat);
    if (step("creat", path))
        return -1;
    const int fd = real_creat(path, mode);
    sample(fd);
    watch(fd, path);
    return fd;
}

int creat64(const char *path, mode_t mode)
{
    REAL(creat64);
    if (step("creat64", path))
        return -1;
    const int fd = real_creat64(path, mode);
    sample(fd);
    watch(fd, path);
    return fd;
}

FILE *fopen(const char *path, const char *mode)
{
    REAL(fopen);
    const int w = mode && (mode[0] != 'r' || strchr(mode, '+'));
    if (w && step("fopen", path))
        return NULL;
    FILE *f = real_fopen(path, mode);
    if (f != NULL) {
        watch(fileno(f), w ? path : NULL);
        sample(fileno(f));
    }
    return f;
}

FILE *fopen64(const char *path, const char *mode)
{
    REAL(fopen64);
    const int w = mode && (mode[0] != 'r' || strchr(mode, '+'));
    if (w && step("fopen64", path))
        return NULL;
    FILE *f = real_fopen64(path, mode);
    if (f != NULL) {
        watch(fileno(f), w ? path : NULL);
        sample(fileno(f));
    }
    return f;
}

int close(int fd)
{
    REAL(close);
    if (fd >= 0 && fd < (int)sizeof(g_watched))
        g_watched[fd] = 0;
    return real_close(fd);
}

int rename(const char *from, const char *to)
{
    REAL(rename);
    if (step("rename", to))
        return -1;
    return real_rename(from, to);
}

int renameat(int fromDir, const char *from, int toDir, const char *to)
{
    REAL(renameat);
    char buffer[4096];
    if (step("renameat", absolute(toDir, to, buffer, sizeof(buffer))))
        return -1;
    return real_renameat(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char *from, int toDir, const char *to, unsigned int flags)
{
    REAL(renameat2);
    char buffer[4096];
    if (step("renameat2", absolute(toDir, to, buffer, sizeof(buffer))))
        return -1;
    return real_renameat2(fromDir, from, toDir, to, flags);
}

int link(const char *from, const char *to)
{
    REAL(link);
    if (step("link", to))
        return -1;
    return real_link(from, to);
}

int linkat(int fromDir, const char *from, int toDir, const char *to, int flags)
{
    REAL(linkat);
    char buffer[4096];
    if (step("linkat", absolute(toDir, to, buffer, sizeof(buffer))))
        return -1;
    return real_linkat(fromDir, from, toDir, to, flags);
}

int mkdir(const char *path, mode_t mode)
{
    REAL(mkdir);
    char buffer[4096];
    if (step("mkdir", absolute(AT_FDCWD, path, buffer, sizeof(buffer))))
        return -1;
    return real_mkdir(path, mode);
}

int mkdirat(int dir, const char *path, mode_t mode)
{
    REAL(mkdirat);
    char buffer[4096];
    if (step("mkdirat", absolute(dir, path, buffer, sizeof(buffer))))
        return -1;
    return real_mkdirat(dir, path, mode);
}

ssize_t write(int fd, const void *data, size_t size)
{
    REAL(write);
    if (fdStep("write", fd))
        return -1;
    return real_write(fd, data, size);
}

ssize_t pwrite64(int fd, const void *data, size_t size, off_t offset)
{
    REAL(pwrite64);
    if (fdStep("pwrite", fd))
        return -1;
    return real_pwrite64(fd, data, size, offset);
}

ssize_t writev(int fd, const struct iovec *iov, int count)
{
    REAL(writev);
    if (fdStep("writev", fd))
        return -1;
    return real_writev(fd, iov, count);
}

ssize_t copy_file_range(int in, loff_t *inOffset, int out, loff_t *outOffset, size_t size, unsigned int flags)
{
    REAL(copy_file_range);
    if (fdStep("copy_file_range", out))
        return -1;
    return real_copy_file_range(in, inOffset, out, outOffset, size, flags);
}

ssize_t sendfile(int out, int in, off_t *offset, size_t size)
{
    REAL(sendfile);
    if (fdStep("sendfile", out))
        return -1;
    return real_sendfile(out, in, offset, size);
}

ssize_t sendfile64(int out, int in, off64_t *offset, size_t size)
{
    REAL(sendfile64);
    if (fdStep("sendfile64", out))
        return -1;
    return real_sendfile64(out, in, offset, size);
}

/* A failing disk's fsync: while armed, fsync and fdatasync of a file or
 * folder below the folder are counted, and the chosen one fails with the
 * chosen error: only that one (a transient fault, after which the pages it
 * should have written may be lost while later syncs succeed), or (sticky)
 * that one and every later one. Only the failures of files other than a
 * project's lock ("project.lock", which holds no data) are counted as
 * failed data. */
static char g_syncRoot[4096];
static size_t g_syncRootLength = 0;
static volatile int g_syncArmed = 0;
static long g_syncFailAt = -1;
static int g_syncSticky = 0;
static int g_syncError = EIO;
static long g_syncCount = 0;
static long g_syncFailedData = 0;

void projectfail_arm_sync(const char *root, long failAt, int error, int sticky)
{
    strncpy(g_syncRoot, root, sizeof(g_syncRoot) - 1);
    g_syncRootLength = strlen(g_syncRoot);
    g_syncFailAt = failAt;
    g_syncSticky = sticky;
    g_syncError = error;
    __atomic_store_n(&g_syncCount, 0, __ATOMIC_SEQ_CST);
    __atomic_store_n(&g_syncFailedData, 0, __ATOMIC_SEQ_CST);
    g_syncArmed = 1;
}

/* The number of syncs counted; *failedData: how many of a data file failed. */
long projectfail_disarm_sync(long *failedData)
{
    g_syncArmed = 0;
    if (failedData != NULL)
        *failedData = __atomic_load_n(&g_syncFailedData, __ATOMIC_SEQ_CST);
    return __atomic_load_n(&g_syncCount, __ATOMIC_SEQ_CST);
}

static int syncFails(const char *call, int fd)
{
    if (!g_syncArmed)
        return 0;
    char link[64], path[4096];
    snprintf(link, sizeof(link), "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, path, sizeof(path) - 1);
    if (n <= 0)
        return 0;
    path[n] = '\0';
    if (strncmp(path, g_syncRoot, g_syncRootLength) != 0)
        return 0;
    const long k = __atomic_fetch_add(&g_syncCount, 1, __ATOMIC_SEQ_CST);
    const int fail = g_syncFailAt >= 0 && (k == g_syncFailAt || (g_syncSticky && k > g_syncFailAt));
    if (getenv("PROJECTFAIL_LOG") != NULL)
        fprintf(stderr, "sync %ld %s %s%s\n", k, call, path + g_syncRootLength, fail ? " FAILS" : "");
    if (!fail)
        return 0;
    __atomic_fetch_add(&g_syncFailures, 1, __ATOMIC_SEQ_CST);
    const size_t length = strlen(path);
    const char lock[] = "/project.lock";
    if (length < sizeof(lock) - 1 || strcmp(path + length - (sizeof(lock) - 1), lock) != 0)
        __atomic_fetch_add(&g_syncFailedData, 1, __ATOMIC_SEQ_CST);
    errno = g_syncError;
    return 1;
}

int fsync(int fd)
{
    REAL(fsync);
    if (syncFails("fsync", fd))
        return -1;
    return real_fsync(fd);
}

int fdatasync(int fd)
{
    REAL(fdatasync);
    if (syncFails("fdatasync", fd))
        return -1;
    return real_fdatasync(fd);
}

/* A sync of the file system below the folder: counted and made to fail like
 * the others, and failing as well when a sync below the folder failed since
 * the descriptor was opened (then once). */
int syncfs(int fd)
{
    REAL(syncfs);
    if (syncFails("syncfs", fd))
        return -1;
    if (g_syncArmed && fd >= 0 && fd < (int)(sizeof(g_syncSample) / sizeof(g_syncSample[0]))) {
        char link[64], path[4096];
        snprintf(link, sizeof(link), "/proc/self/fd/%d", fd);
        const ssize_t n = readlink(link, path, sizeof(path) - 1);
        const long now = __atomic_load_n(&g_syncFailures, __ATOMIC_SEQ_CST);
        if (n > 0) {
            path[n] = '\0';
            if (strncmp(path, g_syncRoot, g_syncRootLength) == 0 && g_syncSample[fd] != now) {
                g_syncSample[fd] = now;
                errno = g_syncError;
                return -1;
            }
        }
    }
    return real_syncfs(fd);
}
