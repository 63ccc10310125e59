// SPDX-License-Identifier: MIT
// The shared UI label table and the shared background picture.
#pragma once

constexpr int UI_TEXT_COUNT = 50;

// The captions, in Chinese. Screens show them as they are; when English is chosen the label
// translator (ui/UiLanguage.h) draws each as its UI_TEXT_EN entry, so a switch of language
// reaches labels already on screen.
extern const char* const UI_TEXT[UI_TEXT_COUNT];
extern const char* const UI_TEXT_EN[UI_TEXT_COUNT];  // index for index

// A caption by name: its index into both tables, which a plain enum indexes without a cast.
enum Caption : int {
    kTextMoreGames = 0,        // the main menu's "more games"
    kTextShare = 1,            // the main menu's and the dialogs' "share"
    kTextContinue = 2,         // pause and fail dialogs
    kTextRetry = 3,            // pause dialog
    kTextRecord = 4,           // the challenge result's title
    kTextNewRecord = 5,        // its title when the score beat the record
    kTextVideoNotReady = 6,    // "video not ready, try again later"
    kTextPlayAgain = 7,        // the two-player result, a dialog's plain panel
    kTextPlayer1Finished = 8,  // a tap of a player whose clock has run out
    kTextPlayer2Finished = 9,
    kTextMoreGamesTitle = 10,  // the web panel's title
    // The gift rows' buttons.
    kTextGiftWatch = 11,
    kTextGiftShare = 12,
    kTextGiftClaim = 13,
    kTextGiftDone = 14,
    kTextBest = 15,        // the challenge's best score
    kTextShowMissed = 16,  // the fail dialog's "show me what I missed"
    // Captions of a dialog's plain panel (its layout could not be read).
    kTextMainMenu = 17,
    kTextNextLevel = 18,
    kTextOk = 19,
    // What the web panel says once the page has been handed on, or could not be.
    kTextPageOpened = 20,
    kTextPageFailed = 21,
    kTextPageUnavailable = 22,
    // The desktop share's tips.
    kTextShareCopied = 23,
    kTextShareNotCopied = 24,
    kTextSeconds = 25,  // the unit after a count of seconds (the win dialog's time): "94秒", "94 s"
    // The gift dialog: a claim grants one of a row's two prizes; a video with no adverts here.
    kTextOr = 26,
    kTextNotAvailable = 27,
    kTextRelaxed = 28,  // the relaxed badge in the bar's place
    kTextHint = 29,     // the first-play hint's caption
    // The settings panel.
    kTextSettings = 30,
    kTextLanguage = 31,
    kTextLanguageName = 32,  // the language chosen, in itself
    kTextMusic = 33,
    kTextEffects = 34,
    kTextRelaxedMode = 35,
    kTextResetProgress = 36,
    kTextResetAsk = 37,
    kTextReset = 38,
    kTextCancel = 39,
    kTextOn = 40,
    kTextOff = 41,
    kTextVersion = 42,
    kTextLicence = 43,
    // Quitting from the main menu asks first.
    kTextQuitAsk = 44,
    kTextQuit = 45,
    // The level map.
    kTextLevels = 46,
    kTextSetDone = 47,  // a set's 20 levels all won
    kTextToday = 48,    // the main menu's entry to the day's level
    kTextStreak = 49,   // before the count of days in a row with the day's level won
};
static_assert(kTextStreak + 1 == UI_TEXT_COUNT, "a caption without a name, or a name without a caption");

constexpr const char* UI_BG_FILE = "general/bg.jpg";
