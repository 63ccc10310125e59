// SPDX-License-Identifier: MIT
#include "ParticleFile.h"

#include <gtest/gtest.h>

#include "Output.h"
#include "engine/core/FileUtils.h"
#include "engine/nodes/ParticleSystem.h"
#include "support/TestEnv.h"

namespace {

// Checks the particle file writer twice: once by letting the engine create a system from a written
// file, once by searching the text itself. The engine test writes below a scratch folder and then
// makes that folder the resource root, which must happen before create so that the relative name
// is found there.
class ParticleFileEngineTest : public qbtest::SceneTest {};

TEST_F(ParticleFileEngineTest, EngineReadsTheEmitterArtgenWrites) {
    const std::string root = qbtest::scratchDir() + "particles/";
    art::Output out(root);
    art::ParticleFile p;
    p.set("maxParticles", 40).set("duration", -1).set("particleLifespan", 0.5);
    p.set("speed", 60).startColor(1, 0.9, 0.4, 1).finishColor(1, 0.5, 0.1, 0);
    // The test writes no picture of this name, yet still expects create to return a system.
    p.texture("missing_texture.png");
    ASSERT_TRUE(out.writeText("res/t/spark.plist", p.plist()));

    eng::FileUtils::getInstance()->setDefaultResourceRootPath(root);
    eng::ParticleSystem* system = eng::ParticleSystem::create("res/t/spark.plist");
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getTotalParticles(), 40);
    EXPECT_FLOAT_EQ(system->getDuration(), -1);
}

TEST(ParticleFileTextTest, SettingAKeyTwiceKeepsOneEntry) {
    art::ParticleFile p;
    p.set("speed", 10).set("speed", 20);
    const std::string text = p.plist();
    // The first and the last match lie at the same place, so there is no second entry; the next
    // check shows that the later value won.
    EXPECT_EQ(text.find("<key>speed</key>"), text.rfind("<key>speed</key>"));
    EXPECT_NE(text.find("<real>20</real>"), std::string::npos);
}

}  // namespace
