// SPDX-License-Identifier: MIT
// The game's face of the host's adverts: banner, interstitials, the half-screen banner of
// the pause dialog and rewarded videos. No state: whether a banner shows is the host's.
#pragma once

class AAdManager {
public:
    static AAdManager* getInstance();
    virtual ~AAdManager() = default;

    void showAds();
    void hideAds();
    // An interstitial with odds 1 in n; n <= 1 always shows one. The draw is srand48(now)
    // then lrand48() % n, so two requests within one second decide alike.
    void showInss(int n);
    void showHalfAds();
    void hideHalfAds();
    bool showVieos();  // false when the host has no adverts (or there is no host)
    bool getIsHaveHalfBanner();
    void hideLogo(bool visible);  // the argument is not passed on

private:
    AAdManager() = default;
    static AAdManager* m_instance;
};
