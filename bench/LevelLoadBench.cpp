// SPDX-License-Identifier: MIT
// Loading a level as the battle does (loadChapterData: both pictures and the point file) with
// the pictures' upload, against SDL_image's IMG_Load of the same two JPEGs and their upload
// with SDL_CreateTextureFromSurface; the two in turn over every level of the first sets.
#include <benchmark/benchmark.h>

#include <SDL_image.h>

#include <cstdio>
#include <string>
#include <vector>

#include "GameBench.h"
#include "battle/BattleLayer.h"
#include "data/XmlCache.h"
#include "engine/Engine.h"

namespace {

// Times the battle's own level loading against plain SDL_image decoding and upload of the same
// pictures. The levels are first collected from the content cache, each with its set, its position
// in that set and its icon name. Every iteration then takes the next level, lets the battle load
// it, and has BareLoader load the same icon with the variant the battle now reports. That order
// matters, because the bare side depends on the battle's result. The two times are summed apart
// and reported as averages and a ratio.
struct Level {
    SunModel* set;
    int index;
    std::string icon;
};

std::vector<Level> levelsOfFirstSets(int sets) {
    XmlCache* cache = XmlCache::instance();
    // The cache's thread is joined before its maps are read, so the lookups below do not run
    // alongside it.
    cache->joinThread();
    std::vector<Level> levels;
    for (int id = 1; id <= sets; ++id) {
        SunModel* set = cache->getDataById<SunModel>(id, cache->sunModelMap);
        if (!set) continue;
        for (size_t i = 0; i < set->chapterIds.size(); ++i) {
            Chapter* chapter = cache->getDataById<Chapter>(set->chapterIds[i], cache->chapterMap);
            // The index is the position in the set's list, so it stays right even when an earlier
            // chapter was not found and skipped.
            if (chapter) levels.push_back(Level{set, int(i), chapter->getIcon()});
        }
    }
    return levels;
}

// The bare way: decode both files and hand them to SDL, which converts and uploads.
class BareLoader {
public:
    BareLoader() {
        m_target = SDL_CreateRGBSurfaceWithFormat(0, gamebench::kWidth, gamebench::kHeight, 32, SDL_PIXELFORMAT_RGBA32);
        m_sdl = SDL_CreateSoftwareRenderer(m_target);
    }
    ~BareLoader() {
        release();
        SDL_DestroyRenderer(m_sdl);
        SDL_FreeSurface(m_target);
    }
    void load(const std::string& icon, int variant) {
        // The previous level's textures are freed here, so that cost is part of the bare time.
        release();
        char name[160];
        // Variant 0 is the first picture and the given variant the second: icon food_01_01 with
        // variant 3 reads food_01_01_00.jpg and food_01_01_03.jpg.
        for (int v : {0, variant}) {
            std::snprintf(name, sizeof name, "res/chapterimg/%s_%02d.jpg", icon.c_str(), v);
            SDL_Surface* s = IMG_Load(gamebench::sourcePath(name).c_str());
            if (!s) continue;
            m_textures.push_back(SDL_CreateTextureFromSurface(m_sdl, s));
            SDL_FreeSurface(s);
        }
    }

private:
    void release() {
        for (SDL_Texture* t : m_textures) SDL_DestroyTexture(t);
        m_textures.clear();
    }
    SDL_Surface* m_target = nullptr;
    SDL_Renderer* m_sdl = nullptr;
    std::vector<SDL_Texture*> m_textures;
};

void BM_LevelLoadVsImgLoad(benchmark::State& state) {
    gamebench::startGame();
    const std::vector<Level> levels = levelsOfFirstSets(3);
    // The layer is never put into a scene, so this reference is what keeps it alive through the
    // loop.
    eng::RefPtr<BattleLayer> battle(BattleLayer::create());
    if (levels.empty() || !battle) {
        state.SkipWithError("no levels to load");
        return;
    }
    eng::Renderer* renderer = eng::Director::getInstance()->getOpenGLView()->getRenderer();
    BareLoader bare;
    double realMs = 0, bareMs = 0;
    size_t next = 0;
    for (auto _ : state) {
        // The list is walked in a circle: with 60 levels, 120 iterations would load each one
        // twice.
        const Level& level = levels[next++ % levels.size()];
        // Choosing the level stays outside the timed part.
        battle->setSunData(level.set, level.index);
        realMs += gamebench::millis([&] {
            battle->loadChapterData();
            // Preloading inside the timed part counts the upload, as the bare side's texture
            // creation does.
            for (eng::Sprite* picture : {battle->getLeftImg(), battle->getRightImg()})
                if (picture) renderer->preload(picture->getTexture());
        });
        bareMs += gamebench::millis([&] { bare.load(level.icon, battle->getVariant()); });
    }
    const double n = double(state.iterations());
    state.counters["real_ms"] = realMs / n;
    state.counters["bare_ms"] = bareMs / n;
    state.counters["ratio"] = realMs / bareMs;
    state.counters["levels"] = double(levels.size());
}
BENCHMARK(BM_LevelLoadVsImgLoad)->Unit(benchmark::kMillisecond)->Iterations(120);

}  // namespace
