#include "battle/BattleLaunch.h"

#include "battle/AutoPlayer.h"
#include "battle/BattleLayer.h"
#include "data/XmlCache.h"
#include "engine/Engine.h"
#include "shell/LaunchOptions.h"
#include "shell/MainControl.h"
#include "state/DataManager.h"

namespace {

const char* const kHookKey = "battle_launch";
const char* const kMenuSheet = "res/welcom/welcom_png.plist";

struct LaunchHook {
    bool started = false;
    AutoPlayer bot;

    void update(float dt) {
        const LaunchOptions& options = launchOptions();
        // The splash switches to the main menu once its wait is over: then start.
        if (!started && options.startSet >= 0 && MainControl::getInstance()->getCurSceneId() == SCENE_WELCOM) {
            started = true;
            BattleLaunch::openBattle(options.startSet, options.startLevel);
            // Without the bot there is nothing left to watch each frame.
            if (!options.autoplay) eng::Director::getInstance()->getScheduler()->unschedule(kHookKey, this);
        }
        if (options.autoplay) bot.update(dt);
    }
};

LaunchHook& hook() {
    static LaunchHook instance;
    return instance;
}

}  // namespace

namespace BattleLaunch {

void install() {
    const LaunchOptions& options = launchOptions();
    if (options.startSet < 0 && !options.autoplay) return;
    eng::Scheduler* scheduler = eng::Director::getInstance()->getScheduler();
    scheduler->schedule([](float dt) { hook().update(dt); }, &hook(), 0, false, kHookKey);
}

bool openBattle(int setId, int level) {
    XmlCache* cache = XmlCache::instance();
    cache->joinThread();
    SunModel* set = cache->getDataById<SunModel>(setId, cache->sunModelMap);
    if (!set) {
        eng::log("--start: the content has no chapter set %d", setId);
        return false;
    }
    // No level given: where the player left the set, as the chooser starts it.
    if (level < 0) level = DataManager::getInstance()->getSaveData(setId).index;
    if (static_cast<unsigned>(level) >= set->chapterIds.size()) {
        eng::log("--start: chapter set %d has no level %d; starting at 0", setId, level);
        level = 0;
    }
    // The way through the main menu registers its sheet, whose badge and music frames the
    // battle and its pause dialog show.
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    if (!frames->getSpriteFrameByName("music_1.png")) frames->addSpriteFramesWithFile(kMenuSheet);
    MainControl* control = MainControl::getInstance();
    control->changeScene(SCENE_BATTLE);
    GameScene* scene = control->getCurScene();
    auto* battle = scene ? dynamic_cast<BattleLayer*>(scene->getLayer()) : nullptr;
    if (!battle) return false;
    battle->setSunData(set, level);
    return true;
}

}  // namespace BattleLaunch
