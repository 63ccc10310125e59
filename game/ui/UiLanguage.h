// The language of every caption and drawn text: Chinese (the default) or English.
//
// Choosing a language sets the label table (UI_TEXT) and, through the engine's label
// translator, every label the game draws: a Chinese text the game knows (a label-table entry
// or one of the few other texts it shows) is drawn in English; numbers and anything unknown
// stay as they are. English text is drawn in a Latin system font found by fontconfig.
#pragma once

#include <string>

enum class UiLanguage { CHINESE, ENGLISH };

UiLanguage uiLanguage();
// Takes effect on every label at its next draw.
void setUiLanguage(UiLanguage language);
// The English of a known Chinese text when English is chosen; otherwise the text itself.
std::string localizeText(const std::string& text);

// "zh" and "en", as the flag and the saved entry write them.
const char* languageCode(UiLanguage language);
bool parseLanguageCode(const std::string& code, UiLanguage& language);

// A language given for this run (the --lang flag) wins over the saved entry.
void overrideUiLanguage(UiLanguage language);
bool isUiLanguageOverridden();
// Back to the default: Chinese, nothing given for this run.
void resetUiLanguage();
