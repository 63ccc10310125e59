// SPDX-License-Identifier: MIT
// The fuzz targets: each takes one input of any bytes, feeds it to the same entry points the
// game uses, and checks the invariants that must hold for every input. The libFuzzer
// programs call one each; the replay test calls them all on the committed inputs.
#pragma once

#include <cstddef>
#include <cstdint>

namespace fuzz {

// The three content tables: the input is read as each of them in turn.
void xmlTables(const uint8_t* data, size_t size);
// A difference-point file.
void pointFile(const uint8_t* data, size_t size);
// A layout: parsed, written and read back, then built into nodes with its timeline played.
void layout(const uint8_t* data, size_t size);
// A sprite-sheet property list over a small texture.
void spriteSheet(const uint8_t* data, size_t size);
// A particle property list, emitted for a few frames.
void particles(const uint8_t* data, size_t size);
// The five save files, cut from one input (layout in SaveFilesFuzz.cpp).
void saveFiles(const uint8_t* data, size_t size);
// A touch script of the desktop program.
void inputScript(const uint8_t* data, size_t size);
// A player's photo, as the photo level maker reads and decodes it.
void photo(const uint8_t* data, size_t size);
// The best stars and the settings' own file (layout in KeepFilesFuzz.cpp).
void keepFiles(const uint8_t* data, size_t size);

struct Target {
    const char* name;  // also the folder name under fuzz/corpus and fuzz/regressions
    void (*run)(const uint8_t* data, size_t size);
};

inline constexpr Target kTargets[] = {
    {"xml_tables", xmlTables},     {"point_file", pointFile}, {"layout", layout},
    {"sprite_sheet", spriteSheet}, {"particles", particles},  {"save_files", saveFiles},
    {"input_script", inputScript}, {"photo", photo},          {"keep_files", keepFiles},
};

}  // namespace fuzz
