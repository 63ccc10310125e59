// SPDX-License-Identifier: MIT
#include "menus/ChooseModelFly.h"

#include <cstdlib>  // Required for: srand48(), lrand48()

#include "engine/actions/Actions.h"
#include "engine/base/Clock.h"
#include "kit/CreateFunc.h"
#include "menus/SkyPaths.h"
#include "ui/ScreenUtil.h"

namespace {

// Built anew on each call, so every path uses the width and scales ScreenUtil holds at that
// moment.
SkyPaths::Screen screen() { return {ScreenUtil::width, ScreenUtil::scaleX, ScreenUtil::scaleY}; }

}  // namespace

ChooseModelFly* ChooseModelFly::create() { return createGameNode<ChooseModelFly>(); }

// Stars come first because toCreateStar seeds the generator that createMeteor also draws from. A
// meteor whose picture is missing is skipped, and the layer still opens.
bool ChooseModelFly::init() {
    if (!eng::Layer::init()) return false;
    toCreateStar();
    for (int i = 0; i < 2; ++i) {
        eng::Sprite* meteor = eng::Sprite::createWithSpriteFrameName("model_meteor.png");
        if (!meteor) continue;
        meteor->setPosition(0, 0);
        createMeteor(meteor);
        addChild(meteor);
    }
    return true;
}

void ChooseModelFly::toCreateStar() {
    srand48(static_cast<long>(eng::sys::now()));
    for (int i = 0; i < kStars; ++i) {
        const auto wait = static_cast<float>(lrand48() % 3);
        // The layer runs the six waits side by side, not one after another: with waits of 2, 0 and
        // 2 the second star shows first.
        runAction(eng::Sequence::create(eng::DelayTime::create(wait), eng::CallFunc::create([this] { createStar(); })));
    }
}

void ChooseModelFly::createStar() {
    const int x = SkyPaths::bandX(lrand48(), screen());
    const int y = SkyPaths::bandY(lrand48(), 590, 150, screen());
    // The scale runs from 0.51 to 1: a draw of 49 gives (49 + 51) / 100 = 1.
    const float scale = static_cast<float>(lrand48() % 50 + 51) / 100;
    const auto rotation = static_cast<float>(lrand48() % 360 + 1);
    eng::Sprite* star = eng::Sprite::createWithSpriteFrameName("model_star.png");
    if (!star) return;
    star->setRotation(rotation);
    star->setScale(scale);
    star->setPosition(static_cast<float>(x), static_cast<float>(y));
    addChild(star, kStarZ);
    const auto t = static_cast<float>(lrand48() % 5 + 1);
    // Only the first fade starts from 0; later rounds swing between 50 and 255, with t seconds
    // each way.
    star->setOpacity(0);
    star->runAction(
        eng::RepeatForever::create(eng::Sequence::create(eng::FadeTo::create(t, 255), eng::FadeTo::create(t, 50))));
}

// The last step of each crossing calls this again with the same sprite, so one meteor keeps flying
// with a new wait, height and speed.
void ChooseModelFly::createMeteor(eng::Sprite* meteor) {
    if (!meteor) return;
    const float w = meteor->getContentSize().width;
    const auto wait = static_cast<float>(lrand48() % 5);
    const float y = static_cast<float>(SkyPaths::bandY(lrand48(), 570, 170, screen()));
    meteor->setPosition(-w / 2, y);
    // From 5.01 to 6 s: a draw of 99 gives 100 / 100 + 5 = 6.
    const float time = static_cast<float>(lrand48() % 100 + 1) / 100 + 5.0f;
    meteor->runAction(eng::Sequence::create(eng::DelayTime::create(wait),
                                            eng::MoveTo::create(time, eng::Vec2(w / 2 + ScreenUtil::width, y)),
                                            eng::CallFunc::create([this, meteor] { createMeteor(meteor); })));
}
