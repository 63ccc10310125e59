// SPDX-License-Identifier: MIT
// Captions against their buttons: every label drawn on a button (a UI widget or a menu item)
// must lie inside the button with a small margin and clear of the button's other pictures
// (an icon, a clock). Works on any screen or dialog tree, in whatever language is set.
#pragma once

#include <string>
#include <vector>

namespace eng {
class Node;
}

namespace qbtest {

// Records a test failure for each caption that overflows or covers a picture, naming it.
// Returns the shown text of every caption found, in tree order.
std::vector<std::string> checkCaptionsFit(eng::Node* root, float margin = 4);

// The shown text of every visible label under root (root included) that still holds a
// Chinese character: with English chosen, a text that bypasses the label table.
std::vector<std::string> chineseTexts(eng::Node* root);

// Both checks of a drawn screen or dialog: every caption fits (checkCaptionsFit) and, in
// English, no text is left in Chinese (a failure names them). The captions, sorted.
std::vector<std::string> checkScreenTexts(eng::Node* root, bool english);

}  // namespace qbtest
