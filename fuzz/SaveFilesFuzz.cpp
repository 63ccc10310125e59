// SPDX-License-Identifier: MIT
// The input holds the five save files: a header of five bytes, the lengths of "props.dat",
// "record.dat", "test.dat" and "testGetMoney.dat" (0xFF: the file is absent) and whether
// "history.dat" exists (0xFF: absent); then the four files' bytes in that order; the rest
// is "history.dat". Missing header bytes mean absent files.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "FuzzEnv.h"
#include "FuzzTargets.h"
#include "data/XmlCache.h"
#include "engine/base/Clock.h"
#include "engine/core/FileUtils.h"
#include "rewards/RewardDay.h"
#include "rewards/World.h"
#include "state/DataManager.h"
#include "state/MusicManager.h"
#include "state/SaveFile.h"

namespace fuzz {

namespace {

constexpr uint8_t kAbsent = 0xFF;
constexpr int kMostProps = 98 + 5;  // a count passes 98 only by one grant, of at most 5
constexpr time_t kClock = 1700000000;

// The packaged chapter sets, read once.
const std::map<int, SunModel*>& packagedSets() {
    static XmlCache* cache = [] {
        eng::FileUtils::getInstance()->setDefaultResourceRootPath(sourceDir());
        eng::FileUtils::getInstance()->setSearchPaths({"res"});
        auto* c = new XmlCache();  // lives for the whole process, as the game's does
        c->loadTables();
        return c;
    }();
    return cache->sunModelMap;
}

std::vector<uint8_t> readFile(const std::string& name) {
    std::vector<uint8_t> bytes;
    save_file::readAll(save_file::pathOf(name), bytes);
    return bytes;
}

std::vector<uint8_t> bytesOf(const std::vector<SaveSunData>& list) {
    std::vector<uint8_t> out;
    for (const SaveSunData& r : list)
        for (int32_t v : {r.id, r.version, r.index}) save_file::putInt32(out, v);
    return out;
}

bool sameList(const std::vector<SaveSunData>& a, const std::vector<SaveSunData>& b) { return bytesOf(a) == bytesOf(b); }

void writeSaveFiles(const std::string& dir, const uint8_t* data, size_t size) {
    uint8_t header[5] = {kAbsent, kAbsent, kAbsent, kAbsent, kAbsent};
    size_t at = 0;
    for (; at < 5 && at < size; ++at) header[at] = data[at];
    const char* names[4] = {"props.dat", "record.dat", "test.dat", "testGetMoney.dat"};
    for (int i = 0; i < 4; ++i) {
        if (header[i] == kAbsent) continue;
        const size_t n = std::min<size_t>(header[i], size - at);
        writeFile(dir + names[i], data + at, n);
        at += n;
    }
    if (header[4] != kAbsent) writeFile(dir + "history.dat", data + at, size - at);
}

void checkProps(const DataManager& data) {
    for (int count : {data.getTimeProps(), data.getMaProps()})
        check(count >= 0 && count <= kMostProps, "a prop count no valid file holds: " + std::to_string(count));
}

// Kept records are of known sets at their versions, one per set, and are what the file holds.
void checkProgress(const DataManager& data, const std::map<int, SunModel*>& sets) {
    std::set<int> ids;
    for (const SaveSunData& r : data.getSaveList()) {
        auto it = sets.find(r.id);
        check(it != sets.end() && it->second->getVersion() == r.version, "a record of an unknown or changed set");
        check(ids.insert(r.id).second, "two records of set " + std::to_string(r.id));
    }
    check(readFile("history.dat") == bytesOf(data.getSaveList()), "history.dat differs from the records kept");
}

void checkClaims(World& world) {
    struct Kind {
        const ShareControlData& (World::*data)() const;
        int limit;
        int (*claim)(World&);
    };
    static const Kind kinds[] = {
        {&World::getShareData, World::kShareLimit,
         [](World& w) {
             int n = 0;
             return w.shareSucce(n);
         }},
        {&World::getLoginData, World::kLoginLimit,
         [](World& w) {
             int n = 0;
             return w.loginSucce(n);
         }},
        {&World::getAdData, World::kAdLimit,
         [](World& w) {
             w.adSucce();
             return 0;
         }},
        {&World::getVideoData, World::kVideoLimit,
         [](World& w) {
             int n = 0;
             return w.adVideo(n);
         }},
    };
    const int today = reward_day::today();
    for (const Kind& k : kinds) {
        const int left = reward_day::claimsLeft((world.*k.data)(), k.limit, today);
        check(left >= 0 && left <= k.limit,
              "claims left outside 0.." + std::to_string(k.limit) + ": " + std::to_string(left));
        k.claim(world);
        const int after = reward_day::claimsLeft((world.*k.data)(), k.limit, today);
        check(after == (left > 0 ? left - 1 : 0), "a claim did not take exactly one of today's claims");
    }
    // What the claims wrote is what the next start reads.
    World again;
    for (const Kind& k : kinds) {
        const ShareControlData &a = (world.*k.data)(), &b = (again.*k.data)();
        check(a.day == b.day && a.count == b.count, "a reward record does not read back as written");
    }
}

}  // namespace

void saveFiles(const uint8_t* data, size_t size) {
    const std::map<int, SunModel*>& sets = packagedSets();
    const std::string dir = scratchDir() + "saves/";
    for (const char* name : {"props.dat", "record.dat", "test.dat", "testGetMoney.dat", "history.dat"})
        removeFile(dir + name);
    writeSaveFiles(dir, data, size);
    eng::FileUtils::getInstance()->setWritablePath(dir);
    // A pinned day, so a record of "today" in the input means the same on every run.
    eng::sys::pinClock(kClock);

    DataManager first;
    checkProps(first);
    first.laodSaveFile(sets);
    first.loadRecordFile();
    checkProgress(first, sets);

    // A second start reads what the first one left, unchanged.
    DataManager second;
    second.laodSaveFile(sets);
    check(sameList(first.getSaveList(), second.getSaveList()), "the progress changes from one start to the next");

    // A won level is stored in place and kept by the next start.
    if (!sets.empty()) {
        const SunModel* set = sets.begin()->second;
        const SaveSunData won{set->getId(), set->getVersion(), 1};
        second.wirteSaveFile(won);
        check(second.getSaveData(won.id).index == won.index, "a won level was not stored");
        checkProgress(second, sets);
    }

    MusicManager music;  // reads "test.dat"; any four bytes are a switch

    World world;
    checkClaims(world);
    eng::sys::unpinClock();
}

}  // namespace fuzz
