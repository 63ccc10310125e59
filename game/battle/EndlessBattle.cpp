// SPDX-License-Identifier: MIT
#include "battle/EndlessBattle.h"

#include "kit/MainControl.h"

bool EndlessBattle::init() {
    if (!BattleLayer::init()) return false;
    setData();
    return true;
}

void EndlessBattle::setData() { m_chapter = ChapterDraw::nextChapter(m_lastPick); }

// A copy drawn afresh at every load; kept only to be seen (a replay draws again).
void EndlessBattle::loadChapterData() {
    if (!m_chapter) return;
    removePictures();
    m_variant = ChapterDraw::nextCopy();
    loadPictures(m_variant);
}

void EndlessBattle::closeMsterActionFinish() {
    setData();
    loadChapterData();
    showOpenAction();
}

void EndlessBattle::clickBack() { MainControl::getInstance()->changeScene(SCENE_WELCOM); }
