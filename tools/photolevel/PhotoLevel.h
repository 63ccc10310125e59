// SPDX-License-Identifier: MIT
#pragma once
// A level from a photo of the player's own: the photo cropped and scaled to the level
// size, two altered copies with five differences each, written to the data directory in
// the packaged levels' formats (docs/formats.md) under mine/NAME/:
//
//   NAME_00.jpg  the base picture          NAME_1.txt, NAME_2.txt  the differences
//   NAME_01.jpg, NAME_02.jpg  the copies   NAME_set.png            the chooser card's picture
//
// The photo is outside input: only a regular file of at most kMostBytes is read, only JPEG
// and PNG of at most kMostPixels decode. Every difference is kept only when it passes the
// content checker's rules (tools/checker/LevelCheck.h), and the whole level is checked
// again from its files before it appears: the files are written into a hidden folder and
// it is renamed into place when whole, so a failure leaves nothing behind.
#include <cstdint>
#include <string>
#include <vector>

namespace photolevel {

constexpr int kLevelWidth = 600, kLevelHeight = 540;        // the packaged levels' pictures
constexpr int kCardWidth = 300, kCardHeight = 200;          // a chapter-set card's picture
constexpr int kMinPhotoWidth = 300, kMinPhotoHeight = 270;  // more than 2x larger looks blurred
constexpr uint64_t kMostBytes = 64ull << 20;
constexpr uint64_t kMostPixels = 50'000'000;  // a 50-megapixel camera's; a decode holds 150 MB
constexpr int kMostSide = 20000;
const char* const kSetFolder = "mine";  // under the data directory

struct MakeResult {
    bool ok = false;
    std::string error;   // when not ok: what is wrong with the photo, for the player
    std::string name;    // the level's name, e.g. "photo_0003"
    std::string folder;  // where its files are
};

// What makeLevel would say is wrong with a photo of these bytes named `name`: not a JPEG or
// PNG, too large, too small, cut short, not decodable. Empty when it decodes (whether it is
// too flat is judged later).
std::string photoFault(const std::vector<unsigned char>& bytes, const std::string& name);

// Makes a level from `photo` in dataDir/mine/. The differences are drawn from a seed taken
// from the photo's bytes, so one photo always gives the same level.
MakeResult makeLevel(const std::string& photo, const std::string& dataDir);

}  // namespace photolevel
