// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "engine/nodes/Node.h"
#include "engine/nodes/Renderer.h"
#include "engine/nodes/Texture2D.h"

namespace eng {

// A gravity-mode emitter read from a property list (docs/formats.md). Particles live in
// the emitter's parent space ("free" positions), so a moved emitter leaves a trail.
class ParticleSystem : public Node {
public:
    // Null (with a log line) for a missing or malformed file; a missing texture draws dots.
    static ParticleSystem* create(const std::string& plistFile);
    bool initWithFile(const std::string& plistFile);

    void resetSystem();
    void stopSystem();  // stops emitting; living particles run out
    bool isActive() const { return m_active; }
    size_t getParticleCount() const { return m_particles.size(); }
    void setAutoRemoveOnFinish(bool r) { m_autoRemove = r; }
    int getTotalParticles() const { return m_maxParticles; }
    float getDuration() const { return m_duration; }

    void onEnter() override;
    void draw(Renderer* renderer, const DrawState& state) override;
    void update(float dt);

protected:
    ParticleSystem() = default;
    struct Particle {
        Vec2 pos, startPos, dir;
        float radialAccel = 0, tangentialAccel = 0;
        Color4F color, deltaColor;
        float size = 0, deltaSize = 0, rotation = 0, deltaRotation = 0;
        float timeToLive = 0;
    };
    struct Emitter {
        float life = 0, lifeVar = 0, angle = 0, angleVar = 0, speed = 0, speedVar = 0;
        Vec2 gravity, posVar;
        float radialAccel = 0, radialAccelVar = 0, tangentialAccel = 0, tangentialAccelVar = 0;
        float startSize = 0, startSizeVar = 0, endSize = 0, endSizeVar = 0;
        Color4F startColor, startColorVar, endColor, endColorVar;
        float startSpin = 0, startSpinVar = 0, endSpin = 0, endSpinVar = 0;
    } m_emitter;
    std::vector<Particle> m_particles;
    std::vector<Vertex> m_corners;  // drawn each frame; kept to spare the allocation
    RefPtr<Texture2D> m_texture;
    BlendMode m_blend = BlendMode::ADDITIVE;
    int m_maxParticles = 0;
    float m_duration = -1, m_elapsed = 0, m_emitCounter = 0, m_emissionRate = 0;
    bool m_active = true, m_autoRemove = false;
    unsigned m_seed = 1;
};

}  // namespace eng
