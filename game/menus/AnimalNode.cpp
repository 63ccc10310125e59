// SPDX-License-Identifier: MIT
#include "menus/AnimalNode.h"

#include <new>

#include "engine/base/Ref.h"

AnimalNode* AnimalNode::create(const std::string& name, bool loop, const EndCallback& callback, bool removeAtEnd) {
    auto* node = new (std::nothrow) AnimalNode(callback, removeAtEnd);
    if (!node) return nullptr;
    if (!node->init(name, loop)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

std::string AnimalNode::fileFor(const std::string& name) { return "res/animation/" + name + "/" + name + ".csb"; }

bool AnimalNode::init(const std::string& name, bool loop) {
    if (!eng::Node::init()) return false;
    const std::string file = fileFor(name);
    eng::Node* tree = eng::CSLoader::createNode(file);
    if (!tree) return false;
    m_timeline = eng::CSLoader::createTimeline(file);
    if (!m_timeline) return false;
    addChild(tree);
    tree->runAction(m_timeline);
    m_timeline->gotoFrameAndPlay(0, loop);
    m_timeline->setLastFrameCallFunc([this] { lastFrameBack(); });
    return true;
}

void AnimalNode::lastFrameBack() {
    // The callback or the removal may drop the last reference to this node.
    eng::RefPtr<AnimalNode> keep(this);
    if (m_callback) m_callback(this);
    if (!m_removeAtEnd) return;
    // Once off stage the node may be gone when the timeline would play on: stop it first.
    if (m_timeline) m_timeline->pause();
    removeFromParent();
}
