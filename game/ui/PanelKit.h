// SPDX-License-Identifier: MIT
// The pieces the panels drawn in code share (level map, settings, confirmations): a panel
// picture centred on the screen, captioned buttons and plain labels. Each picture missing
// from the content gets a flat stand-in of its size, so a panel never loses a way out.
#pragma once

#include <string>

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Button.h"
#include "ui/UiText.h"

namespace panel_kit {

// The picture, else a flat card of that size; centred on the screen at the standard scale
// and added to parent.
eng::Node* addPanel(eng::Node* parent, const char* file, const eng::Size& size);
// A button of the picture (else a flat one of that size) at pos in parent's space, its
// caption in the middle; tagged, its touches sent to callback.
// A plain blue button of `size` centred at pos, for a button whose picture cannot be had.
eng::ui::Button* plainButton(const eng::Size& size, const eng::Vec2& pos,
                             const eng::ui::Widget::ccWidgetTouchCallback& callback);
eng::ui::Button* addButton(eng::Node* parent, const char* file, const eng::Size& size, const eng::Vec2& pos,
                           const std::string& caption, int tag, const eng::ui::Widget::ccWidgetTouchCallback& callback);
// The caption on a button made by addButton, for a button whose caption changes.
eng::Label* captionOf(eng::ui::Button* button);
// A white, bold, centred label.
eng::Label* addText(eng::Node* parent, const std::string& text, const eng::Vec2& pos, float size,
                    const eng::Color4B& colour = eng::Color4B(255, 255, 255, 255));

}  // namespace panel_kit
