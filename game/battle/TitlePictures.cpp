// SPDX-License-Identifier: MIT
#include "battle/TitlePictures.h"

namespace {

// Maps a title and a language to the path of its picture. filesOf pairs the two languages of each
// title and titlePictureFile picks one. The paths are string literals, so the returned pointers
// stay valid and are not to be freed.
struct Files {
    const char* english;
    const char* chinese;
};

Files filesOf(TitlePicture title) {
    switch (title) {
        case TitlePicture::READY: return {"res/battle/open_ready.png", "res/battle/open_ready_zh.png"};
        case TitlePicture::GO: return {"res/battle/open_go.png", "res/battle/open_go_zh.png"};
        case TitlePicture::PLAYER_1_WIN: return {"res/challenge/player_1_win.png", "res/challenge/player_1_win_zh.png"};
        case TitlePicture::PLAYER_2_WIN: return {"res/challenge/player_2_win.png", "res/challenge/player_2_win_zh.png"};
        case TitlePicture::DRAW: return {"res/challenge/two_player_draw.png", "res/challenge/two_player_draw_zh.png"};
        case TitlePicture::VERSUS: return {"res/challenge/two_player_vs.png", "res/challenge/two_player_vs_zh.png"};
    }
    // Reached only when no case matches; empty strings rather than null keep the result a valid C
    // string.
    return {"", ""};
}

}  // namespace

const char* titlePictureFile(TitlePicture title, UiLanguage language) {
    const Files files = filesOf(title);
    // Any language other than CHINESE gets the English picture.
    return language == UiLanguage::CHINESE ? files.chinese : files.english;
}

// Asks for the language at each call, so a path kept by the caller does not follow a later change.
const char* titlePictureFile(TitlePicture title) { return titlePictureFile(title, uiLanguage()); }
