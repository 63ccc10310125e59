// SPDX-License-Identifier: MIT
#include "MockScreens.h"

#include <algorithm>
#include <filesystem>

#include "engine/Engine.h"

namespace preview {

namespace {

using eng::Color3B;
using eng::Node;
using eng::Sprite;
using eng::Vec2;

// Builds still scenes that imitate the game's screens, with fixed numbers and texts in place of a
// running game. The small helpers place sprites, labels and layouts, and one builder per screen
// puts them together; the battle screens start from battleBase(), while the reward and web screens
// are laid over the menu. allScreens() loads the sprite sheets and then returns the builders in a
// table, leaving the calls to its user. Positions are in a 1334 x 750 space, or in the parent's
// own space for children.
constexpr float kW = 1334, kH = 750;
constexpr int kDialogZ = 1000;  // dialogs lie above everything the screen holds

// Fills the shared frame cache that put() searches by name. This has to happen before a builder
// runs, since names such as "one_play.png" are meant as sheet frames and carry no folder.
void loadSheets() {
    auto* cache = eng::SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile("res/welcom/welcom_png.plist", "res/welcom/welcom_png.pvr.ccz");
    cache->addSpriteFramesWithFile("res/choosemodel/choose_model.plist", "res/choosemodel/choose_model.pvr.ccz");
    cache->addSpriteFramesWithFile("res/reward/rewad.plist", "res/reward/rewad.png");
}

// A sheet frame when one has the name, else the file.
Sprite* put(Node* parent, const std::string& name, float x, float y, int z = 0) {
    Sprite* s = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(name)
                    ? Sprite::createWithSpriteFrameName(name)
                    : Sprite::create(name);
    // Null means that nothing was created and the parent is unchanged.
    if (!s) return nullptr;
    s->setPosition(x, y);
    parent->addChild(s, z);
    return s;
}

// The anchor decides which way the text grows from x: 0 starts it there, 0.5 centres it and 1 ends
// it there. Builders use this to join two labels of different length at one point.
eng::Label* label(Node* parent, const std::string& text, float x, float y, float size,
                  Color3B colour = Color3B(255, 255, 255), Vec2 anchor = Vec2(0.5f, 0.5f)) {
    eng::Label* l = eng::Label::createWithSystemFont(text, "", size);
    l->setPosition(x, y);
    l->setAnchorPoint(anchor);
    l->setColor(colour);
    parent->addChild(l);
    return l;
}

// Walks down from root one child name at a time, with slashes between the names. A null root or a
// step without a match ends the walk with null.
Node* find(Node* root, const std::string& path) {
    Node* n = root;
    size_t start = 0;
    // The test includes start == size, so a path that ends in a slash still looks up one last,
    // empty name.
    while (n && start <= path.size()) {
        const size_t slash = path.find('/', start);
        // For "a/b" the first pass takes "a" and moves start to 2. The second finds no slash; the
        // length, computed from npos, is then huge, and substr cuts it to the end of the string,
        // giving "b".
        n = n->getChildByName(path.substr(start, slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return n;
}

// A dynamic_cast of null is null, so a path that is not found, or that leads to something other
// than a Text, is passed over silently.
void setText(Node* root, const std::string& path, const std::string& text) {
    if (auto* t = dynamic_cast<eng::ui::Text*>(find(root, path))) t->setString(text);
}

// Loads a layout file and centres it across the screen, with y as its middle. It shares kDialogZ
// with mask(), so z cannot separate the two; builders add the mask first and the layout after it.
// Null comes back if the file gives no node.
Node* layout(Node* parent, const std::string& file, float y) {
    Node* root = eng::CSLoader::createNode(file);
    if (!root) return nullptr;
    root->setAnchorPoint(Vec2(0.5f, 0.5f));
    root->setPosition(kW / 2, y);
    parent->addChild(root, kDialogZ);
    return root;
}

// Covers the whole screen in black. An opacity of 100 out of 255 dims what lies below by about 39
// percent, while 255 hides it.
void mask(Node* parent, uint8_t opacity) {
    parent->addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, opacity), kW, kH), kDialogZ);
}

// The position is in the owner's space, so the badge moves with its owner. The count is a child of
// the red disc and centred on it; without the disc no count is drawn.
void badge(Sprite* owner, float x, float y, const std::string& count) {
    Sprite* b = put(owner, "welcom_red_back.png", x, y);
    if (b) label(b, count, b->getContentSize().width / 2, b->getContentSize().height / 2, 18);
}

// Takes the first file the directory iterator yields whose path ends in _00.jpg, and swaps that
// ending for suffix: "x_00.jpg" with "_01.jpg" gives "x_01.jpg". The new name is not checked on
// disk. An empty string means that no file matched.
std::string firstLevelPicture(const std::string& suffix) {
    std::error_code ec;
    // With the error code passed in, a directory that cannot be opened gives an empty loop instead
    // of an exception.
    for (const auto& e : std::filesystem::directory_iterator("res/chapterimg", ec)) {
        const std::string p = e.path().string();
        // The size test comes first so that size() - 7 cannot wrap below zero.
        if (p.size() > 7 && p.compare(p.size() - 7, 7, "_00.jpg") == 0) return p.substr(0, p.size() - 7) + suffix;
    }
    return "";
}

// Draws a frame, two bars inside it and a spark at the level of the fill. The prefix selects the
// picture set, since only "01.png" to "03.png" are appended, and fraction is the filled share from
// 0 to 1.
void timerBar(Node* parent, const std::string& prefix, float x, float fraction, Vec2 origin, float sparkScale) {
    Sprite* frame = put(parent, prefix + "01.png", x, 321);
    if (!frame) return;
    // The caller's origin.x is an offset from the middle of the frame; from here on it is a
    // position in the frame's own space.
    origin.x += frame->getContentSize().width / 2;
    for (const char* part : {"02.png", "03.png"}) {
        Sprite* bar = put(frame, prefix + part, origin.x, origin.y);
        if (!bar) continue;
        // Anchored at its foot, a bar stays on origin.y and changes only at its upper end when it
        // is cut shorter.
        bar->setAnchorPoint(Vec2(0.5f, 0));
        bar->setFlippedY(true);
        const eng::Size s = bar->getContentSize();
        // The second character tells the parts apart. Part 02 reaches 0.12 further than 03: a
        // fraction of 0.62 gives 0.74 and 0.62. Callers pass at most 0.7, so the longer part stays
        // below the full texture height.
        const float f = part[1] == '2' ? fraction + 0.12f : fraction;
        bar->setTextureRect(eng::Rect(0, 0, s.width, s.height * f));
    }
    if (auto* p = eng::ParticleSystem::create("res/battle/particle_texture.plist")) {
        // The spark follows fraction itself and not the longer 02 part: 0.62 puts it at 4 + 552 *
        // 0.62 = 346.24.
        p->setPosition(frame->getContentSize().width / 2, 4 + 552 * fraction);
        p->setScale(sparkScale);
        frame->addChild(p);
    }
}

// The shared battle screen: background, frames with pictures (or curtains), top bar.
eng::Scene* battleBase(bool twoPlayer, Sprite** left, Sprite** right, bool curtainsShut = false) {
    // Besides the scene, the caller gets the two pictures through left and right, to hang marks
    // and effects on. Both pointers must be valid, as they are written without a test.
    eng::Scene* scene = eng::Scene::create();
    Sprite* bg = put(scene, "res/welcom/welcom_back.jpg", kW / 2, kH / 2);
    (void)bg;
    put(scene, "res/welcom/welcom_logo.png", 0, kH)->setAnchorPoint(Vec2(0, 1));
    // An empty name stands for "no picture" and leads to the curtain below, whether the curtains
    // are meant to be shut or no level picture was found.
    const std::string pic0 = curtainsShut ? "" : firstLevelPicture("_00.jpg");
    const std::string pic1 = curtainsShut ? "" : firstLevelPicture("_01.jpg");
    Sprite* frames[2] = {put(scene, "res/battle/battle_img_background.png", 325, 330),
                         put(scene, "res/battle/battle_img_background.png", 1009, 330)};
    for (int i = 0; i < 2; ++i) {
        const std::string pic = i == 0 ? pic0 : pic1;
        Sprite* p = pic.empty() ? nullptr : put(frames[i], pic, 320, 290, 9);
        const char* curtain = twoPlayer ? (i == 0 ? "res/battle/two_player_1p.jpg" : "res/battle/two_player_2p.jpg")
                                        : "res/battle/battle_find_pause_back.jpg";
        // This also catches a picture that has a name but could not be created, so a curtain takes
        // its place.
        if (!p) p = put(frames[i], curtain, 320, 290, 9);
        (i == 0 ? *left : *right) = p;
    }
    put(scene, "res/battle/battle_find_pause.png", 1270, 699);
    return scene;
}

eng::Scene* menu() {
    eng::Scene* scene = eng::Scene::create();
    put(scene, "res/welcom/welcom_back.jpg", kW / 2, kH / 2);
    put(scene, "res/general/back_down.png", kW / 2, 0)->setAnchorPoint(Vec2(0.5f, 0));
    put(scene, "res/general/cloud_01.png", 300, 690, 7);
    put(scene, "res/general/cloud_03.png", 900, 640, 5);
    put(scene, "res/general/plane_1.png", 560, 680, 6);
    put(scene, "res/welcom/welcom_logo.png", 0, kH, 8)->setAnchorPoint(Vec2(0, 1));
    const char* modes[3] = {"one_play.png", "welcom_challeng.png", "two_play.png"};
    // The three cards stand at x = 259, 667 and 1075, evenly spaced about the screen's middle at
    // 667.
    for (int i = 0; i < 3; ++i) put(scene, modes[i], 259 + i * 408, 400);
    Sprite* more = put(scene, "more_game.png", 530, 80);
    label(more, "更多游戏", 230, more->getContentSize().height / 2, 40);
    Sprite* share = put(scene, "share_game.png", 906, 80);
    label(share, "分享", 200, share->getContentSize().height / 2, 40);
    Node* libao = eng::CSLoader::createNode("res/animation/libao/libao.csb");
    if (libao) {
        libao->setPosition(280, share->getContentSize().height / 2);
        share->addChild(libao);
        // The node and its timeline are created separately from the same file. The timeline has to
        // be run on the node before it is started, here from frame 0 and looping.
        if (eng::ActionTimeline* tl = eng::CSLoader::createTimeline("res/animation/libao/libao.csb")) {
            libao->runAction(tl);
            tl->gotoFrameAndPlay(0, true);
        }
    }
    put(scene, "music_2.png", 1160, 80);
    Sprite* chest = put(scene, "welcom_baoxiang.png", 820, 680);
    auto* dot = eng::DrawNode::create(2);
    dot->drawDot(Vec2(10, 10), 10, eng::Color4F(0.898f, 0.0039f, 0.313f, 1));
    // The size is set by hand to enclose the dot of radius 10 around (10, 10). With the centre
    // anchor, the middle of the dot then lands exactly on the corner of the chest.
    dot->setContentSize(eng::Size(20, 20));
    dot->setAnchorPoint(Vec2(0.5f, 0.5f));
    dot->setPosition(chest->getContentSize().width, chest->getContentSize().height);
    chest->addChild(dot);
    if (auto* p = eng::ParticleSystem::create("res/welcom/particle_bx.plist")) {
        p->setPosition(chest->getContentSize().width / 2, chest->getContentSize().height / 2);
        chest->addChild(p);
    }
    badge(put(scene, "res/general/general_clock.png", 1000, 680), 82, 85, "3");
    badge(put(scene, "res/general/magnifier.png", 1180, 680), 82, 85, "2");
    return scene;
}

eng::Scene* chooser() {
    eng::Scene* scene = eng::Scene::create();
    put(scene, "res/choosemodel/choose_model_back_ground.jpg", kW / 2, kH / 2, -1);
    put(scene, "res/general/back_down.png", kW / 2, 0)->setAnchorPoint(Vec2(0.5f, 0));
    const float stars[6][2] = {{260, 700}, {420, 640}, {700, 710}, {980, 600}, {1120, 690}, {560, 600}};
    for (const auto& s : stars) put(scene, "model_star.png", s[0], s[1], 1);
    put(scene, "model_meteor.png", 330, 590, 1);
    put(scene, "model_ufo.png", 860, 520, 100);
    put(scene, "res/general/battle_back.png", 82, 690);
    std::vector<std::string> thumbs;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator("res/choosemodel", ec)) {
        const std::string p = e.path().string();
        // Only files whose name begins with "set_" count as thumbnails; the other pictures in the
        // folder are skipped.
        if (p.find("/set_") != std::string::npos) thumbs.push_back(p);
    }
    // Directory order is not fixed, so sorting by name decides which three thumbnails appear and
    // on which card.
    std::sort(thumbs.begin(), thumbs.end());
    for (int c = 0; c < 3; ++c) {
        // The first card sits at y = 405 and the others at 401.
        Sprite* card = put(scene, "choose_model_item_back_lan.png", 259 + c * 408, 161 + (c == 0 ? 244 : 240));
        const float w = card->getContentSize().width;
        // With fewer than three thumbnails the remaining cards keep their counters but show no
        // picture.
        if (c < static_cast<int>(thumbs.size())) put(card, thumbs[static_cast<size_t>(c)], w / 2, 225);
        // The number ends 2 units left of the middle and "/20" begins 2 units right of it, so the
        // gap stays put however wide the number gets. The cards read 0, 3 and 6.
        label(card, std::to_string(c * 3), w / 2 - 2, 26, 48, Color3B(255, 255, 255), Vec2(1, 0));
        label(card, "/20", w / 2 + 2, 30, 35, Color3B(255, 255, 255), Vec2(0, 0));
    }
    // The two page dots stand 40 units either side of the centre, at 627 and 707.
    put(scene, "choose_model_point_02.png", kW / 2 - 40, 202);
    put(scene, "choose_model_point_01.png", kW / 2 + 40, 202);
    put(scene, "choose_model_icon_food_02.png", 387, 80);
    put(scene, "choose_model_icon_andscape01.png", 667, 80);
    put(scene, "choose_model_icon_pet01.png", 947, 80);
    badge(put(scene, "res/general/general_clock.png", 1000, 680), 82, 85, "3");
    badge(put(scene, "res/general/magnifier.png", 1180, 680), 82, 85, "2");
    return scene;
}

eng::Scene* battle() {
    Sprite *left = nullptr, *right = nullptr;
    eng::Scene* scene = battleBase(false, &left, &right);
    timerBar(scene, "res/battle/battle_time_", kW / 2, 0.62f, Vec2(0, 4), 1);
    for (int i = 0; i < 2; ++i) {
        // The two prop buttons stand at x = 1030 and 1150; icon and badge are children placed in
        // the button's space.
        Sprite* prop = put(scene, "res/battle/battle_prop_back.png", 1030 + i * 120, 697);
        const float w = prop->getContentSize().width, h = prop->getContentSize().height;
        put(prop, i == 0 ? "res/battle/battle_prop_time.png" : "res/battle/battle_prop_ma.png", w / 2, h / 2);
        badge(prop, 82, 68, i == 0 ? "3" : "1");
    }
    Sprite* num = put(scene, "res/battle/battle_find_num.png", 770, 695);
    const Vec2 middle(num->getContentSize().width / 2, num->getContentSize().height / 2);
    // Opposite anchors make the two labels meet in the middle of the panel, so together they read
    // "2/5".
    label(num, "2", middle.x, middle.y, 40, Color3B(255, 255, 255), Vec2(1, 0.5f));
    label(num, "/5", middle.x, middle.y, 40, Color3B(255, 255, 255), Vec2(0, 0.5f));
    // Both pictures get the same marks at the same places, in picture space: a ring drawn to 70
    // percent, a complete one, an error mark and the star effect.
    for (Sprite* pic : {left, right}) {
        if (!pic) continue;
        auto* ring = eng::ProgressTimer::create(Sprite::create("res/battle/battle_succ.png"));
        ring->setPercentage(70);
        ring->setPosition(150, 380);
        pic->addChild(ring);
        auto* done = Sprite::create("res/battle/battle_succ.png");
        done->setPosition(420, 150);
        pic->addChild(done);
        put(pic, "res/battle/battle_error_img.png", 300, 250);
        if (auto* p = eng::ParticleSystem::create("res/battle/particle_quanquan.plist")) {
            p->setPosition(480, 420);
            pic->addChild(p);
        }
    }
    put(right->getParent(), "res/battle/battle_error_img_back.png", 320, 290, 11);
    return scene;
}

// The opening: curtains shut, the backdrop band with the "ready" sign.
eng::Scene* opening() {
    Sprite *left = nullptr, *right = nullptr;
    eng::Scene* scene = battleBase(false, &left, &right, true);
    // At fraction 0 part 03 has no height, part 02 still shows its extra 0.12, and the spark rests
    // at y = 4.
    timerBar(scene, "res/battle/battle_time_", kW / 2, 0.0f, Vec2(0, 4), 1);
    // The band lies at dialog level, over the curtains and the timer; its sign is a child and so
    // stays centred on it.
    Sprite* band = put(scene, "res/battle/open_backgoround.png", kW / 2, kH / 2, kDialogZ);
    put(band, "res/battle/open_ready.png", band->getContentSize().width / 2, band->getContentSize().height / 2);
    put(scene, "res/battle/open_go.png", 1100, 150, kDialogZ);
    return scene;
}

eng::Scene* win() {
    Sprite *left = nullptr, *right = nullptr;
    eng::Scene* scene = battleBase(false, &left, &right);
    // Comes before the layout because both use the same z; the other result screens follow this
    // order too.
    mask(scene, 100);
    Node* root = layout(scene, "res/battle_win.csb", kH / 2 + 50);
    for (int i = 1; i <= 3; ++i) {
        // The star nodes end in 1 to 3. Each one found as a sprite gets another texture and keeps
        // the place the layout gave it.
        if (auto* s = dynamic_cast<Sprite*>(find(root, "battle_win_back_1/batttle_win_star_01_" + std::to_string(i))))
            s->setTexture("res/battlewin/batttle_win_star_02.png");
    }
    setText(root, "battle_win_back_1/Text_use_time", "48.25\u2018");
    setText(root, "battle_win_back_1/Text_get_time_prop_num", "+1");
    return scene;
}

eng::Scene* fail() {
    Sprite *left = nullptr, *right = nullptr;
    eng::Scene* scene = battleBase(false, &left, &right);
    mask(scene, 100);
    Node* root = layout(scene, "res/battle_faied.csb", kH / 2 + 50);
    // Added to the layout root, so the position counts from the root's origin and not from the
    // screen's. The caption and the clock are children of this button in turn.
    Sprite* go = put(root, "res/battlewin/battle_faied_use_time.png", 551.97f, 5);
    label(go, "继续", 110, go->getContentSize().height / 2, 32);
    put(go, "res/general/general_clock.png", 220, go->getContentSize().height / 2)->setScale(0.6f);
    return scene;
}

eng::Scene* pause() {
    Sprite *left = nullptr, *right = nullptr;
    eng::Scene* scene = battleBase(false, &left, &right);
    // Full opacity hides the battle completely, so only what is added at dialog level after this
    // line can be seen.
    mask(scene, 255);
    Sprite* panel = put(scene, "res/battlewin/battle_settting.png", 1046, 375, kDialogZ);
    const float w = panel->getContentSize().width;
    put(panel, "res/battlewin/battle_win_main.png", w / 2 - 90, 120);
    put(panel, "music_2.png", w / 2 + 90, 120);
    for (int i = 0; i < 2; ++i) {
        // The upper button sits at y = 404 and the lower at 260, both centred on the panel.
        Sprite* b = put(panel, "res/general/blue_button.png", w / 2, i == 0 ? 404 : 260);
        label(b, i == 0 ? "继续" : "重试", b->getContentSize().width / 2, b->getContentSize().height / 2, 32);
    }
    put(scene, "res/battlewin/google_testa.jpg", 0, 375, kDialogZ)->setAnchorPoint(Vec2(0, 0.5f));
    return scene;
}

eng::Scene* challengeResult() {
    eng::Scene* scene = eng::Scene::create();
    put(scene, "res/challenge/challege_result_back.jpg", kW / 2, kH / 2);
    // Unlike the battle results, this screen has its own background and needs no mask between it
    // and the layout.
    Node* root = layout(scene, "res/challege_result.csb", kH / 2 + 50);
    setText(root, "record_panel/Text_1", "20");
    setText(root, "record_panel/new_record_back_3/Text_2", "新纪录");
    setText(root, "challege_cur_back_4/Text_3", "17");
    return scene;
}

eng::Scene* twoPlayer() {
    Sprite *left = nullptr, *right = nullptr;
    eng::Scene* scene = battleBase(true, &left, &right);
    // The two bars stand 10 units either side of the centre at 667. Their inner parts are shifted
    // by 1 and -1 from the middle of their frames, and the spark is scaled to 0.6.
    timerBar(scene, "res/twoplayer/two_battle_time_left_", 657, 0.7f, Vec2(1, 3.5f), 0.6f);
    timerBar(scene, "res/twoplayer/two_battle_time_right_", 677, 0.45f, Vec2(-1, 3.5f), 0.6f);
    const char* panels[2] = {"res/challenge/two_win_player_1.png", "res/challenge/two_win_player_2.png"};
    for (int i = 0; i < 2; ++i) {
        Sprite* p = put(scene, panels[i], 820 + i * 180, 699);
        const float w = p->getContentSize().width;
        label(p, i == 0 ? "1P" : "2P", w / 2, 42, 14, i == 0 ? Color3B(56, 62, 182) : Color3B(187, 43, 72));
        label(p, i == 0 ? "3" : "2", w / 2, 22, 18);
        // The scale acts on the whole panel, so both labels grow with it and their positions above
        // stay in unscaled panel units.
        p->setScale(1.2f);
    }
    const char* rings[2] = {"res/battle/battle_succ.png", "res/twoplayer/two_battle_2p_rond.png"};
    const char* marks[2] = {"res/twoplayer/tow_battle_1p_text.png", "res/twoplayer/tow_battle_2p_text.png"};
    for (Sprite* pic : {left, right}) {
        for (int k = 0; k < 2; ++k) {
            // Each picture shows both players' marks, the first at (150, 350) and the second at
            // (400, 200). The text is added after its ring and at the same point.
            put(pic, rings[k], 150 + k * 250, 350 - k * 150);
            put(pic, marks[k], 150 + k * 250, 350 - k * 150);
        }
    }
    return scene;
}

eng::Scene* twoPlayerResult() {
    Sprite *left = nullptr, *right = nullptr;
    eng::Scene* scene = battleBase(true, &left, &right);
    mask(scene, 100);
    Node* root = layout(scene, "res/battle_two_player.csb", kH / 2);
    Sprite* again = put(root, "res/battlewin/battle_faied_use_time.png", 551.97f, 5);
    label(again, "重玩", again->getContentSize().width / 2, again->getContentSize().height / 2, 38);
    // These names are direct children of the layout root, so the path has a single step.
    setText(root, "1p_get", "6");
    setText(root, "2p_get", "4");
    return scene;
}

eng::Scene* reward() {
    // Starts from a complete menu scene, which stays visible through the mask, so changes to
    // menu() show here as well.
    eng::Scene* scene = menu();
    mask(scene, 100);
    Node* root = layout(scene, "res/reward.csb", kH / 2);
    const char* rows[4] = {"Node_2", "Node_2_0", "Node_2_0_0", "Node_2_0_0_0"};
    const char* captions[4] = {"观看", "分享", "完成", "02:05"};
    const char* frames[4] = {"reward_btn_1.png", "reward_btn_3.png", "reward_btn_2.png", "reward_btn_2.png"};
    for (int i = 0; i < 4; ++i) {
        // Rows are found by their names in the layout; one that is not there is left without a
        // button, and the rest are still filled.
        Node* row = find(root, rows[i]);
        if (!row) continue;
        Sprite* b = put(row, frames[i], 503.67f, 0);
        label(b, i == 1 ? "领取" : captions[i], b->getContentSize().width / 2, b->getContentSize().height / 2, 32);
    }
    setText(root, "Node_2/rewad_title_back_24/Text_8", "2");
    setText(root, "Node_2_0_0/rewad_title_back_24/Text_8", "1");
    return scene;
}

// The web panel's title bar over the menu, and a reward notice floating up.
eng::Scene* webView() {
    eng::Scene* scene = menu();
    // The page is 670 high and the bar 80, so together they fill the height of 750 without
    // overlapping.
    auto* page = eng::LayerColor::create(eng::Color4B(245, 245, 245, 255), kW, kH - 80);
    scene->addChild(page, kDialogZ);
    auto* bar = eng::LayerColor::create(eng::Color4B(0, 0, 0, 255), kW, 80);
    bar->setPosition(0, kH - 80);
    scene->addChild(bar, kDialogZ);
    put(bar, "res/webviewimg/tab_back.png", 50, 40);
    put(bar, "res/webviewimg/close_login_icon.png", kW - 50, 40);
    eng::Label* title = label(bar, "更多游戏", kW / 2, 40, 38);
    // The icon starts from the measured width of the title, so its centre stays 30 units past the
    // end of the text if the caption changes.
    put(bar, "res/webviewimg/general_loading.png", kW / 2 + title->getContentSize().width / 2 + 30, 40);
    // One level above the page and the bar, so the notice covers both.
    Sprite* notice = put(scene, "res/general/reward_back.png", kW / 2, kH / 2, kDialogZ + 1);
    const float w = notice->getContentSize().width, h = notice->getContentSize().height;
    put(notice, "res/general/general_clock.png", w / 2 - 80, h / 2);
    label(notice, "X2", w / 2 + 80, h / 2, 27);
    return scene;
}

}  // namespace

std::vector<MockScreen> allScreens() {
    // Runs once here, before any builder can be taken from the table. The entries below hold the
    // functions themselves, so no scene is built until the caller invokes one.
    loadSheets();
    return {{"menu", menu, 40},
            {"chooser", chooser, 4},
            {"opening", opening, 4},
            {"battle", battle, 40},
            {"win", win, 4},
            {"fail", fail, 4},
            {"pause", pause, 4},
            {"challenge_result", challengeResult, 4},
            {"two_player", twoPlayer, 40},
            {"two_player_result", twoPlayerResult, 4},
            {"reward", reward, 40},
            {"web_view", webView, 4}};
}

}  // namespace preview
