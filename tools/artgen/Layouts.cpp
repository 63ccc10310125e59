// SPDX-License-Identifier: MIT
#include "Art.h"
#include "LayoutFile.h"

namespace art {

namespace {

constexpr const char* kBrown = "#8a4b1f";

LayoutNode anchoredText(const std::string& name, double x, double y, const std::string& value, int size,
                        const std::string& colour, double anchorX) {
    LayoutNode t = text(name, x, y, value, size, colour);
    t.set("anchorX", anchorX);
    return t;
}

LayoutNode scaled(LayoutNode n, double s) {
    n.set("scaleX", s).set("scaleY", s);
    return n;
}

// The win dialog: a panel with five star slots, the time used and the clocks won;
// home, share and next buttons along its lower edge.
void winLayout(Output& out) {
    LayoutNode root = layoutRoot(800, 560);
    LayoutNode& panel = root.add(sprite("battle_win_back_1", 400, 270, "res/battlewin/battle_win_back.png"));
    const double ys[5] = {285, 300, 312, 300, 285};
    const double ss[5] = {0.85, 1.0, 1.15, 1.0, 0.85};
    for (int i = 0; i < 5; ++i) {
        panel.add(scaled(sprite("batttle_win_star_01_" + std::to_string(i + 1), 360 + (i - 2) * 112, ys[i],
                                "res/battlewin/batttle_win_star_01.png"),
                         ss[i]));
    }
    panel.add(scaled(sprite("icon_time", 222, 180, "res/battlewin/battle_win_time.png"), 0.7));
    panel.add(anchoredText("Text_use_time", 262, 180, "0.00\u2018", 38, kBrown, 0));
    panel.add(scaled(sprite("icon_clock", 222, 100, "res/general/general_clock.png"), 0.6));
    panel.add(anchoredText("Text_get_time_prop_num", 262, 100, "+0", 38, kBrown, 0));
    root.add(button("Button_2", 200, 40, "res/battlewin/battle_win_main.png"));
    root.add(button("Button_1", 345, 40, "res/battlewin/battle_win_share.png"));
    root.add(button("Button_3", 545, 40, "res/battlewin/battle_win_next.png"));
    out.writeText("res/battle_win.csb", layoutXml(root, 60, nullptr));
}

// The fail dialog: the game adds its continue button at (551.97, 5) of this root, so the
// two layout buttons sit left of it on the panel's lower edge; "show me what I missed"
// (Button_3, its caption added by the game) fills the panel's right half.
void failLayout(Output& out) {
    LayoutNode root = layoutRoot(800, 480);
    root.add(sprite("battle_faied_back_1", 400, 205, "res/battlewin/battle_faied_back.png"));
    root.add(button("Button_1", 150, 5, "res/battlewin/battle_win_main.png"));
    root.add(button("Button_2", 300, 5, "res/battlewin/battle_faied_replay.png"));
    root.add(button("Button_3", 580, 200, "res/battlewin/battle_faied_show.png"));
    out.writeText("res/battle_faied.csb", layoutXml(root, 60, nullptr));
}

// The challenge result: the score box left of the middle, "show me what I missed" (Button_4,
// its caption added by the game) right of it; home, share and play again along the lower edge.
void challengeResultLayout(Output& out) {
    LayoutNode root = layoutRoot(800, 560);
    root.add(sprite("result_back_1", 400, 250, "res/challenge/challege_result_panel.png"));
    LayoutNode& record = root.add(group("record_panel", 400, 470));
    record.set("tag", 137);
    LayoutNode& title = record.add(sprite("new_record_back_3", 0, 0, "res/challenge/new_record_back.png"));
    title.add(text("Text_2", 220, 52, "\u7eaa\u5f55", 40, "#ffffff"));
    record.add(scaled(sprite("record_crown", -62, -98, "res/challenge/challege_crown.png"), 0.8));
    record.add(anchoredText("Text_1", -30, -98, "0", 36, "#5b3a8a", 0));
    LayoutNode& score = root.add(sprite("challege_cur_back_4", 270, 205, "res/challenge/challege_cur_back.png"));
    score.add(text("Text_3", 150, 70, "0", 80, "#ffffff"));
    root.add(button("Button_2", 190, 20, "res/battlewin/battle_win_main.png"));
    root.add(button("Button_1", 340, 20, "res/battlewin/battle_win_share.png"));
    root.add(button("Button_3", 550, 20, "res/challenge/challege_again.png"));
    root.add(button("Button_4", 560, 205, "res/challenge/challege_show.png"));
    out.writeText("res/challege_result.csb", layoutXml(root, 60, nullptr));
}

// The two-player result: the game adds its replay button at (551.97, 5) of this root.
void twoPlayerLayout(Output& out) {
    LayoutNode root = layoutRoot(800, 520);
    root.add(sprite("two_result_back_1", 400, 215, "res/challenge/two_player_result_back.png"));
    root.add(sprite("player_1_win_5", 400, 432, "res/challenge/player_1_win.png"));
    root.add(scaled(sprite("tag_1p", 230, 322, "res/twoplayer/tow_battle_1p_text.png"), 1.6));
    root.add(scaled(sprite("tag_2p", 570, 322, "res/twoplayer/tow_battle_2p_text.png"), 1.6));
    root.add(sprite("two_vs", 400, 215, "res/challenge/two_player_vs.png"));
    root.add(text("1p_get", 230, 210, "0", 96, "#3b47c4"));
    root.add(text("2p_get", 570, 210, "0", 96, "#d23a5f"));
    root.add(button("Button_main", 150, 5, "res/battlewin/battle_win_main.png"));
    root.add(button("Button_share", 300, 5, "res/battlewin/battle_win_share.png"));
    out.writeText("res/battle_two_player.csb", layoutXml(root, 60, nullptr));
}

// One reward row: title strip (icon, count, limit), prize box, and room at x 503.67 for
// the claim button the game adds.
LayoutNode rewardRow(const std::string& name, double y, const std::string& icon, bool online,
                     const std::string& prizeBox, const std::string& limit) {
    LayoutNode row = group(name, 180, y);
    row.add(sprite("row_back", 260, 0, "res/reward/reward_row_back.png"));
    LayoutNode& title = row.add(sprite("rewad_title_back_24", 20, 0, "res/reward/rewad_title_back.png"));
    title.add(sprite("row_icon", 38, 42, icon));
    if (online) {
        title.add(text("Text_8_1", 128, 42, "0", 34, "#ffffff"));
    } else {
        title.add(anchoredText("Text_8", 130, 42, "0", 34, "#ffffff", 1));
        title.add(text("Text_slash", 137, 42, "/", 34, "#ffffff"));
        title.add(anchoredText("Text_8_0", 144, 42, limit, 34, "#ffe08a", 0));
    }
    LayoutNode& box = row.add(group(prizeBox, 220, 0));
    box.add(scaled(sprite("icon_clock", -60, 0, "res/general/general_clock.png"), 0.55));
    box.add(anchoredText("text_num_0", -28, 0, "x 1", 30, kBrown, 0));
    box.add(scaled(sprite("icon_magnifier", 70, 0, "res/general/magnifier.png"), 0.55));
    box.add(anchoredText("text_num_1", 102, 0, "x 1", 30, kBrown, 0));
    return row;
}

// The gift dialog: four reward rows; the game adds each row's claim button at (503.67, 0)
// of the row, right of its prize box.
void rewardLayout(Output& out) {
    LayoutNode root = layoutRoot(880, 660);
    root.add(sprite("reward_back_1", 440, 320, "res/reward/reward_back.png"));
    root.add(sprite("reward_title_1", 440, 630, "res/reward/reward_title.png"));
    root.add(rewardRow("Node_2", 490, "res/reward/reward_icon_video.png", false, "Node_1", "5"));
    root.add(rewardRow("Node_2_0", 370, "res/reward/reward_icon_share.png", false, "Node_1_0", "3"));
    root.add(rewardRow("Node_2_0_0", 250, "res/reward/reward_icon_login.png", false, "Node_1_0", "1"));
    root.add(rewardRow("Node_2_0_0_0", 130, "res/reward/reward_icon_online.png", true, "Node_1_0", ""));
    root.add(button("Button_1", 835, 606, "res/reward/reward_close.png"));
    out.writeText("res/reward.csb", layoutXml(root, 60, nullptr));
}

}  // namespace

void writeLayouts(Output& out) {
    winLayout(out);
    failLayout(out);
    challengeResultLayout(out);
    twoPlayerLayout(out);
    rewardLayout(out);
}

}  // namespace art
