// SPDX-License-Identifier: MIT
// The way into the day's level: the main menu's "today" button with the streak beside it,
// and the opening of the battle on the level, which the menu and --start daily share.
#pragma once

#include "engine/Engine.h"
#include "ui/UiHelp.h"

namespace daily_entry {

// Makes the day's level when its files are missing (under a second), then opens the battle
// on it; a win counts for the streak and never for a chapter set's progress. False, with
// the menu kept, when the level cannot be made.
bool open();

// The button at pos on parent with the tag, its caption and the current streak. The
// streak's label has the tag kStreakLabelTag on the button.
constexpr int kStreakLabelTag = 7;
eng::Node* addButton(eng::Node* parent, const UiHelp::ButtonCallback& click, const eng::Vec2& pos, int tag);

}  // namespace daily_entry
