// SPDX-License-Identifier: MIT
// The base of the endless modes (the challenge and the two-player battle): random pairs
// one after another, never the same twice running, each with a copy drawn afresh; a finished
// pair opens the next, and back leaves for the main menu.
#pragma once

#include "battle/BattleLayer.h"
#include "battle/ChapterDraw.h"
#include "kit/CreateFunc.h"
#include "kit/GameScene.h"

class EndlessBattle : public BattleLayer {
public:
    bool init() override;
    bool relaxedAllowed() const override { return false; }  // one clock is the mode itself
    void clickBack() override;
    void loadChapterData() override;
    void closeMsterActionFinish() override;

    void setData();  // the next random chapter
    int getLastPick() const { return m_lastPick; }

protected:
    EndlessBattle() = default;

    // A scene holding a fresh T; null, with a log line naming the mode, when the content
    // holds no chapter: there is nothing to play, and the scene switch keeps its screen.
    template <class T>
    static GameScene* createEndlessScene(SceneId id, const char* mode) {
        return ChapterDraw::canStart(mode) ? createGameScene<T>(id) : nullptr;
    }

    int m_lastPick = -1;  // index in the all-chapters list; -1 before the first pick
};
