// End-to-end runs of the desktop program.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include <SDL_image.h>  // Required for: IMG_Load() of the screenshot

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
    RunResult r = runShell("SDL_AUDIODRIVER=dummy " + quibbet("--headless --frames 64 --screenshot '" +
                                                               file("out.png") + "'"));
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(isPng(file("out.png"))) << r.output;
    EXPECT_TRUE(fs::is_directory(m_dir / "data"));
}

TEST_F(QuibbetRunTest, TheScreenshotHasTheWindowSize) {
    RunResult r = runShell(quibbet("--headless --frames 4 --window 2160x1080 --screenshot '" + file("wide.png") + "'"));
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(pngSize(file("wide.png")), std::make_pair(uint32_t(2160), uint32_t(1080)));
}

TEST_F(QuibbetRunTest, AMalformedInputLineStopsBeforeStartingAndNamesTheLine) {
    std::ofstream(file("input.txt")) << "1 down 10 10\n2 up 10 10\n3 sideways 1 2\n";
    RunResult r = runShell(quibbet("--headless --frames 8 --screenshot '" + file("out.png") + "' --input '" +
                                   file("input.txt") + "'"));
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.output.find("line 3"), std::string::npos) << r.output;
    EXPECT_FALSE(fs::exists(file("out.png")));
    EXPECT_FALSE(fs::exists(m_dir / "data"));
}

TEST_F(QuibbetRunTest, AWellFormedInputScriptRuns) {
    std::ofstream(file("input.txt")) << "1 down 667 375\n2 move 670 380\n3 up 670 380\n";
    RunResult r = runShell("SDL_AUDIODRIVER=dummy " + quibbet("--headless --frames 8 --input '" + file("input.txt") +
                                                               "'"));
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

TEST_F(QuibbetRunTest, UnknownFlagsAndBadValuesExitTwo) {
    for (const char* args : {"--bogus", "--frames nope", "--window 12", "--start 1:x"}) {
        RunResult r = runShell(quibbet(args));
        EXPECT_EQ(r.exitCode, 2) << args;
        EXPECT_NE(r.output.find("quibbet:"), std::string::npos) << r.output;
    }
}

TEST_F(QuibbetRunTest, HelpAndVersionExitZero) {
    RunResult help = runShell(quibbet("--help"));
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--input FILE"), std::string::npos);
    RunResult version = runShell(quibbet("--version"));
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output.rfind("quibbet ", 0), 0u) << version.output;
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
    RunResult r = runShell("env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy xvfb-run -a " +
                           quibbet("--frames 16 --screenshot '" + file("window.png") + "'"));
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(isPng(file("window.png"))) << r.output;
    EXPECT_EQ(pngSize(file("window.png")), std::make_pair(uint32_t(1334), uint32_t(750)));
    EXPECT_EQ(r.output.find("headless"), std::string::npos) << "fell back to headless:\n" << r.output;
}

// SDL turns SIGTERM into the same quit event as closing the window. The signal goes once
// the game has started (its first scene logs the screen scales).
TEST_F(QuibbetRunTest, ClosingTheWindowEndsTheProgramWithZero) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const std::string log = file("close.log");
    std::ofstream(file("close.sh")) << quibbet("") << " >'" << log << "' 2>&1 &\n"
                                    << "pid=$!\n"
                                    << "for i in $(seq 300); do grep -q ScreenUtil '" << log
                                    << "' && break; sleep 0.1; done\n"
                                    << "kill -TERM $pid\nwait $pid\necho \"exit=$?\"\n";
    RunResult r = runShell("env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy xvfb-run -a sh '" + file("close.sh") + "'");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("exit=0"), std::string::npos) << r.output;
}

// A person's mouse in a real X11 window: a click on the pause button pauses the battle, and
// the pause dialog's black mask covers the ground at the bottom of the screen. The clicks
// repeat, since the battle takes taps only once its opening has run (real time here);
// once paused, more clicks at that spot land on the mask and do nothing.
TEST_F(QuibbetRunTest, AMouseClickInARealWindowPausesTheBattle) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run or xdotool is not installed";
    const std::string shot = file("paused.png");
    std::ofstream(file("click.sh")) << quibbet("--start 1 --frames 320 --screenshot '" + shot + "'") << " &\n"
                                    << "pid=$!\n"
                                    << "sleep 4\n"
                                    << "for i in 1 2 3 4; do\n"
                                    << "  wid=$(xdotool search --name quibbet | head -1)\n"
                                    << "  [ -n \"$wid\" ] && xdotool mousemove --window $wid 1270 51 click 1\n"
                                    << "  sleep 1\n"
                                    << "done\n"
                                    << "wait $pid\necho \"exit=$?\"\n";
    RunResult r = runShell("env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1400x800x24' sh '" +
                           file("click.sh") + "'");
    EXPECT_NE(r.output.find("exit=0"), std::string::npos) << r.output;
    // Design point (700, 40): the ground in the battle, the opaque mask once paused.
    const Rgb pixel = pngPixel(shot, 700, 750 - 40);
    EXPECT_LT(pixel.r + pixel.g + pixel.b, 30) << pixel.r << "," << pixel.g << "," << pixel.b << "\n" << r.output;
}

}  // namespace
