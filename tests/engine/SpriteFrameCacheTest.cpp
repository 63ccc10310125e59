// SPDX-License-Identifier: MIT
#include "engine/nodes/SpriteFrameCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>

#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "support/TestEnv.h"

using namespace eng;

namespace {

// Writes small sheets, a PNG texture and a plist, into a scratch directory, loads them through
// SpriteFrameCache and checks the frame data, the pixels drawn, which sheet owns a name, and how
// bad sheets fail. The fixture only writes the files; each test loads what it needs, so the
// failure cases can begin with nothing loaded. The cache is one shared instance, and the size
// checks rely on it being empty when a test starts.
const Color4B kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255), kBlack(0, 0, 0, 255);

// The temporary stream closes at the end of the statement, so the file is complete before anything
// loads it. Binary mode keeps the bytes exactly as given.
void writeText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// 150 x 100 pixels, blue, holding at x 100..150 a 100 x 50 picture (red left half, green
// right half) stored turned 90 degrees clockwise: red on top, green below.
void writeSheetTexture(const std::string& path) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 150, 100, 32, SDL_PIXELFORMAT_RGBA32);
    // A failed ASSERT leaves only this helper; SetUp still carries on and writes the plist.
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    SDL_Rect top{100, 0, 50, 50}, bottom{100, 50, 50, 50};
    SDL_FillRect(s, &top, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_FillRect(s, &bottom, SDL_MapRGBA(s->format, 0, 255, 0, 255));
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
    SDL_FreeSurface(s);
}

// The rectangle's size is that of the upright picture even when rotated is true:
// {{100,0},{100,50}} covers x 100..150 and y 0..100 in the texture. The strings go in unescaped,
// so they must not hold XML markup characters.
std::string frameEntry(const std::string& name, const std::string& rect, bool rotated, const std::string& offset,
                       const std::string& source) {
    return "<key>" + name + "</key><dict><key>frame</key><string>" + rect + "</string><key>offset</key><string>" +
           offset + "</string><key>rotated</key>" + (rotated ? "<true/>" : "<false/>") +
           "<key>sourceSize</key><string>" + source + "</string></dict>";
}

// Takes any number of frameEntry results joined together. The texture name is written without a
// directory, which leaves the loader to look beside the plist.
std::string sheet(const std::string& frames, const std::string& texture) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>" + frames +
           "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>" +
           "<key>textureFileName</key><string>" + texture + "</string></dict></dict></plist>";
}

class SpriteFrameCacheTest : public qbtest::SceneTest {
protected:
    void SetUp() override {
        qbtest::SceneTest::SetUp();
        // The name ends in .pvr.ccz but the data is PNG, so these tests need a loader that accepts
        // PNG under that name.
        writeSheetTexture(dir + "sheet_png.pvr.ccz");
        writeText(dir + "sheet.plist",
                  sheet(frameEntry("turned.png", "{{100,0},{100,50}}", true, "{0,0}", "{100,50}") +
                            frameEntry("trimmed.png", "{{0,0},{50,50}}", false, "{10,0}", "{100,100}") +
                            frameEntry("blue.png", "{{0,50},{100,50}}", false, "{0,0}", "{100,50}"),
                        "sheet_png.pvr.ccz"));
    }
    // Both members are initialised when the fixture is constructed, before SetUp, which already
    // uses dir. File names are appended straight to dir, so it has to end with a separator.
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    std::string dir = qbtest::scratchDir();
};

TEST_F(SpriteFrameCacheTest, ReadsFramesAndFindsTheTextureBesideTheSheet) {
    ASSERT_TRUE(cache->addSpriteFramesWithFile(dir + "sheet.plist"));
    EXPECT_EQ(cache->size(), 3u);
    SpriteFrame* f = cache->getSpriteFrameByName("turned.png");
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isRotated());
    EXPECT_TRUE(f->getRect().equals(Rect(100, 0, 100, 50)));
    // The width of the whole sheet, which shows that the file named in the metadata was found and
    // loaded.
    EXPECT_EQ(f->getTexture()->getPixelsWide(), 150);
    SpriteFrame* t = cache->getSpriteFrameByName("trimmed.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getOffset(), Vec2(10, 0));
    EXPECT_EQ(t->getOriginalSize(), Size(100, 100));
}

TEST_F(SpriteFrameCacheTest, ATurnedFrameIsDrawnUpright) {
    ASSERT_TRUE(cache->addSpriteFramesWithFile(dir + "sheet.plist"));
    Scene* scene = Scene::create();
    Sprite* s = Sprite::createWithSpriteFrameName("turned.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(100, 50));
    s->setScale(2);
    s->setPosition(667, 375);
    scene->addChild(s);
    qbtest::runScene(scene);
    EXPECT_EQ(qbtest::pixelAt({617, 375}), kRed);
    EXPECT_EQ(qbtest::pixelAt({717, 375}), kGreen);
    // At scale 2 the upright picture covers x 567..767 and y 325..425, so this point lies above
    // it. Left sideways, it would reach from 275 to 475 and cover the point.
    EXPECT_EQ(qbtest::pixelAt({667, 440}), kBlack);
}

TEST_F(SpriteFrameCacheTest, ATrimmedFrameSitsAtItsOffsetInsideItsUntrimmedSize) {
    ASSERT_TRUE(cache->addSpriteFramesWithFile(dir + "sheet.plist"));
    Scene* scene = Scene::create();
    Sprite* s = Sprite::createWithSpriteFrameName("trimmed.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(100, 100));
    s->setPosition(300, 300);  // the untrimmed box spans 250..350; the picture 285..335
    scene->addChild(s);
    qbtest::runScene(scene);
    EXPECT_EQ(qbtest::pixelAt({310, 300}), kBlue);  // the frame's pixels: the sheet's blue corner
    // Inside the untrimmed box but left of the picture, whose edge is at 300 + 10 - 25 = 285, so
    // the trimmed margin must stay empty.
    EXPECT_EQ(qbtest::pixelAt({270, 300}), kBlack);
    s->setSpriteFrame("blue.png");
    EXPECT_EQ(s->getContentSize(), Size(100, 50));
    // blue.png is 100 wide and centred on 300, so it covers 250..350. No frame is run after the
    // change, so the check relies on pixelAt showing the scene as it is now.
    EXPECT_EQ(qbtest::pixelAt({270, 300}), kBlue);  // no offset any more
}

TEST_F(SpriteFrameCacheTest, TheFirstSheetToNameAFrameKeepsIt) {
    ASSERT_TRUE(cache->addSpriteFramesWithFile(dir + "sheet.plist"));
    writeText(dir + "other.plist", sheet(frameEntry("blue.png", "{{0,0},{10,10}}", false, "{0,0}", "{10,10}") +
                                             frameEntry("extra.png", "{{0,0},{10,10}}", false, "{0,0}", "{10,10}"),
                                         "sheet_png.pvr.ccz"));
    // Loading succeeds even though one of the two names is already taken.
    ASSERT_TRUE(cache->addSpriteFramesWithFile(dir + "other.plist"));
    EXPECT_TRUE(cache->getSpriteFrameByName("blue.png")->getRect().equals(Rect(0, 50, 100, 50)));
    // Although this plist lists blue.png too, only names that came from it may go; otherwise
    // unloading one sheet would break another.
    cache->removeSpriteFramesFromFile(dir + "other.plist");
    EXPECT_EQ(cache->getSpriteFrameByName("extra.png"), nullptr);
    EXPECT_NE(cache->getSpriteFrameByName("blue.png"), nullptr);  // it belongs to the first sheet
    cache->removeSpriteFrameByName("blue.png");
    EXPECT_EQ(cache->getSpriteFrameByName("blue.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, AnExplicitTextureFileWinsOverTheNamedOne) {
    // The metadata names a texture that is never written, so loading can succeed only through the
    // second argument.
    writeText(dir + "notex.plist",
              sheet(frameEntry("solo.png", "{{0,0},{10,10}}", false, "{0,0}", "{10,10}"), "absent.png"));
    EXPECT_TRUE(cache->addSpriteFramesWithFile(dir + "notex.plist", dir + "sheet_png.pvr.ccz"));
    EXPECT_NE(cache->getSpriteFrameByName("solo.png"), nullptr);
}

// Test names from the file names: letters and digits only.
std::string caseName(const char* file) {
    std::string out;
    // googletest allows no dots in test names, so missing.plist becomes missingplist. File names
    // that differ only in punctuation would collide. The cast is needed because isalnum is
    // undefined for negative char values.
    for (const char* c = file; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) out += *c;
    return out;
}

struct BadSheet {
    // Serves as the file name, as the text the log must contain, and as the source of the test
    // name.
    const char* name;
    const char* content;  // null: no file
};

// WithParamInterface adds the parameter without a second ::testing::Test base, which TestWithParam
// would bring in beside the fixture's own.
class BadSheetTest : public SpriteFrameCacheTest, public ::testing::WithParamInterface<BadSheet> {};

TEST_P(BadSheetTest, FailsQuietlyWithALogLineAndAddsNothing) {
    const BadSheet& c = GetParam();
    // An empty string still writes a file of zero bytes; only null leaves the file out.
    if (c.content) writeText(dir + c.name, c.content);
    qbtest::LogCapture log;
    EXPECT_FALSE(cache->addSpriteFramesWithFile(dir + c.name));
    EXPECT_EQ(cache->size(), 0u);
    EXPECT_TRUE(log.contains(c.name));
    // SetUp wrote a good sheet holding this name, but nobody loaded it, so the sprite cannot be
    // made and the result must be null.
    EXPECT_EQ(Sprite::createWithSpriteFrameName("turned.png"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, BadSheetTest,
    ::testing::Values(BadSheet{"missing.plist", nullptr}, BadSheet{"empty.plist", ""},
                      BadSheet{"broken.plist", "<plist><dict><key>frames</key><dict>"},
                      BadSheet{"noframes.plist", "<plist><dict><key>metadata</key><dict/></dict></plist>"},
                      BadSheet{"notexture.plist",
                               "<plist><dict><key>frames</key><dict/><key>metadata</key><dict>"
                               "<key>textureFileName</key><string>nowhere.png</string></dict></dict></plist>"}),
    [](const ::testing::TestParamInfo<BadSheet>& info) { return caseName(info.param.name); });

}  // namespace
