// SPDX-License-Identifier: MIT
#include <string>

#include "FuzzEnv.h"
#include "FuzzTargets.h"
#include "data/XmlCache.h"
#include "engine/core/FileUtils.h"

namespace fuzz {

namespace {

// Every record sits under its own id, and the chapter table holds the first item of an id.
template <class T>
void checkKeys(const std::map<int, T*>& table, const char* what) {
    // The null test comes first, so an empty entry fails the check instead of being dereferenced
    // for its id.
    for (const auto& [id, record] : table)
        check(record && static_cast<int>(record->getId()) == id, std::string(what) + " kept under another id");
}

}  // namespace

// One input serves as all three tables, so the same bytes meet the reader of each.
void xmlTables(const uint8_t* data, size_t size) {
    const std::string root = scratchDir() + "tables/";
    for (const char* name : {"modle_c.xml", "sunmodel_c.xml", "chapter_c.xml"})
        writeFile(root + "xml/" + name, data, size);
    // loadTables takes no path, so the search path must point at the scratch tables before it
    // runs.
    eng::FileUtils::getInstance()->setSearchPaths({root});

    XmlCache cache;
    cache.loadTables();
    checkKeys(cache.modelMap, "a theme");
    checkKeys(cache.sunModelMap, "a chapter set");
    checkKeys(cache.chapterMap, "a chapter");
    // Items sharing an id take one key: ids 3, 3, 5 give three items but two entries.
    check(cache.chapterMap.size() <= cache.allChapters.size(), "more chapters by id than chapter items");
    for (Chapter* chapter : cache.allChapters) {
        // For a repeated id this may be another item than the loop's, so only its presence is
        // checked.
        Chapter* first = cache.getDataById(chapter->getId(), cache.chapterMap);
        check(first != nullptr, "a chapter item missing from the table by id");
    }
}

}  // namespace fuzz
