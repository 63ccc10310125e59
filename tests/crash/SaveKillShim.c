/* Preloaded into the game by the crash test: counts the program's file steps on its save
 * folder and kills the process with SIGKILL at a chosen one.
 *
 *   QB_KILL_DIR=DIR   only paths that start with DIR count (the data directory)
 *   QB_KILL_AT=N      SIGKILL at the Nth counted step (1 = the first); unset: never
 *   QB_KILL_LOG=FILE  one line per counted step ("fopen PATH", "fwrite", ...), appended
 *
 * Counted steps: open and fopen of a path in DIR, and fwrite, fsync and rename on such files. A kill
 * at an fwrite first writes and flushes half of its bytes, so the file is left torn as
 * after a power cut in mid-write; the other steps are killed before they happen. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

enum { kMostOpenFiles = 64 };

static pthread_mutex_t g_lock = PTHREAD_MUTEX_INITIALIZER;
static FILE* g_files[kMostOpenFiles]; /* open files of the save folder */
static long g_steps;

/* dlsym gives an object pointer; a copy of its bytes turns it into a function pointer
 * without the cast ISO C leaves undefined. */
static void* next_symbol(const char* name) { return dlsym(RTLD_NEXT, name); }
#define REAL(type, name)                        \
    static type real_##name;                    \
    if (!real_##name) {                         \
        void* sym = next_symbol(#name);         \
        memcpy(&real_##name, &sym, sizeof sym); \
    }

typedef int (*fd_open_fn)(const char*, int, ...);
typedef FILE* (*open_fn)(const char*, const char*);
typedef size_t (*write_fn)(const void*, size_t, size_t, FILE*);
typedef int (*fd_fn)(int);
typedef int (*close_fn)(FILE*);
typedef int (*rename_fn)(const char*, const char*);

static int in_save_dir(const char* path) {
    const char* dir = getenv("QB_KILL_DIR");
    return dir && *dir && path && strncmp(path, dir, strlen(dir)) == 0;
}

static int is_save_file(FILE* f) {
    int found = 0;
    pthread_mutex_lock(&g_lock);
    for (int i = 0; i < kMostOpenFiles && !found; ++i) found = g_files[i] == f;
    pthread_mutex_unlock(&g_lock);
    return f && found;
}

static void remember(FILE* f, int keep) {
    pthread_mutex_lock(&g_lock);
    for (int i = 0; i < kMostOpenFiles; ++i) {
        if (keep && !g_files[i]) {
            g_files[i] = f;
            break;
        }
        if (!keep && g_files[i] == f) g_files[i] = NULL;
    }
    pthread_mutex_unlock(&g_lock);
}

static void log_step(const char* step, const char* path) {
    const char* log = getenv("QB_KILL_LOG");
    if (!log || !*log) return;
    char line[4200];
    int n = snprintf(line, sizeof line, "%s %s\n", step, path ? path : "");
    if (n <= 0) return;
    if (n >= (int)sizeof line) n = (int)sizeof line - 1;
    /* The real open: the log may lie in the counted folder. */
    REAL(fd_open_fn, open);
    int fd = real_open(log, O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0) return;
    ssize_t ignored = write(fd, line, (size_t)n);
    (void)ignored;
    close(fd);
}

/* Counts one step; true when this is the step to die at. */
static int count_step(const char* step, const char* path) {
    long n = __atomic_add_fetch(&g_steps, 1, __ATOMIC_SEQ_CST);
    log_step(step, path);
    const char* at = getenv("QB_KILL_AT");
    return at && *at && atol(at) == n;
}

static void die(void) {
    kill(getpid(), SIGKILL);
    for (;;) pause();
}

static FILE* open_counted(open_fn real, const char* path, const char* mode) {
    if (in_save_dir(path) && count_step("fopen", path)) die();
    FILE* f = real(path, mode);
    if (f && in_save_dir(path)) remember(f, 1);
    return f;
}

static int open_fd_counted(fd_open_fn real, const char* path, int flags, va_list rest) {
    /* The mode is there only when a file may be made. */
    const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) ? (mode_t)va_arg(rest, int) : 0;
    if (in_save_dir(path) && count_step("open", path)) die();
    return real(path, flags, mode);
}

int open(const char* path, int flags, ...) {
    REAL(fd_open_fn, open);
    va_list rest;
    va_start(rest, flags);
    const int fd = open_fd_counted(real_open, path, flags, rest);
    va_end(rest);
    return fd;
}

int open64(const char* path, int flags, ...) {
    REAL(fd_open_fn, open64);
    va_list rest;
    va_start(rest, flags);
    const int fd = open_fd_counted(real_open64, path, flags, rest);
    va_end(rest);
    return fd;
}

FILE* fopen(const char* path, const char* mode) {
    REAL(open_fn, fopen);
    return open_counted(real_fopen, path, mode);
}

FILE* fopen64(const char* path, const char* mode) {
    REAL(open_fn, fopen64);
    return open_counted(real_fopen64, path, mode);
}

size_t fwrite(const void* data, size_t size, size_t count, FILE* f) {
    REAL(write_fn, fwrite);
    if (is_save_file(f) && count_step("fwrite", NULL)) {
        real_fwrite(data, 1, size * count / 2, f);
        fflush(f);
        die();
    }
    return real_fwrite(data, size, count, f);
}

int fsync(int fd) {
    REAL(fd_fn, fsync);
    char link[64], path[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    ssize_t n = readlink(link, path, sizeof path - 1);
    path[n > 0 ? n : 0] = '\0';
    if (in_save_dir(path) && count_step("fsync", path)) die();
    return real_fsync(fd);
}

int fclose(FILE* f) {
    REAL(close_fn, fclose);
    remember(f, 0);
    return real_fclose(f);
}

int rename(const char* from, const char* to) {
    REAL(rename_fn, rename);
    if ((in_save_dir(from) || in_save_dir(to)) && count_step("rename", to)) die();
    return real_rename(from, to);
}
