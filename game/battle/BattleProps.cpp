// SPDX-License-Identifier: MIT
// Props in battle: the clock prop (time back) and the magnifier (rings one difference).
#include <cstdint>

#include "battle/BattleLayer.h"
#include "state/DataManager.h"
#include "ui/MButton.h"
#include "ui/UiHelp.h"

namespace {
// Puts the two prop buttons on the battle and spends the props. The stock lives in DataManager and
// the labels only mirror it, so each use writes the new count to both. The clock prop stores
// m_targetTime before it starts the animation that fills the bar up to it. The magnifier rings the
// first difference left in m_points and leaves it in the list, still to be found.
struct PropButton {
    int tag;
    float x;
    const char* icon;
};
const PropButton kPropButtons[] = {
    {BattleLayer::kTagTimeProps, 1030, "res/battle/battle_prop_time.png"},
    {BattleLayer::kTagMagnifier, 1150, "res/battle/battle_prop_ma.png"},
};
}  // namespace

void BattleLayer::addPropsTime() {
    DataManager* data = DataManager::getInstance();
    for (const PropButton& def : kPropButtons) {
        auto* button = UiHelp::createMButton(
            "res/battle/battle_prop_back.png",
            [this](eng::Ref* sender, eng::ui::Widget::TouchEventType type) { buttonClic(sender, type); },
            eng::Vec2(def.x, 697), true, eng::ui::Widget::TextureResType::LOCAL, "", "");
        if (!button) continue;
        const eng::Size size = button->getContentSize();
        UiHelp::addImage(def.icon, button, eng::Vec2(size.width / 2, size.height / 2), false, 0, -1);
        // The badge is a frame of the main menu's sheet; without it the count sits on the button.
        eng::Node* badge = UiHelp::addImage("welcom_red_back.png", button, eng::Vec2(82, 68), false, 0, -1);
        // Everything placed on holder uses its own coordinates: the middle of the badge, or the
        // badge's usual spot when the button itself holds the count.
        eng::Node* holder = badge ? badge : button;
        const eng::Vec2 at = badge ? eng::Vec2(badge->getContentSize().width / 2, badge->getContentSize().height / 2)
                                   : eng::Vec2(82, 68);
        const int count = def.tag == kTagTimeProps ? data->getTimeProps() : data->getMaProps();
        eng::Label* label = UiHelp::createLabel(std::to_string(count), at, holder, eng::Color4B(0, 0, 0, 0),
                                                FontConfig{"", 18}, false, -1);
        if (label) {
            label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            label->enableBold();
        }
        (def.tag == kTagTimeProps ? m_timePropsLabel : m_maPropsLabel) = label;
        // Both buttons share one callback, so the tag is what tells the props apart.
        button->setTag(def.tag);
        addChild(button);
    }
}

void BattleLayer::useTimeProps() {
    DataManager* data = DataManager::getInstance();
    const int n = data->getTimeProps();
    // Checked before the stock is touched, so a refused use costs no prop.
    if (n <= 0 || !m_timerBar) return;
    const float cur = m_timerBar->getCurTime();
    m_targetTime = cur + 10;
    data->setTimeProps(n - 1);
    // With the bar at 50 the target becomes 59.7 and the bar itself steps to 50.25 at once; at 175
    // of 180 the sum of 184.7 is cut to 180.
    m_targetTime = static_cast<float>(static_cast<double>(m_targetTime) - 0.3);
    if (m_targetTime > m_timerBar->getAllTime()) m_targetTime = m_timerBar->getAllTime();
    m_timerBar->setTime(cur + 0.25f, false);
    openBarAction();
    setLabelNumber(m_timePropsLabel, n - 1);
    showTimeBonus();
}

void BattleLayer::faiedUseTimeProps() {
    DataManager* data = DataManager::getInstance();
    const int n = data->getTimeProps();
    if (n < 1 || !m_timerBar) return;
    m_targetTime = m_timerBar->getCurTime() + 10;  // no 0.3 off, and the bar waits for the curtains
    showOpenAction();
    data->setTimeProps(n - 1);
    setLabelNumber(m_timePropsLabel, n - 1);
    showTimeBonus();
}

void BattleLayer::useMagnifier() {
    DataManager* data = DataManager::getInstance();
    const int n = data->getMaProps();
    if (n <= 0 || m_points.empty() || !m_leftImg || !m_rightImg) return;
    if (m_leftImg->getChildByTag(kTagMagnifierRing)) return;  // one ring at a time, prop kept
    data->setMaProps(n - 1);
    setLabelNumber(m_maPropsLabel, n - 1);

    const DifPointData& p = m_points.front();
    const eng::Vec2 at(static_cast<float>(p.x), static_cast<float>(p.y));
    // The point is packed into the pointer value itself, so there is nothing to allocate or free:
    // x 300 and y 200 give 300 * 65536 + 200 = 19661000. ringMarks unpacks it.
    const uint32_t word = (static_cast<uint32_t>(p.x) << 16) | (static_cast<uint32_t>(p.y) & 0xffff);
    for (eng::Sprite* picture : {m_leftImg, m_rightImg}) {
        eng::ParticleSystem* ring = eng::ParticleSystem::create("res/battle/particle_quanquan.plist");
        // Without the particle effect a plain node still carries the tag and the point, so the
        // one-ring check above and the removal after the find keep working.
        eng::Node* node = ring ? static_cast<eng::Node*>(ring) : eng::Node::create();
        node->setPosition(at);
        // The left ring alone needs the point: judgeTap reads it there and takes the right ring
        // off along with it.
        if (picture == m_leftImg) node->setUserData(reinterpret_cast<void*>(static_cast<uintptr_t>(word)));
        picture->addChild(node, 0, kTagMagnifierRing);
    }
}

void BattleLayer::updatePropsLable() {
    DataManager* data = DataManager::getInstance();
    setLabelNumber(m_timePropsLabel, data->getTimeProps());
    setLabelNumber(m_maPropsLabel, data->getMaProps());
}
