// SPDX-License-Identifier: MIT
// The battles' title pictures, whose words are drawn into them: READY? and GO! before a
// battle, the two-player result's banner and its VS. English has today's files; Chinese
// has its own beside them (the same name ending in "_zh"). A picture is chosen when it is
// put on screen, so one showing keeps its language.
#pragma once

#include "ui/UiLanguage.h"

enum class TitlePicture { READY, GO, PLAYER_1_WIN, PLAYER_2_WIN, DRAW, VERSUS };

// The file of a title in this language.
const char* titlePictureFile(TitlePicture title, UiLanguage language);
// The file of a title in the caption language (uiLanguage()).
const char* titlePictureFile(TitlePicture title);
