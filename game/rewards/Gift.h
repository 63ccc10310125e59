// The reward dialog. Placeholder layer until the dialog is built.
#pragma once

#include "shell/GameLayer.h"

class Gift : public GameLayer {
public:
    // Its tag as a child of the main menu: how the menu and World tell that it is open.
    static constexpr int kTag = 100231;

    static Gift* create();
    ~Gift() override;
    bool init() override;

    void updateVideoButton();
    void updateShareButton();
    void updateLoginButton();

protected:
    Gift() = default;
    template <class T, class... Args>
    friend T* createGameNode(Args&&...);
};
