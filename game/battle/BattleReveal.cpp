// SPDX-License-Identifier: MIT
// Showing what was missed: after time up, every difference still to find is ringed on both
// pictures for a few seconds between the curtains, then the fail dialog comes back as it was.
#include <algorithm>  // Required for: std::max()

#include "battle/BattleLayer.h"
#include "battle/BattleTimers.h"
#include "ui/UiHelp.h"

namespace {
constexpr const char* kMissedRing = "res/battle/battle_missed.png";
constexpr float kRingRadius = 39;  // of the ring picture's stroke, in its pixels
}  // namespace

void BattleLayer::showMissed() {
    if (m_revealing) return;
    if (m_isRunning || !m_leftMaster || !m_rightMaster) {
        // Nothing to show now: the dialog that hid for it comes straight back.
        if (eng::Node* dialog = revealDialog()) dialog->setVisible(true);
        return;
    }
    m_revealing = true;
    resetZoom();  // every difference in view
    // Taps do nothing until the dialog is back; the curtains' closing hides it again at its end.
    if (eng::Node* blocker = touchBlocker()) blocker->setVisible(true);
    addMissedRings();
    // The endless modes end with the curtains open: the rings show at once.
    if (m_leftMaster->isVisible()) {
        showOpenAction();
    } else {
        holdMissed();
    }
}

void BattleLayer::holdMissed() {
    scheduleOnce([this](float) { closeMissed(); }, kRevealSeconds, battle_timer::kRevealHold);
}

void BattleLayer::addMissedRings() {
    for (const DifPointData& p : m_points) {
        // Around the difference's rectangle with a little room, never smaller than half size.
        const float radius = static_cast<float>(std::max(p.halfWidth, p.halfHeight)) * 1.2f + 6;
        for (eng::Sprite* picture : {m_leftImg, m_rightImg}) {
            if (!picture) continue;
            eng::Sprite* ring =
                UiHelp::addImage(kMissedRing, picture, eng::Vec2(float(p.x), float(p.y)), false, 0, kTagMissedRing);
            if (ring) ring->setScale(std::max(0.5f, radius / kRingRadius));
        }
    }
}

void BattleLayer::closeMissed() { resetMasterWithAction(); }

void BattleLayer::endReveal() {
    m_revealing = false;
    for (eng::Sprite* picture : {m_leftImg, m_rightImg}) {
        if (!picture) continue;
        while (picture->getChildByTag(kTagMissedRing)) picture->removeChildByTag(kTagMissedRing);
    }
    if (eng::Node* dialog = revealDialog()) dialog->setVisible(true);
}
