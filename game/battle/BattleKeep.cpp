// SPDX-License-Identifier: MIT
// What keeps a player in the single-player battle: the relaxed badge in the bar's place,
// the seconds left beside the bar, the "+10 s" of a clock prop, the first-play hint, and a
// win's best stars and progress.
#include <cmath>  // Required for: ceil()

#include "battle/BattleLayer.h"
#include "battle/BattleTimers.h"
#include "data/Chapter.h"
#include "data/SunModel.h"
#include "progress/BestStars.h"
#include "progress/PlayerOptions.h"
#include "progress/ProgressRule.h"
#include "state/DataManager.h"
#include "ui/ScreenUtil.h"
#include "ui/UiHelp.h"
#include "ui/UiText.h"

namespace {
constexpr const char* kExtrasKey = "battle_extras";
constexpr const char* kRelaxedBadge = "res/battle/battle_relaxed.png";
constexpr const char* kHintHand = "res/battle/battle_hint_hand.png";
const eng::Color4B kNoOutline(0, 0, 0, 0);

eng::Label* boldLabel(const std::string& text, const eng::Vec2& at, eng::Node* parent, float size, int tag) {
    eng::Label* label = UiHelp::createLabel(text, at, parent, kNoOutline, FontConfig{"", size}, false, -1);
    if (!label) return nullptr;
    label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    label->enableBold();
    label->setTag(tag);
    return label;
}
}  // namespace

void BattleLayer::addBarExtras() {
    if (!m_timerBar) return;
    const eng::Vec2 at = m_timerBar->getPosition();
    const float top = at.y + m_timerBar->getContentSize().height / 2;
    if (m_relaxed) {
        m_timerBar->setVisible(false);
        // No clock to put time back on.
        if (eng::Node* clock = getChildByTag(kTagTimeProps)) clock->setVisible(false);
        eng::Sprite* badge = UiHelp::addImage(kRelaxedBadge, this, at, false, 0, kTagRelaxedBadge);
        if (!badge && (badge = eng::Sprite::create())) {  // the caption alone, without its picture
            badge->setContentSize(eng::Size(60, 130));
            badge->setPosition(at);
            addChild(badge, 0, kTagRelaxedBadge);
        }
        if (badge) {
            badge->setScale(ScreenUtil::standardScale);
            const eng::Size size = badge->getContentSize();
            if (eng::Label* caption = boldLabel(UI_TEXT[kTextRelaxed], eng::Vec2(size.width / 2, 24), badge, 20, -1)) {
                caption->setMaxWidth(size.width - 6);
                caption->setTextColor(eng::Color4B(255, 255, 255, 255));
            }
        }
    } else {
        m_secondsLabel = boldLabel("", eng::Vec2(at.x, top + 18 * ScreenUtil::standardScale), this,
                                   26 * ScreenUtil::standardScale, kTagSecondsLabel);
        if (m_secondsLabel) m_secondsLabel->setTextColor(eng::Color4B(255, 255, 255, 255));
    }
    schedule([this](float dt) { tickExtras(dt); }, battle_timer::kTick, kExtrasKey);
}

void BattleLayer::tickExtras(float dt) {
    if (m_secondsLabel && m_timerBar) {
        // Whole seconds, rounded up: "0" only once the time is really out.
        const int seconds = static_cast<int>(std::ceil(m_timerBar->getCurTime() - 1e-4f));
        if (seconds != m_secondsShown) {
            m_secondsShown = seconds;
            m_secondsLabel->setString(std::to_string(seconds < 0 ? 0 : seconds));
        }
    }
    if (isHintShowing()) {
        // The hand goes with the pictures (a new level removes it); a find ends the hint.
        if (m_findNum > 0 || !m_leftImg || !m_leftImg->getChildByTag(kTagHint)) hideHint();
        return;
    }
    PlayerOptions* options = PlayerOptions::getInstance();
    if (options->hintShown()) return;
    if (m_findNum > 0) {
        options->setHintShown(true);  // the first level found its way without the hint
        return;
    }
    if (!m_isRunning || m_points.empty() || !m_leftImg) {
        if (!m_leftImg) m_hintWait = 0;  // a new level's wait starts with its play
        return;
    }
    m_hintWait += dt;
    if (m_hintWait >= kHintDelay) showHint();
}

void BattleLayer::showHint() {
    PlayerOptions::getInstance()->setHintShown(true);
    const DifPointData& p = m_points.front();
    const eng::Vec2 at(float(p.x), float(p.y));
    eng::Sprite* hand = UiHelp::addImage(kHintHand, m_leftImg, at, false, 20, kTagHint);
    if (!hand && (hand = eng::Sprite::create())) {  // the caption still says what to do
        hand->setPosition(at);
        m_leftImg->addChild(hand, 20, kTagHint);
    }
    if (hand) {
        hand->setAnchorPoint(eng::Vec2(0.2f, 0.95f));  // the fingertip
        // Near the picture's foot the hand comes from above, so that it stays in the picture.
        if (at.y < hand->getContentSize().height) hand->setRotation(180);
        hand->runAction(eng::RepeatForever::create(eng::Sequence::create(eng::MoveBy::create(0.4f, eng::Vec2(8, -8)),
                                                                         eng::MoveBy::create(0.4f, eng::Vec2(-8, 8)))));
    }
    // On a dark strip along the foot of the screen, over the frames' lower rims.
    auto* strip = eng::LayerColor::create(eng::Color4B(30, 24, 60, 210), ScreenUtil::width, 50 * ScreenUtil::scaleY);
    if (!strip) return;
    strip->setPosition(0, 2 * ScreenUtil::scaleY);
    addChild(strip, 1000, kTagHint);
    if (eng::Label* caption = boldLabel(UI_TEXT[kTextHint], eng::Vec2(ScreenUtil::halfWidth, 25 * ScreenUtil::scaleY),
                                        strip, 28 * ScreenUtil::standardScale, -1)) {
        caption->setTextColor(eng::Color4B(255, 255, 255, 255));
        caption->setMaxWidth(ScreenUtil::width - 40);
    }
}

void BattleLayer::hideHint() {
    removeChildByTag(kTagHint);
    if (m_leftImg) m_leftImg->removeChildByTag(kTagHint);
}

void BattleLayer::showTimeBonus() {
    if (!m_timerBar) return;
    removeChildByTag(kTagTimeBonus);
    const eng::Vec2 at = m_timerBar->getPosition();
    eng::Label* bonus =
        boldLabel("+10" + std::string(UI_TEXT[kTextSeconds]), at, this, 34 * ScreenUtil::standardScale, kTagTimeBonus);
    if (!bonus) return;
    bonus->setLocalZOrder(20);
    bonus->setTextColor(eng::Color4B(255, 230, 80, 255));
    bonus->runAction(eng::Sequence::create(eng::MoveBy::create(0.9f, eng::Vec2(0, 120 * ScreenUtil::scaleY)),
                                           eng::FadeOut::create(0.3f),
                                           eng::CallFunc::create([bonus] { bonus->removeFromParent(); })));
}

void BattleLayer::keepWin(int stars, float used) {
    // A level won without its clock (relaxed, or nothing to find) has no time to beat.
    if (m_chapter)
        BestStars::getInstance()->recordWin(m_chapter->getId(), stars, m_relaxed || m_nothingToFind ? -1 : used);
    DataManager* data = DataManager::getInstance();
    SaveSunData save = data->getSaveData(m_sunModel->getId());
    const bool hasRecord = save.id != 0;
    if (!hasRecord) {
        save.id = m_sunModel->getId();
        save.version = m_sunModel->getVersion();
    }
    save.index = progress_rule::keptIndex(hasRecord, save.index, m_index, m_sunModel->chapterIds.size());
    data->wirteSaveFile(save);
}
