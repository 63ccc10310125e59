// SPDX-License-Identifier: MIT
/* Preloaded into the game by the crash test: counts the program's file steps on its save
 * folder and kills the process with SIGKILL at a chosen one.
 *
 *   QB_KILL_DIR=DIR   only paths that start with DIR count (the data directory)
 *   QB_KILL_AT=N      SIGKILL at the Nth counted step (1 = the first); unset: never
 *   QB_KILL_LOG=FILE  one line per counted step ("open PATH", "write", ...), appended
 *
 * Counted steps: open of a path in DIR, and write, fsync and rename on such files. A kill
 * at a write first writes half of its bytes, so the file is left torn as after a power cut
 * in mid-write; the other steps are killed before they happen. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

enum { kMostFds = 4096 };

static char g_saveFds[kMostFds]; /* 1: the descriptor is open on a file of the save folder */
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

typedef int (*open_fn)(const char*, int, ...);
typedef ssize_t (*write_fn)(int, const void*, size_t);
typedef int (*fd_fn)(int);
typedef int (*rename_fn)(const char*, const char*);

static int in_save_dir(const char* path) {
    const char* dir = getenv("QB_KILL_DIR");
    return dir && *dir && path && strncmp(path, dir, strlen(dir)) == 0;
}

static int is_save_fd(int fd) { return fd >= 0 && fd < kMostFds && __atomic_load_n(&g_saveFds[fd], __ATOMIC_SEQ_CST); }

static void mark(int fd, char save) {
    if (fd >= 0 && fd < kMostFds) __atomic_store_n(&g_saveFds[fd], save, __ATOMIC_SEQ_CST);
}

static void log_step(const char* step, const char* path) {
    const char* log = getenv("QB_KILL_LOG");
    if (!log || !*log) return;
    char line[4200];
    int n = snprintf(line, sizeof line, "%s %s\n", step, path ? path : "");
    if (n <= 0) return;
    if (n >= (int)sizeof line) n = (int)sizeof line - 1;
    /* The real calls: the log may lie in the counted folder. */
    REAL(open_fn, open);
    REAL(write_fn, write);
    REAL(fd_fn, close);
    int fd = real_open(log, O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0) return;
    ssize_t ignored = real_write(fd, line, (size_t)n);
    (void)ignored;
    real_close(fd);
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

static int open_counted(open_fn real, const char* path, int flags, va_list rest) {
    /* The mode is there only when a file may be made. */
    const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) ? (mode_t)va_arg(rest, int) : 0;
    const int save = in_save_dir(path);
    if (save && count_step("open", path)) die();
    const int fd = real(path, flags, mode);
    mark(fd, (char)save);
    return fd;
}

int open(const char* path, int flags, ...) {
    REAL(open_fn, open);
    va_list rest;
    va_start(rest, flags);
    const int fd = open_counted(real_open, path, flags, rest);
    va_end(rest);
    return fd;
}

int open64(const char* path, int flags, ...) {
    REAL(open_fn, open64);
    va_list rest;
    va_start(rest, flags);
    const int fd = open_counted(real_open64, path, flags, rest);
    va_end(rest);
    return fd;
}

ssize_t write(int fd, const void* data, size_t size) {
    REAL(write_fn, write);
    if (is_save_fd(fd) && count_step("write", NULL)) {
        ssize_t ignored = real_write(fd, data, size / 2);
        (void)ignored;
        die();
    }
    return real_write(fd, data, size);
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

int close(int fd) {
    REAL(fd_fn, close);
    mark(fd, 0);
    return real_close(fd);
}

int rename(const char* from, const char* to) {
    REAL(rename_fn, rename);
    if ((in_save_dir(from) || in_save_dir(to)) && count_step("rename", to)) die();
    return real_rename(from, to);
}
