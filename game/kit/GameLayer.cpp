// SPDX-License-Identifier: MIT
#include "kit/GameLayer.h"

#include <deque>

#include "engine/input/EventDispatcher.h"

namespace {

// Breadth first: a layer's own controls win over a deeper node that shares the tag.
eng::Node* descendantByTag(eng::Node* root, int tag) {
    // The queue starts from root's children, so root itself is not a match even when it carries
    // the tag.
    std::deque<eng::Node*> queue(root->getChildren().begin(), root->getChildren().end());
    for (; !queue.empty(); queue.pop_front()) {
        eng::Node* node = queue.front();
        if (node->getTag() == tag) return node;
        // A node's children go behind everything already queued, so one level is finished before
        // the next begins.
        queue.insert(queue.end(), node->getChildren().begin(), node->getChildren().end());
    }
    return nullptr;
}

}  // namespace

GameLayer::~GameLayer() = default;

void GameLayer::setDefaultListen() {
    auto* touchListener = eng::EventListenerTouchOneByOne::createFor(this, true);
    touchListener->onTouchCancelled = nullptr;  // the default listener binds no cancelled phase
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener, this);
}

void GameLayer::notifyLayerAction(int code) {
    // Without a listener the report is dropped, so a layer can notify whether or not an owner was
    // set.
    if (listener) listener->onLayerAction(this, code);
}

void GameLayer::notifyLayerClose() {
    if (listener) listener->onLayerClose(this);
}

bool GameLayer::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

void GameLayer::onTouchMoved(eng::Touch*, eng::Event*) {}

void GameLayer::onTouchEnded(eng::Touch*, eng::Event*) {}

bool GameLayer::tapDescendant(int tag) {
    eng::Node* node = descendantByTag(this, tag);
    if (!node) return false;
    tapNode(node);
    return true;
}

void GameLayer::tapNode(eng::Node* node) {
    const eng::Size size = node->getContentSize();
    // The centre is taken in the node's own space and then converted, because touches are
    // dispatched in world space; a 100 by 40 node gives the local point (50, 20).
    const eng::Vec2 centre = node->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
    eng::RefPtr<GameLayer> keep(this);  // the tap may close this layer
    eng::EventDispatcher* dispatcher = getEventDispatcher();
    // The previous value is put back instead of false, so a tap sent from inside another tap's
    // handlers leaves the flag set for the rest of the outer one.
    const bool wasKeyTap = s_keyTap;
    s_keyTap = true;
    // Began and ended share one id and one point, which makes them a single touch without
    // movement.
    dispatcher->dispatchTouchBegan(kKeyTouchId, centre);
    dispatcher->dispatchTouchEnded(kKeyTouchId, centre);
    s_keyTap = wasKeyTap;
}
