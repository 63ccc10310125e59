// SPDX-License-Identifier: MIT
#include "platform/AAdManager.h"

#include <cstdlib>  // Required for: srand48(), lrand48()

#include "engine/base/Clock.h"
#include "platform/JniCall.h"
#include "state/DataManager.h"

// Hands the game's advert requests to the bridge functions, deciding only in showInss whether to
// ask at all.
AAdManager* AAdManager::m_instance = nullptr;

AAdManager* AAdManager::getInstance() {
    if (!m_instance) m_instance = new AAdManager();
    return m_instance;
}

void AAdManager::showAds() { showAd(); }
void AAdManager::hideAds() { hideAd(); }
void AAdManager::showHalfAds() { showHalfAd(); }
void AAdManager::hideHalfAds() { hideHalfAd(); }
bool AAdManager::showVieos() { return showVieo(); }

void AAdManager::showInss(int n) {
    if (n <= 1) {
        showIns();
        return;
    }
    srand48(static_cast<long>(eng::sys::now()));
    // lrand48 gives no negative numbers, so the remainder runs from 0 to n - 1. With n = 3, a draw
    // of 9 shows an advert and 7 does not.
    if (lrand48() % n == 0) showIns();
}

bool AAdManager::getIsHaveHalfBanner() { return getIsHaveHalf() != 0; }

void AAdManager::hideLogo(bool /*visible*/) { DataManager::getInstance()->hideLogo(false); }
