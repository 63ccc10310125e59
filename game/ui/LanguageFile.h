// SPDX-License-Identifier: MIT
// The remembered language: the file "lang" in the writable directory holds "zh" or "en".
#pragma once

#include "ui/UiLanguage.h"

namespace language_file {

constexpr const char* kFileName = "lang";

// The fallback language when the file is missing or holds anything else.
UiLanguage read();
// The language of a player who has chosen none: Chinese unless the host knows better (the
// desktop program follows the locale).
void setFallback(UiLanguage language);
UiLanguage fallback();
// False when nothing was written.
bool write(UiLanguage language);

// At start: the saved language, unless one was given for this run.
void applyAtStart();
// The switch key: the other language, shown at once and remembered.
UiLanguage toggle();

}  // namespace language_file
