// SPDX-License-Identifier: MIT
#include "platform/ShareManager.h"

#include <cstdio>

#include "BuildSettings.h"
#include "engine/base/Log.h"
#include "platform/ShareSdk.h"
#include "rewards/World.h"

namespace {

// The share SDK's own platform type numbers.
constexpr int kPlatform997 = 997;
constexpr int kPlatform10 = 10;
constexpr int kContentType = 4;

std::string numberText(int n) {
    // The longest 32-bit value, -2147483648, takes 11 characters and the closing null, so 16 are
    // enough.
    char text[16];
    std::snprintf(text, sizeof text, "%d", n);
    return text;
}

// Keys only: on a phone the values carry account tokens and user names, and logs are read
// by other apps and bug reports.
void logResultKeys(const eng::ValueMap& result) {
    for (const auto& entry : result) eng::log("key = %s", entry.first.c_str());
}

}  // namespace

ShareManager* ShareManager::m_instance = nullptr;

ShareManager* ShareManager::getInstance() {
    if (!m_instance) m_instance = new ShareManager();
    return m_instance;
}

// Gives a map of maps: the outer key is the platform number as text, such as "997", and the inner
// map holds that platform's credentials. The inner key names differ, app_id for one and api_key
// for the other.
eng::ValueMap ShareManager::platformConfig() {
    eng::ValueMap platform997{{"app_id", build_settings::kShare997AppId},
                              {"app_secret", build_settings::kShare997AppSecret}};
    eng::ValueMap platform10{{"api_key", build_settings::kShare10ApiKey},
                             {"app_secret", build_settings::kShare10AppSecret}};
    eng::ValueMap total;
    total[numberText(kPlatform997)] = eng::Value::fromMap(platform997);
    total[numberText(kPlatform10)] = eng::Value::fromMap(platform10);
    return total;
}

eng::ValueMap ShareManager::shareContent() {
    eng::ValueMap content;
    content["text"] = build_settings::kShareText;
    content["image"] = build_settings::kShareImageUrl;
    content["title"] = build_settings::kShareTitle;
    content["url"] = build_settings::kStoreUrl;
    // The type goes in as the text "4", like the other values here, not as a number.
    content["type"] = numberText(kContentType);
    content["client_share"] = "1";
    return content;
}

void ShareManager::initPlatformConfig() {
    if (ShareSdk* sdk = shareSdk()) sdk->registerApp(build_settings::kShareAppKey, platformConfig());
}

void ShareManager::share() {
    // The result comes back through the handler, possibly before this call returns: the "not
    // available" layer reports its failure at once.
    if (ShareSdk* sdk = shareSdk()) sdk->showShareMenu(shareContent(), 100, 100, &shareContentResultHandler);
}

// Only a success reaches World and its share reward. A failure or a cancel is just logged, and an
// unknown state is ignored.
void shareContentResultHandler(int /*reqID*/, int state, int /*platformType*/, const eng::ValueMap& result) {
    switch (state) {
        case SHARE_SUCCESS:
            eng::log("Success");
            Singleton<World>::instance()->shareSucceBack();
            break;
        case SHARE_FAIL:
            eng::log("Fail");
            logResultKeys(result);
            break;
        case SHARE_CANCEL: eng::log("Cancel"); break;
        default: break;
    }
}
