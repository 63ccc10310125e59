// SPDX-License-Identifier: MIT
#include "game/menus/MenuFixture.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "battle/BattleLayer.h"
#include "game/battle/BattleFixture.h"
#include "game/battle/BattleTestSupport.h"
#include "rewards/OnLineManager.h"
#include "rewards/World.h"
#include "state/DataManager.h"
#include "state/MusicManager.h"
#include "support/TestEnv.h"
#include "ui/ScreenUtil.h"

namespace menu_fixture {

// Gives the menu tests their taps, their content tables and a clean start. A test finds a node by
// tag or name, and tapNode() turns its centre into world coordinates and presses there.
// ContentTables is a member of MenuSceneTest, so the tables are swapped before SetUp runs and put
// back after TearDown. The singletons live on between tests, which is why SetUp resets them one by
// one.
eng::Vec2 centre(const eng::Node* node) {
    const eng::Size s = node->getContentSize();
    return node->convertToWorldSpace(eng::Vec2(s.width / 2, s.height / 2));
}

void tapNode(const eng::Node* node) { qbtest::tap(centre(node), 9); }

// A null root gives null, so the result of another lookup can be passed straight in. A parent is
// found before its children.
eng::Node* findByTag(eng::Node* root, int tag) {
    if (!root) return nullptr;
    if (root->getTag() == tag) return root;
    for (eng::Node* child : root->getChildren()) {
        if (eng::Node* found = findByTag(child, tag)) return found;
    }
    return nullptr;
}

eng::Node* findByName(eng::Node* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->getName() == name) return root;
    for (eng::Node* child : root->getChildren()) {
        if (eng::Node* found = findByName(child, name)) return found;
    }
    return nullptr;
}

ContentTables::ContentTables() {
    XmlCache* cache = XmlCache::instance();
    // Joined before the maps are copied and changed, so that the cache's own thread is not at work
    // on them.
    cache->joinThread();
    m_savedModels = cache->modelMap;
    m_savedSets = cache->sunModelMap;
    // Every test starts with the three themes empty, and one chapter without pictures so
    // that the endless modes open.
    for (int theme : {1001, 1002, 1003}) setTheme(theme, {});
    // m_blankChapter is declared before m_chapters and so is destroyed after it, which keeps this
    // pointer good.
    m_chapters.set({&m_blankChapter});
}

ContentTables::~ContentTables() {
    XmlCache* cache = XmlCache::instance();
    // The saved pointers go back first, so the cache holds none of the objects deleted below.
    cache->modelMap = m_savedModels;
    cache->sunModelMap = m_savedSets;
    for (Model* m : m_models) delete m;
    for (SunModel* s : m_sets) delete s;
}

void ContentTables::addSet(int id, int levels) {
    auto* set = new SunModel();
    set->id = id;
    set->version = 1;
    // Id 11 gives 11 % 3 + 1 = 3, hence set_food_03.png.
    set->icon = "set_food_0" + std::to_string(id % 3 + 1) + ".png";
    for (int i = 0; i < levels; ++i) set->chapterIds.push_back(id * 100 + i);
    m_sets.push_back(set);
    XmlCache::instance()->sunModelMap[id] = set;
}

void ContentTables::setTheme(int theme, const std::vector<int>& setIds) {
    auto* model = new Model();
    model->id = static_cast<BattleModel>(theme);
    model->sunModelIds = setIds;
    // A theme set twice replaces only the table's entry. The earlier model stays in this list
    // until the destructor deletes it.
    m_models.push_back(model);
    XmlCache::instance()->modelMap[theme] = model;
}

void ContentTables::removeTheme(int theme) { XmlCache::instance()->modelMap.erase(theme); }

}  // namespace menu_fixture

void MenuSceneTest::SetUp() {
    battle_fixture::setUpView(1334, 750);  // the packaged content at the source tree
    std::string pattern = (std::filesystem::temp_directory_path() / "quibbet-menus-XXXXXX").string();
    // mkdtemp writes the final name over the X's, so it needs the string's own buffer.
    dataDir = mkdtemp(pattern.data());
    eng::FileUtils::getInstance()->setWritablePath(dataDir + "/");
    eng::AudioEngine::setBackend(eng::AudioEngine::Backend::SILENT);
    // The process-wide state, as a first start leaves it.
    *Singleton<World>::instance() = World();
    *DataManager::getInstance() = DataManager();
    MusicManager::getInstance()->setIsPlay(true);
    // No countdown thread of an earlier test may lower the count: the tests set it by hand.
    OnLineManager::getInstance()->setNum(0);
    // Waits at most 400 times 5 ms, about two seconds, for old countdown threads to end.
    for (int i = 0; i < 400 && OnLineManager::getLiveThreads() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(OnLineManager::getLiveThreads(), 0);
    OnLineManager::getInstance()->setNum(180);
}

void MenuSceneTest::TearDown() {
    OnLineManager::getInstance()->setNum(0);
    keepCurrentScene();
    qbtest::resetDirector();
    std::error_code ignored;
    // With an error code passed in, a failed delete does not throw out of TearDown.
    std::filesystem::remove_all(dataDir, ignored);
}

void MenuSceneTest::show(SceneId id) {
    MainControl::getInstance()->changeScene(id);
    step(1);
}

void MenuSceneTest::restart() {
    keepCurrentScene();
    qbtest::resetDirector();
    // Set again after the director's reset, so that this test's files are still the ones in use.
    eng::FileUtils::getInstance()->setWritablePath(dataDir + "/");
}

void MenuSceneTest::step(int frames) { qbtest::stepFrames(frames); }
