// SPDX-License-Identifier: MIT
#include "PhotoMaker.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/base/Log.h"

// Runs the level maker as a child process and turns what it prints into a Made. make picks the
// program, from the override or findMaker, and spawns it with stdout and stderr on two pipes.
// readBoth collects both until they end, then the child is waited for and judge decides from its
// exit status and output. The order matters: the write ends are closed before reading, and reading
// comes before waiting.
extern char** environ;

namespace photo_maker {

namespace {

namespace fs = std::filesystem;

constexpr size_t kMostOutput = 64 * 1024;  // the maker says two lines; more is not read

std::string& overridePath() {
    static std::string path;
    return path;
}

bool isExecutableFile(const fs::path& path) {
    std::error_code ec;
    // The file type is tested as well because a directory can also pass the X_OK check.
    return fs::is_regular_file(path, ec) && access(path.c_str(), X_OK) == 0;
}

std::string runningProgram() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.string();
}

// The maker's stdout and stderr, each read to its end (or its bound) at once, so that
// neither pipe fills while the other is waited on.
void readBoth(int out, int err, std::string& stdoutText, std::string& stderrText) {
    pollfd fds[2] = {{out, POLLIN, 0}, {err, POLLIN, 0}};
    std::string* texts[2] = {&stdoutText, &stderrText};
    int open = 2;
    while (open > 0) {
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            // Any event counts, not only POLLIN: a hang-up without data must reach read, whose 0
            // marks the end.
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char chunk[4096];
            const ssize_t got = read(fds[i].fd, chunk, sizeof chunk);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) {
                // poll ignores entries with a negative descriptor, so the finished pipe drops out
                // while the other goes on. The descriptor itself is closed by make.
                fds[i].fd = -1;
                --open;
                continue;
            }
            // Once the text is full, room is 0 and further bytes are read but dropped; the child
            // can still write and never blocks on a full pipe.
            const size_t room = kMostOutput - texts[i]->size();
            texts[i]->append(chunk, std::min(size_t(got), room));
        }
    }
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> all;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        // Empty lines are left out, so a trailing newline or a blank line does not change the
        // count that judge tests.
        if (end > start) all.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return all;
}

// The maker's last line on stderr says why the photo gave no level.
std::string reasonFrom(const std::string& stderrText) {
    std::vector<std::string> said = lines(stderrText);
    if (said.empty()) return "";
    std::string reason = said.back();
    const std::string prefix = std::string(kMakerName) + ": ";
    // The game's messages carry their own prefix, so the maker's name is cut from the front.
    if (reason.compare(0, prefix.size(), prefix) == 0) reason.erase(0, prefix.size());
    return reason;
}

Made judge(int status, const std::string& stdoutText, const std::string& stderrText) {
    Made made;
    for (const std::string& line : lines(stderrText)) eng::log("%s", line.c_str());
    // Tested first, since an exit status has meaning only for a child that exited by itself.
    if (WIFSIGNALED(status)) {
        made.error = "the level maker stopped on signal " + std::to_string(WTERMSIG(status));
        return made;
    }
    const std::vector<std::string> said = lines(stdoutText);
    // Exit code 0 is not enough: without exactly two lines, name then folder, the run counts as
    // failed.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && said.size() == 2) {
        made.ok = true;
        made.name = said[0];
        made.folder = said[1];
        return made;
    }
    made.error = reasonFrom(stderrText);
    if (made.error.empty()) made.error = "the level maker failed (status " + std::to_string(WEXITSTATUS(status)) + ")";
    return made;
}

}  // namespace

std::string findMaker(const std::string& executable) {
    std::vector<fs::path> candidates;
    if (!executable.empty()) {
        const fs::path dir = fs::path(executable).parent_path();
        candidates.push_back(dir / kMakerName);
        // For /usr/bin/quibbet this looks in /usr/libexec/quibbet.
        candidates.push_back(dir.parent_path() / "libexec" / "quibbet" / kMakerName);
    }
#ifdef QB_INSTALL_MAKER
    candidates.emplace_back(QB_INSTALL_MAKER);
#endif
    for (const fs::path& candidate : candidates)
        if (isExecutableFile(candidate)) return candidate.string();
    return "";
}

void setMakerPath(const std::string& path) { overridePath() = path; }

Made make(const std::string& photo, const std::string& dataDir) {
    // An override is used as it is, without the executable check that findMaker makes; a wrong
    // path shows up as a spawn error.
    const std::string maker = overridePath().empty() ? findMaker(runningProgram()) : overridePath();
    Made made;
    if (maker.empty()) {
        made.error = std::string("the level maker (") + kMakerName + ") is not installed beside the game";
        return made;
    }
    int out[2], err[2];
    // Close-on-exec keeps the pipe's own descriptors out of the child; the copies that dup2 makes
    // on 1 and 2 stay open there.
    if (pipe2(out, O_CLOEXEC) != 0) {
        made.error = std::string("cannot run the level maker: ") + std::strerror(errno);
        return made;
    }
    if (pipe2(err, O_CLOEXEC) != 0) {
        made.error = std::string("cannot run the level maker: ") + std::strerror(errno);
        close(out[0]);
        close(out[1]);
        return made;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    // The maker takes the data directory first and the photo second, the reverse of this
    // function's parameters. The list must end in a null pointer.
    std::vector<char*> argv = {const_cast<char*>(maker.c_str()), const_cast<char*>(dataDir.c_str()),
                               const_cast<char*>(photo.c_str()), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, maker.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held a write end, readBoth would never see the end of that pipe.
    close(out[1]);
    close(err[1]);
    if (spawned != 0) {
        close(out[0]);
        close(err[0]);
        // posix_spawn returns the error number instead of setting errno.
        made.error = "cannot run the level maker '" + maker + "': " + std::strerror(spawned);
        return made;
    }
    std::string stdoutText, stderrText;
    // Waiting first could hang: a child with a full pipe would not exit until someone read it.
    readBoth(out[0], err[0], stdoutText, stderrText);
    close(out[0]);
    close(err[0]);
    int status = 0;
    // A signal can interrupt the wait; trying again collects the child and its real status.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return judge(status, stdoutText, stderrText);
}

}  // namespace photo_maker
