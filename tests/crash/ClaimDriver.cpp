// SPDX-License-Identifier: MIT
// One login reward claim, as the reward dialog makes it, in a process of its own so that the
// crash test can kill it at any step of the claim's saves.
//
//   save_claim_driver DATA_DIR    prints "KIND AMOUNT" (KIND -1: the claim was refused)
#include <cstdio>
#include <string>

#include "engine/base/Clock.h"
#include "engine/core/FileUtils.h"
#include "rewards/World.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_claim_driver DATA_DIR\n");
        return 2;
    }
    std::string dir = argv[1];
    if (dir.back() != '/') dir += '/';
    eng::FileUtils::getInstance()->setWritablePath(dir);
    eng::sys::pinClock(1700000000);  // one day for every run: one login claim in all
    World world;
    int amount = 0;
    const int kind = world.loginSucce(amount);
    std::printf("%d %d\n", kind, amount);
    return 0;
}
