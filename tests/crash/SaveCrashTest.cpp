// SPDX-License-Identifier: MIT
// The real program, killed with SIGKILL over and over while it plays and saves: at random
// moments, and at a chosen step (open, write, fsync, rename) of its save files through a
// preloaded shim. After every kill each save file must be the old one or a complete new
// one, and the next start must keep what is there. A reward claim, killed at each of its
// steps, is granted at most once.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "data/XmlCache.h"
#include "engine/core/FileUtils.h"
#include "state/SaveFile.h"
#include "support/TestEnv.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kClockFlag = "1700000000";  // one day for every run: no new daily grants
constexpr const char* kFrames = "400";            // the bot wins a level or two
constexpr int kChains = 3;                        // data folders played side by side
// Highest value, 103, that SaveRules accepts for either of the two counts in props.dat.
constexpr int kMostProps = 98 + 5;
const char* const kSaveNames[] = {"props.dat", "history.dat", "record.dat", "test.dat", "testGetMoney.dat"};

using Files = std::map<std::string, std::vector<uint8_t>>;  // present save files by name

// atoi() gives 0 for text that is no number, so such text falls back to 10 just as zero and
// negative values do.
int roundsPerChain() {
    const char* env = std::getenv("QB_CRASH_ROUNDS");
    return env && std::atoi(env) > 0 ? std::atoi(env) : 10;
}

// A file for which readAll() returns false is left out of the map, which is how playRound() later
// sees that one has vanished. The name is appended straight to dir, so dir must end in a slash.
Files readSaves(const std::string& dir) {
    Files files;
    for (const char* name : kSaveNames) {
        std::vector<uint8_t> bytes;
        if (save_file::readAll(dir + name, bytes)) files[name] = bytes;
    }
    return files;
}

std::string describe(const Files& files) {
    std::ostringstream out;
    for (const auto& [name, bytes] : files) out << " " << name << "(" << bytes.size() << " B)";
    return out.str();
}

// ---------------------------------------------------------------- running the program

struct RunResult {
    bool killed = false;  // ended by SIGKILL
    int exitCode = -1;
    Clock::duration took{};
};

// Runs argv (the program first) on dataDir with the shim preloaded; extra holds
// "KEY=VALUE" entries. killAfter >= 0: SIGKILL after that long, unless it has ended by then.
RunResult runWithShim(std::vector<std::string> argv, const std::string& dataDir, const std::vector<std::string>& extra,
                      std::chrono::milliseconds killAfter) {
    std::vector<std::string> env = extra;
    env.push_back("LD_PRELOAD=" QB_KILL_SHIM);
    env.push_back("QB_KILL_DIR=" + dataDir);
    env.push_back("SDL_VIDEODRIVER=dummy");
    env.push_back("SDL_AUDIODRIVER=dummy");
    // A sanitizer build of the program finds the shim ahead of its runtime.
    env.push_back("ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0");
    std::set<std::string> keys;
    for (const std::string& e : env) keys.insert(e.substr(0, e.find('=')));
    for (char** e = environ; *e; ++e)
        if (!keys.count(std::string(*e).substr(0, std::string(*e).find('=')))) env.push_back(*e);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    std::vector<char*> argp;
    for (std::string& a : argv) argp.push_back(a.data());
    argp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string log = dataDir + "../" + fs::path(dataDir).parent_path().filename().string() + ".log";
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);

    RunResult result;
    const Clock::time_point start = Clock::now();
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argp[0], &actions, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return result;

    const auto hardLimit = std::chrono::seconds(120);
    int status = 0;
    for (;;) {
        if (waitpid(pid, &status, WNOHANG) == pid) break;
        const auto elapsed = Clock::now() - start;
        if ((killAfter.count() >= 0 && elapsed >= killAfter) || elapsed >= hardLimit) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    result.took = Clock::now() - start;
    result.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// The game on dataDir, headless, on the one day of every run.
RunResult runProgram(const std::string& dataDir, const std::vector<std::string>& args,
                     const std::vector<std::string>& extra, std::chrono::milliseconds killAfter) {
    std::vector<std::string> argv = {QB_QUIBBET, "--headless", "--data-dir", dataDir, "--clock", kClockFlag};
    argv.insert(argv.end(), args.begin(), args.end());
    return runWithShim(argv, dataDir, extra, killAfter);
}

// ---------------------------------------------------------------- checking the files

class SaveRules {
public:
    // Keeps a reference to the map, so the tables it belongs to must outlive this object and the
    // chains that use it.
    explicit SaveRules(const std::map<int, SunModel*>& sets) : m_sets(sets) {}

    // "" when bytes are a complete version of the file that keeps what old had.
    std::string problem(const std::string& name, const std::vector<uint8_t>& bytes, const Files& old) const {
        if (name == "props.dat") {
            if (bytes.size() != 8) return "props.dat holds " + std::to_string(bytes.size()) + " bytes, not 8";
            // The file is two 32-bit counts, at bytes 0 and 4. The size check above must come
            // first, or the reads could run past the end.
            for (size_t at : {0u, 4u}) {
                int32_t n = save_file::getInt32(&bytes[at]);
                if (n < 0 || n > kMostProps) return "props.dat holds a count of " + std::to_string(n);
            }
            return "";
        }
        if (name == "history.dat") return historyProblem(bytes, old);
        // For these files only the length is judged, not the content: 32 bytes for
        // testGetMoney.dat, 4 for record.dat and test.dat.
        const size_t size = name == "testGetMoney.dat" ? 32 : 4;
        if (bytes.size() != size) return name + " holds " + std::to_string(bytes.size()) + " bytes";
        return "";
    }

    // Takes the first number of each 12-byte record. An incomplete record at the end is ignored:
    // 30 bytes give the ids at 0 and 12, and the last 6 bytes are skipped.
    static std::set<int> ids(const std::vector<uint8_t>& history) {
        std::set<int> out;
        for (size_t at = 0; at + 12 <= history.size(); at += 12) out.insert(save_file::getInt32(&history[at]));
        return out;
    }

private:
    std::string historyProblem(const std::vector<uint8_t>& bytes, const Files& old) const {
        // A record is set id, version and level index, 4 bytes each. An empty file passes here and
        // is a fault only if the old file held records.
        if (bytes.size() % 12 != 0) return "history.dat is cut: " + std::to_string(bytes.size()) + " bytes";
        std::set<int> seen;
        for (size_t at = 0; at < bytes.size(); at += 12) {
            const int id = save_file::getInt32(&bytes[at]);
            const int version = save_file::getInt32(&bytes[at + 4]);
            const int index = save_file::getInt32(&bytes[at + 8]);
            auto set = m_sets.find(id);
            if (set == m_sets.end() || set->second->getVersion() != version)
                return "history.dat holds a record of no set: " + std::to_string(id);
            if (!seen.insert(id).second) return "history.dat holds set " + std::to_string(id) + " twice";
            // The index counts from 0, so a set with 20 chapters allows 0 to 19.
            if (index < 0 || index >= int(set->second->chapterIds.size()))
                return "history.dat holds level " + std::to_string(index) + " of set " + std::to_string(id);
        }
        // Compares ids only: a set may change its level between two versions, but a set once
        // recorded must stay. Without an old file there is nothing to lose.
        auto before = old.find("history.dat");
        if (before != old.end())
            for (int id : ids(before->second))
                if (!seen.count(id)) return "history.dat lost the record of set " + std::to_string(id);
        return "";
    }

    const std::map<int, SunModel*>& m_sets;
};

// ---------------------------------------------------------------- one chain of rounds

struct ChainReport {
    std::vector<std::string> failures;
    int rounds = 0, killed = 0;
};

class Chain {
public:
    // The seed decides the kill points only together with steps and runTime, which set the ranges
    // drawn from.
    Chain(std::string dir, unsigned seed, const SaveRules& rules, long steps, Clock::duration runTime)
        : m_dir(std::move(dir)), m_random(seed), m_seed(seed), m_rules(rules), m_steps(steps), m_runTime(runTime) {}

    ChainReport run(int rounds) {
        ChainReport report;
        for (int round = 0; round < rounds; ++round) playRound(round, report);
        return report;
    }

private:
    void playRound(int round, ChainReport& report) {
        // Taken before the program starts; the files found after the kill are judged against this
        // state.
        const Files old = readSaves(m_dir);
        std::vector<std::string> env;
        auto killAfter = std::chrono::milliseconds(-1);
        std::string how;
        // Even rounds let the shim kill at a numbered save step and leave the timer off with -1;
        // odd rounds set no step and kill by time. Ten rounds give five of each.
        if (round % 2 == 0) {
            // The upper end comes from a run that began with an empty folder. A round that takes
            // fewer steps than the number drawn ends by itself and is not counted as killed.
            const long at = std::uniform_int_distribution<long>(1, m_steps)(m_random);
            env.push_back("QB_KILL_AT=" + std::to_string(at));
            how = "at save step " + std::to_string(at);
        } else {
            const auto most = std::chrono::duration_cast<std::chrono::milliseconds>(m_runTime).count();
            killAfter = std::chrono::milliseconds(std::uniform_int_distribution<long>(0, most)(m_random));
            how = "after " + std::to_string(killAfter.count()) + " ms";
        }
        // The bot resumes the first set at the level reached, so every round saves progress.
        const RunResult killed = runProgram(m_dir, {"--start", "1", "--autoplay", "--frames", kFrames}, env, killAfter);
        ++report.rounds;
        report.killed += killed.killed;
        const std::string where =
            m_dir + " (seed " + std::to_string(m_seed) + "), round " + std::to_string(round) + ", killed " + how + ": ";
        // A killed run has no exit code, so the code is judged only when the program ended without
        // the kill.
        if (!killed.killed && killed.exitCode != 0)
            report.failures.push_back(where + "the program failed with " + std::to_string(killed.exitCode));

        const Files now = readSaves(m_dir);
        for (const auto& [name, bytes] : old)
            if (!now.count(name)) report.failures.push_back(where + name + " vanished");
        for (const auto& [name, bytes] : now) {
            auto before = old.find(name);
            // Bytes equal to the old file are one of the two allowed outcomes, so only new or
            // changed files go through the rules.
            if (before != old.end() && before->second == bytes) continue;
            std::string problem = m_rules.problem(name, bytes, old);
            if (!problem.empty()) report.failures.push_back(where + problem + "; files:" + describe(now));
        }

        // The next start reads the files and keeps them as they are.
        const RunResult next = runProgram(m_dir, {"--frames", "8"}, {}, std::chrono::milliseconds(-1));
        // This run has no kill step and no timer, so it must end by itself with 0. A hang is cut
        // at the hard limit and leaves -1, which fails here too.
        if (next.exitCode != 0) report.failures.push_back(where + "the next start failed");
        const Files after = readSaves(m_dir);
        // Goes through the files that were there before this start, so a file that the start
        // itself creates is no fault.
        for (const auto& [name, bytes] : now) {
            auto kept = after.find(name);
            if (kept == after.end() || kept->second != bytes)
                report.failures.push_back(where + "the next start changed " + name + "; files:" + describe(after));
        }
    }

    std::string m_dir;
    std::mt19937 m_random;
    unsigned m_seed;
    const SaveRules& m_rules;
    long m_steps;
    Clock::duration m_runTime;
};

// The save steps and the wall time of one whole round's run from an empty folder.
void measureRun(const std::string& dir, long& steps, Clock::duration& took) {
    fs::create_directories(dir);
    const std::string log = dir + "../steps.log";
    // Lines left by an earlier test run must not be counted as steps of this one.
    fs::remove(log);
    const RunResult run = runProgram(dir, {"--start", "1", "--autoplay", "--frames", kFrames}, {"QB_KILL_LOG=" + log},
                                     std::chrono::milliseconds(-1));
    ASSERT_EQ(run.exitCode, 0) << "a run without kills failed";
    std::ifstream in(log);
    // Each line end in the log counts as one save step, and the total becomes the top of the range
    // that even rounds draw from.
    steps = std::count(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), '\n');
    took = run.took;
    ASSERT_GT(steps, 8) << "the shim saw too few save steps to choose from";
}

TEST(SaveCrash, EverySaveFileIsWholeAfterKillsAndTheNextStartKeepsIt) {
    eng::FileUtils::getInstance()->setDefaultResourceRootPath(qbtest::sourceDir());
    eng::FileUtils::getInstance()->setSearchPaths({"res"});
    XmlCache tables;
    tables.loadTables();
    ASSERT_FALSE(tables.sunModelMap.empty());
    const SaveRules rules(tables.sunModelMap);

    const std::string root = qbtest::scratchDir() + "crash/";
    long steps = 0;
    Clock::duration runTime{};
    // An ASSERT inside measureRun() leaves only that function. Without this wrapper the test would
    // go on with steps still 0, and the chains would draw from the invalid range 1 to 0.
    ASSERT_NO_FATAL_FAILURE(measureRun(root + "measure/", steps, runTime));

    const char* fixed = std::getenv("QB_CRASH_SEED");
    // Each chain adds its own number, so seed 100 plays chains 100, 101 and 102 and they do not
    // repeat one another's kills.
    const unsigned seed = fixed ? unsigned(std::strtoul(fixed, nullptr, 10)) : std::random_device()();
    const int rounds = roundsPerChain();
    // Sized before the threads start, and each thread writes only its own element, so no lock is
    // needed and no element moves.
    std::vector<ChainReport> reports(kChains);
    std::vector<std::thread> threads;
    for (int c = 0; c < kChains; ++c) {
        // c is captured by value because the loop changes it while threads run. The rest is
        // captured by reference and stays alive, since the threads are joined in this same
        // function.
        threads.emplace_back([&, c] {
            const std::string dir = root + "chain" + std::to_string(c) + "/";
            fs::create_directories(dir);
            reports[size_t(c)] = Chain(dir, seed + unsigned(c), rules, steps, runTime).run(rounds);
        });
    }
    for (std::thread& t : threads) t.join();

    int total = 0, killed = 0;
    for (const ChainReport& r : reports) {
        total += r.rounds;
        killed += r.killed;
        for (const std::string& f : r.failures) ADD_FAILURE() << f;
    }
    std::printf("%d rounds, %d killed mid-run (seed %u, QB_CRASH_SEED repeats it)\n", total, killed, seed);
    // Kills that come too late test nothing: most rounds must really be cut.
    EXPECT_GE(killed * 2, total) << "too few rounds were killed before the program ended";
}

// ---------------------------------------------------------------- a reward claim

// A player's folder on the day of the runs before the day's login claim.
Files beforeClaim() {
    Files files;
    for (int32_t count : {20, 20}) save_file::putInt32(files["props.dat"], count);
    files["testGetMoney.dat"] = std::vector<uint8_t>(32, 0);
    return files;
}

void writeFolder(const std::string& dir, const Files& files) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& [name, bytes] : files)
        std::ofstream(dir + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
}

RunResult runClaim(const std::string& dir, const std::vector<std::string>& extra) {
    return runWithShim({QB_CLAIM_DRIVER, dir}, dir, extra, std::chrono::milliseconds(-1));
}

// The claims recorded and the props gained since beforeClaim(), from whole files only.
struct ClaimState {
    Files files;
    int claims = 0;
    int gained = 0;
    std::string problem;
};

ClaimState claimState(const std::string& dir) {
    ClaimState state;
    state.files = readSaves(dir);
    const std::vector<uint8_t>& props = state.files["props.dat"];
    const std::vector<uint8_t>& money = state.files["testGetMoney.dat"];
    if (props.size() != 8 || money.size() != 32) {
        state.problem = "cut files:" + describe(state.files);
        return state;
    }
    state.claims = save_file::getInt32(&money[12]);  // the login record's count
    state.gained = save_file::getInt32(&props[0]) + save_file::getInt32(&props[4]) - 40;
    return state;
}

std::vector<std::string> linesOf(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The claim is killed at each of its save steps in turn, the one between its two files too,
// and then claimed again by a new start: one claim, at most one reward, and every file the
// old one or the new one.
TEST(SaveCrash, ARewardClaimKilledAtAnyStepIsGrantedAtMostOnce) {
    const std::string root = qbtest::scratchDir() + "crash-claim/";
    const std::string log = root + "steps.log";
    writeFolder(root + "measure/", beforeClaim());
    fs::remove(log);
    ASSERT_EQ(runClaim(root + "measure/", {"QB_KILL_LOG=" + log}).exitCode, 0);
    const ClaimState whole = claimState(root + "measure/");
    ASSERT_EQ(whole.problem, "");
    ASSERT_EQ(whole.claims, 1);
    ASSERT_EQ(whole.gained, 1);  // one clock prop or one magnifier
    const std::vector<std::string> steps = linesOf(log);
    ASSERT_GE(steps.size(), 6u) << "the shim saw too few steps for two saves";

    for (size_t at = 1; at <= steps.size(); ++at) {
        const std::string dir = root + "at" + std::to_string(at) + "/";
        const std::string where = "killed at step " + std::to_string(at) + " (" + steps[at - 1] + "): ";
        writeFolder(dir, beforeClaim());
        EXPECT_TRUE(runClaim(dir, {"QB_KILL_AT=" + std::to_string(at)}).killed) << where;
        const ClaimState cut = claimState(dir);
        ASSERT_EQ(cut.problem, "") << where;
        for (const char* name : {"props.dat", "testGetMoney.dat"}) {
            const bool oldOrNew =
                cut.files.at(name) == beforeClaim().at(name) || cut.files.at(name) == whole.files.at(name);
            EXPECT_TRUE(oldOrNew) << where << name << " is neither the old file nor the new one";
        }

        EXPECT_EQ(runClaim(dir, {}).exitCode, 0) << where << "the next start failed";
        const ClaimState next = claimState(dir);
        ASSERT_EQ(next.problem, "") << where;
        EXPECT_EQ(next.claims, 1) << where;
        EXPECT_LE(next.gained, 1) << where << "the reward was granted twice";
    }
}

}  // namespace
