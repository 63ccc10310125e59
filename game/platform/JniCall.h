// SPDX-License-Identifier: MIT
// The two directions of the advert bridge with the Java host's JniCall class.
//
// Outgoing: each looks up a static method of JniCall by name and signature and calls it;
// without a JVM or without that method the call does nothing (getIsHaveHalf gives 0).
// Incoming: what the exported native methods of JniCall forward to. The host delivers them
// on the engine's main thread: they change game state and scene nodes.
#pragma once

// [SECTION] Calls into the host
void showAd();        // "showAd" ()V: the banner
void hideAd();        // "hideAd" ()V
void showIns();       // "showIns" ()V: an interstitial
void showHalfAd();    // "showHalfAd" ()V: the pause dialog's half-screen banner
void hideHalfAd();    // "hideHalfAd" ()V
bool showVieo();      // "showVieo" ()V: a rewarded video; false when no host took the call
int getIsHaveHalf();  // "getIsHaveHalf" ()I: non-zero when a half-screen banner is there

// [SECTION] Calls from the host
void giveVideoReward(int unused);  // a video was watched: the video reward may become claimable
void clickBanner();                // the advert-click reward, silently, within its limit
void clickIns();                   // the same for an interstitial
void setLogoVisiable(int v);       // hides the pause dialog's placeholder, whatever v is
