// SPDX-License-Identifier: MIT
#include "platform/JniCall.h"

#include "engine/platform/JniHelper.h"
#include "platform/AAdManager.h"
#include "platform/HostClass.h"
#include "rewards/World.h"

// Carries advert calls both ways: outgoing functions call a static method of the host's class by
// name, and incoming ones pass the host's events to World or AAdManager.
void showAd() { eng::JniHelper::callStaticVoidMethod(kJniCallClass, "showAd"); }
void hideAd() { eng::JniHelper::callStaticVoidMethod(kJniCallClass, "hideAd"); }
void showIns() { eng::JniHelper::callStaticVoidMethod(kJniCallClass, "showIns"); }
void showHalfAd() { eng::JniHelper::callStaticVoidMethod(kJniCallClass, "showHalfAd"); }
void hideHalfAd() { eng::JniHelper::callStaticVoidMethod(kJniCallClass, "hideHalfAd"); }
// The result says whether the call reached the host, not whether a video was watched; that news
// comes later through giveVideoReward.
bool showVieo() { return eng::JniHelper::callStaticVoidMethod(kJniCallClass, "showVieo"); }

int getIsHaveHalf() {
    int result = 0;
    if (!eng::JniHelper::callStaticIntMethod(kJniCallClass, "getIsHaveHalf", result)) return 0;
    return result;
}

void giveVideoReward(int /*unused*/) { Singleton<World>::instance()->showVideoBack(); }
void clickBanner() { Singleton<World>::instance()->adSucce(); }
void clickIns() { Singleton<World>::instance()->adSucce(); }
void setLogoVisiable(int v) { AAdManager::getInstance()->hideLogo(v == 1); }
