// SPDX-License-Identifier: MIT
// The challenge and two-player battles on the battle fixture's content: its three solid
// levels as the whole all-chapters list, the modes' real layouts and pictures copied from
// res/, and a record file of our choosing. Frames of 1/32 s, touches through the dispatcher.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "battle/BattleLayer.h"
#include "data/XmlCache.h"
#include "game/battle/BattleFixture.h"
#include "game/battle/BattleTestSupport.h"
#include "kit/MainControl.h"
#include "state/DataManager.h"
#include "support/TestEnv.h"

namespace endless_fixture {

namespace fs = std::filesystem;

// Once per process: the real files of the two modes over the fixture's asset root.
inline void installModeContent() {
    static const bool done = [] {
        const fs::path from = fs::path(qbtest::sourceDir()) / "res";
        const fs::path to = fs::path(battle_fixture::install().root) / "res";
        const auto over = fs::copy_options::overwrite_existing | fs::copy_options::recursive;
        for (const char* dir : {"challenge", "twoplayer"}) fs::copy(from / dir, to / dir, over);
        for (const char* file :
             {"challege_result.csb", "battle_two_player.csb", "battle/challege_battle_top.png",
              "battle/challege_battle_cur.png", "battle/two_player_1p.jpg", "battle/two_player_2p.jpg"}) {
            fs::copy(from / file, to / file, over);
        }
        return true;
    }();
    (void)done;
}

}  // namespace endless_fixture

class EndlessModeTest : public ::testing::Test {
protected:
    void SetUp() override {
        battle_fixture::setUpView(1334, 750);
        battle_fixture::install();
        endless_fixture::installModeContent();
        for (int level = 0; level < battle_fixture::kLevels; ++level) {
            battle_fixture::setPoints(level, battle_fixture::kFivePoints);
        }
        std::vector<Chapter*> levels;
        for (int level = 0; level < battle_fixture::kLevels; ++level) {
            levels.push_back(XmlCache::instance()->chapterMap.at(battle_fixture::kSetId * 100 + level));
        }
        chapters.set(levels);
        writeRecord(0);
    }
    void TearDown() override {
        keepCurrentScene();
        eng::Director::getInstance()->reset();
    }

    static std::string recordPath() { return battle_fixture::install().dataDir + "/record.dat"; }
    // The stored record, as the game reads it at start.
    static void writeRecord(int value) {
        std::ofstream out(recordPath(), std::ios::binary);
        for (int shift = 0; shift < 32; shift += 8) out.put(static_cast<char>(static_cast<uint32_t>(value) >> shift));
        out.close();
        DataManager::getInstance()->loadRecordFile();
    }
    static int recordOnDisk() {
        std::ifstream in(recordPath(), std::ios::binary);
        const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), {});
        if (b.size() < 4) return -1;
        return static_cast<int>(b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24);
    }

    // The scene switch the main menu makes; the new layer, or null.
    template <class T>
    T* start(SceneId id) {
        MainControl::getInstance()->changeScene(id);
        GameScene* scene = MainControl::getInstance()->getCurScene();
        T* layer = scene ? dynamic_cast<T*>(scene->getLayer()) : nullptr;
        battle = layer;
        return layer;
    }
    // Steps until pred holds; the frames it took, or -1 after limit frames.
    static int stepUntil(const std::function<bool()>& pred, int limit = 400) {
        for (int frames = 0; frames <= limit; ++frames) {
            if (pred()) return frames;
            battle_fixture::step(1);
        }
        return -1;
    }
    int runToCountdown() {
        return stepUntil([this] { return battle->isBattleRunning(); });
    }
    eng::Vec2 centreOf(const DifPointData& p, bool right = false) const {
        eng::Sprite* picture = right ? battle->getRightImg() : battle->getLeftImg();
        return picture->convertToWorldSpace(eng::Vec2(float(p.x), float(p.y)));
    }
    // A tap on the first difference still to find, on the left or the right picture.
    void findOne(bool right = false, int id = 5) {
        battle_fixture::tap(centreOf(battle->getPoints().front(), right), id);
    }
    static eng::Vec2 centre(eng::Node* n) {
        const eng::Size s = n->getContentSize();
        return n->convertToWorldSpace(eng::Vec2(s.width / 2, s.height / 2));
    }
    static eng::Node* findByTag(eng::Node* root, int tag) {
        if (root->getTag() == tag) return root;
        for (eng::Node* c : root->getChildren()) {
            if (eng::Node* n = findByTag(c, tag)) return n;
        }
        return nullptr;
    }
    static std::string textOf(eng::Node* node) {
        auto* text = dynamic_cast<eng::ui::Text*>(node);
        return text ? text->getString() : std::string("(no text)");
    }

    BattleLayer* battle = nullptr;  // observed; owned by the running scene
    battle_fixture::DrawnChapters chapters;
};
