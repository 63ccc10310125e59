// The shared UI label table and the shared background picture.
#pragma once

constexpr int UI_TEXT_COUNT = 28;

// The captions, in Chinese. Screens show them as they are; when English is chosen the label
// translator (ui/UiLanguage.h) draws each as its UI_TEXT_EN entry, so a switch of language
// reaches labels already on screen.
extern const char* const UI_TEXT[UI_TEXT_COUNT];
extern const char* const UI_TEXT_EN[UI_TEXT_COUNT];  // index for index

constexpr int kTextShowMissed = 16;  // the fail dialog's "show me what I missed"
// Captions of a dialog's plain panel (its layout could not be read).
constexpr int kTextMainMenu = 17;
constexpr int kTextNextLevel = 18;
constexpr int kTextOk = 19;
// What the web panel says once the page has been handed on, or could not be.
constexpr int kTextPageOpened = 20;
constexpr int kTextPageFailed = 21;
constexpr int kTextPageUnavailable = 22;
// The desktop share's tips.
constexpr int kTextShareCopied = 23;
constexpr int kTextShareNotCopied = 24;
// The unit after a count of seconds (the win dialog's time): "94秒", "94 s".
constexpr int kTextSeconds = 25;
// The gift dialog: a claim grants one of a row's two prizes; a video with no adverts here.
constexpr int kTextOr = 26;
constexpr int kTextNotAvailable = 27;

constexpr const char* UI_BG_FILE = "general/bg.jpg";
