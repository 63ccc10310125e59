// SPDX-License-Identifier: MIT
#include "menus/PropCounters.h"

#include <string>

#include "engine/nodes/SpriteFrameCache.h"
#include "state/DataManager.h"
#include "ui/UiHelp.h"

namespace {

// Puts two icons with count badges on a screen and refreshes their numbers from DataManager.
// build() has to come first, as it creates the labels that update() writes to; before that, or
// when a picture could not be made, the label is null and update() skips it.
const char* const kBadge = "welcom_red_back.png";
const char* const kMenuSheet = "res/welcom/welcom_png.plist";
const char* const kMenuSheetTexture = "res/welcom/welcom_png.pvr.ccz";

}  // namespace

void PropCounters::build(eng::Node* parent) {
    // The badge is a frame of the main menu's sheet, which the menu registers; a screen
    // entered another way registers it here.
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    // Must come before addCounter(), which makes its badge from this frame.
    if (!frames->getSpriteFrameByName(kBadge)) frames->addSpriteFramesWithFile(kMenuSheet, kMenuSheetTexture);
    const DataManager* data = DataManager::getInstance();
    timeLabel = addCounter(parent, "res/general/general_clock.png", eng::Vec2(1000, 680), data->getTimeProps());
    maLabel = addCounter(parent, "res/general/magnifier.png", eng::Vec2(1180, 680), data->getMaProps());
}

void PropCounters::update() {
    const DataManager* data = DataManager::getInstance();
    if (timeLabel) timeLabel->setString(std::to_string(data->getTimeProps()));
    if (maLabel) maLabel->setString(std::to_string(data->getMaProps()));
}

eng::Label* PropCounters::addCounter(eng::Node* parent, const char* icon, const eng::Vec2& pos, int count) {
    // The badge hangs on the icon and the label on the badge, so both follow the icon, and their
    // positions are in their parent's coordinates. If the badge fails, the icon stays without a
    // number.
    eng::Sprite* picture = UiHelp::addImage(icon, parent, pos, true, 0);
    if (!picture) return nullptr;
    eng::Sprite* badge = UiHelp::addImage(kBadge, picture, eng::Vec2(82, 85), false, 0);
    if (!badge) return nullptr;
    FontConfig font;
    font.fontSize = 18;
    const eng::Size size = badge->getContentSize();
    eng::Label* label = UiHelp::createLabel(std::to_string(count), eng::Vec2(size.width / 2, size.height / 2), badge,
                                            eng::Color4B(0, 0, 0, 0), font, false);
    label->enableBold();
    return label;
}
