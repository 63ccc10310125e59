// The shared UI label table and the shared background picture.
#pragma once

constexpr int UI_TEXT_COUNT = 17;

// The captions, in Chinese. Screens show them as they are; when English is chosen the label
// translator (ui/UiLanguage.h) draws each as its UI_TEXT_EN entry, so a switch of language
// reaches labels already on screen.
extern const char* const UI_TEXT[UI_TEXT_COUNT];
extern const char* const UI_TEXT_EN[UI_TEXT_COUNT];  // index for index

constexpr int kTextShowMissed = 16;  // the fail dialog's "show me what I missed"

constexpr const char* UI_BG_FILE = "general/bg.jpg";
