// SPDX-License-Identifier: MIT
#include "support/CaptionFit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/nodes/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace qbtest {

namespace {

// A text widget is a label's holder, not a button.
bool isButton(const eng::Node* n) {
    return (dynamic_cast<const eng::ui::Widget*>(n) && !dynamic_cast<const eng::ui::Text*>(n)) ||
           dynamic_cast<const eng::MenuItem*>(n);
}

// CJK ideographs and punctuation, full-width forms: U+2E80 to U+9FFF, U+F900 to U+FAFF,
// U+FF00 to U+FFEF. The text is UTF-8.
bool holdsChinese(const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Only a lead byte of the form 1110xxxx opens a three-byte sequence, and the wanted ranges
        // all lie there. Continuation bytes fail this test, so stepping byte by byte is enough. A
        // sequence cut off by the end of the text is passed over.
        if ((lead & 0xf0) != 0xe0 || i + 2 >= text.size()) continue;
        // Four bits come from the lead and six from each follower: E4 B8 AD gives 0x4000 | 0xE00 |
        // 0x2D = 0x4E2D, inside the first range.
        const unsigned code = (lead & 0x0fu) << 12 | (static_cast<unsigned char>(text[i + 1]) & 0x3fu) << 6 |
                              (static_cast<unsigned char>(text[i + 2]) & 0x3fu);
        if ((code >= 0x2e80 && code <= 0x9fff) || (code >= 0xf900 && code <= 0xfaff) ||
            (code >= 0xff00 && code <= 0xffef))
            return true;
    }
    return false;
}

void collectChinese(eng::Node* node, std::vector<std::string>& texts) {
    // Returning here leaves out the whole subtree, so a visible label under a hidden parent is not
    // collected.
    if (!node->isVisible()) return;
    if (auto* label = dynamic_cast<eng::Label*>(node)) {
        if (holdsChinese(label->getShownString())) texts.push_back(label->getShownString());
    }
    for (eng::Node* child : node->getChildren()) collectChinese(child, texts);
}

// The comparisons are strict, so boxes that only share an edge do not overlap: x 0..10 and x
// 10..20 are clear of each other.
bool overlaps(const eng::Rect& a, const eng::Rect& b) {
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

// The boxes, in the button's space, of node and its visible descendants that have a size:
// an animation node draws only through its parts.
void drawnBoxes(eng::Node* node, eng::Node* button, std::vector<eng::Rect>& boxes) {
    if (!node->isVisible()) return;
    const eng::Size s = node->getContentSize();
    if (s.width > 0 && s.height > 0) {
        const eng::Vec2 a = button->convertToNodeSpace(node->convertToWorldSpace(eng::Vec2(0, 0)));
        const eng::Vec2 b = button->convertToNodeSpace(node->convertToWorldSpace(eng::Vec2(s.width, s.height)));
        // A flip between the two spaces can swap the corners, so the low corner is picked with min
        // and the size made positive.
        boxes.emplace_back(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    }
    for (eng::Node* child : node->getChildren()) drawnBoxes(child, button, boxes);
}

// Visits a node before its children, which gives the captions their tree order. A label counts as
// a caption only when its direct parent is a button and its text is not empty.
void check(eng::Node* node, float margin, std::vector<std::string>& captions) {
    auto* label = dynamic_cast<eng::Label*>(node);
    eng::Node* button = node->getParent();
    if (label && button && isButton(button) && !label->getShownString().empty()) {
        const std::string text = label->getShownString();
        captions.push_back(text);
        const eng::Rect box = label->getBoundingBox();  // in the button's space
        const eng::Size size = button->getContentSize();
        // The margin applies to the left and right only: with margin 4 on a button 200 wide the
        // caption must lie in x 4..196, while in y it may touch both edges. EXPECT lets the walk
        // go on, so one run reports every misfit.
        EXPECT_TRUE(box.getMinX() >= margin && box.getMaxX() <= size.width - margin && box.getMinY() >= 0 &&
                    box.getMaxY() <= size.height)
            << "\"" << text << "\" spans x " << box.getMinX() << ".." << box.getMaxX() << ", y " << box.getMinY()
            << ".." << box.getMaxY() << " on a button of " << size.width << " x " << size.height;
        for (eng::Node* sibling : button->getChildren()) {
            if (sibling == label || dynamic_cast<eng::Label*>(sibling) || !sibling->isVisible()) continue;
            std::vector<eng::Rect> pictures;
            drawnBoxes(sibling, button, pictures);
            // Both sides must reach nine tenths to make a face: on a 200 x 80 button that is 180 x
            // 72, so a strip of 190 x 20 is still tested against the caption.
            for (const eng::Rect& other : pictures) {
                // A picture as large as the button is its face, not an icon beside the caption.
                if (other.size.width >= size.width * 0.9f && other.size.height >= size.height * 0.9f) continue;
                EXPECT_FALSE(overlaps(box, other)) << "\"" << text << "\" covers a picture on its button at x "
                                                   << other.getMinX() << ".." << other.getMaxX();
            }
        }
    }
    for (eng::Node* child : node->getChildren()) check(child, margin, captions);
}

}  // namespace

// A null root gives an empty list and no failure.
std::vector<std::string> checkCaptionsFit(eng::Node* root, float margin) {
    std::vector<std::string> captions;
    if (root) check(root, margin, captions);
    return captions;
}

std::vector<std::string> chineseTexts(eng::Node* root) {
    std::vector<std::string> texts;
    if (root) collectChinese(root, texts);
    return texts;
}

std::vector<std::string> checkScreenTexts(eng::Node* root, bool english) {
    if (english) {
        // Comparing with an empty list, not just asking whether it is empty, makes the failure
        // print the texts left over.
        EXPECT_EQ(chineseTexts(root), std::vector<std::string>{}) << "texts that bypass the label table";
    }
    std::vector<std::string> captions = checkCaptionsFit(root);
    // Sorted, so that a caller's expected list does not depend on the order of nodes in the tree.
    std::sort(captions.begin(), captions.end());
    return captions;
}

}  // namespace qbtest
