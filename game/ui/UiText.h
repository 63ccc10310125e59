// The shared UI label table and the shared background picture.
#pragma once

constexpr int UI_TEXT_COUNT = 16;
extern const char* const UI_TEXT[UI_TEXT_COUNT];

constexpr const char* UI_BG_FILE = "general/bg.jpg";
