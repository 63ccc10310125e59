// SPDX-License-Identifier: MIT
#include "engine/nodes/Scene.h"

#include <new>

#include "engine/core/Director.h"

namespace eng {

// Builds root nodes sized from the Director once, in init, so the Director's window size has to be
// known before create is called.
Scene::Scene() {
    m_ignoreAnchor = true;
    m_anchor = Vec2::ANCHOR_MIDDLE;
}

Scene* Scene::create() {
    auto* s = new (std::nothrow) Scene();
    if (s && s->init()) {
        s->autorelease();
        return s;
    }
    delete s;
    return nullptr;
}

bool Scene::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace eng
