// SPDX-License-Identifier: MIT
// Set-up, opening, countdown, pause, outcome and the dialogs' answers of the battle.
#include "battle/BattleLayer.h"

#include <algorithm>  // Required for: std::max()
#include <cstdlib>    // Required for: lrand48()

#include "battle/BattleManager.h"
#include "battle/BattleTimers.h"
#include "battle/Curtains.h"
#include "battle/TitlePictures.h"
#include "data/XmlCache.h"
#include "dialogs/BattleFaied.h"
#include "dialogs/BattlePause.h"
#include "dialogs/BattleWin.h"
#include "kit/CreateFunc.h"
#include "kit/MainControl.h"
#include "platform/AAdManager.h"
#include "platform/ShareManager.h"
#include "progress/PlayerOptions.h"
#include "state/DataManager.h"
#include "state/MusicManager.h"
#include "ui/MButton.h"
#include "ui/MaskLayer.h"
#include "ui/ScreenUtil.h"
#include "ui/UiHelp.h"

namespace {
// Runs a battle from its set-up to the answer its player gives in a dialog. init() builds the
// scene and starts createGo(), whose chained actions and scheduled ticks load the level, open the
// curtains and fill the bar; then m_isRunning goes up and the countdown starts. An empty bar leads
// to the fail dialog, an empty m_points to the win dialog, and both shut the curtains again. The
// dialogs answer through one callback into clickButtonBack(). Steps hand over by named timers, so
// whatever ends a phase early must unschedule its timer, or the old phase carries on under the new
// one.
constexpr float kCountdownStep = 0.25f;
const char* const kBattleMusic[] = {"music/battle_bg_1.mp3", "music/battle_bg_2.mp3", "music/battle_bg_3.mp3",
                                    "music/battle_bg_4.mp3"};

// The curtain arithmetic works on a plain rect and x; this helper reads them from a sprite and
// setCurtain() writes the result back.
CurtainState curtainOf(const eng::Sprite* curtain) { return {curtain->getTextureRect(), curtain->getPositionX()}; }

void setCurtain(eng::Sprite* curtain, const CurtainState& c) {
    curtain->setTextureRect(c.rect);
    curtain->setPositionX(c.x);
}
}  // namespace

GameScene* BattleLayer::createScene(SceneId id) { return createGameScene<BattleLayer>(id); }

BattleLayer* BattleLayer::create() { return createGameNode<BattleLayer>(); }

BattleLayer::BattleLayer() {
    // lrand48() is never negative, so the remainder is 0 to 3 and fits the four entries. A change
    // to the list needs the same change here.
    MusicManager::getInstance()->playBackGround(kBattleMusic[lrand48() % 4]);
    AAdManager::getInstance()->showAds();
}

// The menu music comes back with the layer's destruction, so the ways out of a battle need not
// restart it themselves.
BattleLayer::~BattleLayer() { MusicManager::getInstance()->playBackGround("music/welcom_bg.mp3"); }

GameDialog::Callback BattleLayer::dialogCallback() {
    // The callback holds a bare pointer to the layer and must not outlive it. The dialogs made
    // here are added as the layer's children.
    return [this](DialogCode code) { clickButtonBack(code); };
}

void BattleLayer::setLabelNumber(eng::Label* label, int n) {
    if (label) label->setString(std::to_string(n));
}

// ---------------------------------------------------------------------------------------
// set-up

bool BattleLayer::init() {
    // The order below matters: the curtains and the bar must exist before createGo(), which reads
    // the bar's total and leads to ticks that use the curtains without a null check. Arranging
    // comes after the pieces are placed, as it moves them from there.
    if (!GameLayer::init()) return false;
    listen(DataManager::propsChanged, [this] { updatePropsLable(); });
    listen(DataManager::pauseLogoChanged, [this](bool visible) { updatePause(visible); });
    // Settled before the bar is made, since scheduleCountdown() and the win both depend on it.
    // relaxedAllowed() is virtual and is asked here rather than in the constructor, where a
    // derived battle's override would not yet be reached.
    m_relaxed = relaxedAllowed() && PlayerOptions::getInstance()->relaxed();
    if (eng::Sprite* back =
            UiHelp::addImage("res/welcom/welcom_back.jpg", this,
                             eng::Vec2(ScreenUtil::halfWidth, ScreenUtil::halfHeight), false, 0, kTagBackground)) {
        // Width and height are scaled separately, so the picture fills the box even if its
        // proportions differ. A picture without a size would divide by zero and keeps its own
        // scale.
        const eng::Size pic = back->getContentSize();
        if (pic.width > 0 && pic.height > 0)
            back->setScale(ScreenUtil::width / pic.width, ScreenUtil::height / pic.height);
    }
    UiHelp::addLogo(this);  // the menu's background wears it as a picture of its own
    auto clic = [this](eng::Ref* sender, eng::ui::Widget::TouchEventType type) { buttonClic(sender, type); };
    // The single-player battle leaves through its dialogs: the back button stays hidden.
    if (auto* back = UiHelp::createButton("res/general/battle_back.png", clic, eng::Vec2(82, 690), true,
                                          eng::ui::Widget::TextureResType::LOCAL, "", "")) {
        back->setTag(kTagBack);
        addChild(back);
        back->setVisible(false);
    }
    addImg();
    addProps();
    if (auto* pause = UiHelp::createMButton("res/battle/battle_find_pause.png", clic, eng::Vec2(1270, 699), true,
                                            eng::ui::Widget::TextureResType::LOCAL, "", "")) {
        pause->setTag(kTagPause);
        addChild(pause);
    }
    createBar();
    layOutArrangement();
    createGo();
    addTouch();
    return true;
}

void BattleLayer::addImg() {
    const float xs[] = {325, 1009};
    for (int side = 0; side < 2; ++side) {
        eng::Sprite* frame =
            UiHelp::addImage("res/battle/battle_img_background.png", this, eng::Vec2(xs[side], 330), true, 0, -1);
        // The frames are used without null checks from here on, as parents of the tints and the
        // curtains, so an empty sprite stands in. It has no parent yet, which is how the next test
        // tells it from a loaded frame; its place is scaled by hand.
        if (!frame) frame = eng::Sprite::create();  // keeps the layout whole without the picture
        if (!frame->getParent()) {
            frame->setPosition(xs[side] * ScreenUtil::scaleX, 330 * ScreenUtil::scaleY);
            addChild(frame);
        }
        frame->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        const eng::Size size = frame->getContentSize();
        // Order inside a frame: the picture's holder at 9, the curtain at 10, this red-flash
        // layer's tint at 11, so the tint shows above both.
        eng::Sprite* tint = UiHelp::addImage("res/battle/battle_error_img_back.png", frame,
                                             eng::Vec2(size.width / 2, size.height / 2), false, 11, -1);
        if (tint) tint->setVisible(false);
        (side == 0 ? m_leftFrame : m_rightFrame) = frame;
        (side == 0 ? m_leftErrorBack : m_rightErrorBack) = tint;
    }
    addMaster();
}

void BattleLayer::addMaster() {
    for (eng::Sprite* frame : {m_leftFrame, m_rightFrame}) {
        const eng::Size size = frame->getContentSize();
        eng::Sprite* curtain = UiHelp::addImage("res/battle/battle_find_pause_back.jpg", frame,
                                                eng::Vec2(size.width / 2, size.height / 2), false, 10, -1);
        // As with the frames, a missing picture is replaced by an empty sprite, because every
        // curtain step uses both pointers unchecked.
        if (!curtain) {
            curtain = eng::Sprite::create();
            curtain->setPosition(size.width / 2, size.height / 2);
            frame->addChild(curtain, 10);
        }
        (frame == m_leftFrame ? m_leftMaster : m_rightMaster) = curtain;
    }
    // The left curtain's size stands for both: it sets the step of each movement and the width at
    // which they count as shut, so the two pictures must be equally large.
    m_masterSize = m_leftMaster->getContentSize();
}

void BattleLayer::addProps() {
    addPropsTime();
    eng::Sprite* badge = UiHelp::addImage("res/battle/battle_find_num.png", this, eng::Vec2(770, 695), true, 0, -1);
    // Without the badge both labels stay null, and the count is simply not shown.
    if (!badge) return;
    const eng::Size size = badge->getContentSize();
    const eng::Vec2 centre(size.width / 2, size.height / 2);
    m_findNumLabel = UiHelp::createLabel(std::to_string(m_findNum), centre, badge, eng::Color4B(0, 0, 0, 0),
                                         FontConfig{"", 40}, false, -1);
    m_allNumLabel = UiHelp::createLabel("/5", centre, badge, eng::Color4B(0, 0, 0, 0), FontConfig{"", 40}, false, -1);
    // The found count ends at the badge's centre and "/5" starts there.
    if (m_findNumLabel) {
        m_findNumLabel->setAnchorPoint(eng::Vec2(1, 0.5f));
        m_findNumLabel->setTextColor(eng::Color4B(255, 255, 255, 255));
    }
    if (m_allNumLabel) {
        m_allNumLabel->setAnchorPoint(eng::Vec2(0, 0.5f));
        m_allNumLabel->setTextColor(eng::Color4B(255, 255, 255, 255));
    }
}

void BattleLayer::createBar() {
    m_timerBar = addTimerBar(kBaseTime, TIME_BAR_SINGLE, ScreenUtil::halfWidth);
    addBarExtras();
}

TimerBar* BattleLayer::addTimerBar(float allTime, TimeBarType type, float x) {
    // May return null, and m_timerBar with it; the methods that use the bar therefore test it
    // first.
    TimerBar* bar = TimerBar::create(allTime, type);
    if (!bar) return nullptr;
    bar->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    bar->setPosition(x, 321 * ScreenUtil::scaleY);
    addChild(bar);
    bar->setTime(0, false);  // empty until the opening fills it
    return bar;
}

void BattleLayer::buttonClic(eng::Ref* sender, eng::ui::Widget::TouchEventType type) {
    // A press reports several phases; acting on the release alone gives one action per press.
    if (type != eng::ui::Widget::TouchEventType::ENDED) return;
    MusicManager::getInstance()->playEffect("music/button.mp3");
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    switch (node->getTag()) {
        case kTagBack: clickBack(); break;
        case kTagTimeProps:
            // The props and the pause work only while the battle runs, so a press during the
            // opening, under a dialog or after the outcome makes its sound and changes nothing.
            if (m_isRunning) useTimeProps();
            break;
        case kTagMagnifier:
            if (m_isRunning) useMagnifier();
            break;
        case kTagPause:
            if (m_isRunning) pauseGame();
            break;
        default: break;
    }
}

void BattleLayer::clickBack() { MainControl::getInstance()->changeScene(SCENE_CHOOSE); }

// ---------------------------------------------------------------------------------------
// opening: "ready", "go", curtains, bar filling

void BattleLayer::createGo() {
    eng::Sprite* backdrop = UiHelp::addImage("res/battle/open_backgoround.png", this,
                                             eng::Vec2(ScreenUtil::halfWidth, ScreenUtil::halfHeight), false, 0, -1);
    if (!backdrop) {
        // The show goes on without its pictures: the timing is what the battle relies on.
        backdrop = eng::Sprite::create();
        backdrop->setPosition(ScreenUtil::halfWidth, ScreenUtil::halfHeight);
        addChild(backdrop);
    }
    backdrop->setScale(ScreenUtil::standardScale);
    // Starts invisible, as the "ready" sign does, and both fade in together over 0.3 s. With the
    // 0.5 s wait, createGoDele() follows after 0.8 s.
    backdrop->setOpacity(0);
    const eng::Size size = backdrop->getContentSize();
    if (eng::Sprite* ready = UiHelp::addImage(titlePictureFile(TitlePicture::READY), backdrop,
                                              eng::Vec2(size.width / 2, size.height / 2), false, 0, kTagSign)) {
        ready->setOpacity(0);
        ready->runAction(eng::FadeIn::create(0.3f));
    }
    backdrop->runAction(eng::Sequence::create(eng::FadeIn::create(0.3f), eng::DelayTime::create(0.5f),
                                              eng::CallFunc::create([this, backdrop] { createGoDele(backdrop); })));
    // The opening fills the bar up to this value, here the whole of it.
    if (m_timerBar) m_targetTime = m_timerBar->getAllTime();
}

void BattleLayer::createGoDele(eng::Node* backdrop) {
    // The level is loaded behind the closed curtains, before they start to open.
    loadChapterData();
    // One blocker serves every level of this battle.
    if (!touchBlocker()) {
        if (MaskLayer* blocker = MaskLayer::createLayer(0)) {
            // The high order puts the blocker above the dialogs, which are added at 0, so it can
            // cover them while the curtains close. It stays hidden until resetMasterWithAction()
            // shows it.
            addChild(blocker, 1000001, kTagTouchBlocker);
            blocker->setVisible(false);
        }
    }
    backdrop->removeChildByTag(kTagSign);
    const eng::Size size = backdrop->getContentSize();
    eng::Sprite* go = UiHelp::addImage(titlePictureFile(TitlePicture::GO), backdrop,
                                       eng::Vec2(size.width / 2, size.height / 2), false, 0, kTagSign);
    // The action that leads on needs some node to run on: if the "go" picture is missing, the
    // backdrop does the bounce, and the opening does not get stuck.
    eng::Node* runner = go ? static_cast<eng::Node*>(go) : backdrop;
    runner->runAction(eng::Sequence::create(eng::ScaleTo::create(0.1f, 1.1f), eng::ScaleTo::create(0.1f, 1.0f),
                                            eng::CallFunc::create([this, backdrop] { goShowfinish(backdrop); })));
}

void BattleLayer::goShowfinish(eng::Node* backdrop) {
    backdrop->removeFromParent();
    showOpenAction();
}

void BattleLayer::showOpenAction() {
    // For a curtain 640 wide the step is 640 / 32 / 0.5 = 40, so it is open after 16 ticks.
    const double step = m_masterSize.width / 32 / 0.5;  // a sixteenth of the width per tick
    schedule([this, step](float dt) { openActionSche(dt, step); }, battle_timer::kTick, battle_timer::kOpenAction);
    MusicManager::getInstance()->playEffect("music/open_master.mp3");
}

void BattleLayer::openActionSche(float /*dt*/, double step) {
    const float s = static_cast<float>(step);
    setCurtain(m_leftMaster, openCurtain(CurtainSide::LEFT, curtainOf(m_leftMaster), s));
    setCurtain(m_rightMaster, openCurtain(CurtainSide::RIGHT, curtainOf(m_rightMaster), s));
    // Both curtains move by the same step, so the right one's width answers for the pair.
    if (m_rightMaster->getTextureRect().size.width <= 0) {
        unschedule(battle_timer::kOpenAction);
        m_leftMaster->setVisible(false);
        m_rightMaster->setVisible(false);
        // The same curtain movement serves the start of play and the showing of missed
        // differences; this flag decides which of them goes on. Starting the bar during a reveal
        // would set the clock running again.
        if (m_revealing) {
            holdMissed();
        } else {
            openBarAction();
        }
    }
}

void BattleLayer::openBarAction() {
    // For a target of 180 the step is 180 / 32 / 0.3 = 18.75, cut to 18, so ten ticks fill the
    // bar.
    const int whole = static_cast<int>(m_targetTime);
    int step = static_cast<int>(static_cast<float>(whole) / 32.0f / 0.3);
    // A target below 10 s would give 0 and the bar would never fill.
    if (step < 1) step = 1;
    const float fstep = static_cast<float>(step);
    schedule([this, fstep](float dt) { shcOpenBarAction(dt, fstep); }, battle_timer::kTick, battle_timer::kOpenBar);
}

void BattleLayer::shcOpenBarAction(float /*dt*/, float step) {
    if (!m_timerBar) return;
    // The test comes before the step, so play starts one tick after the bar is full: with 180 and
    // a step of 18, on the eleventh tick.
    if (m_timerBar->getCurTime() >= m_targetTime) {
        unschedule(battle_timer::kOpenBar);
        // No play: the player moves on rather than wait for a fail that replays it forever.
        if (m_nothingToFind) return checkIsFinish();
        m_isRunning = true;
        scheduleCountdown();
        return;
    }
    m_timerBar->setTime(m_timerBar->getCurTime() + step, false);
}

// ---------------------------------------------------------------------------------------
// countdown and time up

void BattleLayer::downTime(float /*dt*/) {
    if (!m_timerBar) return;
    // The amount taken off equals the timer's interval, so the bar counts in seconds. Changing one
    // without the other would change the clock's speed.
    m_timerBar->subTime(kCountdownStep, false);
    if (m_timerBar->getCurTime() <= 0) {
        // Stopped first, so that the countdown does not report time up again and no pause or prop
        // gets in during the wait before the dialog.
        stopBattle();
        downBarEnd();
    }
}

void BattleLayer::scheduleCountdown() {
    if (m_relaxed) return;  // no clock: the bar stays full and hidden, the level ends only by a win
    schedule([this](float dt) { downTime(dt); }, kCountdownStep, battle_timer::kDownTime);
}

void BattleLayer::stopBattle() {
    // Stops the countdown only; a bar still being filled has its own timer, which the callers deal
    // with.
    unschedule(battle_timer::kDownTime);
    m_isRunning = false;
}

void BattleLayer::downBarEnd() {
    // Every difference found and the last ring still closing: the win follows, not a fail.
    // A level without its pictures still ends as time up.
    if (m_points.empty() && !m_succMarks.empty()) return;
    runAction(
        eng::Sequence::create(eng::DelayTime::create(0.6f), eng::CallFunc::create([this] { showFaiedDialog(); })));
}

void BattleLayer::showFaiedDialog() {
    // Raises the blocker before the dialog is added, so the dialog takes touches only once the
    // curtains are shut.
    resetMasterWithAction();
    if (BattleFaied* dialog = BattleFaied::create(dialogCallback())) addChild(dialog, 0, kTagFailDialog);
    MusicManager::getInstance()->playEffect("music/fail.mp3");
}

// ---------------------------------------------------------------------------------------
// win

void BattleLayer::checkIsFinish() {
    // Safe to call after any find: while differences remain, it does nothing.
    if (!m_points.empty()) return;
    stopBattle();
    // A clock prop still filling the bar would start the countdown again under the dialog.
    unschedule(battle_timer::kOpenBar);
    // With 120 s left on the bar the time used is 180 - 120 = 60 s.
    const float used = kBaseTime - (m_timerBar ? m_timerBar->getCurTime() : 0);  // base is 180, not the bar's total
    BattleManager* rating = BattleManager::getInstance();
    // A level that could not be played, or was played without a clock, earns no stars. The clocks
    // given below follow from this number.
    const int stars = m_nothingToFind || m_relaxed ? 0 : rating->getStarNum(used);
    const int clocks = rating->getClockPropsNum(stars);
    DataManager* data = DataManager::getInstance();
    data->addTimeProps(clocks);
    updatePropsLable();  // the won clocks show on the button at once, not after the next use
    if (getChildByTag(kTagWinDialog)) return;

    resetMasterWithAction();
    if (BattleWin* dialog =
            BattleWin::create(dialogCallback(), m_relaxed ? BattleWin::kNoStars : stars, used, clocks)) {
        addChild(dialog, 0, kTagWinDialog);
    }
    MusicManager::getInstance()->playEffect("music/battle_win.mp3");

    // A recorder takes the place of the set's progress: with one present, keepWin() is not
    // reached, even if a set is loaded.
    if (m_winRecorder) {
        m_winRecorder();
        return;
    }
    if (m_sunModel) keepWin(stars, used);
}

// ---------------------------------------------------------------------------------------
// curtains

void BattleLayer::resetMasterWithAction() {
    m_leftMaster->setVisible(true);
    m_rightMaster->setVisible(true);
    // Faster than the opening: 640 / 32 / 0.3 is about 66.7 a tick. Nine ticks reach 600, the
    // tenth is cut at 640, and the eleventh finds the curtains shut.
    const double step = m_masterSize.width / 32 / 0.3;
    // Neither the battle nor the dialog just added takes touches until the curtains are shut.
    if (eng::Node* blocker = touchBlocker()) blocker->setVisible(true);
    schedule([this, step](float dt) { closeActionSche(dt, step); }, battle_timer::kTick, battle_timer::kCloseAction);
}

void BattleLayer::closeActionSche(float /*dt*/, double step) {
    if (m_rightMaster->getTextureRect().size.width >= m_masterSize.width) {
        unschedule(battle_timer::kCloseAction);
        if (eng::Node* blocker = touchBlocker()) blocker->setVisible(false);
        // Puts both curtains at their exact full size and centre, clearing whatever the steps left
        // in their rect and x.
        resetMaster();
        if (m_revealing) {
            endReveal();
        } else {
            closeMsterActionFinish();
        }
        return;
    }
    // The last step would reach past the picture's edge: cut it there, so every frame draws.
    const float s = static_cast<float>(step);
    const float w = m_masterSize.width;
    setCurtain(m_leftMaster, closeCurtain(CurtainSide::LEFT, curtainOf(m_leftMaster), s, w));
    setCurtain(m_rightMaster, closeCurtain(CurtainSide::RIGHT, curtainOf(m_rightMaster), s, w));
}

void BattleLayer::resetMaster() {
    for (eng::Sprite* curtain : {m_leftMaster, m_rightMaster}) {
        curtain->setTextureRect(eng::Rect(eng::Vec2::ZERO, m_masterSize));
        curtain->setVisible(true);
        const eng::Size frame = curtain->getParent()->getContentSize();
        curtain->setPosition(frame.width / 2, frame.height / 2);
    }
}

// Called once the curtains are shut after a win or a fail, but not after a reveal. Nothing to do
// here; a derived battle can override it.
void BattleLayer::closeMsterActionFinish() {}

// ---------------------------------------------------------------------------------------
// pause and continue

void BattleLayer::pauseGame() {
    if (!m_timerBar || m_timerBar->getCurTime() < kCountdownStep) return;  // no pause in the last quarter second
    // The last difference is found and its ring closes: the win is decided, and its dialog
    // would come over the pause dialog.
    if (m_points.empty() && !m_succMarks.empty()) return;
    // A clock prop still filling the bar would restart the countdown under the dialog.
    finishBarFilling();
    // Shuts the curtains at once, without the closing ticks, so both pictures are covered while
    // the pause lasts.
    resetMaster();
    m_isRunning = false;
    unschedule(battle_timer::kDownTime);
    if (BattlePause* dialog = BattlePause::create(dialogCallback())) addChild(dialog, 0, kTagPauseDialog);
}

void BattleLayer::finishBarFilling() {
    if (!isScheduled(battle_timer::kOpenBar)) return;
    unschedule(battle_timer::kOpenBar);
    // A bar at 90 on its way to 100 jumps to 100, and the larger value wins so it never drops.
    // Without this the rest of the prop's time would be lost, as continueBattle() takes the bar's
    // present time for the target.
    if (m_timerBar) m_timerBar->setTime(std::max(m_timerBar->getCurTime(), m_targetTime), false);
}

void BattleLayer::continueBattle() {
    if (m_timerBar) m_targetTime = m_timerBar->getCurTime();
    // Shut by the pause, the curtains open in one step of their full width.
    const float w = m_masterSize.width;
    setCurtain(m_leftMaster, openCurtain(CurtainSide::LEFT, curtainOf(m_leftMaster), w));
    setCurtain(m_rightMaster, openCurtain(CurtainSide::RIGHT, curtainOf(m_rightMaster), w));
    scheduleCountdown();
    m_isRunning = true;
}

void BattleLayer::updatePause(bool visible) {
    // With no pause dialog open the cast gives null and the notice is ignored.
    if (auto* dialog = dynamic_cast<BattlePause*>(getChildByTag(kTagPauseDialog))) dialog->setLogoHide(visible);
}

// ---------------------------------------------------------------------------------------
// the dialogs' answers

void BattleLayer::nextBattle() {
    const size_t levels = m_sunModel ? m_sunModel->chapterIds.size() : 0;
    // After the last level play returns to the first: in a set of 5, index 3 leads to 4 and index
    // 4 to 0. Without a set the count is 0, which also gives 0.
    setCurIndexBattle(static_cast<unsigned>(m_index + 1) < levels ? m_index + 1 : 0);
}

void BattleLayer::replayBattle() { setCurIndexBattle(m_index); }

void BattleLayer::clickButtonBack(DialogCode code) {
    switch (code) {
        case DIALOG_SHARE: ShareManager::getInstance()->share(); break;
        case DIALOG_HOME: MainControl::getInstance()->changeScene(SCENE_WELCOM); break;
        case DIALOG_NEXT: nextBattle(); break;
        case DIALOG_USE_CLOCK: faiedUseTimeProps(); break;
        case DIALOG_REPLAY: {
            // The reload in the opening then shows the other altered copy of this level.
            const int variant = m_variant;
            replayBattle();
            m_variant = variant;
            break;
        }
        case DIALOG_CONTINUE: continueBattle(); break;
        case DIALOG_CHALLENGE: MainControl::getInstance()->changeScene(SCENE_CHALLEGE); break;
        case DIALOG_TWO_PLAYER: MainControl::getInstance()->changeScene(SCENE_TWO_PLAYER); break;
        case DIALOG_SHOW_MISSED: showMissed(); break;
        default: break;
    }
}

// Back presses the pause button.
void BattleLayer::onBackKey() { tapDescendant(kTagPause); }
