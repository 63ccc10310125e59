// SPDX-License-Identifier: MIT
#include "menus/WelcomFly.h"

#include <cstdlib>  // Required for: lrand48()

#include "engine/actions/Actions.h"
#include "kit/CreateFunc.h"
#include "menus/SkyPaths.h"
#include "ui/ScreenUtil.h"
#include "ui/UiHelp.h"

// Keeps two clouds and a plane crossing the menu sky without an update loop: each movement ends in
// a callback that starts the next. Clouds go from startCloud() to flyFromLeftToRight(), which then
// repeats itself, while the plane alternates between a wait in createSecondPlane() and a crossing
// in secondPlaneBack(). A sprite that could not be made is simply left out.
WelcomFly* WelcomFly::create() { return createGameNode<WelcomFly>(); }

WelcomFly::~WelcomFly() {
    // The sprites hold only a plain pointer to these records, so they are freed here. Unused slots
    // are null, which delete accepts.
    for (FlyPropData*& data : lapData) {
        delete data;
        data = nullptr;
    }
}

bool WelcomFly::init() {
    if (!eng::Layer::init()) return false;
    createPlane();
    return true;
}

void WelcomFly::createPlane() {
    planes[1] = UiHelp::addImage("res/general/plane_1.png", this, eng::Vec2(0, 0), true, 6);
    clouds[1] = UiHelp::addImage("res/general/cloud_01.png", this, eng::Vec2(0, 0), true, 7);
    clouds[2] = UiHelp::addImage("res/general/cloud_03.png", this, eng::Vec2(0, 0), true, 5);
    // The positions given above are provisional: the clouds get theirs here and the plane in
    // createSecondPlane().
    startCloud(clouds[1], 1, 50, 690);
    startCloud(clouds[2], 2, 70, 640);
    createSecondPlane();
}

// The first lap starts anywhere on the path and only runs to the right edge.
void WelcomFly::startCloud(eng::Sprite* cloud, int slot, float lapTime, float y) {
    if (!cloud) return;
    // The content size is unscaled, hence the factor s wherever the cloud's width is used.
    const float w = cloud->getContentSize().width, s = ScreenUtil::standardScale;
    const float x = static_cast<float>(lrand48() % static_cast<int>(ScreenUtil::width));
    const float height = y * ScreenUtil::scaleY;
    cloud->setPosition(x, height);
    // The path is the screen plus one cloud width. With width 1280 and a scaled cloud of 200 it is
    // 1480, so a start at x = 370 with a 50 second lap takes 37.5 seconds and ends at 1380, just
    // out of sight.
    const float path = w * s + ScreenUtil::width;
    // Kept for all later laps, which read it back from the user data. The slot must still be
    // empty, as an older record would be overwritten without being freed.
    lapData[slot] = new FlyPropData(lapTime, height, w / 2 * s);
    cloud->setUserData(lapData[slot]);
    cloud->runAction(eng::Sequence::create(
        eng::MoveTo::create(SkyPaths::firstLapTime(x, path, lapTime), eng::Vec2(path - w * s / 2, height)),
        eng::CallFuncN::create([this](eng::Node* node) { flyFromLeftToRight(node); })));
}

void WelcomFly::flyFromLeftToRight(eng::Node* node) {
    auto* data = node ? static_cast<FlyPropData*>(node->getUserData()) : nullptr;
    if (!data) return;
    // Starts hidden just left of the screen and ends hidden just right of it, so the jump back is
    // not seen.
    node->setPosition(-data->halfWidth, data->height);
    node->runAction(eng::Sequence::create(
        eng::MoveTo::create(data->lapTime, eng::Vec2(data->halfWidth + ScreenUtil::width, data->height)),
        eng::CallFuncN::create([this](eng::Node* n) { flyFromLeftToRight(n); })));
}

void WelcomFly::createSecondPlane() {
    eng::Sprite* plane = planes[1];
    if (!plane) return;
    const float halfW = plane->getContentSize().width / 2 * ScreenUtil::standardScale;
    // Parks the plane just beyond the right edge while it waits 0 to 4 whole seconds.
    plane->setPosition(halfW + ScreenUtil::width, kPlaneY * ScreenUtil::scaleY);
    const auto wait = static_cast<float>(lrand48() % 5);
    plane->runAction(
        eng::Sequence::create(eng::DelayTime::create(wait), eng::CallFunc::create([this] { secondPlaneBack(); })));
}

void WelcomFly::secondPlaneBack() {
    eng::Sprite* plane = planes[1];
    if (!plane) return;
    const float halfW = plane->getContentSize().width / 2 * ScreenUtil::standardScale;
    const float y = kPlaneY * ScreenUtil::scaleY;
    plane->setVisible(true);
    plane->setPosition(halfW + ScreenUtil::width, y);
    // With width 1280 and a half width of 50, it flies from 1330 to -50, which is 23 points a
    // second. The callback then parks it again with a new wait.
    plane->runAction(eng::Sequence::create(eng::MoveTo::create(kPlaneLapTime, eng::Vec2(-halfW, y)),
                                           eng::CallFunc::create([this] { createSecondPlane(); })));
}
