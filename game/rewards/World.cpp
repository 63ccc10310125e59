// SPDX-License-Identifier: MIT
#include "rewards/World.h"

#include <algorithm>

#include "rewards/RewardDay.h"
#include "state/DataManager.h"
#include "state/SaveFile.h"

namespace {

constexpr const char* kMoneyFile = "testGetMoney.dat";

// Reaches the main menu when it is up; nothing else shows the dot.
void showRedDot(bool visible) { World::redDotChanged.emit(visible); }

// The reward dialog listens only while it is open over the menu.
bool rewardDialogOpen() { return World::rewardsChanged.hasListeners(); }

}  // namespace

World::World() { loadGetMoneyFile(); }

// [SECTION] Claims

template <class Grant>
int World::claim(ShareControlData& data, int limit, Grant grant) {
    const int today = reward_day::today();
    if (!reward_day::isOpen(data, limit, today)) return -1;
    const ShareControlData before = data;
    // Never claimed, or last claimed on an earlier day: the day's first claim.
    data = data.day == today ? ShareControlData{today, data.count + 1} : ShareControlData{today, 1};
    // The claim is on disk before its reward: a kill between the two costs this one reward
    // but never lets it be claimed again. A claim that cannot be recorded grants nothing.
    if (!writeGetMoneyFile()) {
        data = before;
        return -1;
    }
    const int kind = grant();
    if (kind < 0) {
        // The reward could not be saved, so none was given: the claim is open again.
        data = before;
        writeGetMoneyFile();
    }
    return kind;
}

int World::shareSucce(int& amount) {
    int kind = claim(shareData, kShareLimit, [&amount] { return DataManager::getInstance()->shareFinish(amount); });
    if (kind < 0) return -1;
    isCanShare = false;
    updateUiByType(1);
    return kind;
}

int World::loginSucce(int& amount) {
    int kind = claim(loginData, kLoginLimit, [&amount] { return DataManager::getInstance()->loginFinish(amount); });
    if (kind < 0) return -1;
    updateUiByType(2);
    return kind;
}

void World::adSucce() {
    claim(adData, kAdLimit, [] { return DataManager::getInstance()->adFinish(); });
}

int World::adVideo(int& amount) {
    int kind = claim(videoData, kVideoLimit, [&amount] { return DataManager::getInstance()->adVideoFinish(amount); });
    if (kind < 0) return -1;
    isCanVideo = false;
    updateUiByType(0);
    return kind;
}

int World::onLineSucce(int& amount) {
    const int kind = DataManager::getInstance()->onLineFinish(amount);
    if (kind > 0) setOnLineNum(getOnLineNum() + 1);
    return kind;
}

// [SECTION] Claimable marks and the red dot

void World::showVideoBack() {
    // A video watched after today's last claim marks nothing. The flag is not written to the file,
    // so a reward left unclaimed is lost when the game ends.
    if (!reward_day::isOpen(videoData, kVideoLimit, reward_day::today())) return;
    isCanVideo = true;
    updateUiByType(0);
}

void World::shareSucceBack() {
    // The mark is a single flag: two shares before a claim still allow only one.
    if (!reward_day::isOpen(shareData, kShareLimit, reward_day::today())) return;
    isCanShare = true;
    updateUiByType(1);
}

void World::checkLoginReward() {
    // Login needs no ready flag; an open claim only raises the dot.
    if (reward_day::isOpen(loginData, kLoginLimit, reward_day::today())) setRedShow();
}

int World::getDataNum(const ShareControlData& data, int limit) {
    return reward_day::claimsLeft(data, limit, reward_day::today());
}

// Without the menu up, the flag alone stays raised: the menu shows the dot from it when it
// is next built.
void World::setRedShow() {
    isRedShow = true;
    if (rewardDialogOpen()) {
        isRedShow = false;  // the open dialog shows the rewards itself
        showRedDot(false);
    } else {
        showRedDot(true);
    }
}

void World::setRedHid() {
    isRedShow = false;
    showRedDot(false);
}

void World::updateUiByType(int type) {
    isRedShow = true;
    if (!rewardDialogOpen()) {
        showRedDot(true);
        return;
    }
    isRedShow = false;
    showRedDot(false);
    rewardsChanged.emit(type);
}

// [SECTION] File

void World::loadGetMoneyFile() {
    const std::string path = save_file::pathOf(kMoneyFile);
    std::vector<uint8_t> bytes;
    save_file::Damage damage;
    const save_file::ReadResult found = save_file::readFixed(path, 32, bytes, damage);
    if (found == save_file::ReadResult::Read) {
        // A short file fills only the bytes it has; the rest stay as they are (0).
        int32_t values[8] = {shareData.day, shareData.count, loginData.day, loginData.count,
                             adData.day,    adData.count,    videoData.day, videoData.count};
        save_file::overlayInt32s(values, 8, bytes);
        // No claim makes a count below 0: a damaged one counts as no claim made yet.
        bool belowZero = false;
        for (int count = 1; count < 8; count += 2) {
            belowZero = belowZero || values[count] < 0;
            values[count] = std::max(values[count], 0);
        }
        if (belowZero) damage.note("a claim count below 0, taken as no claim yet");
        damage.log(path);
        shareData = {values[0], values[1]};
        loginData = {values[2], values[3]};
        adData = {values[4], values[5]};
        videoData = {values[6], values[7]};
        return;
    }
    if (found == save_file::ReadResult::Absent) writeGetMoneyFile();  // first start: all zeros
}

bool World::writeGetMoneyFile() {
    std::vector<uint8_t> bytes;
    for (const ShareControlData* data : {&shareData, &loginData, &adData, &videoData}) {
        save_file::putInt32(bytes, data->day);
        save_file::putInt32(bytes, data->count);
    }
    return save_file::replaceWith(save_file::pathOf(kMoneyFile), bytes);
}
