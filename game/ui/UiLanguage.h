// SPDX-License-Identifier: MIT
// The language of every caption and drawn text: Chinese (the default) or English.
//
// Screens keep giving their labels the Chinese texts; choosing English installs the engine's
// label translator, so every label the game draws shows the English of each Chinese text the
// game knows (every one is an entry of the label table, ui/UiText.h), also inside a
// longer text such as a caption followed by a number. Numbers and anything unknown stay as
// they are. English is drawn in a Latin system font found by fontconfig. A switch reaches the
// labels already on screen at their next draw.
#pragma once

#include <string>

enum class UiLanguage { CHINESE, ENGLISH };

UiLanguage uiLanguage();
// Takes effect on every label at its next draw.
void setUiLanguage(UiLanguage language);
// With English chosen: text with each known Chinese text in it replaced by its English
// (longest first). Otherwise the text itself.
std::string localizeText(const std::string& text);

// "zh" and "en", as the flag and the saved entry write them.
const char* languageCode(UiLanguage language);
bool parseLanguageCode(const std::string& code, UiLanguage& language);

// A language given for this run (the --lang flag) wins over the saved entry.
void overrideUiLanguage(UiLanguage language);
bool isUiLanguageOverridden();
// Back to the default: Chinese, nothing given for this run.
void resetUiLanguage();
