/* Loaded with LD_PRELOAD into a child of the project kill test: counts the
 * file-system steps (creating, opening for writing, renaming, linking and
 * removing) below one folder while armed, and ends the process at once,
 * before the step is done, when the count reaches the chosen step. The
 * child arms it through projectkill_arm, found with dlsym. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

/* Holds the prefix that counted paths must start with. Static storage starts zeroed and at most
   4095 bytes are copied in, so the text stays terminated. */
static char g_root[4096];
static size_t g_rootLength = 0;
/* While 0, calls pass through uncounted, so set-up before arming takes no step numbers. */
static volatile int g_armed = 0;
/* Compared with step numbers that start at 0, so -1 matches none and the run is only counted. */
static long g_stopAt = -1;
static long g_count = 0;

void projectkill_arm(const char *root, long stopAt)
{
    strncpy(g_root, root, sizeof(g_root) - 1);
    g_rootLength = strlen(g_root);
    g_stopAt = stopAt;
    __atomic_store_n(&g_count, 0, __ATOMIC_SEQ_CST);
    /* Set last, so that prefix, stop number and zeroed count are in place before a call is
       counted. */
    g_armed = 1;
}

long projectkill_disarm(void)
{
    g_armed = 0;
    /* Steps are numbered from 0, so a result of 12 means steps 0 to 11 were counted. */
    return __atomic_load_n(&g_count, __ATOMIC_SEQ_CST);
}

static void step(const char *call, const char *path)
{
    /* A plain prefix test: the root needs its trailing slash, or "/a/p" would also match
       "/a/p2/x". Relative paths are not counted. */
    if (!g_armed || path == NULL || path[0] != '/' || strncmp(path, g_root, g_rootLength) != 0)
        return;
    /* The fetch returns the value before the addition, so threads get distinct numbers. With
       g_stopAt 2, steps 0 and 1 go through and the third call ends the process. */
    const long n = __atomic_fetch_add(&g_count, 1, __ATOMIC_SEQ_CST);
    if (n == g_stopAt)
        _exit(77);
    /* The list of steps, for a look at what a save does. */
    if (getenv("PROJECTKILL_LOG") != NULL)
        fprintf(stderr, "step %ld %s %s\n", n, call, path + g_rootLength);
}

static int writes(int flags)
{
    /* O_TMPFILE shares a bit with O_DIRECTORY, so the whole mask is compared; a read-only open of
       a directory is thus no step. */
    return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
}

/* Descriptors opened for writing below the folder; with PROJECTKILL_WRITES
 * set each write to one of them is a step too. */
static unsigned char g_watched[65536];

static void watch(int fd, const char *path)
{
    /* Assigned either way, so a descriptor number reused for a writing open outside the folder
       loses its old mark. A failed open (-1) is skipped. */
    if (fd >= 0 && fd < (int)sizeof(g_watched))
        g_watched[fd] = g_armed && path != NULL && path[0] == '/' && strncmp(path, g_root, g_rootLength) == 0;
}

static void writeStep(const char *call, int fd)
{
    /* A write has no path, so the root itself is passed: it passes the prefix test and logs an
       empty name. */
    if (g_armed && fd >= 0 && fd < (int)sizeof(g_watched) && g_watched[fd] && getenv("PROJECTKILL_WRITES") != NULL)
        step(call, g_root);
}

/* Looks the function up once per wrapper. RTLD_NEXT searches the libraries after this one, so the
   wrapper does not find itself and recurse. It expands to several statements and belongs at the
   top of a body. */
#define REAL(name)                                                                                                     \
    static __typeof__(&name) real_##name;                                                                              \
    if (!real_##name)                                                                                                  \
    real_##name = (__typeof__(&name))dlsym(RTLD_NEXT, #name)


/* Relies on parameters called flags and path. The mode is read only when the flags promise one,
   since fetching a missing variadic argument is undefined. The step comes before the real open, so
   a stop leaves the file neither created nor emptied. */
#define OPEN_BODY(name)                                                                                                \
    mode_t mode = 0;                                                                                                   \
    if ((flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE) {                                                       \
        va_list ap;                                                                                                    \
        va_start(ap, flags);                                                                                           \
        mode = va_arg(ap, mode_t);                                                                                     \
        va_end(ap);                                                                                                    \
    }                                                                                                                  \
    if (writes(flags))                                                                                                 \
        step(#name, path);

int open(const char *path, int flags, ...)
{
    REAL(open);
    OPEN_BODY(open)
    const int fd = real_open(path, flags, mode);
    /* The mark can be set only now, when the descriptor is known. */
    if (writes(flags))
        watch(fd, path);
    return fd;
}

/* A symbol of its own, which callers built for large files use, so it needs its own wrapper. */
int open64(const char *path, int flags, ...)
{
    REAL(open64);
    OPEN_BODY(open64)
    const int fd = real_open64(path, flags, mode);
    if (writes(flags))
        watch(fd, path);
    return fd;
}

int openat(int dir, const char *path, int flags, ...)
{
    REAL(openat);
    OPEN_BODY(openat)
    const int fd = real_openat(dir, path, flags, mode);
    if (writes(flags))
        watch(fd, path);
    return fd;
}

int openat64(int dir, const char *path, int flags, ...)
{
    REAL(openat64);
    OPEN_BODY(openat64)
    const int fd = real_openat64(dir, path, flags, mode);
    if (writes(flags))
        watch(fd, path);
    return fd;
}

int creat(const char *path, mode_t mode)
{
    REAL(creat);
    step("creat", path);
    return real_creat(path, mode);
}

int creat64(const char *path, mode_t mode)
{
    REAL(creat64);
    step("creat64", path);
    return real_creat64(path, mode);
}

FILE *fopen(const char *path, const char *mode)
{
    REAL(fopen);
    /* "r" and "rb" only read and are not counted; "r+", "w" and "a" are. */
    if (mode && (mode[0] != 'r' || strchr(mode, '+')))
        step("fopen", path);
    return real_fopen(path, mode);
}

FILE *fopen64(const char *path, const char *mode)
{
    REAL(fopen64);
    if (mode && (mode[0] != 'r' || strchr(mode, '+')))
        step("fopen64", path);
    return real_fopen64(path, mode);
}

int rename(const char *from, const char *to)
{
    REAL(rename);
    /* The destination decides, as that is the name being replaced. Counting comes before the call,
       so a rename that then fails still takes a number. */
    step("rename", to);
    return real_rename(from, to);
}

int renameat(int fromDir, const char *from, int toDir, const char *to)
{
    REAL(renameat);
    step("renameat", to);
    return real_renameat(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char *from, int toDir, const char *to, unsigned int flags)
{
    REAL(renameat2);
    step("renameat2", to);
    return real_renameat2(fromDir, from, toDir, to, flags);
}

int link(const char *from, const char *to)
{
    REAL(link);
    step("link", to);
    return real_link(from, to);
}

int linkat(int fromDir, const char *from, int toDir, const char *to, int flags)
{
    REAL(linkat);
    step("linkat", to);
    return real_linkat(fromDir, from, toDir, to, flags);
}

int symlink(const char *target, const char *path)
{
    REAL(symlink);
    /* The target is only text stored in the link; the new name is what appears on disk. */
    step("symlink", path);
    return real_symlink(target, path);
}

int unlink(const char *path)
{
    REAL(unlink);
    step("unlink", path);
    return real_unlink(path);
}

int unlinkat(int dir, const char *path, int flags)
{
    REAL(unlinkat);
    step("unlinkat", path);
    return real_unlinkat(dir, path, flags);
}

int mkdir(const char *path, mode_t mode)
{
    REAL(mkdir);
    step("mkdir", path);
    return real_mkdir(path, mode);
}

int mkdirat(int dir, const char *path, mode_t mode)
{
    REAL(mkdirat);
    step("mkdirat", path);
    return real_mkdirat(dir, path, mode);
}

int rmdir(const char *path)
{
    REAL(rmdir);
    step("rmdir", path);
    return real_rmdir(path);
}

int truncate(const char *path, off_t length)
{
    REAL(truncate);
    step("truncate", path);
    return real_truncate(path, length);
}

ssize_t write(int fd, const void *data, size_t size)
{
    REAL(write);
    /* A stop here leaves the file as the opening and earlier writes left it, possibly empty or cut
       short. */
    writeStep("write", fd);
    return real_write(fd, data, size);
}

ssize_t pwrite64(int fd, const void *data, size_t size, off_t offset)
{
    REAL(pwrite64);
    writeStep("pwrite", fd);
    return real_pwrite64(fd, data, size, offset);
}
