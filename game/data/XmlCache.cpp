// SPDX-License-Identifier: MIT
#include "data/XmlCache.h"

#include "data/FolderLevels.h"
#include "engine/base/Log.h"
#include "engine/core/FileUtils.h"

// Fills the content tables once, on a background thread when one starts and on the calling thread
// otherwise. loadAllData hands the cache to loadXmlPthread1, which reads the packaged tables, adds
// the folder levels and then runs the caller's hook, so the hook finds both in place. The tables
// have no lock, so joinThread must come before a read from another thread.
std::vector<std::string> XmlCache::m_strData;

XmlCache::~XmlCache() {
    // The thread may still be inserting records, so it has to end before they are deleted.
    joinThread();
    for (auto& entry : modelMap) delete entry.second;
    for (auto& entry : sunModelMap) delete entry.second;
    for (Chapter* chapter : allChapters) delete chapter;  // the chapter table holds a subset
}

void XmlCache::loadAllData(AfterTables afterTables) {
    // One load per process: a second thread would add every record again.
    if (m_loadStarted) return;
    m_loadStarted = true;
    // Stored before the thread starts, because the thread reads it after filling the tables.
    m_afterTables = afterTables;
    if (pthread_create(&thread, nullptr, &XmlCache::loadXmlPthread1, this) != 0) {
        eng::log("content load thread did not start; loading on the main thread");
        loadXmlPthread1(this);
        return;
    }
    // Set only when a thread exists; after the fallback above, joinThread has nothing to wait for.
    m_hasThread = true;
}

void* XmlCache::loadXmlPthread1(void* arg) {
    XmlCache* cache = arg ? static_cast<XmlCache*>(arg) : Singleton<XmlCache>::instance();
    cache->loadTables();
    folder_levels::addTo(*cache, eng::FileUtils::getInstance()->getWritablePath());
    if (cache->m_afterTables) cache->m_afterTables(*cache);
    return nullptr;
}

void XmlCache::loadTables() {
    loadData("modle_c.xml", modelMap);
    sunModelLoaded = loadData("sunmodel_c.xml", sunModelMap);
    loadChapters("chapter_c.xml");
    Singleton<CLoadXml>::instance()->clear_element();
}

void XmlCache::loadChapters(const std::string& file) {
    CLoadXml* loader = Singleton<CLoadXml>::instance();
    TiXmlElement* root = loader->load_xml("xml/" + file);
    if (!root) return;
    forEachItem(root, tableGroupName(file), [this](const TiXmlElement& item) {
        loadAll(item);
        if (m_strData.empty()) return;
        auto* chapter = new Chapter();
        chapter->setData(m_strData);
        // The list keeps every item, also one whose id the table already holds.
        chapterMap.emplace(chapter->getId(), chapter);
        allChapters.push_back(chapter);
    });
    loader->clear_element();
}

void XmlCache::joinThread() {
    if (!m_hasThread) return;
    pthread_join(thread, nullptr);
    m_hasThread = false;
}
