// SPDX-License-Identifier: MIT
#include "challenge/ChallegeResult.h"

#include <algorithm>
#include <cstdio>  // Required for: snprintf()
#include <new>

#include "engine/nodes/Sprite.h"
#include "kit/Arrangement.h"
#include "kit/CreateFunc.h"
#include "platform/AAdManager.h"
#include "state/DataManager.h"
#include "state/MusicManager.h"
#include "ui/MaskLayer.h"
#include "ui/ScreenUtil.h"
#include "ui/UiHelp.h"
#include "ui/UiText.h"

namespace {

void setText(eng::Node* parent, const char* name, const char* text) {
    auto* widget = parent ? dynamic_cast<eng::ui::Text*>(parent->getChildByName(name)) : nullptr;
    if (widget) {
        widget->setString(text);
    } else {
        eng::warn("ChallegeResult: %s has no %s", ChallegeResult::kLayout, name);
    }
}

}  // namespace

ChallegeResult::ChallegeResult(const Callback& callback) : GameDialog(callback) {
    AAdManager::getInstance()->showInss(3);
}

ChallegeResult* ChallegeResult::create(const Callback& callback, int score, int startRecord) {
    return setUpGameNode(new (std::nothrow) ChallegeResult(callback), score, startRecord);
}

const char* ChallegeResult::titleFor(int score, int startRecord) {
    return score > startRecord ? UI_TEXT[kTextNewRecord] : UI_TEXT[kTextRecord];
}

void ChallegeResult::coverBack() {
    if (!m_back) return;
    // Covers the area; what is too much in one direction lies beyond its edges. On a
    // landscape frame the area is the box, and the factor is exactly 1.
    const eng::Rect area = Arrangement::areaInBox();
    m_back->setPosition(area.getMidX(), area.getMidY());
    m_back->setScale(ScreenUtil::coverScale() *
                     std::max(area.size.width / ScreenUtil::width, area.size.height / ScreenUtil::height));
}

bool ChallegeResult::init(int score, int startRecord) {
    if (!GameLayer::init()) return false;
    if (MaskLayer* mask = MaskLayer::createLayer(100)) addChild(mask);
    m_back = UiHelp::addImage("res/challenge/challege_result_back.jpg", this, eng::Vec2(0, 0), false);
    coverBack();
    listen(Arrangement::changed, [this] { coverBack(); });
    if (!placeLayout(kLayout)) return true;  // logged by the loader; a packaging fault
    bindButtons({{"Button_1", DIALOG_SHARE},
                 {"Button_2", DIALOG_HOME},
                 {"Button_3", DIALOG_CHALLENGE},
                 {"Button_4", DIALOG_SHOW_MISSED}},
                [this](eng::Ref* sender, eng::ui::Widget::TouchEventType type) { touchEvent(sender, type); });
    m_showMissed = captionButton("Button_4", kTextShowMissed);

    char text[128];
    eng::Node* panel = m_root->getChildByTag(kTagRecordPanel);
    std::snprintf(text, sizeof text, "%d", DataManager::getInstance()->getRecord());
    setText(panel, "Text_1", text);
    std::snprintf(text, sizeof text, "%s", titleFor(score, startRecord));
    setText(panel ? panel->getChildByName("new_record_back_3") : nullptr, "Text_2", text);
    std::snprintf(text, sizeof text, "%d", score);
    setText(m_root->getChildByName("challege_cur_back_4"), "Text_3", text);
    return true;
}

void ChallegeResult::touchEvent(eng::Ref* sender, eng::ui::Widget::TouchEventType type) {
    const std::optional<DialogCode> code = endedCode(sender, type);
    if (!code) return;
    MusicManager::getInstance()->playEffect("music/button.mp3");
    if (*code == DIALOG_SHOW_MISSED) {
        setVisible(false);  // shown again once the player has seen what they missed
    } else if (*code != DIALOG_SHARE) {
        close();  // takes effect after the callback, which may replace the scene
    }
    report(*code);
}

void ChallegeResult::onBackKey() { tapDescendant(DIALOG_CHALLENGE); }
