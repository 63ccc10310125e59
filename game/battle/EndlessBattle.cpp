#include "battle/EndlessBattle.h"

#include <cstdlib>  // Required for: srand48(), lrand48()

#include "engine/base/Clock.h"
#include "kit/MainControl.h"

bool EndlessBattle::init() {
    if (!BattleLayer::init()) return false;
    setData();
    return true;
}

void EndlessBattle::setData() { m_chapter = ChapterDraw::nextChapter(m_lastPick); }

// A copy drawn afresh at every load, and not kept.
void EndlessBattle::loadChapterData() {
    if (!m_chapter) return;
    removePictures();
    srand48(static_cast<long>(eng::sys::now()));
    loadPictures(static_cast<int>(lrand48() % 2 + 1));
}

void EndlessBattle::closeMsterActionFinish() {
    setData();
    loadChapterData();
    showOpenAction();
}

void EndlessBattle::clickBack() { MainControl::getInstance()->changeScene(SCENE_WELCOM); }
