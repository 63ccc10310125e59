// SPDX-License-Identifier: MIT
#include "state/DataManager.h"

#include <algorithm>
#include <cstdlib>  // Required for: srand48(), lrand48()
#include <set>

#include "data/SunModel.h"
#include "data/XmlCache.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "state/SaveFile.h"

namespace {

constexpr const char* kPropsFile = "props.dat";
constexpr const char* kHistoryFile = "history.dat";
constexpr const char* kRecordFile = "record.dat";
constexpr size_t kRecordBytes = 12;
// Far more chapter sets than any content holds: a history is read no further.
constexpr size_t kMostHistoryRecords = 65536;
// The highest count any one step can reach (from 98, the five magnifiers of a share); a
// file holding more, or less than 0, is damaged.
constexpr int kMostProps = 98 + 5;

int clampCount(int value, int most) { return std::max(0, std::min(value, most)); }

std::vector<uint8_t> bytesOf(const std::vector<SaveSunData>& list) {
    std::vector<uint8_t> bytes;
    for (const SaveSunData& data : list) {
        save_file::putInt32(bytes, data.id);
        save_file::putInt32(bytes, data.version);
        save_file::putInt32(bytes, data.index);
    }
    return bytes;
}

}  // namespace

DataManager* DataManager::m_instance = nullptr;

DataManager* DataManager::getInstance() {
    // A function-local static is created once even when two threads ask at once.
    static DataManager* const created = (m_instance = new DataManager());
    return created;
}

void DataManager::startLoading(XmlCache& cache) {
    // The save data's first getInstance would happen on the load thread; make it here first
    // so the two threads never race to create it.
    getInstance();
    cache.loadAllData([](XmlCache& tables) {
        // Last: the check of each progress record needs the chapter-set table.
        getInstance()->laodSaveFile(tables.sunModelMap, tables.sunModelLoaded);
        getInstance()->loadRecordFile();
    });
}

DataManager::DataManager() { loadFile(); }

// [SECTION] Props

bool DataManager::isPropChangeRefused(int current, int next) { return current > 98 && next > 98 && next >= current; }

bool DataManager::changeCount(int& count, int next) {
    if (isPropChangeRefused(count, next)) return true;  // nothing changed, nothing to save
    count = next;
    return writeFile();
}

void DataManager::setTimeProps(int n) { changeCount(props.timeProps, n); }

void DataManager::setMaProps(int n) { changeCount(props.maProps, n); }

void DataManager::addTimeProps(int a) {
    if (a == 0) return;
    setTimeProps(getTimeProps() + a);
}

void DataManager::loadFile() {
    const std::string path = save_file::pathOf(kPropsFile);
    std::vector<uint8_t> bytes;
    save_file::Damage damage;
    if (save_file::readFixed(path, 8, bytes, damage) != save_file::ReadResult::Read) {
        // First start (the file is written only when a count changes), or a file kept as it is.
        props.timeProps = 15;
        props.maProps = 10;
        return;
    }
    int32_t values[2] = {props.timeProps, props.maProps};
    save_file::overlayInt32s(values, 2, bytes);
    props.timeProps = clampCount(values[0], kMostProps);
    props.maProps = clampCount(values[1], kMostProps);
    if (props.timeProps != values[0] || props.maProps != values[1])
        damage.note("a count outside 0.." + std::to_string(kMostProps) + ", held at the nearer bound");
    damage.log(path);
}

bool DataManager::writeFile() {
    std::vector<uint8_t> bytes;
    save_file::putInt32(bytes, props.timeProps);
    save_file::putInt32(bytes, props.maProps);
    return save_file::replaceWith(save_file::pathOf(kPropsFile), bytes);
}

// [SECTION] Chapter-set progress

void DataManager::laodSaveFile() {
    const XmlCache* cache = Singleton<XmlCache>::instance();
    laodSaveFile(cache->sunModelMap, cache->sunModelLoaded);
}

void DataManager::laodSaveFile(const std::map<int, SunModel*>& sets, bool setsLoaded) {
    saveList.clear();
    std::vector<uint8_t> bytes;
    const std::string path = save_file::pathOf(kHistoryFile);
    // One byte more tells a history that has outgrown the limit.
    const save_file::ReadResult found = save_file::readPrefix(path, kMostHistoryRecords * kRecordBytes + 1, bytes);
    save_file::Damage damage;
    if (bytes.size() > kMostHistoryRecords * kRecordBytes) {
        damage.note("more than " + std::to_string(kMostHistoryRecords) + " records, the rest ignored");
        bytes.resize(kMostHistoryRecords * kRecordBytes);
    }
    if (bytes.size() % kRecordBytes != 0) damage.note("a length that is not a multiple of 12, the last record cut");
    int noSet = 0, repeated = 0;
    std::set<int> seen;
    for (size_t at = 0; at < bytes.size(); at += kRecordBytes) {
        // A last piece shorter than a record is taken with its missing bytes 0.
        int32_t fields[3] = {0, 0, 0};
        save_file::overlayInt32s(fields, 3, bytes, at);
        SaveSunData data{fields[0], fields[1], fields[2]};
        if (data.id <= 0) {
            ++noSet;
            continue;
        }
        if (setsLoaded) {
            auto set = sets.find(data.id);
            if (set == sets.end() || !set->second || set->second->getVersion() != data.version) continue;
        }
        // The first record kept for a set is the one getSaveData and wirteSaveFile use.
        if (seen.insert(data.id).second) {
            saveList.push_back(data);
        } else {
            ++repeated;
        }
    }
    if (noSet > 0) damage.note("records of no set (an id of 0 or below) dropped: " + std::to_string(noSet));
    if (repeated > 0) damage.note("repeated records of a set dropped: " + std::to_string(repeated));
    damage.log(path);
    if (found == save_file::ReadResult::Read && !setsLoaded) {
        // Without the table nothing tells a stale record from a good one: keep them all.
        eng::warn("chapter-set table not loaded: %s kept as it is", path.c_str());
        return;
    }
    // The file now holds exactly the records kept; a missing file is created empty (and
    // one that could not be read is left as it is).
    reSaveAllData();
}

void DataManager::reSaveAllData() { save_file::replaceWith(save_file::pathOf(kHistoryFile), bytesOf(saveList)); }

SaveSunData DataManager::getSaveData(int id) const {
    for (const SaveSunData& data : saveList) {
        if (data.id == id) return data;
    }
    return SaveSunData{};
}

void DataManager::wirteSaveFile(SaveSunData data) {
    bool replaced = false;
    for (SaveSunData& kept : saveList) {
        if (kept.id == data.id) {
            kept = data;
            replaced = true;
            break;
        }
    }
    if (!replaced) saveList.push_back(data);
    // The whole list is written, so the file matches the list even after a failed earlier
    // write or a file removed while the game ran; a record's bytes stay at position i * 12.
    reSaveAllData();
}

// [SECTION] Challenge record

void DataManager::resetProgress() {
    saveList.clear();
    reSaveAllData();
    record = 0;
    writeRecordFile();
}

void DataManager::loadRecordFile() {
    record = 0;
    const std::string path = save_file::pathOf(kRecordFile);
    std::vector<uint8_t> bytes;
    save_file::Damage damage;
    if (save_file::readFixed(path, 4, bytes, damage) != save_file::ReadResult::Read) return;
    int32_t value = record;
    save_file::overlayInt32s(&value, 1, bytes);
    record = value;
    damage.log(path);
}

void DataManager::setRecord(int n) {
    if (n <= record) return;
    record = n;
    writeRecordFile();
}

void DataManager::writeRecordFile() {
    std::vector<uint8_t> bytes;
    save_file::putInt32(bytes, record);
    save_file::replaceWith(save_file::pathOf(kRecordFile), bytes);
}

// [SECTION] Reward grants

int DataManager::drawGrant() {
    srand48(static_cast<long>(eng::sys::now()));
    return static_cast<int>(lrand48() % 100);
}

int DataManager::grant(int threshold, int magnifiers, int& amount) {
    const bool clock = drawGrant() > threshold;
    int& count = clock ? props.timeProps : props.maProps;
    const int before = count;
    if (!changeCount(count, before + (clock ? 1 : magnifiers))) {
        // A reward the file does not keep would be gone at the next start: none is given.
        count = before;
        return -1;
    }
    // What was really added: 0 when the refusal rule kept a count at its cap.
    amount = count - before;
    return clock ? 1 : 2;
}

int DataManager::onLineFinish(int& amount) { return grant(89, 1, amount); }

int DataManager::shareFinish(int& amount) {
    int kind = grant(89, 5, amount);
    updatePropsUi();
    return kind;
}

int DataManager::loginFinish(int& amount) {
    int kind = grant(49, 1, amount);
    updatePropsUi();
    return kind;
}

int DataManager::adFinish() {
    int unused = 0;
    int kind = grant(89, 2, unused);
    updatePropsUi();
    return kind;
}

int DataManager::adVideoFinish(int& amount) {
    int kind = grant(89, 2, amount);
    updatePropsUi();
    return kind;
}

// [SECTION] Display

// Which screens show the counts, and which pause placeholder the host may hide, is the
// screens' business: they listen.
void DataManager::updatePropsUi() { propsChanged.emit(); }

void DataManager::hideLogo(bool /*visible*/) { pauseLogoChanged.emit(false); }
