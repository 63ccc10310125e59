// SPDX-License-Identifier: MIT
// Level data: which level is played, which altered copy on which side, and its points.
#include <cstdlib>  // Required for: srand48(), lrand48()

#include "battle/BattleLayer.h"
#include "battle/BattleTimers.h"
#include "battle/DifPointFile.h"
#include "data/FolderLevels.h"
#include "data/XmlCache.h"
#include "engine/base/Log.h"

namespace {

// A level's pictures are big and shown once: the sprite keeps its own texture, the cache
// none, so leaving the level frees them and the files are read again next time.
eng::RefPtr<eng::Sprite> levelPicture(const std::string& path) {
    eng::RefPtr<eng::Sprite> picture = eng::Sprite::create(path);
    if (picture) eng::TextureCache::getInstance()->removeTextureForKey(path);
    return picture;
}

}  // namespace

void BattleLayer::setSunData(SunModel* model, int index) {
    if (!model) return;
    m_sunModel = model;
    setIndex(index);
}

void BattleLayer::setIndex(int index) {
    m_index = index;
    if (!m_sunModel || static_cast<unsigned>(index) >= m_sunModel->chapterIds.size()) return;
    XmlCache* cache = XmlCache::instance();
    m_chapter = cache->getDataById<Chapter>(m_sunModel->chapterIds[index], cache->chapterMap);
    m_variant = 0;
}

void BattleLayer::setCurIndexBattle(int index) {
    const size_t levels = m_sunModel ? m_sunModel->chapterIds.size() : 0;
    if (static_cast<unsigned>(index) >= levels) index = 0;
    if (m_timerBar) m_timerBar->setTime(0, false);
    // The rings belong to the pictures that go now: forget them and stop drawing them.
    m_succMarks.clear();
    unschedule(battle_timer::kSuccRings);
    removePictures();
    setIndex(index);
    m_findNum = 0;
    setLabelNumber(m_findNumLabel, 0);
    createGo();
}

void BattleLayer::removePictures() {
    if (m_leftImg) m_leftImg->removeFromParent();
    if (m_rightImg) m_rightImg->removeFromParent();
    m_leftImg = nullptr;
    m_rightImg = nullptr;
    // A tap waiting for its double belongs to the pictures that go.
    m_gesture.forgetWaitingTap();
    m_zoom.reset();
}

void BattleLayer::loadChapterData() {
    if (!m_sunModel || !m_chapter) return;
    srand48(static_cast<long>(eng::sys::now()));
    if (m_variant == 0) {
        m_variant = static_cast<int>(lrand48() % 2 + 1);
    } else {
        m_variant = m_variant == 1 ? 2 : 1;
    }
    loadPictures(m_variant);
}

void BattleLayer::loadPictures(int variant) {
    removePictures();
    m_points.clear();
    m_nothingToFind = false;
    if (!m_chapter || !m_leftFrame || !m_rightFrame) return;

    char suffix[16];
    const eng::Size frameSize = m_leftFrame->getContentSize();
    const eng::Vec2 centre(frameSize.width / 2, frameSize.height / 2);
    eng::RefPtr<eng::Sprite> base = levelPicture(m_chapter->levelFile("_00.jpg").c_str());
    if (!base) return;
    base->setPosition(centre);

    std::snprintf(suffix, sizeof suffix, "_%02d.jpg", variant);
    eng::RefPtr<eng::Sprite> altered = levelPicture(m_chapter->levelFile(suffix).c_str());
    // A copy that cannot be loaded counts like a missing base picture: nothing to play.
    if (!altered) return;
    altered->setPosition(centre);

    const bool baseOnLeft = lrand48() % 2 == 0;
    m_leftImg = baseOnLeft ? base.get() : altered.get();
    m_rightImg = baseOnLeft ? altered.get() : base.get();
    attachPictures();  // at 1x: every level starts unzoomed

    std::snprintf(suffix, sizeof suffix, "_%d.txt", variant);
    loadFile(m_chapter->levelFile(suffix).c_str());
}

void BattleLayer::loadFile(const char* path) {
    m_points.clear();
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::string fullPath = files->fullPathForFilename(path);
    const std::string text =
        fullPath.empty() ? std::string() : files->getStringFromFile(fullPath, DifPointFile::kMostBytes);
    const int pictureHeight = m_rightImg ? static_cast<int>(m_rightImg->getContentSize().height) : 0;
    m_points = DifPointFile::parse(text, pictureHeight);
    m_nothingToFind = m_points.empty();
    if (m_nothingToFind)
        eng::log("BattleLayer: '%s' gives no difference (missing, empty or unreadable): passed, with nothing to find",
                 path);
}
