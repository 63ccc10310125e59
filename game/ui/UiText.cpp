// SPDX-License-Identifier: MIT
#include "ui/UiText.h"

const char* const UI_TEXT[UI_TEXT_COUNT] = {
    "更多游戏",                      // 0 more games (main menu)
    "分享",                          // 1 share (main menu)
    "继续",                          // 2 continue (pause, fail)
    "重试",                          // 3 retry (pause)
    "纪录",                          // 4 record (challenge result)
    "新纪录",                        // 5 new record (challenge result)
    "视频等待，稍后再试！",          // 6 video not ready
    "重玩",                          // 7 play again (two-player result)
    "1玩家结束",                     // 8 player 1 is finished
    "2玩家结束",                     // 9 player 2 is finished
    "更多游戏",                      // 10 more games (web panel title)
    "观看",                          // 11 watch (gift)
    "分享",                          // 12 share (gift)
    "领取",                          // 13 claim (gift)
    "完成",                          // 14 done (gift)
    "最高",                          // 15 best (challenge)
    "看答案",                        // 16 show me what I missed (fail dialog, challenge result)
    "主菜单",                        // 17 main menu (a dialog's plain panel)
    "下一关",                        // 18 next level (a dialog's plain panel)
    "确定",                          // 19 OK (a dialog's plain panel)
    "页面已在浏览器中打开",          // 20 the page opened in the browser (web panel)
    "页面无法打开",                  // 21 the page could not be opened (web panel)
    "页面暂不可用",                  // 22 no page in this build (web panel)
    "分享内容已复制，粘贴即可分享",  // 23 copied; paste it to share (desktop share)
    "无法复制分享内容",              // 24 could not copy (desktop share)
    "秒",                            // 25 seconds, after a number (win dialog)
    "或",                            // 26 or, between a row's two prizes (gift)
    "此处不可用",                    // 27 not available here (gift's watch, no adverts)
    "轻松",                          // 28 relaxed (the badge in the battle's bar's place)
    "点出两张图中不同的地方",        // 29 the first-play hint
    "设置",                          // 30 settings (panel title)
    "语言",                          // 31 language
    "中文",                          // 32 the language's own name
    "音乐",                          // 33 music
    "音效",                          // 34 sound effects
    "轻松模式",                      // 35 relaxed mode
    "重置进度",                      // 36 reset progress
    "清除所有关卡进度和星星？",      // 37 the reset's question
    "重置",                          // 38 reset (the confirmation's button)
    "取消",                          // 39 cancel
    "开启",                          // 40 on
    "关闭",                          // 41 off
    "版本",                          // 42 version
    "MIT 许可证",                    // 43 the licence line
    "要退出游戏吗？",                // 44 quit? (main menu, Escape)
    "退出",                          // 45 quit
    "关卡",                          // 46 levels (the level map's title)
    "全部完成",                      // 47 every level of a set won
    "今日关卡",                      // 48 the day's level (main menu)
    "连胜",                          // 49 days in a row with it won
};

// Short enough for the same buttons as the Chinese captions.
const char* const UI_TEXT_EN[UI_TEXT_COUNT] = {
    "More games",
    "Share",
    "Continue",
    "Retry",
    "Record",
    "New record",
    "Video not ready, try again later!",
    "Play again",
    "Player 1 is finished",
    "Player 2 is finished",
    "More games",
    "Watch",
    "Share",
    "Claim",
    "Done",
    "Best",
    "Show me",
    "Main menu",
    "Next level",
    "OK",
    "The page is open in your browser",
    "The page could not be opened",
    "The page is not available",
    "Copied: paste it anywhere to share",
    "Could not copy the share text",
    " s",
    "or",
    "Not available here",
    "Relaxed",
    "Tap what differs in either picture",
    "Settings",
    "Language",
    "English",
    "Music",
    "Sound effects",
    "Relaxed mode",
    "Reset progress",
    "Clear all level progress and stars?",
    "Reset",
    "Cancel",
    "On",
    "Off",
    "Version",
    "MIT licence",
    "Quit the game?",
    "Quit",
    "Levels",
    "All done",
    "Today",
    "Streak",
};
