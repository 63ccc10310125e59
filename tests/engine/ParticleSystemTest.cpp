// SPDX-License-Identifier: MIT
// Gravity-mode particle systems read from property lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Scene.h"
#include "support/TestEnv.h"
#include "tests/engine/TestPictures.h"

using eng::ParticleSystem;
using eng::Vec2;

namespace {

// Reads what a running system holds.
class ProbeSystem : public ParticleSystem {
public:
    // Two-step creation that yields the derived type, so tests can reach the protected members. A
    // failed init deletes the object directly because it is not in the autorelease pool yet; after
    // autorelease() the pool owns that reference and the caller must not delete it.
    static ProbeSystem* load(const std::string& file) {
        auto* p = new ProbeSystem();
        if (!p->initWithFile(file)) {
            delete p;
            return nullptr;
        }
        p->autorelease();
        return p;
    }
    // Adds the start point to the travelled offset, which gives scene coordinates: tests compare
    // the result with the emitter height of 375 and use it to pick a pixel. The list is a copy, so
    // it stays valid after a reset.
    std::vector<Vec2> positions() const {
        std::vector<Vec2> out;
        for (const Particle& p : m_particles) out.push_back(p.startPos + p.pos);
        return out;
    }
    eng::BlendMode blend() const { return m_blend; }
    float emissionRate() const { return m_emissionRate; }
};

// Values arrive as ready-made XML elements and are inserted without escaping, which lets a test
// pass a wrong value such as a word inside a real element. Entries are written in the order given.
std::string plist(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n";
    for (const auto& e : entries) body += "<key>" + e.first + "</key>" + e.second + "\n";
    return body + "</dict></plist>\n";
}

// std::to_string writes six decimals, so 0.5 becomes 0.500000.
std::string real(float v) { return "<real>" + std::to_string(v) + "</real>"; }

// The name is appended directly to the scratch directory, and a second call with the same name
// overwrites the file. The path is returned even when the file could not be opened, so such a
// failure shows up later, when the path is loaded.
std::string writeText(const std::string& name, const std::string& text) {
    std::string path = qbtest::scratchDir() + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f) {
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
    return path;
}

// 20 particles living 1 s (20 a second), for 2 s, falling, no picture (dots).
std::string sparkFile(float duration = 2, int blendDestination = 1) {
    // The file holds no emission rate; it follows from 20 particles over a lifespan of 1 s. Blend
    // destination 1 is expected to read as additive and 771 as normal. The unknown key and the
    // absent picture must not stop the file from loading.
    return writeText("spark.plist",
                     plist({{"maxParticles", "<integer>20</integer>"},
                            {"duration", real(duration)},
                            {"particleLifespan", real(1)},
                            {"angle", real(90)},
                            {"angleVariance", real(30)},
                            {"speed", real(100)},
                            {"speedVariance", real(20)},
                            {"gravityx", real(0)},
                            {"gravityy", real(-200)},
                            {"startParticleSize", real(30)},
                            {"finishParticleSize", real(-1)},
                            {"startColorRed", real(1)},
                            {"startColorGreen", real(1)},
                            {"startColorBlue", real(1)},
                            {"startColorAlpha", real(1)},
                            {"finishColorAlpha", real(1)},
                            {"someUnknownKey", "<string>ignored</string>"},
                            {"blendFuncSource", "<integer>770</integer>"},
                            {"blendFuncDestination", "<integer>" + std::to_string(blendDestination) + "</integer>"},
                            {"textureFileName", "<string>no_such_spark.png</string>"}}));
}

class ParticleSystemTest : public qbtest::SceneTest {
protected:
    // Gives null, with no scene started, when the file does not load. Otherwise a new scene
    // replaces the running one and m_scene points to the latest, so a system from an earlier call
    // should not be used after another call.
    ProbeSystem* show(const std::string& file, const Vec2& at = Vec2(667, 375)) {
        ProbeSystem* p = ProbeSystem::load(file);
        if (!p) return nullptr;
        p->setPosition(at);
        m_scene = eng::Scene::create();
        m_scene->addChild(p);
        qbtest::runScene(m_scene);
        return p;
    }
    eng::Scene* m_scene = nullptr;
};

}  // namespace

TEST_F(ParticleSystemTest, ReadsTheEmitterKeys) {
    ProbeSystem* p = show(sparkFile());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getTotalParticles(), 20);
    EXPECT_FLOAT_EQ(p->getDuration(), 2);
    // 20 particles / 1 s lifespan = 20 a second.
    EXPECT_FLOAT_EQ(p->emissionRate(), 20);
    EXPECT_EQ(p->blend(), eng::BlendMode::ADDITIVE);
    EXPECT_TRUE(p->isActive());
    EXPECT_EQ(show(sparkFile(2, 771))->blend(), eng::BlendMode::NORMAL);
}

TEST_F(ParticleSystemTest, EmitsAtItsRateUpToItsMaximum) {
    ProbeSystem* p = show(sparkFile(-1));
    qbtest::stepFrames(16);  // 0.5 s at 20 a second
    EXPECT_NEAR(double(p->getParticleCount()), 10, 1);
    // 64 more frames are 2 s, twice the lifespan, so births and deaths balance near the maximum.
    // The lower bound of 18 allows for a particle or two that has died and is not yet replaced.
    qbtest::stepFrames(64);
    EXPECT_LE(p->getParticleCount(), 20u);
    EXPECT_GE(p->getParticleCount(), 18u);

    // Thrown up at 100 +- 20 points/s under -200 points/s^2: none rises above
    // 120^2 / 400 = 36 points.
    for (const Vec2& pos : p->positions()) EXPECT_LT(pos.y, 375 + 37);
}

TEST_F(ParticleSystemTest, GravityPullsParticlesDown) {
    // Two a second, at rest, living 2 s: the first one appears after 0.5 s.
    ProbeSystem* p = show(writeText("drop.plist", plist({{"maxParticles", "<integer>4</integer>"},
                                                         {"duration", real(-1)},
                                                         {"particleLifespan", real(2)},
                                                         {"gravityy", real(-200)},
                                                         {"startParticleSize", real(10)}})));
    // 48 frames at 32 a second are 1.5 s, so the particle born at 0.5 s has fallen for 1 s. A
    // frame more or less of falling gives about 106 or 94 points, still within the bounds below.
    qbtest::stepFrames(48);
    // Starts far above the scene, so an empty particle list fails the upper bound instead of
    // passing unnoticed.
    float lowest = 1e9f;
    for (const Vec2& pos : p->positions()) lowest = std::min(lowest, pos.y);
    // About 200 / 2 * 1^2 = 100 points below the emitter after one second of falling.
    EXPECT_LT(lowest, 375 - 90);
    EXPECT_GT(lowest, 375 - 120);
}

// The random values must restart with every reset and must not depend on the instance or on what
// ran before. Positions are compared exactly, so even a change in the order of random draws
// between two runs would show.
TEST_F(ParticleSystemTest, SameFileGivesTheSameParticles) {
    std::string file = sparkFile(-1);
    ProbeSystem* a = show(file);
    qbtest::stepFrames(20);
    std::vector<Vec2> first = a->positions();
    a->resetSystem();
    qbtest::stepFrames(20);
    EXPECT_EQ(a->positions(), first);
    // Two empty lists would also compare equal, so the comparisons mean something only if
    // particles exist.
    ASSERT_FALSE(first.empty());

    ProbeSystem* b = show(file);
    qbtest::stepFrames(20);
    EXPECT_EQ(b->positions(), first);
}

TEST_F(ParticleSystemTest, StopsAfterItsDurationAndRemovesItselfWhenAsked) {
    ProbeSystem* p = show(sparkFile(0.5f));
    p->setAutoRemoveOnFinish(true);
    // 0.5 s is 16 frames, so one more frame takes the system past its duration while its
    // particles, which live 1 s, are still in flight.
    qbtest::stepFrames(17);
    EXPECT_FALSE(p->isActive());
    EXPECT_GT(p->getParticleCount(), 0u);  // living particles run out
    EXPECT_EQ(m_scene->getChildrenCount(), 1u);
    // By now 57 frames, about 1.8 s, have passed, and the last particle was due to die at about
    // 1.5 s. The system may be gone after removal, so only the scene is asked from here on.
    qbtest::stepFrames(40);
    EXPECT_EQ(m_scene->getChildrenCount(), 0u);
}

TEST_F(ParticleSystemTest, StopSystemLetsParticlesRunOut) {
    ProbeSystem* p = show(sparkFile(-1));
    qbtest::stepFrames(16);
    p->stopSystem();
    size_t alive = p->getParticleCount();
    qbtest::stepFrames(1);
    EXPECT_LE(p->getParticleCount(), alive);
    // Together with the frame above this is about 1.3 s, longer than the 1 s lifespan, so even the
    // youngest particle has died.
    qbtest::stepFrames(40);
    EXPECT_EQ(p->getParticleCount(), 0u);
    EXPECT_EQ(m_scene->getChildrenCount(), 1u);  // no auto removal asked
}

TEST_F(ParticleSystemTest, MissingTextureDrawsSoftDots) {
    // The capture has to exist before show(), because the missing picture is logged while the file
    // loads.
    qbtest::LogCapture log;
    ProbeSystem* p = show(sparkFile(-1));
    EXPECT_TRUE(log.contains("no_such_spark.png"));
    // Three frames are about 0.09 s, and at 20 a second the first particle is due after 0.05 s.
    qbtest::stepFrames(3);
    ASSERT_GT(p->getParticleCount(), 0u);
    Vec2 at = p->positions().front();
    eng::Color4B px = qbtest::pixelAt(at);
    qbtest::keepScreenshot("particle_dots.png");
    EXPECT_GT(px.r, 60);
    // Reads the frame drawn for the pixel above, at a spot far from the emitter, to show that the
    // background stays black.
    EXPECT_EQ(qbtest::lastFramePixel(Vec2(100, 700)), eng::Color4B(0, 0, 0, 255));
}

TEST_F(ParticleSystemTest, BadFilesGiveNullWithALogLine) {
    // In order: no content, XML cut off in the middle, an array where the dictionary belongs, a
    // foreign root element, and a number that is not one.
    const std::vector<std::pair<std::string, std::string>> files = {
        {"empty.plist", ""},
        {"broken.plist", "<plist><dict><key>maxParticles</key>"},
        {"array.plist", "<plist><array/></plist>"},
        {"notplist.plist", "<layout><dict/></layout>"},
        {"nan.plist", plist({{"speed", "<real>fast</real>"}})},
    };
    for (const auto& f : files) {
        // A new capture for each file, so a line logged for one cannot satisfy the check for the
        // next.
        qbtest::LogCapture log;
        EXPECT_EQ(ParticleSystem::create(writeText(f.first, f.second)), nullptr) << f.first;
        EXPECT_TRUE(log.contains(f.first)) << f.first;
    }
    qbtest::LogCapture log;
    EXPECT_EQ(ParticleSystem::create("res/no_such.plist"), nullptr);
    EXPECT_TRUE(log.contains("no_such.plist"));
}

TEST_F(ParticleSystemTest, MissingKeysReadAsZeroAndEmitNothing) {
    // Maximum and lifespan both read as 0 here, so dividing one by the other would be 0 / 0. The
    // system must still run and emit nothing.
    ProbeSystem* p = show(writeText("bare.plist", plist({{"duration", real(-1)}})));
    ASSERT_NE(p, nullptr);
    qbtest::stepFrames(32);
    EXPECT_EQ(p->getParticleCount(), 0u);
    qbtest::pixelAt(Vec2(0, 0));  // drawing an empty system is fine
}

TEST_F(ParticleSystemTest, EveryPackagedParticleFileLoadsWithItsPicture) {
    for (const char* file :
         {"res/welcom/particle_bx.plist", "res/battle/particle_quanquan.plist", "res/battle/particle_texture.plist"}) {
        qbtest::LogCapture log;
        ParticleSystem* p = ParticleSystem::create(file);
        EXPECT_NE(p, nullptr) << file;
        // A missing picture logs a line but does not fail the load, as the soft dots test shows,
        // so the empty log is what proves that the picture was found.
        EXPECT_TRUE(log.lines().empty()) << file;
    }
}

TEST_F(ParticleSystemTest, MangledFilesLoadOrFailCleanly) {
    std::string good;
    {
        FILE* f = std::fopen(sparkFile(-1).c_str(), "rb");
        ASSERT_NE(f, nullptr);
        // The file must fit in this buffer, since anything beyond 4096 bytes would be cut from the
        // starting text.
        char buf[4096];
        size_t n = std::fread(buf, 1, sizeof buf, f);
        std::fclose(f);
        good.assign(buf, n);
    }
    // A fixed seed repeats the same 200 mangled files on each run, so a failing round can be
    // reproduced.
    std::mt19937 random(11);
    qbtest::LogCapture quiet;
    int loaded = 0, rejected = 0;
    auto* scene = eng::Scene::create();
    qbtest::runScene(scene);
    for (int round = 0; round < 200; ++round) {
        std::string text = good;
        for (int e = 0; e < 3; ++e) {
            size_t at = random() % text.size();
            // Half of the edits overwrite one byte with a digit or a markup character, the others
            // erase one to six bytes. The position is drawn again from the current length because
            // erasing shrinks the text; three edits remove at most 18 bytes, so it never becomes
            // empty.
            if (random() % 2)
                text[at] = "0123456789.-e<>/"[random() % 16];
            else
                text.erase(at, 1 + random() % 6);
        }
        ParticleSystem* p = ParticleSystem::create(writeText("mangled.plist", text));
        if (!p) {
            ++rejected;
            continue;
        }
        ++loaded;
        // A damaged maximum may still parse as a number, so the loader has to keep it within
        // 10000.
        EXPECT_LE(p->getTotalParticles(), 10000);
        scene->addChild(p);
        // Running a few frames sends the odd values through the update as well as the parser.
        qbtest::stepFrames(3);
        EXPECT_LE(p->getParticleCount(), size_t(p->getTotalParticles()));
        // Taken out again so that systems do not pile up in the one scene shared by the rounds.
        p->removeFromParent();
    }
    // Both outcomes happen, so both paths ran (under the sanitizers, without a fault).
    EXPECT_GT(loaded, 10);
    EXPECT_GT(rejected, 10);
}
