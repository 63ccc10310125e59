// SPDX-License-Identifier: MIT
// End to end through an input script, as `quibbet --input` feeds it: splash, main menu,
// single player, chooser, a set, its battle, and the battle's back to the chooser. The
// saved progress the load thread reads last is held back until single player has been
// pressed, so the press must wait for the load thread.
#include <dlfcn.h>  // Required for: dlsym()
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "InputScript.h"
#include "battle/BattleLayer.h"
#include "data/SunModel.h"
#include "engine/Engine.h"
#include "kit/MainControl.h"
#include "menus/ChooseModel.h"
#include "shell/AppDelegate.h"
#include "support/TestEnv.h"

namespace {

// The saved progress whose opening waits until the test has written it (a save must be a
// regular file: a named pipe would be refused).
std::atomic<const char*> g_heldPath{nullptr};
std::atomic<bool> g_heldWritten{false};

}  // namespace

// Stands in for the C library's open in this test binary: the load thread, which reads the
// saves after the tables, waits on the held file as on a slow disk.
extern "C" int open(const char* path, int flags, ...) {
    mode_t mode = 0;
    if (flags & O_CREAT) {
        va_list rest;
        va_start(rest, flags);
        mode = mode_t(va_arg(rest, int));
        va_end(rest);
    }
    const char* held = g_heldPath;
    if (held && std::strcmp(held, path) == 0)
        for (int i = 0; i < 2000 && !g_heldWritten; ++i) usleep(10000);
    static auto* real = reinterpret_cast<int (*)(const char*, int, ...)>(dlsym(RTLD_NEXT, "open"));
    return real(path, flags, mode);
}

namespace {

namespace fs = std::filesystem;

// A writable directory whose "history.dat" the load thread waits for until the test
// writes the progress record.
class HeldSaves {
public:
    HeldSaves() {
        std::string pattern = (fs::temp_directory_path() / "quibbet-flow-XXXXXX").string();
        dir = mkdtemp(pattern.data());
        progress = dir + "/history.dat";
        g_heldPath = progress.c_str();
    }
    ~HeldSaves() {
        g_heldPath = nullptr;
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    // Writes one record (id, version, index) once `go` is set and the delay has passed,
    // or after 20 s, so a failing test cannot hang.
    std::thread writer(std::atomic<bool>& go, std::chrono::milliseconds delay, int32_t id, int32_t version,
                       int32_t index) const {
        return std::thread([this, &go, delay, id, version, index] {
            for (int i = 0; i < 2000 && !go; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            std::this_thread::sleep_for(delay);
            const int32_t record[3] = {id, version, index};  // little-endian on this machine
            std::ofstream(progress + ".part", std::ios::binary)
                .write(reinterpret_cast<const char*>(record), sizeof record);
            fs::rename(progress + ".part", progress);
            g_heldWritten = true;
        });
    }

    std::string dir, progress;
};

TEST(MenuFlowScriptTest, SplashMenuSinglePlayerChooserASetAndItsBattle) {
    HeldSaves saves;
    qbtest::ensureView(1334, 750);
    qbtest::resetDirector();  // the packaged content of the source tree
    eng::FileUtils::getInstance()->setSearchPaths({});
    eng::FileUtils::getInstance()->setWritablePath(saves.dir + "/");
    eng::AudioEngine::setBackend(eng::AudioEngine::Backend::SILENT);

    // The menu appears 1.55 s (frame 50) after the splash; the first food set lies at
    // (259, 244) on the chooser's first page.
    constexpr long kSinglePlayerFrame = 60, kSetFrame = 70;
    InputScript script;
    std::string error;
    ASSERT_TRUE(
        script.parse("# single player\n"
                     "60 down 259 400\n60 up 259 400\n"
                     "# the first set, with a finger that wobbles a little\n"
                     "70 down 259 250\n71 move 262 248\n72 up 262 248\n",
                     error))
        << error;

    std::atomic<bool> pressing{false};
    // The first food set (id 1, version 1) was left at level 3.
    std::thread writer = saves.writer(pressing, std::chrono::milliseconds(300), 1, 1, 3);
    AppDelegate app;
    app.initGLContextAttrs();
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    eng::Director* director = eng::Director::getInstance();
    MainControl* control = MainControl::getInstance();
    double pressSeconds = 0;
    for (long frame = 0; frame < 90; ++frame) {
        if (frame == kSinglePlayerFrame) {
            EXPECT_EQ(control->getCurSceneId(), SCENE_WELCOM);
            pressing = true;
            const auto start = std::chrono::steady_clock::now();
            script.feed(frame, *director->getEventDispatcher());
            pressSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            EXPECT_EQ(control->getCurSceneId(), SCENE_CHOOSE);
        } else {
            script.feed(frame, *director->getEventDispatcher());
        }
        if (frame == kSetFrame - 1) {
            auto* chooser = dynamic_cast<ChooseModel*>(control->getCurScene()->getLayer());
            ASSERT_NE(chooser, nullptr);
            ASSERT_EQ(chooser->getPageView()->getPage(0)->getChildren().size(), 3u);  // the food sets
            // Built after the saves were read: the first set shows its level reached.
            eng::Node* first = chooser->getPageView()->getPage(0)->getChildByTag(1);
            ASSERT_NE(first, nullptr);
            bool showsThree = false;
            for (eng::Node* child : first->getChildren()) {
                auto* label = dynamic_cast<eng::Label*>(child);
                showsThree = showsThree || (label && label->getString() == "3");
            }
            EXPECT_TRUE(showsThree);
        }
        director->stepFrame(qbtest::kFrameDt);
    }
    writer.join();
    EXPECT_GE(pressSeconds, 0.25);  // single player waited for the load thread

    ASSERT_EQ(control->getCurSceneId(), SCENE_BATTLE);
    auto* battle = dynamic_cast<BattleLayer*>(control->getCurScene()->getLayer());
    ASSERT_NE(battle, nullptr);
    ASSERT_NE(battle->getSunModel(), nullptr);
    EXPECT_EQ(battle->getSunModel()->getId(), 1);
    EXPECT_EQ(battle->getIndex(), 3);

    battle->clickBack();  // the battle's back action
    director->stepFrame(qbtest::kFrameDt);
    EXPECT_EQ(control->getCurSceneId(), SCENE_CHOOSE);
    qbtest::resetDirector();
}

}  // namespace
