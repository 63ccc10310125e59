// SPDX-License-Identifier: MIT
// Test-only natives of org.quibbet.JniCall: set the game up in a temporary data directory
// and read its state back. Built into a library of its own that uses the game library's
// symbols, so both see the same game state; never part of the game.
#include <jni.h>

#include <string>

#include "engine/base/Clock.h"
#include "engine/core/FileUtils.h"
#include "engine/platform/JniHelper.h"
#include "platform/AAdManager.h"
#include "platform/PluginAgent.h"
#include "rewards/World.h"
#include "state/DataManager.h"

namespace {

// Stands in for the plugin framework: notes the two steps of its start.
class PluginRecorder : public PluginSdk {
public:
    void startManager(const std::string&, const std::string&, const std::string&, const std::string&) override {
        steps += "start;";
    }
    void loadPlugins() override { steps += "load;"; }
    std::string steps;
};

PluginRecorder* g_plugins = nullptr;  // owned by the game's plugin seam once installed

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_org_quibbet_JniCall_testUseDataDir(JNIEnv* env, jclass, jstring dir, jlong clock) {
    eng::FileUtils::getInstance()->setWritablePath(eng::JniHelper::jstringToString(env, dir));
    eng::sys::pinClock(static_cast<time_t>(clock));
}

JNIEXPORT void JNICALL Java_org_quibbet_JniCall_testPinClock(JNIEnv*, jclass, jlong clock) {
    eng::sys::pinClock(static_cast<time_t>(clock));
}

JNIEXPORT jboolean JNICALL Java_org_quibbet_JniCall_testIsVideoClaimable(JNIEnv*, jclass) {
    return Singleton<World>::instance()->getIsCanVideo() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jint JNICALL Java_org_quibbet_JniCall_testClaimVideo(JNIEnv*, jclass) {
    int amount = 0;
    return Singleton<World>::instance()->adVideo(amount);
}

JNIEXPORT jint JNICALL Java_org_quibbet_JniCall_testAdClaimsToday(JNIEnv*, jclass) {
    return Singleton<World>::instance()->getAdData().count;
}

JNIEXPORT jint JNICALL Java_org_quibbet_JniCall_testPropsTotal(JNIEnv*, jclass) {
    return DataManager::getInstance()->getTimeProps() + DataManager::getInstance()->getMaProps();
}

JNIEXPORT void JNICALL Java_org_quibbet_JniCall_testShowInss(JNIEnv*, jclass, jint n) {
    AAdManager::getInstance()->showInss(n);
}

JNIEXPORT void JNICALL Java_org_quibbet_JniCall_testShowAndHideAds(JNIEnv*, jclass) {
    AAdManager* ads = AAdManager::getInstance();
    ads->showAds();
    ads->hideAds();
    ads->showHalfAds();
    ads->hideHalfAds();
    ads->showVieos();
}

JNIEXPORT jboolean JNICALL Java_org_quibbet_JniCall_testHasHalfBanner(JNIEnv*, jclass) {
    return AAdManager::getInstance()->getIsHaveHalfBanner() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_org_quibbet_JniCall_testInstallPluginRecorder(JNIEnv*, jclass) {
    auto recorder = std::make_unique<PluginRecorder>();
    g_plugins = recorder.get();
    setPluginSdk(std::move(recorder));
}

JNIEXPORT jstring JNICALL Java_org_quibbet_JniCall_testPluginSteps(JNIEnv* env, jclass) {
    return env->NewStringUTF(g_plugins ? g_plugins->steps.c_str() : "");
}

}  // extern "C"
