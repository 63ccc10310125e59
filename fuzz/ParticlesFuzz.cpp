// SPDX-License-Identifier: MIT
#include <string>

#include "FuzzEnv.h"
#include "FuzzTargets.h"
#include "engine/base/Ref.h"
#include "engine/core/FileUtils.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/TextureCache.h"

namespace fuzz {

// Emitted for two seconds, then drawn where the particles went.
void particles(const uint8_t* data, size_t size) {
    if (namesSpecialFile(data, size)) return;
    const std::string file = scratchDir() + "particles/emitter.plist";
    writeFile(file, data, size);
    eng::FileUtils::getInstance()->setDefaultResourceRootPath(sourceDir());
    eng::FileUtils::getInstance()->setSearchPaths({"res"});

    if (eng::ParticleSystem* system = eng::ParticleSystem::create(file)) {
        check(system->getTotalParticles() >= 0, "a negative particle limit");
        // Two seconds of frames: emission, ageing and the end of a short duration.
        for (int frame = 0; frame < 64; ++frame) {
            system->update(1.0f / 32);
            check(system->getParticleCount() <= size_t(system->getTotalParticles()), "more particles than the limit");
        }
        drawOneFrame(system);
    }
    eng::AutoreleasePool::getInstance()->clear();
    eng::TextureCache::getInstance()->removeUnusedTextures();
}

}  // namespace fuzz
