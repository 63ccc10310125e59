// The shared UI label table and the shared background picture.
#pragma once

constexpr int UI_TEXT_COUNT = 17;

// UI_TEXT[i] is entry i in the language the player chose (ui/UiLanguage.h); Chinese unless
// English was chosen. An index outside the table gives "".
struct UiTextTable {
    const char* operator[](int index) const;
};
extern const UiTextTable UI_TEXT;

// The entries in each language, index for index.
extern const char* const UI_TEXT_ZH[UI_TEXT_COUNT];
extern const char* const UI_TEXT_EN[UI_TEXT_COUNT];

constexpr int kTextShowMissed = 16;  // the fail dialog's "show me what I missed"

constexpr const char* UI_BG_FILE = "general/bg.jpg";
