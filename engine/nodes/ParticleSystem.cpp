// SPDX-License-Identifier: MIT
#include "engine/nodes/ParticleSystem.h"

#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

#include "engine/base/Log.h"
#include "engine/base/XmlParse.h"
#include "engine/core/FileUtils.h"
#include "engine/nodes/TextureCache.h"

namespace eng {

// [SECTION] reading the property list
// [SECTION] set-up
// [SECTION] emitting and moving particles
// [SECTION] drawing

namespace {

// Loads an emitter description from an XML property list, then spawns, moves and draws its
// particles. create runs initWithFile, which copies the numbers into m_emitter, picks a texture
// and ends in resetSystem. Entering the stage schedules update, which emits, ages and drops
// particles; draw turns those left into textured quads. Stopping only ends emission, so live
// particles finish their lives first. Random values come from m_seed in sequence, so adding or
// removing a draw changes the ones after it.
constexpr int kMostParticles = 10000;  // guards against absurd files
constexpr float kPi = 3.14159265358979f;

// ---------------------------------------------------------------- [SECTION] reading the property list

struct PlistDict {
    // Booleans are stored here too, as 1 and 0.
    std::map<std::string, float> numbers;
    std::map<std::string, std::string> strings;
    float number(const std::string& key) const {
        auto it = numbers.find(key);
        // A missing key reads as 0, so absent variances simply add no spread.
        return it == numbers.end() ? 0.0f : it->second;
    }
};

// Reads only the direct entries of the top dict. On failure it returns false with error set, and
// out may already hold the entries read before the bad one.
bool readPlistDict(const std::string& xml, PlistDict& out, std::string& error) {
    TiXmlDocument doc;
    if (!parseXml(doc, xml, TIXML_ENCODING_UTF8, error)) return false;
    const TiXmlElement* root = doc.RootElement();
    const TiXmlElement* dict =
        root && std::string(root->Value()) == "plist" ? root->FirstChildElement("dict") : nullptr;
    if (!dict) {
        error = "no <plist><dict>";
        return false;
    }
    for (const TiXmlElement* k = dict->FirstChildElement("key"); k; k = k->NextSiblingElement("key")) {
        // The value is the element right after its key. A key with no value or no text is skipped,
        // and value types not handled below, such as nested dicts, are ignored.
        const TiXmlElement* v = k->NextSiblingElement();
        if (!v || !k->GetText()) continue;
        std::string key = k->GetText(), type = v->Value();
        const char* text = v->GetText() ? v->GetText() : "";
        if (type == "real" || type == "integer") {
            char* end = nullptr;
            double d = std::strtod(text, &end);
            // An unmoved end pointer means there was no number at all. Infinity and NaN are
            // refused because they would spread through the motion sums.
            if (end == text || !std::isfinite(d)) {
                error = "bad number for " + key;
                return false;
            }
            out.numbers[key] = float(d);
        } else if (type == "true" || type == "false") {
            out.numbers[key] = type == "true" ? 1.0f : 0.0f;
        } else if (type == "string") {
            out.strings[key] = text;
        }
    }
    return true;
}

// A white disc fading to its edge: what particles look like without a picture.
Texture2D* softDot() {
    static RefPtr<Texture2D> dot;
    if (!dot) {
        const int n = 32;
        std::vector<uint8_t> px(n * n * 4);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // Maps pixel centres to -1..1 across the picture: column 0 gives 0.5 / 32 * 2 - 1
                // = -0.96875.
                float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
                float a = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy));
                uint8_t* p = &px[size_t(y * n + x) * 4];
                p[0] = p[1] = p[2] = 255;
                // Doubling before the cap keeps the inner half of the radius solid. At three
                // quarters of the radius a is 0.25, which gives an alpha of 127.
                p[3] = uint8_t(std::min(255.0f, a * 2 * 255));
            }
        dot = Texture2D::createWithPixels(n, n, px.data());
    }
    return dot.get();
}

std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    // Keeps the slash so a file name can be appended: "fx/fire.plist" gives "fx/". A bare file
    // name gives an empty folder.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

Color4F clamp01(Color4F c) {
    auto f = [](float v) { return std::max(0.0f, std::min(1.0f, v)); };
    return Color4F(f(c.r), f(c.g), f(c.b), f(c.a));
}

}  // namespace

// ---------------------------------------------------------------- [SECTION] set-up

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    auto* p = new ParticleSystem();
    if (!p->initWithFile(plistFile)) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    if (!Node::init()) return false;
    std::string path = FileUtils::getInstance()->fullPathForFilename(plistFile);
    std::string xml =
        path.empty() ? std::string() : FileUtils::getInstance()->getStringFromFile(path, file_limit::kPropertyList);
    PlistDict d;
    std::string error = xml.empty() ? "missing or empty file" : "";
    if (xml.empty() || !readPlistDict(xml, d, error)) {
        eng::warn("ParticleSystem: cannot read %s: %s", plistFile.c_str(), error.c_str());
        return false;
    }
    // The limits are applied before the conversion to int: 25000 becomes 10000 and a negative
    // count becomes 0, which emits nothing.
    m_maxParticles = int(std::max(0.0f, std::min(float(kMostParticles), d.number("maxParticles"))));
    // In seconds; -1 means emission does not end by itself.
    m_duration = d.number("duration");
    Emitter& e = m_emitter;
    e.life = d.number("particleLifespan");
    e.lifeVar = d.number("particleLifespanVariance");
    e.angle = d.number("angle");
    e.angleVar = d.number("angleVariance");
    e.speed = d.number("speed");
    e.speedVar = d.number("speedVariance");
    e.gravity = Vec2(d.number("gravityx"), d.number("gravityy"));
    e.posVar = Vec2(d.number("sourcePositionVariancex"), d.number("sourcePositionVariancey"));
    e.radialAccel = d.number("radialAcceleration");
    e.radialAccelVar = d.number("radialAccelVariance");
    e.tangentialAccel = d.number("tangentialAcceleration");
    e.tangentialAccelVar = d.number("tangentialAccelVariance");
    e.startSize = d.number("startParticleSize");
    e.startSizeVar = d.number("startParticleSizeVariance");
    e.endSize = d.number("finishParticleSize");
    e.endSizeVar = d.number("finishParticleSizeVariance");
    auto color = [&](const char* prefix) {
        std::string p(prefix);
        return Color4F(d.number(p + "Red"), d.number(p + "Green"), d.number(p + "Blue"), d.number(p + "Alpha"));
    };
    e.startColor = color("startColor");
    e.startColorVar = color("startColorVariance");
    e.endColor = color("finishColor");
    e.endColorVar = color("finishColorVariance");
    e.startSpin = d.number("rotationStart");
    e.startSpinVar = d.number("rotationStartVariance");
    e.endSpin = d.number("rotationEnd");
    e.endSpinVar = d.number("rotationEndVariance");
    m_blend = d.number("blendFuncDestination") == 1 ? BlendMode::ADDITIVE : BlendMode::NORMAL;
    // This rate keeps the system about full: 200 particles living 2 seconds need 100 per second. A
    // life of zero or less gives rate 0, which also avoids the division and turns emission off in
    // update.
    m_emissionRate = e.life > 0 ? float(m_maxParticles) / e.life : 0.0f;

    std::string texture = d.strings.count("textureFileName") ? d.strings["textureFileName"] : "";
    if (!texture.empty()) {
        // The picture beside the property list comes first; failing that, the name is looked up as
        // given.
        std::string local = folderOf(path) + texture;
        Texture2D* t = FileUtils::getInstance()->isFileExist(local) ? TextureCache::getInstance()->addImage(local)
                                                                    : TextureCache::getInstance()->addImage(texture);
        if (!t)
            eng::warn("ParticleSystem: texture %s of %s not found, drawing dots", texture.c_str(), plistFile.c_str());
        m_texture = t;
    }
    // Covers both a file that names no texture and one whose texture failed to load.
    if (!m_texture) m_texture = softDot();
    setAnchorPoint(Vec2(0.5f, 0.5f));
    resetSystem();
    return true;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // Comes after Node::onEnter so that m_running is already true and the timer does not start
    // paused. The fixed key keeps one timer per system when the node enters again.
    schedule([this](float dt) { update(dt); }, 0, "particle_system_update");
}

void ParticleSystem::resetSystem() {
    m_active = true;
    m_elapsed = 0;
    m_emitCounter = 0;
    m_particles.clear();
    // Every system draws from its own generator, restarted here, so a reset replays exactly.
    m_seed = 0x2545F491u;
}

void ParticleSystem::stopSystem() {
    m_active = false;
    // Emission ends here, but update goes on moving the particles already out. resetSystem is what
    // sets the system emitting again.
    m_elapsed = m_duration;
    m_emitCounter = 0;
}

// ---------------------------------------------------------------- [SECTION] emitting and moving particles

namespace {

// -1..1, from the system's own generator (xorshift), so runs repeat exactly.
float random11(unsigned& seed) {
    // A seed of zero would stay zero through all three steps, so the starting value has to be
    // nonzero.
    seed ^= seed << 13;
    seed ^= seed >> 17;
    seed ^= seed << 5;
    // The remainder runs from 0 to 20000, so both ends can occur, in steps of 0.0001: 15000 gives
    // 0.5.
    return float(seed % 20001u) / 10000.0f - 1.0f;
}

}  // namespace

void ParticleSystem::update(float dt) {
    if (m_active && m_emissionRate > 0) {
        float interval = 1.0f / m_emissionRate;
        // Time is saved up only while there is room. A full system would otherwise store it and
        // release a burst as soon as particles died.
        if (int(m_particles.size()) < m_maxParticles) m_emitCounter += dt;
        // With an interval of 0.01 and a step of 0.035 three particles come out, and the remaining
        // 0.005 or so counts towards the next frame. Emission thus follows time, not the frame
        // rate.
        while (int(m_particles.size()) < m_maxParticles && m_emitCounter >= interval) {
            const Emitter& e = m_emitter;
            Particle p;
            p.timeToLive = e.life + e.lifeVar * random11(m_seed);
            // The node's position is fixed at birth, so moving the emitter leaves a trail instead
            // of dragging live particles along. p.pos is the offset from that point.
            p.startPos = getPosition();
            p.pos = Vec2(e.posVar.x * random11(m_seed), e.posVar.y * random11(m_seed));
            Color4F start = clamp01(Color4F(e.startColor.r + e.startColorVar.r * random11(m_seed),
                                            e.startColor.g + e.startColorVar.g * random11(m_seed),
                                            e.startColor.b + e.startColorVar.b * random11(m_seed),
                                            e.startColor.a + e.startColorVar.a * random11(m_seed)));
            Color4F end = clamp01(Color4F(
                e.endColor.r + e.endColorVar.r * random11(m_seed), e.endColor.g + e.endColorVar.g * random11(m_seed),
                e.endColor.b + e.endColorVar.b * random11(m_seed), e.endColor.a + e.endColorVar.a * random11(m_seed)));
            // Only the divisions below use this floor. Life variance can push the lifetime to zero
            // or less, and the rates would then be infinite or reversed.
            float life = std::max(p.timeToLive, 1e-4f);
            p.color = start;
            // Changes are per second: red going from 1 to 0 over 2 seconds gives -0.5.
            p.deltaColor = Color4F((end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                                   (end.a - start.a) / life);
            p.size = std::max(0.0f, e.startSize + e.startSizeVar * random11(m_seed));
            // An end size of exactly -1 means the particle keeps its birth size, so deltaSize
            // becomes 0.
            float endSize = e.endSize == -1 ? p.size : std::max(0.0f, e.endSize + e.endSizeVar * random11(m_seed));
            p.deltaSize = (endSize - p.size) / life;
            p.rotation = e.startSpin + e.startSpinVar * random11(m_seed);
            p.deltaRotation = (e.endSpin + e.endSpinVar * random11(m_seed) - p.rotation) / life;
            float angle = (e.angle + e.angleVar * random11(m_seed)) * kPi / 180;
            float speed = e.speed + e.speedVar * random11(m_seed);
            p.dir = Vec2(std::cos(angle), std::sin(angle)) * speed;
            p.radialAccel = e.radialAccel + e.radialAccelVar * random11(m_seed);
            p.tangentialAccel = e.tangentialAccel + e.tangentialAccelVar * random11(m_seed);
            if (p.timeToLive > 0) m_particles.push_back(p);
            // Charged even when the particle was dropped for having no lifetime, so each pass
            // brings the loop closer to its end.
            m_emitCounter -= interval;
        }
        m_elapsed += dt;
        if (m_duration != -1 && m_elapsed > m_duration) stopSystem();
    }
    // Runs whether or not the system is still emitting. Particles born above are included, so they
    // age and move by the whole step straight away.
    for (Particle& p : m_particles) {
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) continue;
        float len = p.pos.length();
        // Exactly at its origin a particle has no outward direction. The zero vector avoids
        // dividing by zero and leaves only gravity acting.
        Vec2 radial = len > 0 ? p.pos / len : Vec2::ZERO;
        // The outward direction turned a quarter counter-clockwise: (1,0) gives (0,1).
        Vec2 tangential(-radial.y, radial.x);
        Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + m_emitter.gravity;
        // Velocity changes before position, so acceleration shows in the same step: from rest,
        // gravity -100 over 0.1 s gives speed -10 and a move of -1.
        p.dir += accel * dt;
        p.pos += p.dir * dt;
        p.color = clamp01(Color4F(p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt,
                                  p.color.b + p.deltaColor.b * dt, p.color.a + p.deltaColor.a * dt));
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
    }
    // Keeps the survivors in order, so older particles are still drawn beneath newer ones.
    m_particles.erase(
        std::remove_if(m_particles.begin(), m_particles.end(), [](const Particle& p) { return p.timeToLive <= 0; }),
        m_particles.end());
    // Kept as the last step, since removal can drop the final outside reference. When update runs
    // from its timer, the guard in Node::schedule holds the node until the callback returns.
    if (!m_active && m_particles.empty() && m_autoRemove && getParent()) removeFromParent();
}

// ---------------------------------------------------------------- [SECTION] drawing

void ParticleSystem::draw(Renderer* renderer, const DrawState& state) {
    if (m_particles.empty() || !m_texture) return;
    // Particles live in the parent's space; undo this node's own transform.
    AffineTransform parentToWorld = state.toWorld.concat(getNodeToParentTransform().inverse());
    // The buffer is a member, so clearing it keeps its memory for the next frame.
    m_corners.clear();
    m_corners.reserve(m_particles.size() * 4);
    // drawTexturedQuad's order: top-left, top-right, bottom-right, bottom-left (y up).
    static const Vec2 corners[4] = {{-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}};
    static const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Particle& p : m_particles) {
        // The birth position stands in for the node's own translation, which is why that transform
        // was undone above. The node's scale and rotation therefore do not affect its particles.
        Vec2 centre = p.startPos + p.pos;
        // Negated because the turn below is counter-clockwise for positive angles.
        float r = -p.rotation * kPi / 180;  // clockwise degrees
        float c = std::cos(r), s = std::sin(r);
        // Only the opacity of the state is applied, scaling the particle's alpha; the node's
        // displayed colour is not used.
        Color4B color = Color4F(p.color.r, p.color.g, p.color.b, p.color.a * state.opacity / 255.0f).toColor4B();
        for (int k = 0; k < 4; ++k) {
            // The corners lie half a unit from the centre, so size is the full side length: 10
            // spans -5 to 5.
            Vec2 local = corners[k] * p.size;
            Vec2 turned(local.x * c - local.y * s, local.x * s + local.y * c);
            m_corners.push_back(Vertex{parentToWorld.apply(centre + turned), color, uv[k]});
        }
    }
    // The count is in particles, with four vertices for each in m_corners.
    renderer->drawSquares(m_texture.get(), m_corners.data(), int(m_particles.size()), m_blend);
}

}  // namespace eng
