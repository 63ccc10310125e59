// SPDX-License-Identifier: MIT
// Zooming both pictures together: the frames clip them, both show one PictureZoom. What
// the fingers and the wheel do to it is the gesture's to say (PictureGesture); the battle
// says when zooming may happen: only while it runs, and never where zoomAllowed() says no.
#include "battle/BattleLayer.h"
#include "battle/BattleTimers.h"

void BattleLayer::addZoomInput() {
    auto* wheel = eng::EventListenerMouse::create();
    wheel->onMouseScroll = [this](const eng::Vec2& location, float delta, eng::Event*) {
        m_gesture.wheel(location, delta);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(wheel, this);
}

eng::Vec2 BattleLayer::toFrameSpace(const eng::Vec2& location) const {
    const eng::Sprite* frame = onRightSide(location) ? m_rightFrame : m_leftFrame;
    return frame ? frame->convertToNodeSpace(location) : location;
}

void BattleLayer::attachPictures() {
    for (int side = 0; side < 2; ++side) {
        eng::Sprite* frame = side == 0 ? m_leftFrame : m_rightFrame;
        eng::ClipNode*& clip = side == 0 ? m_leftClip : m_rightClip;
        eng::Sprite* picture = side == 0 ? m_leftImg : m_rightImg;
        if (!clip) {
            clip = eng::ClipNode::create();
            frame->addChild(clip, 9);
        }
        if (picture) clip->addChild(picture, 9);
    }
    if (!m_leftImg) return;
    const eng::Size size = m_leftImg->getContentSize();
    const eng::Vec2 at = m_leftImg->getPosition();
    m_zoom.setWindow(eng::Rect(at.x - size.width / 2, at.y - size.height / 2, size.width, size.height));
    m_leftClip->setClipRect(m_zoom.window());
    m_rightClip->setClipRect(m_zoom.window());
    applyZoom();
}

void BattleLayer::zoomAround(const eng::Vec2& location, float scale) {
    m_zoom.zoomAround(toFrameSpace(location), scale);
    applyZoom();
}

void BattleLayer::resetZoom() {
    m_zoom.reset();
    applyZoom();
}

void BattleLayer::applyZoom() {
    for (eng::Sprite* picture : {m_leftImg, m_rightImg}) {
        if (!picture) continue;
        picture->setScale(m_zoom.scale());
        picture->setPosition(m_zoom.centre());
    }
}

// ---------------------------------------------------------------------------------------
// what the gesture asks of the battle

bool BattleLayer::acceptsZoom() const { return m_isRunning && zoomAllowed() && m_leftImg; }

void BattleLayer::waitForSecondTap(float seconds) {
    scheduleOnce([this](float) { m_gesture.secondTapMissed(); }, seconds, battle_timer::kZoomTap);
}

void BattleLayer::stopWaitingForSecondTap() { unschedule(battle_timer::kZoomTap); }
