// SPDX-License-Identifier: MIT
// The single-player battle (scene 3) and the base of the challenge and two-player battles:
// two pictures behind curtains, the countdown bar between them, the props, the hit test,
// and the flow from the "ready"/"go" opening to the win or fail dialog.
//
// [SECTION] level data and point files   BattleLevel.cpp
// [SECTION] finding and missing          BattleTouch.cpp
// [SECTION] props                        BattleProps.cpp
// [SECTION] zooming both pictures        BattleZoom.cpp
// [SECTION] showing what was missed      BattleReveal.cpp
// [SECTION] held upright or on its side  BattleArrange.cpp
// [SECTION] relaxed mode, seconds, hint  BattleKeep.cpp
// [SECTION] set-up, opening, outcome     BattleLayer.cpp
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/BattlePortrait.h"
#include "battle/DifPointData.h"
#include "battle/HitTest.h"
#include "battle/PictureGesture.h"
#include "battle/PictureZoom.h"
#include "battle/TimerBar.h"
#include "engine/Engine.h"
#include "kit/GameLayer.h"
#include "kit/GameScene.h"
#include "ui/GameDialog.h"

class Chapter;
class SunModel;

class BattleLayer : public GameLayer, private PictureGesture::Screen {
public:
    // Tags of nodes and dialogs.
    // The layer's buttons: buttonClic tells them apart by these, and the back key taps kTagPause.
    static constexpr int kTagBack = 0;
    static constexpr int kTagTimeProps = 1;
    static constexpr int kTagMagnifier = 2;
    static constexpr int kTagPause = 3;
    // "ready", then "go": a child of the opening backdrop, so it may repeat a dialog code's number.
    static constexpr int kTagSign = 1001;
    // A child of the layer, clear of its buttons' and dialogs' tags; nothing relies on the number itself.
    static constexpr int kTagTouchBlocker = 1001223;
    // The dialogs that end a battle are numbered from here, one each across the modes, so no lookup finds another's.
    static constexpr int kTagWinDialog = 10000101;
    // A child of the layer, clear of the other children's tags; every mode finds it by the name, never the number.
    static constexpr int kTagPauseDialog = 12825;
    // On the pictures (find rings and crosses go untagged); apart from kTagMissedRing, which the reveal's end clears.
    static constexpr int kTagMagnifierRing = 10021;
    static constexpr int kTagMissedRing = 10022;  // the reveal's rings, on both pictures
    // The layer's background picture, stretched to the box in landscape, covering the area upright.
    static constexpr int kTagBackground = 1001224;
    // Found again after the reveal; the next number after the challenge's and the two-player result dialogs.
    static constexpr int kTagFailDialog = 10000104;
    static constexpr float kRevealSeconds = 3;  // seconds the missed differences stay ringed
    static constexpr float kBaseTime = 180;     // the bar's total, and the base of "time used"
    // The single-player battle's additions: the relaxed badge in the bar's place, the seconds
    // left beside the bar, the "+10 s" of a clock prop, the first-play hint (on the layer).
    static constexpr int kTagRelaxedBadge = 10023;
    static constexpr int kTagSecondsLabel = 10024;
    static constexpr int kTagTimeBonus = 10025;
    static constexpr int kTagHint = 10026;
    static constexpr float kHintDelay = 8;  // seconds of play without a find before the hint

    static GameScene* createScene(SceneId id);
    static BattleLayer* create();
    ~BattleLayer() override;
    bool init() override;
    void onBackKey() override;

    void arrangementChanged() override;

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    // --- the game's virtual operations, in their slot order
    virtual void chooseSucc(DifPointData point, bool isRight);
    virtual void clickBack();
    virtual void addMaster();
    virtual void addProps();
    virtual void openBarAction();
    virtual void shcOpenBarAction(float dt, float step);
    virtual void loadChapterData();
    virtual void chooseFaied(bool isRight, eng::Vec2 pos);
    virtual void checkIsFinish();
    virtual void nextBattle();
    virtual void replayBattle();
    virtual void pauseGame();
    virtual void createBar();
    virtual void closeMsterActionFinish();
    virtual void downBarEnd();
    // Relaxed mode (no clock, no cost for a miss) is for the single-player battle alone.
    virtual bool relaxedAllowed() const { return true; }
    // Wheel, pinch, drag and double tap zoom both pictures; a battle where two players share
    // the screen says no, so that their fingers are never taken for a pinch.
    virtual bool zoomAllowed() const { return true; }

    // --- level data
    void setSunData(SunModel* model, int index);
    // A level with no record in history.dat (the day's level) records its win here instead
    // of the set's progress.
    void setWinRecorder(std::function<void()> recorder) { m_winRecorder = std::move(recorder); }
    void setIndex(int index);
    void setCurIndexBattle(int index);
    void loadFile(const char* path);

    // --- finding and missing
    void addTouch();
    void updateProgress(float dt, float step);
    void showErrorEffect(eng::Vec2 pos, bool onLeft, bool onRight);
    void createErroBack(eng::Sprite* tint);
    void erroShowBack(eng::Sprite* tint);
    void createErroSpr(eng::Sprite* picture, eng::Vec2 pos);
    void erroShow(eng::Node* cross);

    // --- zoom (both pictures together, 1x to 3x)
    void zoomAround(const eng::Vec2& location, float scale);  // location in design space
    void resetZoom();
    const PictureZoom& getZoom() const { return m_zoom; }

    // --- showing what was missed (the fail dialog's fourth button, the challenge result's)
    // Hides nothing itself: the dialog has hidden. Opens the curtains over rings around every
    // difference still to find, holds them, closes the curtains and shows the dialog again.
    // The clock stays stopped and nothing is saved; taps do nothing meanwhile.
    void showMissed();
    bool isRevealing() const { return m_revealing; }

    // --- relaxed mode, the seconds left, the first-play hint (single player only)
    bool isRelaxed() const { return m_relaxed; }
    eng::Label* getSecondsLabel() const { return m_secondsLabel; }
    bool isHintShowing() const { return getChildByTag(kTagHint) != nullptr; }

    // --- props
    void addPropsTime();
    void useTimeProps();
    void useMagnifier();
    void faiedUseTimeProps();
    void updatePropsLable();

    // --- flow
    void buttonClic(eng::Ref* sender, eng::ui::Widget::TouchEventType type);
    void addImg();
    void createGo();
    void createGoDele(eng::Node* backdrop);
    void goShowfinish(eng::Node* backdrop);
    void showOpenAction();
    void openActionSche(float dt, double step);
    void downTime(float dt);
    void stopBattle();
    void showFaiedDialog();
    void resetMaster();
    void resetMasterWithAction();
    void closeActionSche(float dt, double step);
    void continueBattle();
    void clickButtonBack(DialogCode code);
    void updatePause(bool visible);

    // --- read-only views for the autoplay bot and tests
    const std::vector<DifPointData>& getPoints() const { return m_points; }
    bool isBattleRunning() const { return m_isRunning; }
    eng::Sprite* getLeftImg() const { return m_leftImg; }
    eng::Sprite* getRightImg() const { return m_rightImg; }
    eng::Sprite* getLeftMaster() const { return m_leftMaster; }
    eng::Sprite* getRightMaster() const { return m_rightMaster; }
    TimerBar* getTimerBar() const { return m_timerBar; }
    int getFindNum() const { return m_findNum; }
    int getIndex() const { return m_index; }
    int getVariant() const { return m_variant; }
    float getTargetTime() const { return m_targetTime; }
    Chapter* getChapter() const { return m_chapter; }
    SunModel* getSunModel() const { return m_sunModel; }
    size_t getSuccMarkCount() const { return m_succMarks.size(); }
    eng::Sprite* getLeftErrorBack() const { return m_leftErrorBack; }
    eng::Sprite* getRightErrorBack() const { return m_rightErrorBack; }
    eng::Label* getTimePropsLabel() const { return m_timePropsLabel; }
    eng::Label* getMaPropsLabel() const { return m_maPropsLabel; }

protected:
    BattleLayer();
    template <class T, class... Args>
    friend T* createGameNode(Args&&...);

    // The dialogs' callback, bound to clickButtonBack.
    GameDialog::Callback dialogCallback();
    void setLabelNumber(eng::Label* label, int n);
    void removePictures();
    // The pictures and points of m_chapter with this altered copy (1 or 2), the base picture
    // on a side drawn at random.
    void loadPictures(int variant);
    // Where a touch lands: the screen's middle decides the picture (isRight), p is the point
    // in that picture's space. OUTSIDE off the picture, or while the pictures are missing.
    DifferenceHit pictureHit(const eng::Vec2& location, bool& isRight, eng::Vec2& p) const;
    // The difference at index, taken out of m_points: found once, a second tap there misses.
    DifPointData takePoint(size_t index);
    // An empty bar of that total and look, centred at (x, 321 * scaleY), added to the layer.
    TimerBar* addTimerBar(float allTime, TimeBarType type, float x);
    // A clock prop still filling the bar gives its time at once.
    void finishBarFilling();
    // Starts the countdown under "battle_down_time": downTime here; a mode with clocks of
    // its own starts its own, on opening and on continuing after a pause alike.
    virtual void scheduleCountdown();
    // A find ring of this picture at 0 % on the picture at the point, kept in m_succMarks
    // (an empty ring without the picture, so that it still closes).
    void addFindRing(eng::Sprite* picture, const DifPointData& point, const char* ringFile);
    // Rings grow 6 % a tick under "battle_succ" unless they already do.
    void runFindRings();
    // A tap, in design space, judged against the picture under it (find, miss or nothing).
    void judgeTap(const eng::Vec2& location) override;
    // Puts m_leftImg and m_rightImg into the frames' clipping holders, at 1x.
    void attachPictures();
    void applyZoom() override;
    void addZoomInput();
    eng::Vec2 toFrameSpace(const eng::Vec2& location) const override;
    // What the gesture asks: taps count while the battle runs, zoom moves only where allowed.
    bool acceptsTaps() const override { return m_isRunning; }
    bool acceptsZoom() const override;
    void waitForSecondTap(float seconds) override;
    void stopWaitingForSecondTap() override;
    // Relaxed: the badge in the bar's place and no clock prop; else the seconds beside the bar.
    void addBarExtras();
    void tickExtras(float dt);  // the seconds label and the hint's wait, every tick
    void showTimeBonus();       // "+10 s" floats up from the bar
    void showHint();
    void hideHint();
    // The best stars and time of the level just won, and the set's progress (never lowered).
    void keepWin(int stars, float used);
    void addMissedRings();
    void holdMissed();  // the rings stay kRevealSeconds, then the curtains close
    void closeMissed();
    void endReveal();
    // The dialog hidden for the reveal, shown again at its end.
    virtual eng::Node* revealDialog() const { return getChildByTag(kTagFailDialog); }
    eng::Node* touchBlocker() const { return getChildByTag(kTagTouchBlocker); }

    // --- held upright or on its side
    // Puts every piece back in its landscape place, then, upright, lays the portrait out.
    void layOutArrangement();
    // Upright: the pictures stacked, the left one above, the bar across between them.
    virtual void layOutPortrait();
    // The stack for a bar of that thickness and length turned across between the pictures.
    StackedPictures stackedPictures(float barThickness, float barLength, float topBand) const;
    void moveTopBand(float shift);  // the pieces above the pictures, to the area's top
    void coverWithBackground();
    // The picture a location in design space falls to: the screen's middle decides, across
    // the width in landscape, across the gap between the stacked pictures upright.
    bool onRightSide(const eng::Vec2& location) const;

    // Node members are observed; all belong to the scene graph (the layer or its frames).
    Chapter* m_chapter = nullptr;  // not owned; belongs to the content cache
    eng::Sprite* m_leftFrame = nullptr;
    eng::Sprite* m_rightFrame = nullptr;
    eng::Sprite* m_leftImg = nullptr;
    eng::Sprite* m_rightImg = nullptr;
    TimerBar* m_timerBar = nullptr;
    eng::Label* m_findNumLabel = nullptr;
    eng::Label* m_allNumLabel = nullptr;
    std::vector<DifPointData> m_points;  // not yet found, in file order
    // The pictures are there but their point file gives no difference (missing, empty or
    // unreadable): the level cannot be played, so it is over as soon as it opens.
    bool m_nothingToFind = false;
    float m_targetTime = 0;
    bool m_isRunning = false;
    std::vector<eng::ProgressTimer*> m_succMarks;  // rings being drawn; owned by the pictures
    eng::Size m_masterSize;
    eng::Sprite* m_leftMaster = nullptr;
    eng::Sprite* m_rightMaster = nullptr;
    SunModel* m_sunModel = nullptr;  // not owned; belongs to the content cache
    std::function<void()> m_winRecorder;
    int m_index = 0;
    int m_findNum = 0;
    eng::Sprite* m_leftErrorBack = nullptr;
    eng::Sprite* m_rightErrorBack = nullptr;
    eng::Label* m_timePropsLabel = nullptr;
    eng::Label* m_maPropsLabel = nullptr;
    int m_variant = 0;  // 0 not chosen yet, else the altered copy 1 or 2

    // Zoom: the pictures sit in these holders (children of the frames, z 9), which clip them.
    eng::ClipNode* m_leftClip = nullptr;
    eng::ClipNode* m_rightClip = nullptr;
    PictureZoom m_zoom;
    // The touches and the wheel, read as taps, pans and zooms of m_zoom.
    PictureGesture m_gesture{m_zoom, *this};
    bool m_revealing = false;                 // the curtains open and close for the reveal, not for play
    std::vector<LandscapePlace> m_landscape;  // the set-up's pieces, as it placed them
    bool m_relaxed = false;                   // chosen at set-up; the endless modes never are
    eng::Label* m_secondsLabel = nullptr;
    int m_secondsShown = -1;
    float m_hintWait = 0;  // seconds played without a find while the hint is still due
};
