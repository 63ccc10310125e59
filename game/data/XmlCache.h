// SPDX-License-Identifier: MIT
// The content tables in memory: themes, chapter sets and chapters, read from the three
// packaged XML tables on one background thread, which then reads the save files.
//
// Threads: the load thread writes everything here with no lock; its end is the only
// synchronisation. Main-thread readers call joinThread() before touching the tables.
#pragma once

#include <pthread.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/Chapter.h"
#include "data/LoadAll.h"
#include "data/Model.h"
#include "data/SunModel.h"
#include "kit/Singleton.h"
#include "xml/loadxml/CLoadXml.h"

class XmlCache : public Singleton<XmlCache> {
public:
    XmlCache() = default;  // tests build their own; the game uses instance()
    ~XmlCache();           // the game's instance is never destroyed
    XmlCache(const XmlCache&) = delete;
    XmlCache& operator=(const XmlCache&) = delete;

    // What the load thread does once the tables are in (the player's state checks its
    // records against them: see DataManager::startLoading).
    using AfterTables = void (*)(XmlCache& cache);
    // Starts the load thread; the first call only.
    void loadAllData(AfterTables afterTables = nullptr);
    // The thread's body; its argument is the cache to fill (null: the game's instance).
    static void* loadXmlPthread1(void* cache);
    // Waits for the load thread when one was started and not yet joined; else returns at once.
    void joinThread();

    // Reads "xml/" + file into table; an id already in the table keeps the earlier record.
    // False when the file did not load.
    template <class T>
    bool loadData(const std::string& file, std::map<int, T*>& table);

    // The record with that id, or null.
    template <class T>
    T* getDataById(int id, const std::map<int, T*>& table) const {
        auto it = table.find(id);
        return it == table.end() ? nullptr : it->second;
    }

    // Every record is owned by the cache and lives until the process ends.
    std::map<int, Model*> modelMap;        // themes by id
    std::map<int, SunModel*> sunModelMap;  // chapter sets by id
    std::map<int, Chapter*> chapterMap;    // chapters by id (first of a duplicate id)
    std::vector<Chapter*> allChapters;     // every chapter item in file order, duplicates too
    bool sunModelLoaded = false;           // "sunmodel_c.xml" was read (it may hold no sets)

    // The levels of data/FolderLevels.h: in chapterMap, not in allChapters.
    std::vector<std::unique_ptr<Chapter>> madeChapters;
    // The one-level sets of data/DataDirLevel.h and their chapters, by id: the chapters in
    // chapterMap, the sets in no theme, so not in sunModelMap.
    std::map<int, std::unique_ptr<SunModel>> oneLevelSets;
    std::map<int, std::unique_ptr<Chapter>> oneLevelChapters;

    // Field buffer of the latest loadAll call; read at once, before the next call.
    static std::vector<std::string> m_strData;

    // The table loading without a thread, for the load thread and for tests.
    void loadTables();
    void loadChapters(const std::string& file);

private:
    // Runs fn(item) for every "item" of every group element named after file.
    template <class Fn>
    static void forEachItem(TiXmlElement* root, const std::string& group, Fn fn);

    pthread_t thread{};
    bool m_hasThread = false;  // pthread_t has no portable null value
    AfterTables m_afterTables = nullptr;
    bool m_loadStarted = false;
};

template <class Fn>
void XmlCache::forEachItem(TiXmlElement* root, const std::string& group, Fn fn) {
    for (TiXmlElement* g = root->FirstChildElement(group.c_str()); g; g = g->NextSiblingElement(group.c_str())) {
        for (TiXmlElement* item = g->FirstChildElement("item"); item; item = item->NextSiblingElement("item")) {
            fn(*item);
        }
    }
}

// The group element is the file name without its last 6 characters ("_c.xml").
inline std::string tableGroupName(const std::string& file) {
    return file.size() > 6 ? file.substr(0, file.size() - 6) : std::string();
}

template <class T>
bool XmlCache::loadData(const std::string& file, std::map<int, T*>& table) {
    CLoadXml* loader = Singleton<CLoadXml>::instance();
    TiXmlElement* root = loader->load_xml("xml/" + file);
    if (!root) return false;
    forEachItem(root, tableGroupName(file), [&table](const TiXmlElement& item) {
        loadAll(item);
        if (m_strData.empty()) return;
        T* record = new T();
        record->setData(m_strData);
        if (!table.emplace(record->getId(), record).second) delete record;
    });
    loader->clear_element();
    return true;
}
