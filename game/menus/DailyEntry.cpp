// SPDX-License-Identifier: MIT
#include "menus/DailyEntry.h"

#include <string>

#include "battle/BattleLayer.h"
#include "daily/DailyLevel.h"
#include "daily/DailyStreak.h"
#include "data/XmlCache.h"
#include "kit/MainControl.h"
#include "rewards/RewardDay.h"
#include "ui/UiText.h"

namespace daily_entry {

bool open() {
    XmlCache* cache = XmlCache::instance();
    cache->joinThread();  // the battle looks its chapter up in the tables the thread fills
    const int day = reward_day::today();
    SunModel* set = daily_level::prepare(*cache, day);
    if (!set) return false;
    MainControl* control = MainControl::getInstance();
    control->changeScene(SCENE_BATTLE);
    GameScene* scene = control->getCurScene();
    auto* battle = scene ? dynamic_cast<BattleLayer*>(scene->getLayer()) : nullptr;
    if (!battle) return false;
    battle->setSunData(set, 0);
    // The day the level was made for: a win after midnight still counts for that day.
    battle->setWinRecorder([day] { daily_streak::recordWin(day); });
    return true;
}

eng::Node* addButton(eng::Node* parent, const UiHelp::ButtonCallback& click, const eng::Vec2& pos, int tag) {
    eng::ui::Button* button = UiHelp::createButton("res/general/blue_button.png", click, pos, true);
    if (!button) return nullptr;
    button->setTag(tag);
    parent->addChild(button);
    const eng::Size size = button->getContentSize();
    // Two lines inside the button: the caption over the streak.
    FontConfig font;
    font.fontSize = 32;
    if (eng::Label* caption = UiHelp::createLabel(UI_TEXT[kTextToday], eng::Vec2(size.width / 2, size.height * 0.64f),
                                                  button, eng::Color4B(0, 0, 0, 0), font, false))
        caption->setMaxWidth(size.width - 40);
    const int streak = daily_streak::current(daily_streak::loadSaved(), reward_day::today());
    font.fontSize = 22;
    const std::string text = std::string(UI_TEXT[kTextStreak]) + " " + std::to_string(streak);
    if (eng::Label* label = UiHelp::createLabel(text, eng::Vec2(size.width / 2, size.height * 0.3f), button,
                                                eng::Color4B(0, 0, 0, 0), font, false)) {
        label->setTag(kStreakLabelTag);
        label->setMaxWidth(size.width - 40);
    }
    return button;
}

}  // namespace daily_entry
