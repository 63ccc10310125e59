// SPDX-License-Identifier: MIT
// The four daily rewards (share, login, advert click, video): the day of the last claim
// and the claims made that day, kept in "testGetMoney.dat"; the two ready-to-claim flags;
// the online rewards taken this run; and the main menu's reward red dot.
// Main thread only: the host's calls are delivered on the engine's thread.
#pragma once

#include "kit/Signal.h"
#include "kit/Singleton.h"
#include "rewards/ShareControlData.h"

class World : public Singleton<World> {
public:
    static constexpr int kShareLimit = 3;
    static constexpr int kLoginLimit = 1;
    static constexpr int kAdLimit = 5;
    static constexpr int kVideoLimit = 5;

    World();  // reads (or first creates) the file; tests build their own

    // Each returns the kind granted (1 clock prop, 2 magnifiers), or -1 when today's limit
    // (or a clock set back behind the stored day) refuses, or when the claim or its reward
    // cannot be saved (the claim stays open); amount is untouched on refusal. The claim is
    // saved before its reward, so a claim never grants twice.
    int shareSucce(int& amount);
    int loginSucce(int& amount);
    void adSucce();
    int adVideo(int& amount);
    // The online reward: no daily limit, counted for this run when granted.
    int onLineSucce(int& amount);

    void showVideoBack();   // the host reports a watched video
    void shareSucceBack();  // the share SDK reports a share
    void checkLoginReward();
    int getDataNum(const ShareControlData& data, int limit);

    const ShareControlData& getShareData() const { return shareData; }
    const ShareControlData& getLoginData() const { return loginData; }
    const ShareControlData& getAdData() const { return adData; }
    const ShareControlData& getVideoData() const { return videoData; }

    bool getIsCanVideo() const { return isCanVideo; }
    void setIsCanVideo(bool on) { isCanVideo = on; }
    bool getIsCanShare() const { return isCanShare; }
    void setIsCanShare(bool on) { isCanShare = on; }

    int getOnLineNum() const { return onLineNum; }
    void setOnLineNum(int n) { onLineNum = n; }

    bool getIsRedShow() const { return isRedShow; }
    void setRedShow();
    void setRedHid();
    void setRedHidWithoutUi() { isRedShow = false; }
    // Raises the dot; with the reward dialog open it refreshes row type instead
    // (0 video, 1 share, 2 login).
    void updateUiByType(int type);

    // Shared by every instance, as the screens that show them are. The main menu listens to
    // the red dot; the reward dialog, while it is open, to the rows it shows (the type
    // above), so an open dialog is one that listens.
    static inline Signal<bool> redDotChanged;
    static inline Signal<int> rewardsChanged;

    void loadGetMoneyFile();
    // The four records, the whole file replaced at once; false when it was not saved.
    bool writeGetMoneyFile();

private:
    // The shared claim steps; grant is called only when the claim is allowed and recorded.
    template <class Grant>
    int claim(ShareControlData& data, int limit, Grant grant);

    ShareControlData shareData;
    bool isCanShare = false;
    ShareControlData loginData;
    ShareControlData adData;
    ShareControlData videoData;
    bool isCanVideo = false;
    int onLineNum = 0;
    bool isRedShow = false;
};
