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

void DataManager::setTimeProps(int n) {
    if (isPropChangeRefused(props.timeProps, n)) return;
    props.timeProps = n;
    writeFile();
}

void DataManager::setMaProps(int n) {
    if (isPropChangeRefused(props.maProps, n)) return;
    props.maProps = n;
    writeFile();
}

void DataManager::addTimeProps(int a) {
    if (a == 0) return;
    setTimeProps(getTimeProps() + a);
}

void DataManager::loadFile() {
    std::vector<uint8_t> bytes;
    if (!save_file::readPrefix(save_file::pathOf(kPropsFile), 8, bytes)) {
        // First start: the file is written only when a count changes.
        props.timeProps = 15;
        props.maProps = 10;
        return;
    }
    int32_t values[2] = {props.timeProps, props.maProps};
    save_file::overlayInt32s(values, 2, bytes);
    props.timeProps = clampCount(values[0], kMostProps);
    props.maProps = clampCount(values[1], kMostProps);
}

void DataManager::writeFile() {
    std::vector<uint8_t> bytes;
    save_file::putInt32(bytes, props.timeProps);
    save_file::putInt32(bytes, props.maProps);
    save_file::replaceWith(save_file::pathOf(kPropsFile), bytes);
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
    const bool found = save_file::readPrefix(path, kMostHistoryRecords * kRecordBytes, bytes);
    std::set<int> seen;
    for (size_t at = 0; at < bytes.size(); at += kRecordBytes) {
        // A last piece shorter than a record is taken with its missing bytes 0.
        int32_t fields[3] = {0, 0, 0};
        save_file::overlayInt32s(fields, 3, bytes, at);
        SaveSunData data{fields[0], fields[1], fields[2]};
        if (data.id <= 0) continue;
        if (setsLoaded) {
            auto set = sets.find(data.id);
            if (set == sets.end() || !set->second || set->second->getVersion() != data.version) continue;
        }
        // The first record kept for a set is the one getSaveData and wirteSaveFile use.
        if (seen.insert(data.id).second) saveList.push_back(data);
    }
    if (found && !setsLoaded) {
        // Without the table nothing tells a stale record from a good one: keep them all.
        eng::warn("chapter-set table not loaded: %s kept as it is", path.c_str());
        return;
    }
    // The file now holds exactly the records kept; a missing file is created empty.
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

void DataManager::loadRecordFile() {
    record = 0;
    std::vector<uint8_t> bytes;
    if (!save_file::readPrefix(save_file::pathOf(kRecordFile), 4, bytes)) return;
    int32_t value = record;
    save_file::overlayInt32s(&value, 1, bytes);
    record = value;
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
    // amount is what was really added: 0 when the refusal rule kept a count at its cap.
    if (drawGrant() > threshold) {
        const int before = getTimeProps();
        addTimeProps(1);
        amount = getTimeProps() - before;
        return 1;
    }
    const int before = getMaProps();
    setMaProps(before + magnifiers);
    amount = getMaProps() - before;
    return 2;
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

void DataManager::adFinish() {
    int unused = 0;
    grant(89, 2, unused);
    updatePropsUi();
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
