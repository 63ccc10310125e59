// SPDX-License-Identifier: MIT
#include <string>
#include <vector>

#include "FuzzEnv.h"
#include "FuzzTargets.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteFrameCache.h"

namespace fuzz {

namespace {

// A 2x2 24-bit BMP: decoded by content like every texture, and small enough to load per input.
std::vector<uint8_t> tinyBmp() {
    std::vector<uint8_t> b;
    auto put = [&b](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    const uint32_t rowBytes = 8, pixelBytes = rowBytes * 2;  // 6 bytes of pixels padded to 4
    b.push_back('B'), b.push_back('M'), put(54 + pixelBytes, 4), put(0, 4), put(54, 4);
    put(40, 4), put(2, 4), put(2, 4), put(1, 2), put(24, 2), put(0, 4), put(pixelBytes, 4);
    put(2835, 4), put(2835, 4), put(0, 4), put(0, 4);
    for (uint32_t i = 0; i < pixelBytes; ++i) b.push_back(0x80);
    return b;
}

// Every frame of the sheet as a sprite, all drawn in one frame.
void drawFrames(const eng::SpriteFrameCache& cache, const std::string& plist) {
    eng::Node* stage = eng::Node::create();
    for (const std::string& name : cache.frameNamesOfFile(plist))
        if (eng::Sprite* sprite = eng::Sprite::createWithSpriteFrame(cache.getSpriteFrameByName(name)))
            stage->addChild(sprite);
    drawOneFrame(stage);
}

}  // namespace

void spriteSheet(const uint8_t* data, size_t size) {
    const std::string dir = scratchDir() + "sheet/";
    static const bool textureWritten = [&dir] {
        const std::vector<uint8_t> bmp = tinyBmp();
        writeFile(dir + "tex.bmp", bmp.data(), bmp.size());
        return true;
    }();
    (void)textureWritten;
    const std::string plist = dir + "sheet.plist";
    writeFile(plist, data, size);

    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance();
    const size_t before = cache->size();
    // The texture is given, so a texture name in the input cannot point the reader elsewhere.
    if (cache->addSpriteFramesWithFile(plist, "tex.bmp")) {
        check(cache->size() >= before, "a sheet load dropped frames");
        drawFrames(*cache, plist);
    } else {
        check(cache->size() == before, "a failed sheet load added frames");
    }
    cache->removeSpriteFramesFromFile(plist);
    check(cache->size() == before, "a sheet's frames outlive its removal");
}

}  // namespace fuzz
