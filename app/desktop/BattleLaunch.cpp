// SPDX-License-Identifier: MIT
#include "BattleLaunch.h"

#include "battle/BattleLayer.h"
#include "data/XmlCache.h"
#include "engine/Engine.h"
#include "kit/MainControl.h"
#include "menus/DailyEntry.h"
#include "shell/AutoPlayer.h"
#include "state/DataManager.h"

namespace {

// Opens a battle directly from the launch options and, when asked, keeps a bot playing. install()
// puts one callback on the director's scheduler; it waits until the main menu is the current
// scene, opens what was asked for once, and after that runs only for the bot. The functions that
// open a scene register the menu's sprite sheet first, because this path skips the menu screens
// that would load it. checkStart answers beforehand, from tables passed in, whether a set and
// level exist, and touches no scene.
const char* const kHookKey = "battle_launch";
const char* const kMenuSheet = "res/welcom/welcom_png.plist";

struct LaunchHook {
    bool started = false;
    AutoPlayer bot;

    void update(float dt) {
        const LaunchOptions& options = launchOptions();
        // The splash switches to the main menu once its wait is over: then start.
        if (!started && options.start != StartMode::NONE &&
            MainControl::getInstance()->getCurSceneId() == SCENE_WELCOM) {
            // Set before the opening call, so an open that fails is not tried again on the next
            // frame, and a later return to the main menu does not start the battle a second time.
            started = true;
            if (options.start == StartMode::SET)
                BattleLaunch::openBattle(options.startSet, options.startLevel);
            else
                BattleLaunch::openMode(options.start);
            // Without the bot there is nothing left to watch each frame.
            if (!options.autoplay) eng::Director::getInstance()->getScheduler()->unschedule(kHookKey, this);
        }
        // Runs whether or not a start was asked for: with --autoplay alone, started stays false
        // and the bot works from the splash and menu onwards.
        if (options.autoplay) bot.update(dt);
    }
};

// The one instance has a fixed address, which the scheduler uses as the target; the unschedule in
// update() passes the same address as this.
LaunchHook& hook() {
    static LaunchHook instance;
    return instance;
}

// The way through the main menu registers its sheet, whose badge and music frames the
// battles and their pause dialog show.
void registerMenuSheet() {
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    // One frame name stands for the whole sheet: if it is already known, the plist is not loaded
    // again.
    if (!frames->getSpriteFrameByName("music_1.png")) frames->addSpriteFramesWithFile(kMenuSheet);
}

}  // namespace

namespace BattleLaunch {

void install() {
    const LaunchOptions& options = launchOptions();
    if (options.start == StartMode::NONE && !options.autoplay) return;
    eng::Scheduler* scheduler = eng::Director::getInstance()->getScheduler();
    // Target and key must stay the pair that update() gives to unschedule, or the callback would
    // keep running after the start.
    scheduler->schedule([](float dt) { hook().update(dt); }, &hook(), 0, false, kHookKey);
}

bool openBattle(int setId, int level) {
    XmlCache* cache = XmlCache::instance();
    // The tables are filled on a loading thread, so it has to be finished before the lookup.
    cache->joinThread();
    SunModel* set = cache->getDataById<SunModel>(setId, cache->sunModelMap);
    if (!set) {
        eng::warn("--start: the content has no chapter set %d", setId);
        return false;
    }
    // No level given: where the player left the set, as the chooser starts it.
    if (level < 0) level = DataManager::getInstance()->getSaveData(setId).index;
    // The cast checks both ends at once, as a negative index turns into a huge unsigned one. With
    // three levels, 0 to 2 pass, while 3 falls back to 0.
    if (static_cast<unsigned>(level) >= set->chapterIds.size()) {
        eng::warn("--start: chapter set %d has no level %d; starting at 0", setId, level);
        level = 0;
    }
    registerMenuSheet();
    MainControl* control = MainControl::getInstance();
    control->changeScene(SCENE_BATTLE);
    GameScene* scene = control->getCurScene();
    // The battle layer exists only after changeScene, so the set and level are handed over last;
    // if another layer came up, the cast gives null and the result is false.
    auto* battle = scene ? dynamic_cast<BattleLayer*>(scene->getLayer()) : nullptr;
    if (!battle) return false;
    battle->setSunData(set, level);
    return true;
}

bool openMode(StartMode mode) {
    if (mode == StartMode::DAILY) {
        registerMenuSheet();
        return daily_entry::open();
    }
    // NONE and SET are turned away here; a set needs its numbers and goes through openBattle.
    if (mode != StartMode::CHALLENGE && mode != StartMode::TWO_PLAYER) return false;
    XmlCache::instance()->joinThread();  // the menu waits for the content the same way
    registerMenuSheet();
    const SceneId id = mode == StartMode::CHALLENGE ? SCENE_CHALLEGE : SCENE_TWO_PLAYER;
    MainControl* control = MainControl::getInstance();
    control->changeScene(id);
    return control->getCurSceneId() == id;  // a mode with nothing to play keeps the menu
}

std::string checkStart(const XmlCache& tables, int setId, int level) {
    const SunModel* set = tables.getDataById<SunModel>(setId, tables.sunModelMap);
    if (!set) {
        std::string ids;
        for (const auto& entry : tables.sunModelMap) ids += (ids.empty() ? "" : ", ") + std::to_string(entry.first);
        if (ids.empty()) return "--start: the content holds no chapter set";
        return "--start: there is no chapter set " + std::to_string(setId) + "; the sets are " + ids;
    }
    const size_t levels = set->chapterIds.size();
    // A negative level passes, since openBattle then picks the saved one. In a set of 5 levels,
    // level 5 gives "has levels 0 to 4". The empty set is answered first, because levels - 1 would
    // wrap around at zero.
    if (level >= 0 && static_cast<size_t>(level) >= levels) {
        if (levels == 0) return "--start: chapter set " + std::to_string(setId) + " has no levels";
        return "--start: chapter set " + std::to_string(setId) + " has levels 0 to " + std::to_string(levels - 1) +
               "; there is no level " + std::to_string(level);
    }
    return "";
}

}  // namespace BattleLaunch

std::string BattleLaunch::checkStart(const LaunchOptions& launch) {
    if (launch.start != StartMode::SET) return "";
    // A local cache that is dropped on return, separate from the shared XmlCache::instance() that
    // the battle reads later.
    XmlCache tables;
    tables.loadTables();
    return checkStart(tables, launch.startSet, launch.startLevel);
}
