// SPDX-License-Identifier: MIT
// End-to-end runs of the desktop program.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <SDL_image.h>  // Required for: IMG_Load() of the screenshot

#include "engine/platform/Letterbox.h"
#include "shell/DesignSize.h"

namespace fs = std::filesystem;

namespace {

struct RunResult {
    int exitCode = -1;
    std::string output;  // stdout and stderr
};

RunResult runShell(const std::string& command) {
    RunResult result;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.output.append(buffer.data(), n);
    int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

bool isPng(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    char magic[8] = {};
    in.read(magic, 8);
    return in.gcount() == 8 && std::string(magic, 8) == "\x89PNG\r\n\x1a\n";
}

// Width and height from the PNG header.
std::pair<uint32_t, uint32_t> pngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    auto be32 = [&](int at) {
        return uint32_t(header[at]) << 24 | uint32_t(header[at + 1]) << 16 | uint32_t(header[at + 2]) << 8 |
               uint32_t(header[at + 3]);
    };
    return {be32(16), be32(20)};
}

// One pixel of a PNG (x, y from the top-left corner).
struct Rgb {
    int r = -1, g = -1, b = -1;
};
Rgb pngPixel(const fs::path& file, int x, int y) {
    Rgb rgb;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return rgb;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!surface) return rgb;
    if (x >= 0 && y >= 0 && x < surface->w && y < surface->h) {
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        rgb = {row[x * 4], row[x * 4 + 1], row[x * 4 + 2]};
    }
    SDL_FreeSurface(surface);
    return rgb;
}

// What the X server shows, as Xvfb keeps its screen in a file (-fbdir): a person's view, which
// the program's own screenshot (the frame it drew) need not be.
struct XScreen {
    int w = 0, h = 0;
    std::vector<uint8_t> rgb;
    const uint8_t* at(int x, int y) const { return &rgb[(size_t(y) * size_t(w) + size_t(x)) * 3]; }
};
bool readXwd(const fs::path& file, XScreen& out) {
    std::ifstream in(file, std::ios::binary);
    const std::string d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (d.size() < 100) return false;
    auto field = [&](int i) {
        const auto* p = reinterpret_cast<const unsigned char*>(d.data()) + i * 4;
        return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
    };
    // Header, colour map, pixels; Xvfb's 24-bit screens are 32 bits a pixel, blue first.
    const uint32_t headerSize = field(0), byteOrder = field(7), bitsPerPixel = field(11), bytesPerLine = field(12),
                   colours = field(19);
    out.w = int(field(4));
    out.h = int(field(5));
    const size_t first = size_t(headerSize) + size_t(colours) * 12;
    if (byteOrder != 0 || bitsPerPixel != 32 || first + size_t(bytesPerLine) * size_t(out.h) > d.size()) return false;
    out.rgb.resize(size_t(out.w) * size_t(out.h) * 3);
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) {
            const char* p = &d[first + size_t(y) * bytesPerLine + size_t(x) * 4];
            uint8_t* q = &out.rgb[(size_t(y) * size_t(out.w) + size_t(x)) * 3];
            q[0] = uint8_t(p[2]), q[1] = uint8_t(p[1]), q[2] = uint8_t(p[0]);
        }
    return true;
}

// A PNG as rows of RGB.
bool readPng(const fs::path& file, XScreen& out) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return false;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    if (!s) return false;
    out.w = s->w;
    out.h = s->h;
    out.rgb.resize(size_t(out.w) * size_t(out.h) * 3);
    for (int y = 0; y < out.h; ++y)
        std::memcpy(&out.rgb[size_t(y) * size_t(out.w) * 3], static_cast<const uint8_t*>(s->pixels) + y * s->pitch,
                    size_t(out.w) * 3);
    SDL_FreeSurface(s);
    return true;
}

// The mean colour of a square of side `side` at (x, y).
std::array<int, 3> meanColour(const XScreen& s, int x, int y, int side) {
    long sum[3] = {0, 0, 0};
    for (int j = y; j < y + side; ++j)
        for (int i = x; i < x + side; ++i)
            for (int c = 0; c < 3; ++c) sum[c] += s.at(i, j)[c];
    const long n = long(side) * side;
    return {int(sum[0] / n), int(sum[1] / n), int(sum[2] / n)};
}

// xvfb-run with a display number of this process's own: runs started side by side with
// plain -a can pick the same free number, and one of them then finds no X server.
std::string xvfbRun() { return "xvfb-run -a -n " + std::to_string(100 + ::getpid() % 20000) + " "; }

class QuibbetRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("quibbet-run-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // The program with a private data dir, so no run touches a real player's saves.
    std::string quibbet(const std::string& args) const {
        return std::string("'") + QB_QUIBBET_EXE + "' --data-dir '" + (m_dir / "data").string() + "' " + args;
    }
    std::string file(const char* name) const { return (m_dir / name).string(); }
    fs::path m_dir;
};

TEST_F(QuibbetRunTest, HeadlessFramesWriteAScreenshotAndExitZero) {
    RunResult r =
        runShell("SDL_AUDIODRIVER=dummy " + quibbet("--headless --frames 64 --screenshot '" + file("out.png") + "'"));
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(isPng(file("out.png"))) << r.output;
    EXPECT_TRUE(fs::is_directory(m_dir / "data"));
}

TEST_F(QuibbetRunTest, TheScreenshotHasTheWindowSize) {
    RunResult r = runShell(quibbet("--headless --frames 4 --window 2160x1080 --screenshot '" + file("wide.png") + "'"));
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(pngSize(file("wide.png")), std::make_pair(uint32_t(2160), uint32_t(1080)));
}

// A screenshot asked for and lost (a full disk) is not a normal end.
TEST_F(QuibbetRunTest, AScreenshotOntoAFullDiskExitsOneAndSaysWhy) {
    RunResult r = runShell(quibbet("--headless --frames 2 --screenshot /dev/full"));
    EXPECT_EQ(r.exitCode, 1) << r.output;
    // Where /dev is not writable the folder check stops the run first.
    const bool says = r.output.find("'/dev/full': No space left on device") != std::string::npos ||
                      r.output.find("'/dev/full': the folder '/dev' is not writable") != std::string::npos;
    EXPECT_TRUE(says) << r.output;
}

TEST_F(QuibbetRunTest, AMalformedInputLineStopsBeforeStartingAndNamesTheLine) {
    std::ofstream(file("input.txt")) << "1 down 10 10\n2 up 10 10\n3 sideways 1 2\n";
    RunResult r = runShell(
        quibbet("--headless --frames 8 --screenshot '" + file("out.png") + "' --input '" + file("input.txt") + "'"));
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.output.find("line 3"), std::string::npos) << r.output;
    EXPECT_FALSE(fs::exists(file("out.png")));
    EXPECT_FALSE(fs::exists(m_dir / "data"));
}

TEST_F(QuibbetRunTest, AWellFormedInputScriptRuns) {
    std::ofstream(file("input.txt")) << "1 down 667 375\n2 move 670 380\n3 up 670 380\n";
    RunResult r =
        runShell("SDL_AUDIODRIVER=dummy " + quibbet("--headless --frames 8 --input '" + file("input.txt") + "'"));
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

TEST_F(QuibbetRunTest, UnknownFlagsAndBadValuesExitTwo) {
    for (const char* args : {"--bogus", "--frames nope", "--window 12", "--start 1:x"}) {
        RunResult r = runShell(quibbet(args));
        EXPECT_EQ(r.exitCode, 2) << args;
        EXPECT_NE(r.output.find("quibbet:"), std::string::npos) << r.output;
    }
}

// Bad input stops before the game starts, with a line that says what is wrong.
TEST_F(QuibbetRunTest, BadInputGetsAClearErrorAndANonZeroExit) {
    fs::create_directories(m_dir / "emptyres" / "res");
    fs::create_directories(m_dir / "notables" / "res" / "xml");
    std::ofstream(m_dir / "notables" / "res" / "xml" / "modle_c.xml") << "<root/>";
    fs::create_directories(m_dir / "scriptdir");
    struct Case {
        std::string env, args;
        int exitCode;
        std::string says;
    };
    const Case cases[] = {
        {"", "--start 99:0", 2, "the sets are 1"},
        {"", "--start 0", 2, "the sets are 1"},
        {"", "--start 1:999", 2, "has levels 0 to 19"},
        {"", "--headless --frames 2 --screenshot '" + file("missing") + "/shot.png'", 1, "does not exist"},
        {"", "--assets '" + file("emptyres") + "'", 1, "lacks res/xml/modle_c.xml, res/xml/sunmodel_c.xml"},
        {"", "--assets '" + file("notables") + "'", 1, "lacks res/xml/sunmodel_c.xml, res/xml/chapter_c.xml"},
        {"", "--data-dir /proc/self", 1, "saves cannot be written"},
        {"QUIBBET_DATA_DIR=/proc/self", "", 1, "saves cannot be written"},
        {"", "--input '" + file("scriptdir") + "'", 2, "cannot read"},
        {"", "--window 16384x1", 2, "240 to 8192"},
    };
    for (const Case& c : cases) {
        // The default data directory comes into play only without --data-dir.
        // --verbose: the game's first scene would log its screen scales, had it started.
        const std::string command = c.env.empty()
                                        ? quibbet("--verbose --headless --frames 2 " + c.args)
                                        : "env " + c.env + " '" + QB_QUIBBET_EXE + "' --verbose --headless --frames 2";
        RunResult r = runShell("SDL_AUDIODRIVER=dummy " + command);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.env << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find("quibbet: "), std::string::npos) << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.env << c.args << "\n" << r.output;
        EXPECT_EQ(r.output.find("ScreenUtil"), std::string::npos) << "the game started:\n" << r.output;
    }
}

// A script that is not a small regular file is refused at once: a FIFO would hold the start
// until a writer came, /dev/zero would be read until memory ran out.
TEST_F(QuibbetRunTest, AnInputThatIsNotASmallFileIsRefusedAtOnce) {
    ASSERT_EQ(::mkfifo(file("pipe").c_str(), 0600), 0);
    { std::ofstream(file("long.txt")) << "1 down 10 10\n"; }
    fs::resize_file(file("long.txt"), (4 << 20) + 1);
    const std::pair<std::string, std::string> cases[] = {
        {file("pipe"), "it is not a regular file"},
        {"/dev/zero", "it is not a regular file"},
        {file("long.txt"), "it is larger than 4 MiB"},
    };
    for (const auto& [input, says] : cases) {
        // The bound turns a hang into a failure.
        RunResult r = runShell("timeout 20 " + quibbet("--headless --frames 2 --input '" + input + "'"));
        EXPECT_EQ(r.exitCode, 2) << input << "\n" << r.output;
        EXPECT_NE(r.output.find("quibbet: cannot read '" + input + "': " + says), std::string::npos) << r.output;
        EXPECT_FALSE(fs::exists(m_dir / "data")) << "nothing started";
    }
}

// QUIBBET_DATA_DIR stands in for --data-dir; the flag wins over it.
TEST_F(QuibbetRunTest, TheDataDirVariableIsHonouredAndTheFlagWins) {
    const std::string exe = std::string("'") + QB_QUIBBET_EXE + "'";
    RunResult r =
        runShell("SDL_AUDIODRIVER=dummy QUIBBET_DATA_DIR='" + file("fromvar") + "' " + exe + " --headless --frames 64");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(fs::is_directory(m_dir / "fromvar")) << r.output;
    r = runShell("SDL_AUDIODRIVER=dummy QUIBBET_DATA_DIR='" + file("unused") + "' " +
                 quibbet("--headless --frames 64"));
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_FALSE(fs::exists(m_dir / "unused"));
    EXPECT_TRUE(fs::is_directory(m_dir / "data"));
}

// A relative --assets works like an absolute one: the battle finds every sound and sheet.
TEST_F(QuibbetRunTest, ARelativeAssetsPathFindsEveryFile) {
    const fs::path root = fs::path(QB_QUIBBET_EXE).parent_path();  // any folder: the path is made relative to it
    const std::string relative = fs::relative(QB_SOURCE_DIR, root).string();
    RunResult r = runShell("cd '" + root.string() + "' && SDL_AUDIODRIVER=dummy " +
                           quibbet("--assets '" + relative + "' --headless --frames 100 --start 1"));
    EXPECT_EQ(r.exitCode, 0) << r.output;
    for (const char* complaint : {"missing", "not found", "cannot"})
        EXPECT_EQ(r.output.find(complaint), std::string::npos) << complaint << " in:\n" << r.output;
}

// A player's run writes nothing on stderr but faults: the debug lines come with --verbose
// or QUIBBET_LOG=debug, and a broken content file is reported either way.
TEST_F(QuibbetRunTest, StderrHoldsWarningsOnlyUnlessVerbose) {
    const fs::path broken = m_dir / "broken";
    // The source's content, but for one picture of the battle that no longer decodes.
    for (const auto& entry : fs::directory_iterator(fs::path(QB_SOURCE_DIR) / "res")) {
        const fs::path to = broken / "res" / entry.path().filename();
        fs::create_directories(to.parent_path());
        if (entry.path().filename() == "battle")
            fs::copy(entry.path(), to, fs::copy_options::recursive);
        else
            fs::create_symlink(entry.path(), to);
    }
    std::ofstream(broken / "res/battle/battle_img_background.png", std::ios::trunc) << "not a picture";
    struct Case {
        const char* env;
        std::string args;
        bool debugLines;
        bool warning;
    } cases[] = {
        {"", "", false, false},
        {"", "--verbose", true, false},
        {"QUIBBET_LOG=debug", "", true, false},
        {"QUIBBET_LOG=warning", "", false, false},
        {"", "--assets '" + broken.string() + "'", false, true},
        {"", "--verbose --assets '" + broken.string() + "'", true, true},
    };
    for (const Case& c : cases) {
        const std::string err = file("stderr.txt");
        // In a subshell, so that its stderr goes to the file and not into runShell's output.
        RunResult r = runShell("(env SDL_AUDIODRIVER=dummy " + std::string(c.env) + " " +
                               quibbet("--headless --frames 64 --start 1 " + c.args) + " 2>'" + err + "')");
        std::ifstream in(err);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string which = std::string(c.env) + " " + c.args + "\n" + text;
        EXPECT_EQ(r.exitCode, 0) << which << r.output;
        EXPECT_EQ(text.find("ScreenUtil") != std::string::npos, c.debugLines) << which;
        EXPECT_EQ(text.find("battle_img_background.png") != std::string::npos, c.warning) << which;
        if (!c.debugLines && !c.warning) {
            EXPECT_EQ(text, "") << which;
        }
    }
}

// The captions follow the locale until the player chooses: each run's main menu is drawn
// exactly as the one of --lang in the language expected.
TEST_F(QuibbetRunTest, TheLocaleChoosesTheLanguageUntilThePlayerDoes) {
    const std::string clean = "env -u LC_ALL -u LC_MESSAGES -u LANG SDL_AUDIODRIVER=dummy ";
    auto menuShot = [&](const std::string& env, const std::string& args, const char* shot) {
        RunResult r = runShell(clean + env + " " + quibbet("--headless --frames 100 --clock 1700000000 " + args) +
                               " --screenshot '" + file(shot) + "'");
        EXPECT_EQ(r.exitCode, 0) << env << " " << args << "\n" << r.output;
        std::ifstream in(file(shot), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    const std::string english = menuShot("", "--lang en", "en.png");
    const std::string chinese = menuShot("", "--lang zh", "zh.png");
    ASSERT_FALSE(english.empty());
    ASSERT_NE(english, chinese) << "the two languages draw the same menu";
    struct Case {
        const char* env;
        const char* savedChoice;  // the lang file's content; null: none
        const char* args;
        bool english;
    } cases[] = {
        {"", nullptr, "", false},
        {"LANG=C", nullptr, "", false},
        {"LANG=POSIX LC_MESSAGES=C.UTF-8", nullptr, "", false},
        {"LANG=en_US.UTF-8", nullptr, "", true},
        {"LANG=fr_FR.UTF-8", nullptr, "", true},
        {"LANG=zh_CN.UTF-8", nullptr, "", false},
        {"LANG=zh_CN.UTF-8 LC_MESSAGES=en_GB.UTF-8", nullptr, "", true},
        {"LANG=en_US.UTF-8 LC_MESSAGES=en_US.UTF-8 LC_ALL=zh_TW.UTF-8", nullptr, "", false},
        {"LANG=en_US.UTF-8", "zh\n", "", false},
        {"LANG=zh_CN.UTF-8", "en\n", "", true},
        {"LANG=en_US.UTF-8", nullptr, "--lang zh", false},
        {"LANG=zh_CN.UTF-8", nullptr, "--lang en", true},
    };
    for (const Case& c : cases) {
        fs::remove_all(m_dir / "data");
        if (c.savedChoice) {
            fs::create_directories(m_dir / "data");
            std::ofstream(m_dir / "data" / "lang") << c.savedChoice;
        }
        const std::string shot = menuShot(c.env, c.args, "menu.png");
        EXPECT_TRUE(shot == (c.english ? english : chinese))
            << c.env << " " << (c.savedChoice ? c.savedChoice : "(no lang file) ") << c.args << ": expected "
            << (c.english ? "English" : "Chinese");
    }
}

// CPU seconds (user + system) a running process has used so far, from /proc.
double cpuSecondsOf(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t close = text.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {  // fields 14 and 15 of stat(5)
        if (i == 14) utime = std::stoull(field);
        if (i == 15) stime = std::stoull(field);
    }
    return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

// Without --frames a headless run is paced like a window (it does not spin a core) and ends
// on Ctrl-C with 0. Started here with SIGINT at its default: a shell's background job, or a
// test runner started in the background, would hand it on ignored.
TEST_F(QuibbetRunTest, AnOpenEndedHeadlessRunIsPacedAndEndsOnInterrupt) {
    const std::string dataDir = file("data");
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        signal(SIGINT, SIG_DFL);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, 1);
        execl(QB_QUIBBET_EXE, "quibbet", "--data-dir", dataDir.c_str(), "--headless", static_cast<char*>(nullptr));
        _exit(127);
    }
    sleep(3);
    const double cpu = cpuSecondsOf(pid);
    kill(pid, SIGINT);
    int status = -1;
    for (int i = 0; i < 100 && waitpid(pid, &status, WNOHANG) == 0; ++i) usleep(100 * 1000);
    if (waitpid(pid, &status, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        FAIL() << "the interrupt did not end the run";
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // A spinning loop uses about 3 CPU seconds in 3 s; 32 frames a second use a fraction.
    EXPECT_GE(cpu, 0);
    EXPECT_LT(cpu, 1.5) << "CPU seconds in 3 s of wall time";
}

// `cmake --install` puts the program, its content, a menu entry and an icon in the usual
// places, and the installed program plays from its own content without --assets: a table
// removed from the installed copy is what it then misses, though the source tree has it.
TEST_F(QuibbetRunTest, TheInstalledProgramFindsItsOwnContent) {
    const fs::path prefix = m_dir / "prefix";
    RunResult install =
        runShell("cmake --install '" + std::string(QB_BINARY_DIR) + "' --prefix '" + prefix.string() + "'");
    ASSERT_EQ(install.exitCode, 0) << install.output;
    for (const char* installed :
         {"games/quibbet", "share/games/quibbet/res/xml/chapter_c.xml", "share/games/quibbet/res/Default.jpg",
          "share/applications/quibbet.desktop", "share/icons/hicolor/256x256/apps/quibbet.png"})
        EXPECT_TRUE(fs::exists(prefix / installed)) << installed;
    std::ifstream entry(prefix / "share/applications/quibbet.desktop");
    const std::string text((std::istreambuf_iterator<char>(entry)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Exec=quibbet"), std::string::npos) << text;
    EXPECT_NE(text.find("Icon=quibbet"), std::string::npos) << text;
    EXPECT_NE(text.find("Name=Quibbet\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Name[zh_CN]="), std::string::npos) << text;

    const std::string exe = "'" + (prefix / "games/quibbet").string() + "' --data-dir '" + file("data") + "' ";
    RunResult run = runShell("cd / && SDL_AUDIODRIVER=dummy " + exe +
                             "--headless --frames 64 --start 1 --screenshot '" + file("installed.png") + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(isPng(file("installed.png"))) << run.output;

    fs::remove(prefix / "share/games/quibbet/res/xml/chapter_c.xml");
    RunResult broken = runShell("SDL_AUDIODRIVER=dummy " + exe + "--headless --frames 2");
    EXPECT_EQ(broken.exitCode, 1) << broken.output;
    EXPECT_NE(broken.output.find((prefix / "share/games/quibbet").string()), std::string::npos) << broken.output;
}

// `cpack -G DEB` builds a package that declares its libraries and font, holds the same
// files under /usr, and whose program runs from where it is unpacked.
TEST_F(QuibbetRunTest, TheDebianPackageDeclaresItsDependenciesAndRuns) {
    if (std::system("command -v dpkg-deb >/dev/null 2>&1 && command -v dpkg-shlibdeps >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "dpkg-dev is not installed";
    const fs::path out = m_dir / "package";
    RunResult pack = runShell("cpack --config '" + std::string(QB_BINARY_DIR) + "/CPackConfig.cmake' -G DEB -B '" +
                              out.string() + "'");
    ASSERT_EQ(pack.exitCode, 0) << pack.output;
    fs::path deb;
    for (const auto& e : fs::directory_iterator(out))
        if (e.path().extension() == ".deb") deb = e.path();
    ASSERT_FALSE(deb.empty()) << pack.output;
    RunResult depends = runShell("dpkg-deb -f '" + deb.string() + "' Depends");
    for (const char* needed : {"libsdl2-2.0-0", "libsdl2-image", "libsdl2-mixer", "libsdl2-ttf", "libtinyxml",
                               "libfontconfig1", "fonts-wqy-microhei", "libopencv-imgproc", "libopencv-photo"})
        EXPECT_NE(depends.output.find(needed), std::string::npos) << needed << " in " << depends.output;

    const fs::path root = m_dir / "unpacked";
    ASSERT_EQ(runShell("dpkg-deb -x '" + deb.string() + "' '" + root.string() + "'").exitCode, 0);
    // Where Debian puts a game and what its users expect beside it (lintian checks the rest:
    // scripts/check-deb.sh).
    std::vector<std::string> expected = {"usr/games/quibbet",
                                         "usr/libexec/quibbet/quibbet-make-level",
                                         "usr/share/games/quibbet/res/xml/modle_c.xml",
                                         "usr/share/applications/quibbet.desktop",
                                         "usr/share/metainfo/org.quibbet.Quibbet.metainfo.xml",
                                         "usr/share/man/man6/quibbet.6.gz",
                                         "usr/share/doc/quibbet/copyright",
                                         "usr/share/doc/quibbet/changelog.Debian.gz",
                                         "usr/share/icons/hicolor/scalable/apps/quibbet.svg"};
    for (int size : {16, 32, 48, 64, 128, 256, 512})
        expected.push_back("usr/share/icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) +
                           "/apps/quibbet.png");
    for (const std::string& installed : expected) EXPECT_TRUE(fs::exists(root / installed)) << installed;
    EXPECT_EQ(pngSize(root / "usr/share/icons/hicolor/48x48/apps/quibbet.png"), std::make_pair(48u, 48u));
    RunResult run = runShell("SDL_AUDIODRIVER=dummy '" + (root / "usr/games/quibbet").string() + "' --data-dir '" +
                             file("data") + "' --headless --frames 32");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The installed game finds its photo level maker in its own tree.
    RunResult made = runShell("'" + (root / "usr/games/quibbet").string() + "' --data-dir '" + file("data") +
                              "' --make-level '" + QB_SOURCE_DIR + "/tests/photolevel/photos/animal.jpg'");
    EXPECT_EQ(made.exitCode, 0) << made.output;
    EXPECT_TRUE(fs::is_directory(file("data") + "/mine/photo_0001")) << made.output;
}

TEST_F(QuibbetRunTest, HelpAndVersionExitZero) {
    RunResult help = runShell(quibbet("--help"));
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--input FILE"), std::string::npos);
    RunResult version = runShell(quibbet("--version"));
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output.rfind("quibbet ", 0), 0u) << version.output;
    for (const char* licence : {"MIT", "CC0-1.0", "quibbet maintainers"})
        EXPECT_NE(version.output.find(licence), std::string::npos) << licence << " in " << version.output;
}

TEST_F(QuibbetRunTest, WithoutADisplayAShortHeadlessRunSaysSoAndEnds) {
    RunResult r = runShell("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy " +
                           quibbet("--screenshot '" + file("fallback.png") + "'"));
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("no display"), std::string::npos) << r.output;
    EXPECT_TRUE(isPng(file("fallback.png")));
}

TEST_F(QuibbetRunTest, AWindowUnderXvfbDrawsAndWritesAScreenshot) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    RunResult r = runShell("env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy " + xvfbRun() +
                           quibbet("--frames 16 --screenshot '" + file("window.png") + "'"));
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(isPng(file("window.png"))) << r.output;
    EXPECT_EQ(pngSize(file("window.png")), std::make_pair(uint32_t(1334), uint32_t(750)));
    EXPECT_EQ(r.output.find("headless"), std::string::npos) << "fell back to headless:\n" << r.output;
}

// Xvfb's only OpenGL is Mesa's CPU rasteriser: left to itself the game draws with SDL's
// software renderer; forced either way, it draws with what it was told.
TEST_F(QuibbetRunTest, AWindowLeavesOpenGlOnTheCpuForTheSoftwareRendererUnlessForced) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    auto rendererOf = [&](const std::string& env, const std::string& flags) {
        RunResult r = runShell("env -u SDL_VIDEODRIVER -u SDL_RENDER_DRIVER -u QUIBBET_RENDERER " + env +
                               " SDL_AUDIODRIVER=dummy " + xvfbRun() + quibbet("--verbose --frames 4 " + flags));
        EXPECT_EQ(r.exitCode, 0) << r.output;
        const std::string mark = "drawing with SDL's '";
        const size_t at = r.output.find(mark);
        EXPECT_NE(at, std::string::npos) << r.output;
        if (at == std::string::npos) return std::string();
        return r.output.substr(at + mark.size(), r.output.find('\'', at + mark.size()) - at - mark.size());
    };
    EXPECT_EQ(rendererOf("", ""), "software");
    EXPECT_EQ(rendererOf("QUIBBET_RENDERER=software", ""), "software");
    EXPECT_EQ(rendererOf("QUIBBET_RENDERER=software", "--renderer accelerated"), "opengl");
    EXPECT_EQ(rendererOf("", "--renderer=auto"), "software");
}

// SDL turns SIGTERM into the same quit event as closing the window. The signal goes once
// the game has started (its first scene logs the screen scales, a debug line).
TEST_F(QuibbetRunTest, ClosingTheWindowEndsTheProgramWithZero) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const std::string log = file("close.log");
    std::ofstream(file("close.sh")) << quibbet("--verbose") << " >'" << log << "' 2>&1 &\n"
                                    << "pid=$!\n"
                                    << "for i in $(seq 300); do grep -q ScreenUtil '" << log
                                    << "' && break; sleep 0.1; done\n"
                                    << "kill -TERM $pid\nwait $pid\necho \"exit=$?\"\n";
    RunResult r =
        runShell("env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy " + xvfbRun() + "sh '" + file("close.sh") + "'");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("exit=0"), std::string::npos) << r.output;
}

// Without a window manager (plain Xvfb) nothing grows a window for fullscreen. After the first
// F11 the screen must show the whole frame letterboxed, as the program drew it, and not a
// corner of it in the window's old place: block for block the screen's mean colours are the
// program's last frame's (the menu moves a little in between), and the bars are black.
TEST_F(QuibbetRunTest, TheFirstF11InABareXvfbShowsTheWholeFrame) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run or xdotool is not installed";
    const int screenW = 1600, screenH = 1000;
    fs::create_directories(m_dir / "fb");
    const std::string shot = file("shot.png"), seen = file("seen.xwd");
    std::ofstream(file("f11.sh")) << quibbet("--window 800x450 --frames 320 --screenshot '" + shot + "'") << " &\n"
                                  << "pid=$!\n"
                                  << "win() { xdotool search --onlyvisible --name quibbet 2>/dev/null | tail -1; }\n"
                                  << "while [ -z \"$(win)\" ] && kill -0 $pid 2>/dev/null; do sleep 0.2; done\n"
                                  << "sleep 1\n"
                                  << "xdotool key --window \"$(win)\" F11\n"
                                  << "sleep 2\n"
                                  << "cp '" << file("fb") << "/Xvfb_screen0' '" << seen << "'\n"
                                  << "wait $pid\necho \"exit=$?\"\n";
    RunResult r = runShell("env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy " + xvfbRun() + "-s '-screen 0 " +
                           std::to_string(screenW) + "x" + std::to_string(screenH) + "x24 -fbdir " + file("fb") +
                           "' sh '" + file("f11.sh") + "'");
    ASSERT_NE(r.output.find("exit=0"), std::string::npos) << r.output;
    ASSERT_EQ(r.output.find("running headless"), std::string::npos) << "no X server:\n" << r.output;
    XScreen screen, frame;
    ASSERT_TRUE(readXwd(seen, screen)) << r.output;
    ASSERT_TRUE(readPng(shot, frame));
    ASSERT_EQ(std::make_pair(screen.w, screen.h), std::make_pair(screenW, screenH));
    ASSERT_EQ(std::make_pair(frame.w, frame.h), std::make_pair(screenW, screenH));

    const eng::Size design = designSizeForFrame(eng::Size(800, 450));
    const eng::Letterbox box = eng::fitDesign(design, float(screenW), float(screenH));
    const int top = int(std::lround(box.offsetY)), bottom = int(std::lround(box.offsetY + design.height * box.scale));
    ASSERT_GT(top, 20);  // bars above and below
    const int side = 50;
    int blocks = 0, alike = 0;
    for (int y = top + 2; y + side <= bottom - 2; y += side)
        for (int x = 0; x + side <= screenW; x += side) {
            const std::array<int, 3> a = meanColour(screen, x, y, side), b = meanColour(frame, x, y, side);
            ++blocks;
            alike += std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) < 30;
        }
    EXPECT_GT(alike * 100, blocks * 90) << alike << " of " << blocks << " blocks alike";
    for (int x = 0; x + side <= screenW; x += side) {
        EXPECT_EQ(meanColour(screen, x, 0, top - 2)[1], 0) << "bar above at x " << x;
        EXPECT_EQ(meanColour(screen, x, bottom + 2, top - 4)[1], 0) << "bar below at x " << x;
    }
}

// Where a design point of the battle lies in a window: the design size follows the frame
// at launch; a later resize or fullscreen switch letterboxes that design area.
struct WindowCase {
    const char* name;
    int launchW, launchH;  // --window
    int finalW, finalH;    // the window when the clicks come (after a resize, fullscreen)
    const char* screen;    // Xvfb screen
    const char* extraFlags;
    const char* beforeClicks;  // shell lines run once the window is there ($wid is set)
};

eng::Vec2 windowPointOf(const WindowCase& c, const eng::Vec2& design) {
    const eng::Size area = designSizeForFrame(eng::Size(float(c.launchW), float(c.launchH)));
    const eng::Letterbox box = eng::fitDesign(area, float(c.finalW), float(c.finalH));
    return eng::Vec2(box.offsetX + design.x * box.scale, box.offsetY + (area.height - design.y) * box.scale);
}

// The pause button's design point: placed with the adapt flag at (1270, 699).
eng::Vec2 pauseButtonOf(const WindowCase& c) {
    const eng::Size area = designSizeForFrame(eng::Size(float(c.launchW), float(c.launchH)));
    return eng::Vec2(1270 * area.width / 1334, 699 * area.height / 750);
}

// A spot of empty sky. Where the window is smaller than the design area, the spot that a
// second scaling of the mouse would have sent onto the pause button (at 1024x768 the
// window point (748, 40)); else a spot between the props and the pause button.
eng::Vec2 skyClickOf(const WindowCase& c) {
    const eng::Size area = designSizeForFrame(eng::Size(float(c.launchW), float(c.launchH)));
    const float k = eng::fitDesign(area, float(c.finalW), float(c.finalH)).scale;
    const eng::Vec2 pause = windowPointOf(c, pauseButtonOf(c));
    if (k < 1) return eng::Vec2(pause.x * k, pause.y * k);
    return windowPointOf(c, eng::Vec2(area.width * 0.55f, area.height - 60));
}

struct ClickCase {
    WindowCase window;
    bool onPause;  // else an empty spot of sky, well away from every control
};

class RealWindowClickTest : public QuibbetRunTest, public ::testing::WithParamInterface<ClickCase> {};

// A person's mouse in a real X11 window: a click on the pause button pauses the battle, and
// the pause dialog's black mask covers the ground at the bottom of the screen; a click on
// empty sky leaves the battle running. The clicks repeat until the program ends, since the
// battle takes taps only once its opening has run (real time here, slower on a busy
// machine); once paused, more clicks land on the dialog's mask and do nothing.
TEST_P(RealWindowClickTest, TheMouseHitsWhereItPoints) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run or xdotool is not installed";
    const ClickCase& c = GetParam();
    const WindowCase& w = c.window;
    const eng::Vec2 click = c.onPause ? windowPointOf(w, pauseButtonOf(w)) : skyClickOf(w);
    const std::string shot = file("shot.png");
    std::ofstream(file("click.sh")) << quibbet("--window " + std::to_string(w.launchW) + "x" +
                                               std::to_string(w.launchH) + " " + w.extraFlags +
                                               " --start 1 --frames 320 --screenshot '" + shot + "'")
                                    << " &\n"
                                    << "pid=$!\n"
                                    // SDL may make the window anew for its renderer: look it up each time.
                                    << "win() { xdotool search --onlyvisible --name quibbet 2>/dev/null | tail -1; }\n"
                                    << "while [ -z \"$(win)\" ] && kill -0 $pid 2>/dev/null; do sleep 0.2; done\n"
                                    << "sleep 1\n"
                                    << "wid=$(win)\n"
                                    << w.beforeClicks << "\n"
                                    << "sleep 0.5\n"
                                    << "while kill -0 $pid 2>/dev/null; do\n"
                                    << "  xdotool mousemove --window \"$(win)\" " << int(std::lround(click.x)) << " "
                                    << int(std::lround(click.y)) << " click 1 2>/dev/null\n"
                                    << "  sleep 0.5\n"
                                    << "done\n"
                                    << "wait $pid\necho \"exit=$?\"\n";
    RunResult r = runShell("env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy " + xvfbRun() + "-s '-screen 0 " +
                           std::string(w.screen) + "' sh '" + file("click.sh") + "'");
    ASSERT_NE(r.output.find("exit=0"), std::string::npos) << r.output;
    ASSERT_EQ(r.output.find("running headless"), std::string::npos) << "no X server:\n" << r.output;
    ASSERT_EQ(pngSize(shot), std::make_pair(uint32_t(w.finalW), uint32_t(w.finalH))) << r.output;
    // Design point (700, 40): the ground in the battle, the opaque mask once paused.
    const eng::Vec2 ground = windowPointOf(w, eng::Vec2(700, 40));
    const Rgb pixel = pngPixel(shot, int(ground.x), int(ground.y));
    const int sum = pixel.r + pixel.g + pixel.b;
    if (c.onPause) {
        EXPECT_LT(sum, 30) << "not paused: " << pixel.r << "," << pixel.g << "," << pixel.b << "\n" << r.output;
    } else {
        EXPECT_GT(sum, 90) << "paused by a click on the sky: " << pixel.r << "," << pixel.g << "," << pixel.b;
    }
}

const WindowCase kWide{"wide2160x1080", 2160, 1080, 2160, 1080, "2200x1200x24", "", ""};
const WindowCase kFourThree{"fourThree1024x768", 1024, 768, 1024, 768, "1400x900x24", "", ""};
const WindowCase kResized{
    "resizedTo1000x800", 1334, 750, 1000, 800, "1400x900x24", "", "xdotool windowsize $wid 1000 800"};
const WindowCase kFullscreen{"fullscreen1600x900", 1600, 900, 1600, 900, "1600x900x24", "--fullscreen", ""};

INSTANTIATE_TEST_SUITE_P(Windows, RealWindowClickTest,
                         ::testing::Values(ClickCase{kWide, true}, ClickCase{kWide, false}, ClickCase{kFourThree, true},
                                           ClickCase{kFourThree, false}, ClickCase{kResized, true},
                                           ClickCase{kResized, false}, ClickCase{kFullscreen, true}),
                         [](const ::testing::TestParamInfo<ClickCase>& info) {
                             return std::string(info.param.window.name) + (info.param.onPause ? "Pause" : "Sky");
                         });

}  // namespace

// A level from a photo, made without a window, then played by the bot with --start mine.
TEST_F(QuibbetRunTest, AMadeLevelPlaysWithStartMine) {
    const std::string photos = std::string(QB_SOURCE_DIR) + "/tests/photolevel/photos/";
    RunResult none = runShell(quibbet("--headless --frames 2 --start mine"));
    EXPECT_EQ(none.exitCode, 2) << none.output;
    EXPECT_NE(none.output.find("--make-level PHOTO"), std::string::npos) << none.output;

    for (const char* name : {"street.jpg", "portrait.jpg"}) {
        RunResult made = runShell(quibbet("--make-level '" + photos + name + "'"));
        EXPECT_EQ(made.exitCode, 0) << made.output;
    }
    EXPECT_TRUE(fs::is_directory(m_dir / "data/mine/photo_0002")) << "the newest";
    RunResult play = runShell("SDL_AUDIODRIVER=dummy " + quibbet("--headless --start mine --autoplay --frames 300 "
                                                                 "--screenshot '" +
                                                                 file("mine.png") + "'"));
    EXPECT_EQ(play.exitCode, 0) << play.output;
    EXPECT_TRUE(isPng(file("mine.png"))) << play.output;
    // The win is kept as any set's: a record of the photo set (id 9001) at its next level.
    std::ifstream history(m_dir / "data/history.dat", std::ios::binary);
    int32_t record[3] = {};
    history.read(reinterpret_cast<char*>(record), sizeof record);
    EXPECT_EQ(record[0], 9001);
}

// A photo that gives no level: status 1, a line naming the photo, and no data directory.
// (The maker's own tests cover the other refusals: huge, cut short, a FIFO, ...)
TEST_F(QuibbetRunTest, AFlatTinyOrUnreadablePhotoExitsOneAndWritesNothing) {
    // A grey 800x600 picture: nothing in it to change.
    SDL_Surface* grey = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(grey, nullptr);
    SDL_FillRect(grey, nullptr, SDL_MapRGB(grey->format, 128, 128, 128));
    ASSERT_EQ(IMG_SavePNG(grey, file("grey.png").c_str()), 0);
    SDL_FreeSurface(grey);
    // A 100x80 PNG's header: the size is known before anything is decoded.
    std::ofstream(file("tiny.png"), std::ios::binary)
        << std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x64\0\0\0\x50\x08\x02\0\0\0\0\0\0\0", 33);
    std::ofstream(file("notes.jpg"), std::ios::binary) << "not a photo";
    const std::pair<const char*, const char*> cases[] = {{"grey.png", "is too flat"},
                                                         {"tiny.png", "is 100x80, too small for a level"},
                                                         {"notes.jpg", "is not a JPEG or PNG picture"}};
    for (const auto& [name, says] : cases) {
        RunResult r = runShell(quibbet("--make-level '" + file(name) + "'"));
        EXPECT_EQ(r.exitCode, 1) << r.output;
        EXPECT_NE(r.output.find("quibbet: '" + file(name) + "' " + says), std::string::npos) << r.output;
        EXPECT_FALSE(fs::exists(m_dir / "data"));
    }
}
