#include "challenge/ChallegeResult.h"

#include <algorithm>  // Required for: std::max()
#include <cstdio>     // Required for: snprintf()
#include <new>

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
        eng::log("ChallegeResult: %s has no %s", ChallegeResult::kLayout, name);
    }
}

}  // namespace

ChallegeResult::ChallegeResult(const std::function<void(int)>& callback) : m_callback(callback) {
    AAdManager::getInstance()->showInss(3);
}

ChallegeResult* ChallegeResult::create(const std::function<void(int)>& callback, int score, int startRecord) {
    auto* dialog = new (std::nothrow) ChallegeResult(callback);
    if (!dialog) return nullptr;
    if (!dialog->init(score, startRecord)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

const char* ChallegeResult::titleFor(int score, int startRecord) {
    return score > startRecord ? UI_TEXT[5] : UI_TEXT[4];
}

bool ChallegeResult::init(int score, int startRecord) {
    if (!GameLayer::init()) return false;
    if (MaskLayer* mask = MaskLayer::createLayer(100)) addChild(mask);
    if (eng::Sprite* back = UiHelp::addImage("res/challenge/challege_result_back.jpg", this, eng::Vec2(0, 0), false)) {
        back->setPosition(ScreenUtil::halfWidth, ScreenUtil::halfHeight);
        // Covers the screen; what is too much in one direction lies beyond its edges.
        back->setScale(std::max(ScreenUtil::scaleX, ScreenUtil::scaleY));
    }
    m_root = eng::CSLoader::createNode(kLayout);
    if (!m_root) return true;  // logged by the loader; a packaging fault
    m_root->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_root->setPosition(ScreenUtil::halfWidth, ScreenUtil::halfHeight + 50 * ScreenUtil::scaleY);
    m_root->setScale(ScreenUtil::standardScale);
    addChild(m_root);

    const struct {
        const char* name;
        int code;
    } buttons[] = {{"Button_1", kCodeShare}, {"Button_2", kCodeHome}, {"Button_3", kCodeAgain}};
    for (const auto& b : buttons) {
        auto* button = dynamic_cast<eng::ui::Widget*>(m_root->getChildByName(b.name));
        if (!button) {
            eng::log("ChallegeResult: %s has no %s", kLayout, b.name);
            continue;
        }
        button->setTag(b.code);
        button->addTouchEventListener(
            [this](eng::Ref* sender, eng::ui::Widget::TouchEventType type) { touchEvent(sender, type); });
    }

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
    if (type != eng::ui::Widget::TouchEventType::ENDED) return;
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    MusicManager::getInstance()->playEffect("music/button.mp3");
    const int code = node->getTag();
    eng::RefPtr<ChallegeResult> keep(this);  // the callback may replace the scene under us
    if (m_callback) m_callback(code);
    if (code != kCodeShare) removeFromParent();
}
