// SPDX-License-Identifier: MIT
#include "engine/nodes/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/FileUtils.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/TextureCache.h"
#include "support/TestEnv.h"

using namespace eng;

namespace {

// Writes a w x h PNG of one colour under the given path.
void writePng(const std::string& path, int w, int h, const Color4B& c) {
    // RGBA32 fixes the byte order in memory as red, green, blue, alpha on any platform, which lets
    // tests compare bytes by index.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
    SDL_FreeSurface(s);
}

void writeText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

class TextureTest : public qbtest::SceneTest {
protected:
    std::string dir = qbtest::scratchDir();
};

TEST_F(TextureTest, DecodesByContentNotByName) {
    // PNG bytes under another format's ending: only a look at the content can pick the right
    // decoder.
    writePng(dir + "sheet.pvr.ccz", 6, 3, Color4B(10, 20, 30, 255));
    Texture2D* t = Texture2D::createWithFile(dir + "sheet.pvr.ccz");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getPixelsWide(), 6);
    EXPECT_EQ(t->getPixelsHigh(), 3);
    const uint8_t* p = static_cast<const uint8_t*>(t->getSurface()->pixels);
    EXPECT_EQ(p[0], 10);
    EXPECT_EQ(p[1], 20);
    EXPECT_EQ(p[2], 30);
    EXPECT_EQ(p[3], 255);
}

// Test names from the file names: letters and digits only.
std::string caseName(const char* file) {
    std::string out;
    for (const char* c = file; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) out += *c;
    return out;
}

struct BadPicture {
    const char* name;
    const char* content;  // null: no file at all
};

class BadPictureTest : public TextureTest, public ::testing::WithParamInterface<BadPicture> {};

TEST_P(BadPictureTest, FailsQuietlyWithNullAndALogLine) {
    const BadPicture& c = GetParam();
    // The text becomes a std::string up to its first NUL byte, so cut.png holds the PNG signature
    // and nothing after it.
    if (c.content) writeText(dir + c.name, c.content);
    qbtest::LogCapture log;
    // Three ways in, one rule: a picture that cannot be read gives null from each, and the cache
    // stays empty, so the failure is not stored as an entry.
    EXPECT_EQ(Texture2D::createWithFile(dir + c.name), nullptr);
    EXPECT_EQ(TextureCache::getInstance()->addImage(dir + c.name), nullptr);
    EXPECT_EQ(Sprite::create(dir + c.name), nullptr);
    EXPECT_TRUE(log.contains(c.name)) << "the log names the file";
    EXPECT_EQ(TextureCache::getInstance()->size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Pictures, BadPictureTest,
                         ::testing::Values(BadPicture{"missing.png", nullptr}, BadPicture{"empty.png", ""},
                                           BadPicture{"garbage.jpg", "this is not a picture at all"},
                                           BadPicture{"cut.png", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"}),
                         [](const ::testing::TestParamInfo<BadPicture>& info) { return caseName(info.param.name); });

// A picture larger than any picture is refused unread, and a name that failed is not tried
// again: a screen asks for its pictures every frame.
TEST_F(TextureTest, AFailedPictureIsRefusedOnceAndNotReadAgain) {
    { std::ofstream(dir + "huge.png", std::ios::binary) << "\x89PNG"; }
    std::filesystem::resize_file(dir + "huge.png", file_limit::kPicture + 1);  // sparse: costs no disk
    TextureCache* cache = TextureCache::getInstance();
    for (const char* name : {"huge.png", "nowhere.png"}) {
        qbtest::LogCapture log;
        for (int use = 0; use < 3; ++use) EXPECT_EQ(cache->addImage(dir + name), nullptr) << name;
        const auto mentions = std::count_if(log.lines().begin(), log.lines().end(), [&](const std::string& line) {
            return line.find(name) != std::string::npos;
        });
        EXPECT_EQ(mentions, 2) << name << ": why, and that it is left out, once";
        EXPECT_EQ(log.contains("larger than 32 MiB"), std::string(name) == "huge.png") << name;
    }
    // Once there, the missing picture is still left out for this run.
    writePng(dir + "nowhere.png", 2, 2, Color4B(1, 2, 3, 255));
    EXPECT_EQ(cache->addImage(dir + "nowhere.png"), nullptr);
}

TEST_F(TextureTest, GrayVersionKeepsLuminanceAndAlpha) {
    // Two RGBA pixels, opaque red and green at alpha 128. The gray values follow the luminance
    // weights, 0.299 * 255 = 76 and 0.587 * 255 = 150, while each alpha stays as it was.
    const uint8_t px[] = {255, 0, 0, 255, 0, 255, 0, 128};
    Texture2D* t = Texture2D::createWithPixels(2, 1, px);
    const Texture2D* gray = t->getGrayVersion();
    ASSERT_NE(gray, t);
    EXPECT_EQ(t->getGrayVersion(), gray);  // made once
    const uint8_t* g = static_cast<const uint8_t*>(gray->getSurface()->pixels);
    EXPECT_EQ(g[0], 76);
    EXPECT_EQ(g[1], 76);
    EXPECT_EQ(g[2], 76);
    EXPECT_EQ(g[3], 255);
    EXPECT_EQ(g[4], 150);
    EXPECT_EQ(g[7], 128);
}

TEST_F(TextureTest, CacheLoadsOnceAndDropsOnlyUnusedTextures) {
    writePng(dir + "a.png", 2, 2, Color4B(1, 2, 3, 255));
    writePng(dir + "b.png", 2, 2, Color4B(4, 5, 6, 255));
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* a = cache->addImage(dir + "a.png");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(cache->addImage(dir + "a.png"), a);
    ASSERT_NE(cache->addImage(dir + "b.png"), nullptr);
    // The RefPtr keeps the sprite, and through it the texture, alive across the coming frame,
    // since no scene holds it. The texture of b.png has no such user.
    RefPtr<Sprite> user(Sprite::create(dir + "a.png"));
    qbtest::stepFrames(1);  // the pool lets go of the new objects
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->getTextureForKey(dir + "a.png"), a);
    EXPECT_EQ(cache->getTextureForKey(dir + "b.png"), nullptr);
    // Removal by key does not ask about users, unlike removeUnusedTextures: the entry goes
    // although the sprite still needs the texture.
    cache->removeTextureForKey(dir + "a.png");
    EXPECT_EQ(cache->size(), 0u);
    EXPECT_EQ(user->getTexture(), a);  // the sprite still holds it
}

TEST_F(TextureTest, NamesResolveThroughTheSearchPaths) {
    // The fixture's search path is the source tree's "res" folder.
    const std::string name = "e1-texture-probe.png";
    writePng(dir + name, 2, 2, Color4B(9, 9, 9, 255));
    // The file exists, but not under a search path, so its bare name is not found. The later
    // success shows that this miss is not remembered.
    EXPECT_EQ(TextureCache::getInstance()->addImage(name), nullptr);
    FileUtils* fu = FileUtils::getInstance();
    fu->addSearchPath(dir);
    EXPECT_NE(TextureCache::getInstance()->addImage(name), nullptr);
}

TEST_F(TextureTest, SetTextureKeepsTheOldPictureOnFailure) {
    writePng(dir + "c.png", 3, 2, Color4B(1, 1, 1, 255));
    Sprite* s = Sprite::create(dir + "c.png");
    ASSERT_NE(s, nullptr);
    Texture2D* before = s->getTexture();
    qbtest::LogCapture log;
    s->setTexture(dir + "nope.png");
    // The failed load must touch neither the texture nor the size that came from it, and must
    // leave a log line.
    EXPECT_EQ(s->getTexture(), before);
    EXPECT_EQ(s->getContentSize(), Size(3, 2));
    EXPECT_FALSE(log.lines().empty());
}

}  // namespace

namespace {

// JPEG is lossy even at quality 90, so tests on this picture use thresholds instead of exact
// values. The alpha of c is not used.
std::string writeJpeg(const std::string& path, int w, int h, const Color4B& c) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, c.r, c.g, c.b));
    IMG_SaveJPG(s, path.c_str(), 90);
    SDL_FreeSurface(s);
    return path;
}

std::string writeRgbPng(const std::string& path, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 50, 60, 70));
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

}  // namespace

TEST_F(TextureTest, KnowsWhetherAPictureCanShowWhatLiesBelow) {
    writePng(dir + "rgba.png", 4, 4, Color4B(1, 2, 3, 255));
    struct Case {
        const char* what;
        RefPtr<Texture2D> texture;
        bool hasAlpha;
    };
    const uint8_t opaque[8] = {1, 2, 3, 255, 4, 5, 6, 255};
    // One alpha of 254 is enough to count as see-through: raw pixels are judged by their values,
    // files by whether they carry an alpha channel.
    const uint8_t seeThrough[8] = {1, 2, 3, 255, 4, 5, 6, 254};
    const Case cases[] = {
        {"a JPEG", Texture2D::createWithFile(writeJpeg(dir + "photo.jpg", 8, 8, Color4B(200, 100, 50, 255))), false},
        {"a PNG without alpha", Texture2D::createWithFile(writeRgbPng(dir + "rgb.png", 4, 4)), false},
        // An alpha channel counts, whatever its values: decoding is not slowed to look.
        {"a PNG with alpha", Texture2D::createWithFile(dir + "rgba.png"), true},
        {"pixels all opaque", Texture2D::createWithPixels(2, 1, opaque), false},
        {"pixels with one below 255", Texture2D::createWithPixels(2, 1, seeThrough), true},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.texture.get(), nullptr) << c.what;
        EXPECT_EQ(c.texture->hasAlpha(), c.hasAlpha) << c.what;
    }
    EXPECT_NE(cases[0].texture->getId(), cases[1].texture->getId());
}

TEST_F(TextureTest, APictureFromAFileLetsGoOfItsPixelsOnceDrawnAndReadsThemAgain) {
    Texture2D* file =
        TextureCache::getInstance()->addImage(writeJpeg(dir + "level.jpg", 16, 8, Color4B(200, 40, 40, 255)));
    ASSERT_NE(file, nullptr);
    const uint8_t px[4] = {9, 9, 9, 255};
    Texture2D* memory = Texture2D::createWithPixels(1, 1, px);
    Scene* scene = Scene::create();
    // Both textures must be drawn, since drawing is what makes the one from a file give up its
    // pixels.
    for (Texture2D* t : {file, memory}) {
        Sprite* s = Sprite::createWithTexture(t);
        s->setPosition(20, 20);
        scene->addChild(s);
    }
    EXPECT_TRUE(file->holdsPixels());
    qbtest::runScene(scene);
    EXPECT_FALSE(file->holdsPixels());
    EXPECT_TRUE(memory->holdsPixels());  // nowhere to read them again from
    EXPECT_GT(qbtest::lastFramePixel({20, 20}).r, 150);

    // Asked again, the file gives the same picture; the gray look is made from it.
    SDL_Surface* again = file->getSurface();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->w, 16);
    const uint8_t* p = static_cast<const uint8_t*>(again->pixels);
    EXPECT_GT(p[0], 150);  // red first: the decoder's RGB
    const Texture2D* gray = file->getGrayVersion();
    ASSERT_NE(gray, file);
    const uint8_t* g = static_cast<const uint8_t*>(gray->getSurface()->pixels);
    // Equal channels are enough to show gray; the exact value depends on the JPEG coding.
    EXPECT_EQ(g[0], g[1]);
    EXPECT_EQ(g[1], g[2]);
}
